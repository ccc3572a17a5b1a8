/*
 * Turns a charge type into the layout object that does the bank's work. CriarLayout picks the
 * concrete class in one switch, hands its constructor the owning TOrvoBanco and returns it as a
 * pointer to TOrvoBancoClass, so callers reach the bank's rules through that class's virtual
 * methods. A type without a case gets a plain TOrvoBancoClass instead of null. Adding a bank takes
 * its header here and a case in the switch.
 */
#include "model/OrvoBanco.h"

#include "banks/asbace/OrvoBancoBRB.h"
#include "banks/asbace/OrvoBancoBanese.h"
#include "banks/asbace/OrvoBancoBanestes.h"
#include "banks/asbace/OrvoBancoBanrisul.h"
#include "banks/bancoob/OrvoBancoBancoob.h"
#include "banks/bradesco/OrvoBancoBradesco.h"
#include "banks/brasil/OrvoBancoAmazonia.h"
#include "banks/brasil/OrvoBancoBrasil.h"
#include "banks/brasil/OrvoBancoBrasilSicoob.h"
#include "banks/brasil/OrvoBancoCecred.h"
#include "banks/brasil/OrvoBancoCredisis.h"
#include "banks/caixa/OrvoBancoCaixa.h"
#include "banks/caixa/OrvoBancoCaixaSICOB.h"
#include "banks/citibank/OrvoBancoCitiBank.h"
#include "banks/hsbc/OrvoBancoBic.h"
#include "banks/hsbc/OrvoBancoBradescoSICOOB.h"
#include "banks/hsbc/OrvoBancoHSBC.h"
#include "banks/hsbc/OrvoBancoNordeste.h"
#include "banks/itau/OrvoBancoItau.h"
#include "banks/mercantil/OrvoBancoMercantil.h"
#include "banks/pine/OrvoBancoDaycoval.h"
#include "banks/pine/OrvoBancoPine.h"
#include "banks/pine/OrvoBancoPineBradesco.h"
#include "banks/safra/OrvoBancoSafra.h"
#include "banks/safra/OrvoBancoSafraBradesco.h"
#include "banks/santander/OrvoBancoABCBrasil.h"
#include "banks/santander/OrvoBancoSantander.h"
#include "banks/sicredi/OrvoBancoSicredi.h"
#include "banks/unicred/OrvoBancoUnicredES.h"
#include "banks/unicred/OrvoBancoUnicredRS.h"
#include "banks/unicred/OrvoBancoUnicredSC.h"
#include "banks/uniprime/OrvoBancoCresol.h"
#include "banks/uniprime/OrvoUniprime.h"
#include "banks/uniprime/OrvoUniprimeNortePR.h"

namespace pelmo {

// The caller owns the result and destroys it through the base pointer, which requires a virtual
// destructor in TOrvoBancoClass. The result is never null: make_unique either returns an object or
// throws.
std::unique_ptr<TOrvoBancoClass> CriarLayout(TOrvoTipoCobranca tipo, TOrvoBanco& owner) {
    // There is no default label, so a compiler that checks switches over enumerations can warn
    // about an enumerator without a case. Without that warning, such a type would quietly reach
    // the last return and work with the base layout.
    switch (tipo) {
        case cobNenhum: break;
        case cobBancoDoBrasil: return std::make_unique<TOrvoBancoBrasil>(owner);
        case cobSantander: return std::make_unique<TOrvoBancoSantander>(owner);
        case cobCaixaEconomica: return std::make_unique<TOrvoCaixaEconomica>(owner);
        case cobCaixaSicob: return std::make_unique<TOrvoCaixaEconomicaSICOB>(owner);
        case cobBradesco: return std::make_unique<TOrvoBancoBradesco>(owner);
        case cobItau: return std::make_unique<TOrvoBancoItau>(owner);
        case cobBancoMercantil: return std::make_unique<TOrvoBancoMercantil>(owner);
        case cobSicred: return std::make_unique<TOrvoBancoSicredi>(owner);
        case cobBancoob: return std::make_unique<TOrvoBancoob>(owner);
        case cobBanrisul: return std::make_unique<TOrvoBanrisul>(owner);
        case cobBanestes: return std::make_unique<TOrvoBancoBanestes>(owner);
        case cobHSBC: return std::make_unique<TOrvoBancoHSBC>(owner);
        case cobBancoDoNordeste: return std::make_unique<TOrvoBancoNordeste>(owner);
        case cobBRB: return std::make_unique<TOrvoBancoBRB>(owner);
        case cobBicBanco: return std::make_unique<TOrvoBancoBic>(owner);
        // The types that join two names, such as this one, cobSafraBradesco and
        // cobBancoPineBradesco, have classes of their own, so editing the cobBradesco case does
        // not redirect them.
        case cobBradescoSICOOB: return std::make_unique<TOrvoBancoBradescoSICOOB>(owner);
        case cobBancoSafra: return std::make_unique<TOrvoBancoSafra>(owner);
        case cobSafraBradesco: return std::make_unique<TOrvoBancoSafraBradesco>(owner);
        case cobBancoCECRED: return std::make_unique<TOrvoBancoCecred>(owner);
        case cobBancoDaAmazonia: return std::make_unique<TOrvoBancoAmazonia>(owner);
        case cobBancoDoBrasilSICOOB: return std::make_unique<TOrvoBancoBrasilSICOOB>(owner);
        case cobUniprime: return std::make_unique<TOrvoUniprime>(owner);
        // The RS, ES and SC types must each keep the class with the same suffix. A mix-up would
        // still compile, since every class converts to the same base pointer.
        case cobUnicredRS: return std::make_unique<TOrvoBancoUnicredRS>(owner);
        case cobBanese: return std::make_unique<TOrvoBancoBanese>(owner);
        case cobCrediSIS: return std::make_unique<TOrvoBancoCredisis>(owner);
        case cobUnicredES: return std::make_unique<TOrvoBancoUnicredES>(owner);
        case cobBancoCresolSCRS: return std::make_unique<TOrvoBancoCresol>(owner);
        case cobCitiBank: return std::make_unique<TOrvoBancoCitiBank>(owner);
        case cobBancoABCBrasil: return std::make_unique<TOrvoBancoABCBrasil>(owner);
        case cobDaycoval: return std::make_unique<TOrvoBancoDaycoval>(owner);
        case cobUniprimeNortePR: return std::make_unique<TOrvoUniprimeNortePR>(owner);
        case cobBancoPine: return std::make_unique<TOrvoBancoPine>(owner);
        case cobBancoPineBradesco: return std::make_unique<TOrvoBancoPineBradesco>(owner);
        case cobUnicredSC: return std::make_unique<TOrvoBancoUnicredSC>(owner);
    }
    // TOrvoBancoClass has to stay concrete for this line; a pure virtual method added to it would
    // stop the build here.
    return std::make_unique<TOrvoBancoClass>(owner);
}

}  // namespace pelmo
