#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// What HSBC, Banco do Nordeste, Bic and Bradesco for Sicoob share: a CNAB 400 after Bradesco's, with one set of
/// occurrence codes from which each departs in a few rows.
class TOrvoFamiliaHSBC : public TOrvoBancoClass {
public:
    using TOrvoBancoClass::TOrvoBancoClass;

    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text CodigoMovimentoRemessa(const TOrvoTitulo& titulo) const;
    /// The species of all but HSBC itself.
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
};

}  // namespace pelmo
