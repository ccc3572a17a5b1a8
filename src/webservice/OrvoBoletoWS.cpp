#include "webservice/OrvoBoletoWS.h"

#include <algorithm>

#include "platform/files/Files.h"
#include "webservice/OrvoBoletoWSException.h"
#include "webservice/clients/OrvoBoletoRet_BancoBrasil.h"
#include "webservice/clients/OrvoBoletoRet_Caixa.h"
#include "webservice/clients/OrvoBoletoRet_Itau.h"
#include "webservice/clients/OrvoBoletoW_BancoBrasil.h"
#include "webservice/clients/OrvoBoletoW_Caixa.h"
#include "webservice/clients/OrvoBoletoW_Itau.h"

namespace pelmo {
namespace {

/// Names that Windows takes for a device in any directory, whatever follows a dot after them.
bool IsDeviceName(TextView name) {
    const Text upper = UpperCase(TrimRight(name));
    const bool port =
        upper.size() == 4 && IsDigit(upper[3]) && (upper.starts_with(u"COM") || upper.starts_with(u"LPT"));
    return port || upper == u"CON" || upper == u"PRN" || upper == u"AUX" || upper == u"NUL";
}

/// Document numbers such as "123/1" or "CON.123" must name neither another directory nor a device.
Text SafeInFileName(Text text) {
    const auto unsafe = [](char16_t c) { return c < u' ' || TextView(u"\\/:*?\"<>|").find(c) != TextView::npos; };
    std::ranges::replace_if(text, unsafe, u'_');
    const std::size_t dot = text.find(u'.');
    if (dot != Text::npos && IsDeviceName(text.substr(0, dot))) text[dot] = u'_';
    return text;
}

/// The bank registers a title only with its payer's CPF or CNPJ, and takes a document of another size as another's.
void ConferirDocumentos(const TOrvoTitulo& titulo) {
    if (Trim(titulo.Sacado.CNPJCPF).empty()) {
        throw EOrvoBoletoWSException(titulo.Identificacao() +
                                     u": Sacado.CNPJCPF: o banco só registra um título com o CPF ou o CNPJ do pagador");
    }
    titulo.ConferirDocumentos();
}

}  // namespace

TBoletoWS::TBoletoWS(TOrvoBoleto& boleto) : Boleto(boleto) {
    Clear();
}

void TBoletoWS::Clear() {
    fBoletoWSClass = std::make_unique<TBoletoWSClass>(*this);
}

template <typename Builder, typename Reader>
void TBoletoWS::Use() {
    fBoletoWSClass = std::make_unique<Builder>(*this);
    fRetornoBanco = std::make_unique<Reader>(Boleto);
}

void TBoletoWS::SetBanco(TOrvoTipoCobranca banco) {
    if (banco == fBanco) return;
    switch (banco) {
        case cobBancoDoBrasil: Use<TBoletoW_BancoBrasil, TRetornoEnvio_BancoBrasil>(); break;
        case cobCaixaEconomica: Use<TBoletoW_Caixa, TRetornoEnvio_Caixa>(); break;
        case cobItau: Use<TBoletoW_Itau, TRetornoEnvio_Itau>(); break;
        default: Use<TBoletoWSClass, TRetornoEnvioClass>();
    }
    fBanco = banco;
}

bool TBoletoWS::Enviar() {
    SetBanco(Boleto.Banco.TipoCobranca());
    if (Boleto.ListadeBoletos.IsEmpty()) return false;
    Boleto.Banco.ConferirCedente();  // before the bank has any title of a mistyped beneficiary
    Boleto.ListaRetornoWeb.Clear();
    bool allSucceeded = true;
    for (const TOrvoTitulo& titulo : Boleto.ListadeBoletos) allSucceeded &= EnviarTitulo(titulo);
    return allSucceeded;
}

bool TBoletoWS::EnviarTitulo(const TOrvoTitulo& titulo) {
    // A title refused before its exchange is told without the status of the one before it.
    if (fRetornoBanco) {
        fRetornoBanco->CodRetorno = 0;
        fRetornoBanco->Msg.clear();
    }
    ConferirDocumentos(titulo);
    fBoletoWSClass->Titulos = &titulo;
    fBoletoWSClass->GerarRemessa();
    const bool succeeded = fBoletoWSClass->Enviar();
    RetornoWS = fBoletoWSClass->RetornoWS;

    // The record comes first: the bank has the title now, whether or not the file can be written.
    fRetornoBanco->RetWS = RetornoWS;
    fRetornoBanco->SucessResponse = succeeded;
    const int before = Boleto.ListaRetornoWeb.Count();
    fRetornoBanco->RetornoEnvio();
    // A refused status stands in the record beside what the bank said, or alone where the reply is no bank's, such as
    // a server's error page.
    if (TListaRetEnvio& records = Boleto.ListaRetornoWeb; !succeeded && records.Count() > before) {
        TRetEnvio& record = records[records.Count() - 1];
        record.MsgRetorno =
            record.MsgRetorno.empty() ? fRetornoBanco->Msg : fRetornoBanco->Msg + u" " + record.MsgRetorno;
    }
    if (succeeded) WriteAllBytes(NomeArquivo(u"retorno_registro"), RetornoWS);
    return succeeded && !fRetornoBanco->Recusado;
}

Text TBoletoWS::GerarRemessa() {
    SetBanco(Boleto.Banco.TipoCobranca());
    if (!Boleto.ListadeBoletos.IsEmpty()) Boleto.ListaRetornoWeb.Clear();
    Text names;
    for (const TOrvoTitulo& titulo : Boleto.ListadeBoletos) {
        ConferirDocumentos(titulo);
        fBoletoWSClass->Titulos = &titulo;
        const Text message = fBoletoWSClass->GerarRemessa();
        if (!Boleto.Configuracoes.Arquivos.LogRegistro) continue;
        const Text name = ObterNomeArquivo();
        WriteAllBytes(name, ToAnsi(message));
        names += kLineBreak + name;
    }
    return names;
}

Text TBoletoWS::ObterNomeArquivo() const {
    return NomeArquivo(u"registro_boleto");
}

Text TBoletoWS::NomeArquivo(TextView suffix) const {
    const Text& setting = Boleto.Configuracoes.Arquivos.PathGravarRegistro;
    const Text directory = setting.empty() ? os::HostDirectory() : IncludeTrailingSeparator(setting);
    const TOrvoTitulo* titulo = Boleto.ListadeBoletos.IsEmpty() ? nullptr : fBoletoWSClass->Titulos;
    const Text stem = titulo ? SafeInFileName(titulo->NumeroDocumento) : u"Rem" + FormatDateTime(u"ddmmyyhhnn", Now());
    return directory + stem + u"-" + suffix + u".xml";
}

}  // namespace pelmo
