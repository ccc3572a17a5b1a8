#pragma once

#include "model/cnab/Record.h"
#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Banrisul, bank 041. The two ASBACE digits close both its free field and its nosso número. Its remittances fill in
/// the title's instructions, and its reason codes may have letters.
class TOrvoBanrisul : public TOrvoBancoClass {
public:
    explicit TOrvoBanrisul(TOrvoBanco& owner);

    static Text CalculaDigitosChaveASBACE(TextView ChaveASBACESemDigito);
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const override;
    Text CodOcorrenciaToDescricao(TextView codigo, TOrvoTipoOcorrencia tipo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record400 MontarTrailler400() const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    Text TipoInscricaoToCodigo() const override;
    Text MontarCampoConvenio(int largura) const override;
    Text MontarCampoAgenciaDigito() const override { return Cedente().AgenciaDigito; }
    Text MontarCampoDigitoAgenciaConta() const override { return {}; }
    Text MontarUsoReservadoHeader240() const override { return {}; }

    TabelaOcorrencias OcorrenciasRetorno() const override;
    void ConferirBancoRetorno(int numero) const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    /// The movement of a segment T that says "AB": paid, and not yet credited.
    static constexpr int kEmTransito = 999;

    Text Movimento400(const TOrvoTitulo& titulo) const;
    Text Movimento240(const TOrvoTitulo& titulo) const;
    Text Agencia4() const { return FitIdentifier(Trim(Cedente().Agencia()), 4, u"Agencia"); }
    /// The code's seven digits, or nine with the two check digits that follow them.
    Text CodigoConferido() const;
    Text CodigoNaChave() const { return Text(LeftText(CodigoConferido(), 7)); }
    Text AgenciaECodigo() const { return Agencia4() + CodigoConferido(); }
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);
    /// The five reasons from that column on, but for the blank ones.
    void LerMotivos(Line linha, int primeira, TOrvoTitulo& titulo) const;
};

}  // namespace pelmo
