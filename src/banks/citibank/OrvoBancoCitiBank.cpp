/*
 * Produces Citibank's slip fields and its CNAB 240 remittance. A title is first added up through
 * SomarTitulo, then its occurrence is turned into one movement code that segments P and Q share.
 * Headers and segments start from the base class or the shared CNAB 240 helpers, and the bank's
 * own columns are written over them afterwards. The account goes through EscreverConta wherever a
 * record carries it, so its three places keep one form.
 */
#include "banks/citibank/OrvoBancoCitiBank.h"

#include "banks/common/Cnab240.h"

namespace pelmo {
namespace {

// Pairs each movement code with the occurrence it stands for; CodigoComando searches this list for
// the title's occurrence.
constexpr Ocorrencia kMovimentos[] = {
    {2, toRemessaBaixar},           {4, toRemessaConcederAbatimento}, {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto}, {9, toRemessaProtestar},          {11, toRemessaSustarProtesto},
};

/// 20 columns: no agency, then the account without its digits.
void EscreverConta(Record240& record, int primeira, const TOrvoCedente& cedente) {
    // This write spans all 20 columns, so the account must come after it. From column 18, the
    // zeros take 18 to 22 and the account 24 to 35.
    record.text(primeira, primeira + 19, u"00000");
    record.digits(primeira + 6, primeira + 17, cedente.Conta(), u"Conta");
}

}  // namespace

TOrvoBancoCitiBank::TOrvoBancoCitiBank(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 745;
    fpDigito = 5;
    fpNome = u"CITIBANK";
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 3;
}

// ---- The slip

Text TOrvoBancoCitiBank::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // The account with its digit is a ten-digit number, of which the barcode drops the first.
    const Text conta = FitDigits(DigitsOnly(Cedente().Conta() + Cedente().ContaDigito), 10, u"Conta");
    // The parts add up to the free field's 25 positions: 1 + 3 + 9 + 11 + 1. Account 012345678
    // with digit 9 becomes 0123456789, of which 123456789 is used.
    return Concat({u"3", PadLeftText(titulo.Carteira(), 3, u'0'), MidText(conta, 2, 9),
                   FitDigits(titulo.NossoNumero(), 11, u"NossoNumero"), CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoCitiBank::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoCitiBank::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    const TOrvoCedente& cedente = Cedente();
    return Concat({ComDigito(RightText(cedente.Agencia(), 5), cedente.AgenciaDigito), u"/",
                   ComDigito(cedente.Conta(), cedente.ContaDigito)});
}

// ---- CNAB 240

Record240 TOrvoBancoCitiBank::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    // Overwrites the base header's agency and account, so it has to follow the base call.
    EscreverConta(header, 53, Cedente());
    header.text(164, 166, u"040");    // layout version
    header.text(167, 171, u"01600");  // density
    return header;
}

Record240 TOrvoBancoCitiBank::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"030");  // layout version
    // The batch header has the account one column further on than the file header, hence 54 and
    // not 53.
    EscreverConta(header, 54, Cedente());
    header.zeros(184, 191);  // no remittance number
    return header;
}

Text TOrvoBancoCitiBank::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // Done once per title and not per segment, or a title would be added twice.
    SomarTitulo(titulo);
    const Text movimento = CodigoComando({kMovimentos}, titulo);
    // Separate statements fix the order in which the segments are made; as arguments of one call,
    // C++ would leave it open.
    const Record240 p = SegmentoP(titulo, movimento);
    const Record240 q = SegmentoQ(titulo, movimento);
    return JoinRecords(p, q);
}

Record240 TOrvoBancoCitiBank::SegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    const bool duplicata = SameText(titulo.EspecieDoc, u"DM") || SameText(titulo.EspecieDoc, u"DMI");

    Record240 p = NovoSegmento(u"P", movimento);
    EscreverConta(p, 18, Cedente());
    // Eleven digits and the check digit fill the twelve columns.
    p.text(38, 49, FitIdentifier(titulo.NossoNumero(), 11, u"NossoNumero") + CalcularDigitoVerificador(titulo));
    p.text(58, 58, FitIdentifier(Trim(Cedente().Modalidade), 1, u"Modalidade"));
    p.text(59, 59, u"1");  // registered
    p.text(61, 61, ResponEmissaoToCodigo());
    EscreverDocumentoP(p, titulo);
    // Has to follow EscreverDocumentoP, which writes the number across 63 to 77: "123456789012" is
    // thereby cut to "1234567890".
    p.blank(73, 77);    // the document number has ten columns here
    p.zeros(101, 105);  // collecting agency
    p.text(107, 108, duplicata ? u"03" : u"99");
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, u"1");  // interest per day
    p.zeros(119, 126);
    p.cents(127, 141, titulo.ValorMoraJuros, u"ValorMoraJuros");
    p.text(142, 142, u"1");  // a fixed discount, until the due date
    // The code above stays "1" even without a discount; the empty date and the zero amount are
    // what show that there is none.
    p.date(143, 150, titulo.ValorDesconto.IsZero() ? TDateTime{} : titulo.Vencimento());
    p.cents(151, 165, titulo.ValorDesconto, u"ValorDesconto");
    p.cents(166, 180, titulo.ValorIOF, u"ValorIOF");
    p.cents(181, 195, titulo.ValorAbatimento, u"ValorAbatimento");
    p.text(196, 220, titulo.NumeroDocumento);
    // A protest date after the due date gives "1" and the days between: due on the 10th and
    // protest on the 15th give 5. Otherwise the code is "3".
    p.text(221, 221, titulo.AposVencimento(titulo.DataProtesto()) ? u"1" : u"3");
    p.count(222, 223, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    p.text(224, 224, titulo.AposVencimento(titulo.DataBaixa) ? u"1" : u"2");
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoCitiBank::SegmentoQ(const TOrvoTitulo& titulo, TextView movimento) {
    const TOrvoSacado& sacado = titulo.Sacado;
    const TOrvoSacadoAvalista& avalista = *sacado.SacadoAvalista;

    Record240 q = NovoSegmento(u"Q", movimento);
    EscreverSacadoQ(q, sacado);
    // Written over the helper's code, which would give "1" to a payer who is neither a person nor
    // a company; this gives "9".
    q.text(18, 18, CodigoPessoa240(TipoInscricaoDe(sacado)));
    // Replaces the address from EscreverSacadoQ with street and number alone, as in "Rua das
    // Flores, 120", or just the street when there is no number.
    q.text(74, 113, Trim(sacado.Numero.empty() ? sacado.Logradouro.str() : sacado.Logradouro + u", " + sacado.Numero));
    EscreverAvalistaQ(q, avalista);
    // The guarantor's kind is asked for only when there is a document; without one the code is
    // "0".
    q.text(154, 154, avalista.TemInscricao() ? CodigoPessoa240(TipoInscricaoDe(avalista)) : u"0");
    q.zeros(210, 218);
    return q;
}

}  // namespace pelmo
