/*
 * Builds what goes out to Santander: the number fields printed on the slip and the records of the
 * remittance files. The record methods mostly let the base class or a shared helper fill the
 * standard columns and then overwrite those where this bank differs, so the base call has to come
 * first. For CNAB 240, GerarRegistroTransacao240 settles the title's instructions and then joins
 * segments P, Q, R and S, as far as the movement and the title call for them.
 */
#include "banks/santander/OrvoBancoSantander.h"

#include <algorithm>

#include "banks/common/Cnab240.h"
#include "banks/santander/Segmentos.h"

namespace pelmo {

// These widths are used beyond this file: the return reader pads accounts with zeros to
// fpTamanhoConta and compares bank numbers with fpNumero, so a change here also changes how
// returns are matched.
TOrvoBancoSantander::TOrvoBancoSantander(TOrvoBanco& owner) : TOrvoFamiliaSantander(owner) {
    fpNumero = 33;
    fpDigito = 7;
    fpNome = u"BANCO SANTANDER";
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoCarteira = 3;
    fpTamanhoConta = 11;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 30;
    fpDensidadeGravacao = u"0";
}

// ---- The slip

Text TOrvoBancoSantander::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return titulo.NossoNumero();
}

// The parts add up to 1 + 7 + 13 + 1 + 3 = 25 digits, the fixed size of a barcode's free field.
// The 13 are the 12 digits of the number plus its check digit. Changing one width means making up
// for it in another.
Text TOrvoBancoSantander::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return u"9" + FitDigits(Trim(Cedente().CodigoCedente), 7, u"CodigoCedente") +
           FitDigits(Trim(titulo.NossoNumero() + CalcularDigitoVerificador(titulo)), 13, u"NossoNumero") + u"0" +
           FitDigits(Cedente().Modalidade, 3, u"Modalidade");
}

void TOrvoBancoSantander::NormalizarCarteira(TOrvoTitulo& titulo) const {
    // Read once before the loop, so a wallet number just stored is not itself taken for a code by
    // a later row. Text that is not a number counts as 0, and a wallet that matches no row stays
    // as it was.
    const int codigo = TextToIntDef(titulo.Carteira(), 0);
    for (const CarteiraSantander& carteira : kCarteirasSantander) {
        if (carteira.Codigo == codigo) titulo.SetCarteira(IntToStr(carteira.Numero));
    }
}

Text TOrvoBancoSantander::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return FitDigits(Trim(titulo.NossoNumero()), 12, u"NossoNumero") + u" " + CalcularDigitoVerificador(titulo);
}

Text TOrvoBancoSantander::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return ComDigito(Cedente().Agencia(), Cedente().AgenciaDigito) + u"/" + Cedente().CodigoCedente;
}

// ---- CNAB 400

int TOrvoBancoSantander::CodigoOutraCarteira(const TOrvoTitulo& titulo) const {
    return TextToIntDef(LeftText(titulo.Carteira(), 1), 0);
}

Record400 TOrvoBancoSantander::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail = TOrvoFamiliaSantander::Detalhe400(titulo);
    detail.date(102, 107, titulo.DataMulta);
    detail.rightAligned(148, 149, EspecieNumerica400(titulo));
    return detail;
}

// ---- CNAB 240

Record240 TOrvoBancoSantander::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.text(17, 17, TipoInscricaoToCodigo());
    header.document(18, 32, Cedente().CNPJCPF());
    header.rightAligned(33, 47, FitIdentifier(Cedente().CodigoTransmissao, 15, u"CodigoTransmissao"));
    header.blank(48, 72);
    header.blank(152, 157);  // no time of day
    header.blank(167, 240);
    return header;
}

Record240 TOrvoBancoSantander::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    // Must come before the next line: the transmission code at 54-68 lies inside the blanked 34-73
    // and would be wiped out if the order were reversed.
    header.blank(34, 73);
    header.rightAligned(54, 68, FitIdentifier(Cedente().CodigoTransmissao, 15, u"CodigoTransmissao"));
    header.blank(200, 207);
    return header;
}

// Changes the title before any segment is built, because segment P reads its instruction fields,
// for example Instrucao2 for column 224.
Text TOrvoBancoSantander::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    titulo.Instrucao1 = Text(Trim(titulo.Instrucao1));
    DefinirCodigoProtesto(titulo, TipoDiasProtestoToCodigo(titulo));
    DefinirCodigoBaixa(titulo);

    Text segments = SegmentoP(titulo).str();
    // Movements other than an entry, "01", send segment P alone. An entry sends P, Q and S, with R
    // in between only when there is a fine.
    if (CodigoMovimento(titulo) != u"01") return segments;
    AppendRecord(segments, SegmentoQ(titulo));
    if (titulo.TemMulta()) AppendRecord(segments, SegmentoR(titulo));
    AppendRecord(segments, SegmentoS(titulo));
    return segments;
}

Record240 TOrvoBancoSantander::SegmentoP(const TOrvoTitulo& titulo) {
    const TOrvoCedente& cedente = Cedente();
    // Nine digits plus one check digit fill the ten columns of 23-32, and the same text goes again
    // into 33-42. A missing check digit becomes "0", so the width holds.
    const Text conta =
        FitDigits(DigitsOnly(cedente.Conta()), 9, u"Conta") + ZeroPadText(DigitsOnly(cedente.ContaDigito), 1);

    Record240 p = NovoSegmento(u"P", CodigoMovimento(titulo));
    p.zeroFilled(18, 22, DigitsOnly(cedente.Agencia()) + cedente.AgenciaDigito, u"Agencia");
    p.text(23, 32, conta);
    p.text(33, 42, conta);
    p.text(45, 57, FitDigits(titulo.NossoNumero() + CalcularDigitoVerificador(titulo), 13, u"NossoNumero"));
    p.text(58, 58, CaracTituloToCodigo(titulo));
    p.text(59, 59, cedente.TipoCarteira == tctRegistrada ? u"1" : u"2");
    p.text(60, 60, cedente.TipoDocumento == 2 ? u"2" : u"1");
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 105);  // collecting agency
    p.text(107, 108, EspecieDocToCodigo(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    EscreverQuantiasP(p, titulo);
    EscreverJurosP(p, titulo);
    p.text(142, 142, MontarCodigoDesconto(titulo));
    p.date(143, 150, MontarDataDesconto(titulo));
    p.text(196, 220, titulo.SeuNumero);
    EscreverProtestoP(p, titulo);
    p.text(224, 224, titulo.Instrucao2);
    p.zeros(225, 225);
    p.count(226, 227, DiasAteBaixa(titulo), u"dias até DataBaixa");
    p.zeros(228, 229);
    return p;
}

void TOrvoBancoSantander::EscreverJurosP(Record240& p, const TOrvoTitulo& titulo) const {
    // Tests the amount as it will look after truncation. With two decimal places, 0.004 becomes
    // 0.00, so the title goes out with code "3" for no interest instead of a charge of zero. The
    // clamp keeps the configured number of places between 0 and 4.
    const bool cobra = TruncateDecimals(titulo.ValorMoraJuros, std::clamp(fpCasasDecimaisMoraJuros, 0, 4)).IsPositive();
    const Text codigo = cobra ? MontarCodigoMoraJuros(titulo) : u"3";
    p.text(118, 118, codigo);
    p.date(119, 126, cobra ? titulo.DataMoraJuros : TDateTime{});
    if (codigo == u"2") p.text(127, 141, MontarValorMoraJuros(15, titulo));  // a monthly rate in place of cents
}

Record240 TOrvoBancoSantander::SegmentoQ(const TOrvoTitulo& titulo) {
    Record240 q = NovoSegmento(u"Q", CodigoMovimento(titulo));
    EscreverPartesQ(q, titulo.Sacado, PessoaAvalistaToCodigo(titulo));
    q.zeros(210, 221);
    return q;
}

Record240 TOrvoBancoSantander::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", CodigoMovimento(titulo));
    r.zeros(18, 41);  // second discount
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), titulo.DataMulta);
    EscreverMensagensR(r, titulo);
    return r;
}

Record240 TOrvoBancoSantander::SegmentoS(const TOrvoTitulo& titulo) {
    Record240 s = NovoSegmento(u"S", CodigoMovimento(titulo));
    s.text(18, 18, u"2");
    std::size_t linha = 2;  // the first two belong to segment R
    for (int coluna = 19; coluna < 218; coluna += 40) s.text(coluna, coluna + 39, titulo.LinhaMensagem(linha++));
    return s;
}

Record240 TOrvoBancoSantander::MontarTraillerLote240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerLote240();
    trailer.blank(24, 115);
    return trailer;
}

Record240 TOrvoBancoSantander::MontarTraillerArquivo240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerArquivo240();
    trailer.blank(30, 35);
    return trailer;
}

}  // namespace pelmo
