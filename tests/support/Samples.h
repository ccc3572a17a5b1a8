#pragma once

// One realistic run for each bank layout, shared by the tests, the benchmarks and the fuzzers.

#include <span>

#include "model/OrvoBoleto.h"

namespace pelmo {

enum Cnab { kOnly400, kOnly240, kBoth };

struct Sample {
    TOrvoTipoCobranca Tipo;
    const char* Name;
    Cnab Writes;
    TextView Agencia = u"1234";
    TextView AgenciaDigito = u"5";
    TextView Conta = u"67890";
    TextView ContaDigito = u"1";
    TextView CodigoCedente;
    TextView CodigoTransmissao;
    TextView Convenio;
    TextView Modalidade;
    TextView Operacao;
    TextView Carteira;
    TextView NossoNumero = u"12345";
    /// Of the title below, on a day in 2024.
    TextView CodigoBarras;
    /// Whatever else this bank demands of a title or its beneficiary.
    void (*Adjust)(TOrvoTitulo&) = nullptr;

    bool CanWrite(TOrvoLayoutRemessa layout) const { return Writes != (layout == c240 ? kOnly400 : kOnly240); }
    /// Chooses the bank and describes the beneficiary.
    void Configure(TOrvoBoleto& boleto) const;
    /// A title of R$ 1.234,56, issued on 10 March and due on 15 April 2024, with a payer and no terms.
    TOrvoTitulo& AddTitle(TOrvoBoleto& boleto) const;
};

std::span<const Sample> Samples();
const Sample& SampleOf(TOrvoTipoCobranca tipo);

/// Interest, fine, discount, rebate, IOF and a protest: each with a value and a date of its own.
void AddTerms(TOrvoTitulo& titulo);
void AddGuarantor(TOrvoTitulo& titulo);

}  // namespace pelmo
