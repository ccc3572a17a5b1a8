/*
 * Checks exact amounts, number texts, dates and working days by their results. A Currency is a
 * 64-bit count of ten-thousandths, so the interesting values are ties, the 64-bit limit and the
 * point where a double runs out of digits. Texts depend on the shared settings that Formats()
 * returns, so those tests put a ScopedValue over them before the first conversion. Dates that
 * depend on today also need the StoppedClock to be alive.
 */
#include <random>

#include "platform/ScopedValue.h"
#include "platform/values/FormatSettings.h"
#include "platform/values/Numbers.h"
#include "support/Support.h"

namespace pelmo {
namespace {

const FormatSettings kAmerican{.ShortDateFormat = u"m/d/yyyy", .DecimalSeparator = u'.', .ThousandSeparator = u','};

// A tie is judged on all four decimals: 10.1250 goes down to 1012 and 10.3750 up to 1038, while
// 10.1251 is past the tie and goes up to 1013.
TEST(Currency, ATieGoesToTheEvenCent) {
    EXPECT_EQ((10.125_brl).Cents(), 1012);
    EXPECT_EQ((10.375_brl).Cents(), 1038);
    EXPECT_EQ((10.1251_brl).Cents(), 1013);
    EXPECT_EQ((0_brl - 10.375_brl).Cents(), -1038);
    EXPECT_EQ((1.5_brl).WithDecimals(5), 150000);
    // Both products miss their tie by a double's last bits, on opposite sides; they must still
    // round as 101.5 and 234.5, to the even 102 and 234, where plain rounding would give 101 and
    // 235.
    EXPECT_EQ(TryRoundToInteger(1.015 * 100), 102);  // 101.49999999999999 as a double
    EXPECT_EQ(TryRoundToInteger(2.345 * 100), 234);  // 234.50000000000003
}

TEST(Currency, PercentagesAreExact) {
    EXPECT_EQ((57_brl).PercentTruncated(1), 0.57_brl);
    EXPECT_EQ((99.95_brl).PercentTruncated(2), 1.99_brl);
    EXPECT_EQ((12.50_brl).PercentRounded(1), 0.12_brl);     // 0.125, a tie
    // The product must keep more than four decimals until it is rounded: cut to 0.1250 it would
    // look like a tie and give 0.12.
    EXPECT_EQ((12.38_brl).PercentRounded(1.01), 0.13_brl);  // 0.125038, not a tie
    EXPECT_EQ((99'999'999.99_brl).PercentTruncated(12.5), 12'499'999.99_brl);
}

TEST(Currency, OverflowRaises) {
    const Currency most = Currency::FromScaled(INT64_MAX);
    EXPECT_THROW(most + 1_brl, Exception);
    EXPECT_THROW(RoundHalfToEven(most, 0) * 2, Exception);
    EXPECT_THROW(Currency::FromDouble(1e300), Exception);
}

TEST(Currency, TextsFollowTheUsersSettings) {
    const ScopedValue brazilian(Formats(), {});
    EXPECT_EQ(CurrToStr(150.50_brl), u"150,5");
    EXPECT_EQ(CurrToStr(0_brl), u"0");
    EXPECT_EQ(FormatAmount(1234567.5_brl), u"1.234.567,50");
    EXPECT_EQ(FormatAmount(0_brl - 100.05_brl), u"-100,05");
    // These 19 digits are more than a double holds: near 9e14 its steps are 0.125, so a text read
    // through one would lose the 0.0001.
    EXPECT_EQ(TryTextToCurr(u" 900000000000000,0001 "), 900'000'000'000'000.0001_brl);
    EXPECT_EQ(TryTextToCurr(u"-0,5"), 0_brl - 0.5_brl);
    EXPECT_EQ(TryTextToCurr(u"1,23456"), 1.2346_brl);
    EXPECT_EQ(TryTextToCurr(u"1,5e2"), 150_brl);
    // The point groups thousands here and is refused on input, even in its right place as in
    // 1.234,5; 1e30 is a number but beyond the range.
    for (const TextView text : {u"", u",", u"1.5", u"1.234,5", u"nan", u"1e30"}) EXPECT_FALSE(TryTextToCurr(text));

    const ScopedValue american(Formats(), kAmerican);
    EXPECT_EQ(FormatAmount(1234.5_brl), u"1,234.50");
    EXPECT_EQ(TryTextToCurr(u"1.5"), 1.5_brl);
}

// An amount's number text is written from its own digits: it must be what the double's shortest text is, on both
// sides of the 15 digits that a double keeps and under either decimal separator.
TEST(Currency, ItsFloatTextIsTheDoublesShortestText) {
    std::vector<std::int64_t> scaled = {0,
                                        1,
                                        -1,
                                        10,
                                        1'505'000,
                                        1'234'5600,
                                        -1'234'5678,
                                        999'999'999'999'999,
                                        -999'999'999'999'999,
                                        1'000'000'000'000'000,
                                        1'000'000'000'000'001,
                                        -1'000'000'000'000'000,
                                        123'456'789'012'345'678,
                                        INT64_MAX,
                                        INT64_MIN + 1};
    std::mt19937_64 random(7);
    // The length is drawn before the value, from 0 to 18 digits, so short amounts come up as often
    // as long ones; 10 to the 18th still fits in 64 bits.
    for (int i = 0; i < 20'000; ++i) {
        const int digits = static_cast<int>(random() % 19);
        std::int64_t bound = 1;
        for (int d = 0; d < digits; ++d) bound *= 10;
        const auto value = static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(bound));
        scaled.push_back(random() % 2 ? value : -value);
    }
    for (const FormatSettings& settings : {FormatSettings{}, kAmerican}) {
        const ScopedValue formats(Formats(), settings);
        for (const std::int64_t each : scaled) {
            const Currency amount = Currency::FromScaled(each);
            FloatTextRoom room;
            ASSERT_EQ(WriteFloatText(amount, room), FloatToStr(amount.ToDouble())) << each;
        }
    }
}

TEST(DateTime, TextsFollowTheUsersSettings) {
    const StoppedClock clock;
    const ScopedValue brazilian(Formats(), {});
    EXPECT_EQ(EncodeDate(2000, 7, 3).DayNumber(), 36710);
    EXPECT_EQ(ErrorOf([] { EncodeDate(2027, 2, 29); }), u"Não existe a data: dia 29, mês 2, ano 2027");
    EXPECT_EQ(ErrorOf([] { EncodeDate(10000, 1, 1); }), u"Não existe a data: dia 1, mês 1, ano 10000");
    EXPECT_EQ(DateToStr({}), u"30/12/1899");
    EXPECT_EQ(DateTimeToStr(Now()), u"15/03/2024 10:20:30");
    EXPECT_EQ(FormatDateTime(u"ddmmyy hhmmss", Now()), u"150324 102030");
    // With the clock in 2024, two digits mean a year from 50 back to 49 ahead: 74 is 1974 and 73
    // is 2073.
    EXPECT_EQ(StrToDate(u"5/3/73"), EncodeDate(2073, 3, 5));
    EXPECT_EQ(StrToDate(u"5/3/74"), EncodeDate(1974, 3, 5));
    EXPECT_EQ(TextToDateDef(u"2024-02-29", {}, u"yyyy-mm-dd"), EncodeDate(2024, 2, 29));
    EXPECT_EQ(StrToDate(u" 05 / 03 /\t2024 "), EncodeDate(2024, 3, 5));  // blanks around each number pass
    EXPECT_EQ(TextToDateDef(u"05/03/73", {}, u"dd/mm/yy"), EncodeDate(2073, 3, 5));
    EXPECT_EQ(TextToDateDef(u"05/03/0027", {}, u"dd/mm/yyyy"), EncodeDate(27, 3, 5));     // four digits are the year
    EXPECT_EQ(TextToDateDef(u"2024/02/29", {}, u"dd/mm/yyyy"), TDateTime());              // the shape, but a day 2024
    EXPECT_EQ(TextToDateDef(u"16/03/2027", {}, u"dd/MM/yyyy"), EncodeDate(2027, 3, 16));  // Windows' picture
    EXPECT_EQ(TextToDateDef(u"16/03/ 027", {}, u"dd/mm/yyyy"), EncodeDate(27, 3, 16));
    EXPECT_EQ(TextToDateDef(u"5/3/2024", EncodeDate(2000, 1, 1), u"dd/mm"), EncodeDate(2000, 1, 1));  // no year
    for (const TextView text : {u"", u"29/02/2023", u"1/2", u"1/2/2024/5", u"1/-2/2024", u"1/ /2024", u"1/2/20245",
                                u"1 2/3/2024", u"/2/2024"}) {
        EXPECT_EQ(ErrorOf([&] { StrToDate(text); }), u"\"" + text + u"\" não é uma data válida");
    }

    const ScopedValue american(Formats(), kAmerican);
    EXPECT_EQ(StrToDate(u"3/5/2024"), EncodeDate(2024, 3, 5));
    EXPECT_EQ(DateToStr(EncodeDate(2024, 3, 5)), u"3/5/2024");
}

TEST(DateTime, WorkingDaysAgreeWithWalkingTheCalendar) {
    const TDateTime monday = EncodeDate(2020, 1, 6);
    for (int start = 0; start < 7; ++start) {
        // Counts the weekdays after the start, up to and including the end: from Friday, offset 4,
        // to Monday, offset 7, it is 1.
        int working = 0;
        for (int end = start + 1; end < 30; ++end) {
            const bool weekday = end % 7 < 5;
            working += weekday ? 1 : 0;
            EXPECT_EQ(WorkingDaysBetween(monday.AddDays(start), monday.AddDays(end)), working);
            // Adding working days lands on a weekday, so a weekend end has no sum to compare.
            if (!weekday) continue;
            EXPECT_EQ(AddWorkingDays(monday.AddDays(start), working), monday.AddDays(end));
        }
        // Adding none leaves a weekday alone but moves a weekend to offset 7, the next Monday.
        EXPECT_EQ(AddWorkingDays(monday.AddDays(start), 0), monday.AddDays(start < 5 ? start : 7));
    }
}

}  // namespace
}  // namespace pelmo
