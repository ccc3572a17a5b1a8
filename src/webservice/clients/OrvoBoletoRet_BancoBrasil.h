#pragma once

#include "webservice/RetornoEnvio.h"

namespace pelmo {

/// Banco do Brasil's answer: a return code and the slip's numbers.
class TRetornoEnvio_BancoBrasil : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;

private:
    void LerCorpo(const TLeitor& body, TRetEnvio& retorno) const override;
};

}  // namespace pelmo
