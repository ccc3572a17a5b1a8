#pragma once

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

/// Santander's CNAB 400 remittance, which ABC Brasil also writes: a detail and one record for each message line.
class TOrvoFamiliaSantander : public TOrvoBancoClass {
public:
    /// Leaves the protest instruction "06" in a title that is to be protested.
    void GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) override;
    void GerarRegistroTrailler400(Lines& ARemessa) override;

protected:
    /// Besides the detail, record 2, which carries a title's messages, and is not read.
    RegistrosDoRetorno RegistrosRetorno() const override { return {.Tipos400 = u"12"}; }
    using TOrvoBancoClass::TOrvoBancoClass;

    Record MontarHeader400(int NumeroRemessa) const override;
    /// The bank adds the fine's date (102-107) and the species (148-149).
    virtual Record400 Detalhe400(const TOrvoTitulo& titulo) const;
    virtual Record400 Mensagem400(TextView linha) const;
    /// Column 108 for a wallet that has no code and more than one digit.
    virtual int CodigoOutraCarteira(const TOrvoTitulo& titulo) const = 0;

private:
    int MontarCodigoCarteira(const TOrvoTitulo& titulo) const;
    void EscreverComplementoConta(Record400& record) const;
};

/// The wallets that are also known by a one-digit code.
struct CarteiraSantander {
    int Numero;
    int Codigo;
};
inline constexpr CarteiraSantander kCarteirasSantander[] = {{101, 5}, {102, 4}, {201, 6}};

/// The commands of both CNAB layouts.
inline constexpr Ocorrencia kRemessaSantander[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtesto},
    {98, toRemessaNaoProtestar},
};

/// The species of CNAB 400. ABC Brasil knows the first six.
inline constexpr Especie kEspeciesSantander400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"},  {u"RC", u"05"},
    {u"DS", u"06"}, {u"LC", u"07"}, {u"BDP", u"08"}, {u"BCC", u"19"},
};

}  // namespace pelmo
