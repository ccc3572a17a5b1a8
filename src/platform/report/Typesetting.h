#pragma once

#include "platform/report/Document.h"

/// Fitting text into boxes. Sizes and lengths are millimetres.
namespace pelmo::report {

struct Paragraph {
    double size = 0;
    Lines lines;

    double Height() const { return static_cast<double>(lines.size()) * size * kLineHeight; }
};

/// One line, in smaller type where it is too long; cut only when the smallest type is not enough.
Paragraph FitLine(TextView text, Face face, double size, double width);

/// As many lines as it takes, broken at spaces where possible.
Paragraph Wrap(const Lines& lines, Face face, double size, double width);

/// Wrapped into a box that cannot grow: in smaller type, then with the lines run together, and as a last resort cut.
Paragraph FitBox(const Lines& lines, Face face, double size, double width, double height);

}  // namespace pelmo::report
