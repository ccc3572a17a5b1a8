#pragma once

#include <compare>
#include <cstdint>
#include <optional>

#include "platform/text/Text.h"

namespace pelmo {

/// A local date and time, counted from 30 December 1899. Day 0 itself stands for "no date".
class TDateTime {
public:
    static constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

    constexpr TDateTime() = default;
    static constexpr TDateTime FromDayNumber(std::int64_t day) { return TDateTime(day * kMillisecondsPerDay); }

    constexpr bool IsSet() const { return milliseconds_ != 0; }
    constexpr std::int64_t Milliseconds() const { return milliseconds_; }
    /// The whole days since day 0, the time of day dropped.
    constexpr std::int64_t DayNumber() const {
        return milliseconds_ / kMillisecondsPerDay - (milliseconds_ % kMillisecondsPerDay < 0 ? 1 : 0);
    }

    constexpr TDateTime AddDays(std::int64_t days) const { return AddMilliseconds(days * kMillisecondsPerDay); }
    constexpr TDateTime AddSeconds(std::int64_t seconds) const { return AddMilliseconds(seconds * 1000); }
    /// The same day at another time.
    constexpr TDateTime AtTime(int hour, int minute, int second, int millisecond = 0) const {
        return FromDayNumber(DayNumber()).AddSeconds((hour * 60 + minute) * 60 + second).AddMilliseconds(millisecond);
    }

    constexpr auto operator<=>(const TDateTime&) const = default;

private:
    explicit constexpr TDateTime(std::int64_t milliseconds) : milliseconds_(milliseconds) {}
    constexpr TDateTime AddMilliseconds(std::int64_t count) const { return TDateTime(milliseconds_ + count); }

    std::int64_t milliseconds_ = 0;
};

struct CalendarDate {
    int Year;
    int Month;
    int Day;
};

std::optional<TDateTime> TryEncodeDate(int year, int month, int day);
/// Raises when there is no such day.
TDateTime EncodeDate(int year, int month, int day);
CalendarDate DecodeDate(TDateTime date);
/// The year ending in these two digits that lies within 50 years of today.
int CompleteYear(int twoDigitYear);
/// The hundred years that `CompleteYear` places two-digit years in, from 50 years before this year, as the clock gave
/// it once: a reader of many dates, such as a return file's, asks the clock for the file rather than for every date.
class TwoDigitYears {
public:
    /// By the year that `Now` answers.
    static TwoDigitYears Now();
    /// The year ending in these two digits that lies within these hundred years.
    int Complete(int twoDigitYear) const { return earliest_ + (twoDigitYear - earliest_ % 100 + 100) % 100; }

private:
    explicit TwoDigitYears(int earliest) : earliest_(earliest) {}

    int earliest_;
};

TDateTime Now();
/// While this holds a value, `Now` answers it in place of the computer's clock.
std::optional<TDateTime>& FixedClock();

/// The whole days between two moments, without sign.
int DaysBetween(TDateTime first, TDateTime second);
/// The Monday-to-Friday days after `start`, up to and including `end`.
int WorkingDaysBetween(TDateTime start, TDateTime end);
/// The date that many Monday-to-Friday days later. With 0 days, a weekend moves to its Monday.
TDateTime AddWorkingDays(TDateTime date, int days);

/// A picture has d, dd, m, mm, yy, yyyy, h, hh, n, nn, s and ss in either case; m right after the hour is the minute;
/// "/" and ":" stand for the user's separators.
Text FormatDateTime(TextView picture, TDateTime value);
/// In the user's short date format.
Text DateToStr(TDateTime value);
/// The short date and, unless it is midnight, the time.
Text DateTimeToStr(TDateTime value);

/// Reads a date in the user's short date format.
std::optional<TDateTime> TryStrToDate(TextView text);
/// The same; raises when the text is no date.
TDateTime StrToDate(TextView text);
/// Reads a date whose order and separator are the picture's, such as "DD/MM/YYYY" or "yyyy-mm-dd".
TDateTime TextToDateDef(TextView text, TDateTime fallback, TextView picture);

}  // namespace pelmo
