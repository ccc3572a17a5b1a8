/*
 * Saves a document as PDF or HTML by streaming it into an AtomicFile, or one page as a bitmap that
 * is encoded in memory and written in one call.
 */
#include "platform/report/Export.h"

#include <cmath>

#include "platform/files/Files.h"
#include "platform/report/Drawing.h"
#include "platform/report/Html.h"
#include "platform/report/ImageFormats.h"

namespace pelmo::report {
namespace {

// RenderHtml fits this parameter only while its signature equals RenderPdf's. A cancel or an
// exception leaves before Commit.
bool Save(decltype(RenderPdf) render, const Document& document, TextView path, const Progress& progress) {
    AtomicFile file(path);
    const auto write = [&](std::string_view bytes) { file.Write(bytes); };
    if (!render(document, write, progress)) return false;
    file.Commit();
    return true;
}

// Rounds to the nearest: 210 mm is 793.7 pixels and gives 794.
int ToPixels(double length) {
    return static_cast<int>(std::lround(length / kPixel));
}

}  // namespace

bool SavePdf(const Document& document, TextView path, const Progress& progress) {
    return Save(RenderPdf, document, path, progress);
}

bool SaveHtml(const Document& document, TextView path, const Progress& progress) {
    return Save(RenderHtml, document, path, progress);
}

void SaveBmp(const Document& document, size_t page, TextView path) {
    WriteAllBytes(path, EncodeBmp(RenderPage(document, page, {kPixelsPerInch, kPixelsPerInch},
                                             ToPixels(document.paper.width), ToPixels(document.paper.height))));
}

}  // namespace pelmo::report
