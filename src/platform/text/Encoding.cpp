/*
 * Converts text between UTF-16, UTF-8, the process's code page and Base64, and walks through a
 * file's lines. A file without a byte order mark stays as bytes in a window: its cursor finds
 * where each line ends and decodes characters through the code page only when they are asked for.
 * A marked file is decoded whole and split beforehand, and the cursor then steps over the finished
 * lines. A null source_ tells the second way from the first, and each cursor method branches on
 * it.
 */
#include "platform/text/Encoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

#include "platform/System.h"

namespace pelmo {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";
/// What a search for a line's end reads at a time, small beside the blocks that a file is read in: a search that asked
/// for more than is left of its block would have the block read again from the line's start.
constexpr std::size_t kPiece = 4096;

bool HasUtf16Mark(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

/// Both directions of the process's code page, as lookup tables.
struct CodePage {
    std::array<char16_t, 256> characters = os::AnsiCodePage();
    // One entry for each UTF-16 unit, so a lookup needs no range check. What the code page lacks
    // stays a question mark.
    std::array<char, 0x10000> bytes{};

    // Whether bytes 0 to 0x7F stand for themselves. The quick paths of AppendAnsi and Read depend
    // on it.
    bool keepsAscii = true;

    CodePage() {
        for (char16_t c = 0; c < 0x80; ++c) keepsAscii = keepsAscii && characters[c] == c;
        bytes.fill('?');
        for (std::size_t byte = 0; byte < characters.size(); ++byte) {
            if (characters[byte] != kReplacement) bytes[characters[byte]] = static_cast<char>(byte);
        }
    }
};

const CodePage& ProcessCodePage() {
    // Built on first use, once even if several threads arrive together, and constant afterwards,
    // so reading it takes no lock.
    static const CodePage page;
    return page;
}

bool IsSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Needs a text that is not empty. A surrogate without its partner gives U+FFFD and uses up one
// unit only, so the character after it is still read.
char32_t TakeCodePoint(TextView& text) {
    const char32_t first = text.front();
    text.remove_prefix(1);
    if (!IsSurrogate(first)) return first;
    if (first >= 0xDC00 || text.empty() || text.front() < 0xDC00 || text.front() > 0xDFFF) return kReplacement;
    const char32_t second = text.front();
    text.remove_prefix(1);
    // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
}

char32_t TakeCodePoint(std::string_view& bytes) {
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    if (lead < 0x80) return lead;
    // 80 to BF only continue a sequence, C0 and C1 could only begin overlong ones, and leads above
    // F4 would pass U+10FFFF.
    if (lead < 0xC2 || lead > 0xF4) return kReplacement;

    const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // Keeps the lead's payload, 5, 4 or 3 bits for 1, 2 or 3 trailing bytes. E2 82 AC starts with
    // 2, grows to 0x82 and ends as 0x20AC.
    char32_t point = lead & (0x3Fu >> trailing);
    for (int i = 0; i < trailing; ++i) {
        // The byte that breaks the sequence is left in the input to be read as a lead: C3 41 gives
        // U+FFFD and then "A".
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
        point = point << 6 | (static_cast<char32_t>(bytes.front()) & 0x3F);
        bytes.remove_prefix(1);
    }
    // The least value that needs each number of trailing bytes. E0 80 80 decodes to 0, below
    // 0x800, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
    return point < kSmallest[trailing] || point > 0x10FFFF || IsSurrogate(point) ? kReplacement : point;
}

void AppendCodePoint(Text& text, char32_t point) {
    if (point < 0x10000) {
        text += static_cast<char16_t>(point);
    } else {
        text += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
        // Subtracting 0x10000 would not change the low ten bits, so it is left out here.
        text += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
    }
}

Text FromUtf16(std::string_view bytes, bool bigEndian) {
    // An odd byte at the end is dropped. Surrogates are copied as they come, without a check for
    // pairs.
    Text text(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i] = static_cast<char16_t>(bigEndian ? first << 8 | second : second << 8 | first);
    }
    return text;
}

}  // namespace

std::string ToUtf8(TextView text) {
    std::string bytes;
    bytes.reserve(text.size());
    while (!text.empty()) {
        const char32_t point = TakeCodePoint(text);
        const int trailing = point < 0x80 ? 0 : point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
        constexpr char32_t kLead[] = {0x00, 0xC0, 0xE0, 0xF0};
        // The lead takes the bits above those of the trailing bytes: for U+00E9 it is C0 | 3 = C3,
        // and the loop adds 80 | 29 = A9.
        bytes += static_cast<char>(kLead[trailing] | point >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (point >> 6 * i & 0x3F));
    }
    return bytes;
}

Text FromUtf8(std::string_view bytes) {
    Text text;
    text.reserve(bytes.size());
    while (!bytes.empty()) AppendCodePoint(text, TakeCodePoint(bytes));
    return text;
}

std::optional<Text> TryFromUtf8(std::string_view bytes) {
    Text text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::string_view sequence = bytes;
        const char32_t point = TakeCodePoint(bytes);
        // The decoder reports an error as U+FFFD, which a valid text may also contain. The bytes
        // it started from tell the two apart.
        if (point == kReplacement && !sequence.starts_with(kReplacementUtf8)) return std::nullopt;
        AppendCodePoint(text, point);
    }
    return text;
}

void AppendAnsi(std::string& bytes, TextView text) {
    const CodePage& page = ProcessCodePage();
    const std::size_t start = bytes.size();
    bytes.resize(start + text.size());
    char* const out = bytes.data() + start;
    // Most of a bank's file is ASCII, which the code page keeps: narrowed eight characters at a time, and only the
    // others looked up.
    constexpr std::size_t kStep = 8;
    std::size_t i = 0;
    while (i < text.size()) {
        if (page.keepsAscii && text.size() - i >= kStep) {
            // The combined bits are below 0x80 only if all eight characters are, so one test
            // serves the whole step.
            char16_t high = 0;
            for (std::size_t k = 0; k < kStep; ++k) high |= text[i + k];
            if (high < 0x80) {
                for (std::size_t k = 0; k < kStep; ++k) out[i + k] = static_cast<char>(text[i + k]);
                i += kStep;
                continue;
            }
        }
        // Only one character is looked up before the quick step is tried again from the next. A
        // surrogate pair takes two bytes, one for each unit.
        out[i] = page.bytes[text[i]];
        ++i;
    }
}

std::string ToAnsi(TextView text) {
    std::string bytes;
    AppendAnsi(bytes, text);
    return bytes;
}

Text FromAnsi(std::string_view bytes) {
    Text text(bytes.size(), u'\0');
    FromAnsi(bytes, text);
    return text;
}

// Returns how many characters it converted; fewer than the span holds means that it met a zero or
// a byte outside ASCII. It reads nothing past that byte, so a terminated text may be shorter than
// the span.
std::size_t WidenAscii(const char* text, std::span<char16_t> characters) {
    std::size_t i = 0;
    for (; i < characters.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0 || byte >= 0x80) break;
        characters[i] = byte;
    }
    return i;
}

// The span must have room for one character per byte, as nothing here checks it.
void FromAnsi(std::string_view bytes, std::span<char16_t> characters) {
    const CodePage& page = ProcessCodePage();
    std::ranges::transform(bytes, characters.begin(),
                           [&](char c) { return page.characters[static_cast<unsigned char>(c)]; });
}

Text DecodeFileText(std::string_view bytes) {
    if (bytes.starts_with(kUtf8Mark)) return FromUtf8(bytes.substr(3));
    if (HasUtf16Mark(bytes)) return FromUtf16(bytes.substr(2), bytes.front() == '\xFE');
    // Code page 1252 text with accents is almost never valid UTF-8, while what a Linux editor saves always is.
    if (auto text = TryFromUtf8(bytes)) return std::move(*text);
    return FromAnsi(bytes);
}

Lines DecodeFileLines(std::string_view bytes) {
    // Marked files are decoded before they are split, as a line break in UTF-16 is two bytes wide.
    // Other files are read in the code page, without the trial of UTF-8 that DecodeFileText makes.
    if (bytes.starts_with(kUtf8Mark) || HasUtf16Mark(bytes)) return SplitLines(DecodeFileText(bytes));
    Lines lines;  // decoded one by one, which spares a second copy of a large file
    while (!bytes.empty()) lines.push_back(FromAnsi(TakeLine(bytes)));
    return lines;
}

bool EndsFirstLine(std::string_view bytes) {
    if (!HasUtf16Mark(bytes)) return bytes.find_first_of("\r\n") != std::string_view::npos;
    const std::size_t low = bytes.front() == '\xFF' ? 0 : 1;  // where a character's low byte is
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
        // The high byte has to be zero too: U+010A has the low byte of a line feed but is a
        // letter.
        if ((bytes[i + low] == '\r' || bytes[i + low] == '\n') && bytes[i + 1 - low] == '\0') return true;
    }
    return false;
}

FileLines::FileLines(std::string_view bytes) : held_(bytes) {
    Open(bytes, held_);
}

// The window is kept by address and must outlive these lines and their cursors. Three bytes are
// enough to recognize the longest mark.
FileLines::FileLines(ByteWindow& bytes) {
    Open(bytes.At(0, 3), bytes);
}

FileLines::FileLines(std::span<const TextView> lines) : lines_(lines) {}

void FileLines::Open(std::string_view start, ByteWindow& source) {
    if (!start.starts_with(kUtf8Mark) && !HasUtf16Mark(start)) {
        source_ = &source;
        return;
    }
    text_ = DecodeFileText(source.At(0, static_cast<std::size_t>(source.Size())));
    for (TextView rest = text_; !rest.empty();) {
        const TextView line = TakeLine(rest);
        // True when a carriage return alone ended the line. If CR LF follows, it belongs to the
        // same break, as in Cursor::Next: "a\r\r\nb" is two lines, with no empty one between.
        const bool loneReturn = rest.data() == line.data() + line.size() + 1 && rest.data()[-1] == u'\r';
        if (loneReturn && rest.starts_with(u"\r\n")) rest.remove_prefix(2);
        decoded_.push_back(line);
    }
    // These are views into text_, which must not change from here on.
    lines_ = decoded_;
}

FileLines::Cursor FileLines::First(std::size_t longest) const {
    Cursor cursor;
    cursor.source_ = source_;
    if (source_ != nullptr) {
        cursor.longest_ = longest;
        cursor.end_ = source_->Size();
        cursor.FindEnd();
    } else {
        cursor.at_ = lines_.data();
        cursor.last_ = lines_.data() + lines_.size();
    }
    return cursor;
}

std::uint64_t FileLines::Cursor::Find(char byte, std::uint64_t first, std::uint64_t last) const {
    while (first < last) {
        const std::string_view bytes =
            source_->At(first, static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, last - first)));
        // Nothing more can be read, and without this return the loop would not advance.
        if (bytes.empty()) return last;
        if (const void* found = std::memchr(bytes.data(), byte, bytes.size())) {
            return first + static_cast<std::uint64_t>(static_cast<const char*>(found) - bytes.data());
        }
        first += bytes.size();
    }
    return last;
}

void FileLines::Cursor::FindEnd() {
    // One character a byte, so the lines are found in the bytes, where the search is quick, at the same places.
    const std::uint64_t limit = end_ - line_ > longest_ ? line_ + longest_ + 1 : end_;
    // A record and its line break mostly lie in the first piece: a carriage return before the break is looked for
    // there.
    const std::string_view piece =
        source_->At(line_, static_cast<std::size_t>(std::min<std::uint64_t>(kPiece, limit - line_)));
    if (const void* found = std::memchr(piece.data(), '\n', piece.size())) {
        const auto feed = static_cast<std::size_t>(static_cast<const char*>(found) - piece.data());
        // A return before the feed ends the line earlier: "ab\rcd\n" ends after "ab".
        const void* ret = std::memchr(piece.data(), '\r', feed);
        lineEnd_ =
            line_ + (ret != nullptr ? static_cast<std::size_t>(static_cast<const char*>(ret) - piece.data()) : feed);
        return;
    }
    // The feed is found first to bound the search for a return, which in a file without returns
    // would otherwise run on to the limit for every line.
    const std::uint64_t feed = Find('\n', line_, limit);
    lineEnd_ = Find('\r', line_, feed);
}

void FileLines::Cursor::Next() {
    if (AtEnd()) return;
    if (source_ == nullptr) {
        ++at_;
        return;
    }
    const std::string_view rest = source_->At(lineEnd_, 3);
    previousEnd_ = lineEnd_;
    // Steps over the break, with CR CR LF taken as one: a line that ends at 20 before CR LF is
    // followed by one at 22. At the end of the source nothing is added, and the cursor rests
    // there.
    line_ = lineEnd_ + (rest.starts_with("\r\r\n") ? 3 : rest.starts_with("\r\n") ? 2 : rest.empty() ? 0 : 1);
    FindEnd();
}

// The index must lie within the line, as neither branch compares it with the line's end. A blank
// is given only where the source has no byte.
char16_t FileLines::Cursor::operator[](std::size_t index) const {
    if (source_ == nullptr) return (*at_)[index];
    const std::string_view byte = source_->At(line_ + index, 1);
    return byte.empty() ? u' ' : ProcessCodePage().characters[static_cast<unsigned char>(byte.front())];
}

bool FileLines::Cursor::Blank() const {
    if (source_ == nullptr) return AtEnd() || Trim(*at_).empty();
    const CodePage& page = ProcessCodePage();
    // Control characters count as blank too, and so does a line without any bytes.
    const auto blank = [&](char c) { return page.characters[static_cast<unsigned char>(c)] <= u' '; };
    return std::ranges::all_of(source_->At(line_, Size()), blank);
}

void FileLines::Cursor::Peek(std::size_t first, std::size_t count, char16_t* to) const {
    const std::size_t size = Size();
    // How much of the request the line covers; blanks make up the rest. In a line of 10, asking
    // for 5 from 8 copies 2 and adds 3 blanks.
    std::size_t there = first < size ? std::min(count, size - first) : 0;
    if (there > 0 && source_ == nullptr) {
        std::copy_n(at_->data() + first, there, to);
    } else if (there > 0) {
        const std::string_view bytes = source_->At(line_ + first, there);
        // The source may hand over less than was asked for, and the shortfall becomes blanks as
        // well.
        there = std::min(there, bytes.size());
        const CodePage& page = ProcessCodePage();
        for (std::size_t i = 0; i < there; ++i) to[i] = page.characters[static_cast<unsigned char>(bytes[i])];
    }
    std::fill(to + there, to + count, u' ');
}

// The result has at least `width` characters and is not cut to it. It may be a view of the buffer,
// so it holds only until the buffer is next changed.
TextView FileLines::Cursor::Read(Text& buffer, std::size_t width) const {
    if (source_ == nullptr) {
        const TextView line = AtEnd() ? TextView{} : *at_;
        if (line.size() >= width) return line;
        buffer.assign(line);
        buffer.resize(width, u' ');
        return buffer;
    }
    const std::string_view bytes = source_->At(line_, Size());
    const std::size_t size = bytes.size();
    buffer.resize(std::max(size, width));
    // Most bytes are ASCII, which the code page keeps: widened in one quick pass, and only the others looked up.
    const auto* const from = reinterpret_cast<const unsigned char*>(bytes.data());
    char16_t* const to = buffer.data();
    unsigned char high = 0;
    for (std::size_t i = 0; i < size; ++i) {
        to[i] = from[i];
        high |= from[i];
    }
    const CodePage& page = ProcessCodePage();
    if (high >= 0x80 || !page.keepsAscii) {
        // Starts over from the bytes, replacing whatever the first pass wrote.
        for (std::size_t i = 0; i < size; ++i) to[i] = page.characters[from[i]];
    }
    std::fill(to + size, to + buffer.size(), u' ');
    return buffer;
}

std::string EnsureUtf8(std::string_view bytes) {
    // Bytes that are valid UTF-8 come back unchanged, a mark included; anything else is read in
    // the code page.
    return TryFromUtf8(bytes) ? std::string(bytes) : ToUtf8(FromAnsi(bytes));
}

std::string EncodeBase64(std::string_view bytes) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < 3; ++i) bits = bits << 8 | (i < group.size() ? group[i] & 0xFFu : 0);
        // A group of n bytes fills n + 1 characters and is padded to four: "M" gives the bits
        // 4D0000 and so "TQ==".
        for (std::size_t i = 0; i < 4; ++i) text += i <= group.size() ? kAlphabet[bits >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

}  // namespace pelmo
