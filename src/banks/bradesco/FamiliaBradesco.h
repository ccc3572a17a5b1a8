#pragma once

// What the banks and co-operatives that follow Bradesco's conventions, or collect through it, take from it.

#include "model/cnab/CodeTables.h"
#include "model/validation/OrvoCalcDigito.h"

namespace pelmo {

/// Agency, wallet, nosso número, the account's last seven digits and "0".
Text CampoLivreBradesco(TextView agencia, TextView carteira, TextView nossoNumero, TextView conta);
/// The digit of a modulo 11 sum, with "P" for remainder 1.
Text DigitoBradesco(const DigitoCalculado& calculo);
/// The remittance command of a code: that of CNAB 400, whichever layout is written.
TOrvoTipoOcorrencia TipoRemessaBradesco(int codigo);
/// The reasons of return events.
std::span<const MotivosDaOcorrencia> MotivosBradesco();

}  // namespace pelmo
