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
    /// These two are measured from the corner of the paper.
    Band everyPage = Band();
    Band divider = Band();  ///< Parts the first band of a page from the next, and so gives way when that one grows.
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
