#include "webservice/RetornoEnvio.h"

#include "model/OrvoBoleto.h"
#include "webservice/OrvoBoletoWSException.h"

namespace pelmo {

bool TRetornoEnvioClass::RetornoEnvio() {
    Recusado = !SucessResponse;
    LerRetorno();
    return !OrvoBoleto.ListaRetornoWeb.IsEmpty();
}

bool TRetornoEnvioClass::LerRetorno() {
    throw EOrvoBoletoWSException::NotImplemented(u"TRetornoEnvioClass", u"Ler Retorno");
}

bool TRetornoEnvioSOAP::LerRetorno() {
    TRetEnvio& retorno = OrvoBoleto.CriarRetornoWebNaLista();
    try {
        const auto body = TLeitor(RetWS).rExtrai(u"Body");
        if (!body) return true;
        LerCorpo(*body, retorno);
        // A SOAP fault is the service's own refusal, in words of its own.
        if (const auto fault = body->rExtrai(u"Fault"); fault && retorno.MsgRetorno.empty()) {
            if (retorno.CodRetorno.empty()) retorno.CodRetorno = fault->rCampo(u"faultcode");
            retorno.MsgRetorno = fault->rCampo(u"faultstring");
        }
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool TRetornoEnvioREST::LerRetorno() {
    if (RetWS.empty()) return true;
    TRetEnvio& retorno = OrvoBoleto.CriarRetornoWebNaLista();
    const auto document = JsonReader::Parse(RetWS);
    if (document && EhRecusa(*document)) Recusado = true;
    if (document) LerDocumento(*document, retorno);
    return document.has_value();
}

}  // namespace pelmo
