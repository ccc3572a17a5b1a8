/*
 * Holds the Unicred code tables and the methods of TOrvoBancoUnicredRS and TOrvoBancoUnicredES
 * that choose among them. Occurrence tables pair a bank code with an occurrence type, and the
 * return tables add a descriptive text. For remittances the layout, CNAB 240 or CNAB 400, selects
 * one main table plus one table of entries whose code is 1. Reason texts are found by occurrence
 * type first and by reason number second, because one number means different things under
 * different occurrences.
 */
#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/unicred/OrvoBancoUnicredES.h"
#include "banks/unicred/OrvoBancoUnicredRS.h"

namespace pelmo {
namespace {

// Serves both layouts, since OcorrenciasRetorno does not test EhCnab240. The type given here also
// decides which reason table applies later: code 3 becomes toRetornoRegistroRecusado, so in CNAB
// 400 reason 63 reads "63-Entrada para titulo ja cadastrado".
constexpr Ocorrencia kRetornoRS[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Confirma Recebimento de Instrução de Não Protestar"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
};

// These numbers are not interchangeable with kRetornoRS: 9 is toRetornoLiquidadoTituloDescontado
// here and toRetornoBaixadoViaArquivo there. Code 3 is a refused instruction here, not a refused
// entry, so its CNAB 400 reasons come from kInstrucaoRejeitada400.
constexpr Ocorrencia kRetornoES[] = {
    {1, toRetornoLiquidadoEmCartorio, u"01-Título Protestado Pago em Cartório"},
    {2, toRetornoRegistroConfirmado, u"02-Instrução Confirmada"},
    {3, toRetornoInstrucaoRejeitada, u"03-Instrução Rejeitada"},
    {4, toRetornoSustadoJudicial, u"04-Título protestado sustado judicialmente"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor,
     u"07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {8, toRetornoProtestoSustadoDefinitivo, u"08-Título Protestado Sustado Judicialmente em Definitivo"},
    {9, toRetornoLiquidadoTituloDescontado, u"09-Liquidação de Título Descontado"},
    {10, toRetornoProtestado, u"10-Protesto Solicitado"},
    {11, toRetornoProtestadoEmCartorio, u"11-Protesto em Cartório"},
    {12, toRetornoSustacaoSolicitada, u"12-Sustação Solicitada"},
    {13, toRetornoTituloDescontado, u"13-Título Utilizado Como Garantia em Operação de Desconto"},
    {14, toRetornoTituloDescontavel, u"14-Título Com Desistência de Garantia em Operação de Desconto"},
};

// Both Unicred classes share these CNAB 240 codes, so an edit reaches both. A code is tied to its
// layout: toRemessaCancelarInstrucaoProtesto is 11 here and 19 in kRemessa400RS.
constexpr Ocorrencia kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {11, toRemessaCancelarInstrucaoProtesto},
    {22, toRemessaAlterarControleParticipante},
    {23, toRemessaAlterarDadosPagador},
    {25, toRemessaCancelarInstrucaoProtestoBaixa},
};

// A type that has a row here but none in kRemessa240 needs one in kEntradas240RS; that keeps both
// layouts covering the same fifteen types for this class. For example, toRemessaNaoProtestar is 10
// here and 1 there.
constexpr Ocorrencia kRemessa400RS[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
    {45, toRemessaPedidoNegativacao},
    {46, toRemessaExcluirNegativacaoBaixar},
    {47, toRemessaExcluirNegativacaoManterEmCarteira},
};

// CodOcorrenciaToTipoRemessa also reads this table from code to type, so a code must stay unique
// in it. Codes 11, 22 and 25 stand for other types than in kRemessa240: 22 is
// toRemessaAlterarSeuNumero here and toRemessaAlterarControleParticipante there.
constexpr Ocorrencia kRemessa400ES[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {11, toRemessaSustarProtestoManterCarteira},
    {22, toRemessaAlterarSeuNumero},
    {23, toRemessaAlterarDadosPagador},
    {25, toRemessaSustarProtestoBaixarTitulo},
    {26, toRemessaProtestoAutomatico},
    {40, toRemessaAlterarStatusDesconto},
};

// Commands that the manual sends as entries, "01", where the other CNAB has a code of their own.
constexpr Ocorrencia kEntradas240RS[] = {
    {1, toRemessaAlterarNumeroControle, {}, kSoTipoParaCodigo},
    {1, toRemessaOutrasOcorrencias, {}, kSoTipoParaCodigo},
    {1, toRemessaNaoProtestar, {}, kSoTipoParaCodigo},
    {1, toRemessaPedidoNegativacao, {}, kSoTipoParaCodigo},
    {1, toRemessaExcluirNegativacaoBaixar, {}, kSoTipoParaCodigo},
    {1, toRemessaExcluirNegativacaoManterEmCarteira, {}, kSoTipoParaCodigo},
};

// The reverse case of kEntradas240RS: these two types have codes 22 and 23 in kRemessa240 and no
// row in kRemessa400RS. Both rows share code 1, so the code alone could not tell them apart.
constexpr Ocorrencia kEntradas400RS[] = {
    {1, toRemessaAlterarControleParticipante, {}, kSoTipoParaCodigo},
    {1, toRemessaAlterarDadosPagador, {}, kSoTipoParaCodigo},
};

// These types have codes of their own only in kRemessa400ES: 22, 25, 11, 26 and 40, in the order
// of the rows. Without a row here the CNAB 240 pair would hold no code for them.
constexpr Ocorrencia kEntradas240ES[] = {
    {1, toRemessaAlterarSeuNumero, {}, kSoTipoParaCodigo},
    {1, toRemessaSustarProtestoBaixarTitulo, {}, kSoTipoParaCodigo},
    {1, toRemessaSustarProtestoManterCarteira, {}, kSoTipoParaCodigo},
    {1, toRemessaProtestoAutomatico, {}, kSoTipoParaCodigo},
    {1, toRemessaAlterarStatusDesconto, {}, kSoTipoParaCodigo},
};

// kRemessa400ES gives 25, 11 and 22 to other types, so these three, which own those numbers in
// kRemessa240, go out as 1. toRemessaAlterarDadosPagador needs no row because it is 23 in both
// main tables.
constexpr Ocorrencia kEntradas400ES[] = {
    {1, toRemessaCancelarInstrucaoProtestoBaixa, {}, kSoTipoParaCodigo},
    {1, toRemessaCancelarInstrucaoProtesto, {}, kSoTipoParaCodigo},
    {1, toRemessaAlterarControleParticipante, {}, kSoTipoParaCodigo},
};

constexpr Motivo kRegistroConfirmado400[] = {
    {0, u"00-Ocorrencia aceita"},
};

// The reason number is stored in the row and not implied by its position, so the list can skip
// values such as 6 and 11 to 15.
constexpr Motivo kRegistroRecusado400[] = {
    {2, u"02-Codigo do registro detalhe invalido"},
    {3, u"03-Codigo da Ocorrencia Invalida"},
    {4, u"04-Codigo da Ocorrencia nao permitida para a carteira"},
    {5, u"05-Codigo de Ocorrencia nao numerico"},
    {7, u"07-Agencia\\Conta\\Digito invalido"},
    {8, u"08-Nosso numero invalido"},
    {9, u"09-Nosso numero duplicado"},
    {10, u"10-Carteira invalida"},
    {16, u"16-Data de vencimento invalida"},
    {18, u"18-Vencimento fora do prazo de operacao"},
    {20, u"20-Valor do titulo invalido"},
    {21, u"21-Especie do titulo invalida"},
    {22, u"22-Especie nao permitida para a carteira"},
    {24, u"24-Data de emissao invalida"},
    {38, u"38-Prazo para protesto invalido"},
    {44, u"44-Agencia cedente nao prevista"},
    {45, u"45-Nome Sacado nao informado"},
    {46, u"46-Tipo/numero inscricao sacado invalido"},
    {47, u"47-Endereco sacado nao informado"},
    {48, u"48-CEP invalido"},
    {63, u"63-Entrada para titulo ja cadastrado"},
};

// Under a payment, 0 and 15 tell how the title was paid. Under toRetornoRegistroConfirmado 0 means
// accepted, and under toRetornoInstrucaoRejeitada 15 means incompatible features, so payments need
// a table of their own.
constexpr Motivo kLiquidado400[] = {
    {0, u"00-Titulo pago com dinheiro"},
    {15, u"15-Titulo pago com cheque"},
    {42, u"42-Rateio nao efetuado"},
};

constexpr Motivo kLiquidadoEmCartorio400[] = {
    {0, u"00-Pago com dinheiro"},
    {15, u"15-Pago com cheque"},
};

constexpr Motivo kBaixadoViaArquivo400[] = {
    {0, u"00-Ocorrencia aceita"},
    {10, u"10=Baixa comandada pelo cliente"},
};

constexpr Motivo kBaixadoInstAgencia400[] = {
    {0, u"00-Baixado comandada"},
};

// Reason 0 is the CEP failure itself here, so this occurrence cannot share kRegistroConfirmado400,
// where 0 means accepted.
constexpr Motivo kEntradaRejeitaCEPIrregular400[] = {
    {0, u"00-CEP invalido"},
};

constexpr Motivo kBaixaRejeitada400[] = {
    {4, u"04-Codigo de ocorrencia nao permitido para a carteira"},
    {7, u"07-Agencia\\Conta\\Digito invalidos"},
    {8, u"08-Nosso numero invalido"},
    {10, u"10-Carteira invalida"},
    {15, u"15-Carteira\\Agencia\\Conta\\NossoNumero invalidos"},
    {40, u"40-Titulo com ordem de protesto emitido"},
    {60, u"60-Movimento para titulo nao cadastrado"},
    {77, u"70-Transferencia para desconto nao permitido para a carteira"},
    {85, u"85-Titulo com pagamento vinculado"},
};

// Close to kInstrucaoRejeitada400 but not the same list: it has no reason 2, 7 or 10, for example,
// and words 31 differently. A text that should match in both has to be edited in both.
constexpr Motivo kAlteracaoOutrosDadosRejeitada400[] = {
    {1, u"01-Código do Banco inválido"},
    {4, u"04-Código de ocorrência não permitido para a carteira"},
    {5, u"05-Código da ocorrência não numérico"},
    {8, u"08-Nosso número inválido"},
    {15, u"15-Característica da cobrança incompatível"},
    {16, u"16-Data de vencimento inválido"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {24, u"24-Data de emissão Inválida"},
    {29, u"29-Valor do desconto maior/igual ao valor do Título"},
    {30, u"30-Desconto a conceder não confere"},
    {31, u"31-Concessão de desconto já existente ( Desconto anterior )"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Valor do abatimento maior/igual ao valor do Título"},
    {38, u"38-Prazo para protesto inválido"},
    {39, u"39-Pedido de protesto não permitido para o Título"},
    {40, u"40-Título com ordem de protesto emitido"},
    {42, u"42-Código para baixa/devolução inválido"},
    {60, u"60-Movimento para Título não cadastrado"},
    {85, u"85-Título com Pagamento Vinculado."},
};

// Return code 32 of RS and return code 3 of ES both lead here through toRetornoInstrucaoRejeitada,
// so a change to a text shows for both classes.
constexpr Motivo kInstrucaoRejeitada400[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Código do registro detalhe inválido"},
    {4, u"04-Código de ocorrência não permitido para a carteira"},
    {5, u"05-Código de ocorrência não numérico"},
    {7, u"07-Agência/Conta/dígito inválidos"},
    {8, u"08-Nosso número inválido"},
    {10, u"10-Carteira inválida"},
    {15, u"15-Características da cobrança incompatíveis"},
    {16, u"16-Data de vencimento inválida"},
    {17, u"17-Data de vencimento anterior a data de emissão"},
    {18, u"18-Vencimento fora do prazo de operação"},
    {20, u"20-Valor do título inválido"},
    {21, u"21-Espécie do Título inválida"},
    {22, u"22-Espécie não permitida para a carteira"},
    {24, u"24-Data de emissão inválida"},
    {28, u"28-Código de desconto inválido"},
    {29, u"29-Valor do desconto maior/igual ao valor do Título"},
    {30, u"30-Desconto a conceder não confere"},
    {31, u"31-Concessão de desconto - Já existe desconto anterior"},
    {33, u"33-Valor do abatimento inválido"},
    {34, u"34-Valor do abatimento maior/igual ao valor do Título"},
    {36, u"36-Concessão abatimento - Já existe abatimento anterior"},
    {38, u"38-Prazo para protesto inválido"},
    {39, u"39-Pedido de protesto não permitido para o Título"},
    {40, u"40-Título com ordem de protesto emitido"},
    {41, u"41-Pedido cancelamento/sustação para Título sem instrução de protesto"},
    {42, u"42-Código para baixa/devolução inválido"},
    {45, u"45-Nome do Sacado não informado"},
    {46, u"46-Tipo/número de inscrição do Sacado inválidos"},
    {47, u"47-Endereço do Sacado não informado"},
    {48, u"48-CEP Inválido"},
    {60, u"60-Movimento para Título não cadastrado"},
    {85, u"85-Título com pagamento vinculado"},
    {86, u"86-Seu número inválido"},
};

// Links an occurrence type to its reason array, and has to follow those arrays because it refers
// to them. A new array has no effect until it gets a row here. toRetornoInstrucaoRejeitada with
// reason 86 leads to "86-Seu número inválido".
constexpr MotivosDaOcorrencia kMotivos400[] = {
    {toRetornoRegistroConfirmado, kRegistroConfirmado400},
    {toRetornoRegistroRecusado, kRegistroRecusado400},
    {toRetornoLiquidado, kLiquidado400},
    {toRetornoLiquidadoEmCartorio, kLiquidadoEmCartorio400},
    {toRetornoBaixadoViaArquivo, kBaixadoViaArquivo400},
    {toRetornoBaixadoInstAgencia, kBaixadoInstAgencia400},
    {toRetornoEntradaRejeitaCEPIrregular, kEntradaRejeitaCEPIrregular400},
    {toRetornoBaixaRejeitada, kBaixaRejeitada400},
    {toRetornoAlteracaoOutrosDadosRejeitada, kAlteracaoOutrosDadosRejeitada400},
    {toRetornoInstrucaoRejeitada, kInstrucaoRejeitada400},
};

constexpr Motivo kRegistroConfirmado240[] = {
    {0, u"00-Ocorrencia aceita"},
};

// CNAB 240 numbers its reasons in its own way, so these texts cannot be merged with the CNAB 400
// ones: 5 is an invalid movement code here and a non-numeric occurrence code in
// kRegistroRecusado400.
constexpr Motivo kRegistroRecusado240[] = {
    {1, u"01 - Código do Banco Inválido"},
    {4, u"04-Código de Movimento não permitido para a carteira"},
    {5, u"05-Código de Movimento Inválido"},
    {6, u"06-Número de Inscrição do Beneficiário Inválido"},
    {7, u"07-Agência - Conta Inválida"},
    {8, u"08-Nosso Número Inválido"},
    {9, u"09-Nosso Número Duplicado"},
    {10, u"10-Carteira inválida"},
    {12, u"12-Tipo de Documento Inválido"},
    {15, u"15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {16, u"16-Data de Vencimento Inválida"},
    {17, u"17-Data de Vencimento Anterior à Data de Emissão"},
    {18, u"18-Vencimento fora do Prazo de Operação"},
    {20, u"20-Valor do Título Inválido"},
    {24, u"24-Data de Emissão Inválida"},
    {25, u"25-Data de Emissão Posterior à data de Entrega"},
    {26, u"26-Código de juros inválido"},
    {27, u"27–Valor de juros inválido"},
    {28, u"28–Código de Desconto inválido"},
    {29, u"29–Valor de Desconto inválido"},
    {30, u"30-Alteração de Dados Rejeitada"},
    {33, u"33-Valor de Abatimento Inválido"},
    {34, u"34-Valor do Abatimento Maior ou Igual ao Valor do título"},
    {37, u"37-Código para Protesto Inválido"},
    {38, u"38-Prazo para Protesto Inválido"},
    {39, u"39-Pedido de Protesto Não Permitido para o Título"},
    {40, u"40-Título com Ordem de Protesto Emitida"},
    {41, u"41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {45, u"45-Nome Sacado nao informado"},
    {46, u"46-Número de Inscrição do Pagador Inválido"},
    {47, u"47-Endereço do Pagador Não Informado"},
    {48, u"48-CEP Inválido"},
    {52, u"52-Unidade Federativa Inválida"},
    {57, u"57–Código de Multa inválido"},
    {58, u"58–Data de Multa inválido"},
    {59, u"59–Valor / percentual de Multa inválido"},
    {60, u"60-Movimento para Título não Cadastrado"},
    {63, u"63-Entrada para Título já cadastrado"},
    {79, u"79–Data de Juros inválida"},
    {80, u"80–Data de Desconto inválida"},
    {86, u"86-Seu Número Inválido"},
};

// Holds the same two types that CodMotivoRejeicaoToDescricao lets through in CNAB 240. A row for a
// further type also needs that test widened, or it is never reached.
constexpr MotivosDaOcorrencia kMotivos240[] = {
    {toRetornoRegistroConfirmado, kRegistroConfirmado240},
    {toRetornoRegistroRecusado, kRegistroRecusado240},
};

}  // namespace

TabelaOcorrencias TOrvoBancoUnicredRS::OcorrenciasRetorno() const {
    return {kRetornoRS};
}

// Main table and entries must belong to the same layout, as the entries are the types the main
// table lacks. For toRemessaAlterarDadosPagador the CNAB 240 pair holds 23 and the CNAB 400 pair
// holds 1.
TabelaOcorrencias TOrvoBancoUnicredRS::OcorrenciasRemessa() const {
    return EhCnab240() ? TabelaOcorrencias{kRemessa240, kEntradas240RS}
                       : TabelaOcorrencias{kRemessa400RS, kEntradas400RS};
}

// The mapping comes from TipoRemessaBradesco and not from the tables above, so editing
// kRemessa400RS does not change what this returns.
TOrvoTipoOcorrencia TOrvoBancoUnicredRS::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TipoRemessaBradesco(CodOcorrencia);
}

// TOrvoBancoUnicredES does not override this, so both classes get their reason texts here. In CNAB
// 400 every type is passed on to kMotivos400: toRetornoLiquidado with 42 gives "42-Rateio nao
// efetuado".
Text TOrvoBancoUnicredRS::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    if (!EhCnab240()) return DescreverMotivo(kMotivos400, tipo, CodMotivo);
    // In CNAB 240 only a confirmed or refused entry is looked up. toRetornoRegistroRecusado with 8
    // gives "08-Nosso Número Inválido", while toRetornoLiquidado with 8 gives an empty text.
    const bool entrada = tipo == toRetornoRegistroConfirmado || tipo == toRetornoRegistroRecusado;
    return entrada ? DescreverMotivo(kMotivos240, tipo, CodMotivo) : Text{};
}

// Replaces the RS codes as a whole; nothing is merged in from kRetornoRS, so code 32, for example,
// has no row for this class.
TabelaOcorrencias TOrvoBancoUnicredES::OcorrenciasRetorno() const {
    return {kRetornoES};
}

// The CNAB 240 main table is the one RS uses. Only the entries differ, since this class has other
// types without a code there, such as toRemessaProtestoAutomatico.
TabelaOcorrencias TOrvoBancoUnicredES::OcorrenciasRemessa() const {
    return EhCnab240() ? TabelaOcorrencias{kRemessa240, kEntradas240ES}
                       : TabelaOcorrencias{kRemessa400ES, kEntradas400ES};
}

// Reads kRemessa400ES whatever the layout, and falls back to toRemessaRegistrar for a code without
// a row. Code 1 takes that fallback; the entries stay out because 1 stands for several types
// there. Code 40 gives toRemessaAlterarStatusDesconto.
TOrvoTipoOcorrencia TOrvoBancoUnicredES::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TabelaOcorrencias{kRemessa400ES}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

}  // namespace pelmo
