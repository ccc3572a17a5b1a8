#include "model/OrvoBanco.h"

#include "banks/bradesco/OrvoBancoBradesco.h"
#include "banks/brasil/OrvoBancoBrasil.h"
#include "banks/itau/OrvoBancoItau.h"

namespace pelmo {

std::unique_ptr<TOrvoBancoClass> CriarLayout(TOrvoTipoCobranca tipo, TOrvoBanco& owner) {
    switch (tipo) {
        // Bradesco's family
        case cobBradesco:
            return std::make_unique<TOrvoBancoBradesco>(owner);

            // Banco do Brasil's family
        case cobBancoDoBrasil:
            return std::make_unique<TOrvoBancoBrasil>(owner);

            // Caixa, Itaú and Citibank
        case cobItau:
            return std::make_unique<TOrvoBancoItau>(owner);

            // The ASBACE banks and Mercantil

            // Sicredi and Bancoob

            // Santander, ABC Brasil and Safra

            // Unicred, Pine and Daycoval

        default:
            if (tipo == cobNenhum || tipo > cobUnicredSC) return std::make_unique<TOrvoBancoClass>(owner);
            throw Exception(u"Layout de banco ainda não implementado");
    }
}

}  // namespace pelmo
