/*
 * Builds Banco da Amazônia's CNAB 240 remittance and raises for a CNAB 400 one. The headers start
 * from the family's records and replace the columns that this bank fills differently.
 * GerarRegistroTransacao240 turns a title into segments P, Q and R under one movement code, after
 * it has translated the species that segment P writes. NossoNumero240 gives that segment the
 * title's number, with or without its check digit.
 */
#include <algorithm>

#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "banks/brasil/OrvoBancoAmazonia.h"
#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"
#include "platform/files/Files.h"

namespace pelmo {
namespace {

constexpr Especie kEspeciesAmazonia[] = {
    {u"DM", u"02"}, {u"DS", u"04"}, {u"NP", u"12"}, {u"NS", u"16"}, {u"RC", u"17"}, {u"ND", u"19"},
};

// Marked noreturn so that MontarHeader400, which has to return a Record, can end with this call.
[[noreturn]] void RecusarCnab400() {
    throw Exception(u"CNAB 400 não implementado.");
}

/// A term of up to five days is sent as working days, a longer one as calendar days.
TextView CodigoProtesto(const TOrvoTitulo& titulo) {
    // Without a protest date after the due date the title goes out as "3", not to be protested.
    if (!titulo.AposVencimento(titulo.DataProtesto())) return u"3";
    // The fifth day still counts as short: for a title due on the 10th, a protest on the 15th
    // gives "2" and one on the 16th gives "1".
    return titulo.DataProtesto() <= titulo.Vencimento().AddDays(5) ? u"2" : u"1";
}

}  // namespace

Text TOrvoBancoAmazonia::CalcularNomeArquivoRemessa() const {
    // A name set on the Boleto is used as it is, without looking whether the file exists; only
    // generated names avoid existing files.
    if (!Boleto().NomeArqRemessa.empty()) return NoDiretorioRemessa(Boleto().NomeArqRemessa);
    const Text prefixo = u"VAN_AMZ" + FormatDateTime(u"yyyymmdd", Now()) +
                         PadLeftText(Cedente().CodigoCedente, 10, u'0') +
                         (EhCnab240() ? u"_CNAB240REM." : u"_CNAB400REM.");
    // Takes the first free number, which becomes the extension because the prefix ends in a point.
    // With 001 and 002 in the directory the name ends in "_CNAB240REM.003". The date in the prefix
    // starts the count anew each day.
    for (int numero = 1; numero <= 999; ++numero) {
        Text nome = NoDiretorioRemessa(prefixo + ZeroPadInt(numero, 3));
        if (!FileExists(nome)) return nome;
    }
    throw Exception(u"Os 999 nomes de arquivo de remessa do dia já existem em:\r\n" + Boleto().DirArqRemessa);
}

// ---- CNAB 400

Record TOrvoBancoAmazonia::MontarHeader400(int) const {
    RecusarCnab400();
}

void TOrvoBancoAmazonia::GerarRegistroTransacao400(TOrvoTitulo&, Lines&) {
    RecusarCnab400();
}

void TOrvoBancoAmazonia::GerarRegistroTrailler400(Lines&) {
    RecusarCnab400();
}

// ---- CNAB 240

Text TOrvoBancoAmazonia::MontarCampoConvenio(int largura) const {
    // Punctuation in the agreement is dropped before it is fitted to the field.
    return FitIdentifier(DigitsOnly(Cedente().Convenio), largura, u"Convenio");
}

Record240 TOrvoBancoAmazonia::MontarHeaderArquivo240(int NumeroRemessa) const {
    // The family's record comes first and the writes below replace its columns, so their order
    // must stay.
    Record240 header = TOrvoFamiliaBrasil::MontarHeaderArquivo240(NumeroRemessa);
    header.text(73, 102, RemoveAccents(Cedente().Nome));
    header.text(103, 132, u"BANCO DA AMAZONIA");
    header.text(164, 166, u"090");  // layout version
    header.zeros(167, 171);
    header.text(192, 211, Boleto().Homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO");
    return header;
}

Record240 TOrvoBancoAmazonia::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaBrasil::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"047");  // layout version
    header.text(74, 103, RemoveAccents(Cedente().Nome));
    return header;
}

Text TOrvoBancoAmazonia::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    // Changes the title itself: "DM" becomes "02", which segment P then writes. A species not in
    // the table stays as it is, so generating the title again does not translate it twice.
    if (const auto especie = BuscarEspecie(kEspeciesAmazonia, titulo.EspecieDoc)) titulo.EspecieDoc = *especie;

    // Worked out once, so the three segments of a title carry the same command.
    const Text movimento = CodigoComando({kRemessaBrasil240}, titulo);
    // Separate statements fix the order P, Q, R; as arguments of one call, C++ would leave the
    // order of their construction open.
    const Record240 p = SegmentoP(titulo, movimento);
    const Record240 q = SegmentoQ(titulo, movimento);
    const Record240 r = SegmentoR(titulo, movimento);
    return JoinRecords(p, q, r);
}

Text TOrvoBancoAmazonia::NossoNumero240(const TOrvoTitulo& titulo) const {
    // Runs before the test below, so a missing agreement raises even when the bank does the
    // numbering.
    const Text numero = FormatarNossoNumero(titulo);
    if (BancoNumera240(titulo)) return u"0";
    // Wallet "001", recognised by its size of 20, and agreements of seven digits go without a
    // digit. Under agreement "1234" the number 56 is sent as "56" followed by its digit.
    const bool comDigito = TamanhoNossoNumero(titulo) != 20 && Cedente().Convenio.size() != 7;
    return StripLeadingZeros(numero) + (comDigito ? CalcularDigitoVerificador(titulo) : Text{});
}

Record240 TOrvoBancoAmazonia::SegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 p = NovoSegmentoP(titulo, movimento);
    p.text(38, 57, NossoNumero240(titulo), u"NossoNumero");
    // The field has one column, so wallet "002" is sent as "2"; a wallet that is no number is sent
    // as "0".
    p.text(58, 58, IntToStr(TextToIntDef(titulo.Carteira(), 0)));
    // A document type below 1 is sent as 1.
    p.count(60, 60, std::max<int>(Cedente().TipoDocumento, 1), u"TipoDocumento");
    p.zeroFilled(101, 105, Cedente().Agencia(), u"Agencia");
    p.text(106, 106, MontarCampoAgenciaDigito());
    p.text(107, 108, titulo.EspecieDoc);
    // Only a positive interest is announced as "1"; a title with none goes out as "3".
    p.text(118, 118, titulo.ValorMoraJuros.IsPositive() ? u"1" : u"3");
    EscreverValoresP(p, titulo);
    p.text(221, 221, CodigoProtesto(titulo));
    // The term is counted from the due date, the same base that CodigoProtesto uses for the code
    // beside it.
    p.count(222, 223, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    p.zeros(224, 227);  // write-off
    return p;
}

Record240 TOrvoBancoAmazonia::SegmentoQ(const TOrvoTitulo& titulo, TextView movimento) {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record240 q = NovoSegmentoQ(titulo, movimento);
    // The payer's texts are written without accents, over the segment that the family has started.
    q.text(34, 73, RemoveAccents(sacado.NomeSacado));
    q.text(74, 113, RemoveAccents(sacado.Endereco()));
    q.text(114, 128, RemoveAccents(sacado.Bairro));
    q.rightAligned(129, 136, DigitsOnly(sacado.CEP));
    q.text(137, 151, RemoveAccents(sacado.Cidade));
    q.text(152, 153, RemoveAccents(sacado.UF));
    return q;
}

Record240 TOrvoBancoAmazonia::SegmentoR(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 r = NovoSegmento(u"R", movimento);
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), DataMultaComJuros(titulo));
    r.zeros(200, 231);  // no automatic debit
    return r;
}

Record240 TOrvoBancoAmazonia::MontarTraillerArquivo240() const {
    Record240 trailer = TOrvoFamiliaBrasil::MontarTraillerArquivo240();
    trailer.text(30, 35, fpTamanhoMaximoNossoNum == 20 ? u"000003" : u"");
    return trailer;
}

}  // namespace pelmo
