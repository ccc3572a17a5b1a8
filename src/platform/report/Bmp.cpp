#include <array>
#include <bit>

#include "platform/report/ImageFormats.h"

namespace pelmo::report {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;  // the OS/2 form: 16-bit sizes, 3-byte palette entries
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kAlphaHeaderSize = 56;

enum Compression : std::uint32_t { kPlain, kRunLength8, kRunLength4, kBitFields };

std::uint32_t Read(std::string_view bytes, std::uint64_t offset, unsigned size) {
    if (offset + size > bytes.size()) RaiseDamagedImage();
    std::uint32_t value = 0;
    for (unsigned i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

struct Header {
    std::uint32_t size = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // negative when the rows run from the top
    unsigned depth = 0;
    std::uint32_t compression = kPlain;
    std::uint32_t colours = 0;
};

Header ReadHeader(std::string_view file) {
    const std::uint32_t size = Read(file, 14, 4);
    if (size == kCoreHeaderSize) return {size, Read(file, 18, 2), Read(file, 20, 2), Read(file, 24, 2), kPlain, 0};
    if (size < kInfoHeaderSize) RaiseDamagedImage();
    return {size,
            static_cast<std::int32_t>(Read(file, 18, 4)),
            static_cast<std::int32_t>(Read(file, 22, 4)),
            Read(file, 28, 2),
            Read(file, 30, 4),
            Read(file, 46, 4)};
}

bool IsKnownEncoding(const Header& header) {
    const unsigned depth = header.depth;
    switch (header.compression) {
        case kPlain: return depth == 1 || depth == 4 || depth == 8 || depth == 16 || depth == 24 || depth == 32;
        case kRunLength8: return depth == 8;
        case kRunLength4: return depth == 4;
        case kBitFields: return depth == 16 || depth == 32;
        default: return false;
    }
}

// Turns a stored pixel into a colour, through the palette or the channel masks.
class Colours {
public:
    Colours(std::string_view file, const Header& header) : indexed_(header.depth <= 8) {
        if (indexed_) {
            const std::uint32_t most = 1u << header.depth;
            const std::uint32_t count = header.colours == 0 || header.colours > most ? most : header.colours;
            const std::uint64_t entrySize = header.size == kCoreHeaderSize ? 3 : 4;
            for (std::uint32_t i = 0; i < count; ++i) {
                palette_[i] = Read(file, i * entrySize + kFileHeaderSize + header.size, 3);
            }
        } else if (header.compression == kBitFields) {
            masks_ = {Read(file, 54, 4), Read(file, 58, 4), Read(file, 62, 4)};
            if (header.size >= kAlphaHeaderSize) alphaMask_ = Read(file, 66, 4);
        } else if (header.depth == 16) {
            masks_ = {0x7C00, 0x03E0, 0x001F};
        }
    }

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (indexed_) return palette_[pixel];
        const std::uint32_t alpha = alphaMask_ ? Channel(pixel, alphaMask_) : 255;
        const auto onPaper = [&](std::uint32_t mask) { return Channel(pixel, mask) * alpha / 255 + 255 - alpha; };
        return Rgb(onPaper(masks_[0]), onPaper(masks_[1]), onPaper(masks_[2]));
    }

private:
    static std::uint32_t Channel(std::uint32_t pixel, std::uint32_t mask) {
        return mask ? static_cast<std::uint32_t>(std::uint64_t{pixel & mask} * 255 / mask) : 0;
    }

    bool indexed_;
    std::array<std::uint32_t, 256> palette_{};
    std::array<std::uint32_t, 3> masks_{0xFF0000, 0x00FF00, 0x0000FF};
    std::uint32_t alphaMask_ = 0;
};

class Decoder {
public:
    Decoder(std::string_view file, const Header& header)
        : file_(file),
          header_(header),
          colours_(file, header),
          bitmap_(BlankLogo(header.width, header.height < 0 ? -header.height : header.height)) {}

    Bitmap Decode() && {
        const std::uint64_t start = Read(file_, 10, 4);
        if (header_.compression == kRunLength8 || header_.compression == kRunLength4) {
            DecodeRuns(start);
        } else {
            const std::uint64_t stride = (bitmap_.width * header_.depth + 31) / 32 * 4;
            for (y_ = 0; y_ < bitmap_.height; ++y_) {
                x_ = 0;
                Copy(start + y_ * stride, bitmap_.width);
            }
        }
        return std::move(bitmap_);
    }

private:
    std::uint32_t PixelAt(std::uint64_t start, unsigned index) const {
        const unsigned depth = header_.depth;
        const unsigned bit = index * depth;
        if (depth >= 8) return Read(file_, start + bit / 8, depth / 8);
        return Read(file_, start + bit / 8, 1) >> (8 - depth - bit % 8) & ((1u << depth) - 1);
    }

    // Encoders pad their runs beyond the edge; what falls outside is dropped.
    void Put(std::uint32_t pixel) {
        if (x_ >= bitmap_.width || y_ >= bitmap_.height) return;
        const std::int64_t row = header_.height < 0 ? y_ : bitmap_.height - 1 - y_;
        bitmap_.pixels[static_cast<size_t>(row * bitmap_.width + x_++)] = colours_(pixel);
    }

    void Copy(std::uint64_t start, unsigned count) {
        for (unsigned i = 0; i < count; ++i) Put(PixelAt(start, i));
    }

    void DecodeRuns(std::uint64_t at) {
        enum Escape { kEndOfRow, kEndOfImage, kJump };
        while (y_ < bitmap_.height) {
            const unsigned count = Read(file_, at, 1);
            const unsigned code = Read(file_, at + 1, 1);
            at += 2;
            if (count > 0) {
                for (unsigned i = 0; i < count; ++i) Put(PixelAt(at - 1, i % (8 / header_.depth)));
            } else if (code == kEndOfRow) {
                x_ = 0;
                ++y_;
            } else if (code == kEndOfImage) {
                return;
            } else if (code == kJump) {
                x_ += Read(file_, at, 1);
                y_ += Read(file_, at + 1, 1);
                at += 2;
            } else {
                Copy(at, code);
                at += (code * header_.depth + 15) / 16 * 2;
            }
        }
    }

    std::string_view file_;
    Header header_;
    Colours colours_;
    Bitmap bitmap_;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
};

}  // namespace

Bitmap DecodeBmp(std::string_view bytes) {
    const Header header = ReadHeader(bytes);
    if (!IsKnownEncoding(header)) RaiseDamagedImage();
    return Decoder(bytes, header).Decode();
}

std::string EncodeBmp(const Bitmap& bitmap) {
    static_assert(std::endian::native == std::endian::little, "fields and pixels are copied as they lie in memory");
    constexpr std::uint32_t kStart = kFileHeaderSize + kInfoHeaderSize;
    constexpr std::uint32_t kOnePlaneOf32Bits = 32 << 16 | 1;
    constexpr std::uint32_t kPixelsPerMetre = 3780;
    const auto width = static_cast<std::uint32_t>(bitmap.width);
    const auto height = static_cast<std::uint32_t>(bitmap.height);
    const std::uint32_t size = width * height * 4;
    const std::uint32_t header[] = {
        kStart + size, 0,    kStart,          kInfoHeaderSize, width, height, kOnePlaneOf32Bits,
        kPlain,        size, kPixelsPerMetre, kPixelsPerMetre, 0,     0};

    std::string file = "BM";
    file.reserve(kStart + size);
    file.append(reinterpret_cast<const char*>(header), sizeof header);
    for (size_t row = height; row-- > 0;) {
        file.append(reinterpret_cast<const char*>(&bitmap.pixels[row * width]), size_t{width} * 4);
    }
    return file;
}

}  // namespace pelmo::report
