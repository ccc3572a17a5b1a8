#pragma once

#include "banks/hsbc/FamiliaHSBC.h"

namespace pelmo {

/// Bradesco slips for a beneficiary of Sicoob, whose number 756 the CNAB 400 files carry. Bradesco's nosso número is
/// the year of issue, the agreement and the title's own six digits.
class TOrvoBancoBradescoSICOOB : public TOrvoFamiliaHSBC {
public:
    TextView LetrasDosDigitos() const override { return u"P"; }  // a Bradesco account
    explicit TOrvoBancoBradescoSICOOB(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

protected:
    /// Bradesco's records, its credit's apportionment (3) among them, which is not read.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"13"}; }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

private:
    Text MontarBaseNossoNumero(const TOrvoTitulo& titulo) const;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
};

}  // namespace pelmo
