#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/report/Picture.h"

namespace pelmo::report {

struct DecodedJpeg {
    Bitmap bitmap;
    bool embeddable = false;  ///< Every PDF reader and browser shows the same bytes alike.
};

/// The decoders trust nothing in their input, and raise on a damaged or absurdly large image.
Bitmap DecodeBmp(std::string_view bytes);
DecodedJpeg DecodeJpeg(std::string_view bytes);

/// A Windows bitmap file of 32 bits a pixel at 96 pixels an inch.
std::string EncodeBmp(const Bitmap& bitmap);

/// White; raises when the size is beyond what a logo can need.
Bitmap BlankLogo(std::int64_t width, std::int64_t height);
[[noreturn]] void RaiseDamagedImage();

constexpr std::uint32_t Rgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
    return red << 16 | green << 8 | blue;
}

}  // namespace pelmo::report
