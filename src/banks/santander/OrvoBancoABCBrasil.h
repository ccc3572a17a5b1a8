#pragma once

#include "banks/santander/FamiliaSantander.h"
#include "banks/santander/Segmentos.h"

namespace pelmo {

/// Banco ABC Brasil, bank 246. Its CNAB 400 remittance is Santander's, down to the bank number 033 in it; its reason
/// codes can be letters; only CNAB 240 returns are read.
class TOrvoBancoABCBrasil : public TOrvoFamiliaSantander {
public:
    explicit TOrvoBancoABCBrasil(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    /// Sets the beneficiary to what the segments always say: registered, book-entry titles that it issues itself.
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    void LerRetorno400(const ReturnFile& arquivo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const override;

protected:
    /// The agreement is a code of letters and digits, written as it stands.
    bool IdentificadorDeTexto(Text TOrvoCedente::*campo) const override { return campo == &TOrvoCedente::Convenio; }
    Text LocalPagamentoPadrao() const override;
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;

    Record400 Detalhe400(const TOrvoTitulo& titulo) const override;
    Record400 Mensagem400(TextView linha) const override;
    int CodigoOutraCarteira(const TOrvoTitulo& titulo) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    void ZerarContadores() override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    Text CodigoTransmissao400() const;
    Text Agencia4() const { return Cedente().DigitosAgencia(4); }
    Text Movimento240(const TOrvoTitulo& titulo) const;
    void EscreverCedente240(Record240& header, int primeira) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
    Record240 SegmentoY(const TOrvoTitulo& titulo);

    TotaisPorCobranca fTotais;
};

}  // namespace pelmo
