#pragma once

#include "banks/caixa/FamiliaCaixa.h"

namespace pelmo {

/// Caixa's SICOB collection, with the wallets "SR", "CR", "CS" and "DE". The wallet shapes the nosso número, and the
/// beneficiary's code has eleven digits: three of operation and eight of account.
class TOrvoCaixaEconomicaSICOB : public TOrvoFamiliaCaixa {
public:
    explicit TOrvoCaixaEconomicaSICOB(TOrvoBanco& owner);

    int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo&) const override { return CodigoCedenteImpresso(); }
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

    /// The check digit of agency and code together or, without `UsaAgencia`, of the code's last eight digits.
    Text CalcularDVCedente(bool UsaAgencia) const;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    Text MontarCampoConvenio(int largura) const override;
    Text ContaAlternativaHeader240() const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;

private:
    /// Ten digits; fifteen for the electronic wallet "SR" of operation 870.
    Text MontarNossoNumeroPorCarteira(const TOrvoTitulo& titulo) const;
    /// The ten digits and their check digit. Raises for the number of fifteen, which no record has room for.
    Text NossoNumeroComDigito(const TOrvoTitulo& titulo) const;
    /// The last `quantos` digits of the beneficiary's code.
    Text FimDoCodigo(int quantos) const;
    Text CodigoCedenteImpresso() const;
    /// The check digit of the agency and the account, this one zero-filled to `tamanhoConta`.
    Text CalcularDVAgenciaConta(int tamanhoConta) const;

    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Text Movimento400(const TOrvoTitulo& titulo) const;
    static TextView Especie400(const TOrvoTitulo& titulo);
    Text Movimento240(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
};

}  // namespace pelmo
