#pragma once

#include "banks/santander/FamiliaSantander.h"

namespace pelmo {

/// Santander, bank 033 (353 in some CNAB 400 returns). Its files know the beneficiary by `CodigoTransmissao`, and its
/// CNAB 240 headers and segments leave FEBRABAN's columns. Every return updates the beneficiary.
class TOrvoBancoSantander : public TOrvoFamiliaSantander {
public:
    explicit TOrvoBancoSantander(TOrvoBanco& owner);

    /// Turns the wallet code 4, 5 or 6 into the wallet's number.
    void NormalizarCarteira(TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;
    /// The abbreviation of a CNAB 400 species code; empty for an unknown one.
    static Text CodEspecieDocToTipo(TextView EspecieDoc);

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;

    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    int CodigoOutraCarteira(const TOrvoTitulo& titulo) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    Record240 MontarTraillerArquivo240() const override;

    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias OcorrenciasRemessa() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    Text CaracTituloToCodigo(const TOrvoTitulo& titulo) const override;

    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    void EscreverJurosP(Record240& p, const TOrvoTitulo& titulo) const;
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
    Record240 SegmentoS(const TOrvoTitulo& titulo);
};

}  // namespace pelmo
