#include <csetjmp>
#include <cstdio>

#include "platform/report/ImageFormats.h"

// jpeglib.h needs <cstdio> before it, and jerror.h needs jpeglib.h.
#include <jpeglib.h>

#include <jerror.h>

namespace pelmo::report {
namespace {

// A real progressive file has about ten scans; a crafted one with thousands takes minutes.
constexpr int kMaxScans = 100;

class Decompressor {
public:
    Decompressor() {
        info.err = jpeg_std_error(&errors_);
        info.client_data = this;
        errors_.error_exit = Fail;
        errors_.emit_message = FailOnLostData;
        progress_.progress_monitor = FailOnEndlessScans;
    }
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() { jpeg_destroy_decompress(&info); }

    // libjpeg reports a failure by a long jump, so a step must hold nothing that needs a destructor.
    template <typename Step>
    void Run(Step step) {
        if (setjmp(failure_) != 0) RaiseDamagedImage();
        step();
    }

    void ReadHeader(std::string_view bytes) {
        Run([&] {
            jpeg_create_decompress(&info);
            info.progress = &progress_;
            jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
            jpeg_read_header(&info, TRUE);
        });
    }

    jpeg_decompress_struct info{};

private:
    static Decompressor& Of(j_common_ptr common) { return *static_cast<Decompressor*>(common->client_data); }

    [[noreturn]] static void Fail(j_common_ptr common) { std::longjmp(Of(common).failure_, 1); }

    // libjpeg only warns of a cut or garbled file, and fills the rest with grey.
    static void FailOnLostData(j_common_ptr common, int level) {
        const int code = common->err->msg_code;
        const bool harmless = code == JWRN_EXTRANEOUS_DATA || code == JWRN_JFIF_MAJOR || code == JWRN_ADOBE_XFORM;
        if (level < 0 && !harmless) Fail(common);
    }

    static void FailOnEndlessScans(j_common_ptr common) {
        if (Of(common).info.input_scan_number > kMaxScans) Fail(common);
    }

    jpeg_error_mgr errors_{};
    jpeg_progress_mgr progress_{};
    std::jmp_buf failure_{};
};

// Design programs store inks inverted: 255 is bare paper.
std::uint32_t FromInks(std::uint32_t cmyk) {
    const std::uint32_t black = cmyk >> 24;
    const auto channel = [&](int shift) { return (cmyk >> shift & 0xFF) * black / 255; };
    return Rgb(channel(0), channel(8), channel(16));
}

}  // namespace

DecodedJpeg DecodeJpeg(std::string_view bytes) {
    Decompressor decompressor;
    jpeg_decompress_struct& info = decompressor.info;
    decompressor.ReadHeader(bytes);

    const bool inks = info.out_color_space == JCS_CMYK;
    if (!inks) info.out_color_space = JCS_EXT_BGRX;
    Bitmap bitmap = BlankLogo(info.image_width, info.image_height);
    decompressor.Run([&] {
        jpeg_start_decompress(&info);
        while (info.output_scanline < info.output_height) {
            auto* row = reinterpret_cast<JSAMPROW>(&bitmap.pixels[size_t{info.output_scanline} * info.output_width]);
            jpeg_read_scanlines(&info, &row, 1);
        }
    });
    for (std::uint32_t& pixel : bitmap.pixels) pixel = inks ? FromInks(pixel) : pixel & 0xFFFFFF;
    return {std::move(bitmap), !inks && !info.arith_code};
}

}  // namespace pelmo::report
