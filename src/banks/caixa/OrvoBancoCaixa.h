#pragma once

#include "banks/caixa/FamiliaCaixa.h"

namespace pelmo {

/// Caixa Econômica Federal with the wallets "RG" and "SR". The nosso número has 17 digits, the first two of which tell
/// the wallet and who sends the slip. The beneficiary is known by a code of six digits or, in newer layouts, seven.
class TOrvoCaixaEconomica : public TOrvoFamiliaCaixa {
public:
    explicit TOrvoCaixaEconomica(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

    /// The check digit of the beneficiary's code.
    Text CalcularDVCedente() const;
    /// The same of the code as `FormatarCodigoCedente` gives it, for a field that has just written it.
    static Text CalcularDVCedente(TextView codigoFormatado);
    /// The channel that a payment came through; empty for an unknown code.
    static Text CodigoLiquidacao_Descricao(int CodLiquidacao);

protected:
    /// Segment W carries further reasons for a title.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"17", .Segmentos240 = u"TUWY"}; }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;

    TabelaOcorrencias OcorrenciasRetorno() const override;
    /// The commands of CNAB 240, whichever layout is chosen.
    TabelaOcorrencias OcorrenciasRemessa() const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;
    void LerOutroSegmento(Line linha, TOrvoTitulo& titulo) override { LerSegmentoW(linha, titulo); }

private:
    /// Raises for a wallet that Caixa does not have.
    static Text MontarPrefixoNossoNumero(const TOrvoTitulo& titulo);
    static Text MontarNossoNumeroComPrefixo(const TOrvoTitulo& titulo);
    bool CodigoDeSeteDigitos() const;
    /// Six digits or seven. Raises for a longer code, which would name another beneficiary if it were cut.
    Text FormatarCodigoCedente() const;
    /// The code in the seven columns of a record: one of six digits is followed by "0".
    Text CodigoCedenteRemessa() const { return PadRightText(FormatarCodigoCedente(), 7, u'0'); }

    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    static Text NossoNumero400(const TOrvoTitulo& titulo);
    Text Movimento400(const TOrvoTitulo& titulo) const;
    static TextView Especie400(const TOrvoTitulo& titulo);
    TDateTime DataMulta400(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
    Record240 SegmentoS(const TOrvoTitulo& titulo);

    /// Adds the reason unless it is 0, under its number without a leading zero.
    void AdicionarRejeicao(TOrvoTitulo& titulo, int motivo) const;
};

}  // namespace pelmo
