#pragma once

#include <cstdint>

#include "platform/text/Text.h"

// The order of every enumeration is part of the contract: INI runs store the ordinals.

namespace pelmo {

/// The bank layouts.
enum TOrvoTipoCobranca : std::uint8_t {
    cobNenhum,
    cobBancoDoBrasil,
    cobSantander,
    cobCaixaEconomica,
    cobCaixaSicob,
    cobBradesco,
    cobItau,
    cobBancoMercantil,
    cobSicred,
    cobBancoob,
    cobBanrisul,
    cobBanestes,
    cobHSBC,
    cobBancoDoNordeste,
    cobBRB,
    cobBicBanco,
    cobBradescoSICOOB,
    cobBancoSafra,
    cobSafraBradesco,
    cobBancoCECRED,
    cobBancoDaAmazonia,
    cobBancoDoBrasilSICOOB,
    cobUniprime,
    cobUnicredRS,
    cobBanese,
    cobCrediSIS,
    cobUnicredES,
    cobBancoCresolSCRS,
    cobCitiBank,
    cobBancoABCBrasil,
    cobDaycoval,
    cobUniprimeNortePR,
    cobBancoPine,
    cobBancoPineBradesco,
    cobUnicredSC,
};

/// The identifiers of the layouts, each at its ordinal.
extern const TextView kNomesTiposCobranca[cobUnicredSC + 1];

enum TOrvoLayoutRemessa : std::uint8_t { c400, c240 };

enum TOrvoTipoDesconto : std::uint8_t {
    tdNaoConcederDesconto,
    tdValorFixoAteDataInformada,
    tdPercentualAteDataInformada,
    tdValorAntecipacaoDiaCorrido,
    tdValorAntecipacaoDiaUtil,
    tdPercentualSobreValorNominalDiaCorrido,
    tdPercentualSobreValorNominalDiaUtil,
    tdCancelamentoDesconto,
};

/// Who delivers the slips.
enum TOrvoIdentDistribuicao : std::uint8_t { tbBancoDistribui, tbClienteDistribui };

enum TOrvoComplementoOcorrenciaOutrosDados : std::uint8_t {
    TCompDesconto,
    TCompJurosDia,
    TCompDescontoDiasAntecipacao,
    TCompDataLimiteDesconto,
    TCompCancelaProtestoAutomatico,
    TCompCarteiraCobranca,
    TCompCancelaNegativacaoAutomatica,
};

/// The printer's output: paper or preview, PDF, HTML, page images.
enum TOrvoBoletoFCFiltro : std::uint8_t { fiNenhum, fiPDF, fiHTML, fiJPG };

/// Who issues the slips.
enum TOrvoResponEmissao : std::uint8_t { tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite };

enum TOrvoCaracTitulo : std::uint8_t {
    tcSimples,
    tcVinculada,
    tcCaucionada,
    tcDescontada,
    tcVendor,
    tcDireta,
    tcSimplesRapComReg,
    tcCaucionadaRapComReg,
    tcDiretaEspecial,
};

enum TOrvoPessoa : std::uint8_t { pFisica, pJuridica, pOutras, pNenhum };

/// A beneficiary is `pFisica` or `pJuridica`.
using TOrvoPessoaCedente = TOrvoPessoa;

/// The printer's report layouts.
enum TOrvoBolLayOut : std::uint8_t {
    lPadrao,
    lCarne,
    lFatura,
    lPadraoEntrega,
    lReciboTopo,
    lPadraoEntrega2,
    lFaturaDetal,
    lTermica80mm,
};

enum TOrvoAceiteTitulo : std::uint8_t { atSim, atNao };

/// Calendar days or working days.
enum TOrvoTipoDiasIntrucao : std::uint8_t { diCorridos, diUteis };

enum TOrvoTipoImpressao : std::uint8_t { tipCarne, tipNormal };

enum TOrvoTipoCarteira : std::uint8_t { tctSimples, tctRegistrada, tctEletronica };

/// Who sends one title's slip to the payer.
enum TOrvoCarteiraEnvio : std::uint8_t { tceCedente, tceBanco, tceBancoEmail };

enum TOrvoCodigoDesconto : std::uint8_t { cdSemDesconto, cdValorFixo };

enum TOrvoCodigoJuros : std::uint8_t { cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria };

enum TOrvoCodigoMulta : std::uint8_t { cmValorFixo, cmPercentual };

enum TOrvoCodigoNegativacao : std::uint8_t {
    cnNenhum,
    cnProtestarCorrido,
    cnProtestarUteis,
    cnNaoProtestar,
    cnNegativar,
    cnNaoNegativar,
    cnCancelamento,
};

/// What an on-line registration run asks of the bank.
enum TOperacao : std::uint8_t { tpInclui, tpAltera, tpBaixa, tpConsulta };

/// Which paid amounts the bank accepts.
enum TTipo_Pagamento : std::uint8_t {
    tpAceita_Qualquer_Valor,
    tpAceita_Valores_entre_Minimo_Maximo,
    tpNao_Aceita_Valor_Divergente,
    tpSomente_Valor_Minimo
};

enum TvyrTipoAmbiente : std::uint8_t { taProducao, taHomologacao };

/// The banks' name of the operation, such as "INCLUI_BOLETO".
TextView OperacaoToStr(TOperacao operacao);

}  // namespace pelmo
