#include "platform/report/Band.h"

#include <algorithm>
#include <limits>

#include "platform/report/Drawing.h"
#include "platform/report/Typesetting.h"

namespace pelmo::report {
namespace {

constexpr double kTolerance = 0.01;

double Size(Style style) {
    return style.pixels * kPixel;
}

// What lies below a seam moves down with it; what crosses it may stretch.
template <typename Length>
void OpenSeam(Length& y, Length& height, bool stretches, double seam, double extra) {
    if (y >= seam - kTolerance) {
        y += static_cast<Length>(extra);
    } else if (stretches && y + height >= seam - kTolerance) {
        height += static_cast<Length>(extra);
    }
}

}  // namespace

void Band::Caption(double x, double y, Style style, TextView text) {
    Label("", {x, y, std::numeric_limits<float>::max()}, style, text);
}

void Band::Captions(double y, Style style, std::initializer_list<Fixed> row) {
    for (const Fixed& fixed : row) Caption(fixed.at, y, style, fixed.text);
}

void Band::CaptionsDown(double x, Style style, std::initializer_list<Fixed> column) {
    for (const Fixed& fixed : column) Caption(x, fixed.at, style, fixed.text);
}

void Band::Label(const char* name, Box box, Style style, TextView text) {
    Paragraph line = FitLine(text, style.face, Size(style), box.width);
    box.y += (Size(style) - line.size) * kAscent;  // smaller type stays on the baseline
    AddParagraph(name, box, style, std::move(line));
}

void Band::RotatedLabel(const char* name, Box box, Style style, TextView text) {
    Paragraph line = FitLine(text, style.face, Size(style), box.height);
    const double length = TextWidth(line.lines.front(), style.face) * line.size;
    const Box filled{box.x, box.y + (box.height - length) / 2, line.Height(), length};
    AddText(Mark::kRotatedText, name, filled, style.face, std::move(line.lines.front()));
}

void Band::Memo(const char* name, Box box, Style style, Lines lines) {
    memos_.push_back({name, box, style, std::move(lines)});
}

void Band::FixedMemo(const char* name, Box box, Style style, const Lines& lines) {
    AddParagraph(name, box, style, FitBox(lines, style.face, Size(style), box.width, box.height));
}

void Band::Image(const char* name, Box box, const TPicture& picture, Anchor anchor) {
    if (picture.Empty()) return;
    const Bitmap& bitmap = picture.Pixels();
    const double scale = std::min(box.width / bitmap.width, box.height / bitmap.height);
    const double width = bitmap.width * scale;
    const double height = bitmap.height * scale;
    const double indent = anchor == Anchor::kCentre ? (box.width - width) / 2 : 0;
    Mark& mark = Add(Mark::kImage, {box.x + indent, box.y + (box.height - height) / 2, width, height}, name);
    mark.content = static_cast<std::uint32_t>(pictures_.size());
    pictures_.push_back(picture);
}

void Band::Barcode(const char* name, Box box, TextView digits) {
    AddText(Mark::kBarcode, name, box, {}, Text(digits));
}

void Band::HorizontalRules(double left, double right, std::initializer_list<double> ys) {
    for (const double y : ys) Add(Mark::kRule, {left, y, right - left, 0});
}

void Band::VerticalRules(double top, double bottom, std::initializer_list<double> xs) {
    for (const double x : xs) Add(Mark::kRule, {x, top, 0, bottom - top});
}

void Band::Frame(Box box) {
    HorizontalRules(box.x, box.x + box.width, {box.y, box.y + box.height});
    VerticalRules(box.y, box.y + box.height, {box.x, box.x + box.width});
}

void Band::CutLine(Box strip) {
    Add(Mark::kDottedRule, strip.width > strip.height ? Box{strip.x, strip.y + strip.height / 2, strip.width, 0}
                                                      : Box{strip.x + strip.width / 2, strip.y, 0, strip.height});
}

// Drawn, because no font that every machine has holds a pair of scissors.
void Band::CutSign(double x, double y) {
    constexpr double kHandle = 1.1;
    for (const double side : {-1.0, 1.0}) {
        Add(Mark::kRing, {x, y + side * 0.85 - kHandle / 2, kHandle, kHandle});
        Add(Mark::kRule, {x + kHandle, y + side * 0.6, 3, side * -1.6});
    }
}

Mark& Band::Add(Mark::Kind kind, Box box, const char* name) {
    return marks_.emplace_back(Mark{.kind = kind,
                                    .x = static_cast<float>(box.x),
                                    .y = static_cast<float>(box.y),
                                    .width = static_cast<float>(box.width),
                                    .height = static_cast<float>(box.height),
                                    .name = name});
}

void Band::AddText(Mark::Kind kind, const char* name, Box box, Face face, Text text) {
    if (text.empty()) return;
    Mark& mark = Add(kind, box, name);
    mark.face = face;
    mark.content = static_cast<std::uint32_t>(texts_.size());
    texts_.push_back(std::move(text));
}

void Band::AddParagraph(const char* name, Box box, Style style, Paragraph paragraph) {
    const double lineHeight = paragraph.size * kLineHeight;
    double y = style.middle ? box.y + (box.height - paragraph.Height()) / 2 : box.y;
    for (Text& line : paragraph.lines) {
        const double width = TextWidth(line, style.face) * paragraph.size;
        const double slack = box.width - width;
        const double indent = style.align == Style::kRight ? slack : style.align == Style::kCentre ? slack / 2 : 0;
        AddText(Mark::kText, name, {box.x + indent, y, width, lineHeight}, style.face, std::move(line));
        y += lineHeight;
    }
}

void Band::Grow(double seam, double extra) {
    for (Mark& mark : marks_) OpenSeam(mark.y, mark.height, mark.IsRule() && mark.width == 0, seam, extra);
    for (PendingMemo& memo : memos_) OpenSeam(memo.box.y, memo.box.height, true, seam, extra);
    growth_ += extra;
}

void Band::Close(double scale) {
    const auto bottom = [](const PendingMemo& memo) { return memo.box.y + memo.box.height; };
    std::ranges::stable_sort(memos_, {}, bottom);
    for (PendingMemo& memo : memos_) {
        Paragraph paragraph = Wrap(memo.lines, memo.style.face, Size(memo.style), memo.box.width);
        if (const double extra = paragraph.Height() - memo.box.height; extra > 0) Grow(bottom(memo), extra);
        AddParagraph(memo.name, memo.box, memo.style, std::move(paragraph));
    }
    memos_.clear();

    height_ = (height_ + growth_) * scale;
    growth_ *= scale;
    for (Mark& mark : marks_) {
        for (float* length : {&mark.x, &mark.y, &mark.width, &mark.height}) *length *= static_cast<float>(scale);
    }
}

}  // namespace pelmo::report
