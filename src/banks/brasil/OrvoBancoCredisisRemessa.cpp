/*
 * Builds the remittance lines of a title, and the headers and trailers around them, for CNAB 400
 * and CNAB 240. Where a record comes from the family class or a shared helper, that runs first and
 * the columns in which this bank differs are then overwritten, so the order of the calls matters.
 * In CNAB 400 the protest term is turned into an instruction code that steers both records of the
 * title. In CNAB 240 the species is first replaced by its code in the title itself, and segments
 * P, Q and R are then built from it with one shared command.
 */
#include <algorithm>

#include "banks/brasil/OrvoBancoCredisis.h"
#include "banks/common/Cnab400.h"

namespace pelmo {
namespace {

// The commands that have the same code in both layouts. The write-off is kept apart because its
// code differs: 3 in CNAB 400 and 50 in CNAB 240.
constexpr Ocorrencia kRemessaComum[] = {{31, toRemessaAlterarDadosEmissaoBloqueto}, {51, toRemessaCancelarInstrucao}};
constexpr Ocorrencia kRemessa400[] = {{3, toRemessaBaixar}};
constexpr Ocorrencia kRemessa240[] = {{50, toRemessaBaixar}};

// An abbreviation without a row goes out as the title holds it, so a title may also carry the
// two-digit code itself. The same holds for the CNAB 240 table.
constexpr Especie kEspeciesCredisis400[] = {
    {u"DM", u"03"}, {u"DS", u"05"}, {u"NP", u"12"}, {u"RC", u"17"}, {u"ME", u"21"}, {u"NF", u"23"},
};
constexpr Especie kEspeciesCredisis240[] = {
    {u"DMI", u"03"}, {u"DSI", u"05"}, {u"NP", u"12"}, {u"RC", u"17"}, {u"NE", u"21"}, {u"NF", u"23"},
};

/// Fifteen columns: the cents, zeros unless positive, and "00".
void EscreverEncargo(Record& record, int primeira, Currency valor, TextView campo) {
    // The two zeros after the cents act as a third and fourth decimal: 12.34 is written as 1234
    // and then 00, which reads as 12.3400. A negative amount counts as zero.
    record.cents(primeira, primeira + 12, std::max(valor, 0_brl), campo);
    record.zeros(primeira + 13, primeira + 14);
}

void EscreverMulta(Record& record, int primeira, const TOrvoTitulo& titulo) {
    // The figure stands alone here; whether it is a percentage is told by a flag that the caller
    // writes, P or F in column 319 of CNAB 400, 2 or 1 in column 66 of segment R.
    record.percent(primeira, primeira + 12, std::max(titulo.PercentualMulta, 0.0), u"PercentualMulta");
    record.zeros(primeira + 13, primeira + 14);
}

bool MultaPercentual(const TOrvoTitulo& titulo) {
    // False for a fixed fine and also for no fine at all, so a title without one gets the flag of
    // the fixed kind.
    return titulo.TemMulta() && !titulo.MultaValorFixo;
}

/// 3, 4 and 5 are the instructions to protest after that many days, 6 that for any other term, and 7 not to protest.
int InstrucaoDeProtesto(const TOrvoTitulo& titulo) {
    // A protest date that is missing or not after the due date means no protest. Due on the 10th
    // with protest on the 14th gives 4 days and so code 4; protest on the 20th gives 10 days and
    // so code 6.
    if (!titulo.AposVencimento(titulo.DataProtesto())) return 7;
    const int dias = titulo.DiasAposVencimento(titulo.DataProtesto());
    return dias >= 3 && dias <= 5 ? dias : 6;
}

/// None when the title's first instruction contradicts its protest date.
Text Instrucoes400(const TOrvoTitulo& titulo) {
    const Text protesto = DoisDigitos(InstrucaoDeProtesto(titulo));
    const TextView pedida = Trim(titulo.Instrucao1);
    // The comparison is of text, so the title must hold the code in two digits. With a protest
    // after 4 days, an empty Instrucao1 or "04" gives "04" followed by Instrucao2 in two digits;
    // "06" gives nothing, and Instrucao2 is dropped with it.
    return pedida.empty() || pedida == protesto ? protesto + ZeroPadText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2)
                                                : Text{};
}

}  // namespace

// ---- CNAB 400

Record TOrvoBancoCredisis::MontarHeader400(int NumeroRemessa) const {
    // The family's header comes first, because the bank's name and the number in 392-394 replace
    // what it put there.
    Record header = TOrvoFamiliaBrasil::MontarHeader400(NumeroRemessa);
    header.text(80, 94, u"CENTRALCREDI");
    header.text(392, 394, u"001");
    return header;
}

void TOrvoBancoCredisis::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    StrToInt(titulo.Carteira());  // refuses a wallet that is no number
    // Without a valid protest date the title's own first instruction is overruled. This must
    // precede Complemento400: an "06" left in place would contradict the 7 in Instrucoes400, and
    // the record would lose both instructions.
    if (InstrucaoDeProtesto(titulo) == 7) titulo.Instrucao1 = u"07";
    AppendNumbered(ARemessa, Detalhe400(titulo));
    AppendNumbered(ARemessa, Complemento400(titulo));
}

Record400 TOrvoBancoCredisis::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail;
    // The length of the agreement number decides the record type: 7 for the long one, 1 otherwise.
    detail.text(1, 1, ConvenioLongo() ? u"7" : u"1");
    detail.zeroFilled(2, 3, TipoInscricaoToCodigo());
    detail.document(4, 17, cedente.CNPJCPF());
    detail.digits(18, 20, cedente.Agencia(), u"Agencia");
    detail.text(21, 21, cedente.AgenciaDigito);
    detail.text(22, 29, FitDigits(cedente.Conta(), 8, u"Conta"));
    detail.text(30, 30, cedente.ContaDigito);
    detail.text(57, 76, MontarCampoNossoNumero(titulo));
    detail.text(77, 78, CodigoComando({kRemessa400, kRemessaComum}, titulo));
    detail.date(79, 84, titulo.DataDocumento);
    detail.text(91, 94, u"0133");
    detail.zeroFilled(95, 96, BuscarEspecie(kEspeciesCredisis400, titulo.EspecieDoc).value_or(titulo.EspecieDoc));
    detail.text(97, 97, u"1");
    // Codes 3, 4 and 5 already state their term, so the days are written for code 6 alone. A term
    // of 10 days puts 10 in these columns.
    if (InstrucaoDeProtesto(titulo) == 6) {
        detail.count(98, 99, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    }
    detail.text(100, 101, u"01");
    EscreverDocumento400(detail, titulo);
    detail.date(140, 145, titulo.Vencimento());
    detail.text(158, 159, PessoaSacadoToCodigo(titulo));
    detail.document(160, 173, sacado.CNPJCPF);
    detail.text(174, 210, sacado.NomeSacado);
    detail.text(214, 238, sacado.NomeSacado);
    detail.text(239, 273, Trim(sacado.Logradouro));
    detail.text(274, 279, Trim(sacado.Numero));
    detail.text(280, 304, Trim(sacado.Bairro));
    detail.text(305, 329, Trim(sacado.Cidade));
    detail.text(330, 331, sacado.UF);
    detail.rightAligned(332, 339, DigitsOnly(sacado.CEP));
    detail.text(340, 350, sacado.Fone);
    detail.text(351, 393, sacado.Email);
    // Last, so that it covers the text fields written above, the e-mail address included.
    detail.upperCase();
    return detail;
}

Record400 TOrvoBancoCredisis::Complemento400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 record;
    record.text(1, 1, u"2");
    record.text(2, 3, PessoaSacadoToCodigo(titulo));
    record.document(4, 17, sacado.CNPJCPF);
    // The address is text, left-aligned and blank-filled as in the bank's own files; the house number too ("S/N").
    record.text(18, 57, Trim(sacado.NomeSacado));
    record.text(58, 92, Trim(sacado.Logradouro));
    record.text(93, 98, Trim(sacado.Numero));
    record.text(99, 123, Trim(sacado.Complemento));
    record.text(124, 148, Trim(sacado.Bairro));
    record.text(149, 173, Trim(sacado.Cidade));
    record.text(174, 175, sacado.UF);
    record.digits(176, 183, sacado.CEP);
    // The instructions come as one run of digits, two for the protest and two for Instrucao2, at
    // the start of a field of 99 columns.
    record.zeroFilled(185, 283, Instrucoes400(titulo));
    EscreverEncargo(record, 285, titulo.ValorMoraJuros, u"ValorMoraJuros");
    record.text(300, 301, u"F2");
    EscreverMulta(record, 304, titulo);
    record.text(319, 319, MultaPercentual(titulo) ? u"P" : u"F");
    record.text(320, 320, u"2");
    record.upperCase();
    return record;
}

// ---- CNAB 240

Text TOrvoBancoCredisis::MontarCampoAgenciaDigito() const {
    // This bank's CNAB 240 files carry no check digit for the agency; SegmentoP blanks column 23
    // for the same reason.
    return {};
}

Record240 TOrvoBancoCredisis::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaBrasil::MontarHeaderArquivo240(NumeroRemessa);
    header.text(103, 132, u"097CENTRALCREDI");
    header.text(164, 166, u"101");  // layout version
    header.blank(167, 171);
    header.text(223, 225, u"CSP");
    return header;
}

Record240 TOrvoBancoCredisis::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaBrasil::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"060");  // layout version
    header.blank(200, 207);
    return header;
}

Text TOrvoBancoCredisis::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // The code replaces the abbreviation in the caller's title, and SegmentoP then copies it to
    // columns 107-108. A second run is harmless: "DMI" has become "03", which matches no row and
    // stays.
    if (const auto especie = BuscarEspecie(kEspeciesCredisis240, titulo.EspecieDoc)) titulo.EspecieDoc = *especie;

    const Text movimento = CodigoComando({kRemessa240, kRemessaComum}, titulo);
    // Separate statements keep the order P, Q, R. The builders are not const, and C++ does not fix
    // the order in which the arguments of a single call are evaluated.
    const Record240 p = SegmentoP(titulo, movimento);
    const Record240 q = SegmentoQ(titulo, movimento);
    const Record240 r = SegmentoR(titulo, movimento);
    return JoinRecords(p, q, r);
}

Record240 TOrvoBancoCredisis::SegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    // The shared segment is filled first; the writes below then replace the columns where this
    // bank departs from it.
    Record240 p = NovoSegmentoP(titulo, movimento);
    p.blank(23, 23);  // the agency's digit
    p.text(38, 57, MontarCampoNossoNumero(titulo));
    p.text(58, 58, u"1");  // simple collection
    p.zeroFilled(101, 105, Cedente().Agencia(), u"Agencia");
    p.text(107, 108, titulo.EspecieDoc);
    p.text(118, 118, titulo.ValorMoraJuros.IsPositive() ? u"1" : u"3");
    EscreverEncargo(p, 127, titulo.ValorMoraJuros, u"ValorMoraJuros");
    EscreverEncargo(p, 151, titulo.ValorDesconto, u"ValorDesconto");
    // A title without a protest date gets 3 here; with one, the code depends on how its days are
    // counted.
    p.text(221, 221, titulo.DataProtesto().IsSet() ? TipoDiasProtestoToCodigo(titulo) : u"3");
    p.count(222, 223, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    p.blank(230, 239);
    return p;
}

Record240 TOrvoBancoCredisis::SegmentoQ(const TOrvoTitulo& titulo, TextView movimento) {
    const Text cep = DigitsOnly(titulo.Sacado.CEP);

    Record240 q = NovoSegmentoQ(titulo, movimento);
    // The CEP is spread over two fields, five columns for its root and three for its suffix, hence
    // the stripping of the hyphen first.
    q.zeroFilled(129, 133, cep);
    q.zeroFilled(134, 136, MidText(cep, 6, 3));
    q.blank(154, 169);
    q.text(210, 232, MontarCampoNossoNumero(titulo));
    return q;
}

Record240 TOrvoBancoCredisis::SegmentoR(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 r = NovoSegmento(u"R", movimento);
    r.text(18, 18, CodigoTipoDesconto240(titulo.TipoDesconto2, titulo.ValorDesconto2));
    // Both signs must agree before the date is dropped: a discount type without an amount, or an
    // amount without a type, still sends its date.
    const bool semDesconto = titulo.TipoDesconto2 == tdNaoConcederDesconto && !titulo.ValorDesconto2.IsPositive();
    r.date(19, 26, semDesconto ? TDateTime{} : titulo.DataDesconto2);
    if (titulo.ValorDesconto2.IsPositive()) r.cents(27, 41, titulo.ValorDesconto2, u"ValorDesconto2");
    r.text(42, 42, u"0");  // no third discount
    r.text(66, 66, MultaPercentual(titulo) ? u"2" : u"1");
    if (titulo.TemMulta()) r.date(67, 74, DataMultaComJuros(titulo));
    EscreverMulta(r, 75, titulo);
    r.text(100, 139, titulo.Instrucao1);
    r.text(140, 179, titulo.Instrucao2);
    return r;
}

Record240 TOrvoBancoCredisis::MontarTraillerLote240() const {
    Record240 trailer = TOrvoFamiliaBrasil::MontarTraillerLote240();
    trailer.blank(47, 115);
    return trailer;
}

Record240 TOrvoBancoCredisis::MontarTraillerArquivo240() const {
    Record240 trailer = TOrvoFamiliaBrasil::MontarTraillerArquivo240();
    trailer.blank(30, 35);
    return trailer;
}

}  // namespace pelmo
