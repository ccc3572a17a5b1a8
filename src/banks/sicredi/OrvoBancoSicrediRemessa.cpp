/*
 * Builds what is sent to the bank for each title, in two layouts. For CNAB 400,
 * GerarRegistroTransacao400 first settles the late-interest code on the title itself, then appends
 * a detail record and up to four optional ones to the caller's lines. For CNAB 240,
 * GerarRegistroTransacao240 returns segments P, Q and R joined into one text. In both, the
 * movement and species codes come from the bank's tables, and headers start from a common one
 * whose columns are then overwritten.
 */
#include <algorithm>

#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "banks/sicredi/OrvoBancoSicredi.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

/// The bank protests or lists a title no sooner than three days after it is due.
bool RespeitaPrazoMinimo(const TOrvoTitulo& titulo, TDateTime data) {
    // An unset date fails before the comparison. For a title due on the 10th, the 13th passes and
    // the 12th does not.
    return data.IsSet() && data >= titulo.Vencimento().AddDays(3);
}

/// "06" and the days until that date, or zeros.
Text InstrucaoAutomatica(const TOrvoTitulo& titulo, TDateTime data, TextView campo) {
    // A date five days after the due date gives "0605"; one only two days after gives "0000".
    return RespeitaPrazoMinimo(titulo, data) ? u"06" + FitCount(titulo.DiasAposVencimento(data), 2, campo) : u"0000";
}

/// Segment P, 221-223.
Text ProtestoOuNegativacao(const TOrvoTitulo& titulo) {
    // Protest comes first: once its date passes this test, the listing date is not looked at,
    // since both share the same three columns.
    if (titulo.AposVencimento(titulo.DataProtesto())) {
        return u"1" + FitCount(titulo.DiasAposVencimento(titulo.DataProtesto()), 2, u"DiasDeProtesto");
    }
    // "3" with zero days fills all three columns when neither instruction applies. A listing ten
    // days after the due date gives "810" instead.
    if (!RespeitaPrazoMinimo(titulo, titulo.DataNegativacao())) return u"300";
    return u"8" + FitCount(titulo.DiasAposVencimento(titulo.DataNegativacao()), 2, u"DiasDeNegativacao");
}

/// A discount without a date of its own holds until the title is due.
TDateTime LimiteDoDesconto(const TOrvoTitulo& titulo, Currency valor, TDateTime data) {
    // Without a value there is no discount, so the date stays unset rather than falling back to
    // the due date.
    if (valor.IsZero()) return {};
    return data.IsSet() ? data : titulo.Vencimento();
}

// The commas are written even around an empty part: "Rua A", no number and "Centro" give "Rua
// A,,Centro". Accents are kept here, and the callers remove them.
Text RuaNumeroBairro(const DadosPessoa& pessoa) {
    return pessoa.Logradouro + u"," + pessoa.Numero + u"," + pessoa.Bairro;
}

// Decides whether a title gets a guarantor record. One blank field among these six is enough to
// leave the record out; the number, the district and the complement may be missing.
bool EstaCompleto(const TOrvoSacadoAvalista& avalista) {
    const TextView dados[] = {avalista.NomeAvalista, avalista.CNPJCPF, avalista.Logradouro,
                              avalista.CEP,          avalista.UF,      avalista.Cidade};
    return std::ranges::none_of(dados, [](TextView dado) { return Trim(dado).empty(); });
}

// The half of the detail record for unregistered collection, the counterpart of
// EscreverComRegistro400. City and state have columns of their own here, so the address in 275-314
// stops at the district, while the registered half puts all five parts there.
void EscreverSemRegistro400(Record400& detail, const TOrvoSacado& sacado) {
    detail.text(2, 2, u"C");
    detail.text(58, 58, u"B");
    detail.zeros(197, 218);
    detail.text(275, 314, RemoveAccents(RuaNumeroBairro(sacado)));
    detail.text(335, 359, RemoveAccents(sacado.Cidade));
    detail.text(360, 361, sacado.UF);
    detail.zeros(362, 366);
}

}  // namespace

// ---- CNAB 400

Record TOrvoBancoSicredi::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    header.zeroFilled(27, 31, Cedente().CodigoCedente, u"CodigoCedente");
    header.document(32, 45, Cedente().CNPJCPF());
    // Has to follow NovoHeader400, as it clears these columns whatever they held.
    header.blank(47, 76);
    // Eight digits with the year first: 5 March 2024 is written as 20240305.
    header.text(95, 102, FormatDateTime(u"yyyymmdd", Now()));
    header.count(111, 117, NumeroRemessa, u"NumeroRemessa");
    header.text(391, 394, u"2.00");  // the layout's version
    header.upperCase();
    return header;
}

// Adds one to five records for a title, in the order detail, messages, guarantor, second discount.
void TOrvoBancoSicredi::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // Any code but "B" becomes "A". This changes the caller's title and must come before
    // Detalhe400, which copies the code to column 19.
    if (titulo.CodigoMora() != u"B") titulo.SetCodigoMora(u"A");
    const auto append = [&](Record400 record) {
        record.upperCase();
        AppendNumbered(ARemessa, std::move(record));
    };
    append(Detalhe400(titulo));
    // A message record holds four lines. A message of four lines fits in the first; a fifth line
    // calls for the second, which starts at index 4.
    if (!titulo.Mensagem->empty()) append(Mensagem400(titulo, 0));
    if (titulo.Mensagem->size() > 4) append(Mensagem400(titulo, 4));
    if (EstaCompleto(*titulo.Sacado.SacadoAvalista)) append(Avalista400(titulo));
    // Both the value and the date are required, unlike segment R, where a discount without a date
    // takes the due date.
    if (titulo.ValorDesconto2.IsPositive() && titulo.DataDesconto2.IsSet()) append(Desconto400(titulo));
}

// False only when the client issues the slip and the assignor also sends it; either condition
// alone still leaves the issue to the bank. Columns 72 and 74 of the detail record both depend on
// this answer.
bool TOrvoBancoSicredi::BancoEmite(const TOrvoTitulo& titulo) const {
    return Cedente().ResponEmissao != tbCliEmite || titulo.CarteiraEnvio != tceCedente;
}

// Writes the columns common to both kinds of collection, then hands over to one of two helpers for
// those that differ. The late-interest code must already be settled on the title.
Record400 TOrvoBancoSicredi::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    const bool carne = titulo.TipoImpressao == tipCarne;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.text(4, 4, carne ? u"B" : u"A");
    detail.text(17, 17, u"A");  // reais
    detail.text(18, 18, TipoDescontoToString(titulo.TipoDesconto));
    detail.text(19, 19, titulo.CodigoMora());
    detail.zeroFilled(48, 56, NossoNumeroCompleto(titulo));
    detail.text(72, 72, BancoEmite(titulo) ? u"S" : u"N");
    // Instalment numbers belong to booklets only. For other slips, or a number of zero, the
    // columns keep what a new record has.
    if (carne && titulo.Parcela() > 0) detail.count(75, 76, titulo.Parcela(), u"Parcela");
    if (carne && titulo.TotalParcelas() > 0) detail.count(77, 78, titulo.TotalParcelas(), u"TotalParcelas");
    detail.cents(83, 92, titulo.ValorDescontoAntDia, u"ValorDescontoAntDia");
    detail.percent(93, 96, titulo.MultaEmPercentual(), u"PercentualMulta");
    detail.text(109, 110, Movimento400(titulo));
    EscreverDocumento400(detail, titulo);
    detail.text(149, 149, EspecieDocToCodigo(titulo));
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.date(174, 179, DataDesconto400(titulo));
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    // Anything that is not a company goes out as a person, including a payer of undefined type.
    detail.text(219, 219, TipoInscricaoDe(sacado) == pJuridica ? u"2" : u"1");
    detail.document(221, 234, sacado.CNPJCPF);
    detail.text(235, 274, RemoveAccents(sacado.NomeSacado));
    detail.zeros(315, 325);
    detail.text(327, 334, DigitsOnly(sacado.CEP));
    ComRegistro() ? EscreverComRegistro400(detail, titulo) : EscreverSemRegistro400(detail, sacado);
    return detail;
}

void TOrvoBancoSicredi::EscreverComRegistro400(Record400& detail, const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    detail.text(2, 3, u"AA");
    detail.text(63, 70, FormatDateTime(u"yyyymmdd", Now()));
    // The letter says which other data is being changed, so it is written for this occurrence
    // alone.
    if (titulo.OcorrenciaOriginal.Tipo == toRemessaOutrasOcorrencias) {
        detail.text(71, 71, CompOcorrenciaOutrosDadosToCodigo(titulo.OcorrenciaOriginal.ComplementoOutrosDados));
    }
    detail.text(74, 74, BancoEmite(titulo) ? u"A" : u"B");
    detail.text(150, 150, titulo.Aceite == atSim ? u"S" : u"N");
    // The protest and listing instructions have separate columns here, so both can go out
    // together, whereas segment P has room for one.
    detail.text(157, 160, InstrucaoAutomatica(titulo, titulo.DataProtesto(), u"DiasDeProtesto"));
    detail.text(193, 196, InstrucaoAutomatica(titulo, titulo.DataNegativacao(), u"DiasDeNegativacao"));
    detail.zeros(197, 205);
    detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
    detail.zeros(220, 220);
    detail.text(275, 314, RemoveAccents(RuaNumeroBairro(sacado) + u"," + sacado.Cidade + u"," + sacado.UF));
    detail.zeros(335, 339);
    // Manual 9.2: the guarantor's document "alinhado à direita e zeros à esquerda", as in record 6.
    if (!Trim(sacado.SacadoAvalista->CNPJCPF).empty()) detail.document(340, 353, sacado.SacadoAvalista->CNPJCPF);
    detail.text(354, 394, RemoveAccents(sacado.Avalista()));
}

// Writes four message lines starting at the zero-based index primeira, which the caller gives as 0
// or 4.
Record400 TOrvoBancoSicredi::Mensagem400(const TOrvoTitulo& titulo, int primeira) const {
    Record400 message;
    message.text(1, 2, u"5E");
    message.zeroFilled(3, 7, Cedente().CodigoCedente, u"CodigoCedente");
    // Ten columns identify the title: its document number when registered, otherwise the nosso
    // número with zeros in front.
    message.text(8, 17,
                 ComRegistro() ? titulo.NumeroDocumento.str() : PadLeftText(NossoNumeroCompleto(titulo), 10, u'0'));
    message.text(19, 19, ComRegistro() || primeira > 0 ? u"A" : u"C");
    // Each line takes 82 columns, two for its number and eighty for its text, so the blocks start
    // at 20, 102, 184 and 266 and the last ends at 347. With primeira at 4 the lines are numbered
    // 5 to 8. A six-line message still asks for indexes 6 and 7, so LinhaMensagem has to accept an
    // index past the end.
    for (int linha = primeira, coluna = 20; coluna < 347; ++linha, coluna += 82) {
        message.number(coluna, coluna + 1, linha + 1);
        message.text(coluna + 2, coluna + 81, titulo.LinhaMensagem(static_cast<std::size_t>(linha)));
    }
    return message;
}

// Columns 1-26 are the same in records 6 and 7; the callers fill in the rest from column 27.
Record400 TOrvoBancoSicredi::Complemento400(TextView tipo, const TOrvoTitulo& titulo) const {
    Record400 record;
    record.text(1, 1, tipo);
    record.rightAligned(2, 16, NossoNumeroCompleto(titulo));
    record.text(17, 26, titulo.NumeroDocumento);
    return record;
}

Record400 TOrvoBancoSicredi::Avalista400(const TOrvoTitulo& titulo) const {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;

    Record400 guarantor = Complemento400(u"6", titulo);
    guarantor.zeros(27, 31);
    guarantor.document(32, 45, avalista.CNPJCPF);
    guarantor.text(46, 86, RemoveAccents(avalista.NomeAvalista));
    guarantor.text(87, 131, RemoveAccents(RuaNumeroBairro(avalista) + u"," + avalista.Complemento));
    guarantor.text(132, 151, RemoveAccents(avalista.Cidade));
    guarantor.text(152, 159, DigitsOnly(avalista.CEP));
    guarantor.text(160, 161, avalista.UF);
    return guarantor;
}

Record400 TOrvoBancoSicredi::Desconto400(const TOrvoTitulo& titulo) const {
    Record400 discount = Complemento400(u"7", titulo);
    discount.document(27, 40, titulo.Sacado.CNPJCPF);
    // Written whether or not the guarantor was complete enough for a record of its own.
    discount.document(41, 54, titulo.Sacado.SacadoAvalista->CNPJCPF);
    discount.date(55, 60, Desde2000(titulo.DataDesconto2));
    discount.cents(61, 73, titulo.ValorDesconto2, u"ValorDesconto2");
    discount.zeros(74, 92);  // third discount
    return discount;
}

Record400 TOrvoBancoSicredi::MontarTrailler400() const {
    Record400 trailer;
    trailer.text(1, 5, u"91748");
    trailer.zeroFilled(6, 10, Cedente().CodigoCedente, u"CodigoCedente");
    return trailer;
}

// ---- CNAB 240

Text TOrvoBancoSicredi::TipoInscricaoHeader240ToCodigo() const {
    return Text(CodigoPessoa240(Cedente().TipoInscricao));  // neither a person nor a company: "9"
}

// The base class fills the header first and the bank's own columns then replace its values, so the
// call has to stay at the top. Capitals come last to cover every field.
Record240 TOrvoBancoSicredi::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.digits(59, 70, Cedente().Conta(), u"Conta");
    header.text(167, 171, u"01600");  // recording density
    header.upperCase();
    return header;
}

Record240 TOrvoBancoSicredi::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.digits(54, 58, Cedente().Agencia(), u"Agencia");
    header.digits(60, 71, Cedente().Conta(), u"Conta");
    header.text(72, 72, Cedente().ContaDigito);
    header.upperCase();
    return header;
}

Text TOrvoBancoSicredi::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // P and Q are built as named values because C++ does not fix the order in which arguments are
    // evaluated. This way NovoSegmento runs for P, then Q, then R.
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    return UpperCaseLatin(JoinRecords(p, q, SegmentoR(titulo)));
}

Record240 TOrvoBancoSicredi::SegmentoP(const TOrvoTitulo& titulo) {
    const Text movimento = Movimento240(titulo);

    Record240 p = NovoSegmento(u"P", movimento);
    EscreverContaP(p, Cedente());
    p.blank(23, 23);
    p.digits(24, 35, Cedente().Conta(), u"Conta");
    // The number stands at the left: nine digits are followed by eleven zeros.
    p.text(38, 57, PadRightText(NossoNumeroCompleto(titulo), 20, u'0'));
    p.text(58, 59, u"11");  // simple collection, registered
    p.number(60, 60, Cedente().TipoDocumento);
    p.text(61, 62, EmissaoDistribuicao240(Cedente().ResponEmissao, u"22"));
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 105);  // collecting agency
    p.text(107, 108, EspecieDocToCodigo(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, CodigoMoraOuValorDia(titulo));
    p.date(119, 126, titulo.DataMoraJuros);
    p.text(142, 142, CodigoTipoDesconto240(titulo.TipoDesconto, titulo.ValorDesconto));
    p.date(143, 150, LimiteDoDesconto(titulo, titulo.ValorDesconto, titulo.DataDesconto));
    EscreverValoresP(p, titulo);
    p.text(196, 220, titulo.SeuNumero);
    p.text(221, 223, ProtestoOuNegativacao(titulo));
    // Replaces only the first of the three columns just written, so it must come after them: "810"
    // becomes "910" and "300" becomes "900".
    if (movimento == u"75" || movimento == u"76") p.text(221, 221, u"9");  // cancels the listing
    p.text(224, 227, u"1060");                                             // written off after sixty days
    p.text(228, 229, u"09");                                               // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoSicredi::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;
    const TOrvoSacadoAvalista& avalista = *sacado.SacadoAvalista;

    Record240 q = NovoSegmento(u"Q", Movimento240(titulo));
    q.text(18, 18, CodigoPessoa240(TipoInscricaoDe(sacado)));
    q.document(19, 33, sacado.CNPJCPF);
    q.text(34, 73, RemoveAccents(sacado.NomeSacado));
    // Without a number the street goes alone, so no comma is left hanging.
    q.text(74, 113, Trim(sacado.Numero.empty() ? sacado.Logradouro.str() : sacado.Logradouro + u", " + sacado.Numero));
    q.text(114, 128, RemoveAccents(sacado.Bairro));
    q.digits(129, 136, sacado.CEP);
    q.text(137, 151, RemoveAccents(sacado.Cidade));
    q.text(152, 153, sacado.UF);
    q.text(154, 154, TipoInscricaoDe(avalista) == pOutras ? u"0" : PessoaAvalistaToCodigo(titulo));
    q.document(155, 169, avalista.CNPJCPF);
    q.text(170, 209, RemoveAccents(avalista.NomeAvalista));
    q.zeros(210, 212);
    return q;
}

Record240 TOrvoBancoSicredi::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", Movimento240(titulo));
    r.text(18, 18, CodigoTipoDesconto240(titulo.TipoDesconto2, titulo.ValorDesconto2));
    r.date(19, 26, LimiteDoDesconto(titulo, titulo.ValorDesconto2, titulo.DataDesconto2));
    r.cents(27, 41, titulo.ValorDesconto2, u"ValorDesconto2");
    r.text(42, 42, TipoDescontoToString(titulo.TipoDesconto2));  // the third discount's code, which the model has not
    r.zeros(43, 65);                                             // third discount
    r.text(66, 66, u"2");                                        // the fine is a percentage
    // A fine without a date of its own gets one from MontarDataMulta.
    r.date(67, 74, titulo.DataMulta.IsSet() ? titulo.DataMulta : MontarDataMulta(titulo));
    // A negative percentage is sent as zero.
    r.percent(75, 89, std::max(titulo.MultaEmPercentual(), 0.0), u"PercentualMulta");
    EscreverFimR(r, titulo);
    return r;
}

}  // namespace pelmo
