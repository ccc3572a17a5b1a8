#pragma once

#include "model/Enumerations.h"
#include "platform/text/Text.h"

/// The texts by which the registration services name the model's enumerations. A text is matched in any letter case;
/// an unknown one gives the enumeration's first value, and `ok` false.
namespace pelmo {

Text CodigoJurosToStr(TOrvoCodigoJuros value);
Text TipoPagamentoToStr(TTipo_Pagamento value);
Text AceiteTituloToStr(TOrvoAceiteTitulo value);

TOperacao StrToOperacao(bool& ok, TextView text);
TOrvoCodigoJuros StrToCodigoJuros(bool& ok, TextView text);
TOrvoCodigoNegativacao StrToCodigoNegativacao(bool& ok, TextView text);
TTipo_Pagamento StrToTipoPagamento(bool& ok, TextView text);
TOrvoAceiteTitulo StrToAceiteTitulo(bool& ok, TextView text);

}  // namespace pelmo
