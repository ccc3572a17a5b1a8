// Texts are absolutely positioned HTML, which a payer can select and copy. Rules, bars and logos are inline SVG,
// because browsers leave backgrounds out when they print.
#include "platform/report/Html.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "platform/report/Barcode.h"
#include "platform/report/ImageFormats.h"
#include "platform/text/Encoding.h"

namespace pelmo::report {
namespace {

// The stylesheet is a plain string that cannot use the constant, so a changed factor must stop the
// build until both agree.
static_assert(kNarrowing == 0.82, "the scale of .narrow below");

// On a screen a module is one pixel, so that a telephone can read the bars from it.
constexpr std::string_view kStyle = R"(
body{margin:0;color:#000}
.page{position:relative;overflow:hidden;background:#fff}
.page+.page{page-break-before:always}
.page>*{position:absolute;left:0;top:0;margin:0}
p{white-space:pre;line-height:0;font-family:Arial,"Liberation Sans",sans-serif;text-rendering:geometricPrecision;
font-kerning:none;font-variant-ligatures:none;-webkit-text-size-adjust:none}
.mono{font-family:"Courier New","Liberation Mono",monospace}
.bold{font-weight:bold}
.narrow{transform:scaleX(.82);transform-origin:0 0}
.up{transform:rotate(-90deg);transform-origin:0 0}
@media screen{body{background:#ddd}.page{margin:12px auto}.bars{shape-rendering:crispEdges}}
@media print{.bars{width:var(--width)}}
)";

class Html {
public:
    explicit Html(const Document& document) : document_(document) {}

    // Leaves the buffer empty, so a piece is handed out once and pages do not pile up in memory.
    std::string Take() { return std::exchange(out_, {}); }

    void Head() {
        const Paper& paper = document_.paper;
        Put("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>", document_.title,
            "</title>\n<style>", kStyle, "@page{size:", paper.width, "mm ", paper.height, "mm;margin:0}\n");
        // A hair short of the sheet: rounded up, a page would spill onto a blank one.
        Put(".page{width:", paper.width, "mm;height:", paper.height - 0.3, "mm}\n</style>\n</head>\n<body>\n");
        // Holds the logos once for the whole file; pages refer to them by id. It has no size and
        // stands outside the flow, so it takes no room before the first page.
        Put("<svg width=\"0\" height=\"0\" style=\"position:absolute\"><defs>\n");
        for (size_t i = 0; i < document_.pictures.size(); ++i) DefinePicture(i);
        Put("</defs></svg>\n");
    }

    // The viewBox repeats the paper's size in millimetres, so marks go into the SVG with their own
    // numbers. Texts and barcodes are separate elements, placed after it and thus on top.
    void Body(const Page& page) {
        const Paper& paper = document_.paper;
        Put("<div class=\"page\">\n<svg width=\"", paper.width, "mm\" height=\"", paper.height, "mm\" viewBox=\"0 0 ",
            paper.width, " ", paper.height, "\" fill=\"none\" stroke=\"#000\" stroke-width=\"", kRuleWidth, "\">\n");
        for (const Mark& mark : page) {
            if (!mark.HasText()) Shape(mark);
        }
        Put("</svg>\n");
        for (const Mark& mark : page) {
            if (mark.kind == Mark::kBarcode) Bars(mark);
            if (mark.kind == Mark::kText || mark.kind == Mark::kRotatedText) Line(mark);
        }
        Put("</div>\n");
    }

    void Tail() { Put("</body>\n</html>\n"); }

private:
    // The picture is defined as a unit square that Shape stretches: a mark of 40 by 10 mm gets the
    // matrix 40 0 0 10 and its position. Keeping the aspect ratio would leave part of that box
    // empty.
    void DefinePicture(size_t index) {
        const TPicture& picture = document_.pictures[index];
        const bool jpeg = !picture.Jpeg().empty();
        Put("<image id=\"logo", static_cast<double>(index), "\" width=\"1\" height=\"1\" preserveAspectRatio=\"none\" ",
            "href=\"data:image/", jpeg ? "jpeg" : "bmp", ";base64,",
            jpeg ? EncodeBase64(picture.Jpeg()) : EncodeBase64(EncodeBmp(picture.Pixels())), "\"/>\n");
    }

    void Shape(const Mark& mark) {
        if (mark.kind == Mark::kImage) {
            Put("<use href=\"#logo", mark.content, "\" transform=\"matrix(", mark.width, " 0 0 ", mark.height, " ",
                mark.x, " ", mark.y, ")\"/>\n");
        } else if (mark.kind == Mark::kRing) {
            const double radius = mark.width / 2;
            Put("<circle cx=\"", mark.x + radius, "\" cy=\"", mark.y + radius, "\" r=\"", radius, "\"/>\n");
        } else {
            // A rule at (10, 20) that is 50 wide gives M10 20l50 0. For a dotted one the next Put
            // closes this attribute and opens another, and the last Put closes whichever is open.
            Put("<path d=\"M", mark.x, " ", mark.y, "l", mark.width, " ", mark.height);
            if (mark.kind == Mark::kDottedRule) Put("\" stroke-dasharray=\"", kDotLength);
            Put("\"/>\n");
        }
    }

    void Bars(const Mark& mark) {
        const Barcode code = Interleaved2of5(document_.texts[mark.content]);
        // The plain width counts in pixels, one for a module; in print the stylesheet replaces it
        // with --width, the mark's true width. The bars stretch to either, as the aspect ratio is
        // not kept.
        Put("<svg class=\"bars\" width=\"", code.modules, "\" viewBox=\"0 0 ", code.modules,
            " 1\" preserveAspectRatio=\"none\" style=\"left:", mark.x, "mm;top:", mark.y, "mm;height:", mark.height,
            "mm;--width:", mark.width, "mm\"><path d=\"");
        // A bar that starts at module 3 and is 2 wide gives M3 0h2v1H3z. These paths stand outside
        // the page's SVG, so its fill of none does not reach them.
        for (const Barcode::Bar& bar : code.bars) Put("M", bar.start, " 0h", bar.width, "v1H", bar.start, "z");
        Put("\"/></svg>\n");
    }

    void Line(const Mark& mark) {
        // A line of no height stands half way between its font's ascent and descent.
        const double aboveBaseline = IsCourier(mark.face) ? 0.266 : 0.347;
        // Puts the baseline where the drawn outputs have it. For Arial at a size of 4 mm the
        // element is placed 2.232 mm down and its baseline lies 1.388 mm lower, together 3.62,
        // which is kAscent times 4.
        const double drop = (kAscent - aboveBaseline) * mark.FontSize();
        // Upward text turns about its top left corner, so that corner goes to the bottom of the
        // box and the drop counts from the left edge.
        const bool upwards = mark.kind == Mark::kRotatedText;
        Put("<p class=\"", IsCourier(mark.face) ? "mono" : "sans", IsBold(mark.face) ? " bold" : "",
            IsNarrow(mark.face) ? " narrow" : "", upwards ? " up" : "",
            "\" style=\"left:", mark.x + (upwards ? drop : 0), "mm;top:", mark.y + (upwards ? mark.height : drop),
            "mm;font-size:", mark.FontSize() / kPixel, "px\">", document_.texts[mark.content], "</p>\n");
    }

    // Markup is 8-bit and content is `Text`, so no content can go out unescaped.
    template <typename... Pieces>
    void Put(const Pieces&... pieces) {
        (Append(pieces), ...);
    }

    void Append(std::string_view markup) { out_ += markup; }

    // Rounds to hundredths to keep the markup short. to_chars ignores the locale, so the decimal
    // sign is a point, as CSS and SVG require.
    void Append(double number) {
        char digits[32];
        out_.append(digits, std::to_chars(digits, std::end(digits), std::round(number * 100) / 100).ptr);
    }

    // Going byte by byte is enough: in UTF-8 the bytes of a longer character are 0x80 or above and
    // never equal one of these signs.
    void Append(TextView content) {
        for (const char c : ToUtf8(content)) {
            switch (c) {
                case '&': out_ += "&amp;"; break;
                case '<': out_ += "&lt;"; break;
                case '>': out_ += "&gt;"; break;
                case '"': out_ += "&quot;"; break;
                default: out_ += c;
            }
        }
    }

    const Document& document_;
    std::string out_;
};

}  // namespace

// The head leaves together with the first page, or with the tail when there are no pages. After a
// cancel, pages already written stay with the caller, and the markup has no end.
bool RenderHtml(const Document& document, const std::function<void(std::string_view)>& write,
                const Progress& progress) {
    Html html(document);
    html.Head();
    for (size_t page = 0; page < document.pages.size(); ++page) {
        if (!progress(page, document.pages.size())) return false;
        html.Body(document.pages[page]);
        write(html.Take());
    }
    html.Tail();
    write(html.Take());
    return true;
}

}  // namespace pelmo::report
