// Logo files, BMP and JPEG.

#include "Fuzzing.h"
#include "platform/report/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pelmo;
    Tolerate([&] {
        TPicture picture;
        picture.LoadFromBytes({reinterpret_cast<const char*>(data), size});
        // A load that throws skips this check. One that succeeds must leave a picture with pixels,
        // exactly width times height of them; the product is taken in ptrdiff_t, wider than int on
        // 64-bit platforms.
        const Bitmap& bitmap = picture.Pixels();
        if (bitmap.pixels.empty() || std::ssize(bitmap.pixels) != std::ptrdiff_t{bitmap.width} * bitmap.height)
            std::abort();
    });
    return 0;
}
