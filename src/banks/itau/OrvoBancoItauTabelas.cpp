/*
 * Translates Itaú's codes to and from the program's own types and texts, out of constant tables.
 * The occurrence tables pair codes with types, and the layout in use, CNAB 240 or 400, decides
 * which of them a title's file is read or written with. An occurrence type then selects the row of
 * kMotivos in which a reason is looked up, because reason codes repeat between occurrences.
 * Document species and payment channels have tables of their own. The remittance command and the
 * wallet test are free functions, shared with Daycoval.
 */
#include <algorithm>

#include "banks/itau/FamiliaItau.h"
#include "banks/itau/OrvoBancoItau.h"

namespace pelmo {
namespace {

// Occurrences common to both layouts. OcorrenciasRetorno joins this table to kRetorno400 or
// kRetorno240, and no code stands both here and there; a new row should keep it so. The
// description repeats the code in two digits, so a changed code has to be changed in both places.
constexpr Ocorrencia kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoAlteracaoDadosNovaEntrada, u"04-Alteração Dados Nova Entrada"},
    {5, toRetornoAlteracaoDadosBaixa, u"05-Alteração Dados Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, u"08-Liquidado em Cartório"},
    {9, toRetornoBaixaSimples, u"09-Baixa Simples"},
    {10, toRetornoBaixaPorTerSidoLiquidado, u"10-Baixa por ter sido Liquidado"},
    {11, toRetornoTituloEmSer, u"11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, u"15-Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, u"16-Instruções Rejeitadas"},
    {17, toRetornoAlteracaoDadosRejeitados, u"17-Alteração Dados Rejeitados"},
    {18, toRetornoCobrancaContratual, u"18-Cobrança Contratual"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Recebimento Instrução Protestar"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Recebimento Instrução Sustar Protesto"},
    {21, toRetornoRecebimentoInstrucaoNaoProtestar, u"21-Recebimento Instrução Não Protestar"},
    {23, toRetornoEncaminhadoACartorio, u"23-Encaminhado a Cartório"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24-Instrução Protesto Rejeitada Sustada ou Pendente"},
    {25, toRetornoAlegacaoDoSacado, u"25-Alegações do Pagador"},
    {26, toRetornoTarifaAvisoCobranca, u"26-Tarifa Aviso Cobrança"},
    {27, toRetornoTarifaExtratoPosicao, u"27-Tarifa Extrato Posição"},
    {28, toRetornoTarifaDeRelacaoDasLiquidacoes, u"28-Tarifa de Relação das Liquidações"},
    {29, toRetornoTarifaDeManutencaoDeTitulosVencidos, u"29-Tarifa de Manutenção de Títulos Vencidos"},
    {30, toRetornoDebitoTarifas, u"30-Débito Tarifas"},
    {32, toRetornoBaixaPorProtesto, u"32-Baixa por Protesto"},
    {33, toRetornoCustasProtesto, u"33-Custas Protesto"},
    {34, toRetornoCustasSustacao, u"34-Custas Sustação"},
    {35, toRetornoCustasCartorioDistribuidor, u"35-Custas Cartório Distribuidor"},
    {36, toRetornoCustasEdital, u"36-Custas Edital"},
    {37, toRetornoTarifaEmissaoBoletoEnvioDuplicata, u"37-Tarifa Emissão Boleto Envio Duplicata"},
    {38, toRetornoTarifaInstrucao, u"38-Tarifa Instrução"},
    {39, toRetornoTarifaOcorrencias, u"39-Tarifa Ocorrências"},
    {40, toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, u"40-Tarifa Mensal Emissão Boleto Envio Duplicata"},
    {41, toRetornoDebitoMensalTarifasExtradoPosicao, u"41-Débito Mensal Tarifas Extrato Posição"},
    {42, toRetornoDebitoMensalTarifasOutrasInstrucoes, u"42-Débito Mensal Tarifas Outras Instruções"},
    {43, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos,
     u"43-Débito Mensal Tarifas Manutenção Títulos Vencidos"},
    {44, toRetornoDebitoMensalTarifasOutrasOcorrencias, u"44-Débito Mensal Tarifas Outras Ocorrências"},
    {45, toRetornoDebitoMensalTarifasProtestos, u"45-Débito Mensal Tarifas Protestos"},
    {46, toRetornoDebitoMensalTarifasSustacaoProtestos, u"46-Débito Mensal Tarifas Sustação Protestos"},
    {47, toRetornoBaixaTransferenciaParaDesconto, u"47-Baixa Transferência para Desconto"},
    {48, toRetornoCustasSustacaoJudicial, u"48-Custas Sustação Judicial"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
     u"51-Tarifa Mensal Ref. Entradas Bancos Correspondentes Carteira"},
    {52, toRetornoTarifaMensalBaixasCarteira, u"52-Tarifa Mensal Baixas Carteira"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, u"53-Tarifa Mensal Baixas Bancos Correspondentes Carteira"},
    {54, toRetornoTarifaMensalLiquidacoesCarteira, u"54-Tarifa Mensal Liquidações Carteira"},
    {55, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira,
     u"55-Tarifa Mensal Liquidações Bancos Correspondentes Carteira"},
    {56, toRetornoCustasIrregularidade, u"56-Custas Irregularidade"},
    {57, toRetornoInstrucaoCancelada, u"57-Instrução Cancelada"},
    {60, toRetornoEntradaRejeitadaCarne, u"60-Entrada Rejeitada Carnê"},
    {61, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, u"61-Tarifa Emissão Aviso Movimentação Títulos"},
    {62, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, u"62-Débito Mensal Tarifa Aviso Movimentação Títulos"},
    {63, toRetornoTituloSustadoJudicialmente, u"63-Título Sustado Judicialmente"},
    {74, toRetornoInstrucaoNegativacaoExpressaRejeitada, u"74-Instrução Negativação Expressa Rejeitada"},
    {75, toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
     u"75-Confirmação Recebimento Instrução Entrada Negativação Expressa"},
    {77, toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa,
     u"77-Confirmação Recebimento Instrução Exclusão Entrada Negativação Expressa"},
    {78, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
     u"78-Confirmação Recebimento Instrução Cancelamento Negativação Expressa"},
    {79, toRetornoNegativacaoExpressaInformacional, u"79-Negativação Expressa Informacional"},
    {80, toRetornoConfEntradaNegativacaoExpressaTarifa, u"80-Confirmação Entrada Negativação Expressa Tarifa"},
    {82, toRetornoConfCancelamentoNegativacaoExpressaTarifa,
     u"82-Confirmação Cancelamento Negativação Expressa Tarifa"},
    {83, toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
     u"83-Confirmação Exclusão Entrada Negativação Expressa por Liquidação Tarifa"},
    {85, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
     u"85-Tarifa por Boleto Até 03 Envio Cobrança Ativa Eletrônica"},
    {86, toRetornoTarifaEmailCobrancaAtivaEletronica, u"86-Tarifa E-mail Cobrança Ativa Eletrônica"},
    {87, toRetornoTarifaSMSCobrancaAtivaEletronica, u"87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {88, toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
     u"88-Tarifa Mensal por Boleto Até 03 Envio Cobrança Ativa Eletrônica"},
    {89, toRetornoTarifaMensalEmailCobrancaAtivaEletronica, u"89-Tarifa Mensal E-mail Cobrança Ativa Eletrônica"},
    {90, toRetornoTarifaMensalSMSCobrancaAtivaEletronica, u"90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {91, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
     u"91-Tarifa Mensal Exclusão Entrada Negativação Expressa"},
    {92, toRetornoTarifaMensalCancelamentoNegativacaoExpressa, u"92-Tarifa Mensal Cancelamento Negativação Expressa"},
    {93, toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao,
     u"93-Tarifa Mensal Exclusão Negativação Expressa por Liquidação"},
};

// Codes known only in a CNAB 400 return. A 7 read there is toRetornoLiquidadoParcialmente, while
// with CNAB 240 neither of the joined tables has a row for it.
constexpr Ocorrencia kRetorno400[] = {
    {7, toRetornoLiquidadoParcialmente, u"07-Liquidação Parcial – Cobrança Inteligente"},
    {59, toRetornoBaixaCreditoCCAtravesSispag, u"59-Baixa Crédito CC Através Sispag"},
    {64, toRetornoEntradaConfirmadaRateioCredito, u"64-Entrada Confirmada Rateio Crédito"},
    {65, toRetornoChequePendenteCompensacao, u"65-Pagamento com Cheque – Aguardando Compensação"},
    {69, toRetornoChequeDevolvido, u"69-Cheque Devolvido"},
    {71, toRetornoEntradaRegistradaAguardandoAvaliacao, u"71-Entrada Registrada Aguardando Avaliação"},
    {72, toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp,
     u"72-Baixa Crédito CC Através Sispag sem Título Correspondentes"},
    {73, toRetornoConfirmacaoEntradaCobrancaSimples,
     u"73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {76, toRetornoChequeCompensado, u"76-Cheque Compensado"},
};

constexpr Ocorrencia kRetorno240[] = {
    {94, toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, u"94-Confirma Recebimento de Instrução de não Negativar"},
};

// Where two types share a code, the flag leaves each row one direction: 10 is read as
// toRemessaCancelarInstrucaoProtesto, and toRemessaNaoProtestar is what is written as 10. Without
// the flags, 10, 18 and 37 would each have two types to answer with. The empty braces stand for
// the description, which remittance rows do without, so that the flag can follow.
constexpr Ocorrencia kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarUsoEmpresa},
    {8, toRemessaAlterarSeuNumero},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtesto, {}, kSoCodigoParaTipo},
    {10, toRemessaNaoProtestar, {}, kSoTipoParaCodigo},
    {11, toRemessaProtestoFinsFalimentares},
    {18, toRemessaCancelarInstrucaoProtestoBaixa, {}, kSoCodigoParaTipo},
    {18, toRemessaSustarProtesto, {}, kSoTipoParaCodigo},
    {30, toRemessaExcluirSacadorAvalista, {}, kSoCodigoParaTipo},
    {31, toRemessaOutrasAlteracoes},
    {34, toRemessaBaixaporPagtoDiretoCedente},
    {35, toRemessaCancelarInstrucao},
    {37, toRemessaAlterarVencSustarProtesto, {}, kSoTipoParaCodigo},
    {37, toRemessaAlterarVencimentoSustarProtesto, {}, kSoCodigoParaTipo},
    {38, toRemessaCedenteDiscordaSacado},
    {47, toRemessaCedenteSolicitaDispensaJuros},
};

// No row is one-way here: 10 goes with toRemessaCancelarInstrucaoProtesto and 18 with
// toRemessaSustarProtesto in both directions. In kRemessa400 the first of these types is only read
// and the second only written, so rows cannot be copied blindly from one table to the other.
constexpr Ocorrencia kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {10, toRemessaCancelarInstrucaoProtesto},
    {18, toRemessaSustarProtesto},
};

// Three acronyms differ from those of CNAB 400: CTR, CSG and CPS, for 06, 07 and 17. BDP, 18, has
// no counterpart there.
constexpr Especie kEspeciesItau240[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"ME", u"04"}, {u"RC", u"05"}, {u"CTR", u"06"}, {u"CSG", u"07"},
    {u"DS", u"08"}, {u"LC", u"09"}, {u"ND", u"13"}, {u"DD", u"15"}, {u"EC", u"16"}, {u"CPS", u"17"}, {u"BDP", u"18"},
};

// Serves both directions, since CodigoToEspecieDoc searches it by number. A title marked CTR, the
// CNAB 240 acronym, finds no row here and goes out as 99, not as 06.
constexpr Especie kEspeciesItau400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"ME", u"04"}, {u"RC", u"05"}, {u"CT", u"06"}, {u"CS", u"07"},
    {u"DS", u"08"}, {u"LC", u"09"}, {u"ND", u"13"}, {u"DD", u"15"}, {u"EC", u"16"}, {u"PS", u"17"},
};

// An occurrence's reasons are split in two lists: those with a text, and, under the name ending in
// SemTexto, the codes that belong to it but have no text here. A code stands in one of the two, so
// giving it a text means moving it.
constexpr Motivo kRegistroConfirmado[] = {
    {1, u"CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
};
constexpr int kRegistroConfirmadoSemTexto[] = {2, 3};

// Shared with toRetornoEntradaRejeitadaCarne, so a change here alters both occurrences. A number
// has a meaning only together with its type: 3 has a text here, but is among those without one for
// toRetornoRegistroConfirmado.
constexpr Motivo kRegistroRecusado[] = {
    {3, u"AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {14, u"NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {92, u"DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
};
constexpr int kRegistroRecusadoSemTexto[] = {
    4,  5,  7,  8,  9,  10, 11, 12, 13, 15, 18, 19, 21, 22, 26, 27, 29, 30, 31, 35, 36, 37, 42, 52, 53, 54, 55, 56, 57,
    60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 78, 80, 81, 82, 83, 84, 85, 86, 87, 90, 91, 93, 94, 95, 96, 97, 98, 99};

// No reason of this occurrence has a text, hence the empty braces in its row of kMotivos.
constexpr int kAlteracaoDadosRejeitadosSemTexto[] = {2,  4,  5,  6,  8,  9,  11, 12, 13, 16, 20, 21, 23, 41, 42, 43,
                                                     53, 54, 55, 56, 57, 60, 61, 66, 67, 72, 73, 74, 75, 76, 81, 87};

constexpr Motivo kBaixaRejeitada[] = {
    {5, u"SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
};
constexpr int kBaixaRejeitadaSemTexto[] = {1, 4, 6, 7, 8, 10, 11};

// The occurrence of these codes, 69, is in kRetorno400 alone.
constexpr int kChequeDevolvidoSemTexto[] = {11, 12, 13, 14, 20, 21, 22, 23, 24, 25, 28, 29, 30, 31,
                                            32, 33, 34, 35, 36, 40, 41, 42, 43, 44, 45, 48, 49};

// 42 has a text for this occurrence only; refused entries, refused changes and refused
// instructions list it without one.
constexpr Motivo kCobrancaContratual[] = {
    {42, u"CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
};
constexpr int kCobrancaContratualSemTexto[] = {16, 40, 41};

constexpr Motivo kInstrucaoRejeitada[] = {
    {21, u"TÍTULO NÃO REGISTRADO NO SISTEMA"},
};
constexpr int kInstrucaoRejeitadaSemTexto[] = {1,  3,  6,  9,  10, 11, 14, 15, 19, 20, 22, 23, 24,
                                               25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
                                               38, 40, 41, 42, 43, 45, 47, 48, 49, 50, 51};

// Four-digit codes, which LerMotivosRetorno400 takes whole from columns 302-305. Read two digits
// at a time, 1156 would become 11 and 56 and match neither row.
constexpr Motivo kInstrucaoCancelada[] = {
    {1156, u"NÃO PROTESTAR"},
    {2261, u"DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};

constexpr int kAlegacaoDoSacadoSemTexto[] = {1313, 1321, 1339, 1347, 1354, 1362, 1370, 1388, 1396, 1404, 1412,
                                             1420, 1438, 1446, 1453, 1461, 1479, 1487, 1495, 1503, 1719, 1727,
                                             1735, 1750, 1768, 1776, 1784, 1792, 1800, 1818, 1826, 1834, 1842};

// Occurrence 24 also has its reason in 302-305 of the CNAB 400 detail, so 3103 arrives as one
// number.
constexpr int kInstrucaoProtestoRejeitadaSemTexto[] = {
    1610, 3103, 3111, 3129, 3137, 3145, 3152, 3160, 3178, 3186, 3194, 3202, 3210, 3228, 3236, 3244, 3251, 3269,
    3277, 3285, 3293, 3301, 3319, 3327, 3335, 3343, 3350, 3368, 3376, 3384, 3392, 3400, 3418, 3426, 3434, 3442,
    3459, 3467, 3475, 3483, 3491, 3509, 3517, 3525, 3533, 3541, 3558, 3566, 3574, 3582, 3590, 3608, 3616, 3624,
    3632, 3640, 3657, 3665, 3673, 3681, 3699, 3707, 3715, 3723, 3731, 3749, 3756, 3764, 3772, 3780, 3798, 3806,
    3814, 3822, 3830, 3848, 3855, 3863, 3871, 3889, 3897, 3905, 3913, 3921, 3939, 3947, 3954, 3962, 3970, 3988};

constexpr int kInstrucaoNegativacaoExpressaRejeitadaSemTexto[] = {6007, 6015, 6023, 6031, 6163, 6171, 6379};

constexpr int kNegativacaoExpressaInformacionalSemTexto[] = {
    6049, 6056, 6064, 6072, 6080, 6098, 6106, 6114, 6122, 6130, 6148, 6155, 6478, 6486, 6494,
    6502, 6510, 6528, 6536, 6544, 6551, 6569, 6577, 6585, 6593, 6601, 6618, 6627, 6635, 6643};

// Ties an occurrence type to its reasons, first those with a text and then those without. The row
// of toRetornoInstrucaoCancelada stops after its texts, which leaves the second list empty. Types
// such as toRetornoLiquidado have no row, and a new list has no effect until a row here names it.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroConfirmado, kRegistroConfirmado, kRegistroConfirmadoSemTexto},
    {toRetornoRegistroRecusado, kRegistroRecusado, kRegistroRecusadoSemTexto},
    {toRetornoEntradaRejeitadaCarne, kRegistroRecusado, kRegistroRecusadoSemTexto},
    {toRetornoAlteracaoDadosRejeitados, {}, kAlteracaoDadosRejeitadosSemTexto},
    {toRetornoBaixaRejeitada, kBaixaRejeitada, kBaixaRejeitadaSemTexto},
    {toRetornoChequeDevolvido, {}, kChequeDevolvidoSemTexto},
    {toRetornoCobrancaContratual, kCobrancaContratual, kCobrancaContratualSemTexto},
    {toRetornoInstrucaoRejeitada, kInstrucaoRejeitada, kInstrucaoRejeitadaSemTexto},
    {toRetornoInstrucaoCancelada, kInstrucaoCancelada},
    {toRetornoAlegacaoDoSacado, {}, kAlegacaoDoSacadoSemTexto},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, {}, kInstrucaoProtestoRejeitadaSemTexto},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, {}, kInstrucaoNegativacaoExpressaRejeitadaSemTexto},
    {toRetornoNegativacaoExpressaInformacional, {}, kNegativacaoExpressaInformacionalSemTexto},
};

struct Canal {
    TextView Codigo;
    TextView Descricao;
};

// Searched from the top to the first match, so the order is free, but a repeated code would hide
// its second row. Mind the zeros: B0 and Q0 end in the digit, AO in the letter.
constexpr Canal kCanais[] = {
    {u"AA", u"CAIXA ELETRÔNICO BANCO ITAÚ"},
    {u"AC", u"PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {u"AO", u"ACERTO ONLINE"},
    {u"BC", u"BANCOS CORRESPONDENTES"},
    {u"BF", u"ITAÚ BANKFONE"},
    {u"BL", u"ITAÚ BANKLINE"},
    {u"B0", u"OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {u"B1", u"OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {u"B2", u"OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {u"B3", u"OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {u"B4", u"OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {u"B5", u"OUTROS BANCOS – CORRESPONDENTE"},
    {u"B6", u"OUTROS BANCOS – TELEFONE"},
    {u"B7", u"OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {u"CC", u"AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {u"CI", u"CORRESPONDENTE ITAÚ"},
    {u"CK", u"SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {u"CP", u"AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {u"DG", u"AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {u"LC", u"PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {u"EA", u"TERMINAL DE CAIXA"},
    {u"Q0", u"AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {u"RA", u"DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {u"ST", u"PAGAMENTO VIA SELTEC"},
};

}  // namespace

// Answers from the CNAB 400 commands. 2 gives toRemessaBaixar; 18 gives
// toRemessaCancelarInstrucaoProtestoBaixa, because the row of toRemessaSustarProtesto serves the
// other direction; a code without a row, such as 1 or 3, gives toRemessaRegistrar and no error.
TOrvoTipoOcorrencia TipoRemessaItau(int codigo) {
    return TabelaOcorrencias{kRemessa400}.TipoOu(codigo, toRemessaRegistrar);
}

// Compares the whole text as it comes, without trimming or padding. 126 is found; 109 is not, so
// Itaú's digit for it covers agency and account too. Itaú's 115 and 188 are tested apart, in
// CarteiraEscritural, since a wallet added here counts for Daycoval as well.
bool DigitoSoDaCarteira(TextView carteira) {
    static constexpr TextView kCarteiras[] = {u"104", u"105", u"112", u"113", u"116", u"117", u"119", u"126", u"131",
                                              u"134", u"135", u"136", u"145", u"147", u"150", u"166", u"168", u"212"};
    // The binary search needs ascending order. A wallet added out of place stops the build here,
    // where otherwise it could be missed at run time and its titles get a wrong check digit.
    static_assert(std::ranges::is_sorted(kCarteiras));
    return std::ranges::binary_search(kCarteiras, carteira);
}

// The layout is asked at each call: 6 is found in both, 94 with CNAB 240 only and 59 with CNAB 400
// only.
TabelaOcorrencias TOrvoBancoItau::OcorrenciasRetorno() const {
    return EhCnab240() ? TabelaOcorrencias{kRetorno240, kRetornoComum} : TabelaOcorrencias{kRetorno400, kRetornoComum};
}

// The remittance has no common table, because the two lists differ on 10 and 18.
// toRemessaProtestar, 9 in CNAB 400, has no row for CNAB 240.
TabelaOcorrencias TOrvoBancoItau::OcorrenciasRemessa() const {
    return EhCnab240() ? TabelaOcorrencias{kRemessa240} : TabelaOcorrencias{kRemessa400};
}

TOrvoTipoOcorrencia TOrvoBancoItau::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TipoRemessaItau(CodOcorrencia);
}

// The type matters as much as the code: 5 has a text under toRetornoBaixaRejeitada, but under
// toRetornoRegistroRecusado it is in the list without texts.
Text TOrvoBancoItau::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    return DescreverMotivo(kMotivos, tipo, CodMotivo);
}

// Fills the species in the CNAB 400 detail, in record 61 and in segment P. One without a row goes
// as 99 and raises nothing: BDP gives 18 in CNAB 240 but 99 in CNAB 400.
Text TOrvoBancoItau::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    const auto codigo = EhCnab240() ? BuscarEspecie(kEspeciesItau240, UpperCase(titulo.EspecieDoc))
                                    : BuscarEspecie(kEspeciesItau400, Trim(titulo.EspecieDoc));
    return Text(codigo.value_or(u"99"));
}

// The way back, for columns 174-175 of the CNAB 400 return. 8 gives DS, 0 gives 99, and another
// number without a row, such as 18, gives DV. Neither 99 nor DV is an acronym in the tables, so a
// title read with one of them is written again as 99.
TextView TOrvoBancoItau::CodigoToEspecieDoc(int codigo) {
    return BuscarSigla(kEspeciesItau400, codigo).value_or(codigo == 0 ? u"99" : u"DV");
}

// Spaces around the code are dropped before it is compared: BL gives ITAÚ BANKLINE, while two
// blank columns match no row and leave the description empty.
Text TOrvoBancoItau::CodigoLiquidacao_Descricao(TextView CodLiquidacao) {
    for (const Canal& canal : kCanais) {
        if (SameText(canal.Codigo, Trim(CodLiquidacao))) return Text(canal.Descricao);
    }
    return {};
}

}  // namespace pelmo
