#pragma once

#include <string_view>

#include "platform/report/Document.h"

namespace pelmo::report {

/// Hands the HTML to `write` piece by piece; false when cancelled.
bool RenderHtml(const Document& document, const std::function<void(std::string_view)>& write, const Progress& progress);

}  // namespace pelmo::report
