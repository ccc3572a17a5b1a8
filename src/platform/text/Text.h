#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelmo {

/// Text inside the system is UTF-16. It meets 8-bit text only at the edges (see Encoding.h).
using Text = std::u16string;
using TextView = std::u16string_view;
using Lines = std::vector<Text>;

inline constexpr TextView kLineBreak = u"\r\n";

/// Lets views take part in a concatenation.
Text operator+(TextView left, TextView right);
/// The pieces in one text, made at once: for a field of several pieces, which a chain of `+` would copy piece by piece.
Text Concat(std::initializer_list<TextView> pieces);

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

/// An ASCII letter or digit.
constexpr bool IsAlphanumeric(char16_t c) {
    return IsDigit(c) || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

/// False for an empty text.
bool IsAllDigits(TextView text);

constexpr char16_t UpperAscii(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

/// Upper-cases "a" to "z" and the accented letters of code page 1252 ("ç" to "Ç", "ã" to "Ã"); "ß" has no capital
/// there and stays.
constexpr char16_t UpperLatin(char16_t c) {
    if (c < 0x80) return UpperAscii(c);
    if (c >= u'à' && c <= u'þ' && c != u'÷') return static_cast<char16_t>(c - u'à' + u'À');
    switch (c) {
        case u'ÿ': return u'Ÿ';
        case u'š': return u'Š';
        case u'œ': return u'Œ';
        case u'ž': return u'Ž';
        default: return c;
    }
}

// The four fill routines. A longer text keeps its first `width` characters.
Text PadLeftText(TextView text, int width, char16_t fill = u' ');
Text PadRightText(TextView text, int width, char16_t fill = u' ');
Text ZeroPadText(TextView text, int width);  ///< Trims the text first.
Text ZeroPadInt(std::int64_t value, int width);

/// The sign, then the digits filled with zeros to `minDigits`. Nothing is cut.
Text ZeroPadAtLeast(std::int64_t value, int minDigits);

Text SpaceString(int count);
Text DigitsOnly(TextView text);
/// Upper-cases "a" to "z" only; accented letters stay as they are.
Text UpperCase(TextView text);
/// Upper-cases as `UpperLatin` does, for the texts that a bank reads in capitals.
Text UpperCaseLatin(TextView text);
/// Equality that ignores the case of "a" to "z".
bool SameText(TextView left, TextView right);
/// Accented letters become plain ones; anything else outside printable ASCII, but for BS, LF and CR, a space.
Text RemoveAccents(TextView text);
Text ReplaceAll(TextView text, TextView from, TextView to);

// Pieces of a text. They point into their argument: copy one that must outlive a temporary.
TextView Trim(TextView text);  ///< Without spaces and control characters at either end.
TextView TrimRight(TextView text);
TextView LeftText(TextView text, int count);
TextView RightText(TextView text, int count);
/// `count` characters from the 1-based `position`; fewer when the text ends earlier.
TextView MidText(TextView text, int position, int count);
/// Drops leading zeros down to `minimum` characters: "007" gives "7" and "000" gives "0".
TextView StripLeadingZeros(TextView text, int minimum = 1);

/// Removes the first line and its CR LF, CR or LF from the text, and returns that line.
template <typename Char>
std::basic_string_view<Char> TakeLine(std::basic_string_view<Char>& text) {
    std::size_t end = 0;
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
    const auto line = text.substr(0, end);
    text.remove_prefix(end);
    if (text.starts_with('\r')) text.remove_prefix(1);
    if (text.starts_with('\n')) text.remove_prefix(1);
    return line;
}

/// Splits at CR LF, CR or LF. A final line break does not start another line.
Lines SplitLines(TextView text);
/// Every line followed by CR LF, the last one too.
Text JoinLines(const Lines& lines);

Text IntToStr(std::int64_t value);
/// Leading spaces, an optional sign and decimal digits; nothing may follow them.
std::optional<std::int64_t> TryTextToInt64(TextView text);
std::optional<int> TryTextToInt(TextView text);
int TextToIntDef(TextView text, int fallback);
/// Raises when the text is not a 32-bit integer.
int StrToInt(TextView text);

}  // namespace pelmo
