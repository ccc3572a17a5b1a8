/*
 * Turns raw identifiers into their punctuated form. The formatters with a numeric mask clean or
 * trim the text, then Masked brings it to the mask's width with zeros and FormatarMascaraNumerica
 * lays it on the stars. Nothing here verifies check digits.
 */
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

// A number too long for its mask keeps its first characters, as it does in a bank record.
Text Masked(TextView number, int width, TextView mask) {
    return FormatarMascaraNumerica(PadLeftText(number, width, u'0'), mask);
}

}  // namespace

Text DocumentCharacters(TextView text) {
    Text cleaned = LimparCNPJCPF(text);
    return IsCNPJForm(cleaned) ? cleaned : DigitsOnly(text);
}

Text FormatarMascaraNumerica(TextView digits, TextView mask) {
    Text rest(Trim(digits));
    Text result(mask);
    // Filled from the right, so 123 on **-** gives 01-23, and surplus leading characters are
    // dropped.
    for (auto place = result.rbegin(); place != result.rend(); ++place) {
        if (*place != u'*') continue;
        *place = rest.empty() ? u'0' : rest.back();
        if (!rest.empty()) rest.pop_back();
    }
    return result;
}

Text FormatarCPF(TextView text) {
    return Masked(DigitsOnly(text), 11, u"***.***.***-**");
}

Text FormatarCNPJ(TextView text) {
    return Masked(DocumentCharacters(text), 14, u"**.***.***/****-**");
}

Text FormatarCAEPF(TextView text) {
    return Masked(DigitsOnly(text), 14, u"***.***.***/***-**");
}

Text FormatarCNPJouCPF(TextView text) {
    const Text characters = DocumentCharacters(text);
    // Without this, an empty value would come out as a CPF of zeros.
    if (characters.empty()) return {};
    return characters.size() == 14 ? FormatarCNPJ(characters) : FormatarCPF(characters);
}

Text FormatarPlaca(TextView text) {
    // ABC1D23 becomes ABC-1D23; a short AB becomes AB-.
    Text plate = UpperCase(Trim(text)).substr(0, 7);
    return plate.size() < 3 ? plate + u'-' : plate.insert(3, 1, u'-');
}

Text FormatarCheque(TextView text) {
    return Masked(Trim(text), 7, u"******-*");
}

Text FormatarPIS(TextView text) {
    return Masked(Trim(text), 11, u"**.*****.***.*");
}

Text FormatarCEP(TextView text) {
    Text digits = DigitsOnly(text);
    // 1310 becomes 1310000 and then, padded to eight digits, 01310-000.
    if (digits.size() <= 5) digits += u"000";  // a sector without its suffix
    return Masked(digits, 8, u"*****-***");
}

Text FormatarSUFRAMA(TextView text) {
    return Text(text);
}

}  // namespace pelmo
