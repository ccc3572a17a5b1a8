/*
 * Writes the remittance and reads the return of one bank in both CNAB layouts, by overriding steps
 * of the family class. A title takes two records in CNAB 400, from Detalhe400 and Complemento400,
 * and the three segments P, Q and R in CNAB 240. The two public writers take the title by
 * non-const reference and may change it before the records are built; the builders themselves take
 * it const.
 */
#pragma once

#include "banks/brasil/FamiliaBrasil.h"

namespace pelmo {

/// The CrediSIS cooperatives, bank 097. The nosso número's 20 digits hold bank, the check digit of the beneficiary's
/// CPF or CNPJ, agency, agreement and the title's own number. Interest, first discount and fine go out as cents
/// followed by "00".
class TOrvoBancoCredisis : public TOrvoFamiliaBrasil {
public:
    explicit TOrvoBancoCredisis(TOrvoBanco& owner);

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCarteira(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    void LerRetorno400(const ReturnFile& arquivo) override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipo(int CodOcorrencia) const override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Record240 MontarHeaderLote240(int NumeroRemessa) const override;
    Record240 MontarTraillerLote240() const override;
    Record240 MontarTraillerArquivo240() const override;
    Text MontarCampoAgenciaDigito() const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerRetorno400Registro1(Line linha, TOrvoTitulo& titulo) override;
    void LerRetorno400Registro7(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    TextView LerNossoNumeroSegmentoT(Line linha) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

private:
    // Both records read the title as GerarRegistroTransacao400 leaves it, so a correction that
    // they must share has to be made there, before the first of them is built.
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Record400 Complemento400(const TOrvoTitulo& titulo) const;
    // The caller works out `movimento` once and hands it to all three segments, so that one title
    // cannot carry different commands in P, Q and R.
    Record240 SegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoQ(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoR(const TOrvoTitulo& titulo, TextView movimento);
};

}  // namespace pelmo
