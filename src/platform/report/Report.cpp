#include "platform/report/Report.h"

#include <algorithm>
#include <span>
#include <unordered_map>

namespace pelmo::report {
namespace {

constexpr double kTolerance = 0.01;

double Bottom(const Mark& mark) {
    return mark.y + mark.height;
}

// Where the last mark ends. The blank rest of a band need not fit on the page.
double InkHeight(const std::vector<Mark>& marks) {
    double height = 0;
    for (const Mark& mark : marks) height = std::max(height, Bottom(mark));
    return height;
}

// Takes out the marks that end above a limit, and the upper parts of the upright rules that cross it. A mark that
// starts at the top of the page is taken whatever its height, since no other page would hold it either.
std::vector<Mark> TakeAbove(std::vector<Mark>& marks, double limit, double pageTop) {
    std::vector<Mark> above;
    std::vector<Mark> below;
    for (Mark mark : marks) {
        if (mark.IsRule() && mark.width == 0 && mark.y < limit && Bottom(mark) > limit) {
            const auto upper = static_cast<float>(limit - mark.y);
            above.emplace_back(mark).height = upper;
            mark.y += upper;
            mark.height -= upper;
            below.push_back(mark);
        } else {
            (Bottom(mark) <= limit || mark.y <= pageTop ? above : below).push_back(mark);
        }
    }
    marks = std::move(below);
    return above;
}

}  // namespace

class Paginator {
public:
    explicit Paginator(const Report& report)
        : setup_(report.page), scale_(report.scale), room_(setup_.paper.height - setup_.top - setup_.bottom) {
        document_.title = report.title;
        document_.paper = setup_.paper;
        Adopt(setup_.everyPage);
        Adopt(setup_.divider);
    }

    void AddRecord(std::vector<Band> bands) {
        for (Band& band : bands) Adopt(band);
        if (document_.pages.empty() || used_ + Height(bands) > room_ + kTolerance) NewPage();
        const auto flowsDown = [](const Band& band) { return band.placement_ != Band::kBottom; };
        for (auto band = bands.begin(); band != bands.end(); ++band) {
            if (!flowsDown(*band) && (band == bands.begin() || flowsDown(band[-1]))) {
                SkipToBottom(Height({band, std::find_if(band, bands.end(), flowsDown)}));
            }
            Place(*band);
        }
    }

    Document Finish() && {
        document_.texts.resize(textIndex_.size());
        while (!textIndex_.empty()) {
            auto entry = textIndex_.extract(textIndex_.begin());
            document_.texts[entry.mapped()] = std::move(entry.key());
        }
        return std::move(document_);
    }

private:
    static double Height(std::span<const Band> bands) {
        double height = 0;
        for (const Band& band : bands) height += band.height_;
        return height;
    }

    // Moves a band's texts and pictures into the document, where equal ones are kept once.
    void Adopt(Band& band) {
        band.Close(scale_);
        for (Mark& mark : band.marks_) {
            if (mark.HasText()) {
                const auto next = static_cast<std::uint32_t>(textIndex_.size());
                mark.content = textIndex_.try_emplace(std::move(band.texts_[mark.content]), next).first->second;
            } else if (mark.kind == Mark::kImage) {
                std::vector<TPicture>& pictures = document_.pictures;
                const TPicture& picture = band.pictures_[mark.content];
                mark.content = static_cast<std::uint32_t>(std::ranges::find(pictures, picture) - pictures.begin());
                if (mark.content == pictures.size()) pictures.push_back(picture);
            }
        }
    }

    void NewPage() {
        document_.pages.push_back(setup_.everyPage.marks_);
        used_ = 0;
        ink_ = 0;
    }

    void SkipToBottom(double height) {
        if (height > room_) return;
        if (ink_ > room_ - height + kTolerance) NewPage();
        used_ = room_ - height;
    }

    void Place(Band& band) {
        const double ink = InkHeight(band.marks_);
        const auto fitsFrom = [&](double top) { return top + ink <= room_ + kTolerance; };
        if (!fitsFrom(used_) && fitsFrom(0) && band.placement_ != Band::kFlowing) NewPage();
        if (used_ == 0 && fitsFrom(0)) AddDivider(band.growth_);

        double top = used_;  // of the band; above the page once the band is split
        while (!fitsFrom(top)) {
            Append(TakeAbove(band.marks_, room_ - top, kTolerance - top), setup_.left, setup_.top + top);
            if (band.marks_.empty()) break;
            NewPage();
            top = -std::ranges::min(band.marks_, {}, &Mark::y).y;
        }
        Append(band.marks_, setup_.left, setup_.top + top);
        ink_ = top + ink;
        used_ = top + band.height_;
    }

    void AddDivider(double shift) {
        const std::vector<Mark>& marks = setup_.divider.marks_;
        if (InkHeight(marks) + shift <= room_) Append(marks, setup_.left, setup_.top + shift);
    }

    void Append(const std::vector<Mark>& marks, double x, double y) {
        Page& page = document_.pages.back();
        page.reserve(page.size() + marks.size());  // exactly: spare room on thousands of pages adds up
        for (Mark mark : marks) {
            mark.x += static_cast<float>(x);
            mark.y += static_cast<float>(y);
            page.push_back(mark);
        }
    }

    PageSetup setup_;
    double scale_;
    double room_;
    double used_ = 0;  // where the next band starts, from the top margin
    double ink_ = 0;   // where the last mark ends
    Document document_;
    std::unordered_map<Text, std::uint32_t> textIndex_;
};

std::optional<Document> Prepare(const Report& report, const Progress& progress) {
    Paginator paginator(report);
    for (size_t record = 0; record < report.recordCount; ++record) {
        if (!progress(record, report.recordCount)) return std::nullopt;
        paginator.AddRecord(report.bandsOf(record));
    }
    return std::move(paginator).Finish();
}

}  // namespace pelmo::report
