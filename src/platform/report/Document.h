#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/report/Picture.h"
#include "platform/text/Text.h"

/// Prepared pages: everything is measured and placed, and each output only draws it. Lengths are millimetres.
namespace pelmo::report {

inline constexpr double kMillimetresPerInch = 25.4;
/// The pixel in which font sizes are given and page images are made.
inline constexpr int kPixelsPerInch = 96;
inline constexpr double kPixel = kMillimetresPerInch / kPixelsPerInch;

/// In font sizes: from one line to the next, and from the top of a line to its baseline.
inline constexpr double kLineHeight = 1.15;
inline constexpr double kAscent = 0.905;

inline constexpr double kRuleWidth = 0.2;
inline constexpr double kDotLength = 0.8;

/// The narrow Arial is Arial drawn at the widths of Arial Narrow, which not every machine has.
enum class Face : std::uint8_t { kArial, kArialBold, kCourier, kCourierBold, kArialNarrow, kArialNarrowBold };

/// Of Arial's widths, the share that Arial Narrow takes.
inline constexpr double kNarrowing = 0.82;

constexpr bool IsBold(Face face) {
    return face == Face::kArialBold || face == Face::kCourierBold || face == Face::kArialNarrowBold;
}

constexpr bool IsNarrow(Face face) {
    return face == Face::kArialNarrow || face == Face::kArialNarrowBold;
}

constexpr bool IsCourier(Face face) {
    return face == Face::kCourier || face == Face::kCourierBold;
}

/// One thing drawn, and the box it fills. Kept small: a long run holds millions.
struct Mark {
    enum Kind : std::uint8_t {
        kText,         ///< One line.
        kRotatedText,  ///< One line that reads upwards.
        kRule,         ///< From (x, y) to (x + width, y + height).
        kDottedRule,
        kRing,
        kImage,
        kBarcode,
    };

    Kind kind = kText;
    Face face = Face::kArial;
    std::uint32_t content = 0;  ///< Index of its picture, or of its text or barcode digits.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    const char* name = "";  ///< Of the field that it shows.

    bool IsRule() const { return kind == kRule || kind == kDottedRule; }
    bool HasText() const { return kind == kText || kind == kRotatedText || kind == kBarcode; }
    double FontSize() const { return (kind == kRotatedText ? width : height) / kLineHeight; }
};

using Page = std::vector<Mark>;

struct Paper {
    double width = 210;
    double height = 297;
};

struct Document {
    Text title;
    Paper paper;
    std::vector<Page> pages;
    std::vector<Text> texts;         ///< Each once.
    std::vector<TPicture> pictures;  ///< Each once.
};

/// Told before each step of a long job how many are done; false cancels the job.
using Progress = std::function<bool(size_t done, size_t total)>;

}  // namespace pelmo::report
