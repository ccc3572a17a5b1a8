#pragma once

#include "webservice/BoletoWSClass.h"

namespace pelmo {

/// Includes, alters, writes off or consults titles at Caixa. There is no token: a digest of the title's key data, in
/// the message's header, authenticates each request.
class TBoletoW_Caixa : public TBoletoWSSOAP {
public:
    using TBoletoWSSOAP::TBoletoWSSOAP;

private:
    TextView ClassName() const override { return u"TBoletoW_Caixa"; }
    void DefinirRootElement() override;
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirURL() override;
    void DefinirEnvelopeSoap() override;

    /// The beneficiary's code as its slip takes it.
    Text CodigoBeneficiario() const;
    Text CalcularAutenticacao() const;
};

}  // namespace pelmo
