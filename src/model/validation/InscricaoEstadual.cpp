// State registration numbers (IE): every state has its own length, weights and punctuation.

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

// No pattern in kRules has more places than this; a longer one would make CheckDigit::Of read past
// its weights.
constexpr std::size_t kLongest = 14;

// From the number's last character leftwards. A check digit's own place weighs nothing.
using Weights = std::array<int, kLongest>;
constexpr Weights kTwoToNine = {0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 6};
// For numbers that end in two check digits: both places weigh nothing, so the digit computed first
// does not depend on the other.
constexpr Weights kTwoToNineFirstOfPair = {0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
constexpr Weights kTwoToSeven = {0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7, 8};
constexpr Weights kTwoToSevenFirstOfPair = {0, 0, 2, 3, 4, 5, 6, 7, 2, 3, 4, 5, 6, 7};
constexpr Weights kTwoToEleven = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2, 3};
// Bahia's last digit is computed first and weighs 2 here, in the sum for the digit before it,
// whose own place is 0.
constexpr Weights kBahiaSecond = {2, 0, 3, 4, 5, 6, 7, 8, 9};
// The weights alternate 2 and 1 leftwards, except that the fourth and third digits both weigh 1,
// as if a zero stood between them and took the 2.
constexpr Weights kMinasFirst = {0, 0, 2, 1, 2, 1, 2, 1, 2, 1, 1, 2, 1};
constexpr Weights kPernambucoLong = {0, 2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4, 5};
// Places not listed are 0, so the first three digits of a nine-digit number do not count.
constexpr Weights kRondoniaShort = {0, 2, 3, 4, 5, 6};
constexpr Weights kRoraima = {0, 8, 7, 6, 5, 4, 3, 2, 1};
// The four zeros cover the check digit X and the three characters after it, in ddddddddXddY as in
// the producer's number, so one row of weights serves both.
constexpr Weights kSaoPauloFirst = {0, 0, 0, 0, 10, 8, 7, 6, 5, 4, 3, 1};
constexpr Weights kSaoPauloSecond = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 2, 3};
// The two zeros in the middle skip the third and fourth digits.
constexpr Weights kTocantinsLong = {0, 2, 3, 4, 5, 6, 7, 0, 0, 8, 9};

// Modulo 11, Complement and RemainderOfTenfold differ only for remainder 0. A sum of 26 gives 11 -
// 4 = 7 and 260 % 11 = 7, but 22 gives 11, and so forEleven, against 0.
enum class Formula {
    Complement,            // the modulus minus the remainder
    ComplementOfDigitSum,  // the same, a product counting as the sum of its digits
    Remainder,
    RemainderOfTenfold,  // of ten times the sum
};
using enum Formula;

struct CheckDigit {
    const Weights* weights = &kTwoToNine;
    Formula formula = Complement;
    int modulus = 11;
    int addend = 0;
    int forTen = 0;
    int forEleven = 0;

    // Counts from the right, where the weights begin, and takes a letter such as P as 0. By the
    // default rule 00000001 before the check place sums to 2, so the digit is 11 - 2 = 9.
    int Of(TextView number) const {
        int sum = addend;
        for (std::size_t i = 0; i < number.size(); ++i) {
            const char16_t c = number[number.size() - 1 - i];
            const int product = IsDigit(c) ? (c - u'0') * (*weights)[i] : 0;
            sum += formula == ComplementOfDigitSum ? product / 10 + product % 10 : product;
        }
        const int remainder = (formula == RemainderOfTenfold ? sum * 10 : sum) % modulus;
        const int digit = formula == Complement || formula == ComplementOfDigitSum ? modulus - remainder : remainder;
        // Remainders 1 and 0 leave complements of 10 and 11 modulo 11, which are no single digit,
        // so the row decides. With modulus 10, remainder 0 arrives as 10 and takes forTen.
        return digit == 10 ? forTen : digit == 11 ? forEleven : digit;
    }
};

// In a pattern "d" is any digit, "X" the check digit computed first and "Y" the second; brackets hold a list or a
// range of digits; anything else stands for itself.
struct StateRule {
    TextView uf;
    TextView pattern;
    // Null accepts any number. The predicate runs before the shape is checked, so one that reads a
    // character must be sure that it exists.
    bool (*applies)(TextView number) = nullptr;
    CheckDigit first = {};
    CheckDigit second = {};
};

template <std::size_t Length>
bool OfLength(TextView number) {
    return number.size() == Length;
}

// A state's first row that applies is its rule.
// clang-format off
constexpr StateRule kRules[] = {
    {u"AC", u"01ddddddX", OfLength<9>},
    {u"AC", u"01dddddddddXY", nullptr, {&kTwoToNineFirstOfPair}},
    {u"AL", u"24ddddddX", nullptr, {.formula = RemainderOfTenfold}},
    {u"AM", u"ddddddddX"},
    {u"AP", u"03ddddddX", [](TextView n) { return n < u"030170010"; }, {.addend = 5}},
    {u"AP", u"03ddddddX", [](TextView n) { return n < u"030190230"; }, {.addend = 9, .forEleven = 1}},
    {u"AP", u"03ddddddX"},
    {u"BA", u"dddddddYX", [](TextView n) { return n[1] <= u'5' || n[1] == u'8'; },
                          {&kTwoToNineFirstOfPair, Complement, 10}, {&kBahiaSecond, Complement, 10}},
    {u"BA", u"dddddddYX", nullptr, {&kTwoToNineFirstOfPair}, {&kBahiaSecond}},
    {u"CE", u"0dddddddX"},
    {u"DF", u"0[7,8]dddddddddXY", nullptr, {&kTwoToNineFirstOfPair}},
    {u"ES", u"ddddddddX"},
    {u"GO", u"1[0,1,5]ddddddX", [](TextView n) { return n >= u"101031050" && n <= u"101199979"; }, {.forTen = 1}},
    {u"GO", u"1[0,1,5]ddddddX"},
    {u"MA", u"12ddddddX"},
    {u"MG", u"dddddddddddXY", nullptr, {&kMinasFirst, ComplementOfDigitSum, 10}, {&kTwoToEleven}},
    {u"MS", u"28ddddddX"},
    {u"MT", u"ddddddddddX"},
    {u"PA", u"15ddddddX"},
    {u"PB", u"16ddddddX"},
    {u"PE", u"18[1-9]ddddddddddX", OfLength<14>, {.weights = &kPernambucoLong, .forEleven = 1}},
    {u"PE", u"dddddddXY", nullptr, {&kTwoToNineFirstOfPair}},
    {u"PI", u"19ddddddX"},
    {u"PR", u"ddddddddXY", nullptr, {&kTwoToSevenFirstOfPair}, {&kTwoToSeven}},
    {u"RJ", u"[1,7,8,9]ddddddX", nullptr, {&kTwoToSeven}},
    {u"RN", u"20ddddddX", OfLength<9>, {.formula = RemainderOfTenfold}},
    {u"RN", u"20dddddddX", nullptr, {&kTwoToEleven, RemainderOfTenfold}},
    {u"RO", u"[1-9]dddddddX", OfLength<9>, {.weights = &kRondoniaShort, .forEleven = 1}},
    {u"RO", u"dddddddddddddX", nullptr, {.forEleven = 1}},
    {u"RR", u"24ddddddX", nullptr, {&kRoraima, Remainder, 9}},
    {u"RS", u"[0-4]ddddddddX"},
    {u"SC", u"ddddddddX"},
    {u"SE", u"ddddddddX"},
    {u"SP", u"PddddddddXddd", [](TextView n) { return n[0] == u'P'; }, {&kSaoPauloFirst, Remainder}},  // rural producer
    {u"SP", u"ddddddddXddY", nullptr, {&kSaoPauloFirst, Remainder}, {&kSaoPauloSecond, Remainder}},
    {u"TO", u"29[0,9][1,2,3,9]ddddddX", OfLength<11>, {&kTocantinsLong}},
    {u"TO", u"ddddddddX"},
};
// clang-format on

struct StateMask {
    TextView uf;
    TextView mask;
    bool (*applies)(TextView number) = nullptr;
};

constexpr StateMask kMasks[] = {
    {u"AC", u"*********", OfLength<9>},
    {u"AC", u"**.***.***/***-**"},
    {u"AL", u"*********"},
    {u"AM", u"**.***.***-*"},
    {u"AP", u"*********"},
    {u"BA", u"*******-**"},
    {u"CE", u"********-*"},
    {u"DF", u"***********-**"},
    {u"ES", u"*********"},
    {u"GO", u"**.***.***-*"},
    {u"MA", u"*********"},
    {u"MG", u"***.***.***/****"},
    {u"MS", u"**.***.***-*"},
    {u"MT", u"**********-*"},
    {u"PA", u"**-******-*"},
    {u"PB", u"********-*"},
    {u"PE", u"*******-**", [](TextView n) { return n.size() <= 9; }},
    {u"PE", u"**.*.***.*******-*"},
    {u"PI", u"*********"},
    {u"PR", u"***.*****-**"},
    {u"RJ", u"**.***.**-*"},
    {u"RN", u"**.***.***-*", [](TextView n) { return n.size() <= 9; }},
    {u"RN", u"**.*.***.***-*"},
    {u"RO", u"***.*****-*", [](TextView n) { return n.size() <= 13; }},
    {u"RO", u"*************-*"},
    {u"RR", u"********-*"},
    {u"RS", u"***/*******"},
    {u"SC", u"***.***.***"},
    {u"SE", u"**.***.***-*"},
    {u"SP", u"*-********.*/***", [](TextView n) { return n.size() >= 2 && n[0] == u'P'; }},
    {u"SP", u"***.***.***.***"},
    {u"TO", u"**.**.******-*", OfLength<11>},
    {u"TO", u"**.***.***-*"},
};

// The first match wins, so a state's conditional rows must stand before its unconditional one.
// Without a match the result is an empty Row, with an empty pattern or mask.
template <class Row, std::size_t Count>
Row RowFor(const Row (&rows)[Count], TextView uf, TextView number) {
    const auto found = std::ranges::find_if(
        rows, [&](const Row& row) { return row.uf == uf && (row.applies == nullptr || row.applies(number)); });
    return found != std::end(rows) ? *found : Row{};
}

// What each character of the number may be, worded as the message shows it.
std::vector<TextView> Places(TextView pattern) {
    std::vector<TextView> places;
    while (!pattern.empty()) {
        // Brackets make one place of their content: 1[0,1,5]d gives "1", "0,1,5" and "0-9". Each
        // opening bracket needs its closing one, or the loop would not advance.
        const std::size_t end = pattern[0] == u'[' ? pattern.find(u']') : 0;
        const TextView place = end > 0 ? pattern.substr(1, end - 1) : pattern.substr(0, 1);
        places.push_back(place == u"d" ? u"0-9" : place);
        pattern.remove_prefix(end + 1);
    }
    return places;
}

bool Admits(TextView place, char16_t c) {
    if (place == u"X" || place == u"Y") return IsDigit(c);
    // The hyphen tells a range such as 1-9 from a list such as 7,8, which is three characters long
    // too.
    if (place.size() == 3 && place[1] == u'-') return place[0] <= c && c <= place[2];
    // A list's commas would match as well, but CheckInscEst has by then let through only digits
    // and a leading P.
    return place.find(c) != TextView::npos;
}

Text CheckShape(TextView number, const std::vector<TextView>& places) {
    // Places are empty when no rule was found, as for EX, which CheckUF accepts.
    if (places.empty() || number.size() != places.size()) {
        return u"Tamanho inválido: Esperado " + IntToStr(std::ssize(places)) +
               u" caracteres, mas foram digitados somente " + IntToStr(std::ssize(number)) + u" caracteres.";
    }
    for (int i = 0; i < std::ssize(places); ++i) {
        if (!Admits(places[i], number[i])) return u"Dígito " + IntToStr(i + 1) + u" deveria ser " + places[i] + u" ";
    }
    return {};
}

bool IsExempt(TextView number) {
    return UpperCase(Trim(number)) == u"ISENTO";
}

}  // namespace

Text TOrvoValidador::CheckInscEst() {
    // An exempt holder needs no state, so this comes before the checks of Complemento.
    if (IsExempt(fDocto)) return {};
    if (Complemento.empty()) return u"Informe a UF no campo Complemento";
    if (Text message = CheckUF(Complemento); !message.empty()) return message;
    // Validar calls the checks only for a non-empty fDocto, so the first character exists. P
    // passes here for every state; the pattern refuses it where it does not belong.
    if (!IsAllDigits(fDocto.substr(1)) || !(IsDigit(fDocto[0]) || fDocto[0] == u'P')) {
        return u"Caracteres inválidos na Inscrição Estadual";
    }

    // These two states lengthened their numbers with zeros on the left.
    if (Complemento == u"BA" && fDocto.size() < 9) fDocto = PadLeftText(fDocto, 9, u'0');
    if (Complemento == u"MT" && fDocto.size() == 9) fDocto = PadLeftText(fDocto, 11, u'0');

    // Must follow the padding above: length and leading characters select the row, and Bahia's
    // first row reads the second character, which a one-digit number lacks until padded. The
    // chosen pattern then sets the length for AjustarTamanho.
    const StateRule rule = RowFor(kRules, Complemento, fDocto);
    const std::vector<TextView> places = Places(rule.pattern);
    if (AjustarTamanho) fDocto = PadLeftText(fDocto, static_cast<int>(places.size()), u'0');

    const auto verify = [&](TextView place, const CheckDigit& digit) {
        // After CheckShape a place's index is also the character's index in fDocto. A pattern
        // without Y finds no place and passes.
        const std::size_t position = std::ranges::find(places, place) - places.begin();
        if (position == places.size()) return Text();
        return Expect(IntToStr(digit.Of(fDocto)), position, u"Dígito verificador inválido.", u".. Calculado: ");
    };
    Text message = CheckShape(fDocto, places);
    if (message.empty()) message = verify(u"X", rule.first);
    // The sum for Y includes X, so X has to be right first.
    if (message.empty()) message = verify(u"Y", rule.second);

    if (fDocto.size() > kLongest) fDocto.resize(kLongest);
    return message.empty() ? message : u"Insc.Estadual inválida para " + Complemento + u" " + message;
}

Text MascaraIE(TextView IE, TextView UF) {
    const TextView mask = RowFor(kMasks, UpperCase(UF), IE).mask;
    // For a UF without a mask, one star per character leaves the number as it is.
    return mask.empty() ? Text(IE.size(), u'*') : Text(mask);
}

Text FormatarIE(TextView IE, TextView UF) {
    if (IsExempt(IE)) return Text(IE);
    Text number(IE);
    std::erase_if(number, [](char16_t c) { return !IsAlphanumeric(c); });
    // For RJ, 12345678 becomes 12.345.67-8 and the shorter 1234567 becomes 01.234.56-7. The
    // punctuation goes first because the row's conditions look at the bare number's length.
    return FormatarMascaraNumerica(number, MascaraIE(number, UF));
}

}  // namespace pelmo
