/*
 * Writes the bank's remittance in both layouts. CodigoComando first turns the title's command into
 * a code, which then goes into the records and, in CNAB 400, also decides the instruction columns.
 * A CNAB 400 title becomes a detail and, with a fine, a second record; a CNAB 240 title becomes
 * segments P and Q and, with a fine, R. Headers and segment P start from the family's record and
 * then overwrite single columns, so the bank's own values must be written after the family's.
 */
#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "banks/brasil/OrvoBancoCecred.h"
#include "banks/common/Cnab240.h"

namespace pelmo {
namespace {

// Serves CNAB 240 alone; Detalhe400 takes its codes from kRemessaBrasil400, so a change here
// leaves the other layout as it is.
constexpr Ocorrencia kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {93, toRemessaNegativacaoSerasa},
    {94, toRemessaExcluirNegativacaoSerasa},
};

/// Columns 157-160 and 392-393.
void EscreverInstrucao400(Record400& detail, const TOrvoTitulo& titulo, TextView comando) {
    // Only commands "01" and "09" can ask for protest, and only with a protest date after the due
    // date. With "01" and five days, columns 157-160 get "0006" and 392-393 get " 5"; command "02"
    // gets "0044" and no days.
    const bool protesta = (comando == u"01" || comando == u"09") && titulo.AposVencimento(titulo.DataProtesto());
    detail.zeroFilled(157, 160, protesta ? u"06" : comando == u"02" ? u"44" : u"");
    if (!protesta) return;
    const Text dias = FitCount(titulo.DiasAposVencimento(titulo.DataProtesto()), 2, u"DiasDeProtesto");
    // FitCount holds the days to two digits; the leading zero is then dropped because this field
    // is aligned with blanks.
    detail.rightAligned(392, 393, StripLeadingZeros(dias));
}

/// Columns 221-223: the code, and the days of whichever of protest and negativação it asks for.
void EscreverProtestoP(Record240& p, const TOrvoTitulo& titulo, TextView codigo) {
    p.text(221, 221, codigo);
    // The zeros stay unless a branch below has days to write: code "1" with ten days gives "110",
    // and code "3" gives "300". A code whose date is not after the due date also keeps "00".
    p.zeros(222, 223);
    if (codigo == u"1" && titulo.AposVencimento(titulo.DataProtesto())) {
        p.count(222, 223, titulo.DiasDeProtesto(), u"DiasDeProtesto");
    } else if (codigo == u"2" && titulo.AposVencimento(titulo.DataNegativacao())) {
        p.count(222, 223, titulo.DiasDeNegativacao(), u"DiasDeNegativacao");
    }
}

}  // namespace

// ---- CNAB 400

Record TOrvoBancoCecred::MontarHeader400(int NumeroRemessa) const {
    // The family's header comes first, as the next lines replace some of its columns. The
    // agreement goes to 130-136 in seven digits, though the slip's free field takes six.
    Record header = TOrvoFamiliaBrasil::MontarHeader400(NumeroRemessa);
    header.zeros(41, 46);
    header.text(80, 94, u"CECRED");
    header.digits(130, 136, Cedente().Convenio, u"Convenio");
    return header;
}

void TOrvoBancoCecred::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    AppendNumbered(ARemessa, Detalhe400(titulo));
    // A title without a fine ends with its detail. The fine's record follows its own title
    // directly and gives a percentage, where SegmentoR can also give an amount.
    if (!titulo.TemMulta()) return;
    AppendNumbered(ARemessa, RegistroMulta400(u"2", DataMultaComJuros(titulo), titulo.MultaEmPercentual()));
}

Record400 TOrvoBancoCecred::Detalhe400(const TOrvoTitulo& titulo) const {
    const Text comando = CodigoComando({kRemessaBrasil400}, titulo);

    Record400 detail = NovoDetalhe400(u"7", titulo, titulo.CaracTitulo);
    detail.digits(32, 38, Cedente().Convenio, u"Convenio");
    detail.text(39, 63, titulo.SeuNumero);
    // LerDetalheRetorno400 reads the number from these same columns.
    detail.text(64, 80, MontarNossoNumeroCompleto(titulo));
    detail.zeros(81, 84);
    detail.number(92, 94, Cedente().Modalidade);
    detail.zeros(95, 101);
    detail.text(109, 110, comando);
    EscreverInstrucao400(detail, titulo, comando);
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.zeros(174, 179);  // the discount's date
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    detail.zeros(193, 205);  // IOF
    detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
    detail.text(275, 314, Trim(titulo.Sacado.Logradouro) + u", " + Trim(titulo.Sacado.Numero));
    detail.text(352, 391, titulo.LinhaMensagem(0));
    // Comes last so that it covers the texts written above.
    detail.upperCase();
    return detail;
}

// ---- CNAB 240

Text TOrvoBancoCecred::MontarCampoConvenio(int largura) const {
    return FitIdentifier(Cedente().Convenio, largura, u"Convenio");
}

Text TOrvoBancoCecred::MontarCampoDigitoAgenciaConta() const {
    return Cedente().DigitoVerificadorAgenciaConta;
}

Record240 TOrvoBancoCecred::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaBrasil::MontarHeaderArquivo240(NumeroRemessa);
    header.text(103, 132, u"CECRED");
    header.zeros(167, 171);
    return header;
}

Text TOrvoBancoCecred::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    const Text movimento = CodigoComando({kRemessa240}, titulo);
    // P and Q have statements of their own because C++ leaves the order of a call's arguments
    // open, and making a segment may change the bank's state. R is made once both exist.
    const Record240 p = SegmentoP(titulo, movimento);
    const Record240 q = NovoSegmentoQ(titulo, movimento);
    // Called once for the title, not once for each segment.
    SomarTitulo(titulo);
    return titulo.TemMulta() ? JoinRecords(p, q, SegmentoR(titulo, movimento)) : JoinRecords(p, q);
}

Record240 TOrvoBancoCecred::SegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 p = NovoSegmentoP(titulo, movimento);
    p.text(38, 57, MontarNossoNumeroCompleto(titulo));
    p.text(58, 58, titulo.CaracTitulo == tcVendor ? u"1" : CaracTituloToCodigo(titulo));
    p.text(60, 60, u"1");  // traditional
    // Only "DM" is "02"; every other kind of document goes out as "04".
    p.text(107, 108, titulo.EspecieDoc == u"DM" ? u"02" : u"04");
    p.text(118, 118, MontarCodigoMoraJuros(titulo));
    EscreverValoresP(p, titulo);
    // Note C026: a title that asks for no protest nor negativação in words is protested when it has a protest date.
    const bool protesta = titulo.CodigoNegativacao == cnNenhum && titulo.AposVencimento(titulo.DataProtesto()) &&
                          titulo.DiasDeProtesto() > 0;
    // With cnNenhum and ten days to protest, the columns become "110"; without a protest date, the
    // code falls to "3" and the days to "00".
    EscreverProtestoP(p, titulo, protesta ? u"1" : CodigoNegativacaoToCodProtesto(titulo));
    p.text(224, 224, u"2");  // no write-off
    return p;
}

Record240 TOrvoBancoCecred::SegmentoR(const TOrvoTitulo& titulo, TextView movimento) {
    // The fine is a percentage only if both fields agree; MultaValorFixo turns even cmPercentual
    // into an amount.
    const bool percentual = titulo.CodigoMulta == cmPercentual && !titulo.MultaValorFixo;

    Record240 r = NovoSegmento(u"R", movimento);
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, percentual ? u"2" : u"1", DataMultaComJuros(titulo));
    // Follows EscreverMultaR so that the amount has the last word in these columns. A fine of
    // 12,50 is written as 1250 cents.
    if (!percentual) r.cents(75, 89, titulo.MultaEmValor(), u"PercentualMulta");
    r.zeros(200, 215);  // no automatic debit: bank and agency,
    r.zeros(217, 228);  // account
    r.zeros(231, 231);
    return r;
}

Text TOrvoBancoCecred::CodigoNegativacaoToCodProtesto(const TOrvoTitulo& titulo) const {
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido:
        // Calendar days and working days share one code, so the record does not tell them apart.
        case cnProtestarUteis: return u"1";
        case cnNegativar: return u"2";
        default: return u"3";
    }
}

Text TOrvoBancoCecred::MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const {
    // Without an interest date the code is "3", whatever CodigoMoraJuros says. With a date,
    // cjValorDia gives "1", cjTaxaMensal gives "2" and the rest give "3".
    if (!MontarDataMoraJuros(titulo).IsSet()) return u"3";
    return titulo.CodigoMoraJuros == cjValorDia ? u"1" : titulo.CodigoMoraJuros == cjTaxaMensal ? u"2" : u"3";
}

Text TOrvoBancoCecred::MontarCodigoDesconto(const TOrvoTitulo& titulo) const {
    // Note C021: "0" grants no discount, so a title with a discount's value is "1", its amount until the date.
    return titulo.CodigoDesconto == cdSemDesconto && !titulo.ValorDesconto.IsPositive() ? u"0" : u"1";
}

}  // namespace pelmo
