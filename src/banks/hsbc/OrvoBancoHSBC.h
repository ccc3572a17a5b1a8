#pragma once

#include "banks/hsbc/FamiliaHSBC.h"

namespace pelmo {

/// HSBC, bank 399. It has two wallets with different slips: "CSB" (or 1), which is registered by a CNAB 400
/// remittance, and "CNR" (or 2), which is not registered at all.
class TOrvoBancoHSBC : public TOrvoFamiliaHSBC {
public:
    explicit TOrvoBancoHSBC(TOrvoBanco& owner);

    /// The three characters that follow a CNR number: a digit, "4", and a digit that also covers code and due date.
    Text CalcularDigitoVerificador(const TOrvoTitulo& titulo) const override;
    int CalcularTamMaximoNossoNumero(TextView Carteira, TextView NossoNumero, TextView Convenio) const override;
    Text MontarCampoNossoNumero(const TOrvoTitulo& titulo) const override;
    Text MontarCampoCodigoCedente(const TOrvoTitulo& titulo) const override;
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;

protected:
    /// The bank gives the account a digit of two places, and its barcode and records carry both.
    int CasasDoDigitoDaConta() const override { return 2; }
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;
    Record MontarHeader400(int NumeroRemessa) const override;
    TabelaOcorrencias OcorrenciasRetorno() const override;
    Text EspecieDocToCodigo(const TOrvoTitulo& titulo) const override;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    void LerHeaderRetorno240(const ReturnFile& arquivo) override;
    void LerSegmentoT(Line linha, TOrvoTitulo& titulo) override;
    void LerSegmentoU(Line linha, TOrvoTitulo& titulo) override;

private:
    /// The reasons of a CNAB 400 detail, as codes of HSBC's whose words the component does not have.
    static void LerMotivosHSBC400(Line linha, TOrvoTitulo& titulo);
    Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    Text Especie400(const TOrvoTitulo& titulo) const;
    void ConferirCedente400(Line header, const DocumentoDoArquivo& documento) const;

    bool fRetornoCNR = false;  ///< Whether the CNAB 400 file being read is of the CNR service.
};

}  // namespace pelmo
