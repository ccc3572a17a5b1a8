// The code tables of both Caixa layouts.

#include <algorithm>

#include "banks/caixa/OrvoBancoCaixa.h"
#include "banks/caixa/OrvoBancoCaixaSICOB.h"

namespace pelmo {
namespace {

// ---- Return events

constexpr Ocorrencia kRetornoComum240[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {9, toRetornoBaixado, u"09-Baixa"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    {45, toRetornoRecebimentoInstrucaoAlterarDados, u"45-Alteração de Dados"},
};

// Read together with kRetornoComum240. The two share no code, and a new row must keep it so, or
// one number would have two meanings. Codes 36 and 37 explain why this table is separate: here
// they concern the payer register, in SICOB they concern e-mail and SMS.
constexpr Ocorrencia kRetornoCaixa240[] = {
    {1, toRetornoSolicitacaoImpressaoTituloConfirmada, u"01-Solicitação de Impressão de Títulos Confirmada"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {35, toRetornoConfirmacaoInclusaoBancoSacado, u"35-Confirmação de Inclusão Banco de Sacado"},
    {36, toRetornoConfirmacaoAlteracaoBancoSacado, u"36-Confirmação de Alteração Banco de Sacado"},
    {37, toRetornoConfirmacaoExclusaoBancoSacado, u"37-Confirmação de Exclusão Banco de Sacado"},
    {38, toRetornoEmissaoBloquetoBancoSacado, u"38-Emissão de Bloquetos de Banco de Sacado"},
    {39, toRetornoManutencaoSacadoRejeitada, u"39-Manutenção de Sacado Rejeitada"},
    {40, toRetornoEntradaTituloBancoSacadoRejeitada, u"40-Entrada de Título via Banco de Sacado Rejeitada"},
    {41, toRetornoManutencaoBancoSacadoRejeitada, u"41-Manutenção de Banco de Sacado Rejeitada"},
    {44, toRetornoBaixaOuLiquidacaoEstornada, u"44-Estorno de Baixa / Liquidação"},
    {46, toRetornoLiquidadoOnLine, u"46-Liquidação On-line"},
    {47, toRetornoEstornoLiquidacaoOnLine, u"47-Estorno de Liquidação On-line"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado pela CIP"},
    {61, toRetornoConfirmacaoAlteracaoValorNominal, u"61-Confirmação de Alteração do Valor Nominal do Título"},
    {62, toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo,
     u"62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};

// The counterpart of kRetornoCaixa240 for SICOB. Codes 24, 25 and 51 to 53 give the same types in
// both and differ in wording alone, while 44 gives a type of its own in each, so code that tests
// for a reversed settlement has to know both types.
constexpr Ocorrencia kRetornoSicob240[] = {
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de envio de e-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de e-mail/SMS rejeitado"},
    {43, toRetornoEstornoProtesto, u"43-Estorno de Protesto/Sustação"},
    {44, toRetornoEstornoBaixaLiquidacao, u"44-Estorno de Baixa/Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA reconhecido pelo sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido pelo sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
};

// The numbering has nothing to do with that of CNAB 240: a confirmed entry is 1 here and 2 there,
// a settlement 21 against 6, a refusal 99 against 3. A code therefore means something only
// together with its layout. Codes 2, 11, 12, 24, 34 and 35 are left out because the two systems
// differ on them in type, in wording or in having them at all.
constexpr Ocorrencia kRetornoComum400[] = {
    {1, toRetornoRegistroConfirmado, u"01-Entrada Confirmada"},
    {3, toRetornoAbatimentoConcedido, u"03-Abatimento Concedido"},
    {4, toRetornoAbatimentoCancelado, u"04-Abatimento Cancelado"},
    {5, toRetornoVencimentoAlterado, u"05-Vencimento Alterado"},
    {6, toRetornoAlteracaoUsoCedente, u"06-Uso da Empresa Alterado"},
    {7, toRetornoPrazoProtestoAlterado, u"07-Prazo de Protesto Alterado"},
    {8, toRetornoPrazoDevolucaoAlterado, u"08-Prazo de Devolução Alterado"},
    {9, toRetornoDadosAlterados, u"09-Alteração Confirmada"},
    {10, toRetornoAlteracaoReemissaoBloquetoConfirmada, u"10-Alteração com Reemissão de Bloqueto Confirmada"},
    {20, toRetornoTituloEmSer, u"20-Em Ser"},
    {21, toRetornoLiquidado, u"21-Liquidação"},
    {22, toRetornoLiquidadoEmCartorio, u"22-Liquidação em Cartório"},
    {23, toRetornoBaixadoPorDevolucao, u"23-Baixa por Devolução"},
    {25, toRetornoBaixaPorProtesto, u"25-Baixa por Protesto"},
    {26, toRetornoEncaminhadoACartorio, u"26-Título Enviado para Cartório"},
    {27, toRetornoProtestoSustado, u"27-Sustação de Protesto"},
    {28, toRetornoEstornoProtesto, u"28-Estorno de Protesto"},
    {29, toRetornoProtestoOuSustacaoEstornado, u"29-Estorno de Sustação de Protesto"},
    {30, toRetornoRecebimentoInstrucaoAlterarDados, u"30-Alteração de Título"},
    {31, toRetornoTarifaDeManutencaoDeTitulosVencidos, u"31-Tarifa sobre Título Vencido"},
    {32, toRetornoOutrasTarifasAlteracao, u"32-Outras Tarifas de Alteração"},
    {33, toRetornoEstornoBaixaLiquidacao, u"33-Estorno de Baixa / Liquidação"},
    {99, toRetornoRegistroRecusado, u"99-Rejeição do Título"},
};

// Adds to kRetornoComum400 what SICOB has otherwise. Code 34 is a charge here and a wallet
// transfer there; code 35 is an online settlement here and a transfer out of the wallet there.
// Moving either to the common table would misread the other system's files.
constexpr Ocorrencia kRetornoCaixa400[] = {
    {2, toRetornoBaixaManualConfirmada, u"02-Baixa Manual Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada,
     u"11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
     u"12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {34, toRetornoDebitoTarifas, u"34-Tarifas Diversas"},
    {35, toRetornoLiquidadoOnLine, u"35-Liquidação on-line"},
};

// Code 2 gives toRetornoBaixado, where kRetornoCaixa400 gives a type for the manual write-off.
// That matters for the reasons, since kMotivosSicob has a row for toRetornoBaixado and so words a
// channel for this event.
constexpr Ocorrencia kRetornoSicob400[] = {
    {2, toRetornoBaixado, u"02-Baixa Confirmada"},
    {11, toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, u"11-Alteração da Opção de Protesto para Devolução"},
    {12, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, u"12-Alteração da Opção de Devolução para Protesto"},
    {24, toRetornoBaixadoFrancoPagamento, u"24-Baixa por Franco Pagamento"},
    {34, toRetornoTransferenciaCarteiraEntrada, u"34-Transferência de Carteira/Entrada"},
    {35, toRetornoTransferenciaCarteiraBaixa, u"35-Transferência de Carteira/Baixa"},
};

// ---- Remittance commands

constexpr Ocorrencia kRemessaCaixa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {12, toRemessaAlterarJurosMora},
    {13, toRemessaDispensarJuros},
    {14, toRemessaAlterarMulta},
    {15, toRemessaDispensarMulta},
    {16, toRemessaAlterarDesconto},
    {17, toRemessaNaoConcederDesconto},
    {18, toRemessaAlterarValorAbatimento},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {33, toRemessaAlterarDadosRateioCredito},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito},
    {37, toRemessaAlterarDadosPagador},
    {47, toRemessaAlterarValorTitulo},
    {48, toRemessaAlterarValorMinimo, {}, kSoCodigoParaTipo},
};

// Do not merge with kRemessaCaixa240: just the write-off has the same number in both. A new due
// date is 5 here and 6 there, and 4 cancels a rebate here but grants one there.
constexpr Ocorrencia kRemessaCaixa400[] = {
    {2, toRemessaBaixar},
    {3, toRemessaConcederAbatimento},
    {4, toRemessaCancelarAbatimento},
    {5, toRemessaAlterarVencimento},
    {6, toRemessaAlterarUsoEmpresa},
    {7, toRemessaAlterarPrazoProtesto},
    {8, toRemessaAlterarPrazoDevolucao},
    {9, toRemessaAlterarOutrosDados},
    {10, toRemessaAlterarDadosEmissaoBloqueto},
    {11, toRemessaAlterarProtestoDevolucao},
    {12, toRemessaAlterarDevolucaoProtesto},
};

// A shorter list than kRemessaCaixa240, with two numbers that differ in meaning. Code 31 waives
// the interest here and changes the payer's name and address there; code 10 cancels the protest
// here, and there the protest or write-off instruction.
constexpr Ocorrencia kRemessaSicob240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaDispensarJuros},
};

// Two commands share code 10, so both can be sent, but the number read back cannot tell which of
// them was meant. From 7 on the numbering parts from kRemessaSicob240: 8 changes the control
// number here and cancels a discount there, and that cancellation is 32 here.
constexpr Ocorrencia kRemessaSicob400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {10, toRemessaCancelarInstrucaoProtesto},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarNomeEnderecoSacado},
    {31, toRemessaOutrasOcorrencias},
    {32, toRemessaCancelarDesconto},
};

// ---- Reasons

constexpr Motivo kRejeicoes240[] = {
    {1, u"01-Código do Banco Inválido"},
    {2, u"02-Código do Registro Inválido"},
    {3, u"03-Código do Segmento Inválido"},
    {4, u"04-Código do Movimento não Permitido p/ Carteira"},
    {5, u"05-Código do Movimento Inválido"},
    {6, u"06-Tipo Número Inscrição Cedente Inválido"},
    {7, u"07-Agencia/Conta/DV Inválidos"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira Inválida"},
    {11, u"11-Data de Geração Inválida"},
    {12, u"12-Tipo de Documento Inválido"},
    {13, u"13-Identif. Da Emissão do Bloqueto Inválida"},
    {14, u"14-Identif. Da Distribuição do Bloqueto Inválida"},
    {15, u"15-Características Cobrança Incompatíveis"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior a Data de Emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {19, u"19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
    {20, u"20-Valor do Título Inválido"},
    {21, u"21-Espécie do Título Inválida"},
    {22, u"22-Espécie do Título Não Permitida para a Carteira"},
    {23, u"23-Aceite Inválido"},
    {24, u"24-Data da Emissão Inválida"},
    {25, u"25-Data da Emissão Posterior a Data de Entrada"},
    {26, u"26-Código de Juros de Mora Inválido"},
    {27, u"27-Valor/Taxa de Juros de Mora Inválido"},
    {28, u"28-Código do Desconto Inválido"},
    {29, u"29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"30-Desconto a Conceder Não Confere"},
    {31, u"31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"32-Valor do IOF Inválido"},
    {33, u"33-Valor do Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"35-Valor Abatimento a Conceder Não Confere"},
    {36, u"36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido Cancelamento/Sustação p/ Títulos sem Instrução Protesto"},
    {42, u"42-Código para Baixa/Devolução Inválido"},
    {43, u"43-Prazo para Baixa/Devolução Inválido"},
    {44, u"44-Código da Moeda Inválido"},
    {45, u"45-Nome do Sacado Não Informado"},
    {46, u"46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {47, u"47-Endereço do Sacado Não Informado"},
    {48, u"48-CEP Inválido"},
    {49, u"49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"50-CEP Referente a um Banco Correspondente"},
    {51, u"51-CEP incompatível com a Unidade da Federação"},
    {52, u"52-Unidade da Federação Inválida"},
    {53, u"53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"54-Sacador/Avalista Não Informado"},
    {55, u"55-Nosso número no Banco Correspondente Não Informado"},
    {56, u"56-Código do Banco Correspondente Não Informado"},
    {57, u"57-Código da Multa Inválido"},
    {58, u"58-Data da Multa Inválida"},
    {59, u"59-Valor/Percentual da Multa Inválido"},
    {60,
     u"60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n\"Cedente não cadastrado\" ou\r\n\"Agência Cedente não cadastrada ou desativada\""},
    {61, u"61-Alteração da Agência Cobradora/DV Inválida"},
    {62, u"62-Tipo de Impressão Inválido"},
    {63, u"63-Entrada para Título já Cadastrado"},
    {64, u"64-Entrada Inválida para Cobrança Caucionada"},
    {65, u"65-CEP do Sacado não encontrado"},
    {66, u"66-Agencia Cobradora não encontrada"},
    {67, u"67-Agencia Cedente não encontrada"},
    {68, u"68-Movimentação inválida para título"},
    {69, u"69-Alteração de dados inválida"},
    {70, u"70-Apelido do cliente não cadastrado"},
    {71, u"71-Erro na composição do arquivo"},
    {72, u"72-Lote de serviço inválido"},
    {73, u"73-Código do Cedente inválido"},
    {74, u"74-Cedente não pertencente a Cobrança Eletrônica"},
    {75, u"75-Nome da Empresa inválido"},
    {76, u"76-Nome do Banco inválido"},
    {77, u"77-Código da Remessa inválido"},
    {78, u"78-Data/Hora Geração do arquivo inválida"},
    {79, u"79-Número Sequencial do arquivo inválido"},
    {80, u"80-Versão do Lay out do arquivo inválido"},
    {81, u"81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {82, u"82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {83, u"83-Tp Número Inscrição Empresa inválido"},
    {84, u"84-Tipo de Operação inválido"},
    {85, u"85-Tipo de serviço inválido"},
    {86, u"86-Forma de lançamento inválido"},
    {87, u"87-Número da remessa inválido"},
    {88, u"88-Número da remessa menor/igual remessa anterior"},
    {89, u"89-Lote de serviço divergente"},
    {90, u"90-Número sequencial do registro inválido"},
    {91, u"91-Erro seq de segmento do registro detalhe"},
    {92, u"92-Cod movto divergente entre grupo de segm"},
    {93, u"93-Qtde registros no lote inválido"},
    {94, u"94-Qtde registros no lote divergente"},
    {95, u"95-Qtde lotes no arquivo inválido"},
    {96, u"96-Qtde lotes no arquivo divergente"},
    {97, u"97-Qtde registros no arquivo inválido"},
    {98, u"98-Qtde registros no arquivo divergente"},
    {99, u"99-Código de DDD inválido"},
};

// The channel through which a title was paid or written off. Each text must begin with two digits
// and a hyphen, because CodigoLiquidacao_Descricao cuts off exactly three characters to get the
// bare name.
constexpr Motivo kCanais240[] = {
    {2, u"02-Casa Lotérica"},
    {3, u"03-Agências CAIXA"},
    {4, u"04-Compensação Eletrônica"},
    {5, u"05-Compensação Convencional"},
    {6, u"06-Internet Banking"},
    {7, u"07-Correspondente Bancário"},
    {8, u"08-Em Cartório"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente via Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
    {12, u"12-Decurso Prazo - Cliente"},
    {13, u"13-Decurso Prazo - Banco"},
    {14, u"14-Protestado"},
};

// The order of the rows matters as well as their codes: kMotivosSicob takes the first eleven by
// position. A row inserted among them would push code 11 out of SICOB's list and let the new one
// in. Additions belong after the eleventh.
constexpr Motivo kTarifas240[] = {
    {1, u"01-Tarifa de Extrato de Posição"},
    {2, u"02-Tarifa de Manutenção de Título Vencido"},
    {3, u"03-Tarifa de Sustação"},
    {4, u"04-Tarifa de Protesto"},
    {5, u"05-Tarifa de Outras Instruções"},
    {6, u"06-Tarifa de Outras Ocorrências"},
    {7, u"07-Tarifa de Envio de Duplicata ao Sacado"},
    {8, u"08-Custas de Protesto"},
    {9, u"09-Custas de Sustação de Protesto"},
    {10, u"10-Custas de Cartório Distribuidor"},
    {11, u"11-Custas de Edital"},
    {12, u"12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {13, u"13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"14-Tarifa Sobre Reapresentação Automática"},
    {15, u"15-Banco de Sacados"},
    {16, u"16-Tarifa Sobre Informações Via Fax"},
    {17, u"17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {18, u"18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {19, u"19-Emissão de Bloqueto Pré-impresso CAIXA A4"},
    {20, u"20-Emissão de Bloqueto Padrão CAIXA"},
    {21, u"21-Emissão de Bloqueto/Carnê"},
    {31, u"31-Emissão de Aviso de Vencido"},
    {42, u"42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {45, u"45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};

// Not a plain subset of kCanais240: code 5 and the codes above 11 are absent, and 7 is worded
// differently. It serves the settled and written-off events of CNAB 400, whereas
// CodigoLiquidacao_Descricao reads the CNAB 240 list.
constexpr Motivo kCanais400[] = {
    {2, u"02-Unidade Lotérica"},
    {3, u"03-Agências CAIXA"},
    {4, u"04-Compensação Eletrônica"},
    {6, u"06-Internet Banking"},
    {7, u"07-Correspondente CAIXAqui"},
    {8, u"08-Em Cartório"},
    {9, u"09-Comandada Banco"},
    {10, u"10-Comandada Cliente via Arquivo"},
    {11, u"11-Comandada Cliente On-line"},
};

// A refused title's reason, three digits in 80-82, worded by note NE032 of Caixa's CNAB 400 manual.
constexpr Motivo kRejeicoes400[] = {
    {1, u"001-Movimento sem beneficiário correspondente"},
    {2, u"002-Movimento sem título correspondente"},
    {8, u"008-Título já com movimentação no dia"},
    {9, u"009-Nosso número não pertence ao beneficiário"},
    {10, u"010-Inclusão de título já existente"},
    {12, u"012-Movimento duplicado"},
    {13, u"013-Entrada inválida para cobrança caucionada"},
    {20, u"020-CEP e agências não encontrados"},
    {21, u"021-CEP e agências não encontrados"},
    {22, u"022-CEP e agências não encontrados"},
    {26, u"026-Vencimento inválido"},
    {44, u"044-CEP inválido"},
    {45, u"045-Vencimento além do limite"},
    {49, u"049-Prazo de protesto/devolução inválido"},
    {50, u"050-Movimento inválido para título em cartório"},
    {54, u"054-Protesto e devolução"},
    {55, u"055-Protesto e devolução"},
    {56, u"056-Protesto e devolução"},
    {57, u"057-Protesto e devolução"},
    {58, u"058-Protesto e devolução"},
    {59, u"059-Protesto e devolução"},
    {76, u"076-Protesto e devolução"},
    {77, u"077-Protesto e devolução"},
};

// Codes 2 to 12 repeat the numbers of the commands in kRemessaCaixa400: the charge for changing
// the due date is 5, as is the command. The list cannot stand in for kTarifas240, where 4 is the
// charge for a protest and not for a cancelled rebate.
constexpr Motivo kTarifas400[] = {
    {1, u"01-Entrada de Título"},
    {2, u"02-Pedido de Baixa"},
    {3, u"03-Concessão de Abatimento"},
    {4, u"04-Cancelamento de Abatimento"},
    {5, u"05-Alteração de Vencimento"},
    {6, u"06-Alteração do uso da Empresa"},
    {7, u"07-Alteração do Prazo de Protesto"},
    {8, u"08-Alteração do Prazo de Devolução"},
    {9, u"09-Alteração de outros dados"},
    {10, u"10-Alt de dados c/ emissão / emissão de bloqueto"},
    {11, u"11-Alteração da opção de Protesto para Devolução"},
    {12, u"12-Alteração da opção de Devolução para Protesto"},
};

// Serves SICOB in both layouts. It resembles kRejeicoes240 but is no copy: codes 4 and 11 have
// other meanings, and numbers such as 17 to 19, 64 to 67 and 99 have no row. A code without a row
// ends as an empty description in CodMotivoRejeicaoToDescricao.
constexpr Motivo kRejeicoesSicob[] = {
    {1, u"01-Código do banco inválido"},
    {2, u"02-Código do registro inválido."},
    {3, u"03-Código do segmento inválido."},
    {4, u"04-Transferência de Carteira/Entrada."},
    {5, u"05-Código de movimento inválido."},
    {6, u"06-Tipo/número de inscrição do cedente inválido."},
    {7, u"07-Agência/Conta/DV inválido."},
    {8, u"08-Nosso número inválido."},
    {9, u"09-Nosso número duplicado."},
    {10, u"10-Carteira inválida."},
    {11, u"11-Forma de cadastramento do título inválido."},
    {12, u"12-Tipo de documento inválido."},
    {13, u"13-Identificação da emissão do bloqueto inválida."},
    {14, u"14-Identificação da distribuição do bloqueto inválida."},
    {15, u"15-Características da cobrança incompatíveis."},
    {16, u"16-Data de vencimento inválida."},
    {20, u"20-Valor do título inválido."},
    {21, u"21-Espécie do título inválida."},
    {23, u"23-Aceite inválido."},
    {24, u"24-Data da emissão inválida."},
    {26, u"26-Código de juros de mora inválido."},
    {27, u"27-Valor/Taxa de juros de mora inválido."},
    {28, u"28-Código do desconto inválido."},
    {29, u"29-Valor do desconto maior ou igual ao valor do título."},
    {30, u"30-Desconto a conceder não confere."},
    {32, u"32-Valor do IOF inválido."},
    {33, u"33-Valor do abatimento inválido."},
    {37, u"37-Código para protesto inválido."},
    {38, u"38-Prazo para protesto inválido."},
    {40, u"40-Título com ordem de protesto emitida."},
    {42, u"42-Código para baixa/devolução inválido."},
    {43, u"43-Prazo para baixa/devolução inválido."},
    {44, u"44-Código da moeda inválido."},
    {45, u"45-Nome do sacado não informado."},
    {46, u"46-Tipo/número de inscrição do sacado inválido."},
    {47, u"47-Endereço do sacado não informado."},
    {48, u"48-CEP inválido."},
    {49, u"49-CEP sem praça de cobrança (não localizado)."},
    {52, u"52-Unidade da federação inválida."},
    {53, u"53-Tipo/número de inscrição do sacador/avalista inválido."},
    {57, u"57-Código da multa inválido."},
    {58, u"58-Data da multa inválida."},
    {59, u"59-Valor/Percentual da multa inválido."},
    {60,
     u"60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
    {61, u"61-Agência cobradora inválida."},
    {62, u"62-Tipo de impressão inválido."},
    {63, u"63-Entrada para título já cadastrado."},
    {68, u"68-Movimentação inválida para o título."},
    {69, u"69-Alteração de dados inválida."},
    {70, u"70-Apelido do cliente não cadastrado."},
    {71, u"71-Erro na composição do arquivo."},
    {72, u"72-Lote de serviço inválido."},
    {73, u"73-Código do cedente inválido."},
    {74, u"74-Cedente não pertence a cobrança eletrônica/apelido não confere com cedente."},
    {75, u"75-Nome da empresa inválido."},
    {76, u"76-Nome do banco inválido."},
    {77, u"77-Código da remessa inválido"},
    {78, u"78-Data/Hora de geração do arquivo inválida."},
    {79, u"79-Número seqüencial do arquivo inválido."},
    {80, u"80-Número da versão do Layout do arquivo/lote inválido."},
    {81, u"81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {82, u"82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {83, u"83-Tipo/número de inscrição da empresa inválido."},
    {84, u"84-Tipo de operação inválido."},
    {85, u"85-Tipo de serviço inválido."},
    {86, u"86-Forma de lançamento inválido."},
    {87, u"87-Número da remessa inválido."},
    {88, u"88-Número da remessa menor/igual que da remessa anterior."},
    {89, u"89-Lote de serviço divergente."},
    {90, u"90-Número seqüencial do registro inválido."},
    {91, u"91-Erro na seqüência de segmento do registro detalhe."},
    {92, u"92-Código de movimento divergente entre grupo de segmentos."},
    {93, u"93-Quantidade de registros no lote inválido."},
    {94, u"94-Quantidade de registros no lote divergente."},
    {95, u"95-Quantidade de lotes do arquivo inválido."},
    {96, u"96-Quantidade de lotes no arquivo divergente."},
    {97, u"97-Quantidade de registros no arquivo inválido."},
    {98, u"98-Quantidade de registros no arquivo divergente."},
};

// Code 3 stands for settlement at the bank itself and 6 for other channels, where kCanais240 has
// branches and internet banking. The list ends at 10, so the later codes of kCanais240 have no
// text in SICOB.
constexpr Motivo kCanaisSicob[] = {
    {2, u"02-Casas Lotéricas."},
    {3, u"03-Liquidação no próprio Banco."},
    {4, u"04-Compensação Eletrônica."},
    {5, u"05-Compensação Convencional."},
    {6, u"06-Outros Canais."},
    {7, u"07-Correspondente Não Bancário."},
    {8, u"08-Em Cartório."},
    {9, u"09-Comandada Banco."},
    {10, u"10-Comandada Cliente Arquivo."},
};

// The event picks the list, because the numbers overlap. Reason 4 is a movement not permitted for
// the wallet when an entry is refused, electronic clearing when a title is settled, and a protest
// charge when fees are debited. A confirmed entry also reads the rejection list, so its reasons
// are worded as rejections.
constexpr MotivosDaOcorrencia kMotivos240[] = {
    {toRetornoRegistroConfirmado, kRejeicoes240},
    {toRetornoRegistroRecusado, kRejeicoes240},
    {toRetornoInstrucaoRejeitada, kRejeicoes240},
    {toRetornoAlteracaoOutrosDadosRejeitada, kRejeicoes240},
    {toRetornoLiquidado, kCanais240},
    {toRetornoBaixado, kCanais240},
    {toRetornoDebitoTarifas, kTarifas240},
};

// The charges hang on event 31, the fee on an overdue title, and not on toRetornoDebitoTarifas as
// in kMotivos240. Event 34 of CNAB 400 gives that latter type and so finds no reasons here.
constexpr MotivosDaOcorrencia kMotivos400[] = {
    {toRetornoLiquidado, kCanais400},
    {toRetornoBaixado, kCanais400},
    {toRetornoRegistroRecusado, kRejeicoes400},
    {toRetornoTarifaDeManutencaoDeTitulosVencidos, kTarifas400},
};

// Used for both layouts, unlike the pair above. A settlement after write-off has its channels
// here, which kMotivos240 does not give it. The debited fees stop at the eleventh row of
// kTarifas240, so reason 12 is described in the other system and not in this one.
constexpr MotivosDaOcorrencia kMotivosSicob[] = {
    {toRetornoRegistroConfirmado, kRejeicoesSicob},
    {toRetornoRegistroRecusado, kRejeicoesSicob},
    {toRetornoInstrucaoRejeitada, kRejeicoesSicob},
    {toRetornoAlteracaoOutrosDadosRejeitada, kRejeicoesSicob},
    {toRetornoLiquidado, kCanaisSicob},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kCanaisSicob},
    {toRetornoBaixado, kCanaisSicob},
    {toRetornoDebitoTarifas, std::span(kTarifas240).first(11)},
};

// ---- Species of CNAB 400

constexpr Especie kEspeciesCaixa400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"DS", u"03"}, {u"NS", u"05"}, {u"LC", u"06"}, {u"OU", u"09"},
};

// The same abbreviation may have another code than in kEspeciesCaixa400: DS is 12 here and 03
// there, NS is 03 against 05, LC is 08 against 06. RC and ND exist here alone, and OU there alone,
// so the tables must not be swapped.
constexpr Especie kEspeciesSicob400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"LC", u"08"}, {u"DS", u"12"}, {u"ND", u"13"},
};

/// A type without a row has no code and no description.
constexpr int kSemCodigoPadrao = -1;

}  // namespace

// The layout in force selects the pair of tables, which means that the result must not be kept
// across a change of layout. CodOcorrenciaToTipo asks for it anew on each call.
TabelaOcorrencias TOrvoCaixaEconomica::OcorrenciasRetorno() const {
    // The system's own rows and the common ones together form the list. With code 7 the type comes
    // from the system's table, with 6 from the common one; no code is in both.
    if (EhCnab240()) return {kRetornoCaixa240, kRetornoComum240, kSemCodigoPadrao};
    // Under CNAB 400 the same 7 is a changed protest term, from the common table, and 6 a change
    // of the company's own data.
    return {kRetornoCaixa400, kRetornoComum400, kSemCodigoPadrao};
}

TabelaOcorrencias TOrvoCaixaEconomica::OcorrenciasRemessa() const {
    // The CNAB 240 commands regardless of the layout in force; those of CNAB 400 are reached
    // through Movimento400.
    return {kRemessaCaixa240};
}

Text TOrvoCaixaEconomica::Movimento400(const TOrvoTitulo& titulo) const {
    // Translates the title's command with the CNAB 400 numbers, so a rebate goes out as 3 where
    // the CNAB 240 table would give 4.
    return CodigoComando({kRemessaCaixa400}, titulo);
}

TextView TOrvoCaixaEconomica::Especie400(const TOrvoTitulo& titulo) {
    // An abbreviation without a row becomes "00" and is not refused: DM gives "01", NS gives "05",
    // and RC, which SICOB's table knows, gives "00". The result is a view of a literal, so it
    // stays valid after the title is gone.
    return BuscarEspecie(kEspeciesCaixa400, titulo.EspecieDoc).value_or(u"00");
}

// Works from the event to the list and then to the code, since a reason number by itself is
// ambiguous. An empty text means that there is nothing to describe, and callers must expect it.
Text TOrvoCaixaEconomica::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    if (EhCnab240()) {
        // Tests the event before the code. A type such as a changed due date has no row in
        // kMotivos240 and gives an empty text whatever the number, and DescreverMotivo is reached
        // just for the seven types that have one.
        const bool temMotivos = std::ranges::count(kMotivos240, tipo, &MotivosDaOcorrencia::Tipo) > 0;
        return temMotivos ? DescreverMotivo(kMotivos240, tipo, CodMotivo) : Text{};
    }
    // Settlement and write-off go through DescreverMotivo, as in CNAB 240. The other types take
    // the plain lookup below.
    if (tipo == toRetornoLiquidado || tipo == toRetornoBaixado) return DescreverMotivo(kMotivos400, tipo, CodMotivo);
    // A refusal with reason 8 gives "008-Título já com movimentação no dia". Reason 3 has no row
    // in kRejeicoes400, and the result is then empty, as it is for an event that has no list.
    return Text(BuscarMotivo(kMotivos400, tipo, CodMotivo).value_or(u""));
}

// Gives the bare name of a payment channel for a caller that has the number but no event. Code 6
// finds "06-Internet Banking" and returns "Internet Banking"; code 1 has no row and returns an
// empty text. The layout is not consulted.
Text TOrvoCaixaEconomica::CodigoLiquidacao_Descricao(int CodLiquidacao) {
    const auto canal = BuscarMotivo(kCanais240, CodLiquidacao);
    // Relies on the two-digit prefix of kCanais240. A row with a three-digit code, like those of
    // kRejeicoes400, would leave its hyphen in the result.
    return canal ? Text(canal->substr(3)) : Text{};  // without its code and hyphen
}

// Has the same shape as the method of TOrvoCaixaEconomica and shares its common tables. A change
// to a common row therefore reaches both systems; a difference between them belongs in the tables
// of their own.
TabelaOcorrencias TOrvoCaixaEconomicaSICOB::OcorrenciasRetorno() const {
    // With code 36 this gives the confirmation of an e-mail or SMS, and with 6, from the common
    // table, a settlement.
    if (EhCnab240()) return {kRetornoSicob240, kRetornoComum240, kSemCodigoPadrao};
    // With code 24 this gives a write-off by free payment, an event that the other system's CNAB
    // 400 tables do not have.
    return {kRetornoSicob400, kRetornoComum400, kSemCodigoPadrao};
}

TOrvoTipoOcorrencia TOrvoCaixaEconomicaSICOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // A number without a row counts as a registration. That is how code 1 is understood, since the
    // table lists just the commands that act on an existing title. The CNAB 400 numbers are used
    // without asking for the layout.
    return TabelaOcorrencias{kRemessaSicob400}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoCaixaEconomicaSICOB::Movimento240(const TOrvoTitulo& titulo) const {
    // Waived interest goes out as 31 in this layout and as 11 in CNAB 400, which is why the two
    // methods cannot share a table.
    return CodigoComando({kRemessaSicob240}, titulo);
}

Text TOrvoCaixaEconomicaSICOB::Movimento400(const TOrvoTitulo& titulo) const {
    // Cancelling the protest and cancelling the protest or write-off instruction both go out as 10
    // here.
    return CodigoComando({kRemessaSicob400}, titulo);
}

TextView TOrvoCaixaEconomicaSICOB::Especie400(const TOrvoTitulo& titulo) {
    // Falls back to "00" like its counterpart, but by SICOB's own codes: DS gives "12", and OU,
    // known to the other system, gives "00".
    return BuscarEspecie(kEspeciesSicob400, titulo.EspecieDoc).value_or(u"00");
}

Text TOrvoCaixaEconomicaSICOB::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // One lookup for both layouts. A missing event and a missing code end alike, as an empty text:
    // a settlement with reason 3 gives "03-Liquidação no próprio Banco.", while one with reason
    // 11, past the end of kCanaisSicob, gives nothing.
    return Text(BuscarMotivo(kMotivosSicob, tipo, CodMotivo).value_or(u""));
}

}  // namespace pelmo
