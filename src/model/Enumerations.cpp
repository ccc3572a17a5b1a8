#include "model/Enumerations.h"

namespace pelmo {

TextView OperacaoToStr(TOperacao operacao) {
    switch (operacao) {
        case tpInclui: return u"INCLUI_BOLETO";
        case tpAltera: return u"ALTERA_BOLETO";
        case tpBaixa: return u"BAIXA_BOLETO";
        case tpConsulta: return u"CONSULTA_BOLETO";
    }
    return {};
}

}  // namespace pelmo
