#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Sicredi, bank 748. Its nosso número has the year of issue, a generation code, five digits and a check digit. The
/// agency's "digit" is the two-digit number of its branch, and CNAB 400 has letters where other banks have numbers.
class TOrvoBancoSicredi : public TOrvoBancoClass {
public:
    explicit TOrvoBancoSicredi(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text CalcularNomeArquivoRemessa() const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    void LerRetorno400(const ReturnFile& arquivo) override;
    void LerRetorno240(const ReturnFile& arquivo) override;
    Text DicaDoCampo(TextView campo) const override;

    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;
    Text CompOcorrenciaOutrosDadosToDescricao(TOrvoComplementoOcorrenciaOutrosDados complemento) const override;
    Text CompOcorrenciaOutrosDadosToCodigo(TOrvoComplementoOcorrenciaOutrosDados complemento) const override;
    Text TipoDescontoToString(TOrvoTipoDesconto AValue) const override;

protected:
    /// The agency's digit is the branch (posto), of two places.
    int CasasDoDigitoDaAgencia() const override { return 2; }
    Text LocalPagamentoPadrao() const override;
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record400 MontarTrailler400() const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text TipoInscricaoHeader240ToCodigo() const override;
    Text MontarCampoConvenio(int largura) const override { return SpaceString(largura); }
    Text MontarCampoAgenciaDigito() const override { return u" "; }
    Text MontarCampoDigitoAgenciaConta() const override { return Cedente().DigitoVerificadorAgenciaConta; }
    Text MontarUsoReservadoHeader240() const override { return {}; }

    TabelaOcorrencias OcorrenciasRetorno() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    Text Posto() const { return PadLeftText(Cedente().AgenciaDigito, 2, u'0'); }
    /// The nine digits, check digit included.
    Text NossoNumeroCompleto(const TOrvoTitulo& titulo) const { return DigitsOnly(MontarCampoNossoNumero(titulo)); }

    /// The kind of collection: the first character of the beneficiary's `Modalidade`, "1" (registered) when it has
    /// none. The barcode and the remittance both go by it, so that they cannot tell the bank two kinds.
    Text TipoCobranca() const { return PadLeftText(Trim(Cedente().Modalidade), 1, u'1'); }
    bool ComRegistro() const { return TipoCobranca() == u"1"; }
    bool BancoEmite(const TOrvoTitulo& titulo) const;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    void EscreverComRegistro400(Record400& detail, const TOrvoTitulo& titulo) const;
    /// Four lines of the title's message, from line `primeira` (counted from 0).
    Record400 Mensagem400(const TOrvoTitulo& titulo, int primeira) const;
    /// Columns 1-26 of the records that add to a detail.
    Record400 Complemento400(TextView tipo, const TOrvoTitulo& titulo) const;
    Record400 Avalista400(const TOrvoTitulo& titulo) const;
    Record400 Desconto400(const TOrvoTitulo& titulo) const;
    Text Movimento400(const TOrvoTitulo& titulo) const;
    Text Movimento240(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);

    static std::optional<TextView> LetraToEspecieDoc(TextView letra);
    void AdicionarMotivoAlfanumerico(TOrvoTitulo& titulo, TextView codigo) const;
};

}  // namespace pelmo
