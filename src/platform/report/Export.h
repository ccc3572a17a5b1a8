#pragma once

#include "platform/report/Document.h"

/// Each file is written whole or not at all: a failure raises, and a cancelled export returns false and leaves none.
namespace pelmo::report {

bool SavePdf(const Document& document, TextView path, const Progress& progress);
/// Self-contained; prints one page to a sheet.
bool SaveHtml(const Document& document, TextView path, const Progress& progress);
void SaveBmp(const Document& document, size_t page, TextView path);

}  // namespace pelmo::report
