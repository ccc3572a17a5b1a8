/*
 * Turns two enumerations into text: the collection types by a table indexed with their ordinals,
 * the on-line operations by a switch.
 */
#include "model/Enumerations.h"

namespace pelmo {

// Nothing but position ties a name to its type: cobItau is 6, so its name is the seventh. The size
// comes from the last enumerator, so a forgotten name leaves an empty view at the end.
const TextView kNomesTiposCobranca[cobUnicredSC + 1] = {
    u"cobNenhum",
    u"cobBancoDoBrasil",
    u"cobSantander",
    u"cobCaixaEconomica",
    u"cobCaixaSicob",
    u"cobBradesco",
    u"cobItau",
    u"cobBancoMercantil",
    u"cobSicred",
    u"cobBancoob",
    u"cobBanrisul",
    u"cobBanestes",
    u"cobHSBC",
    u"cobBancoDoNordeste",
    u"cobBRB",
    u"cobBicBanco",
    u"cobBradescoSICOOB",
    u"cobBancoSafra",
    u"cobSafraBradesco",
    u"cobBancoCECRED",
    u"cobBancoDaAmazonia",
    u"cobBancoDoBrasilSICOOB",
    u"cobUniprime",
    u"cobUnicredRS",
    u"cobBanese",
    u"cobCrediSIS",
    u"cobUnicredES",
    u"cobBancoCresolSCRS",
    u"cobCitiBank",
    u"cobBancoABCBrasil",
    u"cobDaycoval",
    u"cobUniprimeNortePR",
    u"cobBancoPine",
    u"cobBancoPineBradesco",
    u"cobUnicredSC",
};

TextView OperacaoToStr(TOperacao operacao) {
    switch (operacao) {
        case tpInclui: return u"INCLUI_BOLETO";
        case tpAltera: return u"ALTERA_BOLETO";
        case tpBaixa: return u"BAIXA_BOLETO";
        case tpConsulta: return u"CONSULTA_BOLETO";
    }
    // Reached by a value outside the enumerators.
    return {};
}

}  // namespace pelmo
