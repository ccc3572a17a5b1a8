/*
 * Draws prepared pages with cairo through one Painter, whether the target is a PDF, a bitmap or a
 * device of dots. AddPage and RenderPage each build a Painter on a surface; it scales the device
 * to millimetres, paints images, strokes lines, then adds texts and barcodes. Font supplies glyphs
 * and their advances, and TextWidth sums those same advances, so measured and drawn text agree.
 * cairo keeps a failure in its objects instead of raising it, so the code draws first and then
 * asks Check, which turns a bad status into an exception.
 */
#include "platform/report/Drawing.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/Exception.h"
#include "platform/report/Barcode.h"

namespace pelmo::report {
namespace {

constexpr double kPointsPerInch = 72;
constexpr const char* kCreator = "Pelmo.Boleto " PELMO_VERSION;

void Check(cairo_status_t status) {
    if (status == CAIRO_STATUS_SUCCESS) return;
    throw Exception(u"Não foi possível desenhar a página: " + FromUtf8(cairo_status_to_string(status)));
}

// Without hinting an advance grows in proportion to the size, so widths taken once at kDesignSize
// hold at any font size. Font::Open and Painter both use these options, which keeps measuring and
// drawing in step.
auto Unhinted() {
    std::unique_ptr<cairo_font_options_t, void (*)(cairo_font_options_t*)> options(cairo_font_options_create(),
                                                                                   cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    return options;
}

// A face with its unhinted glyph widths. Systems without Arial or Courier New answer with their Liberation equals.
class Font {
public:
    struct Glyph {
        unsigned long index = 0;
        double advance = 0;
    };

    // The six are kept until the process ends.
    static const Font& Of(Face face) {
        // Indexed by the value of Face, so the order here must follow the enumerators. The first
        // call opens the whole set; if one raises, the next call starts again.
        static const Font fonts[] = {Font(Face::kArial),       Font(Face::kArialBold),   Font(Face::kCourier),
                                     Font(Face::kCourierBold), Font(Face::kArialNarrow), Font(Face::kArialNarrowBold)};
        return fonts[static_cast<size_t>(face)];
    }

    cairo_font_face_t* CairoFace() const { return cairo_scaled_font_get_font_face(scaled_); }
    /// How much narrower than its design the face is drawn.
    double Narrowing() const { return narrowing_; }
    Glyph operator[](char16_t c) const { return c < latin1_.size() ? latin1_[c] : LookUp(c); }

private:
    // Fonts are opened at this size and LookUp divides by it again, which gives advances in font
    // sizes: an x_advance of 1024 becomes 0.5, or 0.41 in a narrow face.
    static constexpr double kDesignSize = 2048;

    explicit Font(Face face)
        : scaled_(Open(IsCourier(face) ? "Courier New" : "Arial", IsBold(face))),
          narrowing_(IsNarrow(face) ? kNarrowing : 1) {
        // Wine answers a name that it lacks with Arial's equal, whatever was asked.
        if (IsCourier(face) && LookUp(u'i').advance != LookUp(u'W').advance) {
            // In a face of fixed pitch i and W advance alike, so unequal ones betray a substitute.
            // The replacement is opened before the old font is let go, and before the table below
            // is filled with its widths.
            cairo_scaled_font_destroy(std::exchange(scaled_, Open("Liberation Mono", IsBold(face))));
        }
        // Characters below the space keep the default glyph, index 0 with no advance.
        for (char16_t c = u' '; c < latin1_.size(); ++c) latin1_[c] = LookUp(c);
    }

    static cairo_scaled_font_t* Open(const char* family, bool bold) {
        // Linked into a Windows program, cairo sets up its locks with the first surface; a font before that hangs.
        cairo_surface_destroy(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1));
        cairo_font_face_t* face = cairo_toy_font_face_create(family, CAIRO_FONT_SLANT_NORMAL,
                                                             bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
        const cairo_matrix_t size{kDesignSize, 0, 0, kDesignSize, 0, 0};
        const cairo_matrix_t identity{1, 0, 0, 1, 0, 0};
        cairo_scaled_font_t* font = cairo_scaled_font_create(face, &size, &identity, Unhinted().get());
        // The scaled font holds its own reference to the face, so this one can go before the
        // status is checked.
        cairo_font_face_destroy(face);
        Check(cairo_scaled_font_status(font));
        return font;
    }

    Glyph LookUp(char16_t c) const {
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        Check(cairo_scaled_font_text_to_glyphs(scaled_, 0, 0, ToUtf8({&c, 1}).c_str(), -1, &glyphs, &count, nullptr,
                                               nullptr, nullptr));
        cairo_text_extents_t extents;
        cairo_scaled_font_glyph_extents(scaled_, glyphs, count, &extents);
        // When cairo finds no glyph the array is not read, and index 0 stands in.
        const Glyph glyph{count > 0 ? glyphs->index : 0, extents.x_advance / kDesignSize * narrowing_};
        cairo_glyph_free(glyphs);
        return glyph;
    }

    cairo_scaled_font_t* scaled_;
    double narrowing_;
    std::array<Glyph, 256> latin1_;
};

// The surface only borrows the pixels.
Surface SurfaceOver(const Bitmap& bitmap) {
    // cairo asks for a writable pointer. RenderPage does draw into its own bitmap this way, while
    // document pictures serve only as sources.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()));
    return {
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_RGB24, bitmap.width, bitmap.height, bitmap.width * 4),
        cairo_surface_destroy};
}

void Attach(cairo_surface_t* surface, const char* type, std::string_view bytes) {
    auto* copy = new std::string(bytes);
    const auto release = [](void* owned) { delete static_cast<std::string*>(owned); };
    const cairo_status_t status = cairo_surface_set_mime_data(
        surface, type, reinterpret_cast<const unsigned char*>(copy->data()), copy->size(), release, copy);
    // cairo takes over the copy only on success; after a failure it must be freed here, before
    // Check raises.
    if (status != CAIRO_STATUS_SUCCESS) release(copy);
    Check(status);
}

// The result keeps the order of document.pictures, because Mark::content indexes both.
std::vector<Surface> PicturesOf(const Document& document, PagedSurface::Kind kind) {
    std::vector<Surface> images;
    for (const TPicture& picture : document.pictures) {
        cairo_surface_t* image = images.emplace_back(SurfaceOver(picture.Pixels())).get();
        // A PDF stores the pictures of one id once.
        Attach(image, CAIRO_MIME_TYPE_UNIQUE_ID, std::to_string(images.size()));
        // Given the JPEG's own bytes, cairo can embed them in a PDF as they are; a device of dots
        // needs just the pixels.
        if (kind == PagedSurface::kVector && !picture.Jpeg().empty())
            Attach(image, CAIRO_MIME_TYPE_JPEG, picture.Jpeg());
    }
    return images;
}

// Draws in millimetres.
class Painter {
public:
    Painter(cairo_surface_t* surface, PagedSurface::Kind kind, Viewport viewport, const Document& document)
        : cr_(cairo_create(surface)), dots_(kind == PagedSurface::kDots), document_(document) {
        // Moved before it is scaled, so left and top count in device units and not in millimetres.
        cairo_translate(cr_, viewport.left, viewport.top);
        cairo_scale(cr_, viewport.unitsPerInchX / kMillimetresPerInch, viewport.unitsPerInchY / kMillimetresPerInch);
        dot_ = kMillimetresPerInch / viewport.unitsPerInchX;
        // At 300 dots an inch a dot is 0.0847 mm, so a rule of 0.2 mm is 2.36 dots and becomes 2.
        // At 96 it would be 0.76 of a dot and becomes 1; the lower bound keeps a rule from
        // vanishing on coarser devices.
        ruleDots_ = std::max(std::round(kRuleWidth / dot_), 1.0);
        cairo_set_line_width(cr_, dots_ ? ruleDots_ * dot_ : kRuleWidth);
        cairo_set_font_options(cr_, Unhinted().get());
    }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter() { cairo_destroy(cr_); }

    // Images go first so that lines, texts and bars stay visible where they overlap one. The
    // single Check at the end is enough, since a cairo context keeps its first error.
    void Draw(const Page& page, const std::vector<Surface>& pictures) {
        for (const Mark& mark : page) {
            if (mark.kind == Mark::kImage) DrawImage(mark, pictures[mark.content].get());
        }
        DrawLines(page);
        for (const Mark& mark : page) {
            if (mark.kind == Mark::kText || mark.kind == Mark::kRotatedText) DrawText(mark);
            if (mark.kind == Mark::kBarcode) DrawBarcode(mark);
        }
        Check(cairo_status(cr_));
    }

private:
    // To the nearest corner of a dot, or with an offset of 0.5 to the nearest middle of one.
    std::pair<double, double> Snap(double x, double y, double offset = 0) const {
        if (dots_) {
            cairo_user_to_device(cr_, &x, &y);
            x = std::round(x - offset) + offset;
            y = std::round(y - offset) + offset;
            cairo_device_to_user(cr_, &x, &y);
        }
        return {x, y};
    }

    void AddRule(const Mark& mark) {
        // A stroke spreads evenly to both sides of its path. One of 1 dot must run through the
        // middle of a dot, offset 0.5, to fill it exactly; one of 2 dots must run along an edge,
        // offset 0.
        const double offset = std::fmod(ruleDots_, 2) / 2;
        const auto [x1, y1] = Snap(mark.x, mark.y, offset);
        const auto [x2, y2] = Snap(mark.x + mark.width, mark.y + mark.height, offset);
        cairo_move_to(cr_, x1, y1);
        cairo_line_to(cr_, x2, y2);
    }

    // One stroke for each kind of line keeps the PDF small.
    void DrawLines(const Page& page) {
        for (const Mark& mark : page) {
            if (mark.kind == Mark::kRule) AddRule(mark);
            if (mark.kind == Mark::kRing) {
                const double radius = mark.width / 2;
                // Without a new sub-path, cairo would join the end of the last rule to the start
                // of the ring.
                cairo_new_sub_path(cr_);
                cairo_arc(cr_, mark.x + radius, mark.y + radius, radius, 0, 2 * std::numbers::pi);
            }
        }
        cairo_stroke(cr_);
        for (const Mark& mark : page) {
            if (mark.kind == Mark::kDottedRule) AddRule(mark);
        }
        // The dash, equally long on and off, belongs to the context and stays set. The solid lines
        // must therefore be stroked before it.
        cairo_set_dash(cr_, &kDotLength, 1, 0);
        cairo_stroke(cr_);
    }

    void DrawText(const Mark& mark) {
        const Font& font = Font::Of(mark.face);
        const double size = mark.FontSize();
        const bool upwards = mark.kind == Mark::kRotatedText;
        const double across = size * font.Narrowing();  // the advances are narrowed already
        // For upward text the glyph's own x axis points up the page and its y axis points right; a
        // narrow face is squeezed along the reading direction only.
        const cairo_matrix_t matrix =
            upwards ? cairo_matrix_t{0, -across, size, 0, 0, 0} : cairo_matrix_t{across, 0, 0, size, 0, 0};
        cairo_set_font_face(cr_, font.CairoFace());
        cairo_set_font_matrix(cr_, &matrix);

        // The pen starts on the baseline. A mark 4.6 mm high has a font size of 4 mm, so its
        // baseline lies 3.62 mm below the top; upward text starts at the bottom of its box, with
        // the baseline that far from the left edge.
        double x = upwards ? mark.x + kAscent * size : mark.x;
        double y = mark.y + (upwards ? mark.height : kAscent * size);
        glyphs_.clear();
        for (const char16_t c : document_.texts[mark.content]) {
            const Font::Glyph glyph = font[c];
            glyphs_.push_back({glyph.index, x, y});
            (upwards ? y : x) += (upwards ? -size : size) * glyph.advance;
        }
        // The type of the surface decides here, not dots_: a surface of dots that is no image
        // still receives real glyphs.
        if (cairo_surface_get_type(cairo_get_target(cr_)) == CAIRO_SURFACE_TYPE_IMAGE) {
            // A bitmap's ready-made glyphs stand on whole pixels, which spaces small print unevenly.
            cairo_glyph_path(cr_, glyphs_.data(), static_cast<int>(glyphs_.size()));
            cairo_fill(cr_);
        } else {
            cairo_show_glyphs(cr_, glyphs_.data(), static_cast<int>(glyphs_.size()));
        }
    }

    // A scanner compares widths, so on a device of dots every module gets the same whole number of them, unless
    // the dots are so coarse (a page zoomed out) that the code would leave its place.
    double ModuleWidth(double exact) const {
        constexpr double kMostStretch = 1.12;
        // With dots of 0.265 mm, a module of 0.25 mm rounds to one dot and takes it, being under
        // the limit of 0.28. One of 0.2 mm would also round to one dot, but that exceeds 0.224, so
        // the exact width stays. One of 0.1 mm rounds to no dots and stays exact too.
        const double whole = std::round(exact / dot_) * dot_;
        return dots_ && whole > 0 && whole <= exact * kMostStretch ? whole : exact;
    }

    void DrawBarcode(const Mark& mark) {
        const Barcode code = Interleaved2of5(document_.texts[mark.content]);
        const double module = ModuleWidth(mark.width / code.modules);
        // Bars start at whole modules from this snapped edge, so whole-dot modules keep the later
        // edges on dots as well.
        const auto [left, top] = Snap(mark.x, mark.y);
        const double bottom = Snap(mark.x, mark.y + mark.height).second;
        for (const Barcode::Bar& bar : code.bars) {
            cairo_rectangle(cr_, left + bar.start * module, top, bar.width * module, bottom - top);
            cairo_fill(cr_);  // alone, a bar is one short operator in a PDF
        }
    }

    void DrawImage(const Mark& mark, cairo_surface_t* image) {
        cairo_save(cr_);
        cairo_translate(cr_, mark.x, mark.y);
        // One unit becomes one picture pixel: 200 pixels in a box of 40 mm are drawn 0.2 mm wide
        // each. The restore afterwards also brings back the black source that lines and texts rely
        // on.
        cairo_scale(cr_, mark.width / cairo_image_surface_get_width(image),
                    mark.height / cairo_image_surface_get_height(image));
        cairo_set_source_surface(cr_, image, 0, 0);
        cairo_paint(cr_);
        cairo_restore(cr_);
    }

    cairo_t* cr_;
    bool dots_;
    double dot_;
    double ruleDots_;
    const Document& document_;
    std::vector<cairo_glyph_t> glyphs_;
};

// cairo writes a few bytes at a time, and nothing may be thrown through it.
cairo_status_t Gather(void* pending, const unsigned char* data, unsigned length) noexcept {
    try {
        static_cast<std::string*>(pending)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
}

}  // namespace

double TextWidth(TextView text, Face face) {
    const Font& font = Font::Of(face);
    double width = 0;
    for (const char16_t c : text) width += font[c].advance;
    return width;
}

// The surface is owned from the first initializer on, so it is released even if preparing the
// pictures raises. An error it already carries shows up at the first AddPage.
PagedSurface::PagedSurface(cairo_surface_t* surface, Kind kind, Viewport viewport, const Document& document)
    : surface_(surface, cairo_surface_destroy),
      kind_(kind),
      viewport_(viewport),
      document_(document),
      pictures_(PicturesOf(document, kind)) {}

void PagedSurface::AddPage(size_t page) {
    // The painter is a temporary: its context, with the dash and font it set, is gone before the
    // page is shown, and the next page starts afresh. The page index must be in range.
    Painter(surface_.get(), kind_, viewport_, document_).Draw(document_.pages[page], pictures_);
    cairo_surface_show_page(surface_.get());
    Check(cairo_surface_status(surface_.get()));
}

void PagedSurface::Finish() {
    // Finishing makes cairo write what it still holds, so errors in that last output show only in
    // the status read afterwards.
    cairo_surface_finish(surface_.get());
    Check(cairo_surface_status(surface_.get()));
}

Bitmap RenderPage(const Document& document, size_t page, Viewport viewport, int width, int height) {
    // White has to be laid down first, because the painter draws marks and no background. The size
    // is multiplied as size_t to keep it out of int overflow.
    Bitmap bitmap{width, height, std::vector<std::uint32_t>(static_cast<size_t>(width) * height, 0xFFFFFFFF)};
    Painter(SurfaceOver(bitmap).get(), PagedSurface::kDots, viewport, document)
        .Draw(document.pages[page], PicturesOf(document, PagedSurface::kDots));
    return bitmap;
}

bool RenderPdf(const Document& document, const std::function<void(std::string_view)>& write, const Progress& progress) {
    constexpr double kPoints = kPointsPerInch / kMillimetresPerInch;
    // Must be declared before the surface and so outlive it: when a cancelled job returns early,
    // destroying the surface can still call Gather with this string.
    std::string pending;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Gather, &pending, document.paper.width * kPoints,
                                                                   document.paper.height * kPoints);
    PagedSurface pdf(surface, PagedSurface::kVector, {kPointsPerInch, kPointsPerInch}, document);
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, kCreator);
    if (!document.title.empty()) {
        cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, ToUtf8(document.title).c_str());
    }
    for (size_t page = 0; page < document.pages.size(); ++page) {
        if (!progress(page, document.pages.size())) return false;
        pdf.AddPage(page);
        // Emptied after each page, so the string need not grow to the whole file. Pieces handed
        // out before a cancel are not taken back; the caller has to discard them.
        write(pending);
        pending.clear();
    }
    pdf.Finish();
    write(pending);
    return true;
}

}  // namespace pelmo::report
