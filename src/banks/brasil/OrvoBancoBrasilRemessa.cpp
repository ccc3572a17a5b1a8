/*
 * Turns titles into the fixed-column records of a remittance, in CNAB 400 or CNAB 240. Both
 * transaction methods check the agreement and wallet, then set codes on the title itself, because
 * the record builders that follow take it as const and copy what they find. The builders start
 * from a record of the family base class and overwrite the columns in which this bank differs, so
 * the base call has to come first. The agreement and the wallet decide which form of the nosso
 * número goes out, or whether it is left to the bank.
 */
#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "banks/brasil/OrvoBancoBrasil.h"
#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

struct Versao240 {
    int Arquivo;
    int Lote;
};

/// The layout versions of file and batch go in pairs; the first is for any file version that the bank does not know.
Versao240 VersaoDoLayout(int arquivo) {
    // Both headers look up the same file version here, which keeps their numbers a matching pair:
    // 84 gives 84 for the file and 43 for the batch. An unlisted 85 gives 30 and 20.
    constexpr Versao240 kVersoes[] = {{30, 20}, {40, 30}, {80, 40}, {82, 41}, {83, 42}, {84, 43}, {87, 45}};
    for (const Versao240& versao : kVersoes) {
        if (versao.Arquivo == arquivo) return versao;
    }
    return kVersoes[0];
}

/// Instruction 88, in either place, counts its days in `DiasDeProtesto`.
bool TemInstrucao88(const TOrvoTitulo& titulo) {
    return titulo.Instrucao1 == u"88" || titulo.Instrucao2 == u"88";
}

/// Columns 157-160 and 392-393. A protest after 3, 4 or 5 days has an instruction of its own; 06 takes any other term.
void EscreverInstrucoes400(Record400& detail, const TOrvoTitulo& titulo) {
    // The title's own instructions go in first, since the protest term below may replace the first
    // of them.
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    if (TemInstrucao88(titulo)) return detail.count(392, 393, titulo.DiasDeProtesto(), u"DiasDeProtesto");
    if (!titulo.AposVencimento(titulo.DataProtesto())) return;

    const int dias = titulo.DiasAposVencimento(titulo.DataProtesto());
    const bool prazoNaInstrucao = dias >= 3 && dias <= 5;
    // A term of 4 days puts 04 in 157-158 and leaves 392-393 alone; 10 days puts 06 there and 10
    // in 392-393. An Instrucao1 that is already filled is kept, but a term outside 3 to 5 days is
    // still counted in 392-393.
    if (Trim(titulo.Instrucao1).empty()) detail.number(157, 158, prazoNaInstrucao ? dias : 6);
    if (!prazoNaInstrucao) detail.count(392, 393, dias, u"DiasDeProtesto");
}

void EscreverDataDesconto400(Record400& detail, const TOrvoTitulo& titulo) {
    // Three cases in this order: no discount gives zeros, a discount dated up to 1 January 2000
    // gives the fixed 777777, and a later date is written as it is. The amount has to be tested
    // first, or a title without a discount could get the fixed code.
    if (!titulo.ValorDesconto.IsPositive()) return detail.zeros(174, 179);
    if (titulo.DataDesconto <= EncodeDate(2000, 1, 1)) return detail.text(174, 179, u"777777");
    detail.date(174, 179, titulo.DataDesconto);
}

/// Columns 352-391. Note 13: the guarantor's flag ("A") makes them the guarantor's, its name, kind and number, so a
/// message goes there only for a title without one. A CPF: the name in 352-376, "CPF" in 378-380 and the number in
/// 381-391; a CNPJ: the name in 352-372, "CNPJ" in 374-377 and the number in 378-391.
void EscreverMensagemOuAvalista(Record400& detail, const TOrvoTitulo& titulo) {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;
    // EscreverTitulo400 sets the "A" flag by this same test on the document. The two must stay
    // alike, or the flag would announce a guarantor where these columns hold a message.
    if (avalista.CNPJCPF.empty()) return detail.text(352, 391, titulo.LinhaMensagem(0));
    if (TOrvoBancoClass::TipoInscricaoDe(avalista) == pJuridica) {
        detail.text(352, 372, avalista.NomeAvalista);
        detail.text(374, 377, u"CNPJ");
        detail.document(378, 391, avalista.CNPJCPF);
    } else {
        detail.text(352, 376, avalista.NomeAvalista);
        detail.text(378, 380, u"CPF");
        detail.document(381, 391, avalista.CNPJCPF);
    }
}

/// Columns 221-223.
void EscreverProtestoP(Record240& p, const TOrvoTitulo& titulo) {
    const TOrvoCodigoNegativacao pedido = titulo.CodigoNegativacao;
    const bool negativa = pedido == cnNegativar;
    const int dias = negativa ? titulo.DiasDeNegativacao() : titulo.DiasDeProtesto();
    // Without a positive term all three columns are set at once, code 3 and 00 days.
    if (dias <= 0) return p.text(221, 223, u"300");

    // An explicit request in CodigoNegativacao wins over TipoDiasProtesto: cnProtestarCorrido
    // gives code 1 even for a title set to diUteis. TipoDiasProtesto decides only when neither
    // protest request is given.
    const bool uteis =
        pedido == cnProtestarUteis || (pedido != cnProtestarCorrido && titulo.TipoDiasProtesto() == diUteis);
    p.text(221, 221, negativa ? u"8" : uteis ? u"2" : u"1");
    p.count(222, 223, dias, negativa ? u"DiasDeNegativacao" : u"DiasDeProtesto");
}

}  // namespace

// ---- CNAB 400

void TOrvoBancoBrasil::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    ExigirConvenioECarteira(titulo.Carteira());
    // Instruction 07 replaces whatever Instrucao1 held when the title has neither instruction 88
    // nor a protest date after maturity. It must be set before Detalhe400 copies the instruction
    // to columns 157-158.
    if (!TemInstrucao88(titulo) && !titulo.AposVencimento(titulo.DataProtesto())) titulo.Instrucao1 = u"07";
    // Each title adds two records, in this order. The second is written even without a fine and
    // then carries code 9.
    AppendNumbered(ARemessa, Detalhe400(titulo));
    AppendNumbered(ARemessa, RegistroMulta400(titulo.TemMulta() ? MontarCodigoMulta(titulo) : u"9",
                                              MontarDataMulta(titulo), titulo.PercentualMulta));
}

NossoNumeroRemessa TOrvoBancoBrasil::NossoNumero400(const TOrvoTitulo& titulo) const {
    const int carteira = TextToIntDef(titulo.Carteira(), 0);
    const bool sempreDoBanco = carteira == 11 || carteira == 31 || carteira == 51;
    const bool deQuemEmite = carteira == 12 || carteira == 15 || carteira == 17;
    // An empty number and digit mean that the bank assigns them. Wallet 11 always ends here, and
    // wallet 17 only when the issuer is not tbCliEmite. A wallet that is not a number counts as 0
    // and so sends the title's own number.
    if (sempreDoBanco || (deQuemEmite && Cedente().ResponEmissao != tbCliEmite)) return {};
    return {MontarNossoNumeroCompleto(titulo), CalcularDigitoVerificador(titulo)};
}

Record400 TOrvoBancoBrasil::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail = NovoDetalhe400(ConvenioLongo() ? u"7" : u"1", titulo, Cedente().CaracTitulo);
    EscreverTitulo400(detail, titulo);
    detail.text(109, 110, CodigoComando(Comandos400(), titulo));
    EscreverInstrucoes400(detail, titulo);
    EscreverValores400(detail, titulo);
    EscreverDataDesconto400(detail, titulo);
    detail.text(275, 314, Trim(sacado.Logradouro) + u", " + Trim(sacado.Numero) + u", " + Trim(sacado.Complemento));
    EscreverMensagemOuAvalista(detail, titulo);
    // Upper-casing comes last so that it reaches every text written above, the address and the
    // message included.
    detail.upperCase();
    return detail;
}

/// Columns 32-101, in which the two record types differ.
void TOrvoBancoBrasil::EscreverTitulo400(Record400& detail, const TOrvoTitulo& titulo) const {
    const NossoNumeroRemessa nossoNumero = NossoNumero400(titulo);
    const TextView avalista = titulo.Sacado.SacadoAvalista->CNPJCPF.empty() ? u" " : u"A";
    // A long agreement takes seven columns and a number of up to 17 digits without a check digit;
    // a short one takes six, with 11 digits and the check digit in 74. The columns after the
    // agreement therefore shift, and the guarantor's flag moves from 88 to 82.
    if (ConvenioLongo()) {
        detail.rightAligned(32, 38, FitIdentifier(Trim(Cedente().Convenio), 7, u"Convenio"));
        detail.text(39, 63, titulo.SeuNumero);
        detail.zeroFilled(64, 80, nossoNumero.Numero, u"NossoNumero");
        detail.zeros(81, 84);
        detail.text(88, 88, avalista);
        detail.zeroFilled(92, 94, Cedente().Modalidade, u"Modalidade");
        detail.zeros(95, 101);
        return;
    }
    // A six-digit agreement may also use free 17-digit numbers, which this record type has no room
    // for. The title is refused here, as a cut number would identify another one. An empty number,
    // left to the bank, passes.
    if (nossoNumero.Numero.size() > 11) {
        throw EFieldError(u"O campo NossoNumero (11 dígitos) não comporta o valor " + nossoNumero.Numero);
    }
    detail.rightAligned(32, 37, FitIdentifier(Trim(Cedente().Convenio), 6, u"Convenio"));
    detail.text(38, 62, titulo.SeuNumero);
    detail.zeroFilled(63, 73, nossoNumero.Numero, u"NossoNumero");
    detail.text(74, 74, nossoNumero.Digito);
    detail.zeros(75, 78);
    detail.text(82, 82, avalista);
    detail.zeroFilled(86, 88, Cedente().Modalidade, u"Modalidade");
    detail.zeros(89, 101);
}

// ---- CNAB 240

/// The agreement, the collection product, the first title's wallet and the wallet's variation.
Text TOrvoBancoBrasil::MontarCampoConvenio(int) const {
    const TListadeBoletos& titulos = Boleto().ListadeBoletos;
    const TextView carteira = titulos.IsEmpty() ? TextView{} : titulos[0].Carteira().view();
    // The parts are 9, 4, 2 and 3 characters wide, 18 in all: agreement 1234567, wallet 17 and
    // variation 019 give 001234567001417019. Without titles the wallet becomes 00. The requested
    // width is ignored.
    return PadLeftText(FitIdentifier(Cedente().Convenio, 9, u"Convenio"), 9, u'0') + u"0014" +
           PadLeftText(carteira, 2, u'0') + FitDigits(Cedente().Modalidade, 3, u"Modalidade");
}

Record240 TOrvoBancoBrasil::MontarHeaderArquivo240(int NumeroRemessa) const {
    const int versao = VersaoDoLayout(fpLayoutVersaoArquivo).Arquivo;

    Record240 header = TOrvoFamiliaBrasil::MontarHeaderArquivo240(NumeroRemessa);
    header.text(103, 132, u"BANCO DO BRASIL");
    header.number(164, 166, versao);
    header.zeros(167, 171);
    header.zeros(192, 211);
    // The test uses the version after the lookup, so an unknown one, which falls back to 30, gets
    // this mark too.
    if (versao == 30) header.text(223, 225, u"CSP");
    header.zeros(226, 228);
    return header;
}

Record240 TOrvoBancoBrasil::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoFamiliaBrasil::MontarHeaderLote240(NumeroRemessa);
    header.zeros(12, 13);
    header.number(14, 16, VersaoDoLayout(fpLayoutVersaoArquivo).Lote);
    return header;
}

Text TOrvoBancoBrasil::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    ExigirConvenioECarteira(titulo.Carteira());
    // The search covers only the first 22 rows of the shared table, so reordering that table
    // changes what is found here. A species that is not found goes out as the title has it.
    if (const auto especie = BuscarEspecie(std::span(kEspecies240).first(22), titulo.EspecieDoc)) {
        titulo.EspecieDoc = *especie;
    }
    if (titulo.CodigoMora().empty()) titulo.SetCodigoMora(CodigoMoraOuValorDia(titulo));

    const Text movimento = CodigoComando({kRemessaBrasil240}, titulo);
    // The segment builders are not const, so each runs in its own statement to keep the order P,
    // Q, R. As arguments of a single call they could run in any order.
    const Record240 p = SegmentoP(titulo, movimento);
    const Record240 q = SegmentoQ(titulo, movimento);
    const Record240 r = SegmentoR(titulo, movimento);
    if (titulo.CarteiraEnvio != tceBancoEmail) return JoinRecords(p, q, r);
    return JoinRecords(p, q, r, SegmentoS(titulo, movimento));
}

Text TOrvoBancoBrasil::NossoNumero240(const TOrvoTitulo& titulo) const {
    // Twenty zeros fill the whole field when the bank is to number the title. Otherwise the check
    // digit is joined to the number, and only if this number has one.
    if (BancoNumera240(titulo)) return ZeroPadInt(0, 20);
    const Text numero = MontarNossoNumeroCompleto(titulo);
    return TemDigito(titulo) ? numero + CalcularDigitoVerificador(titulo) : numero;
}

Text TOrvoBancoBrasil::CodigoCarteira240(const TOrvoTitulo& titulo) const {
    const int carteira = TextToIntDef(titulo.Carteira(), 0);
    const Text codigo = titulo.CaracTitulo == tcDiretaEspecial ? u"7" : CaracTituloToCodigo(titulo);
    const bool simples = (carteira == 11 || carteira == 12) && codigo == u"1";
    const bool garantia = (carteira == 11 || carteira == 17) && (codigo == u"2" || codigo == u"3" || codigo == u"4");
    // The title's own code survives only where the wallet admits it: wallet 11 takes codes 1 to 4,
    // 12 only 1, 17 only 2 to 4, and 31 and 51 take whatever code results. Anything else becomes
    // 7, as wallet 17 with code 1 does.
    return simples || garantia || carteira == 31 || carteira == 51 ? codigo : u"7";
}

Text TOrvoBancoBrasil::MontarCodigoDesconto(const TOrvoTitulo& titulo) const {
    const Text codigo = TOrvoFamiliaBrasil::MontarCodigoDesconto(titulo);
    // Only the base class's code 1 is refined, to 2 for a percentage; its other codes pass
    // unchanged.
    return codigo == u"1" && titulo.TipoDesconto == tdPercentualAteDataInformada ? u"2" : codigo;
}

Record240 TOrvoBancoBrasil::SegmentoP(const TOrvoTitulo& titulo, TextView movimento) {
    const TOrvoResponEmissao emissao = Cedente().ResponEmissao;
    const bool bancoEntrega = emissao == tbBancoEmite || emissao == tbBancoReemite;

    Record240 p = NovoSegmentoP(titulo, movimento);
    p.text(38, 57, NossoNumero240(titulo), u"NossoNumero");
    p.text(58, 58, CodigoCarteira240(titulo));
    p.count(60, 60, Cedente().TipoDocumento, u"TipoDocumento");
    // In other cases column 62 keeps what NovoSegmentoP put there.
    if (bancoEntrega && titulo.CarteiraEnvio == tceBancoEmail) p.text(62, 62, u"3");
    p.text(107, 108, titulo.EspecieDoc);
    p.text(118, 118, Trim(titulo.CodigoMora()));
    EscreverValoresP(p, titulo);
    EscreverProtestoP(p, titulo);
    p.zeros(224, 227);  // write-off
    return p;
}

Record240 TOrvoBancoBrasil::SegmentoQ(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 q = NovoSegmentoQ(titulo, movimento);
    EscreverAvalistaQ(q, *titulo.Sacado.SacadoAvalista);
    return q;
}

Record240 TOrvoBancoBrasil::SegmentoR(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 r = NovoSegmento(u"R", movimento);
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    // The message always has room here, unlike in CNAB 400, because the guarantor has columns of
    // its own in segment Q.
    r.text(100, 139, titulo.LinhaMensagem(0));
    r.zeros(200, 231);  // no automatic debit
    return r;
}

Record240 TOrvoBancoBrasil::SegmentoS(const TOrvoTitulo& titulo, TextView movimento) {
    Record240 s = NovoSegmento(u"S", movimento);
    s.text(18, 20, u"800");
    s.text(21, 160, titulo.Sacado.Email);
    s.zeros(161, 162);
    return s;
}

Record240 TOrvoBancoBrasil::MontarTraillerArquivo240() const {
    Record240 trailer = TOrvoFamiliaBrasil::MontarTraillerArquivo240();
    trailer.blank(30, 35);
    return trailer;
}

}  // namespace pelmo
