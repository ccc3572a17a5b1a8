#include "platform/windows/PageView.h"

#include <algorithm>
#include <cmath>

#include "platform/report/Desktop.h"
#include "platform/report/Drawing.h"

namespace pelmo::report {
namespace {

constexpr int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300, 400};
constexpr int kMargin = 12;  // around the page
constexpr int kLine = 40;

SCROLLINFO ScrollInfo(HWND window, int bar) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    GetScrollInfo(window, bar, &info);
    return info;
}

void Blit(HDC device, const Bitmap& bitmap, int x, int y) {
    const BITMAPINFO info{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                        .biWidth = bitmap.width,
                                        .biHeight = -bitmap.height,
                                        .biPlanes = 1,
                                        .biBitCount = 32}};
    SetDIBitsToDevice(device, x, y, bitmap.width, bitmap.height, 0, 0, 0, bitmap.height, bitmap.pixels.data(), &info,
                      DIB_RGB_COLORS);
}

}  // namespace

PageView::PageView(HWND parent, const Document& document, std::function<void()> changed)
    : document_(document),
      changed_(std::move(changed)),
      window_(parent, WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_HSCROLL | WS_VSCROLL, {}, {}) {
    window_.SetHandler([this](UINT message, WPARAM wParam, LPARAM) { return Handle(message, wParam); });
}

void PageView::GoTo(int page) {
    page = std::clamp(page, 0, PageCount() - 1);
    if (page == page_) return;
    page_ = page;
    ScrollTo(SB_VERT, 0);
    InvalidateRect(window_, nullptr, FALSE);
    changed_();
}

void PageView::ZoomIn() {
    const auto* step = std::ranges::upper_bound(kZoomSteps, zoom_);
    if (step != std::end(kZoomSteps)) SetZoom(*step);
}

void PageView::ZoomOut() {
    const auto* step = std::ranges::lower_bound(kZoomSteps, zoom_);
    if (step != std::begin(kZoomSteps)) SetZoom(step[-1]);
}

void PageView::ZoomToWholePage() {
    const SIZE room = window_.ClientSize();
    const SIZE page = PageSize();
    const int fitting =
        std::min(zoom_ * (room.cx - 2 * kMargin - 1) / page.cx, zoom_ * (room.cy - 2 * kMargin - 1) / page.cy);
    SetZoom(std::clamp(fitting, kZoomSteps[0], *std::rbegin(kZoomSteps)));
}

void PageView::Scroll(int bar, int request) {
    const SCROLLINFO info = ScrollInfo(window_, bar);
    const auto screenful = static_cast<int>(info.nPage);
    switch (request) {
        case SB_LINEUP: ScrollTo(bar, info.nPos - kLine); break;
        case SB_LINEDOWN: ScrollTo(bar, info.nPos + kLine); break;
        case SB_PAGEUP: ScrollTo(bar, info.nPos - screenful); break;
        case SB_PAGEDOWN: ScrollTo(bar, info.nPos + screenful); break;
        case SB_THUMBTRACK: ScrollTo(bar, info.nTrackPos); break;
        case SB_TOP: ScrollTo(bar, 0); break;
        case SB_BOTTOM: ScrollTo(bar, info.nMax); break;
    }
}

void PageView::Wheel(WPARAM wParam) {
    wheel_ += GET_WHEEL_DELTA_WPARAM(wParam);
    while (std::abs(wheel_) >= WHEEL_DELTA) {
        const int step = wheel_ < 0 ? 1 : -1;
        wheel_ += step * WHEEL_DELTA;
        if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) {
            step > 0 ? ZoomOut() : ZoomIn();
        } else if (!ScrollTo(SB_VERT, GetScrollPos(window_, SB_VERT) + step * 3 * kLine)) {
            const int before = page_;
            GoTo(page_ + step);
            if (page_ < before) Scroll(SB_VERT, SB_BOTTOM);
        }
    }
}

std::optional<LRESULT> PageView::Handle(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_SIZE: SetScrollRanges(); return 0;
        case WM_HSCROLL: Scroll(SB_HORZ, LOWORD(wParam)); return 0;
        case WM_VSCROLL: Scroll(SB_VERT, LOWORD(wParam)); return 0;
        case WM_ERASEBKGND: return 1;
        case WM_PAINT: {
            struct Painting : PAINTSTRUCT {
                explicit Painting(HWND painted) : window(painted) { BeginPaint(window, this); }
                ~Painting() { EndPaint(window, this); }
                HWND window;
            } painting(window_);
            Paint(painting.hdc, painting.rcPaint);
            return 0;
        }
        default: return std::nullopt;
    }
}

double PageView::PixelsPerInch() const {
    return ScreenPixelsPerInch() * zoom_ / 100.0;
}

SIZE PageView::PageSize() const {
    const double scale = PixelsPerInch() / kMillimetresPerInch;
    return {std::lround(document_.paper.width * scale), std::lround(document_.paper.height * scale)};
}

// What is in the middle of the window stays there.
void PageView::SetZoom(int percent) {
    const SCROLLINFO before[] = {ScrollInfo(window_, SB_HORZ), ScrollInfo(window_, SB_VERT)};
    zoom_ = percent;
    SetScrollRanges();
    for (const int bar : {SB_HORZ, SB_VERT}) {
        const SCROLLINFO after = ScrollInfo(window_, bar);
        const int middle = before[bar].nPos + static_cast<int>(before[bar].nPage) / 2;
        ScrollTo(bar, MulDiv(middle, after.nMax, before[bar].nMax) - static_cast<int>(after.nPage) / 2);
    }
    InvalidateRect(window_, nullptr, FALSE);
    changed_();
}

void PageView::SetScrollRanges() {
    for (const auto& [bar, side] : {std::pair{SB_VERT, &SIZE::cy}, std::pair{SB_HORZ, &SIZE::cx}}) {
        const SCROLLINFO info{.cbSize = sizeof info,
                              .fMask = SIF_RANGE | SIF_PAGE,
                              .nMax = PageSize().*side + 2 * kMargin - 1,
                              .nPage = static_cast<UINT>(window_.ClientSize().*side)};
        SetScrollInfo(window_, bar, &info, TRUE);
    }
}

bool PageView::ScrollTo(int bar, int position) {
    const int before = GetScrollPos(window_, bar);
    const SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_POS, .nPos = position};
    if (SetScrollInfo(window_, bar, &info, TRUE) == before) return false;
    InvalidateRect(window_, nullptr, FALSE);
    return true;
}

// Only what shows is drawn, so a page at 400 % costs no more than the window.
void PageView::Paint(HDC device, RECT area) {
    const SIZE size = PageSize();
    const SIZE room = window_.ClientSize();
    const int left = std::max<int>((room.cx - size.cx) / 2, kMargin) - GetScrollPos(window_, SB_HORZ);
    const int top = kMargin - GetScrollPos(window_, SB_VERT);
    const RECT page{left, top, left + size.cx, top + size.cy};
    if (RECT shown; IntersectRect(&shown, &page, &area)) {
        const Viewport viewport{PixelsPerInch(), PixelsPerInch(), static_cast<double>(left - shown.left),
                                static_cast<double>(top - shown.top)};
        Blit(device, RenderPage(document_, page_, viewport, shown.right - shown.left, shown.bottom - shown.top),
             shown.left, shown.top);
    }
    ExcludeClipRect(device, page.left, page.top, page.right, page.bottom);
    FillRect(device, &area, GetSysColorBrush(COLOR_APPWORKSPACE));
}

}  // namespace pelmo::report
