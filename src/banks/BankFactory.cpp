#include "model/OrvoBanco.h"

#include "banks/bradesco/OrvoBancoBradesco.h"

namespace pelmo {

std::unique_ptr<TOrvoBancoClass> CriarLayout(TOrvoTipoCobranca tipo, TOrvoBanco& owner) {
    switch (tipo) {
        case cobBradesco: return std::make_unique<TOrvoBancoBradesco>(owner);
        default:
            if (tipo == cobNenhum || tipo > cobUnicredSC) return std::make_unique<TOrvoBancoClass>(owner);
            throw Exception(u"Layout de banco ainda não implementado");
    }
}

}  // namespace pelmo
