/*
 * Builds the SOAP request that registers one title at Banco do Brasil, and sets the address, token
 * and envelope it is sent with. GerarDados writes the body through helpers that append to the same
 * TGerador, so the order of their calls is the order of the elements; title, payer and guarantor
 * lie side by side in one requisicao group. The service and the token have separate hosts, both
 * chosen by the configured environment. Empty optional data is mostly left out, while a missing
 * discount or fine is stated with code 0.
 */
#include "webservice/clients/OrvoBoletoW_BancoBrasil.h"

#include "model/cnab/Record.h"
#include "model/layout/OrvoBancoClass.h"
#include "model/validation/OrvoValidador.h"

namespace pelmo {
namespace {

constexpr TextView kDate = u"dd.mm.yyyy";

/// The agreement in seven digits and the title's number in ten. A number given whole, the agreement in front of
/// it, loses that agreement; no other digit may be dropped but a zero on the left.
Text NumeroTituloCliente(const TOrvoCedente& cedente, const TOrvoTitulo& titulo) {
    // The result has twenty digits: agreement 1234567 and number 42 give 000, 1234567 and
    // 0000000042.
    const Text convenio = FitDigits(Trim(cedente.Convenio), 7, u"Convenio");
    const TextView numero = titulo.NossoNumero();
    // Seventeen digits are the agreement's seven and the number's ten. A number of that length
    // with another agreement in front is not cut here; it goes to FitDigits whole.
    const bool completo = numero.size() == 17 && numero.starts_with(convenio);
    return u"000" + convenio + (completo ? Text(numero.substr(7)) : FitDigits(numero, 10, u"NossoNumero"));
}

// Every kind but pFisica is sent as a company.
TextView TipoInscricao(TOrvoPessoa pessoa) {
    return pessoa == pFisica ? u"1" : u"2";
}

void WriteDesconto(TGerador& xml, const TOrvoTitulo& titulo) {
    // Without a discount only the code is written; date and value are left out.
    if (!titulo.ValorDesconto.IsPositive()) return xml.wCampo(u"codigoTipoDesconto", u"0");
    const bool fixed = titulo.TipoDesconto == tdValorFixoAteDataInformada;
    const bool daily =
        titulo.TipoDesconto == tdValorAntecipacaoDiaCorrido || titulo.TipoDesconto == tdValorAntecipacaoDiaUtil;
    // ValorDesconto is an amount for the fixed kind (1) and the two daily kinds (3), and a rate
    // for every other kind (2). A value of 5 thus goes as valorDescontoTitulo with two decimals or
    // as percentualDescontoTitulo with four.
    xml.wCampo(u"codigoTipoDesconto", fixed ? u"1" : daily ? u"3" : u"2");
    xml.wCampo(u"dataDescontoTitulo", titulo.DataDesconto, kDate);
    if (fixed || daily) {
        xml.wCampo(u"valorDescontoTitulo", titulo.ValorDesconto, 2);
    } else {
        xml.wCampo(u"percentualDescontoTitulo", titulo.ValorDesconto, 4);
    }
}

int CodigoJuros(TOrvoCodigoJuros juros) {
    switch (juros) {
        case cjValorDia: return 1;
        case cjTaxaMensal: return 2;
        case cjIsento: return 3;
        default: return 0;
    }
}

void WriteJuros(TGerador& xml, const TOrvoTitulo& titulo) {
    xml.wCampo(u"codigoTipoJuroMora", CodigoJuros(titulo.CodigoMoraJuros));
    // ValorMoraJuros holds a rate or an amount, and the kind tells which: cjTaxaMensal alone
    // selects the element for a rate.
    if (titulo.CodigoMoraJuros == cjTaxaMensal) {
        xml.wCampo(u"percentualJuroMoraTitulo", titulo.ValorMoraJuros, 4);
    } else {
        xml.wCampo(u"valorJuroMoraTitulo", titulo.ValorMoraJuros, 2);
    }
}

void WriteMulta(TGerador& xml, const TOrvoTitulo& titulo) {
    // A fine is sent only when it has its date too; otherwise the code 0 stands alone.
    if (!titulo.TemMulta() || !titulo.DataMulta.IsSet()) return xml.wCampo(u"codigoTipoMulta", u"0");
    const bool fixed = titulo.MultaValorFixo;
    xml.wCampo(u"codigoTipoMulta", fixed ? u"1" : u"2");
    xml.wCampo(u"dataMultaTitulo", titulo.DataMulta, kDate);
    // PercentualMulta holds the amount when MultaValorFixo is set, despite its name. A value of 2
    // is then valorMultaTitulo with code 1 and two decimals; otherwise it is percentualMultaTitulo
    // with code 2 and four.
    xml.wCampo(fixed ? u"valorMultaTitulo" : u"percentualMultaTitulo", Currency::FromDouble(titulo.PercentualMulta),
               fixed ? 2 : 4);
}

// The elements go out in the order of these lines, so the blocks for discount, interest and fine
// must be called at their place between the others.
void WriteTitulo(TGerador& xml, const TOrvoTitulo& titulo, const TOrvoCedente& cedente) {
    xml.wCampo(u"numeroConvenio", cedente.Convenio);
    xml.wCampo(u"numeroCarteira", titulo.Carteira());
    xml.wCampo(u"numeroVariacaoCarteira", cedente.Modalidade);
    xml.wCampo(u"codigoModalidadeTitulo", u"1");
    xml.wCampo(u"dataEmissaoTitulo", titulo.DataDocumento, kDate);
    xml.wCampo(u"dataVencimentoTitulo", titulo.Vencimento(), kDate);
    xml.wCampo(u"valorOriginalTitulo", titulo.ValorDocumento(), 2);
    WriteDesconto(xml, titulo);
    xml.wCampo(u"valorAbatimentoTitulo", titulo.ValorAbatimento, 2);
    xml.wCampo(u"quantidadeDiaProtesto", titulo.DiasDeProtesto(), 3);
    WriteJuros(xml, titulo);
    WriteMulta(xml, titulo);
    xml.wCampo(u"codigoAceiteTitulo", titulo.Aceite == atSim ? u"A" : u"N");
    xml.wCampo(u"codigoTipoTitulo", titulo.EspecieDoc);
    xml.wCampo(u"textoDescricaoTipoTitulo", titulo.EspecieDoc);
    // Only the kind that refuses a different amount forbids partial payment; the other kinds allow
    // it.
    xml.wCampo(u"indicadorPermissaoRecebimentoParcial",
               titulo.TipoPagamento == tpNao_Aceita_Valor_Divergente ? u"N" : u"S");
    xml.wCampo(u"textoNumeroTituloBeneficiario", titulo.SeuNumero);
    xml.wCampo(u"textoCampoUtilizacaoBeneficiario", cedente.CodigoCedente);
    xml.wCampo(u"codigoTipoContaCaucao", u"0");
    xml.wCampo(u"textoNumeroTituloCliente", NumeroTituloCliente(cedente, titulo));
    // The message lines travel as one text, so the limit of 220 applies to them joined, not to
    // each.
    if (!titulo.Mensagem->empty()) {
        xml.wCampo(u"textoMensagemBloquetoOcorrencia",
                   TextoDoCampo(titulo, u"textoMensagemBloquetoOcorrencia", JoinLines(*titulo.Mensagem), 220));
    }
}

void WritePagador(TGerador& xml, const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;
    // The kind of person is derived from the payer's data by TipoInscricaoDe, the same way as for
    // the guarantor.
    xml.wCampo(u"codigoTipoInscricaoPagador", TipoInscricao(TOrvoBancoClass::TipoInscricaoDe(sacado)));
    xml.wCampo(u"numeroInscricaoPagador", DocumentCharacters(sacado.CNPJCPF));
    xml.wCampo(u"nomePagador", TextoDoCampo(titulo, u"nomePagador", sacado.NomeSacado, 60));
    xml.wCampo(u"textoEnderecoPagador", TextoDoCampo(titulo, u"textoEnderecoPagador", EnderecoCompleto(sacado), 60));
    xml.wCampo(u"numeroCepPagador", sacado.CEP);
    xml.wCampo(u"nomeMunicipioPagador", TextoDoCampo(titulo, u"nomeMunicipioPagador", sacado.Cidade, 20));
    xml.wCampo(u"nomeBairroPagador", TextoDoCampo(titulo, u"nomeBairroPagador", sacado.Bairro, 20));
    xml.wCampo(u"siglaUfPagador", sacado.UF);
    xml.wCampo(u"textoNumeroTelefonePagador", sacado.Fone);
}

void WriteAvalista(TGerador& xml, const TOrvoTitulo& titulo) {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;
    // The document decides whether there is a guarantor: when it is blank, none of the three
    // elements is written. SacadoAvalista is dereferenced before this test, so it must be set even
    // for a title without a guarantor.
    if (Trim(avalista.CNPJCPF).empty()) return;
    xml.wCampo(u"codigoTipoInscricaoAvalista", TipoInscricao(TOrvoBancoClass::TipoInscricaoDe(avalista)));
    xml.wCampo(u"numeroInscricaoAvalista", DocumentCharacters(avalista.CNPJCPF));
    xml.wCampo(u"nomeAvalistaTitulo", TextoDoCampo(titulo, u"nomeAvalistaTitulo", avalista.NomeAvalista, 60));
}

}  // namespace

void TBoletoW_BancoBrasil::GerarDados() {
    // Without a title there is no body, and the operation is not checked.
    if (!Titulos) return;
    RequireInclusao();
    const Text& keyUser = Cedente().CedenteWS.KeyUser;
    // The prefix must be set before the first group is opened, since the elements belong to the
    // namespace that the envelope declares as sch.
    Gerador.Prefixo = u"sch:";
    Gerador.wGrupo(u"requisicao");
    WriteTitulo(Gerador, *Titulos, Cedente());
    WritePagador(Gerador, *Titulos);
    WriteAvalista(Gerador, *Titulos);
    // The beneficiary's own key goes before the one configured for the service.
    Gerador.wCampo(u"codigoChaveUsuario", keyUser.empty() ? WebService().BancoBrasil.ChaveUsuario : keyUser);
    Gerador.wCampo(u"codigoTipoCanalSolicitacao", u"5");
    Gerador.wGrupo(u"/requisicao");
}

void TBoletoW_BancoBrasil::DefinirURL() {
    const TServicoBancoBrasil& servico = WebService().BancoBrasil;
    // Any environment other than taHomologacao uses the production host.
    const Text& host = WebService().Ambiente == taHomologacao
                           ? HostSetting(servico.HostHomologacao, u"BancoBrasil.HostHomologacao")
                           : HostSetting(servico.HostProducao, u"BancoBrasil.HostProducao");
    // The default port is added only when the setting has none. A colon alone does not prove a
    // port: a bracketed IPv6 address contains colons too, but ends in a bracket when no port
    // follows it.
    const bool hasPort = host.find(u':') != Text::npos && !host.ends_with(u']');
    URL = u"https://" + host + (hasPort ? u"" : u":7101") + u"/registrarBoleto";
    SoapAction = u"registrarBoleto";
}

void TBoletoW_BancoBrasil::DefinirAuthorization() {
    const TServicoBancoBrasil& servico = WebService().BancoBrasil;
    // The token's host follows the same environment as the service's host, so both settings of an
    // environment must be filled.
    const Text& host = WebService().Ambiente == taHomologacao
                           ? HostSetting(servico.HostOAuthHomologacao, u"BancoBrasil.HostOAuthHomologacao")
                           : HostSetting(servico.HostOAuthProducao, u"BancoBrasil.HostOAuthProducao");
    // The member holds the whole header line, name included.
    Authorization = u"Authorization: Bearer " + GerarTokenAutenticacao(u"https://" + host + u"/oauth/token");
}

void TBoletoW_BancoBrasil::DefinirEnvelopeSoap() {
    // The envelope declares "sch" only when this is set, and here every element needs it.
    HostSetting(WebService().BancoBrasil.DominioNamespace, u"BancoBrasil.DominioNamespace");
    // The SOAP header stays empty because the token travels in the HTTP header.
    EnvelopeSoap = Envelope(u"<soapenv:Header/>");
}

}  // namespace pelmo
