/*
 * Builds Caixa's SOAP messages for including, altering, writing off and consulting a title. The
 * configured operation selects the service and its namespace, and whether the body carries the
 * whole title or just its number. GerarHeader puts a digest of the title's key data in the header,
 * and GerarDados writes the same data in the body. Both take the beneficiary's code and the
 * title's number from the same functions, so a change to a format must go through those to keep
 * digest and body in agreement.
 */
#include "webservice/clients/OrvoBoletoW_Caixa.h"

#include "model/cnab/Record.h"
#include "model/layout/OrvoBancoClass.h"
#include "model/validation/OrvoValidador.h"
#include "platform/Exception.h"
#include "webservice/OrvoBoletoConversao.h"
#include "webservice/OrvoBoletoWSException.h"

namespace pelmo {
namespace {

// Path ends the URL, while Prefix and Namespace make up the root element. The views point to
// literals, so a Servico can be copied and kept freely.
struct Servico {
    TextView Path;
    TextView Prefix;
    TextView Namespace;
};

// Consultation has a service of its own. The other operations share one and are told apart by the
// SOAP action, the OPERACAO element and the group inside DADOS.
Servico ServicoOf(TOperacao operacao) {
    if (operacao == tpConsulta) {
        return {u"ConsultaCobrancaBancaria/Boleto", u"consultacobrancabancaria", u"consulta_cobranca_bancaria/boleto"};
    }
    return {u"ManutencaoCobrancaBancaria/Boleto/Externo", u"manutencaocobrancabancaria",
            u"manutencao_cobranca_bancaria/boleto/externo"};
}

/// A write-off or a consultation names the title by its number alone.
bool SendsWholeTitle(TOperacao operacao) {
    return operacao == tpInclui || operacao == tpAltera;
}

/// "14" marks a registered title that the beneficiary prints.
Text NossoNumero(const TOrvoTitulo& titulo) {
    // The result has 17 digits: number 42 becomes 14 followed by 000000000000042. The digest and
    // the body both use this form.
    return u"14" + FitDigits(titulo.NossoNumero(), 15, u"NossoNumero");
}

// The element's name and its decimals are chosen together: an amount has two, a rate four.
void WriteValorOuPercentual(TGerador& xml, Currency value, bool percentage) {
    xml.wCampo(percentage ? u"PERCENTUAL" : u"VALOR", value, percentage ? 4 : 2);
}

/// A person's name or a company's, by the kind that the document tells.
void WriteNome(TGerador& xml, const TOrvoTitulo& titulo, TOrvoPessoa pessoa, TextView name) {
    // The tag also serves as the field name given to TextoDoCampo, with the same limit of 40 for a
    // person and a company.
    const TextView tag = pessoa == pFisica ? u"NOME" : u"RAZAO_SOCIAL";
    xml.wCampo(tag, TextoDoCampo(titulo, tag, name, 40));
}

/// A title without interest is ISENTO, with no date and a value of zero (Caixa's manual, 4.2, NE010 and NE011).
void WriteJuros(TGerador& xml, const TOrvoTitulo& titulo) {
    // The value counts as much as the kind: a monthly rate of zero goes out as ISENTO.
    const bool isento = titulo.CodigoMoraJuros == cjIsento || !titulo.ValorMoraJuros.IsPositive();
    xml.wGrupo(u"JUROS_MORA");
    xml.wCampo(u"TIPO", CodigoJurosToStr(isento ? cjIsento : titulo.CodigoMoraJuros));
    if (isento) {
        xml.wCampo(u"VALOR", Currency(), 2);
    } else {
        xml.wCampo(u"DATA", titulo.DataMoraJuros);
        WriteValorOuPercentual(xml, titulo.ValorMoraJuros, titulo.CodigoMoraJuros != cjValorDia);
    }
    xml.wGrupo(u"/JUROS_MORA");
}

void WritePosVencimento(TGerador& xml, const TOrvoTitulo& titulo) {
    // Protest in calendar days and in working days are the same action here; every other kind is
    // sent as DEVOLVER.
    const bool protest = titulo.CodigoNegativacao == cnProtestarCorrido || titulo.CodigoNegativacao == cnProtestarUteis;
    xml.wGrupo(u"POS_VENCIMENTO");
    xml.wCampo(u"ACAO", protest ? u"PROTESTAR" : u"DEVOLVER");
    xml.wCampo(u"NUMERO_DIAS", titulo.DiasDeProtesto(), 3);
    xml.wGrupo(u"/POS_VENCIMENTO");
}

void WritePagador(TGerador& xml, const TOrvoTitulo& titulo, bool inclusao) {
    const TOrvoSacado& sacado = titulo.Sacado;
    xml.wGrupo(u"PAGADOR");
    // The document goes only with an inclusion. An alteration still needs it in the title, because
    // the line below derives the kind of person from the payer's data.
    if (inclusao) xml.wCampoCNPJCPF(DocumentCharacters(sacado.CNPJCPF));
    WriteNome(xml, titulo, TOrvoBancoClass::TipoInscricaoDe(sacado), sacado.NomeSacado);
    xml.wGrupo(u"ENDERECO");
    // "rua / avenida, número, complemento" (NE017): the bank's notices and a protest go to this address.
    xml.wCampo(u"LOGRADOURO", TextoDoCampo(titulo, u"LOGRADOURO", EnderecoCompleto(sacado), 40));
    xml.wCampo(u"BAIRRO", TextoDoCampo(titulo, u"BAIRRO", sacado.Bairro, 15));
    xml.wCampo(u"CIDADE", TextoDoCampo(titulo, u"CIDADE", sacado.Cidade, 15));
    xml.wCampo(u"UF", sacado.UF);
    xml.wCampo(u"CEP", sacado.CEP);
    xml.wGrupo(u"/ENDERECO");
    xml.wGrupo(u"/PAGADOR");
}

void WriteAvalista(TGerador& xml, const TOrvoTitulo& titulo) {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;
    // No document means no guarantor, and the whole group is left out.
    if (avalista.CNPJCPF.empty()) return;
    xml.wGrupo(u"SACADOR_AVALISTA");
    xml.wCampoCNPJCPF(DocumentCharacters(avalista.CNPJCPF));
    WriteNome(xml, titulo, TOrvoBancoClass::TipoInscricaoDe(avalista), avalista.NomeAvalista);
    xml.wGrupo(u"/SACADOR_AVALISTA");
}

void WriteMulta(TGerador& xml, const TOrvoTitulo& titulo) {
    // Unlike interest, which has a form for none, a missing fine or one without a date leaves its
    // whole group out.
    if (!titulo.TemMulta() || !titulo.DataMulta.IsSet()) return;
    xml.wGrupo(u"MULTA");
    xml.wCampo(u"DATA", titulo.DataMulta);
    // The flag is inverted: PercentualMulta is a rate unless MultaValorFixo says that it is an
    // amount.
    WriteValorOuPercentual(xml, Currency::FromDouble(titulo.PercentualMulta), !titulo.MultaValorFixo);
    xml.wGrupo(u"/MULTA");
}

void WriteDescontos(TGerador& xml, const TOrvoTitulo& titulo) {
    // Both discounts share this form. The three percentage kinds are listed, so any other kind is
    // written as an amount.
    const auto write = [&](TOrvoTipoDesconto tipo, TDateTime date, Currency value) {
        xml.wGrupo(u"DESCONTO");
        xml.wCampo(u"DATA", date);
        WriteValorOuPercentual(xml, value,
                               tipo == tdPercentualAteDataInformada ||
                                   tipo == tdPercentualSobreValorNominalDiaCorrido ||
                                   tipo == tdPercentualSobreValorNominalDiaUtil);
        xml.wGrupo(u"/DESCONTO");
    };
    // The first discount opens the group, so a second one is sent only together with a first.
    if (!titulo.ValorDesconto.IsPositive()) return;
    xml.wGrupo(u"DESCONTOS");
    write(titulo.TipoDesconto, titulo.DataDesconto, titulo.ValorDesconto);
    if (titulo.ValorDesconto2.IsPositive()) write(titulo.TipoDesconto2, titulo.DataDesconto2, titulo.ValorDesconto2);
    xml.wGrupo(u"/DESCONTOS");
}

// Blank lines are skipped here, so callers may pass a fixed list with gaps, as WriteTitulo does
// with the three instructions.
void WriteMensagens(TGerador& xml, TextView group, const Lines& lines) {
    xml.wGrupo(group);
    xml.wGrupo(u"MENSAGENS");
    for (const Text& line : lines) {
        if (!Trim(line).empty()) xml.wCampo(u"MENSAGEM", line);
    }
    xml.wGrupo(u"/MENSAGENS");
    xml.wGrupo(u"/" + group);
}

/// The slip carries two messages of 40 characters.
Lines FichaCompensacao(const TOrvoTitulo& titulo) {
    Lines lines;
    for (const Text& line : *titulo.Mensagem) {
        // Blank lines are dropped before the count: three lines of which one is blank still fit.
        if (!Trim(line).empty()) lines.push_back(TextoDoCampo(titulo, u"MENSAGEM", line, 40));
    }
    // Too many lines raise instead of being cut, so no message is lost unnoticed.
    if (lines.size() > 2) {
        throw EOrvoBoletoWSException(titulo.Identificacao() + u": Mensagem tem " + IntToStr(std::ssize(lines)) +
                                     u" linhas, e a Caixa aceita 2 na ficha de compensação");
    }
    return lines;
}

void WritePagamento(TGerador& xml, const TOrvoTitulo& titulo) {
    xml.wGrupo(u"PAGAMENTO");
    // Zero leaves the element out instead of sending a quantity of zero.
    if (titulo.QtdePagamentoParcial != 0) xml.wCampo(u"QUANTIDADE_PERMITIDA", titulo.QtdePagamentoParcial);
    xml.wCampo(u"TIPO", TipoPagamentoToStr(titulo.TipoPagamento));
    // One positive amount is enough to choose amounts over percentages. Both limits are then
    // written, so a title with only a maximum sends a minimum of zero.
    if (titulo.ValorMinPagamento.IsPositive() || titulo.ValorMaxPagamento.IsPositive()) {
        xml.wCampo(u"VALOR_MINIMO", titulo.ValorMinPagamento, 2);
        xml.wCampo(u"VALOR_MAXIMO", titulo.ValorMaxPagamento, 2);
    } else {
        xml.wCampo(u"PERCENTUAL_MINIMO", titulo.PercentualMinPagamento, 4);
        xml.wCampo(u"PERCENTUAL_MAXIMO", titulo.PercentualMaxPagamento, 4);
    }
    xml.wGrupo(u"/PAGAMENTO");
}

// inclusao adds what an alteration does not send: the issue date, the currency code and the
// payer's document. The rest is the same for both operations.
void WriteTitulo(TGerador& xml, const TOrvoTitulo& titulo, bool inclusao) {
    xml.wGrupo(u"TITULO");
    xml.wCampo(u"NOSSO_NUMERO", NossoNumero(titulo));
    xml.wCampo(u"NUMERO_DOCUMENTO", TextoDoCampo(titulo, u"NUMERO_DOCUMENTO", titulo.NumeroDocumento, 11));
    xml.wCampo(u"DATA_VENCIMENTO", titulo.Vencimento());
    xml.wCampo(u"VALOR", titulo.ValorDocumento(), 2);
    xml.wCampo(u"TIPO_ESPECIE", titulo.EspecieDoc);
    xml.wCampo(u"FLAG_ACEITE", AceiteTituloToStr(titulo.Aceite));
    if (inclusao) xml.wCampo(u"DATA_EMISSAO", titulo.DataDocumento);
    WriteJuros(xml, titulo);
    xml.wCampo(u"VALOR_ABATIMENTO", titulo.ValorAbatimento, 2);
    WritePosVencimento(xml, titulo);
    if (inclusao) xml.wCampo(u"CODIGO_MOEDA", u"9");
    WritePagador(xml, titulo, inclusao);
    WriteAvalista(xml, titulo);
    WriteMulta(xml, titulo);
    WriteDescontos(xml, titulo);
    if (!titulo.ValorIOF.IsZero()) xml.wCampo(u"VALOR_IOF", titulo.ValorIOF, 2);
    if (!Trim(titulo.NumeroDocumento).empty()) xml.wCampo(u"IDENTIFICACAO_EMPRESA", titulo.NumeroDocumento);
    if (!titulo.Mensagem->empty()) WriteMensagens(xml, u"FICHA_COMPENSACAO", FichaCompensacao(titulo));
    // Instrucao1 decides whether the receipt has messages; a blank second or third is skipped by
    // WriteMensagens.
    if (!titulo.Instrucao1.empty()) {
        WriteMensagens(xml, u"RECIBO_PAGADOR", {titulo.Instrucao1, titulo.Instrucao2, titulo.Instrucao3});
    }
    WritePagamento(xml, titulo);
    xml.wGrupo(u"/TITULO");
}

}  // namespace

void TBoletoW_Caixa::DefinirRootElement() {
    const Servico servico = ServicoOf(WebService().Operacao);
    const Text sibar =
        u"http://" + HostSetting(WebService().Caixa.DominioNamespace, u"Caixa.DominioNamespace") + u"/sibar";
    // The closing name is built first because an end tag cannot carry attributes; the opening one
    // is that name plus the declarations. The sib prefix declared there is the one GerarHeader
    // uses.
    CloseRootElement = servico.Prefix + u":SERVICO_ENTRADA";
    RootElement = CloseRootElement + u" xmlns:" + servico.Prefix + u"=\"" + sibar + u"/" + servico.Namespace +
                  u"\" xmlns:sib=\"" + sibar + u"\"";
}

void TBoletoW_Caixa::GerarHeader() {
    const Text& user = Cedente().CedenteWS.ClientID;
    Gerador.wGrupo(u"sib:HEADER");
    Gerador.wCampo(u"VERSAO", WebService().VersaoDF);
    // The digest reads the title, so it can be written only when there is one.
    if (Titulos) Gerador.wCampo(u"AUTENTICACAO", CalcularAutenticacao());
    // The beneficiary's own user goes before the one configured for the service.
    Gerador.wCampo(u"USUARIO_SERVICO", user.empty() ? WebService().Caixa.UsuarioServico : user);
    Gerador.wCampo(u"OPERACAO", OperacaoToStr(WebService().Operacao));
    Gerador.wCampo(u"SISTEMA_ORIGEM", u"SIGCB");
    Gerador.wCampo(u"UNIDADE", Cedente().Agencia());
    // In this format nn stands for the minutes, since mm is the month: 14:07:09 ends the text as
    // 140709.
    Gerador.wCampo(u"DATA_HORA", Now(), u"yyyymmddhhnnss");
    Gerador.wGrupo(u"/sib:HEADER");
}

// Both the digest and CODIGO_BENEFICIARIO take the code from here, so the two cannot differ in
// their source.
Text TBoletoW_Caixa::CodigoBeneficiario() const {
    // The title is registered under the code of its slip: one that the slip refuses, too long or followed by a digit
    // that is not its own check digit, would name another beneficiary.
    if (Titulos) Titulos->OrvoBoleto().Banco.MontarCampoCodigoCedente(*Titulos);
    return FitIdentifier(Cedente().CodigoCedente, 7, u"CodigoCedente");
}

// Needs a title, as GerarHeader ensures. The parts are joined without separators, so each one's
// width is what keeps it in its place.
Text TBoletoW_Caixa::CalcularAutenticacao() const {
    // The code passes through a number and must therefore be numeric; 12345 becomes 0012345.
    const Text code = ZeroPadAtLeast(StrToInt(CodigoBeneficiario()), 7);
    const Text document = DocumentCharacters(Cedente().CNPJCPF());
    if (document.empty()) throw Exception(u"CNPJ/CPF do cedente não informado");

    const bool whole = SendsWholeTitle(WebService().Operacao);
    // A write-off or a consultation sends neither date nor amount, so the digest has zeros in
    // their places: eight here, fifteen for the amount.
    const Text dueDate = whole ? FormatDateTime(u"ddmmyyyy", Titulos->Vencimento()) : u"00000000";
    // The amount goes in cents without a separator: 1234.56 becomes 000000000123456.
    const Text amount = ZeroPadAtLeast(whole ? std::abs(Titulos->ValorDocumento().Cents()) : 0, 15);
    // The widths are 7, 17, 8, 15 and 14, or 61 characters in all. An eleven-digit CPF gets three
    // zeros on the left to fill the last part.
    return TOrvoSSL::CalcHash(ToAnsi(code + NossoNumero(*Titulos) + dueDate + amount + ZeroPadText(document, 14)));
}

void TBoletoW_Caixa::GerarDados() {
    if (!Titulos) return;
    const TOperacao operacao = WebService().Operacao;
    // Groups are closed in reverse order, and the inner one bears the operation's name, so its
    // opening and closing must use the same operation.
    Gerador.wGrupo(u"DADOS");
    Gerador.wGrupo(OperacaoToStr(operacao));
    Gerador.wCampo(u"CODIGO_BENEFICIARIO", CodigoBeneficiario());
    if (SendsWholeTitle(operacao)) {
        WriteTitulo(Gerador, *Titulos, operacao == tpInclui);
    } else {
        Gerador.wCampo(u"NOSSO_NUMERO", NossoNumero(*Titulos));
    }
    Gerador.wGrupo(u"/" + OperacaoToStr(operacao));
    Gerador.wGrupo(u"/DADOS");
}

void TBoletoW_Caixa::DefinirURL() {
    const TOperacao operacao = WebService().Operacao;
    URL = u"https://" + HostSetting(WebService().Caixa.Host, u"Caixa.Host") + u"/sibar/" + ServicoOf(operacao).Path;
    // The action is the same text as the OPERACAO element in the header and the group inside
    // DADOS.
    SoapAction = OperacaoToStr(operacao);
}

void TBoletoW_Caixa::DefinirEnvelopeSoap() {
    // The SOAP header has no content: what authenticates the request is in the sib:HEADER that
    // GerarHeader writes.
    EnvelopeSoap = Envelope(u"");
}

}  // namespace pelmo
