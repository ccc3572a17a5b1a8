/*
 * Builds the parts of CNAB 240 segments P and Q that follow Santander's rules, turns title fields
 * into the bank's codes and totals a batch by kind of collection. DefinirCodigoProtesto and
 * DefinirCodigoBaixa rewrite the title's instructions in place; EscreverProtestoP copies
 * Instrucao1 as it stands, so the first must run before it. Likewise Somar has to take in the
 * titles before Escrever writes the trailer.
 */
#include "banks/santander/Segmentos.h"

#include "banks/common/Cnab240.h"
#include "banks/santander/FamiliaSantander.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

constexpr Ocorrencia kRemessa240[] = {
    {10, toRemessaConcederDesconto},
    {11, toRemessaCancelarDesconto},
    {31, toRemessaAlterarOutrosDados},
};

constexpr Especie kEspecies[] = {
    {u"DM", u"02"}, {u"DS", u"04"}, {u"NP", u"12"}, {u"NR", u"13"},
    {u"RC", u"17"}, {u"AP", u"20"}, {u"CH", u"97"}, {u"ND", u"98"},
};

bool IsOneOf(TextView code, TextView codes) {
    // The size test matters: find alone would accept "12" within "123", and an empty code at
    // position 0.
    return code.size() == 1 && codes.find(code) != TextView::npos;
}

bool Protesta(const TOrvoTitulo& titulo) {
    return titulo.DataProtesto().IsSet() && titulo.DiasDeProtesto() > 0;
}

}  // namespace

TabelaOcorrencias RemessaSantander240() {
    return {kRemessa240, kRemessaSantander};
}

Text EspecieSantander240(const TOrvoTitulo& titulo) {
    for (const Especie& especie : kEspecies) {
        // The abbreviation is compared trimmed, the code exactly: "DM " gives "02", and "02" gives
        // itself.
        if (especie.Sigla == Trim(titulo.EspecieDoc) || especie.Codigo == titulo.EspecieDoc)
            return Text(especie.Codigo);
    }
    throw EFieldError(u"Espécie de documento informada incorretamente! EspecieDoc: " + Quoted(titulo.EspecieDoc));
}

bool EhCodigoProtesto(TextView instrucao) {
    return IsOneOf(instrucao, u"01239");
}

void DefinirCodigoProtesto(TOrvoTitulo& titulo, TextView padrao) {
    if (!Protesta(titulo)) {
        titulo.Instrucao1 = u"0";
    } else if (!EhCodigoProtesto(titulo.Instrucao1)) {
        titulo.Instrucao1 = padrao;
    }
}

void DefinirCodigoBaixa(TOrvoTitulo& titulo) {
    // Trimming comes first so that an Instrucao2 of blanks counts as empty and gets the default.
    titulo.Instrucao2 = Text(Trim(titulo.Instrucao2));
    if (titulo.Instrucao2.empty()) titulo.Instrucao2 = u"2";
    if (!IsOneOf(titulo.Instrucao2, u"123")) {
        throw EFieldError(u"Código de Baixa/Devolução informado incorretamente! Instrucao2: " +
                          Quoted(titulo.Instrucao2) + u" deve ser 1, 2 ou 3");
    }
}

int DiasAteBaixa(const TOrvoTitulo& titulo) {
    return titulo.DataBaixa.IsSet() ? DaysBetween(titulo.DataBaixa, titulo.Vencimento()) : 0;
}

void EscreverQuantiasP(Record240& p, const TOrvoTitulo& titulo) {
    EscreverValoresP(p, titulo);
    p.cents(127, 141, titulo.ValorMoraJuros, u"ValorMoraJuros");
    p.cents(151, 165, titulo.ValorDesconto, u"ValorDesconto");
}

void EscreverProtestoP(Record240& p, const TOrvoTitulo& titulo) {
    p.text(221, 221, titulo.Instrucao1);
    // Uses the same test as DefinirCodigoProtesto, so code "0" goes with 0 days.
    p.count(222, 223, Protesta(titulo) ? titulo.DiasDeProtesto() : 0, u"DiasDeProtesto");
}

void EscreverPartesQ(Record240& q, const TOrvoSacado& sacado, TextView tipoAvalista) {
    const Text cep = DigitsOnly(sacado.CEP);
    EscreverSacadoQ(q, sacado);
    q.text(18, 18, CodigoPessoa240(TOrvoBancoClass::TipoInscricaoDe(sacado)));
    q.text(34, 73, Trim(sacado.NomeSacado));
    q.text(114, 128, Trim(sacado.Bairro));
    q.zeroFilled(129, 133, cep);
    // MidText counts from 1: of "12345678" this takes "678", the CEP's last three digits.
    q.zeroFilled(134, 136, MidText(cep, 6, 3));
    q.text(137, 151, Trim(sacado.Cidade));
    EscreverAvalistaQ(q, *sacado.SacadoAvalista);
    q.text(154, 154, tipoAvalista);
}

TextView TotaisPorCobranca::Somar(TOrvoCaracTitulo cobranca, Currency valor) {
    for (Total& total : fTotais) {
        if (total.Cobranca != cobranca) continue;
        ++total.Quantidade;
        total.Valor += valor;
        return total.Codigo;
    }
    // Reached before any total has changed, so a refused title leaves the sums as they were.
    RaiseSemCodigo(u"CaracTitulo");
}

void TotaisPorCobranca::Escrever(Record240& trailer) const {
    // Each total takes 23 columns, 6 for the count and 17 for the value: 24-46, 47-69, 70-92 and
    // 93-115. The order of fTotais therefore decides which kind lands in which columns.
    int coluna = 24;
    for (const Total& total : fTotais) {
        trailer.count(coluna, coluna + 5, total.Quantidade, u"quantidade de títulos");
        trailer.cents(coluna + 6, coluna + 22, total.Valor, u"valor total dos títulos");
        coluna += 23;
    }
}

}  // namespace pelmo
