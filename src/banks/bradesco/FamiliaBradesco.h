#pragma once

// What the banks and co-operatives that follow Bradesco's conventions, or collect through it, take from it.

#include "model/layout/OrvoBancoClass.h"

namespace pelmo {

// ---- The slip

/// Agency, wallet, nosso número, the account's last seven digits and "0".
Text CampoLivreBradesco(TextView agencia, TextView carteira, TextView nossoNumero, TextView conta);
/// The digit of a modulo 11 sum, with "P" for remainder 1.
Text DigitoBradesco(const DigitoCalculado& calculo);

// ---- The CNAB 400 detail

/// The detail but for the columns in which the family's members differ: 2-20, 93, 109-110, 148-149, 157-160,
/// 275-326 and 335-394.
Record400 NovoDetalheBradesco(const TOrvoTitulo& titulo, const NossoNumeroRemessa& nossoNumero);
/// The title's two instruction codes, or "9999" for a change of other data.
Text InstrucoesSemProtesto(const TOrvoTitulo& titulo);
/// "06" and the days to a protest after the due date; without one, `InstrucoesSemProtesto`.
Text InstrucoesComProtesto(const TOrvoTitulo& titulo);
/// Street, number, district, city and state, for a detail that has one field for them all.
Text EnderecoComCidade(const DadosPessoa& pessoa);

// ---- The codes

TabelaOcorrencias OcorrenciasRetornoBradesco(TOrvoLayoutRemessa layout);
TabelaOcorrencias MovimentosBradesco400();
/// The remittance command of a code: that of CNAB 400, whichever layout is written.
TOrvoTipoOcorrencia TipoRemessaBradesco(int codigo);
/// The reasons of return events.
std::span<const MotivosDaOcorrencia> MotivosBradesco();

}  // namespace pelmo
