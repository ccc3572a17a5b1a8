/*
 * Builds the fields of Safra's own slip, completes the family's CNAB 400 detail and lays out the
 * CNAB 240 records. The 400 detail starts from the family's columns, then adds account,
 * instructions and fine, or throws when the title's instructions conflict. In 240, a title yields
 * segment P and, on an entry, also Q and R. Segment P adds the title to fTotais, which the batch
 * trailer writes, so the counters must be reset before a file and the trailer built after its last
 * title.
 */
#include "banks/safra/OrvoBancoSafra.h"

#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoBancoSafra::TOrvoBancoSafra(TOrvoBanco& owner) : TOrvoFamiliaSafra(owner) {
    fpNumero = kSafra;
    fpDigito = 7;
    fpTamanhoAgencia = 5;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 1;
}

// ---- The slip

Text TOrvoBancoSafra::Agencia() const {
    return FitDigits(Trim(Cedente().Agencia()), 5, u"Agencia");
}

Text TOrvoBancoSafra::ContaComDigito() const {
    return FitDigits(Trim(Cedente().Conta()), 8, u"Conta") + MontarCampoContaDigito();
}

Text TOrvoBancoSafra::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    const DigitoCalculado calculo = Modulo11(titulo.NossoNumero());
    // A remainder of 0 is the special case and gives 1; otherwise the digit that Modulo11 worked
    // out is used.
    return calculo.ModuloFinal == 0 ? u"1" : calculo.ToText();
}

Text TOrvoBancoSafra::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // With a one-character account digit this is 1 + 5 + 9 + 9 + 1 = 25 characters, the fixed
    // length of a barcode's free field. Any change of width in one part must be made up in
    // another.
    return Concat({u"7", Agencia(), ContaComDigito(), MontarCampoNossoNumero(titulo), u"2"});
}

Text TOrvoBancoSafra::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return FitDigits(titulo.NossoNumero(), 9, u"NossoNumero");
}

Text TOrvoBancoSafra::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Agencia(), u" / ", ContaComDigito()});
}

// ---- CNAB 400

// Safra's CNAB 400 layout (September 2010, notes 6.1.5 to 6.1.9): on an entry, a fine is instruction 16 in 157-158,
// with its date, rate and zeros in 206-218; a protest is instruction 10 in 159-160, with its days in 106-107. A title
// whose own instruction holds the place that either needs is refused: sent, it would ask for neither.
Record400 TOrvoBancoSafra::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = TOrvoFamiliaSafra::Detalhe400(titulo);
    detail.text(148, 149, Especie400(Trim(titulo.EspecieDoc), titulo));

    // Brought to two digits so that the comparisons below work on one form: "5" becomes "05", and
    // "00" stands for a free place.
    Text primeira = ZeroPadText(DigitosDe(titulo.Instrucao1, u"Instrucao1"), 2);
    Text segunda = ZeroPadText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2);
    // Limited to command 01, an entry; with other commands 206-218 keep what the family's detail
    // put there.
    const bool multa = titulo.TemMulta() && Movimento400(titulo) == u"01";
    // A 16 already present in either place is enough and nothing is moved. If it sits in the
    // second place, though, a title with protest days is refused further down, as that place is
    // then not free for 10.
    if (multa && primeira != u"16" && segunda != u"16") {
        if (primeira != u"00") {
            throw EFieldError(u"Instrucao1: \"" + primeira + u"\" toma o lugar da instrução 16 do Safra, a da multa");
        }
        primeira = u"16";
    }
    // The fine's date and rate take 206-218, the columns of the rebate: the bank would be told of one of the two.
    if (multa && titulo.ValorAbatimento.IsPositive()) {
        throw EFieldError(
            u"ValorAbatimento: as colunas 206-218 do Safra levam a multa deste título; o abatimento vai "
            u"num comando de abatimento à parte");
    }
    const bool protesta = titulo.AposVencimento(titulo.DataProtesto()) && titulo.DiasDeProtesto() > 0;
    // A text that is not a number counts as 0, that is, as no days given.
    const int diasInstrucao3 = TextToIntDef(titulo.Instrucao3, 0);
    // Both sources may be filled as long as they agree: 5 and 5 pass, 5 against 10 throws.
    if (protesta && diasInstrucao3 > 0 && diasInstrucao3 != titulo.DiasDeProtesto()) {
        throw EFieldError(u"Instrucao3: " + IntToStr(diasInstrucao3) + u" dias de protesto, e o título diz " +
                          IntToStr(titulo.DiasDeProtesto()));
    }
    // The title's own protest days come first; Instrucao3 counts only when the title has no valid
    // protest of its own. With 5 in Instrucao3 and no protest date, 5 days are sent together with
    // instruction 10.
    const int diasProtesto = protesta ? titulo.DiasDeProtesto() : diasInstrucao3;
    if (diasProtesto > 0) {
        if (segunda != u"00" && segunda != u"10") {
            throw EFieldError(u"Instrucao2: \"" + segunda + u"\" toma o lugar da instrução 10 do Safra, a do protesto");
        }
        segunda = u"10";
    }

    // Five digits of agency, eight of account and a one-character check digit fill the 14 columns.
    detail.text(18, 31, Agencia() + ContaComDigito());
    detail.text(38, 62, titulo.SeuNumero);
    // The name passed along follows the source of the days, so that an error points to the field
    // the user has to correct.
    detail.count(106, 107, diasProtesto, protesta ? u"DiasDeProtesto" : u"Instrucao3");
    detail.text(108, 108, titulo.Carteira());
    detail.zeros(143, 147);  // collecting agency
    detail.text(157, 158, primeira);
    detail.text(159, 160, segunda);
    // Comes after the family's detail has written its amounts, because it replaces what stands in
    // 206-218.
    if (multa) EscreverMulta400(detail, titulo);
    return detail;
}

// ---- CNAB 240

void TOrvoBancoSafra::ZerarContadores() {
    TOrvoBancoClass::ZerarContadores();
    // Without this the next file's batch trailer would still include the titles of the previous
    // one.
    fTotais = {};
}

void TOrvoBancoSafra::EscreverAgenciaConta240(Record240& record, int primeira) const {
    const TOrvoCedente& cedente = Cedente();
    // The agency is filled with zeros on the right, so 123 goes as 12300, while the account is
    // filled as a number. The whole block takes 20 columns: from 18 it ends at 37, from 53 at 72.
    record.text(primeira, primeira + 4, PadRightText(FitIdentifier(cedente.Agencia(), 5, u"Agencia"), 5, u'0'));
    record.text(primeira + 5, primeira + 5, cedente.AgenciaDigito);
    record.zeroFilled(primeira + 6, primeira + 17, cedente.Conta(), u"Conta");
    record.text(primeira + 18, primeira + 18, cedente.ContaDigito);
    record.blank(primeira + 19, primeira + 19);
}

Record240 TOrvoBancoSafra::MontarHeaderArquivo240(int NumeroRemessa) const {
    // The general header comes first and Safra's columns are written over it; upperCase stays last
    // so that it covers both.
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.zeroFilled(33, 52, Cedente().CodigoCedente, u"CodigoCedente");
    EscreverAgenciaConta240(header, 53);
    header.text(103, 132, u"BANCO SAFRA S/A");
    header.text(164, 171, u"08701600");  // layout version and density
    header.blank(172, 240);
    header.upperCase();
    return header;
}

Record240 TOrvoBancoSafra::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"045");  // layout version
    header.zeroFilled(34, 53, Cedente().CodigoCedente, u"CodigoCedente");
    // One column further right than in the file header, as the beneficiary code before it also
    // ends one column later, at 53.
    EscreverAgenciaConta240(header, 54);
    header.date(200, 207, Boleto().DataCreditoLanc);
    header.upperCase();
    return header;
}

Text TOrvoBancoSafra::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    const Text movimento = CodigoComando(RemessaSantander240(), titulo);
    // Works on the title itself, so it has to run before SegmentoP, which writes the protest
    // columns from it.
    DefinirCodigoProtesto(titulo, TipoDiasProtestoToCodigo(titulo));

    Text segments = SegmentoP(titulo, movimento).str();
    // Commands other than an entry consist of segment P alone.
    if (movimento != u"01") return segments;
    AppendRecord(segments, SegmentoQ(titulo, movimento));
    AppendRecord(segments, SegmentoR(titulo, movimento));
    return segments;
}

Record240 TOrvoBancoSafra::SegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    const TOrvoCedente& cedente = Cedente();
    const Text juros = MontarCodigoMoraJuros(titulo);

    Record240 p = NovoSegmento(u"P", movimento);
    EscreverAgenciaConta240(p, 18);
    p.text(38, 57, titulo.NossoNumero(), u"NossoNumero");
    p.text(58, 58, titulo.Carteira());
    p.text(59, 59, cedente.TipoCarteira == tctRegistrada ? u"1" : u"2");
    p.text(60, 60, cedente.TipoDocumento == 2 ? u"2" : u"1");
    // Besides giving the portfolio code, this call adds the value to the batch totals. Building
    // segment P twice for one title would count it twice.
    p.text(61, 61, fTotais.Somar(cedente.CaracTitulo, titulo.ValorDocumento()));
    p.text(62, 62, u"2");
    EscreverDocumentoP(p, titulo);
    // Has to stay after EscreverDocumentoP, or the document number would take these columns back.
    p.text(63, 77, titulo.NossoNumero(), u"NossoNumero");  // again, in place of the document number
    p.text(101, 105, PadRightText(FitIdentifier(cedente.Agencia(), 5, u"Agencia"), 5, u'0'));
    p.text(107, 108, EspecieSantander240(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, juros);
    p.date(119, 126, MontarDataMoraJuros(titulo));
    EscreverQuantiasP(p, titulo);
    // Must follow EscreverQuantiasP for the rate to remain; 127-141 are exactly the 15 columns
    // requested.
    if (juros == u"2") p.text(127, 141, MontarValorMoraJuros(15, titulo));  // a monthly rate in place of cents
    p.text(142, 142, MontarCodigoDesconto(titulo));
    p.date(143, 150, MontarDataDesconto(titulo));
    p.text(196, 220, titulo.SeuNumero);
    EscreverProtestoP(p, titulo);
    p.text(224, 224, Trim(titulo.Instrucao2));
    p.count(225, 227, DiasAteBaixa(titulo), u"dias até DataBaixa");
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoSafra::SegmentoQ(const TOrvoTitulo& titulo, TextView movimento) {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record240 q = NovoSegmento(u"Q", movimento);
    // A guarantor without a document gets kind 0 instead of a code worked out from the title.
    EscreverPartesQ(q, sacado, sacado.SacadoAvalista->CNPJCPF.empty() ? u"0" : PessoaAvalistaToCodigo(titulo));
    // Corrects the kind that EscreverPartesQ wrote for a payer whose kind is unknown, so it must
    // come after that call.
    if (TipoInscricaoDe(sacado) == pNenhum) q.text(18, 18, u"0");
    q.number(210, 212, fpNumero);
    q.text(213, 232, titulo.NossoNumero(), u"NossoNumero");
    return q;
}

Record240 TOrvoBancoSafra::SegmentoR(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 r = NovoSegmento(u"R", movimento);
    // A discount takes 1 column of code, 8 of date and 15 of value, 24 in all: 18-41 is one whole
    // discount and 42-65 the next.
    r.zeros(18, 41);                               // second discount
    r.text(42, 42, MontarCodigoDesconto(titulo));  // the third repeats segment P's
    r.date(43, 50, MontarDataDesconto(titulo));
    r.cents(51, 65, titulo.ValorDesconto, u"ValorDesconto");
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    EscreverMensagensR(r, titulo);
    return r;
}

Record240 TOrvoBancoSafra::MontarTraillerLote240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerLote240();
    // The totals are complete only once segment P of every title in the batch has been built.
    fTotais.Escrever(trailer);
    return trailer;
}

Text TOrvoBancoSafra::MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const {
    // A zero or negative value gives 3. SegmentoP compares the result with 2 to choose between a
    // rate and cents.
    return Text(titulo.ValorMoraJuros.IsPositive() ? CodigoMoraOuValorDia(titulo) : u"3");
}

Text TOrvoBancoSafra::MontarCodigoDesconto(const TOrvoTitulo& titulo) const {
    // The comparison relies on the order of the enumeration: a kind declared after
    // tdPercentualAteDataInformada is refused, so inserting one before it would let it through to
    // the lookup.
    if (titulo.TipoDesconto > tdPercentualAteDataInformada) RaiseSemCodigo(u"TipoDesconto");
    return CodigoTipoDesconto240(titulo.TipoDesconto, titulo.ValorDesconto);
}

}  // namespace pelmo
