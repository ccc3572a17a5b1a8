#pragma once

#include "banks/hsbc/FamiliaHSBC.h"

namespace pelmo {

/// Bic, bank 320, whose slips are Bradesco's: modality and beneficiary's code are part of their nosso número. Its
/// CNAB 400 remittance has two records for each title, and a check digit of its own.
class TOrvoBancoBic : public TOrvoFamiliaHSBC {
public:
    explicit TOrvoBancoBic(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    /// The check digit that the remittance carries.
    Text CalcularDigitoVerificadorArquivo(const TOrvoTitulo& titulo) const;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

private:
    Text NumeroNoBradesco(const TOrvoTitulo& titulo) const;
    Record400 NovoRegistro400(TextView tipo, const TOrvoTitulo& titulo) const;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Record400 Avalista400(const TOrvoTitulo& titulo) const;
};

}  // namespace pelmo
