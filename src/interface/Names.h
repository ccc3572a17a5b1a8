/*
 * Pairs the exact texts that hosts pass or read with enumeration values. AsNameOr goes from text
 * to value and, when it refuses a text, lists the table's texts in their order here;
 * OccurrenceName goes from value to text. Both scan from the top, so the first match wins.
 */
#pragma once

#include "model/Enumerations.h"
#include "model/title/TipoOcorrencia.h"
#include "platform/text/Text.h"

// The texts by which hosts name enumeration values.
namespace pelmo {

// Both lookups unpack an entry by position, so the text must stay first and the value second.
template <typename Enum>
struct Name {
    TextView text;
    Enum value;
};

// cobNenhum can be passed like the others; an empty text instead keeps the current bank.
inline constexpr Name<TOrvoTipoCobranca> kTiposCobranca[] = {
    {u"cobNenhum", cobNenhum},
    {u"cobBancoDoBrasil", cobBancoDoBrasil},
    {u"cobSantander", cobSantander},
    {u"cobCaixaEconomica", cobCaixaEconomica},
    {u"cobCaixaSicob", cobCaixaSicob},
    {u"cobBradesco", cobBradesco},
    {u"cobItau", cobItau},
    {u"cobBancoMercantil", cobBancoMercantil},
    {u"cobSicred", cobSicred},
    {u"cobBancoob", cobBancoob},
    {u"cobBanrisul", cobBanrisul},
    {u"cobBanestes", cobBanestes},
    {u"cobHSBC", cobHSBC},
    {u"cobBancoDoNordeste", cobBancoDoNordeste},
    {u"cobBRB", cobBRB},
    {u"cobBicBanco", cobBicBanco},
    {u"cobBradescoSICOOB", cobBradescoSICOOB},
    {u"cobBancoSafra", cobBancoSafra},
    {u"cobSafraBradesco", cobSafraBradesco},
    {u"cobBancoCECRED", cobBancoCECRED},
    {u"cobCrediSIS", cobCrediSIS},
};

inline constexpr Name<TOrvoCaracTitulo> kCaracsTitulo[] = {
    {u"tcSimples", tcSimples},       {u"tcVinculada", tcVinculada}, {u"tcCaucionada", tcCaucionada},
    {u"tcDescontada", tcDescontada}, {u"tcVendor", tcVendor},
};

inline constexpr Name<TOrvoResponEmissao> kResponsEmissao[] = {
    {u"tbCliEmite", tbCliEmite},
    {u"tbBancoEmite", tbBancoEmite},
    {u"tbBancoReemite", tbBancoReemite},
    {u"tbBancoNaoReemite", tbBancoNaoReemite},
};

inline constexpr Name<TOrvoTipoCarteira> kTiposCarteira[] = {{u"tctSimples", tctSimples},
                                                             {u"tctRegistrada", tctRegistrada}};

// Serves both the beneficiary's TipoInscricao and the payer's Pessoa.
inline constexpr Name<TOrvoPessoa> kPessoas[] = {{u"pFisica", pFisica}, {u"pJuridica", pJuridica}};

// The texts differ from the enumerators: "CNAB400" gives c400, while "c400" is refused.
inline constexpr Name<TOrvoLayoutRemessa> kLayoutsRemessa[] = {{u"CNAB240", c240}, {u"CNAB400", c400}};

inline constexpr Name<TOrvoAceiteTitulo> kAceites[] = {{u"atSim", atSim}, {u"atNao", atNao}};

// Searched by value when a title is read back: an occurrence without an entry here is answered as
// "0".
inline constexpr Name<TOrvoTipoOcorrencia> kOcorrencias[] = {
    {u"toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca",
     toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {u"toRetornoLiquidado", toRetornoLiquidado},
    {u"toRetornoRegistroConfirmado", toRetornoRegistroConfirmado},
};

}  // namespace pelmo
