/*
 * Builds SICOB's remittance records for CNAB 400 and CNAB 240. Most builders take the record that
 * the base class or a shared helper has filled and then overwrite the columns where SICOB differs,
 * so those later writes must stay after the call. A title becomes one detail record in CNAB 400,
 * or the segments P, Q and R in CNAB 240. Codes and check digits come from the same methods that
 * serve the slip, which keeps paper and file in agreement.
 */
#include "banks/caixa/OrvoBancoCaixaSICOB.h"
#include "banks/common/Cnab240.h"

namespace pelmo {
namespace {

int CodigoCarteiraNumerico(TextView carteira) {
    if (carteira == u"CR") return 12;
    if (carteira == u"SR") return 14;
    // "CS" and any wallet not named here fall to 11, which Detalhe400 treats as numbered by the
    // bank.
    return carteira == u"DE" ? 41 : 11;
}

TDateTime InicioDosJuros(const TOrvoTitulo& titulo) {
    // Without interest there is no start date, even if the title has one set. Otherwise the
    // title's own date wins, then the day after the due date: due on the 10th, interest from the
    // 11th.
    if (!titulo.ValorMoraJuros.IsPositive()) return {};
    if (titulo.DataMoraJuros.IsSet()) return titulo.DataMoraJuros;
    return titulo.Vencimento().IsSet() ? titulo.Vencimento().AddDays(1) : TDateTime{};
}

}  // namespace

Text TOrvoCaixaEconomicaSICOB::NossoNumeroComDigito(const TOrvoTitulo& titulo) const {
    const Text numero = MontarNossoNumeroPorCarteira(titulo);
    if (numero.size() > 10) throw EFieldError(u"O campo NossoNumero (10 dígitos) não comporta o valor " + numero);
    // Ten digits and one check digit fill exactly the eleven columns that both layouts give the
    // number.
    return numero + CalcularDigitoVerificador(titulo);
}

// ---- CNAB 400

Record TOrvoCaixaEconomicaSICOB::MontarHeader400(int NumeroRemessa) const {
    Record header = TOrvoFamiliaCaixa::MontarHeader400(NumeroRemessa);
    // Sixteen columns for the printed code's digits: 4 of agency, 3 of operation, 8 of account and
    // 1 check digit.
    header.digits(27, 42, CodigoCedenteImpresso());
    return header;
}

void TOrvoCaixaEconomicaSICOB::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // This changes the caller's title, replacing any first instruction it had, and must precede
    // Detalhe400, which builds the record from that title.
    if (!titulo.AposVencimento(titulo.DataProtesto())) titulo.Instrucao1 = u"07";
    AppendNumbered(ARemessa, Detalhe400(titulo));
}

Record400 TOrvoCaixaEconomicaSICOB::Detalhe400(const TOrvoTitulo& titulo) const {
    const int carteira = CodigoCarteiraNumerico(titulo.Carteira());
    // When the bank numbers the title, zeros go out and NossoNumeroComDigito is not called at all,
    // so its length check does not apply. "CR" falls here unless the beneficiary issues the slip.
    const bool bancoNumera = carteira == 11 || (carteira == 12 && Cedente().ResponEmissao != tbCliEmite);

    Record400 detail = NovoRegistro400(Trim(Cedente().Convenio).size() > 6 ? u"7" : u"1");
    detail.digits(18, 33, CodigoCedenteImpresso());
    detail.zeros(36, 37);
    detail.text(38, 62, titulo.SeuNumero);
    detail.text(63, 73, bancoNumera ? u"0000000000" : NossoNumeroComDigito(titulo));
    detail.text(77, 106, titulo.LinhaMensagem(0));
    detail.number(107, 108, carteira);
    detail.text(109, 110, Movimento400(titulo));
    EscreverTitulo400(detail, titulo);
    detail.text(148, 149, Especie400(titulo));
    detail.rightAligned(327, 334, DigitsOnly(titulo.Sacado.CEP));
    detail.date(352, 357, MontarDataMoraJuros(titulo));
    detail.text(368, 389, titulo.Sacado.NomeSacado);
    detail.count(392, 393, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    // Kept last, so that it covers the fields written above.
    detail.upperCase();
    return detail;
}

// ---- CNAB 240

Text TOrvoCaixaEconomicaSICOB::MontarCampoConvenio(int largura) const {
    return PadRightText(PadLeftText(DigitsOnly(Agencia4()), 4, u'0') + FimDoCodigo(11) + CalcularDVCedente(true),
                        largura);
}

Text TOrvoCaixaEconomicaSICOB::ContaAlternativaHeader240() const {
    // Ten characters: the account's eight digits, then the digit of the account alone, then that
    // of agency and account.
    return FimDoCodigo(8) + CalcularDVCedente(false) + CalcularDVAgenciaConta(8);
}

Record240 TOrvoCaixaEconomicaSICOB::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaCaixa::MontarHeaderArquivo240(NumeroRemessa);
    header.text(164, 166, u"030");  // the layout's version, whatever the host set
    return header;
}

Record240 TOrvoCaixaEconomicaSICOB::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaCaixa::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"020");  // the batch's version
    return header;
}

Text TOrvoCaixaEconomicaSICOB::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // P and Q are built in statements of their own because C++ leaves the order in which arguments
    // are evaluated open; this way the segments are made in the order they are joined.
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    return JoinRecords(p, q, SegmentoR(titulo));
}

Record240 TOrvoCaixaEconomicaSICOB::SegmentoP(const TOrvoTitulo& titulo) {
    Record240 p = NovoSegmento(u"P", Movimento240(titulo));
    EscreverTituloP(p, titulo);
    // Eight digits in twelve columns leave four zeros in front, and the digit for column 37 is
    // computed over that same twelve-digit form.
    p.zeroFilled(24, 35, FimDoCodigo(8));
    p.text(36, 36, CalcularDVCedente(false));
    p.text(37, 37, CalcularDVAgenciaConta(12));
    p.text(47, 57, NossoNumeroComDigito(titulo));
    p.text(61, 62, EmissaoDistribuicao240(Cedente().ResponEmissao, u"22"));
    // Only the first 22 kinds of the shared table are looked up; a kind not among them goes out as
    // "99".
    p.text(107, 108, BuscarEspecie(std::span(kEspecies240).first(22), titulo.EspecieDoc).value_or(u"99"));
    p.text(118, 118, titulo.ValorMoraJuros.IsPositive() ? u"1" : u"0");
    p.date(119, 126, InicioDosJuros(titulo));
    p.text(142, 142, titulo.ValorDesconto.IsPositive() ? u"1" : u"0");
    // The beneficiary's own number goes here, or the document number when that one is empty or
    // blank.
    p.text(196, 220, Trim(titulo.SeuNumero).empty() ? titulo.NumeroDocumento : titulo.SeuNumero);
    p.text(221, 221, titulo.AposVencimento(titulo.DataProtesto()) ? u"1" : u"3");
    p.count(222, 223, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    EscreverBaixaP(p, titulo);
    return p;
}

Record240 TOrvoCaixaEconomicaSICOB::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record240 q = NovoSegmento(u"Q", Movimento240(titulo));
    EscreverSacadoQ(q, sacado);
    // Replaces the code EscreverSacadoQ has just written, which knows only "1" and "2", with one
    // that can also say "9".
    q.text(18, 18, CodigoPessoa240(TipoInscricaoDe(sacado)));
    EscreverAvalistaQ(q, *sacado.SacadoAvalista);
    // A guarantor of kind pNenhum gets a blank here, in place of the code that EscreverAvalistaQ
    // wrote.
    q.text(154, 154, TipoInscricaoDe(*sacado.SacadoAvalista) == pNenhum ? u" " : PessoaAvalistaToCodigo(titulo));
    return q;
}

Record240 TOrvoCaixaEconomicaSICOB::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", Movimento240(titulo));
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    return r;
}

Record240 TOrvoCaixaEconomicaSICOB::MontarTraillerLote240() const {
    Record240 trailer = TOrvoFamiliaCaixa::MontarTraillerLote240();
    // Clears columns of the trailer that the base class has already built, so it cannot come
    // before that call.
    trailer.blank(47, 69);
    return trailer;
}

}  // namespace pelmo
