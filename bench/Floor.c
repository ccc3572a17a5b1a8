/*
 * Builds a slip's barcode and typed line from a due date, an amount and a number, and reads six
 * columns out of each detail line of a return file, using nothing beyond the C library. The slip
 * is made in one pass over fixed positions: the code is filled except for its fifth digit, that
 * digit is computed from the other 43, and the typed line is then cut from the finished code. The
 * return is loaded whole and walked in steps of 402 bytes. No state is kept between calls.
 */
#include "Floor.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Fills from the right, so short values get leading zeros and digits beyond the width are dropped:
// 1234 in width 3 gives 234. No terminator is written, and the value must not be negative.
static void Digits(char* to, int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value /= 10) to[i] = (char)('0' + value % 10);
}

/* Weights 2 to 9 from the right; 0, 10 and 11 give 1. */
static char Modulo11(const char* digits, int count) {
    int sum = 0;
    for (int i = count - 1, weight = 2; i >= 0; --i, weight = weight == 9 ? 2 : weight + 1) {
        sum += (digits[i] - '0') * weight;
    }
    // A sum of 24 leaves 2 and gives 9; a sum of 23 leaves 1, hence 10, which becomes 1.
    const int digit = 11 - sum % 11;
    return (char)('0' + (digit == 0 || digit > 9 ? 1 : digit));
}

/* Weights 2 and 1 from the right, each product's digits summed. */
static char Modulo10(const char* digits, int count) {
    int sum = 0;
    for (int i = count - 1, weight = 2; i >= 0; --i, weight = 3 - weight) {
        const int product = (digits[i] - '0') * weight;
        sum += product / 10 + product % 10;
    }
    // The outer remainder turns 10 into 0 when the sum is already a multiple of ten.
    return (char)('0' + (10 - sum % 10) % 10);
}

/* Days from 1 March of year 0 of the proleptic Gregorian calendar. */
static long DayNumber(long year, long month, long day) {
    // January and February count as the last months of the year before, so that a leap day falls
    // at the end of a year.
    if (month <= 2) --year;
    const long era = year / 400, ofEra = year - era * 400;
    // For 7 October the month counts as 7: (153 * 7 + 2) / 5 is 214 days since 1 March, and 6 more
    // make 220.
    const long ofYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    return era * 146097 + ofEra * 365 + ofEra / 4 - ofEra / 100 + ofYear;
}

static long TwoOrFour(const char* digits, int count) {
    long value = 0;
    for (int i = 0; i < count; ++i) value = value * 10 + (digits[i] - '0');
    return value;
}

void FloorBradescoSlip(const char* dueDate, int64_t cents, const char* nossoNumero, struct FloorSlip* slip) {
    const long dueDay =
        DayNumber(TwoOrFour(dueDate + 6, 4), TwoOrFour(dueDate + 3, 2), TwoOrFour(dueDate, 2)) - DayNumber(1997, 10, 7);
    int64_t number = 0;
    for (const char* digit = nossoNumero; *digit; ++digit) number = number * 10 + (*digit - '0');
    char* code = slip->barcode;
    memcpy(code, "2379", 4);
    // 15/03/2027 is day 10751, so the factor is 9751 % 9000 + 1000 = 1751.
    Digits(code + 5, (dueDay - 1000) % 9000 + 1000, 4);  // the factor starts again at 1000 after 9999
    Digits(code + 9, cents, 10);
    memcpy(code + 19, "123409", 6);
    Digits(code + 25, number, 11);
    memcpy(code + 36, "00678900", 8);
    code[44] = 0;
    // The check digit covers the code without its own place, code[4], which is still unset here.
    char rest[43];
    memcpy(rest, code, 4);
    memcpy(rest + 4, code + 5, 39);
    code[4] = Modulo11(rest, 43);

    char* line = slip->typedLine;
    char field[11];
    memcpy(field, code, 4);
    memcpy(field + 4, code + 19, 5);
    memcpy(line, field, 5);
    line[5] = '.';
    memcpy(line + 6, field + 5, 4);
    line[10] = Modulo10(field, 9);
    line[11] = ' ';
    // Ten digits each from code + 24 and code + 34, landing at line + 12 and line + 25.
    for (int part = 0; part < 2; ++part) {
        char* to = line + 12 + part * 13;
        const char* from = code + 24 + part * 10;
        memcpy(to, from, 5);
        to[5] = '.';
        memcpy(to + 6, from + 5, 5);
        to[11] = Modulo10(from, 10);
        to[12] = ' ';
    }
    line[38] = code[4];
    line[39] = ' ';
    memcpy(line + 40, code + 5, 14);
    line[54] = 0;
}

// Columns count from 1 and both ends are included. Anything but a digit is skipped, so a blank
// column reads as 0.
static int64_t Number(const char* line, int first, int last) {
    int64_t value = 0;
    for (int i = first - 1; i < last; ++i) {
        if (line[i] >= '0' && line[i] <= '9') value = value * 10 + (line[i] - '0');
    }
    return value;
}

long FloorReadReturn400(const char* path, struct FloorPayment** payments) {
    FILE* file = fopen(path, "rb");
    if (!file) return -1;
    fseek(file, 0, SEEK_END);
    const long size = ftell(file);
    fseek(file, 0, SEEK_SET);
    char* bytes = malloc((size_t)size);
    const long read = bytes ? (long)fread(bytes, 1, (size_t)size, file) : -1;
    fclose(file);
    // A failed allocation, marked by -1, and a short read both end here; free accepts the null
    // pointer.
    if (read != size) {
        free(bytes);
        return -1;
    }
    const long lines = size / 402;
    // One slot a line is an upper bound, as header and trailer are not details. At least one is
    // asked for, because C leaves the result of a zero-sized request open.
    struct FloorPayment* each = malloc(sizeof(struct FloorPayment) * (size_t)(lines > 0 ? lines : 1));
    long count = 0;
    for (long i = 0; i < lines; ++i) {
        const char* line = bytes + i * 402;
        if (line[0] != '1') continue;
        struct FloorPayment* payment = &each[count++];
        payment->nossoNumero = Number(line, 71, 81);
        payment->occurrence = (int)Number(line, 109, 110);
        payment->occurrenceDate = (int)Number(line, 111, 116);
        payment->amount = Number(line, 153, 165);
        payment->paid = Number(line, 254, 266);
        payment->creditDate = (int)Number(line, 296, 301);
    }
    free(bytes);
    *payments = each;
    return count;
}
