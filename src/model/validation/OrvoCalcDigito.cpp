#include "model/validation/OrvoCalcDigito.h"

namespace pelmo {
namespace {

int SumOfFirstTwoDigits(int product) {
    while (product > 99) product /= 10;
    return product / 10 + product % 10;
}

int DigitValue(char16_t c) {
    const unsigned value = static_cast<char16_t>(c - u'0');
    return value <= 9 ? static_cast<int>(value) : 0;
}

// As the Receita counts the characters of a CNPJ of letters and digits: its code less that of "0", so A is 17.
int CharacterValue(char16_t c) {
    return c - u'0';
}

DigitoCalculado Remainder(int sum, int modulus) {
    const int remainder = sum % modulus;
    return {sum, remainder, modulus - remainder > 9 ? 0 : modulus - remainder};
}

DigitoCalculado Calculate(TextView documento, TOrvoCalcDigFormula formula, int inicial, int final, int atual,
                          int (*value)(char16_t) = DigitValue) {
    const int step = final >= inicial ? 1 : -1;
    int weight = inicial <= atual && atual <= final ? atual : inicial;
    int sum = 0;
    for (auto c = documento.rbegin(); c != documento.rend(); ++c) {
        const int product = value(*c) * weight;
        sum += formula == frModulo10 ? SumOfFirstTwoDigits(product) : product;
        weight = weight == final ? inicial : weight + step;
    }
    return Remainder(sum, formula == frModulo10 ? 10 : 11);
}

}  // namespace

// Every barcode and typed line runs these: the usual weights in loops of their own, without the general one's choices
// at each character.

DigitoCalculado Modulo11(TextView documento, int inicial, int final, int atual) {
    const bool fromTwo = inicial == 2 && (atual == 2 || atual < inicial || atual > final);  // at the rightmost
    if (fromTwo && (final == 9 || final == 7)) {
        int sum = 0;
        const char16_t* digit = documento.data() + documento.size();
        std::size_t left = documento.size();
        if (final == 9) {
            // The usual weights, eight digits at a time: the barcode's own check digit is one of these.
            for (; left >= 8; left -= 8, digit -= 8) {
                sum += 2 * DigitValue(digit[-1]) + 3 * DigitValue(digit[-2]) + 4 * DigitValue(digit[-3]) +
                       5 * DigitValue(digit[-4]) + 6 * DigitValue(digit[-5]) + 7 * DigitValue(digit[-6]) +
                       8 * DigitValue(digit[-7]) + 9 * DigitValue(digit[-8]);
            }
        } else {
            // Weights 2 to 7, which many banks' nosso número takes, six digits at a time.
            for (; left >= 6; left -= 6, digit -= 6) {
                sum += 2 * DigitValue(digit[-1]) + 3 * DigitValue(digit[-2]) + 4 * DigitValue(digit[-3]) +
                       5 * DigitValue(digit[-4]) + 6 * DigitValue(digit[-5]) + 7 * DigitValue(digit[-6]);
            }
        }
        // Fewer than a cycle is left, whose weights start again at 2.
        for (int weight = 2; left > 0; --left, ++weight) sum += weight * DigitValue(*--digit);
        return Remainder(sum, 11);
    }
    return Calculate(documento, frModulo11, inicial, final, atual);
}

DigitoCalculado Modulo11(TextView documento, int inicial, int final) {
    return Modulo11(documento, inicial, final, inicial);
}

DigitoCalculado Modulo11DeCaracteres(TextView documento) {
    return Calculate(documento, frModulo11, 2, 9, 2, CharacterValue);
}

DigitoCalculado Modulo10(TextView documento) {
    // Weights 2 and 1 from the right, two digits at a time; a doubled digit counts as the sum of the product's digits.
    static constexpr int kDoubled[10] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    const auto doubled = [](char16_t c) {
        const unsigned value = static_cast<char16_t>(c - u'0');
        return value <= 9 ? kDoubled[value] : 0;
    };
    int sum = 0;
    const char16_t* digit = documento.data() + documento.size();
    std::size_t left = documento.size();
    for (; left >= 2; left -= 2, digit -= 2) sum += doubled(digit[-1]) + DigitValue(digit[-2]);
    if (left == 1) sum += doubled(digit[-1]);
    return Remainder(sum, 10);
}

void TOrvoCalcDigito::CalculoPadrao() {
    MultiplicadorInicial = 2;
    MultiplicadorFinal = 9;
    MultiplicadorAtual = 0;
    FormulaDigito = frModulo11;
}

const DigitoCalculado& TOrvoCalcDigito::Calcular() {
    fResultado = Calculate(Documento, FormulaDigito, MultiplicadorInicial, MultiplicadorFinal, MultiplicadorAtual);
    return fResultado;
}

}  // namespace pelmo
