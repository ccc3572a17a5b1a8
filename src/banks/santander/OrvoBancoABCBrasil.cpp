#include "banks/santander/OrvoBancoABCBrasil.h"

#include <algorithm>

#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

/// Leaves segment P's protest code in `Instrucao1`: "3" for no protest, else the host's own code or "1".
void ConferirCodigoProtesto(TOrvoTitulo& titulo) {
    titulo.Instrucao1 = titulo.AposVencimento(titulo.DataProtesto()) ? Text(Trim(titulo.Instrucao1)) : u"3";
    if (titulo.Instrucao1.empty()) titulo.Instrucao1 = u"1";
    if (!EhCodigoProtesto(titulo.Instrucao1)) throw Exception(u"Código de protesto informado incorretamente!");
}

/// Calendar days, whatever the time of day of either date.
std::int64_t DiasAteProtesto(const TOrvoTitulo& titulo) {
    const TDateTime protesto = titulo.DataProtesto();
    return titulo.AposVencimento(protesto) ? protesto.DayNumber() - titulo.Vencimento().DayNumber() : 0;
}

TextView TipoAvalista(const TOrvoSacadoAvalista& avalista) {
    if (!avalista.TemInscricao()) return u"0";
    const TOrvoPessoa pessoa = TOrvoBancoClass::TipoInscricaoDe(avalista);
    return pessoa == pNenhum ? u" " : CodigoPessoa240(pessoa);
}

void EscreverNotaY(Record240& y, int primeira, const TOrvoDadosNFe& nota) {
    y.text(primeira, primeira + 14, nota.NumNFe);
    y.cents(primeira + 15, primeira + 29, nota.ValorNFe, u"ValorNFe");
    y.date(primeira + 30, primeira + 37, nota.EmissaoNFe);
    y.text(primeira + 38, primeira + 81, nota.ChaveNFe);
}

}  // namespace

TOrvoBancoABCBrasil::TOrvoBancoABCBrasil(TOrvoBanco& owner) : TOrvoFamiliaSantander(owner) {
    fpNumero = 246;
    fpDigito = 2;
    fpNome = u"ABC Brasil";
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 3;
}

// ---- The slip

Text TOrvoBancoABCBrasil::LocalPagamentoPadrao() const {
    return u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso";
}

Text TOrvoBancoABCBrasil::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return Modulo10(Agencia4() + FitDigits(Cedente().Modalidade, 3, u"Modalidade") + titulo.NossoNumero()).ToText();
}

Text TOrvoBancoABCBrasil::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    // A shorter modality or operation stays short, and the barcode's size refuses it by name.
    return Concat({Agencia4(), FitIdentifier(cedente.Modalidade, 3, u"Modalidade"),
                   FitIdentifier(cedente.Operacao, 7, u"Operacao"), FitDigits(titulo.NossoNumero(), 10, u"NossoNumero"),
                   CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoABCBrasil::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({Cedente().Modalidade, u"/", titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- CNAB 400

int TOrvoBancoABCBrasil::CodigoOutraCarteira(const TOrvoTitulo& titulo) const {
    if (TextToIntDef(titulo.Carteira(), 0) != 0) RaiseSemCodigo(u"Carteira (" + titulo.Carteira() + u")");
    return 0;
}

/// The transmission code, zeros on the right.
Text TOrvoBancoABCBrasil::CodigoTransmissao400() const {
    return PadRightText(FitIdentifier(Trim(Cedente().CodigoTransmissao), 20, u"CodigoTransmissao"), 20, u'0');
}

Record400 TOrvoBancoABCBrasil::Detalhe400(const TOrvoTitulo& titulo) const {
    const auto especie = BuscarEspecie(std::span(kEspeciesSantander400).first(6), Trim(titulo.EspecieDoc));

    Record400 detail = TOrvoFamiliaSantander::Detalhe400(titulo);
    detail.text(18, 37, CodigoTransmissao400());  // as its message records, unlike Santander's
    detail.text(2, 3, DocumentCharacters(Cedente().CNPJCPF()).size() > 12 ? u"02" : u"01");
    detail.date(102, 107, Desde2000(titulo.DataMoraJuros));  // the fine starts with the interest
    detail.text(148, 149, especie.value_or(titulo.EspecieDoc));
    if (Cedente().TipoInscricao != pJuridica) detail.text(352, 381, titulo.Sacado.Avalista());
    return detail;
}

Record400 TOrvoBancoABCBrasil::Mensagem400(TextView linha) const {
    Record400 message = TOrvoFamiliaSantander::Mensagem400(linha);
    message.text(18, 37, CodigoTransmissao400());
    return message;
}

// ---- CNAB 240

void TOrvoBancoABCBrasil::ZerarContadores() {
    TOrvoBancoClass::ZerarContadores();
    fTotais = {};
}

void TOrvoBancoABCBrasil::EscreverCedente240(Record240& header, int primeira) const {
    header.text(primeira, primeira + 19, Cedente().Convenio, u"Convenio");
    header.text(primeira + 20, primeira + 39, Cedente().Convenio,
                u"Convenio");  // again, in place of agency and account
    header.text(primeira + 40, primeira + 69, RemoveAccents(UpperCaseLatin(Cedente().Nome)));
}

Record240 TOrvoBancoABCBrasil::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    EscreverCedente240(header, 33);
    header.text(103, 132, u"BANCO ABC BRASIL");
    header.text(164, 171, u"04000000");  // layout version and density
    header.zeros(192, 211);
    header.zeros(226, 228);
    return header;
}

Record240 TOrvoBancoABCBrasil::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"030");  // layout version
    EscreverCedente240(header, 34);
    return header;
}

Text TOrvoBancoABCBrasil::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    Cedente().TipoCarteira = tctRegistrada;
    Cedente().TipoDocumento = 2;
    Cedente().ResponEmissao = tbCliEmite;
    ConferirCodigoProtesto(titulo);
    DefinirCodigoBaixa(titulo);

    Text segments = SegmentoP(titulo).str();
    AppendRecord(segments, SegmentoQ(titulo));
    AppendRecord(segments, SegmentoR(titulo));
    if (!titulo.ListaDadosNFe->IsEmpty()) AppendRecord(segments, SegmentoY(titulo));
    return segments;
}

Record240 TOrvoBancoABCBrasil::SegmentoP(const TOrvoTitulo& titulo) {
    const Text digito = CalcularDigitoVerificador(titulo);
    const TDateTime desconto = MontarDataDesconto(titulo);

    Record240 p = NovoSegmento(u"P", Movimento240(titulo));
    p.text(18, 37, Cedente().Convenio, u"Convenio");
    p.text(38, 46, u"500000110");
    p.text(47, 56, FitDigits(titulo.NossoNumero(), 10, u"NossoNumero"));
    p.text(57, 57, digito);
    p.text(58, 58, fTotais.Somar(titulo.CaracTitulo, titulo.ValorDocumento()));
    p.text(59, 61, u"122");  // registered, book-entry, issued by the beneficiary
    p.text(62, 62, Cedente().IdentDistribuicao == tbBancoDistribui ? u"1" : u"2");
    EscreverDocumentoP(p, titulo);
    p.text(63, 77, titulo.SeuNumero);
    p.zeros(101, 106);        // collecting agency
    p.text(107, 108, u"02");  // the species, whatever the title says
    p.text(109, 109, titulo.Aceite == atSim ? u"S" : u"N");
    p.text(118, 118, titulo.ValorMoraJuros.IsPositive() ? u"1" : u"3");
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, desconto.IsSet() ? u"1" : u"0");
    p.date(143, 150, desconto);
    EscreverQuantiasP(p, titulo);
    p.text(196, 220, titulo.NossoNumero() + digito);
    p.text(221, 221, titulo.Instrucao1);
    p.count(222, 223, DiasAteProtesto(titulo), u"DiasDeProtesto");
    p.text(224, 224, titulo.Instrucao2);
    p.count(225, 227, DiasAteBaixa(titulo), u"dias até DataBaixa");
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoABCBrasil::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;
    const Text endereco = Trim(sacado.Logradouro) + u" " + Trim(sacado.Numero);

    Record240 q = NovoSegmento(u"Q", Movimento240(titulo));
    EscreverPartesQ(q, sacado, TipoAvalista(*sacado.SacadoAvalista));
    q.text(74, 113, Trim(TrimRight(endereco) + u" " + Trim(sacado.Complemento)));
    q.zeros(210, 212);
    return q;
}

Record240 TOrvoBancoABCBrasil::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", Movimento240(titulo));
    r.zeros(18, 65);  // second and third discounts
    r.text(66, 66, titulo.TemMulta() ? u"2" : u"1");
    r.date(67, 74, MontarDataMoraJuros(titulo));  // the fine starts with the interest
    r.percent(75, 89, std::max(titulo.MultaEmPercentual(), 0.0), u"PercentualMulta", 4);
    EscreverMensagensR(r, titulo);
    return r;
}

Record240 TOrvoBancoABCBrasil::SegmentoY(const TOrvoTitulo& titulo) {
    const TOrvoListadeNFes& notas = *titulo.ListaDadosNFe;

    Record240 y = NovoSegmento(u"Y", Movimento240(titulo));
    y.text(18, 19, u"52");  // invoices: there is room for two
    EscreverNotaY(y, 20, notas[0]);
    y.zeros(117, 183);
    if (notas.Count() > 1) EscreverNotaY(y, 102, notas[1]);
    return y;
}

Record240 TOrvoBancoABCBrasil::MontarTraillerLote240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerLote240();
    fTotais.Escrever(trailer);
    return trailer;
}

}  // namespace pelmo
