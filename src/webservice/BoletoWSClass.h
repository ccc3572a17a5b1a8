#pragma once

#include <functional>
#include <string>

#include "model/OrvoBoleto.h"
#include "platform/xml/Gerador.h"
#include "webservice/OAuth.h"

namespace pelmo {

class TBoletoWS;

/// Builds and sends one bank's request for one title at a time: set `Titulos`, call `GerarRemessa`, then `Enviar`.
/// This base class stands for the banks that have no service, and raises.
class TBoletoWSClass {
public:
    explicit TBoletoWSClass(TBoletoWS& boletoWS);
    virtual ~TBoletoWSClass() = default;

    const TOrvoTitulo* Titulos = nullptr;  ///< The title being registered.
    std::string RetornoWS;                 ///< The last reply, as it arrived but for a quoted token.
    TOAuth OAuth;

    /// Builds the message and returns it.
    virtual Text GerarRemessa();
    /// True when the bank answers with a status from 200 to 202.
    virtual bool Enviar();

    /// The message last built; for SOAP, without its envelope.
    const Text& DadosMsg() const { return fDadosMsg; }

protected:
    /// Starts the messages that the object raises.
    virtual TextView ClassName() const { return u"TBoletoWSClass"; }

    const TOrvoCedente& Cedente() const;
    TOrvoWebService& WebService() const;
    /// For the services that only register new titles.
    void RequireInclusao() const;
    /// A valid token from that endpoint; raises when it is refused.
    Text GerarTokenAutenticacao(TextView url);

    /// Forgets the outcome of the previous exchange.
    void ClearOutcome();
    /// The library's code and the status of the last exchange, into the reply reader, for the message of a failure.
    void NoteOutcome(const TOrvoSSL& ssl);
    /// Logs the request, runs `post` and leaves the outcome with the reply reader, also when `post` raises.
    bool Executar(TextView request, const std::function<void(TOrvoSSL&)>& post);

    Text fDadosMsg;

private:
    TBoletoWS& BoletoWS;
};

/// An XML message in a SOAP envelope.
class TBoletoWSSOAP : public TBoletoWSClass {
public:
    using TBoletoWSClass::TBoletoWSClass;

    Text URL;
    Text SoapAction;
    Text EnvelopeSoap;

    Text GerarRemessa() override;
    bool Enviar() override;

protected:
    /// Sets `RootElement` and `CloseRootElement`, for a message that has a root.
    virtual void DefinirRootElement() {}
    virtual void GerarHeader() {}
    virtual void GerarDados() = 0;
    /// Sets `URL` and `SoapAction`.
    virtual void DefinirURL() = 0;
    /// Sets `Authorization`, for a service that wants one.
    virtual void DefinirAuthorization() {}
    /// Sets `EnvelopeSoap`.
    virtual void DefinirEnvelopeSoap() = 0;

    /// The message within an envelope; `header` is the XML that precedes the body.
    Text Envelope(TextView header) const;

    TGerador Gerador;
    Text RootElement;       ///< The root's name and attributes.
    Text CloseRootElement;  ///< Its name alone.
    Text Authorization;     ///< A whole header line. Without it, a refused status raises.
};

/// A message posted with header lines of its own.
class TBoletoWSREST : public TBoletoWSClass {
public:
    using TBoletoWSClass::TBoletoWSClass;

    Text URL;

    Text GerarRemessa() override;
    bool Enviar() override;

protected:
    /// Sets the header values below.
    virtual void GerarHeader() = 0;
    /// Sets the message.
    virtual void GerarDados() = 0;
    virtual void DefinirURL() = 0;

    Text Accept;
    Text ContentType;
    // Whole header lines.
    Text Authorization;
    Text KeyUser;
    Text Identificador;
};

/// The value of a host or domain setting of `Configuracoes.WebService`. Raises, naming it, when it is not usable.
const Text& HostSetting(const Text& value, TextView name);

/// The text, trimmed, for a field of the bank that holds `size` characters. A longer one raises, naming the title and
/// the field: the bank would cut it or refuse it, and a cut name or address is another one.
Text TextoDoCampo(const TOrvoTitulo& titulo, TextView field, TextView value, int size);
/// A payer's or guarantor's street with its number and complement, as the remittances send it.
Text EnderecoCompleto(const DadosPessoa& pessoa);

}  // namespace pelmo
