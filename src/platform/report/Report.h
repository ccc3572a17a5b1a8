#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/report/Band.h"
#include "platform/report/Document.h"

namespace pelmo::report {

struct PageSetup {
    Paper paper;
    double left = 0;
    double top = 0;
    double bottom = 0;
    Band everyPage = Band();  ///< Measured from the corner of the paper.
    /// Parts the first band of a page from the next. It is measured like that band, and gives way when it grows.
    Band divider = Band();
};

struct Report {
    Text title;
    PageSetup page;
    double scale = 1;
    size_t recordCount = 0;
    std::function<std::vector<Band>(size_t record)> bandsOf;
};

/// Lays the records out on pages; one that does not fit the rest of a page starts the next. Nothing when cancelled.
std::optional<Document> Prepare(const Report& report, const Progress& progress);

}  // namespace pelmo::report
