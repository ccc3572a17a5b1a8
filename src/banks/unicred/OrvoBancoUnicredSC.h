#pragma once

#include "banks/unicred/OrvoBancoUnicredRS.h"

namespace pelmo {

/// Unicred SC, which collects through Bradesco: its slips and files carry bank 237, and its free field and CNAB 400
/// detail have Bradesco's form.
class TOrvoBancoUnicredSC : public TOrvoBancoUnicredRS {
public:
    explicit TOrvoBancoUnicredSC(TOrvoBanco& owner);

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
};

}  // namespace pelmo
