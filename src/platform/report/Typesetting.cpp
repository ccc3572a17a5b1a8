/*
 * Fits text into a width or a box by trading type size against the number of lines. Text is first
 * reduced to printable characters, and widths are divided by the type size, so that measuring is
 * done in font sizes whatever the type. Wrap is the common step: Shrink repeats it for each size
 * it tries, and FitBox goes through Shrink up to twice before it cuts.
 */
#include "platform/report/Typesetting.h"

#include <algorithm>
#include <cmath>

#include "platform/report/Drawing.h"

namespace pelmo::report {
namespace {

constexpr double kSmallestLegible = 6 * kPixel;
constexpr double kSmallest = 4 * kPixel;
constexpr double kShrinkStep = kPixel / 4;  // few sizes, so that the glyph caches serve again
constexpr size_t kTabStop = 8;
constexpr char16_t kEllipsis = u'…';

// Leaves only what a font can be asked for: no control character, surrogate or non-character.
Text Printable(TextView text) {
    Text result;
    result.reserve(text.size());
    for (const char16_t c : text) {
        if (c == u'\t') {
            // Fills up to the next multiple of eight: after 3 characters a tab adds 5 blanks,
            // after 8 it adds 8.
            result.append(kTabStop - result.size() % kTabStop, u' ');
        } else if (c < u' ' || (c >= 0x7F && c <= 0xA0)) {
            result += u' ';
        } else {
            const bool unprintable = (c >= 0xD800 && c <= 0xDFFF) || (c >= 0xFDD0 && c <= 0xFDEF) || c >= 0xFFFE;
            result += unprintable ? u'?' : c;
        }
    }
    // In a text of blanks alone the search gives npos, and npos + 1 wraps to 0, so everything is
    // erased.
    result.erase(result.find_last_not_of(u' ') + 1);
    return result;
}

// How many leading characters fit in a width given in font sizes.
size_t CountFitting(TextView text, Face face, double room) {
    size_t count = 0;
    while (count < text.size() && (room -= TextWidth(text.substr(count, 1), face)) >= 0) ++count;
    return count;
}

void CutShort(Text& line, Face face, double room) {
    // The ellipsis gets its room first. Where not even that fits, the count is 0 and the ellipsis
    // stands alone.
    line.resize(CountFitting(line, face, room - TextWidth({&kEllipsis, 1}, face)));
    line += kEllipsis;
}

void AppendWrapped(Lines& lines, TextView rest, Face face, double room) {
    do {
        // At least one character is taken each time, or a width below one character would keep the
        // loop from ending.
        size_t count = std::max<size_t>(CountFitting(rest, face, room), 1);
        if (count < rest.size()) {
            // The search includes the character just past the fitting ones: with room for 5,
            // "hello world" breaks after "hello". A blank within the indentation is no break,
            // since the line before it would be blank.
            const size_t space = rest.rfind(u' ', count);
            if (space != TextView::npos && space > rest.find_first_not_of(u' ')) count = space;
        }
        lines.emplace_back(rest.substr(0, count));
        rest.remove_prefix(std::min(rest.find_first_not_of(u' ', count), rest.size()));
    } while (!rest.empty());
}

// The result may still be too high at the smallest size, so the caller has to check its height
// again.
Paragraph Shrink(const Lines& lines, Face face, double size, double smallest, double width, double height) {
    Paragraph paragraph = Wrap(lines, face, size, width);
    while (paragraph.Height() > height && paragraph.size > smallest) {
        paragraph = Wrap(lines, face, std::max(paragraph.size - kShrinkStep, smallest), width);
    }
    return paragraph;
}

Text RunTogether(const Lines& lines) {
    Text all;
    for (const Text& line : lines) {
        if (!all.empty() && !line.empty()) all += u" | ";
        all += line;
    }
    return all;
}

}  // namespace

Paragraph FitLine(TextView text, Face face, double size, double width) {
    Text line = Printable(text);
    const double length = TextWidth(line, face);
    // Rounded down to a whole step, since rounding up could pass the width: room for 30.6 steps
    // gives 30.
    if (length * size > width) size = std::floor(width / length / kShrinkStep) * kShrinkStep;
    if (size < kSmallest) {
        size = kSmallest;
        CutShort(line, face, width / size);
    }
    return {size, {std::move(line)}};
}

Paragraph Wrap(const Lines& lines, Face face, double size, double width) {
    Paragraph paragraph{size, {}};
    for (const Text& item : lines) {
        if (item.empty()) paragraph.lines.emplace_back();
        for (const Text& line : SplitLines(item)) AppendWrapped(paragraph.lines, Printable(line), face, width / size);
    }
    while (!paragraph.lines.empty() && paragraph.lines.back().empty()) paragraph.lines.pop_back();
    return paragraph;
}

Paragraph FitBox(const Lines& lines, Face face, double size, double width, double height) {
    Paragraph paragraph = Shrink(lines, face, size, kSmallestLegible, width, height);
    // The joined text starts again from the full size, as it may need fewer lines than the
    // separate ones did.
    if (paragraph.Height() > height) paragraph = Shrink({RunTogether(lines)}, face, size, kSmallest, width, height);
    if (paragraph.Height() > height) {
        // Whole lines only: a height of 10 with lines of 3 keeps three. One is kept in any case,
        // so that there is a last line to cut.
        paragraph.lines.resize(std::max<size_t>(static_cast<size_t>(height / (paragraph.size * kLineHeight)), 1));
        CutShort(paragraph.lines.back(), face, width / paragraph.size);
    }
    return paragraph;
}

}  // namespace pelmo::report
