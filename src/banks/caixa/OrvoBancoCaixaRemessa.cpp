/*
 * Writes Caixa's remittance records for CNAB 400 and CNAB 240. The headers are first filled by the
 * family class and then overwritten in the columns where Caixa differs, and the details mix shared
 * writers with Caixa's own fields in the same way, so a later write replaces an earlier one and
 * the order of the calls matters. In CNAB 400 a title changes its instructions and then gives a
 * detail and, if it has a message, a second record. In CNAB 240 it gives segments P, Q and R, and
 * S for a message, joined in one text.
 */
#include "banks/caixa/OrvoBancoCaixa.h"
#include "banks/common/Cnab240.h"

namespace pelmo {
namespace {

int CodigoDesconto400(const TOrvoTitulo& titulo) {
    // Without a positive amount the code is 0, whatever type the title names; with one, a type
    // that has no case below is sent as 1.
    if (!titulo.ValorDesconto.IsPositive()) return 0;
    switch (titulo.TipoDesconto) {
        case tdPercentualAteDataInformada: return 2;
        case tdValorAntecipacaoDiaCorrido: return 3;
        case tdValorAntecipacaoDiaUtil: return 4;
        case tdPercentualSobreValorNominalDiaCorrido: return 5;
        case tdPercentualSobreValorNominalDiaUtil: return 6;
        default: return 1;
    }
}

/// The days until the title is protested or, failing that, written off.
Text Prazo400(const TOrvoTitulo& titulo) {
    // Protest wins over writing off when both dates are set: due on the 10th, protested on the
    // 15th and written off on the 30th, the title sends 5 days, not 20.
    if (titulo.AposVencimento(titulo.DataProtesto())) {
        return FitCount(titulo.DiasAposVencimento(titulo.DataProtesto()), 2, u"DiasDeProtesto");
    }
    if (!titulo.AposVencimento(titulo.DataBaixa)) return u"99";
    return FitCount(titulo.DiasAposVencimento(titulo.DataBaixa), 2, u"dias até DataBaixa");
}

/// `quantas` lines of the title's message, from line `linha` (counted from 0), in 40 columns each.
void EscreverMensagens(Record& record, int coluna, const TOrvoTitulo& titulo, std::size_t linha, int quantas) {
    for (; quantas > 0; --quantas, ++linha, coluna += 40) record.text(coluna, coluna + 39, titulo.LinhaMensagem(linha));
}

}  // namespace

// ---- CNAB 400

Record TOrvoCaixaEconomica::MontarHeader400(int NumeroRemessa) const {
    Record header = TOrvoFamiliaCaixa::MontarHeader400(NumeroRemessa);
    header.zeroFilled(27, 30, Agencia4());
    header.text(31, 37, CodigoCedenteRemessa());
    if (CodigoDeSeteDigitos()) header.text(101, 103, u"007");  // the layout's version
    return header;
}

void TOrvoCaixaEconomica::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    MontarPrefixoNossoNumero(titulo);  // a wrong wallet is refused before the title changes
    // This is the same test that Prazo400 makes, so the instruction and the days agree: "01" goes
    // with the days until protest, "02" with those until the write-off or with "99". It is set
    // before Detalhe400 is called, which gets the title already changed.
    titulo.Instrucao1 = titulo.AposVencimento(titulo.DataProtesto()) ? u"01" : u"02";  // protest, or write off
    titulo.Instrucao2 = u"00";
    AppendNumbered(ARemessa, Detalhe400(titulo));
    if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
}

// For prefix "11" the title's own number is left out and "11" is followed by fifteen zeros; the
// other prefixes send all 17 digits.
Text TOrvoCaixaEconomica::NossoNumero400(const TOrvoTitulo& titulo) {
    // The bank numbers the registered titles whose slips it sends.
    return MontarPrefixoNossoNumero(titulo) == u"11" ? PadRightText(u"11", 17, u'0')
                                                     : MontarNossoNumeroComPrefixo(titulo);
}

// A fine without a date of its own starts on the day that interest does, if there is one; in the
// other cases MontarDataMulta decides.
TDateTime TOrvoCaixaEconomica::DataMulta400(const TOrvoTitulo& titulo) const {
    const TDateTime juros = MontarDataMoraJuros(titulo);
    return titulo.TemMulta() && !titulo.DataMulta.IsSet() && juros.IsSet() ? juros : MontarDataMulta(titulo);
}

Record400 TOrvoCaixaEconomica::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoResponEmissao emissao = Cedente().ResponEmissao;
    // These two values have no code in this layout, so they are refused before the record is
    // begun; below, whatever is not tbBancoEmite becomes "20".
    if (emissao == tbBancoReemite || emissao == tbBancoNaoReemite) RaiseSemCodigo(u"ResponEmissao");

    Record400 detail = NovoRegistro400(u"1");
    detail.zeroFilled(18, 27, FormatarCodigoCedente());
    // A six-digit code ends at column 27 and leaves 18 to 21 free for the agency. One of seven
    // digits begins at column 21, which the agency would overwrite.
    if (!CodigoDeSeteDigitos()) detail.digits(18, 21, Cedente().Agencia(), u"Agencia");
    detail.text(28, 29, emissao == tbBancoEmite ? u"11" : u"20");
    detail.zeros(30, 31);
    // Only the digits of the title's own reference are sent: "NF-123/4" becomes "1234" at the
    // right end of the 25 columns.
    detail.rightAligned(32, 56, DigitsOnly(titulo.SeuNumero));
    detail.text(57, 73, NossoNumero400(titulo));
    detail.date(78, 83, MontarDataMoraJuros(titulo));
    detail.number(84, 84, CodigoDesconto400(titulo));
    detail.text(107, 108, u"01");
    detail.text(109, 110, Movimento400(titulo));
    EscreverTitulo400(detail, titulo);
    detail.text(148, 149, Especie400(titulo));
    detail.date(352, 357, DataMulta400(titulo));
    detail.text(368, 389, titulo.Sacado.Avalista());
    detail.text(392, 393, Prazo400(titulo));
    // Must stay last, since it changes only the text already written.
    detail.upperCase();
    return detail;
}

std::optional<Record400> TOrvoCaixaEconomica::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    if (titulo.Mensagem->empty()) return std::nullopt;
    Record400 message = NovoRegistro400(u"2");
    // The agency fits here in both layouts, because the code begins at column 22 and not within 18
    // to 21 as in the detail.
    message.digits(18, 21, Cedente().Agencia(), u"Agencia");
    message.text(22, 28, CodigoCedenteRemessa());
    message.text(57, 73, NossoNumero400(titulo));
    message.text(107, 108, u"01");
    message.text(109, 110, Movimento400(titulo));
    message.number(140, 142, fpNumero);
    // Six lines of 40 columns fill 143 to 382.
    EscreverMensagens(message, 143, titulo, 0, 6);
    message.upperCase();
    return message;
}

// ---- CNAB 240

Record240 TOrvoCaixaEconomica::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaCaixa::MontarHeaderArquivo240(NumeroRemessa);
    header.zeros(33, 52);
    header.text(59, 65, CodigoCedenteRemessa());
    header.zeros(66, 72);
    return header;
}

Record240 TOrvoCaixaEconomica::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaCaixa::MontarHeaderLote240(NumeroRemessa);
    header.text(34, 40, CodigoCedenteRemessa());
    header.zeros(41, 53);
    header.zeros(60, 73);
    // Follows the zeros, which would erase it. A code of seven digits appears only in columns 34
    // to 40, and 60 to 73 stay zero.
    if (!CodigoDeSeteDigitos()) header.text(60, 65, FormatarCodigoCedente());
    return header;
}

Text TOrvoCaixaEconomica::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    Text segmentos = SegmentoP(titulo).str();
    AppendRecord(segmentos, SegmentoQ(titulo));
    AppendRecord(segmentos, SegmentoR(titulo));
    if (!titulo.Mensagem->empty()) AppendRecord(segmentos, SegmentoS(titulo));
    // Counted only after the segments are built, so a title that raises on the way is not added to
    // the totals.
    SomarTitulo(titulo);
    return segmentos;
}

Record240 TOrvoCaixaEconomica::SegmentoP(const TOrvoTitulo& titulo) {
    // Built before the segment is opened, so that a wrong wallet raises first.
    const Text nossoNumero = MontarNossoNumeroComPrefixo(titulo);
    // Both a date and a positive number of days are needed; otherwise the segment sends code "3"
    // with 0 days.
    const bool protesta = titulo.DataProtesto().IsSet() && titulo.DiasDeProtesto() > 0;

    Record240 p = NovoSegmento(u"P", CodigoMovimento(titulo));
    EscreverTituloP(p, titulo);
    p.text(24, 30, CodigoCedenteRemessa());
    p.zeros(31, 40);
    p.text(41, 57, nossoNumero);
    p.text(61, 62, EmissaoDistribuicao240(Cedente().ResponEmissao, u"20"));
    p.text(107, 108, BuscarEspecie(kEspecies240, UpperCase(titulo.EspecieDoc)).value_or(u"99"));
    p.text(118, 118, CodigoMoraOuValorDia(titulo));
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, MontarCodigoDesconto(titulo));
    p.text(196, 220, titulo.SeuNumero.empty() ? titulo.NumeroDocumento : titulo.SeuNumero);
    p.text(221, 221, protesta ? u"1" : u"3");
    p.count(222, 223, protesta ? titulo.DiasDeProtesto() : 0, u"DiasDeProtesto");
    // Has to come before the block below, which overwrites its columns. A title with neither
    // protest nor DataBaixa ends up with "1099" in 224 to 227; with DataBaixa set, the days
    // written here remain.
    EscreverBaixaP(p, titulo);
    if (!titulo.AposVencimento(titulo.DataProtesto())) {
        p.text(224, 224, u"1");  // what is not protested is written off
        // Caixa reads "000" as the day after the due date; without a date, the 99 days that CNAB 400 sends.
        if (!titulo.DataBaixa.IsSet()) p.text(225, 227, u"099");
    }
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoCaixaEconomica::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;

    Record240 q = NovoSegmento(u"Q", CodigoMovimento(titulo));
    EscreverSacadoQ(q, titulo.Sacado);
    EscreverAvalistaQ(q, avalista);
    if (fpLayoutVersaoArquivo != 50) q.zeros(210, 212);
    return q;
}

Record240 TOrvoCaixaEconomica::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", CodigoMovimento(titulo));
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    r.text(180, 229, titulo.Sacado.Email);
    return r;
}

// Needs a message of at least one line, which GerarRegistroTransacao240 checks: the short form
// takes any size but 1 to mean two lines and reads both.
Record240 TOrvoCaixaEconomica::SegmentoS(const TOrvoTitulo& titulo) {
    const Lines& mensagem = *titulo.Mensagem;

    Record240 s = NovoSegmento(u"S", CodigoMovimento(titulo));
    if (mensagem.size() > 2) {  // this form has no room for the first two lines
        s.text(18, 18, u"3");
        // Takes the third to the seventh line into columns 19 to 218; an eighth is not sent.
        EscreverMensagens(s, 19, titulo, 2, 5);
    } else {
        s.text(18, 20, u"200");
        s.text(21, 160, mensagem.size() == 1 ? mensagem[0] : mensagem[0] + u" / " + mensagem[1]);
        s.zeros(161, 162);
    }
    return s;
}

}  // namespace pelmo
