#include "banks/asbace/ChaveASBACE.h"

#include "model/validation/OrvoCalcDigito.h"

namespace pelmo {

Text DigitosASBACE(TextView chave) {
    for (const char16_t c : chave) {
        if (!IsDigit(c)) StrToInt(TextView(&c, 1));  // raises
    }
    // The second digit is modulo 11, weights 2 to 7, over the key followed by the first: that takes weight 2 and the
    // key's last character 3, so the key's own sum serves every first digit tried.
    const int somaDaChave = Modulo11(chave, 2, 7, 3).SomaDigitos;
    const auto resto = [somaDaChave](int primeiro) { return (somaDaChave + 2 * primeiro) % 11; };

    // Remainder 1 has no digit. The next first digit moves it to 3, or to 5 when 9 becomes 0.
    int primeiro = Modulo10(chave).DigitoFinal;
    if (resto(primeiro) == 1) primeiro = (primeiro + 1) % 10;
    const int segundo = resto(primeiro) <= 1 ? 0 : 11 - resto(primeiro);
    return {static_cast<char16_t>(u'0' + primeiro), static_cast<char16_t>(u'0' + segundo)};
}

Text ComDigitosASBACE(TextView chave) {
    return Concat({chave, DigitosASBACE(chave)});
}

}  // namespace pelmo
