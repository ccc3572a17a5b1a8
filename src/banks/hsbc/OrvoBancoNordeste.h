#pragma once

#include "banks/hsbc/FamiliaHSBC.h"

namespace pelmo {

/// Banco do Nordeste, bank 004; CNAB 400 only. Its slips show a wallet's operation type, and its returns give their
/// reasons as flags, one column for each.
class TOrvoBancoNordeste : public TOrvoFamiliaHSBC {
public:
    explicit TOrvoBancoNordeste(TOrvoBanco& owner);

    int Sequencia = 1;  ///< For the host's own use.

    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCarteira(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;

    static Text CarteiraToTipoOperacao(TextView Carteira);
    /// The text of a flag column of the return detail; empty outside 280-356.
    static Text MotivoRejeicaoColuna(int Coluna);

protected:
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Text MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const override { return titulo.NossoNumero(); }
    Record MontarHeader400(int NumeroRemessa) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;

private:
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Text Instrucoes(const TOrvoTitulo& titulo) const;
};

}  // namespace pelmo
