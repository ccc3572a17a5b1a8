#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Itaú, bank 341. Its agencies have no check digit, and its nosso número's digit is modulo 10. In CNAB 400, the
/// wallets whose slips the bank prints have records of their own.
class TOrvoBancoItau : public TOrvoBancoClass {
public:
    explicit TOrvoBancoItau(TOrvoBanco& owner);

    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

    /// The channel that a payment came through; empty for an unknown code.
    static Text CodigoLiquidacao_Descricao(TextView CodLiquidacao);

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    std::optional<Record400> GerarRegistroMensagem400(const TOrvoTitulo& titulo) const override;
    Text MontarCampoConvenio(int largura) const override { return SpaceString(largura); }
    Text MontarCampoAgenciaDigito() const override { return u" "; }
    // The account's digit stands one column further right than in FEBRABAN's headers.
    Text MontarCampoContaDigito() const override { return u" "; }
    Text MontarCampoDigitoAgenciaConta() const override { return TOrvoBancoClass::MontarCampoContaDigito(); }
    Text MontarUsoReservadoHeader240() const override { return SpaceString(54) + u"000" + SpaceString(12); }

    TabelaOcorrencias OcorrenciasRetorno() const override;
    TabelaOcorrencias OcorrenciasRemessa() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;
    Text PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const override;
    /// The protest instruction that the title's dates call for, if any.
    Text MontarCodigosInstrucao(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    int PosicaoNossoNumeroRetorno() const override { return EhCnab240() ? 41 : 63; }
    int PosicaoCarteiraRetorno() const override { return EhCnab240() ? 38 : 83; }

private:
    /// Raises for a wallet whose barcode the bank composes otherwise, naming it.
    static void RecusarCarteiraEspecial(const TOrvoTitulo& titulo);
    /// The agency's four digits and the account's five, as the barcode and the nosso número's digit take them.
    void AppendAgenciaEConta(Text& campo) const;
    /// The wallet and the nosso número's eight digits, after what the field has.
    static void AppendNossoNumeroComCarteira(Text& campo, const TOrvoTitulo& titulo);
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Record400 Multa400(const TOrvoTitulo& titulo) const;
    Record400 Avalista400(const TOrvoTitulo& titulo) const;
    Record400 Emissao400(const TOrvoTitulo& titulo) const;
    Record240 SegmentoP(const TOrvoTitulo& titulo);
    Record240 SegmentoQ(const TOrvoTitulo& titulo);
    Record240 SegmentoR(const TOrvoTitulo& titulo);

    static TextView CodigoToEspecieDoc(int codigo);
};

}  // namespace pelmo
