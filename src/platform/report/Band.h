#pragma once

#include <initializer_list>
#include <vector>

#include "platform/report/Document.h"

namespace pelmo::report {

struct Paragraph;

/// Millimetres from the top left corner of the band.
struct Box {
    double x;
    double y;
    double width;
    double height = 0;  ///< A label takes its font's.
};

struct Style {
    enum Align { kLeft, kCentre, kRight };

    double pixels;
    Face face = Face::kArial;
    Align align = kLeft;
    bool middle = false;

    constexpr Style Bold() const {
        const Face bold = IsCourier(face)  ? Face::kCourierBold
                          : IsNarrow(face) ? Face::kArialNarrowBold
                                           : Face::kArialBold;
        return {pixels, bold, align, middle};
    }
    constexpr Style Centred() const { return {pixels, face, kCentre, middle}; }
    constexpr Style Right() const { return {pixels, face, kRight, middle}; }
    constexpr Style VerticallyCentred() const { return {pixels, face, align, true}; }
};

constexpr Style Arial(double pixels) {
    return {pixels, Face::kArial};
}

constexpr Style ArialNarrow(double pixels) {
    return {pixels, Face::kArialNarrow};
}

constexpr Style Courier(double pixels) {
    return {pixels, Face::kCourier};
}

/// A strip of controls that prints once for a record. No text ever leaves the box it is given.
class Band {
public:
    enum Placement {
        kWhole,    ///< Moves to the next page rather than be split.
        kFlowing,  ///< Starts where it is and goes on overleaf.
        kBottom,   ///< With its like neighbours, ends at the bottom margin.
    };
    enum class Anchor { kLeft, kCentre };

    struct Fixed {
        double at;
        TextView text;
    };

    explicit Band(double height = 0, Placement placement = kWhole) : height_(height), placement_(placement) {}

    /// Fixed texts, as wide as they come.
    void Caption(double x, double y, Style style, TextView text);
    void Captions(double y, Style style, std::initializer_list<Fixed> row);
    void CaptionsDown(double x, Style style, std::initializer_list<Fixed> column);

    /// One line, in smaller type where it would not fit.
    void Label(const char* name, Box box, Style style, TextView text);
    /// One line that reads upwards, centred in the height of its box.
    void RotatedLabel(const char* name, Box box, Style style, TextView text);
    /// Lines that push down what is below them when they need more than their box.
    void Memo(const char* name, Box box, Style style, Lines lines);
    /// Lines that make do with their box, for paper with no room to grow.
    void FixedMemo(const char* name, Box box, Style style, const Lines& lines);

    /// As large as the box allows without distortion.
    void Image(const char* name, Box box, const TPicture& picture, Anchor anchor = Anchor::kLeft);
    /// Interleaved 2 of 5; the bars fill the box, so the quiet zone lies outside it.
    void Barcode(const char* name, Box box, TextView digits);

    void HorizontalRules(double left, double right, std::initializer_list<double> ys);
    void VerticalRules(double top, double bottom, std::initializer_list<double> xs);
    void Frame(Box box);
    /// A dotted line along the middle of a strip, lying or standing.
    void CutLine(Box strip);
    /// The scissors, centred on the height of a lying cut line.
    void CutSign(double x, double y);

private:
    friend class Paginator;

    struct PendingMemo {
        const char* name;
        Box box;
        Style style;
        Lines lines;
    };

    Mark& Add(Mark::Kind kind, Box box, const char* name = "");
    void AddText(Mark::Kind kind, const char* name, Box box, Face face, Text text);
    void AddParagraph(const char* name, Box box, Style style, Paragraph paragraph);
    void Grow(double seam, double extra);
    /// Sets the memos, which gives the band its final height.
    void Close(double scale);

    double height_;
    double growth_ = 0;
    Placement placement_;
    std::vector<Mark> marks_;
    std::vector<Text> texts_;
    std::vector<TPicture> pictures_;
    std::vector<PendingMemo> memos_;
};

}  // namespace pelmo::report
