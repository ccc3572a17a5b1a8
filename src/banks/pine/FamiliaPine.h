#pragma once

// What Pine and Daycoval, whose CNAB 400 files are nearly one layout, write alike.

#include "model/OrvoCedente.h"
#include "model/cnab/Record.h"
#include "model/title/OrvoTitulo.h"

namespace pelmo {

/// A detail with its columns 1-37: the beneficiary's document and code.
Record400 NovoDetalhePine(const TOrvoCedente& cedente);
/// Appends the records "4" of the title's invoices, three to a record.
void GerarRegistrosNotaFiscal(const TOrvoTitulo& titulo, Lines& ARemessa);

}  // namespace pelmo
