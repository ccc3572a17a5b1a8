#include "model/validation/OrvoCalcDigito.h"

namespace pelmo {
namespace {

int SumOfFirstTwoDigits(int product) {
    while (product > 99) product /= 10;
    return product / 10 + product % 10;
}

int DigitValue(char16_t c) {
    return IsDigit(c) ? c - u'0' : 0;
}

// As the Receita counts the characters of a CNPJ of letters and digits: its code less that of "0", so A is 17.
int CharacterValue(char16_t c) {
    return c - u'0';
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
    const int modulus = formula == frModulo10 ? 10 : 11;
    const int remainder = sum % modulus;
    return {sum, remainder, modulus - remainder > 9 ? 0 : modulus - remainder};
}

}  // namespace

DigitoCalculado Modulo11(TextView documento, int inicial, int final) {
    return Calculate(documento, frModulo11, inicial, final, inicial);
}

DigitoCalculado Modulo11DeCaracteres(TextView documento) {
    return Calculate(documento, frModulo11, 2, 9, 2, CharacterValue);
}

DigitoCalculado Modulo10(TextView documento) {
    return Calculate(documento, frModulo10, 1, 2, 2);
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
