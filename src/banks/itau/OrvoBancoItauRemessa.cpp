#include <algorithm>

#include "banks/common/Cnab240.h"
#include "banks/common/Cnab400.h"
#include "banks/itau/OrvoBancoItau.h"

namespace pelmo {
namespace {

/// The two columns of days until the title is protested or, if that is the instruction, listed.
Text DiasProtestoNegativacao(const TOrvoTitulo& titulo) {
    if (titulo.CodigoNegativacao == cnNaoProtestar || titulo.CodigoNegativacao == cnNaoNegativar) return u"00";
    if (titulo.CodigoNegativacao == cnNegativar) {
        return FitCount(titulo.AposVencimento(titulo.DataNegativacao()) ? titulo.DiasDeNegativacao() : 0, 2,
                        u"DiasDeNegativacao");
    }
    return FitCount(titulo.AposVencimento(titulo.DataProtesto()) ? titulo.DiasDeProtesto() : 0, 2, u"DiasDeProtesto");
}

/// Note 5: the code of the wallet in column 108 of the detail.
TextView CodigoDaCarteira400(TextView carteira) {
    const Text numero = ZeroPadText(carteira, 3);
    return numero == u"147" ? u"E" : numero == u"150" ? u"U" : u"I";
}

/// Note 36: "a multa passa a incidir após a data informada", a date no sooner than the due date. `DataMulta` is the
/// fine's first day, so the record takes the day before it; a title without one is fined from the day after the due
/// date.
TDateTime DataMulta400(const TOrvoTitulo& titulo) {
    const TDateTime vencimento = titulo.Vencimento();
    if (!titulo.DataMulta.IsSet()) return vencimento;
    const TDateTime vespera = titulo.DataMulta.AddDays(-1);
    return vencimento.IsSet() && vespera < vencimento ? vencimento : vespera;
}

EFieldError SemLugarParaOProtesto(TextView codigo) {
    return EFieldError(u"Instrucao1 e Instrucao2 já estão tomadas: não há lugar para a instrução de protesto " +
                       Text(codigo) + u" do Itaú");
}

bool EmitidaPeloBanco(TextView carteira) {
    static constexpr TextView kCarteiras[] = {u"102", u"103", u"172", u"173"};
    return std::ranges::count(kCarteiras, Trim(carteira)) > 0;
}

/// 12 columns: agency, "00", account and its digit.
void EscreverConta400(Record400& record, int primeira, const TOrvoCedente& cedente) {
    record.digits(primeira, primeira + 3, cedente.Agencia(), u"Agencia");
    record.zeros(primeira + 4, primeira + 5);
    record.digits(primeira + 6, primeira + 10, cedente.Conta(), u"Conta");
    record.text(primeira + 11, primeira + 11, cedente.ContaDigito);
}

}  // namespace

// Itaú's manual has two kinds of payer, 01 CPF and 02 CNPJ, and no code for any other: a payer without a document
// goes as a person unless the host says it is a company.
Text TOrvoBancoItau::PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const {
    return TipoInscricaoDe(titulo.Sacado) == pJuridica ? u"2" : u"1";
}

// Note 11 of the CNAB 400 manual (July 2021) has three protest instructions: 09, as the beneficiary's registration
// at the bank says, and, printed on the slip, 81 after N calendar days and 82 after N working days, N in 392-393.
// The former 34 and 35 are gone from it.
Text TOrvoBancoItau::MontarCodigosInstrucao(const TOrvoTitulo& titulo) const {
    if (!titulo.AposVencimento(titulo.DataProtesto())) return {};
    return titulo.TipoDiasProtesto() == diUteis ? u"82" : u"81";
}

// ---- CNAB 400

Record TOrvoBancoItau::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    header.digits(27, 30, Cedente().Agencia(), u"Agencia");
    header.zeros(31, 32);
    header.zeroFilled(33, 37, Cedente().Conta(), u"Conta");
    header.zeroFilled(38, 38, Cedente().ContaDigito);
    header.upperCase();
    return header;
}

void TOrvoBancoItau::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    RecusarCarteiraEspecial(titulo);  // before the title changes
    // Note 11: the protest goes as an instruction, in the first that the title leaves free; the days of 392-393 alone
    // ask the bank for nothing. Record 61 carries no instruction.
    const Text protesto = MontarCodigosInstrucao(titulo);
    const auto livre = [](TextView codigo) { return ZeroPadText(codigo, 2) == u"00"; };
    const auto deProtesto = [](TextView codigo) {
        const Text instrucao = ZeroPadText(codigo, 2);
        return instrucao == u"09" || instrucao == u"81" || instrucao == u"82";
    };
    if (!protesto.empty() && !deProtesto(titulo.Instrucao1) && !deProtesto(titulo.Instrucao2)) {
        if (livre(titulo.Instrucao1)) {
            titulo.Instrucao1 = protesto;
        } else if (!EmitidaPeloBanco(titulo.Carteira())) {
            if (!livre(titulo.Instrucao2)) throw SemLugarParaOProtesto(protesto);
            titulo.Instrucao2 = protesto;
        }
    }

    if (EmitidaPeloBanco(titulo.Carteira())) {
        AppendNumbered(ARemessa, Emissao400(titulo));
        if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
        return;
    }
    AppendNumbered(ARemessa, Detalhe400(titulo));
    if (titulo.TemMulta()) AppendNumbered(ARemessa, Multa400(titulo));
    if (!titulo.Sacado.SacadoAvalista->Email.empty()) AppendNumbered(ARemessa, Avalista400(titulo));
}

Record400 TOrvoBancoItau::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeroFilled(2, 3, TipoInscricaoToCodigo());
    detail.document(4, 17, Cedente().CNPJCPF());
    EscreverConta400(detail, 18, Cedente());
    detail.zeros(34, 37);
    detail.text(38, 62, titulo.SeuNumero);
    detail.zeroFilled(63, 70, titulo.NossoNumero(), u"NossoNumero");
    detail.zeros(71, 83);
    detail.rightAligned(84, 86, titulo.Carteira());
    detail.text(108, 108, CodigoDaCarteira400(titulo.Carteira()));
    detail.text(109, 110, CodigoMovimento(titulo));
    EscreverDocumento400(detail, titulo);
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 147);  // collecting agency
    detail.text(148, 149, EspecieDocToCodigo(titulo));
    detail.text(150, 150, AceiteToCodigo(titulo));
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    detail.cents(161, 173, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.date(174, 179, MontarDataDesconto(titulo));
    detail.cents(180, 192, std::max(titulo.ValorDesconto, 0_brl), u"ValorDesconto");
    detail.cents(193, 205, titulo.ValorIOF, u"ValorIOF");
    detail.cents(206, 218, titulo.ValorAbatimento, u"ValorAbatimento");
    detail.zeroFilled(219, 220, PessoaSacadoToCodigo(titulo));
    detail.document(221, 234, sacado.CNPJCPF);
    detail.text(235, 264, sacado.NomeSacado);
    EscreverEndereco400(detail, 275, sacado);
    detail.text(352, 381, sacado.Avalista());
    detail.date(386, 391, MontarDataMoraJuros(titulo));
    detail.text(392, 393, DiasProtestoNegativacao(titulo));
    detail.upperCase();
    return detail;
}

Record400 TOrvoBancoItau::Multa400(const TOrvoTitulo& titulo) const {
    Record400 fine;
    fine.text(1, 1, u"2");
    fine.text(2, 2, MontarCodigoMulta(titulo));
    fine.date(3, 10, DataMulta400(titulo));
    fine.percent(11, 23, titulo.PercentualMulta, u"PercentualMulta");
    return fine;
}

Record400 TOrvoBancoItau::Avalista400(const TOrvoTitulo& titulo) const {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;

    Record400 guarantor;
    guarantor.text(1, 1, u"5");
    guarantor.text(2, 121, avalista.Email);
    guarantor.zeroFilled(122, 123, PessoaAvalistaToCodigo(titulo));
    guarantor.document(124, 137, avalista.CNPJCPF);
    EscreverEndereco400(guarantor, 138, avalista);
    guarantor.upperCase();
    return guarantor;
}

Record400 TOrvoBancoItau::Emissao400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 slip;
    slip.text(1, 2, u"61");
    EscreverConta400(slip, 3, Cedente());
    slip.rightAligned(15, 17, titulo.Carteira());
    slip.zeroFilled(18, 25, titulo.NossoNumero(), u"NossoNumero");
    slip.text(26, 26, CalcularDigitoVerificador(titulo));
    slip.text(27, 31, u"0R$");
    slip.cents(32, 44, titulo.ValorDocumento(), u"ValorDocumento");
    slip.text(45, 54, titulo.SeuNumero);
    slip.date(55, 60, titulo.Vencimento());
    slip.text(61, 62, EspecieDocToCodigo(titulo));
    slip.text(63, 63, AceiteToCodigo(titulo));
    slip.date(64, 69, titulo.DataDocumento);
    slip.zeroFilled(70, 71, PessoaSacadoToCodigo(titulo));
    slip.document(72, 86, sacado.CNPJCPF);
    slip.text(87, 116, sacado.NomeSacado);
    EscreverEndereco400(slip, 126, sacado);
    slip.text(203, 232, sacado.Avalista());
    slip.text(237, 291, RemoveAccents(titulo.LocalPagamento));
    slip.text(347, 348, u"01");
    slip.document(349, 363, sacado.SacadoAvalista->CNPJCPF);
    slip.upperCase();
    return slip;
}

std::optional<Record400> TOrvoBancoItau::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    if (titulo.Mensagem->empty()) return std::nullopt;
    Record400 message;
    message.text(1, 2, u"62");
    message.text(3, 71, titulo.LinhaMensagem(0));
    message.text(72, 140, titulo.LinhaMensagem(1));
    message.text(141, 209, titulo.LinhaMensagem(2));
    message.text(210, 278, titulo.LinhaMensagem(3));
    message.text(279, 347, titulo.LinhaMensagem(4));
    message.upperCase();
    return message;
}

// ---- CNAB 240

Text TOrvoBancoItau::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    RecusarCarteiraEspecial(titulo);
    SomarTitulo(titulo);
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    // Only an entry carries the fine.
    return CodigoMovimento(titulo) == u"01" ? JoinRecords(p, q, SegmentoR(titulo)) : JoinRecords(p, q);
}

Record240 TOrvoBancoItau::SegmentoP(const TOrvoTitulo& titulo) {
    Record240 p = NovoSegmento(u"P", CodigoMovimento(titulo));
    p.zeros(18, 18);
    p.digits(19, 22, Cedente().Agencia(), u"Agencia");
    p.zeros(24, 30);
    p.digits(31, 35, Cedente().Conta(), u"Conta");
    p.text(37, 37, MontarCampoDigitoAgenciaConta());
    p.rightAligned(38, 40, titulo.Carteira());
    p.zeroFilled(41, 48, titulo.NossoNumero(), u"NossoNumero");
    p.text(49, 49, CalcularDigitoVerificador(titulo));
    p.zeros(58, 62);
    EscreverDocumentoP(p, titulo);
    p.blank(73, 77);    // the document number has ten columns here
    p.zeros(101, 106);  // collecting agency
    p.text(107, 108, EspecieDocToCodigo(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.zeros(118, 118);
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, MontarCodigoDesconto(titulo));  // "0" would grant none of the discount in 143-165
    p.date(143, 150, MontarDataDesconto(titulo));
    EscreverValoresP(p, titulo);
    p.text(196, 220, titulo.SeuNumero);
    // A title that names no instruction is protested when it has a protest date, in the kind of days it counts.
    const bool protesta = titulo.CodigoNegativacao == cnNenhum && titulo.AposVencimento(titulo.DataProtesto()) &&
                          titulo.DiasDeProtesto() > 0;
    p.text(221, 221, protesta ? TipoDiasProtestoToCodigo(titulo) : CodigoNegativacaoToCodProtesto(titulo));
    p.text(222, 223, DiasProtestoNegativacao(titulo));
    p.text(224, 224, titulo.AposVencimento(titulo.DataBaixa) ? u"1" : u"0");
    p.count(225, 226, titulo.DiasAposVencimento(titulo.DataBaixa), u"dias até DataBaixa");
    p.zeros(227, 239);
    return p;
}

Record240 TOrvoBancoItau::SegmentoQ(const TOrvoTitulo& titulo) {
    Record240 q = NovoSegmento(u"Q", CodigoMovimento(titulo));
    EscreverSacadoQ(q, titulo.Sacado);
    q.text(18, 18, PessoaSacadoToCodigo(titulo));
    q.blank(64, 73);  // names have thirty columns here
    EscreverAvalistaQ(q, *titulo.Sacado.SacadoAvalista);
    q.text(154, 154, PessoaAvalistaToCodigo(titulo));
    q.blank(200, 209);
    q.zeros(210, 212);
    return q;
}

Record240 TOrvoBancoItau::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmento(u"R", CodigoMovimento(titulo));
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    r.zeros(200, 215);
    r.zeros(217, 228);
    r.zeros(231, 231);
    return r;
}

}  // namespace pelmo
