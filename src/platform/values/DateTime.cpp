#include "platform/values/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/Exception.h"
#include "platform/System.h"
#include "platform/values/FormatSettings.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kDayZero = chrono::year{1899} / 12 / 30;

/// Weeks and weekday (0 is Monday) since 1 January 1900, a Monday.
struct WeekPosition {
    std::int64_t week;
    int weekday;

    explicit WeekPosition(TDateTime date) {
        const std::int64_t day = date.DayNumber() - 2;
        weekday = static_cast<int>((day % 7 + 7) % 7);
        week = (day - weekday) / 7;
    }

    /// A running number of the working days, in which a weekend counts as its Friday.
    std::int64_t WorkingDay() const { return week * 5 + std::min(weekday, 4); }
};

void AppendNumber(Text& text, int value, std::size_t minimumDigits) {
    const Text digits = IntToStr(value);
    text.append(minimumDigits - std::min(minimumDigits, digits.size()), u'0').append(digits);
}

char16_t LowerAscii(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

enum DatePart { kDay, kMonth, kYear, kNoPart };

DatePart PartOf(char16_t pictureLetter) {
    switch (LowerAscii(pictureLetter)) {
        case u'd': return kDay;
        case u'm': return kMonth;
        case u'y': return kYear;
        default: return kNoPart;
    }
}

/// Brazil's picture, "dd/mm/yyyy" in either case, with a text of its shape, "16/03/2027": what nearly every host passes
/// for a title's dates, read at its fixed places. The reading between separators below finds the same numbers in it.
bool ReadBrazilianDate(TextView text, TextView picture, char16_t separator, int (&values)[3]) {
    if (text.size() != 10 || picture.size() != 10 || IsDigit(separator)) return false;
    const auto is = [&](std::size_t at, char16_t letter) { return (picture[at] | 0x20) == letter; };  // either case
    if (!(is(0, u'd') && is(1, u'd') && picture[2] == separator && is(3, u'm') && is(4, u'm') &&
          picture[5] == separator && is(6, u'y') && is(7, u'y') && is(8, u'y') && is(9, u'y'))) {
        return false;
    }
    const auto digit = [&](std::size_t at) { return static_cast<unsigned>(text[at]) - unsigned{u'0'}; };
    const unsigned d0 = digit(0), d1 = digit(1), d3 = digit(3), d4 = digit(4);
    const unsigned d6 = digit(6), d7 = digit(7), d8 = digit(8), d9 = digit(9);
    if (text[2] != separator || text[5] != separator ||
        (d0 > 9 || d1 > 9 || d3 > 9 || d4 > 9 || d6 > 9 || d7 > 9 || d8 > 9 || d9 > 9)) {
        return false;
    }
    values[kDay] = static_cast<int>(d0 * 10 + d1);
    values[kMonth] = static_cast<int>(d3 * 10 + d4);
    values[kYear] = static_cast<int>(d6 * 1000 + d7 * 100 + d8 * 10 + d9);
    return true;
}

/// Reads three numbers between separators, in the order in which the picture names day, month and year.
std::optional<TDateTime> ParseDate(TextView text, TextView picture, char16_t separator) {
    int values[3] = {};
    int yearDigits = 4;
    if (!ReadBrazilianDate(text, picture, separator, values)) {
        DatePart order[3];
        std::size_t count = 0;
        bool named[3] = {};
        for (const char16_t c : picture) {
            const DatePart part = PartOf(c);
            if (part == kNoPart || named[part]) continue;
            named[part] = true;
            order[count++] = part;
            if (count == 3) break;
        }
        if (count < 3) return std::nullopt;  // a part that the picture lacks is no date

        values[kDay] = values[kMonth] = values[kYear] = 0;
        const char16_t* next = text.data();
        const char16_t* const end = next + text.size();
        for (const DatePart part : order) {
            // The last part runs to the end; the others to the next separator. Blanks around the digits are let pass.
            const char16_t* last = part == order[2] ? end : std::find(next, end, separator);
            if (last == end && part != order[2]) return std::nullopt;
            const char16_t* first = next;
            next = last == end ? end : last + 1;
            while (first != last && *first <= u' ') ++first;
            while (last != first && last[-1] <= u' ') --last;
            const std::ptrdiff_t digits = last - first;
            if (digits == 0 || digits > 4) return std::nullopt;

            int value = 0;  // at most four digits, checked above
            for (; first != last; ++first) {
                if (!IsDigit(*first)) return std::nullopt;
                value = value * 10 + (*first - u'0');
            }
            values[part] = value;
            if (part == kYear) yearDigits = static_cast<int>(digits);
        }
    }
    if (yearDigits <= 2) values[kYear] = CompleteYear(values[kYear]);
    return TryEncodeDate(values[kYear], values[kMonth], values[kDay]);
}

}  // namespace

std::optional<TDateTime> TryEncodeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    const chrono::year_month_day date = chrono::year{year} / month / day;
    if (!date.ok()) return std::nullopt;
    return TDateTime::FromDayNumber((chrono::sys_days{date} - kDayZero).count());
}

TDateTime EncodeDate(int year, int month, int day) {
    if (const auto date = TryEncodeDate(year, month, day)) return *date;
    throw Exception(u"Não existe a data: dia " + IntToStr(day) + u", mês " + IntToStr(month) + u", ano " +
                    IntToStr(year));
}

CalendarDate DecodeDate(TDateTime date) {
    const chrono::year_month_day parts{kDayZero + chrono::days{date.DayNumber()}};
    return {static_cast<int>(parts.year()), static_cast<int>(static_cast<unsigned>(parts.month())),
            static_cast<int>(static_cast<unsigned>(parts.day()))};
}

int CompleteYear(int twoDigitYear) {
    return TwoDigitYears::Now().Complete(twoDigitYear);
}

TwoDigitYears TwoDigitYears::Now() {
    return TwoDigitYears(DecodeDate(pelmo::Now()).Year - 50);
}

TDateTime Now() {
    const auto& fixed = FixedClock();
    return fixed ? *fixed : os::LocalTime();
}

std::optional<TDateTime>& FixedClock() {
    static std::optional<TDateTime> moment;
    return moment;
}

int DaysBetween(TDateTime first, TDateTime second) {
    return static_cast<int>(std::abs(first.Milliseconds() - second.Milliseconds()) / TDateTime::kMillisecondsPerDay);
}

int WorkingDaysBetween(TDateTime start, TDateTime end) {
    return static_cast<int>(
        std::max<std::int64_t>(0, WeekPosition(end).WorkingDay() - WeekPosition(start).WorkingDay()));
}

TDateTime AddWorkingDays(TDateTime date, int days) {
    const WeekPosition from(date);
    if (days <= 0) return from.weekday > 4 ? date.AddDays(7 - from.weekday) : date;
    const std::int64_t ahead = std::int64_t{std::min(from.weekday, 4)} + days;  // from this week's Monday
    return date.AddDays(ahead / 5 * 7 + ahead % 5 - from.weekday);
}

Text FormatDateTime(TextView picture, TDateTime value) {
    const CalendarDate date = DecodeDate(value);
    const auto second = static_cast<int>((value.Milliseconds() - value.AtTime(0, 0, 0).Milliseconds()) / 1000);
    Text text;
    char16_t previous = 0;
    while (!picture.empty()) {
        const std::size_t run = std::min(picture.find_first_not_of(picture.front()), picture.size());
        const std::size_t digits = std::min<std::size_t>(run, 2);
        const char16_t letter = LowerAscii(picture.front());
        switch (letter == u'm' && previous == u'h' ? u'n' : letter) {
            case u'd': AppendNumber(text, date.Day, digits); break;
            case u'm': AppendNumber(text, date.Month, digits); break;
            case u'y': AppendNumber(text, run > 2 ? date.Year : date.Year % 100, run > 2 ? 4 : 2); break;
            case u'h': AppendNumber(text, second / 3600, digits); break;
            case u'n': AppendNumber(text, second / 60 % 60, digits); break;
            case u's': AppendNumber(text, second % 60, digits); break;
            case u'/': text.append(run, Formats().DateSeparator); break;
            case u':': text.append(run, Formats().TimeSeparator); break;
            default: text.append(picture.substr(0, run));
        }
        if (letter >= u'a' && letter <= u'z') previous = letter;
        picture.remove_prefix(run);
    }
    return text;
}

Text DateToStr(TDateTime value) {
    return FormatDateTime(Formats().ShortDateFormat, value);
}

Text DateTimeToStr(TDateTime value) {
    if (value == value.AtTime(0, 0, 0)) return DateToStr(value);
    return DateToStr(value) + u" " + FormatDateTime(Formats().LongTimeFormat, value);
}

std::optional<TDateTime> TryStrToDate(TextView text) {
    const FormatSettings& formats = Formats();
    return ParseDate(text, formats.ShortDateFormat, formats.DateSeparator);
}

TDateTime StrToDate(TextView text) {
    if (const auto date = TryStrToDate(text)) return *date;
    throw Exception(Quoted(text) + u" não é uma data válida");
}

TDateTime TextToDateDef(TextView text, TDateTime fallback, TextView picture) {
    const std::size_t separator = picture.find_first_not_of(u"dmyDMY");
    if (separator == TextView::npos) return fallback;
    return ParseDate(text, picture, picture[separator]).value_or(fallback);
}

}  // namespace pelmo
