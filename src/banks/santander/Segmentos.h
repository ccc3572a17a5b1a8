#pragma once

// Santander's variant of the CNAB 240 segments, which ABC Brasil and Safra follow in part.

#include <array>

#include "model/cnab/CodeTables.h"
#include "model/cnab/Record.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

TabelaOcorrencias RemessaSantander240();
/// Takes an abbreviation or the code itself; raises for any other species.
Text EspecieSantander240(const TOrvoTitulo& titulo);

/// Whether an `Instrucao1` is a code of segment P's column 221.
bool EhCodigoProtesto(TextView instrucao);
/// Leaves the protest code in `Instrucao1`: "0" for no protest, else the host's own code or `padrao`.
void DefinirCodigoProtesto(TOrvoTitulo& titulo, TextView padrao);
/// Leaves the write-off code in `Instrucao2`, "2" when it is empty; raises for one other than "1", "2" and "3".
void DefinirCodigoBaixa(TOrvoTitulo& titulo);
/// The days between the due date and `DataBaixa`; 0 without that date.
int DiasAteBaixa(const TOrvoTitulo& titulo);

/// Segment P, 127-141 and 151-195: interest, discount, IOF and rebate. A negative amount raises.
void EscreverQuantiasP(Record240& p, const TOrvoTitulo& titulo);
/// Segment P, 221-223: `Instrucao1` as `DefinirCodigoProtesto` left it, and the days.
void EscreverProtestoP(Record240& p, const TOrvoTitulo& titulo);
/// Segment Q, 18-209: the payer with trimmed texts and the CEP in two parts, and the guarantor.
void EscreverPartesQ(Record240& q, const TOrvoSacado& sacado, TextView tipoAvalista);

/// The number and the value of a batch's titles in simple, linked, pledged and discounted collection.
class TotaisPorCobranca {
public:
    /// Counts a title and gives its kind's code in segment P; raises for any other kind.
    TextView Somar(TOrvoCaracTitulo cobranca, Currency valor);
    /// The batch trailer, 24-115.
    void Escrever(Record240& trailer) const;

private:
    struct Total {
        TOrvoCaracTitulo Cobranca;
        TextView Codigo;
        int Quantidade = 0;
        Currency Valor = {};
    };
    std::array<Total, 4> fTotais{{{tcSimples, u"1"}, {tcVinculada, u"5"}, {tcCaucionada, u"3"}, {tcDescontada, u"4"}}};
};

}  // namespace pelmo
