#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"

namespace pelmo {

/// Opaque pixels, row by row from the top, each 0xRRGGBB; the top byte means nothing.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    bool operator==(const Bitmap&) const = default;
};

/// A logo. Copies share their pixels. A load that fails raises and leaves the picture as it was.
class TPicture {
public:
    /// BMP or JPEG, told apart by their content.
    void LoadFromFile(TextView path);
    void LoadFromBytes(std::string_view bytes);

    bool Empty() const { return !content_; }

    /// These two need a picture that is not empty.
    const Bitmap& Pixels() const { return content_->bitmap; }
    /// The JPEG it came from, when documents can embed that as it is; otherwise empty.
    std::string_view Jpeg() const { return content_->jpeg; }

    bool operator==(const TPicture& other) const;

private:
    struct Content {
        Bitmap bitmap;
        std::string jpeg;
    };
    std::shared_ptr<const Content> content_;
};

}  // namespace pelmo
