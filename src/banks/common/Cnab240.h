#pragma once

// Stretches of FEBRABAN's segments that many banks write alike. A bank calls them, then writes its own columns.

#include "model/OrvoCedente.h"
#include "model/cnab/Record.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// "1" for a natural person, "2" for a company, "9" for any other kind.
TextView CodigoPessoa240(TOrvoPessoa pessoa);

/// Segment P, 18-36: agency and account with their digits.
void EscreverContaP(Record240& p, const TOrvoCedente& cedente);
/// Segment P, 63-100 and 110-117: document number, due date, face value and date of issue.
void EscreverDocumentoP(Record240& p, const TOrvoTitulo& titulo);
/// Segment P, 127-141 and 151-195: interest and discount (zeros unless positive), IOF and rebate.
void EscreverValoresP(Record240& p, const TOrvoTitulo& titulo);
/// Segment P, 224-227: "1" and the days to the write-off date, or "2" and zeros.
void EscreverBaixaP(Record240& p, const TOrvoTitulo& titulo);
/// Segment Q, 18-153: the payer, with "2" for a company and "1" for anyone else.
void EscreverSacadoQ(Record240& q, const TOrvoSacado& sacado);
/// Segment Q, 154-209: the guarantor, with "2" for a company, "1" for anyone else with a document and "0" for none.
void EscreverAvalistaQ(Record240& q, const TOrvoSacadoAvalista& avalista);
/// Segment R, 66-89: the fine's code and date, and `PercentualMulta` (zeros unless positive) with two decimals.
void EscreverMultaR(Record240& r, const TOrvoTitulo& titulo, TextView codigo, TDateTime data);

}  // namespace pelmo
