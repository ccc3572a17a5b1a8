/*
 * Builds small bitmaps and a JPEG in memory and checks what TPicture makes of them: the right
 * pixels, or the right message for bytes that are cut, damaged, oversized or of another kind.
 * Bmp() assembles a file from hex pieces, LoadFromBytes() decodes it, and ErrorLoading() turns a
 * refusal into text to compare. The last test takes the same refusals through a logo file on disk
 * and a whole PDF run.
 */
#include <filesystem>

#include "platform/files/Files.h"
#include "print/PrintRun.h"

namespace pelmo {
namespace {

// A file of 2 x 2 pixels. `form` is the depth and the compression; `table` the palette or the masks.
std::string Bmp(std::string_view form, std::string_view table, std::string_view rows,
                std::string_view size = "02000000 02000000") {
    // The file header of 14 bytes and the info header of 40, then the table. The number of colours
    // used is fixed at 2, to match kRedBlue.
    const std::string head = FromHex("424D 00000000 00000000 00000000 28000000") + FromHex(size) + FromHex("0100") +
                             FromHex(form) + FromHex("00000000 00000000 00000000 02000000 00000000") + FromHex(table);
    // Byte 10 is the low byte of the offset to the pixels, known only once the table is in place:
    // 54 + 8 = 62 with a palette, 66 with three masks, 54 with neither.
    return head.substr(0, 10) + static_cast<char>(head.size()) + head.substr(11) + FromHex(rows);
}

// Entries are stored as blue, green, red and a spare byte, so index 0 is red and index 1 is blue.
constexpr std::string_view kRedBlue = "0000FF00 FF000000";

Text ErrorLoading(std::string_view bytes) {
    return ErrorOf([&] { TPicture().LoadFromBytes(bytes); });
}

TEST(Picture, ReadsEveryFormOfBitmap) {
    // Each entry holds the same picture, red and blue above two blues. Rows are stored from the
    // bottom up: at one bit per pixel C0 is the lower row, 11, and 40 the upper one, 01. A
    // negative height, here -2, turns that order round.
    const std::string files[] = {
        Bmp("0100 00000000", kRedBlue, "C0000000 40000000"),
        Bmp("0400 00000000", kRedBlue, "11000000 01000000"),
        Bmp("0800 00000000", kRedBlue, "01010000 00010000"),
        Bmp("0800 00000000", kRedBlue, "00010000 01010000", "02000000 FEFFFFFF"),  // rows from the top
        Bmp("0800 01000000", kRedBlue, "0201 0000 0003 00010000 0001"),            // a run, then padded literals
        Bmp("0400 02000000", kRedBlue, "0211 0000 0201 0001"),
        Bmp("1000 00000000", "", "1F001F00 007C1F00"),
        Bmp("1000 03000000", "00F80000 E0070000 1F000000", "1F001F00 00F81F00"),
        Bmp("1800 00000000", "", "FF0000FF00000000 0000FFFF00000000"),
        Bmp("2000 00000000", "", "FF000000FF000000 0000FF00FF000000"),
        FromHex("424D 00000000 00000000 20000000 0C000000 0200 0200 0100 0100 0000FF FF0000 C0000000 40000000"),
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(&file - files);
        TPicture picture;
        picture.LoadFromBytes(file);
        EXPECT_EQ(picture.Pixels(), (Bitmap{2, 2, {0xFF0000, 0x0000FF, 0x0000FF, 0x0000FF}}));
    }
}

TEST(Picture, ReadsJpeg) {
    TPicture picture;
    picture.LoadFromBytes(JpegLogo());
    ASSERT_EQ(picture.Pixels().pixels.size(), 64u);
    const std::uint32_t pixel = picture.Pixels().pixels.back();
    // JPEG is lossy, so each channel may be off by 2.
    EXPECT_NEAR(pixel >> 16 & 0xFF, 0xC8, 2);
    EXPECT_NEAR(pixel >> 8 & 0xFF, 0x1E, 2);
    EXPECT_NEAR(pixel & 0xFF, 0x28, 2);
}

TEST(Picture, RefusesWhatIsCutDamagedOrAbsurdlyLarge) {
    for (const std::string& file : {Bmp("2000 00000000", "", "FF000000FF000000 0000FF00FF000000"), JpegLogo()}) {
        // Starts at 2 because the first two bytes tell the kind of file. The longest piece tried
        // lacks three bytes, so the loss of only the last one or two is not tested.
        for (size_t size = 2; size < file.size() - 2; ++size) {
            EXPECT_EQ(ErrorLoading(file.substr(0, size)), u"Imagem danificada") << size;
        }
    }
    EXPECT_EQ(ErrorLoading("GIF89a"), u"A imagem não é BMP nem JPEG");
    EXPECT_EQ(ErrorLoading(Bmp("0000 00000000", kRedBlue, "00")), u"Imagem danificada");
    // A width of -1.
    EXPECT_EQ(ErrorLoading(Bmp("0800 01000000", kRedBlue, "0001", "FFFFFFFF 02000000")), u"Imagem danificada");
    // A width of 2147483647 and a height of -2147483648, whose absolute value does not fit in 32
    // signed bits.
    EXPECT_EQ(ErrorLoading(Bmp("0800 01000000", kRedBlue, "0001", "FFFFFF7F 00000080")), u"Imagem grande demais");
    std::string jpeg = JpegLogo();
    // The frame header has its marker, two bytes of length and one of precision before the height
    // and width, hence the 5. Both become 12288, some 151 million pixels declared by a tiny file.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, FromHex("3000 3000"));
    EXPECT_EQ(ErrorLoading(jpeg), u"Imagem grande demais");
}

TEST_F(PrintRun, ABadLogoFileIsNamedAndStopsTheRun) {
    // The signature alone, so the file is known as a bitmap but has no header to read.
    WriteAllBytes(printer.ArquivoLogo(), "BM");
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.GerarPDF(); }), u"237.bmp\": Imagem danificada"));
    std::filesystem::resize_file(printer.ArquivoLogo(), 65'000'000);
    EXPECT_TRUE(Contains(ErrorOf([&] { boleto.GerarPDF(); }), u"237.bmp\": Imagem grande demais"));
    // Only the logo is left, so the failed runs put no PDF in the directory.
    EXPECT_EQ(directory.Entries(), Lines{u"237.bmp"});
}

}  // namespace
}  // namespace pelmo
