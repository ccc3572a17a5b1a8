#pragma once

#include <cstdint>

#include "platform/text/Text.h"

namespace pelmo {

enum TOrvoCalcDigFormula : std::uint8_t { frModulo11, frModulo10PIS, frModulo10 };

/// The outcome of a weighted sum. Banks with a rule of their own for some remainder work from `ModuloFinal`.
struct DigitoCalculado {
    int SomaDigitos = 0;
    int ModuloFinal = 0;  ///< The remainder.
    int DigitoFinal = 0;  ///< 0 to 9.

    Text ToText() const { return Text(1, static_cast<char16_t>(u'0' + DigitoFinal)); }
};

/// Weights run from `inicial` at the rightmost character to `final`, up or down, and start again. A character that is
/// no digit counts as 0. The digit is 11 minus the remainder, and 0 for remainders 0 and 1.
DigitoCalculado Modulo11(TextView documento, int inicial = 2, int final = 9);
/// The same with the rightmost character's weight `atual`, when it lies within an ascending cycle; else `inicial`.
DigitoCalculado Modulo11(TextView documento, int inicial, int final, int atual);
/// Modulo 11 with weights 2 to 9, each character counting as its code less that of "0": digits keep their values and
/// the capitals of a CNPJ of letters count from 17 (A) to 42 (Z).
DigitoCalculado Modulo11DeCaracteres(TextView documento);
/// The typed line's rule: weights 2 and 1 from the right, a product counting as the sum of its digits.
DigitoCalculado Modulo10(TextView documento);

/// The general check-digit calculator: set the parameters and the text, call `Calcular`, read the results.
class TOrvoCalcDigito {
public:
    Text Documento;
    int MultiplicadorInicial = 2;
    int MultiplicadorFinal = 9;
    int MultiplicadorAtual = 0;  ///< The rightmost character's weight, when it lies within an ascending cycle.
    TOrvoCalcDigFormula FormulaDigito = frModulo11;

    /// Back to modulo 11 with weights 2 to 9.
    void CalculoPadrao();
    const DigitoCalculado& Calcular();

    int SomaDigitos() const { return fResultado.SomaDigitos; }
    int ModuloFinal() const { return fResultado.ModuloFinal; }
    int DigitoFinal() const { return fResultado.DigitoFinal; }

private:
    DigitoCalculado fResultado;
};

}  // namespace pelmo
