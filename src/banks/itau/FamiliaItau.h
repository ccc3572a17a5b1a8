#pragma once

// The conventions that Daycoval takes from Itaú.

#include "model/title/TipoOcorrencia.h"

namespace pelmo {

/// Whether the wallet's nosso número has a check digit over wallet and number alone, without agency or account.
bool DigitoSoDaCarteira(TextView carteira);
/// The remittance command of a code.
TOrvoTipoOcorrencia TipoRemessaItau(int codigo);

}  // namespace pelmo
