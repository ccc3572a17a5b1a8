#pragma once

// Stretches of the CNAB 400 detail that many banks write alike. A bank calls them, then writes its own columns.

#include "model/cnab/Record.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// 111-139 and 151-156: document number, due date, face value and date of issue.
void EscreverDocumento400(Record400& detail, const TOrvoTitulo& titulo);
/// 161-218: interest per day, the discount's date (`DataDesconto400`) and amount, IOF and rebate.
void EscreverValores400(Record400& detail, const TOrvoTitulo& titulo);
/// 219-274: the payer's kind ("01", "02", else "99"), document and name.
void EscreverSacado400(Record400& detail, const TOrvoSacado& sacado);
/// 77 columns from `primeira` (275 in a detail): address 40, district 12, CEP 8 zero-filled, city 15 and state 2.
void EscreverEndereco400(Record400& record, int primeira, const DadosPessoa& pessoa);
/// 219-351: the payer and the address, without the complement and with the CEP's digits left-aligned.
void EscreverSacadoSemComplemento400(Record400& detail, const TOrvoSacado& sacado);
/// No date for one before the year 2000.
TDateTime Desde2000(TDateTime data);
/// `DataDesconto`; no date when it lies before the year 2000.
TDateTime DataDesconto400(const TOrvoTitulo& titulo);

}  // namespace pelmo
