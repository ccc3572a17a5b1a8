#include "banks/bradesco/FamiliaBradesco.h"

namespace pelmo {

Text CampoLivreBradesco(TextView agencia, TextView carteira, TextView nossoNumero, TextView conta) {
    return ZeroPadText(DigitsOnly(agencia), 4) + carteira + nossoNumero + PadLeftText(RightText(conta, 7), 7, u'0') +
           u'0';
}

Text DigitoBradesco(const DigitoCalculado& calculo) {
    return calculo.ModuloFinal == 1 ? u"P" : calculo.ToText();
}

}  // namespace pelmo
