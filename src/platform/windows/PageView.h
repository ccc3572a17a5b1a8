#pragma once

#include "platform/report/Document.h"
#include "platform/windows/Window.h"

namespace pelmo::report {

/// The part of the preview that shows one page, zoomed and scrolled.
class PageView {
public:
    /// `changed` is told of every new page or zoom.
    PageView(HWND parent, const Document& document, std::function<void()> changed);

    os::Window& Window() { return window_; }
    int PageIndex() const { return page_; }
    int PageCount() const { return static_cast<int>(document_.pages.size()); }
    int ZoomPercent() const { return zoom_; }

    /// Stops at the first and the last.
    void GoTo(int page);
    void ZoomIn();
    void ZoomOut();
    void ZoomToWholePage();
    /// `request` is a scroll bar's: SB_LINEUP and the like.
    void Scroll(int bar, int request);
    /// Scrolls, and turns the page at either end; with Ctrl, zooms.
    void Wheel(WPARAM wParam);

private:
    std::optional<LRESULT> Handle(UINT message, WPARAM wParam);
    double PixelsPerInch() const;
    SIZE PageSize() const;
    void SetZoom(int percent);
    void SetScrollRanges();
    /// False when it was already there.
    bool ScrollTo(int bar, int position);
    void Paint(HDC device, RECT area);

    const Document& document_;
    std::function<void()> changed_;
    os::Window window_;
    int page_ = 0;
    int zoom_ = 100;
    int wheel_ = 0;  ///< Turn that has not yet added up to a notch.
};

}  // namespace pelmo::report
