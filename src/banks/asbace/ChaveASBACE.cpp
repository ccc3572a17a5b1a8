#include "banks/asbace/ChaveASBACE.h"

#include "model/validation/OrvoCalcDigito.h"

namespace pelmo {

Text DigitosASBACE(TextView chave) {
    for (const char16_t c : chave) {
        if (!IsDigit(c)) StrToInt(TextView(&c, 1));  // raises
    }
    const auto segundo = [chave](int primeiro) { return Modulo11(chave + IntToStr(primeiro), 2, 7); };

    // Remainder 1 has no digit. The next first digit moves it to 3, or to 5 when 9 becomes 0.
    int primeiro = Modulo10(chave).DigitoFinal;
    if (segundo(primeiro).ModuloFinal == 1) primeiro = (primeiro + 1) % 10;
    return IntToStr(primeiro) + segundo(primeiro).ToText();
}

Text ComDigitosASBACE(TextView chave) {
    return chave + DigitosASBACE(chave);
}

}  // namespace pelmo
