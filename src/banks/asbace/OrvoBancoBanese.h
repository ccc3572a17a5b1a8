#pragma once

#include "banks/asbace/FamiliaBanestes.h"

namespace pelmo {

/// Banese, bank 047. Its CNAB 400 and its tables are nearly those of Banestes. In CNAB 240 a title's three segments
/// share one sequence number, and names and addresses are right-aligned.
class TOrvoBancoBanese : public TOrvoFamiliaBanestes {
public:
    explicit TOrvoBancoBanese(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    Text TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const override;
    /// The channel through which a title was paid.
    static Text CodigoLiquidacao_Descricao(int CodLiquidacao);

protected:
    /// Segment W carries further reasons for a title. A title's segments carry one record number, as the bank's
    /// remittance numbers them; a file that numbers them one by one is read too.
    RegistrosDoRetorno RegistrosRetorno() const override {
        return {.Segmentos240 = u"TUWY", .SegmentosNumeradosJuntos = true};
    }
    Text MontarInicioDaChave(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;

    Text Conta400() const override { return FitIdentifier(Trim(Cedente().Conta()), 11, u"Conta"); }
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Text MontarCampoDigitoAgenciaConta() const override { return {}; }

    TabelaOcorrencias OcorrenciasRetorno() const override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;
    void LerOutroSegmento(Line linha, TOrvoTitulo& titulo) override { LerSegmentoW(linha, titulo); }

private:
    Text ContaComDigito() const;
    Record240 NovoSegmentoDoTitulo(TextView letra, const TOrvoTitulo& titulo);
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
};

}  // namespace pelmo
