#pragma once

// Stretches of FEBRABAN's segments that many banks have alike. A bank calls them, then sees to its own columns.

#include "model/OrvoCedente.h"
#include "model/cnab/Line.h"
#include "model/cnab/Record.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// "1" for a natural person, "2" for a company, "9" for any other kind.
TextView CodigoPessoa240(TOrvoPessoa pessoa);
/// Segment P, 61-62: who issues the slip and who distributes it; `peloCedente` when the beneficiary does.
TextView EmissaoDistribuicao240(TOrvoResponEmissao emissao, TextView peloCedente);
/// Segment P, 118: `CodigoMora` as set; without one, "1" for interest (an amount per day) and "3" for none.
TextView CodigoMoraOuValorDia(const TOrvoTitulo& titulo);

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
/// Segment Q, 154: the guarantor's kind, "2" for a company, "1" for anyone else with a document and "0" for none.
TextView TipoAvalistaQ(const TOrvoSacadoAvalista& avalista);
/// Segment Q, 154-209: the guarantor's kind, document and name.
void EscreverAvalistaQ(Record240& q, const TOrvoSacadoAvalista& avalista);
/// Segment R, 66-89: the fine's code and date, and `PercentualMulta` (zeros unless positive) with two decimals.
void EscreverMultaR(Record240& r, const TOrvoTitulo& titulo, TextView codigo, TDateTime data);
/// Segment R, 100-179: the first two message lines.
void EscreverMensagensR(Record240& r, const TOrvoTitulo& titulo);
/// Segment R, 100-231: the first two lines of the message, and zeros for the account to be debited.
void EscreverFimR(Record240& r, const TOrvoTitulo& titulo);

/// Segment T, 74-130 and 199-213: due date, face value, the beneficiary's own number and the fee.
void LerTituloT(Line linha, TOrvoTitulo& titulo);
/// Segment T, 74-213: due date, face value, the beneficiary's own number, the payer and the fee. The payer's document
/// is read only for a natural person or a company.
void LerTituloESacadoT(Line linha, TOrvoTitulo& titulo);
/// Segment U, 78-107, of the banks that tell what the payer paid from what the beneficiary receives.
void LerPagoELiquidoU(Line linha, TOrvoTitulo& titulo);

}  // namespace pelmo
