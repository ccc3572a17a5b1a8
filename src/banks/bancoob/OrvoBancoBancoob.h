#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Sicoob, bank 756. The beneficiary's code ends in its own check digit, and the barcode carries the instalment.
class TOrvoBancoob : public TOrvoBancoClass {
public:
    explicit TOrvoBancoob(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    /// Segment W carries further reasons for a title.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Segmentos240 = u"TUWY"}; }
    /// The CNAB 240 headers carry the agreement left-aligned, as the bank gave it; nothing else writes it.
    bool IdentificadorDeTexto(Text TOrvoCedente::*campo) const override { return campo == &TOrvoCedente::Convenio; }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text MontarUsoReservadoHeader240() const override { return {}; }

    TabelaOcorrencias OcorrenciasRetorno() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    Text ResponEmissaoToCodigo() const override;
    Text MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;
    void LerOutroSegmento(Line linha, TOrvoTitulo& titulo) override { LerSegmentoW(linha, titulo); }

private:
    /// A title that is no instalment counts as the first.
    static Text Parcela(const TOrvoTitulo& titulo, int largura);

    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Text Movimento400(const TOrvoTitulo& titulo) const;
    Text Movimento240(const TOrvoTitulo& titulo) const;
    /// 19 columns: agency and account with their digits.
    void EscreverAgenciaConta240(Record240& record, int primeira) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
    Record240 SegmentoS(const TOrvoTitulo& titulo);

    /// Raises when the file is another beneficiary's.
    void ConferirCedente240(const CedenteDoArquivo& arquivo) const;
};

}  // namespace pelmo
