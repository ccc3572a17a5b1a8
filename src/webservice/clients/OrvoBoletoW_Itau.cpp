/*
 * Builds the JSON request that registers one title at Itaú, with the header lines that go with it.
 * GerarDados passes one JsonWriter through AddPartes, AddTitulo and AddCondicoes, which attach
 * nested objects built by the smaller functions, and stores the text in fDadosMsg. Amounts and
 * rates travel as zero-padded digits with implied decimals, and AddDigits guards their width. Data
 * that Itaú could misread, such as an unsupported kind of interest or a protest that finds no
 * room, raises an exception before fDadosMsg is set.
 */
#include "webservice/clients/OrvoBoletoW_Itau.h"

#include <algorithm>
#include <array>

#include "model/cnab/Record.h"
#include "model/validation/OrvoValidador.h"
#include "platform/Exception.h"
#include "platform/json/Json.h"
#include "platform/values/Numbers.h"

namespace pelmo {
namespace {

/// A number that is negative or too long for its digits raises: cut, it would be another amount.
void AddDigits(JsonWriter& json, TextView name, std::int64_t value, int width) {
    const Text digits = ZeroPadAtLeast(value, width);
    // ZeroPadAtLeast fills up but does not cut, so a value too large shows here as a longer text.
    if (std::ssize(digits) != width) throw Exception(u"Valor inválido para o campo " + name);
    json.AddText(name, digits);
}

// Fifteen digits and two implied decimals: 10.50 is 1050 cents and goes as 00000000000001050.
void AddAmount(JsonWriter& json, TextView name, Currency value) {
    AddDigits(json, name, value.Cents(), 17);
}

// Seven digits and five implied decimals: 2.5 becomes 250000 and goes as 000000250000.
void AddRate(JsonWriter& json, TextView name, Currency value) {
    AddDigits(json, name, value.WithDecimals(5), 12);
}

// An unset date keeps its member, with an empty text. The functions that should leave the member
// out test the date before they call this.
void AddDate(JsonWriter& json, TextView name, TDateTime date) {
    json.AddText(name, date.IsSet() ? FormatDateTime(u"yyyy-mm-dd", date) : Text());
}

// The views may point to temporaries made in the caller's list, which live only until the calling
// expression ends. They must be used up in this loop and not be kept.
JsonWriter Texts(std::initializer_list<std::pair<TextView, TextView>> members) {
    JsonWriter json;
    for (const auto& [name, value] : members) json.AddText(name, value);
    return json;
}

// The account goes without its check digit, which has a member of its own.
JsonWriter Beneficiario(const TOrvoCedente& cedente) {
    return Texts({{u"cpf_cnpj_beneficiario", DocumentCharacters(cedente.CNPJCPF())},
                  {u"agencia_beneficiario", FitIdentifier(cedente.Agencia(), 4, u"Agencia")},
                  {u"conta_beneficiario", FitIdentifier(cedente.Conta(), 5, u"Conta")},
                  {u"digito_verificador_conta_beneficiario", cedente.ContaDigito}});
}

// Only the branch is filled; the account and its digit are sent as empty texts.
JsonWriter Debito(const TOrvoTitulo& titulo) {
    return Texts({{u"agencia_debito", titulo.Liquidacao.Agencia},
                  {u"conta_debito", u""},
                  {u"digito_verificador_conta_debito", u""}});
}

JsonWriter Pagador(const TOrvoSacado& sacado) {
    JsonWriter json = Texts({{u"cpf_cnpj_pagador", DocumentCharacters(sacado.CNPJCPF)},
                             {u"nome_pagador", sacado.NomeSacado},
                             {u"logradouro_pagador", EnderecoCompleto(sacado)},
                             {u"bairro_pagador", sacado.Bairro},
                             {u"cidade_pagador", sacado.Cidade},
                             {u"uf_pagador", sacado.UF},
                             {u"cep_pagador", sacado.CEP}});
    // The e-mail goes as an array with a single entry, which is added even when the payer has
    // none.
    json.AddToArray(u"grupo_email_pagador", Texts({{u"email_pagador", sacado.Email}}));
    return json;
}

// AddPartes attaches this object without a condition, so its members are present for a title
// without a guarantor too.
JsonWriter Avalista(const TOrvoSacadoAvalista& avalista) {
    return Texts({{u"cpf_cnpj_sacador_avalista", DocumentCharacters(avalista.CNPJCPF)},
                  {u"nome_sacador_avalista", avalista.NomeAvalista},
                  {u"logradouro_sacador_avalista", EnderecoCompleto(avalista)},
                  {u"bairro_sacador_avalista", avalista.Bairro},
                  {u"cidade_sacador_avalista", avalista.Cidade},
                  {u"uf_sacador_avalista", avalista.UF},
                  {u"cep_sacador_avalista", avalista.CEP}});
}

/// Itaú's kinds of interest: 1 an amount a day, 3 a monthly rate, 5 none. A title without an amount has none, whatever
/// its kind; a kind that Itaú has no code for is refused rather than sent as another.
JsonWriter Juros(const TOrvoTitulo& titulo) {
    // This is settled before the kind is checked, so an unsupported kind with a value of zero goes
    // as none instead of raising.
    const bool isento = titulo.CodigoMoraJuros == cjIsento || !titulo.ValorMoraJuros.IsPositive();
    if (!isento && titulo.CodigoMoraJuros != cjValorDia && titulo.CodigoMoraJuros != cjTaxaMensal) {
        // Indexed by the enumeration's value: the names must stay in the order of TOrvoCodigoJuros
        // and cover each of its kinds.
        constexpr TextView kNomes[] = {u"cjValorDia", u"cjTaxaMensal", u"cjIsento", u"cjValorMensal", u"cjTaxaDiaria"};
        throw Exception(titulo.Identificacao() + u": CodigoMoraJuros " + kNomes[titulo.CodigoMoraJuros] +
                        u" não é aceito pelo Itaú, que registra juros por dia (cjValorDia), por taxa mensal "
                        u"(cjTaxaMensal) ou nenhum (cjIsento)");
    }
    // After the check above only two kinds can have interest, so what is not cjValorDia is
    // cjTaxaMensal.
    const int tipo = isento ? 5 : titulo.CodigoMoraJuros == cjValorDia ? 1 : 3;
    JsonWriter json;
    json.AddInteger(u"tipo_juros", tipo);
    // Kind 5 carries neither date nor value. For the other two, an unset date also ends the object
    // after its kind.
    if (tipo == 5 || !titulo.DataMoraJuros.IsSet()) return json;
    AddDate(json, u"data_juros", titulo.DataMoraJuros);
    if (tipo == 1) {
        AddAmount(json, u"valor_juros", titulo.ValorMoraJuros);
    } else {
        AddRate(json, u"percentual_juros", titulo.ValorMoraJuros);
    }
    return json;
}

JsonWriter Multa(const TOrvoTitulo& titulo) {
    JsonWriter json;
    // 3 stands for no fine, 1 for an amount and 2 for a rate.
    json.AddInteger(u"tipo_multa", !titulo.TemMulta() ? 3 : titulo.MultaValorFixo ? 1 : 2);
    if (!titulo.DataMulta.IsSet()) return json;
    AddDate(json, u"data_multa", titulo.DataMulta);
    // PercentualMulta holds the amount when MultaValorFixo is set. As a rate, 2.0 becomes 200000
    // and goes as 000000200000; one that cannot be rounded to an integer becomes -1, which
    // AddDigits refuses.
    if (titulo.MultaValorFixo) {
        AddAmount(json, u"valor_multa", Currency::FromDouble(titulo.PercentualMulta));
    } else {
        // The rate has five decimals, one more than a Currency holds.
        AddDigits(json, u"percentual_multa", TryRoundToInteger(titulo.PercentualMulta * 100'000).value_or(-1), 12);
    }
    return json;
}

JsonWriter Desconto(TOrvoTipoDesconto tipo, TDateTime date, Currency value) {
    JsonWriter json;
    // The enumeration's own value is sent as Itaú's code, so reordering TOrvoTipoDesconto would
    // change what the bank receives.
    json.AddInteger(u"tipo_desconto", tipo);
    if (!date.IsSet()) return json;
    AddDate(json, u"data_desconto", date);
    // The three kinds listed hold an amount; every other kind is written as a rate.
    if (tipo == tdValorFixoAteDataInformada || tipo == tdValorAntecipacaoDiaCorrido ||
        tipo == tdValorAntecipacaoDiaUtil) {
        AddAmount(json, u"valor_desconto", value);
    } else {
        AddRate(json, u"percentual_desconto", value);
    }
    return json;
}

/// Itaú's codes: 1 any amount, 2 an amount between the minimum and the maximum, 3 no other amount, 4 at least the
/// minimum.
TextView AutorizacaoRecebimento(TTipo_Pagamento tipo) {
    switch (tipo) {
        case tpAceita_Qualquer_Valor: return u"1";
        case tpAceita_Valores_entre_Minimo_Maximo: return u"2";
        case tpNao_Aceita_Valor_Divergente: return u"3";
        case tpSomente_Valor_Minimo: return u"4";
    }
    // Reached only by a value outside the four kinds, which gets the strictest answer. The switch
    // has no default, so a compiler can warn about a kind added later.
    return u"3";
}

JsonWriter RecebimentoDivergente(const TOrvoTitulo& titulo) {
    const bool amounts = titulo.ValorMinPagamento.IsPositive() && titulo.ValorMaxPagamento.IsPositive();
    JsonWriter json;
    json.AddText(u"tipo_autorizacao_recebimento", AutorizacaoRecebimento(titulo.TipoPagamento));
    // The letter is V only when both amounts are positive. The four limits below are written
    // whichever letter is sent, and a negative one raises.
    json.AddText(u"tipo_valor_percentual_recebimento", amounts ? u"V" : u"P");
    AddAmount(json, u"valor_minimo_recebimento", titulo.ValorMinPagamento);
    AddRate(json, u"percentual_minimo_recebimento", titulo.PercentualMinPagamento);
    AddAmount(json, u"valor_maximo_recebimento", titulo.ValorMaxPagamento);
    AddRate(json, u"percentual_maximo_recebimento", titulo.PercentualMaxPagamento);
    return json;
}

void AddPartes(JsonWriter& json, const TOrvoTitulo& titulo, const TOrvoCedente& cedente) {
    json.AddInteger(u"tipo_ambiente", 2);  // whatever `Ambiente` says
    json.AddInteger(u"tipo_registro", 1);
    json.AddInteger(u"tipo_cobranca", 1);
    json.AddText(u"tipo_produto", u"00006");
    json.AddText(u"subproduto", u"00008");
    json.AddObject(u"beneficiario", Beneficiario(cedente));
    json.AddObject(u"debito", Debito(titulo));
    json.AddText(u"identificador_titulo_empresa", titulo.NumeroDocumento);
    json.AddText(u"uso_banco", u"");
    json.AddText(u"titulo_aceite", titulo.Aceite == atSim ? u"S" : u"N");
    json.AddObject(u"pagador", Pagador(titulo.Sacado));
    // The guarantor is dereferenced without a test, so SacadoAvalista must be set even when its
    // data is empty.
    json.AddObject(u"sacador_avalista", Avalista(*titulo.Sacado.SacadoAvalista));
}

/// The slip's eight digits and their check digit. A number stored with its digit after them brings its own; the eight
/// alone are never split, which would register another title than the slip's.
std::pair<Text, Text> NossoNumeroEDigito(const TOrvoTitulo& titulo) {
    // Zeros on the left are removed before counting, so padding does not pass for a longer number.
    // 1234 becomes 00001234 with a calculated digit, while 000123456789 becomes 12345678 with its
    // own digit 9.
    const TextView digits = StripLeadingZeros(titulo.NossoNumero());
    if (digits.size() <= 8) {
        return {ZeroPadText(digits, 8), titulo.OrvoBoleto().Banco.CalcularDigitoVerificador(titulo)};
    }
    // Only the last digit is taken as the check digit; what precedes it must fit in eight.
    return {FitIdentifier(digits.substr(0, digits.size() - 1), 8, u"NossoNumero"), Text(RightText(digits, 1))};
}

void AddTitulo(JsonWriter& json, const TOrvoTitulo& titulo) {
    // Both parts come from one call, so the digit sent always belongs to the number sent.
    const auto [numero, digito] = NossoNumeroEDigito(titulo);
    json.AddText(u"tipo_carteira_titulo", titulo.Carteira());
    json.AddObject(u"moeda", Texts({{u"codigo_moeda_cnab", u"09"}, {u"quantidade_moeda", u""}}));
    json.AddText(u"nosso_numero", numero);
    json.AddText(u"digito_verificador_nosso_numero", digito);
    json.AddText(u"codigo_barras", u"");
    AddDate(json, u"data_vencimento", titulo.Vencimento());
    AddAmount(json, u"valor_cobrado", titulo.ValorDocumento());
    json.AddText(u"seu_numero", titulo.SeuNumero);
    json.AddText(u"especie", titulo.EspecieDoc);
    AddDate(json, u"data_emissao", titulo.DataDocumento);
    AddDate(json, u"data_limite_pagamento", titulo.DataLimitePagto);
    json.AddInteger(u"tipo_pagamento", 3);
    // Only the kind that refuses a different amount rules out partial payment.
    json.AddBoolean(u"indicador_pagamento_parcial", titulo.TipoPagamento != tpNao_Aceita_Valor_Divergente);
    json.AddInteger(u"quantidade_pagamento_parcial", titulo.QtdePagamentoParcial);
    json.AddInteger(u"quantidade_parcelas", titulo.QtdeParcelas);
}

/// An instruction is a two-character code followed by two digits of days.
void AddInstrucao(JsonWriter& json, TextView ordinal, TextView instrucao) {
    // Positions count from 1: 8105 gives code 81 and days 05. A blank instruction gives two empty
    // texts, and its members are still sent.
    json.AddText(u"instrucao_cobranca_" + ordinal, MidText(Trim(instrucao), 1, 2));
    json.AddText(u"quantidade_dias_" + ordinal, MidText(Trim(instrucao), 3, 2));
    json.AddText(u"data_instrucao_" + ordinal, u"");
}

/// The host's three instructions, with the title's protest in the first free one: Itaú's instruction 81 protests after
/// that many calendar days, 82 after working days, as in its CNAB 400 layout.
std::array<Text, 3> Instrucoes(const TOrvoTitulo& titulo) {
    // The texts are trimmed so that one of blanks alone counts as free below.
    std::array<Text, 3> instrucoes{Text(Trim(titulo.Instrucao1)), Text(Trim(titulo.Instrucao2)),
                                   Text(Trim(titulo.Instrucao3))};
    const bool protesto =
        titulo.CodigoNegativacao == cnProtestarCorrido || titulo.CodigoNegativacao == cnProtestarUteis;
    // Without a protest, or with one of no days, the host's instructions go as they are.
    if (!protesto || titulo.DiasDeProtesto() <= 0) return instrucoes;
    // AddInstrucao reads just two digits of days, so 100 days, written as 81100, would be sent as
    // 10.
    if (titulo.DiasDeProtesto() > 99) {
        throw Exception(titulo.Identificacao() + u": DiasDeProtesto " + IntToStr(titulo.DiasDeProtesto()) +
                        u" não cabe nos dois dígitos de dias da instrução de protesto do Itaú");
    }
    // With Instrucao1 filled and the other two blank, a protest after five working days goes into
    // the second as 8205.
    const auto livre = std::ranges::find_if(instrucoes, [](const Text& instrucao) { return instrucao.empty(); });
    // With no free place it raises, since either the protest or one of the host's instructions
    // would be lost.
    if (livre == instrucoes.end()) {
        throw Exception(titulo.Identificacao() +
                        u": o protesto vai numa instrução ao Itaú, e Instrucao1, Instrucao2 e Instrucao3 já estão "
                        u"todas ocupadas");
    }
    const bool uteis = titulo.CodigoNegativacao == cnProtestarUteis;
    *livre = (uteis ? u"82" : u"81") + ZeroPadInt(titulo.DiasDeProtesto(), 2);
    return instrucoes;
}

void AddCondicoes(JsonWriter& json, const TOrvoTitulo& titulo) {
    // Worked out once and ahead of the three calls, so that a protest takes a single place.
    const std::array<Text, 3> instrucoes = Instrucoes(titulo);
    AddInstrucao(json, u"1", instrucoes[0]);
    AddInstrucao(json, u"2", instrucoes[1]);
    AddInstrucao(json, u"3", instrucoes[2]);
    AddAmount(json, u"valor_abatimento", titulo.ValorAbatimento);
    json.AddObject(u"juros", Juros(titulo));
    json.AddObject(u"multa", Multa(titulo));
    // The first discount is added even with a value of zero, so grupo_desconto has at least one
    // entry; the second needs a positive value.
    json.AddToArray(u"grupo_desconto", Desconto(titulo.TipoDesconto, titulo.DataDesconto, titulo.ValorDesconto));
    if (titulo.ValorDesconto2.IsPositive()) {
        json.AddToArray(u"grupo_desconto", Desconto(titulo.TipoDesconto2, titulo.DataDesconto2, titulo.ValorDesconto2));
    }
    json.AddObject(u"recebimento_divergente", RecebimentoDivergente(titulo));
}

}  // namespace

void TBoletoW_Itau::GerarHeader() {
    const Text& host = HostSetting(WebService().Itau.HostOAuth, u"Itau.HostOAuth");
    ContentType = u"RAW";
    Accept = u"application/vnd.itau";
    // These members hold whole header lines, name included. Here the token goes under
    // access_token, not under the usual Authorization name.
    Authorization = u"access_token: " + GerarTokenAutenticacao(u"https://" + host + u"/identity/connect/token");
    KeyUser = u"itau-chave: " + Cedente().CedenteWS.KeyUser;
    // The document is stripped of its punctuation, as in the body's beneficiary.
    Identificador = u"identificador: " + DocumentCharacters(Cedente().CNPJCPF());
}

void TBoletoW_Itau::GerarDados() {
    if (!Titulos) return;
    // Checked before anything is built, because the body below describes only a new registration.
    RequireInclusao();
    JsonWriter json;
    AddPartes(json, *Titulos, Cedente());
    AddTitulo(json, *Titulos);
    AddCondicoes(json, *Titulos);
    // Set only after the three parts are complete, so an exception in one of them leaves no
    // half-built text here.
    fDadosMsg = json.ToText();
}

void TBoletoW_Itau::DefinirURL() {
    // One host is configured for the service, and the environment plays no part in choosing it.
    URL = u"https://" + HostSetting(WebService().Itau.Host, u"Itau.Host") +
          u"/router-gateway-app/public/codigo_barras/registro";
}

}  // namespace pelmo
