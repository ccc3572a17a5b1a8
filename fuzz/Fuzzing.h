#pragma once

#include <cstdlib>
#include <sstream>

#include "model/OrvoBoleto.h"

namespace pelmo {

/// Bad input may get an `Exception`, with its message for the user. Anything else that is thrown is a finding.
template <typename Action>
void Tolerate(Action action) {
    try {
        action();
    } catch (const Exception&) {
        return;
    }
}

/// What a host does next with titles from outside: it shows them and sends them to the bank. A remittance that is
/// written at all must have records of its layout's length.
inline void UseTitles(TOrvoBoleto& boleto) {
    const TOrvoBanco& banco = boleto.Banco;
    for (TOrvoTitulo& titulo : boleto.ListadeBoletos) {
        Lines instructions;
        Tolerate([&] { boleto.AdicionarMensagensPadroes(titulo, instructions); });
        Tolerate([&] { banco.MontarLinhaDigitavel(banco.MontarCodigoBarras(titulo), titulo); });
        Tolerate([&] { banco.MontarCampoNossoNumero(titulo); });
        Tolerate([&] { banco.MontarCampoCodigoCedente(titulo); });
        Tolerate([&] { banco.MontarCampoCarteira(titulo); });
        titulo.OcorrenciaOriginal.Descricao();
    }

    boleto.NomeArqRemessa = u"remessa.rem";
    for (const auto layout : {c400, c240}) {
        boleto.LayoutRemessa = layout;
        std::stringstream file;
        Tolerate([&] { boleto.GerarRemessaStream(1, file); });
        std::string record;
        if (banco.TipoCobranca() == cobBRB) std::getline(file, record);  // its header is short
        while (std::getline(file, record)) {
            if (record.size() != (layout == c400 ? 401u : 241u)) std::abort();
        }
    }
}

}  // namespace pelmo
