#include "webservice/RetornoEnvio.h"

#include "model/OrvoBoleto.h"
#include "webservice/OrvoBoletoWSException.h"

namespace pelmo {

bool TRetornoEnvioClass::RetornoEnvio() {
    LerRetorno();
    return !OrvoBoleto.ListaRetornoWeb.IsEmpty();
}

bool TRetornoEnvioClass::LerRetorno() {
    throw EOrvoBoletoWSException::NotImplemented(u"TRetornoEnvioClass", u"Ler Retorno");
}

bool TRetornoEnvioSOAP::LerRetorno() {
    TRetEnvio& retorno = OrvoBoleto.CriarRetornoWebNaLista();
    try {
        if (const auto body = TLeitor(RetWS).rExtrai(u"Body")) LerCorpo(*body, retorno);
    } catch (const Exception&) {
        return false;
    }
    return true;
}

bool TRetornoEnvioREST::LerRetorno() {
    if (RetWS.empty()) return true;
    TRetEnvio& retorno = OrvoBoleto.CriarRetornoWebNaLista();
    const auto document = JsonReader::Parse(RetWS);
    if (document) LerDocumento(*document, retorno);
    return document.has_value();
}

}  // namespace pelmo
