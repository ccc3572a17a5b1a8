#pragma once

#include <vector>

#include "platform/text/Text.h"

namespace pelmo::report {

/// Measured in modules: a narrow bar or space is one, a wide one three.
struct Barcode {
    struct Bar {
        int start;
        int width;
    };
    std::vector<Bar> bars;
    int modules = 0;
};

/// Raises unless the text is an even number of digits.
Barcode Interleaved2of5(TextView digits);

}  // namespace pelmo::report
