#pragma once

#include "webservice/RetornoEnvio.h"

namespace pelmo {

/// Caixa's answer to any of the four operations; that of a consultation carries the whole title.
class TRetornoEnvio_Caixa : public TRetornoEnvioSOAP {
public:
    using TRetornoEnvioSOAP::TRetornoEnvioSOAP;

private:
    void LerCorpo(const TLeitor& body, TRetEnvio& retorno) const override;
};

}  // namespace pelmo
