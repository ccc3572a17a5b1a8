#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/report/Document.h"

using cairo_surface_t = struct _cairo_surface;

/// The one routine that draws a page, for PDF, bitmaps and printers alike.
namespace pelmo::report {

/// In font sizes. Every output places its glyphs by these widths, so what fits here fits there.
double TextWidth(TextView text, Face face);

/// Where a page lies on a device, in the device's units.
struct Viewport {
    double unitsPerInchX;
    double unitsPerInchY;
    double left = 0;
    double top = 0;
};

using Surface = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;

/// A surface of many pages: a PDF file or a print job.
class PagedSurface {
public:
    /// On a device of dots, bars and rules are made a whole number of them wide.
    enum Kind { kVector, kDots };

    /// Takes over the surface; the document must outlive it.
    PagedSurface(cairo_surface_t* surface, Kind kind, Viewport viewport, const Document& document);

    void AddPage(size_t page);
    /// Raises when anything could not be drawn or written.
    void Finish();

private:
    Surface surface_;
    Kind kind_;
    Viewport viewport_;
    const Document& document_;
    std::vector<Surface> pictures_;  // kept across pages, or cairo would copy each logo's pixels for every page
};

/// A bitmap of the given size, white where the page has nothing.
Bitmap RenderPage(const Document& document, size_t page, Viewport viewport, int width, int height);

/// Hands the PDF to `write` piece by piece; false when cancelled.
bool RenderPdf(const Document& document, const std::function<void(std::string_view)>& write, const Progress& progress);

}  // namespace pelmo::report
