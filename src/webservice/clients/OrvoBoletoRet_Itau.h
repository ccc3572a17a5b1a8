#pragma once

#include "webservice/RetornoEnvio.h"

namespace pelmo {

/// Itaú's answer: the registered title or, after a refused status, the fields in error. Itaú also refuses with status
/// 200: a reply with `codigo` and `mensagem` is a refusal whatever its status.
class TRetornoEnvio_Itau : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;

private:
    bool EhRecusa(const JsonReader& document) const override;
    void LerDocumento(const JsonReader& document, TRetEnvio& retorno) const override;
};

}  // namespace pelmo
