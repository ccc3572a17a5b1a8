#include "platform/report/Barcode.h"

#include "platform/Exception.h"

namespace pelmo::report {
namespace {

constexpr int kNarrow = 1;
constexpr int kWide = 3;
constexpr const char* kPatterns[] = {"nnWWn", "WnnnW", "nWnnW", "WWnnn", "nnWnW",
                                     "WnWnn", "nWWnn", "nnnWW", "WnnWn", "nWnWn"};

int Width(char16_t digit, int element) {
    return kPatterns[digit - u'0'][element] == 'W' ? kWide : kNarrow;
}

}  // namespace

Barcode Interleaved2of5(TextView digits) {
    if (digits.size() % 2 != 0 || digits.find_first_not_of(u"0123456789") != TextView::npos) {
        throw Exception(u"Código de barras inválido: " + Text(digits));
    }
    Barcode code;
    const auto add = [&](int bar, int space) {
        code.bars.push_back({code.modules, bar});
        code.modules += bar + space;
    };
    add(kNarrow, kNarrow);
    add(kNarrow, kNarrow);
    for (size_t i = 0; i < digits.size(); i += 2) {
        for (int element = 0; element < 5; ++element) add(Width(digits[i], element), Width(digits[i + 1], element));
    }
    add(kWide, kNarrow);
    add(kNarrow, 0);
    return code;
}

}  // namespace pelmo::report
