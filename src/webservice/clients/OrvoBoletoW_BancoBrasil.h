#pragma once

#include "webservice/BoletoWSClass.h"

namespace pelmo {

/// Registers new titles at Banco do Brasil: one SOAP request for each, with an OAuth bearer token.
class TBoletoW_BancoBrasil : public TBoletoWSSOAP {
public:
    using TBoletoWSSOAP::TBoletoWSSOAP;

private:
    TextView ClassName() const override { return u"TBoletoW_BancoBrasil"; }
    void GerarDados() override;
    void DefinirURL() override;
    void DefinirAuthorization() override;
    void DefinirEnvelopeSoap() override;
};

}  // namespace pelmo
