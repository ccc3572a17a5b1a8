#pragma once

#include "webservice/RetornoEnvio.h"

namespace pelmo {

/// Itaú's answer: the registered title or, after a refused status, the fields in error.
class TRetornoEnvio_Itau : public TRetornoEnvioREST {
public:
    using TRetornoEnvioREST::TRetornoEnvioREST;

private:
    void LerDocumento(const JsonReader& document, TRetEnvio& retorno) const override;
};

}  // namespace pelmo
