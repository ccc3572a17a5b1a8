#pragma once

#include <string>

#include "platform/json/Json.h"
#include "platform/text/Text.h"
#include "platform/xml/Leitor.h"

namespace pelmo {

class TOrvoBoleto;
struct TRetEnvio;

/// Turns a bank's reply into a record of the component's `ListaRetornoWeb`. It needs no connection: set `RetWS` and
/// call `RetornoEnvio`. This base class stands for the banks that have no service, and raises.
class TRetornoEnvioClass {
public:
    explicit TRetornoEnvioClass(TOrvoBoleto& boleto) : OrvoBoleto(boleto) {}
    virtual ~TRetornoEnvioClass() = default;

    std::string RetWS;            ///< The reply, as it arrived.
    bool SucessResponse = false;  ///< Whether its HTTP status was 200 to 202.
    bool Recusado = false;        ///< Whether the reply, whatever its status, refused the title: set by `RetornoEnvio`.
    int CodRetorno = 0;           ///< The HTTP library's error code for the last exchange.
    Text Msg;                     ///< "HTTP_Code=" and the status of the last exchange.

    /// Reads `RetWS`; true when the list then holds a record.
    bool RetornoEnvio();
    /// False when the reply could not be read to its end; the record then stays as far as it was filled.
    virtual bool LerRetorno();

protected:
    TOrvoBoleto& OrvoBoleto;
};

/// Makes one record of every reply, with empty fields when the reply is not the bank's.
class TRetornoEnvioSOAP : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;

    bool LerRetorno() override;

private:
    virtual void LerCorpo(const TLeitor& body, TRetEnvio& retorno) const = 0;
};

/// Makes one record of every reply that is not empty.
class TRetornoEnvioREST : public TRetornoEnvioClass {
public:
    using TRetornoEnvioClass::TRetornoEnvioClass;

    bool LerRetorno() override;

private:
    /// Whether a reply of status 200 to 202 is still the bank's refusal.
    virtual bool EhRecusa(const JsonReader&) const { return false; }
    virtual void LerDocumento(const JsonReader& document, TRetEnvio& retorno) const = 0;
};

}  // namespace pelmo
