/*
 * Declares where one bank departs from the behaviour it inherits from TOrvoFamiliaBrasil. The
 * overrides serve three tasks: the slip's fields, the remittance records and the reading of return
 * files, the last two in both CNAB 400 and CNAB 240. MontarNossoNumeroCompleto ties them together,
 * as the slip, the check digit and both remittances take the nosso número from it.
 */
#pragma once

#include "banks/brasil/FamiliaBrasil.h"

namespace pelmo {

/// The Cecred cooperatives, bank 085. The nosso número is the account with its digit and a sequence of nine digits.
/// CNAB 400 details are always of type "7", and a title has a fine record or a segment R only when it has a fine.
class TOrvoBancoCecred : public TOrvoFamiliaBrasil {
public:
    explicit TOrvoBancoCecred(TOrvoBanco& owner);

    // Throws when the beneficiary has no account, and otherwise gives 17 whatever the arguments.
    int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    Text GerarRegistroTransacao240(TOrvoTitulo& titulo) override;
    Text CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const override;
    TOrvoTipoOcorrencia CodOcorrenciaToTipoRemessa(int CodOcorrencia) const override;

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override;
    Text FormatarDigitoVerificador(const DigitoCalculado& calculo) const override;

    Record MontarHeader400(int NumeroRemessa) const override;
    Record240 MontarHeaderArquivo240(int NumeroRemessa) const override;
    Text TipoInscricaoHeader240ToCodigo() const override { return TipoInscricaoEmpresaToCodigo(); }
    Text MontarCampoConvenio(int largura) const override;
    Text MontarCampoDigitoAgenciaConta() const override;
    // Gives "1" for protest, "2" for negativação and "3" for neither.
    Text CodigoNegativacaoToCodProtesto(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const override;
    Text MontarCodigoDesconto(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    bool EhDetalheRetorno400(Line linha) const override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;
    TabelaOcorrencias OcorrenciasRetorno() const override;

private:
    // Takes up to nine digits, or the full number if it starts with the beneficiary's account;
    // otherwise throws EFieldError.
    Text MontarNossoNumeroCompleto(const TOrvoTitulo& titulo) const;
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    // Like SegmentoR, not const, so it can be called only where the bank may change;
    // GerarRegistroTransacao240 makes P, then Q, then R.
    Record240 SegmentoP(const TOrvoTitulo& titulo, TextView movimento);
    Record240 SegmentoR(const TOrvoTitulo& titulo, TextView movimento);
};

}  // namespace pelmo
