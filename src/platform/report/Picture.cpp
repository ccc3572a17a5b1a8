/*
 * Loads a logo from a file or from bytes, picks the decoder by the leading bytes, and compares
 * pictures by their bitmaps. The file route runs through the byte route and wraps whatever either
 * raises in one message that names the path. New content is built apart and swapped in last, as a
 * shared constant object.
 */
#include "platform/report/Picture.h"

#include "platform/Exception.h"
#include "platform/files/Files.h"
#include "platform/report/ImageFormats.h"

namespace pelmo {
namespace {

// A logo is printed 47 mm wide, so these leave room for a photograph and still fit a 32-bit host.
constexpr std::int64_t kMaxSide = 16'384;
constexpr std::int64_t kMaxPixels = 16'000'000;
constexpr std::uint64_t kMaxFileSize = 64'000'000;

[[noreturn]] void RaiseTooLarge() {
    throw Exception(u"Imagem grande demais");
}

}  // namespace

Bitmap report::BlankLogo(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) RaiseDamagedImage();
    // The sides are tested first, so the product is at most 16,384 × 16,384 and cannot overflow.
    // An image of 5,000 × 4,000 passes that test but is refused for its 20,000,000 pixels.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) RaiseTooLarge();
    return {static_cast<int>(width), static_cast<int>(height),
            std::vector(static_cast<size_t>(width * height), Rgb(255, 255, 255))};
}

void report::RaiseDamagedImage() {
    throw Exception(u"Imagem danificada");
}

void TPicture::LoadFromFile(TextView path) {
    try {
        if (FileSize(path) > kMaxFileSize) RaiseTooLarge();
        LoadFromBytes(ReadAllBytes(path));
    } catch (const Exception& error) {
        throw Exception(u"Não foi possível carregar o logotipo \"" + Text(path) + u"\": " + error.Message());
    }
}

void TPicture::LoadFromBytes(std::string_view bytes) {
    Content content;
    if (bytes.starts_with("BM")) {
        content.bitmap = report::DecodeBmp(bytes);
    } else if (bytes.starts_with("\xFF\xD8")) {
        report::DecodedJpeg jpeg = report::DecodeJpeg(bytes);
        content.bitmap = std::move(jpeg.bitmap);
        if (jpeg.embeddable) content.jpeg = bytes;
    } else {
        throw Exception(u"A imagem não é BMP nem JPEG");
    }
    content_ = std::make_shared<const Content>(std::move(content));
}

bool TPicture::operator==(const TPicture& other) const {
    // Copies and two empty pictures are settled by the pointer alone; only pictures loaded apart
    // have their pixels compared.
    return content_ == other.content_ || (content_ && other.content_ && Pixels() == other.Pixels());
}

}  // namespace pelmo
