/*
 * Builds, cuts and converts UTF-16 text, much of it to a fixed width. The padding, replacing and
 * case functions build a new string, while the trimming and cutting ones only narrow the view they
 * are given, so its characters must stay alive. Widths and counts arrive as `int` and pass through
 * `Size` before they meet a string's length. Numbers are read in layers: `TryTextToInt64` parses,
 * `TryTextToInt` narrows the range, and `TextToIntDef` and `StrToInt` turn a failure into a
 * fallback or an exception. No state is kept between calls.
 */
#include "platform/text/Text.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include "platform/Exception.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

// A negative count becomes 0; cast directly, it would wrap to a huge length.
std::size_t Size(int count) {
    return static_cast<std::size_t>(std::max(count, 0));
}

/// The decimal digits of the value, with its sign, in `digits`.
TextView FormatInt(std::int64_t value, char16_t (&digits)[20]) {
    // The longest value, -9223372036854775808, takes exactly 20 characters, so `to_chars` cannot
    // run out of room. No NUL is written.
    char text[20];
    const char* const end = std::to_chars(std::begin(text), std::end(text), value).ptr;
    std::copy(static_cast<const char*>(text), end, std::begin(digits));
    return {digits, static_cast<std::size_t>(end - text)};
}

char16_t PlainLetter(char16_t c) {
    if ((c >= u' ' && c <= u'~') || c == u'\b' || c == u'\n' || c == u'\r') return c;
    constexpr TextView kAccented = u"ÀÁÂÃÄÅÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŸŠŽàáâãäåçèéêëìíîïñòóôõöøùúûüýÿšž";
    constexpr TextView kPlain = u"AAAAAACEEEEIIIINOOOOOOUUUUYYSZaaaaaaceeeeiiiinoooooouuuuyysz";
    static_assert(kAccented.size() == kPlain.size());
    // The two tables pair up by position: "Ç" is at index 6 of the first, and index 6 of the
    // second is "C". One character always gives one, so the text keeps its length.
    const std::size_t index = kAccented.find(c);
    return index == TextView::npos ? u' ' : kPlain[index];
}

}  // namespace

Text operator+(TextView left, TextView right) {
    Text result;
    result.reserve(left.size() + right.size());
    result.append(left).append(right);
    return result;
}

Text Concat(std::initializer_list<TextView> pieces) {
    std::size_t size = 0;
    for (const TextView piece : pieces) size += piece.size();
    Text result;
    result.reserve(size);
    for (const TextView piece : pieces) result.append(piece);
    return result;
}

bool IsAllDigits(TextView text) {
    // Without a branch for each character, which lets the compiler take several at once: barcodes and their fields
    // are checked whole, and nearly always pass.
    unsigned others = text.empty() ? 1 : 0;
    // The cast wraps whatever lies below "0" to a large number ("/" gives 65535), so one
    // comparison rejects both sides of the range.
    for (const char16_t c : text) others |= static_cast<char16_t>(c - u'0') > 9 ? 1 : 0;
    return others == 0;
}

Text PadLeftText(TextView text, int width, char16_t fill) {
    const TextView kept = LeftText(text, width);
    Text result(Size(width), fill);
    // Copied against the right end, the fill stays in front: "123" to width 5 gives two fills,
    // then "123".
    std::copy_backward(kept.begin(), kept.end(), result.end());
    return result;
}

Text PadRightText(TextView text, int width, char16_t fill) {
    Text result(Size(width), fill);
    std::ranges::copy(LeftText(text, width), result.begin());
    return result;
}

Text ZeroPadText(TextView text, int width) {
    return PadLeftText(Trim(text), width, u'0');
}

Text ZeroPadInt(std::int64_t value, int width) {
    // A count, a date's part or a barcode's factor: written into its zeros, from the right.
    Text text(Size(width), u'0');
    std::int64_t rest = value;
    for (auto digit = text.rbegin(); digit != text.rend() && rest > 0; ++digit, rest /= 10) {
        *digit = static_cast<char16_t>(u'0' + rest % 10);
    }
    // Something is left in `rest` when the digits outnumber the width: 12345 in 3 places leaves
    // 12, and the text is made again below as "123". A negative value never enters the loop.
    if (rest == 0 && value >= 0) return text;
    char16_t digits[20];  // below zero, or too long: the first `width` characters of its text
    return PadLeftText(FormatInt(value, digits), width, u'0');
}

Text ZeroPadAtLeast(std::int64_t value, int minDigits) {
    char16_t text[20];
    TextView digits = FormatInt(value, text);
    if (value < 0) digits.remove_prefix(1);
    Text result;
    result.reserve(std::max(Size(minDigits), digits.size()) + 1);
    if (value < 0) result += u'-';
    // The inner minimum keeps the unsigned subtraction from wrapping when there are more digits
    // than `minDigits`. For -5 and 3 the result is "-005".
    result.append(Size(minDigits) - std::min(Size(minDigits), digits.size()), u'0').append(digits);
    return result;
}

Text SpaceString(int count) {
    return Text(Size(count), u' ');
}

Text DigitsOnly(TextView text) {
    if (IsAllDigits(text)) return Text(text);  // as an agency or an account nearly always is
    Text digits(text);
    std::erase_if(digits, [](char16_t c) { return !IsDigit(c); });
    return digits;
}

Text UpperCase(TextView text) {
    Text result(text);
    std::ranges::transform(result, result.begin(), UpperAscii);
    return result;
}

Text UpperCaseLatin(TextView text) {
    Text result(text);
    std::ranges::transform(result, result.begin(), UpperLatin);
    return result;
}

bool SameText(TextView left, TextView right) {
    return std::ranges::equal(left, right, {}, UpperAscii, UpperAscii);
}

Text RemoveAccents(TextView text) {
    Text result(text);
    std::ranges::transform(result, result.begin(), PlainLetter);
    return result;
}

Text ReplaceAll(TextView text, TextView from, TextView to) {
    Text result;
    // An empty `from` would be found at 0 for ever, so it replaces nothing. The search resumes
    // after each match and never looks into `to`: "aaa" with "aa" to "b" gives "ba".
    while (!from.empty()) {
        const std::size_t found = text.find(from);
        if (found == TextView::npos) break;
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

TextView Trim(TextView text) {
    while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
    return TrimRight(text);
}

TextView TrimRight(TextView text) {
    while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
    return text;
}

TextView LeftText(TextView text, int count) {
    return text.substr(0, Size(count));
}

TextView RightText(TextView text, int count) {
    return text.substr(text.size() - std::min(text.size(), Size(count)));
}

TextView MidText(TextView text, int position, int count) {
    // `substr` throws when it starts past the end, hence the minimum. A position of 0 reads as 1.
    return text.substr(std::min(text.size(), Size(position - 1)), Size(count));
}

TextView StripLeadingZeros(TextView text, int minimum) {
    while (text.size() > Size(minimum) && text.front() == u'0') text.remove_prefix(1);
    return text;
}

Lines SplitLines(TextView text) {
    Lines lines;
    while (!text.empty()) lines.emplace_back(TakeLine(text));
    return lines;
}

Text JoinLines(const Lines& lines) {
    Text text;
    for (const Text& line : lines) text.append(line).append(kLineBreak);
    return text;
}

Text IntToStr(std::int64_t value) {
    char16_t digits[20];
    return Text(FormatInt(value, digits));
}

std::optional<std::int64_t> TryTextToInt64(TextView text) {
    while (text.starts_with(u' ')) text.remove_prefix(1);
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    std::int64_t value = 0;
    for (const char16_t c : text) {
        if (!IsDigit(c)) return std::nullopt;
        const int digit = c - u'0';
        // Checked before multiplying, since signed overflow is undefined. Digits up to
        // 9223372036854775807 pass under either sign, so the negation below cannot overflow.
        if (value > kMax / 10 || (value == kMax / 10 && digit > kMax % 10)) return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<int> TryTextToInt(TextView text) {
    const auto value = TryTextToInt64(text);
    if (!value || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

int TextToIntDef(TextView text, int fallback) {
    // Mostly a code of a few digits alone, read from a file's columns, too few to overflow and with no blank or sign.
    if (!text.empty() && text.size() <= 9 && std::ranges::all_of(text, IsDigit)) {
        // Nine digits reach at most 999999999, which fits a 32-bit `int`.
        int value = 0;
        for (const char16_t digit : text) value = value * 10 + (digit - u'0');
        return value;
    }
    // Signs, leading spaces and ten digits or more come here; empty, malformed or out-of-range
    // text gives `fallback`.
    return TryTextToInt(text).value_or(fallback);
}

int StrToInt(TextView text) {
    if (const auto value = TryTextToInt(text)) return *value;
    throw Exception(Quoted(text) + u" não é um número inteiro");
}

}  // namespace pelmo
