/*
 * Fills a run with a fixed beneficiary and fixed titles, and points it at the loopback servers.
 * Choose comes first, since AddTitle picks the carteira by the bank chosen; AddFullTitle then
 * extends a plain title. Ports and certificate paths come from environment variables, and the
 * journal is fetched over HTTPS from the same server that plays the banks.
 */
#include "webservice/Fixtures.h"

#include <cstdlib>

#include "platform/files/Files.h"

namespace pelmo {
namespace {

// Throws when the variable is unset, so a program started on its own stops with a hint.
// Port("HTTPS") reads PELMO_TEST_HTTPS_PORT.
Text ServerSetting(const std::string& name) {
    const char* value = std::getenv(("PELMO_TEST_" + name).c_str());
    if (value == nullptr) throw Exception(u"Start this program through tests/webservice/servers.py");
    return FromUtf8(value);
}

}  // namespace

void RunFixture::Choose(TOrvoTipoCobranca banco) {
    boleto.ListadeBoletos.Clear();
    // Set before the beneficiary's numbers, because the account is stored in the width of the bank
    // chosen at that moment.
    boleto.Banco.SetTipoCobranca(banco);
    boleto.Configuracoes.Arquivos.PathGravarRegistro = directory.Path();
    service.Caixa.DominioNamespace = u"caixa.example";
    if (banco == cobBancoDoBrasil) service.BancoBrasil.DominioNamespace = u"middleware.example";

    TOrvoCedente& cedente = boleto.Cedente;
    cedente.Nome = u"Padaria Estrela";
    cedente.SetCNPJCPF(u"12345678000195");
    cedente.SetAgencia(u"1234");
    cedente.AgenciaDigito = u"5";
    cedente.SetConta(u"56789");
    cedente.ContaDigito = u"0";
    cedente.CodigoCedente = u"123456";
    cedente.Convenio = u"1234567";
    cedente.Modalidade = u"019";
}

TOrvoTitulo& RunFixture::AddTitle(TextView number) {
    const TOrvoTipoCobranca banco = boleto.Banco.TipoCobranca();
    TOrvoTitulo& titulo = boleto.CriarTituloNaLista();
    titulo.NumeroDocumento = titulo.SeuNumero = number;
    titulo.SetCarteira(banco == cobCaixaEconomica ? u"RG" : banco == cobItau ? u"109" : u"17");
    titulo.SetNossoNumero(u"12345678");
    titulo.SetValorDocumento(150_brl);
    titulo.DataDocumento = EncodeDate(2021, 3, 1);
    titulo.SetVencimento(EncodeDate(2021, 3, 15));

    TOrvoSacado& sacado = titulo.Sacado;
    // Accents, quote, ampersand and angle brackets make every document escape or encode the name
    // correctly.
    sacado.NomeSacado = u"João D'Ávila & <Filhos>";
    sacado.CNPJCPF = u"529.982.247-25";
    sacado.Logradouro = u"Rua das Flores";
    sacado.Numero = u"10";
    sacado.Bairro = u"Centro";
    sacado.Cidade = u"São Paulo";
    sacado.UF = u"SP";
    sacado.CEP = u"01310100";
    return titulo;
}

TOrvoTitulo& RunFixture::AddFullTitle() {
    TOrvoTitulo& titulo = AddTitle();
    // Now differs from NumeroDocumento, so a document shows which of the two it carries.
    titulo.SeuNumero = u"S-9";
    titulo.Sacado.Fone = u"1133334444";
    titulo.Sacado.Email = u"joao@example.com";
    titulo.Sacado.SacadoAvalista.Edit().Pessoa = pJuridica;
    titulo.Sacado.SacadoAvalista.Edit().NomeAvalista = u"Aval \"Forte\"";
    titulo.Sacado.SacadoAvalista.Edit().CNPJCPF = u"11.222.333/0001-81";
    titulo.CodigoMoraJuros = cjTaxaMensal;
    // A monthly rate of 2.5 percent, not an amount, because of the kind set above; ValorDesconto2
    // is a percentage in the same way.
    titulo.ValorMoraJuros = 2.5_brl;
    titulo.DataMoraJuros = EncodeDate(2021, 3, 16);
    titulo.PercentualMulta = 2;
    titulo.DataMulta = EncodeDate(2021, 3, 17);
    titulo.TipoDesconto = tdValorFixoAteDataInformada;
    titulo.ValorDesconto = 10_brl;
    titulo.DataDesconto = EncodeDate(2021, 3, 5);
    titulo.TipoDesconto2 = tdPercentualAteDataInformada;
    titulo.ValorDesconto2 = 1.5_brl;
    titulo.DataDesconto2 = EncodeDate(2021, 3, 10);
    titulo.ValorAbatimento = 0.05_brl;
    titulo.ValorIOF = 0.38_brl;
    titulo.CodigoNegativacao = cnProtestarUteis;
    titulo.SetDiasDeProtesto(5);
    titulo.Mensagem = {u"Linha 1", u"", u"Linha 3"};
    // Code 06 with 10 days. The second instruction stays empty and leaves a place for the protest.
    titulo.Instrucao1 = u"0610";
    titulo.Instrucao3 = u"09";
    titulo.TipoPagamento = tpAceita_Valores_entre_Minimo_Maximo;
    titulo.QtdePagamentoParcial = 2;
    titulo.ValorMinPagamento = 50_brl;
    titulo.ValorMaxPagamento = 200_brl;
    return titulo;
}

void LoopbackFixture::SetUp() {
    // Drops whatever an earlier test left unread on the servers.
    Journal();
    service.ArquivoCA = Certificate(u"ca.pem");
    service.Caixa.Host = service.Itau.Host = service.Itau.HostOAuth = Host();
    service.BancoBrasil.HostHomologacao = service.BancoBrasil.HostOAuthHomologacao = Host();
    boleto.Cedente.CedenteWS = {u"client", Text(kPassword), u"J1234567", u"cobranca"};
}

Text LoopbackFixture::Host() {
    return u"127.0.0.1:" + IntToStr(Port("HTTPS"));
}

int LoopbackFixture::Port(const std::string& server) {
    return StrToInt(ServerSetting(server + "_PORT"));
}

Text LoopbackFixture::Certificate(TextView name) {
    return IncludeTrailingSeparator(ServerSetting("CERTIFICATES")) + name;
}

Lines LoopbackFixture::Journal() {
    // A client of its own, so a proxy, a time-out or a cleared CA file in the test's service
    // settings does not affect the reading.
    TOrvoSSL http;
    http.ArquivoCA = Certificate(u"ca.pem");
    http.HTTPMethod(u"POST", u"https://" + Host() + u"/journal");
    return SplitLines(FromUtf8(http.SSLHttpClass.DataResp));
}

}  // namespace pelmo
