#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// What Banestes and Banese have in common: the ASBACE key as free field, and nearly all of CNAB 400.
class TOrvoFamiliaBanestes : public TOrvoBancoClass {
public:
    using TOrvoBancoClass::TOrvoBancoClass;

    /// The title's 25-digit key.
    Text CalcularCampoASBACE(const TOrvoTitulo& titulo) const;
    /// The key of the last barcode, in groups of four digits.
    Text ASBACE() const;
    void SetASBACE(TextView value) { fASBACE = value; }

protected:
    /// Segment W carries further reasons for a title.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Segmentos240 = u"TUWY"}; }
    /// The 20 digits of the key that come before the bank's number.
    virtual Text MontarInicioDaChave(const TOrvoTitulo& titulo) const = 0;
    Text MontarCampoLivre(const TOrvoTitulo& titulo) const override;

    /// The account as CNAB 400 records carry it.
    virtual Text Conta400() const = 0;
    /// Whether a return header's account is the beneficiary's: as the remittance wrote it, or as it is stored.
    virtual bool ContaDoArquivo400(TextView conta) const;
    Record MontarHeader400(int NumeroRemessa) const override;
    Text MontarCodigosInstrucao(const TOrvoTitulo& titulo) const override;
    /// The detail but for the nosso número (63-72) and the interest code (161).
    Record400 NovoDetalhe400(const TOrvoTitulo& titulo) const;

    void LerHeaderRetorno400(const ReturnFile& arquivo) override;
    /// All but the nosso número and the reasons; `ValorRecebido` is what the payer paid.
    void LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) override;
    /// Every code in these columns; "00" gets no description.
    void LerMotivos400(Line linha, int first, int last, TOrvoTitulo& titulo) const;
    /// Whether the file's document is the beneficiary's.

private:
    mutable Text fASBACE;
};

}  // namespace pelmo
