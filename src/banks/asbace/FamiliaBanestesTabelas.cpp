// The codes of Banestes, and of Banese, which uses most of them.

#include <algorithm>

#include "banks/asbace/OrvoBancoBanese.h"
#include "banks/asbace/OrvoBancoBanestes.h"

namespace pelmo {
namespace {

// CNAB 240 command codes, used by both banks. The numbers cannot be carried over to CNAB 400: 7
// grants a discount here, while Banestes uses 12 for that in CNAB 400 and gives 7 to another
// command.
constexpr Ocorrencia kRemessa240[] = {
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
    {13, toRemessaNaoCobrarJurosMora},
    {14, toRemessaAlterarMulta},
    {15, toRemessaDispensarMulta},
    {16, toRemessaAlterarDesconto},
    {18, toRemessaAlterarValorAbatimento},
    {21, toRemessaAlterarNumeroTituloBeneficiario},
    {23, toRemessaAlterarDadosPagador},
    {24, toRemessaAlterarDadosSacadorAvalista},
    {30, toRemessaRecusaAlegacaoPagador},
    {31, toRemessaAlterarOutrosDados},
    {33, toRemessaAlterarDadosRateioCredito},
    {34, toRemessaPedidoCancelamentoDadosRateioCredito},
    {35, toRemessaPedidoDesagendamentoDebietoAutom},
};

// Banestes' CNAB 400 commands. They agree with kRemessa240 only at 2, 4, 5, 6, 9, 23 and 24;
// elsewhere the same number means something else or is missing from one table. Code 18, for
// example, cancels a protest instruction here but changes the rebate amount in CNAB 240. Check
// both tables when adding a command.
constexpr Ocorrencia kRemessa400Banestes[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarUsoEmpresa},
    {8, toRemessaAlterarSeuNumero},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {11, toRemessaNaoCobrarJurosMora},
    {12, toRemessaConcederDesconto},
    {13, toRemessaCancelarDesconto},
    {14, toRemessaAlterarDesconto},
    {15, toRemessaAlterarMulta},
    {16, toRemessaDispensarMulta},
    {17, toRemessaAlterarJurosMora},
    {18, toRemessaCancelarInstrucaoProtesto},
    {19, toRemessaAlterarValorAbatimento},
    {20, toRemessaCancelarInstrucaoProtestoBaixa},
    {23, toRemessaAlterarDadosPagador},
    {24, toRemessaAlterarDadosSacadorAvalista},
};

// Commands that the manual sends as entries, "01", where the other CNAB has a code of their own.
constexpr Ocorrencia kEntradas240[] = {
    {1, toRemessaAlterarSeuNumero, {}, kSoTipoParaCodigo},
    {1, toRemessaAlterarUsoEmpresa, {}, kSoTipoParaCodigo},
    {1, toRemessaNaoProtestar, {}, kSoTipoParaCodigo},
};

// The mirror image of kEntradas240: these six commands have codes of their own in CNAB 240, namely
// 31, 21, 30, 33, 34 and 35 in this order. All rows share the number 1, so a search by number
// could not tell them apart; they serve to find a code from an event.
constexpr Ocorrencia kEntradas400Banestes[] = {
    {1, toRemessaAlterarOutrosDados, {}, kSoTipoParaCodigo},
    {1, toRemessaAlterarNumeroTituloBeneficiario, {}, kSoTipoParaCodigo},
    {1, toRemessaRecusaAlegacaoPagador, {}, kSoTipoParaCodigo},
    {1, toRemessaAlterarDadosRateioCredito, {}, kSoTipoParaCodigo},
    {1, toRemessaPedidoCancelamentoDadosRateioCredito, {}, kSoTipoParaCodigo},
    {1, toRemessaPedidoDesagendamentoDebietoAutom, {}, kSoTipoParaCodigo},
};

// Banese's CNAB 400 list is much shorter and has no rows for discounts, fines or interest. Two
// codes differ in event from their neighbours: 8 changes the control number, where Banestes
// changes the "seu número", and 31 stands for other occurrences, where CNAB 240 has the change of
// other data.
constexpr Ocorrencia kRemessa400Banese[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtesto},
    {20, toRemessaCancelarInstrucaoProtestoBaixa},
    {31, toRemessaOutrasOcorrencias},
};

// Return events common to both banks and both CNAB formats. The numbering has gaps (10, 15, 16 and
// 18 are absent), so a row has to be found by its code and not by its position. Each description
// starts with the code in two digits, which means a new row states its number twice, as in 6 and
// "06-Liquidação". Codes that Banese lacks in CNAB 400 do not belong here, because its layout uses
// this table for both formats.
constexpr Ocorrencia kRetorno[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira - Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferencia Carteira - Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixado, u"09-Baixa"},
    {11, toRetornoTituloEmSer, u"11-Título em Carteira(Em Ser)"},
    {12, toRetornoAbatimentoConcedido, u"12-Confirmação do Recebimento de Instruções de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Recebimento de Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {21, toRetornoSegundaViaInstrumentoProtesto, u"21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {22, toRetornoSegundaViaInstrumentoProtestoCartorio,
     u"22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {23, toRetornoEncaminhadoACartorio, u"23-Remessa a Cartório"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoDadosAlterados, u"27-Confirmação do Pedido de Alteração Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de Outros Dados Rejeitada"},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, u"42-Confirmação da Alteração dos Dados do Sacado"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado pela CIP"},
    {98, toRetornoProtestado, u"98-Instrução de Protesto Processada"},
    {99, toRetornoRemessaRejeitada, u"99-Remessa Rejeitada"},
};

/// Banese has these in CNAB 240 only.
constexpr Ocorrencia kRetornoAdicionais[] = {
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrência do Sacado"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Confirmação do Cancelamento do Débito Automático Agendado"},
};

// The four events of kRetornoAdicionais, given the code 2 for Banese's CNAB 400. They have no
// description and are meant for finding a code from an event; in the other direction, 2 belongs to
// toRetornoRegistroConfirmado in kRetorno.
constexpr Ocorrencia kAdicionaisEm400Banese[] = {
    {2, toRetornoOcorrenciasDoSacado, {}, kSoTipoParaCodigo},
    {2, toRetornoAcertoDadosRateioCredito, {}, kSoTipoParaCodigo},
    {2, toRetornoCancelamentoDadosRateio, {}, kSoTipoParaCodigo},
    {2, toRetornoDesagendamentoDebitoAutomatico, {}, kSoTipoParaCodigo},
};

// Rejection reasons. Codes 1 to 86 run without a gap and are followed by 92 and 98, so up to 86 a
// row's position equals its code. kMotivosBanese depends on this when it takes the first 68 rows:
// a row inserted or removed before that point would shift where Banese's list ends. New codes
// therefore go in numerical order, after 86.
constexpr Motivo kRejeicoes[] = {
    {1, u"CODIGO DO BANCO INVALIDO"},
    {2, u"CODIGO DO REGISTRO DETALHE INVALIDO"},
    {3, u"CODIGO DE SEGMENTO INVALIDO"},
    {4, u"CODIGO DE MOVIMENTO NÃO PERMITIDO PARA CARTEIRA"},
    {5, u"CODIGO DE MOVIMENTO INVALIDO"},
    {6, u"TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {7, u"AGENCIA/CONTA/DV INVALIDO"},
    {8, u"NOSSO NUMERO INVALIDO"},
    {9, u"NOSSO NUMERO DUPLICADO"},
    {10, u"CARTEIRA INVALIDA"},
    {11, u"FORMA DE CADASTRAMENTO DE TITULO INVALIDA"},
    {12, u"TIPO DE DOCUMENTO INVALIDO"},
    {13, u"IDENTIFICAÇÃO DA EMISSAO DE BOLETA INVALIDA"},
    {14, u"IDENTIFICAÇÃO DA DISTRIBUIÇAO DA BOLETA INVALIDA"},
    {15, u"CARACTERISTICAS DA COBRANÇA INCOMPATIVEIS"},
    {16, u"DATA DE VENCIMENTO INVALIDA"},
    {17, u"DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    {18, u"VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {19, u"TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {20, u"VALOR DO TITULO INVALIDO"},
    {21, u"ESPECIE DO TITULO INVALIDO"},
    {22, u"ESPECIE DO TITULO NAO PERMITIDO PARA A CARTEIRA"},
    {23, u"ACEITE INVALIDO"},
    {24, u"DATA DA EMISSÃO INVALIDA"},
    {25, u"DATA DA EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {26, u"CODIGO DE JUROS E MORA INVALIDO"},
    {27, u"VALOR/TAXA JUROS INVALIDO"},
    {28, u"CODIGO DO DESCONTO INVALIDO"},
    {29, u"VALOR DO DESCONTO MAIOR OU IGUAL VALOR DO TITULO"},
    {30, u"DESCONTO A CONCEDER NAO CONFERE"},
    {31, u"CONCESSÃO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    {32, u"VALOR DO IOF INVALIDO"},
    {33, u"VALOR DO ABATIMENTO INVALIDO"},
    {34, u"VALOR DO ABATIMENTO MAIOR OU IGUAL AO TITULO"},
    {35, u"VALOR A CONCEDER NAO CONFERE"},
    {36, u"CONCESSÃO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    {37, u"CODIGO PARA PROTESTO INVALIDO"},
    {38, u"PRAZO PARA PROTESTO INVALIDO"},
    {39, u"PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    {40, u"TITULO COM ORDEM DE PROTESTO EMITIDA"},
    {41, u"PEDIDO CANCELAMENTO/SUSTAÇÃO PARA TITULO SEM INSTRUÇÃO DE PROTESTO"},
    {42, u"CODIGO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {43, u"PRAZO PARA BAIXA/DEVOLUÇÃO INVALIDO"},
    {44, u"CODIGO DA MOEDA INVALIDO"},
    {45, u"NOME DO SACADO NAO INFORMADO"},
    {46, u"TIPO/NUMERO DE INSCRIÇÃO DO SACADO INVALIDO"},
    {47, u"ENDEREÇO DO SACADO NÃO INFORMADO"},
    {48, u"CEP INVALIDO"},
    {49, u"CEP SEM PRAÇA DE COBRANÇA (NAO LOCALIZADO)"},
    {50, u"CEP REFERENTE A UM BANCO CORRESPODENTE"},
    {51, u"CEP INCOMPATIVEL COM A UNIDADE DA FEDERAÇÃO"},
    {52, u"UNIDADE DA FEDERAÇÃO INVALIDA"},
    {53, u"TIPO/NUMERO INSCRIÇÃO DO SACADOR/AVALISTA INVALIDO"},
    {54, u"SACADOR AVALISTA NAO INFORMADO"},
    {55, u"NOSSO NUMERO NO BANCO CORRESPODENTE NAO INFORMADO"},
    {56, u"CODIGO DO BANCO CORRESPODENTE NAO INFORMADO"},
    {57, u"CODIGO DA MULTA INVALIDO"},
    {58, u"DATA DA MULTA INVALIDA"},
    {59, u"VALOR PERCENTUAL DA MULTA INVALIDA"},
    {60, u"MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {61, u"ALTERAÇÃO DA AGÊNCIA COBRADORA DV INVALIDO"},
    {62, u"TIPO IMPRESSÃO INVALIDA"},
    {63, u"ENTRADA TITULO JA CADASTRADO"},
    {64, u"NUMERO LINHA INVALIDO"},
    {65, u"CODIGO BANCO PARA DEBITO INVALIDO"},
    {66, u"AGENCIA / CC /DV PARA DEBITO INVALIDO"},
    {67, u"DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BOLETO"},
    {68, u"DEBITO AUTOMATICO AGENDADO"},
    {69, u"DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {70, u"DÉBITO NÃO AGENDADO - SACADO NÃO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {71, u"DÉBITO NÃO AGENDADO - CEDENTE NÃO AUTORIZADO PELO SACADO"},
    {72, u"DÉBITO NÃO AGENDADO - CEDENTE NÃO PARTICIPA DA MODALIDADE DÉBITO AUTOMÁTICO"},
    {73, u"DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
    {74, u"DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {75, u"DÉBITO NÃO AGENDADO, CONFORME SEU PEDIDO, TÍTULO NÃO REGISTRADO"},
    {76, u"DÉBITO NÃO AGENDADO, TIPO/NUM. INSCRIÇÃO DO DEBITADO, INVÁLIDO"},
    {77, u"TRANSFERÊNCIA PARA DESCONTO NÃO PERMITIDA PARA A CARTEIRA DO TÍTULO"},
    {78, u"DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DÉBITO AUTOMÁTICO"},
    {79, u"DATA JUROS DE MORA INVÁLIDO"},
    {80, u"DATA DO DESCONTO INVÁLIDA"},
    {81, u"TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {82, u"TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {83, u"LIMITE EXCEDIDO"},
    {84, u"NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {85, u"TÍTULO COM PAGAMENTO VINCULADO"},
    {86, u"SEU NÚMERO INVÁLIDO"},
    {92, u"SACADO ELETRÔNICO - DDA"},
    {98, u"ERRO NA FORMAÇÃO DO CARNÊ"},
};

// Fee reasons, whose numbers overlap those of the rejections. Code 3 is "TARIFA DE SUSTAÇÃO" here
// and "CODIGO DE SEGMENTO INVALIDO" in kRejeicoes, so a reason code has no meaning until the event
// has chosen the table.
constexpr Motivo kTarifas[] = {
    {1, u"TARIFAS DE EXTRATO DE POSIÇÃO"},
    {2, u"TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {3, u"TARIFA DE SUSTAÇÃO"},
    {4, u"TARIFA DE PROTESTO"},
    {5, u"TARIFA DE OUTRAS INSTRUÇOES"},
    {6, u"TARIFA DE OUTRAS OCORRENCIAS"},
    {7, u"TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {8, u"CUSTAS DE PROTESTO"},
    {9, u"CUSTAS DE SUSTAÇÃO DE PROTESTO"},
    {10, u"CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {11, u"CUSTAS DE EDITAL"},
    {12, u"TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {13, u"TARIFA SOBRE REGISTRO COBRADO NA BAIXA"},
    {14, u"TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {15, u"TARIFA SOBRE RATEIO DE CRÉDITO"},
    {16, u"TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {17, u"TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"},
    {18, u"TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {19, u"TARIFA SOBRE ARQUIVO MENSAL"},
    {20, u"TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};

// How a title was paid, codes 1 to 8. kBaixas continues the numbering at 9, which lets Banestes
// attach both tables to one event without a code having two texts. A code added here must not
// reach into that range.
constexpr Motivo kLiquidacoes[] = {
    {1, u"POR SALDO"},
    {2, u"POR CONTA"},
    {3, u"NO PROPRIO BANCO"},
    {4, u"COMPENSAÇÃO ELETRONICA"},
    {5, u"COMPENSAÇÃO CONVENCIONAL"},
    {6, u"POR MEIO ELETRÔNICO"},
    {7, u"DEPOIS DE FERIADO LOCAL"},
    {8, u"EM CARTÓRIO"},
};

// Why a title was written off, codes 9 to 15, starting where kLiquidacoes stops.
constexpr Motivo kBaixas[] = {
    {9, u"COMANDADA BANCO"},        {10, u"COMANDADA CLIENTE ARQUIVO"}, {11, u"COMANDADA CLIENTE ONLINE"},
    {12, u"DECURSO PRAZO CLIENTE"}, {13, u"DECURSO PRAZO BANCO"},       {14, u"PROTESTADO"},
    {15, u"TITULO EXCLUIDO"},
};

// Errors about the file as a whole, not about a title. Only Banestes uses them, for
// toRetornoOutrasOcorrencias, and that event is looked up directly instead of through
// kMotivosBanestes. The codes run from 1 to 19, with 99 for other reasons.
constexpr Motivo kErrosDeArquivo[] = {
    {1, u"REMESSA EM DUPLICIDADE"},
    {2, u"ERRO NA SEQUÊNCIA DO REGISTRO"},
    {3, u"CÓDIGO DO BANCO INVÁLIDO"},
    {4, u"CEDENTE NÃO CADASTRADO"},
    {5, u"REGISTRO NÃO É HEADER"},
    {6, u"ARQUIVO NAO É REMESSA"},
    {7, u"SERVIÇO NÃO É COBRANCA"},
    {8, u"CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
    {9, u"CÓDIGO DE OCORRÊNCIA INVÁLIDO"},
    {10, u"ERRO NA SEQUÊNCIA DO LOTE"},
    {11, u"NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
    {12, u"FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
    {13, u"NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
    {14, u"ERRO NA QUANTIDADE DE REGISTRO DO LOTE"},
    {15, u"NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
    {16, u"ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"},
    {17, u"CÓDIGO DO SEGMENTO FORA DE ORDEM"},
    {18, u"CÓDIGO DO REGISTRO FORA DE ORDEM"},
    {19, u"CÓDIGO DO REGISTRO INVÁLIDO"},
    {99, u"OUTROS MOTIVOS"},
};

// Where a Banese title was paid. These texts serve CodigoLiquidacao_Descricao and are separate
// from the reasons in kLiquidacoes, although the numbers overlap: 3 is "Agências CAIXA" here and
// "NO PROPRIO BANCO" there. There is no row for code 1.
constexpr Motivo kCanaisBanese[] = {
    {2, u"Casa Lotérica"},
    {3, u"Agências CAIXA"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Internet Banking"},
    {7, u"Correspondente Bancário"},
    {8, u"Em Cartório"},
};

// Links each event to the tables that explain its reasons. An event explained by two tables has
// two rows: payment and write-off events list both kLiquidacoes and kBaixas, so under
// toRetornoLiquidado code 3 belongs to the first table and code 12 to the second. A confirmed
// entry uses the rejection texts as well. An event missing from this list gets an empty
// description from Descrever, whatever its code.
constexpr MotivosDaOcorrencia kMotivosBanestes[] = {
    {toRetornoRegistroConfirmado, kRejeicoes},
    {toRetornoRegistroRecusado, kRejeicoes},
    {toRetornoInstrucaoRejeitada, kRejeicoes},
    {toRetornoAlteracaoDadosRejeitados, kRejeicoes},
    {toRetornoDebitoTarifas, kTarifas},
    {toRetornoTarifaOcorrencias, kTarifas},
    {toRetornoLiquidado, kLiquidacoes},
    {toRetornoLiquidado, kBaixas},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidacoes},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kBaixas},
    {toRetornoBaixado, kLiquidacoes},
    {toRetornoBaixado, kBaixas},
};

// Banese ties each event to a single table, so a payment has only codes 1 to 8 and a write-off
// only 9 to 15. The number 68 counts rows, which here means codes 1 to 68, ending at "DEBITO
// AUTOMATICO AGENDADO"; code 69 has a text for Banestes but none here. The span refers to the rows
// of kRejeicoes without copying them, so a text corrected there changes for both banks.
constexpr MotivosDaOcorrencia kMotivosBanese[] = {
    {toRetornoRegistroRecusado, std::span(kRejeicoes).first(68)},
    {toRetornoEntradaRejeitadaCarne, std::span(kRejeicoes).first(68)},
    {toRetornoTarifaOcorrencias, kTarifas},
    {toRetornoLiquidado, kLiquidacoes},
    {toRetornoBaixado, kBaixas},
};

/// No text for an event that has no reasons.
Text Descrever(std::span<const MotivosDaOcorrencia> tabela, TOrvoTipoOcorrencia tipo, int codigo) {
    // Finding one row for the event is enough, since this only asks whether the event has reasons
    // at all. A listed event with an unknown code still goes to DescreverMotivo, which decides
    // what to answer for it.
    const bool temMotivos = std::ranges::find(tabela, tipo, &MotivosDaOcorrencia::Tipo) != tabela.end();
    return temMotivos ? DescreverMotivo(tabela, tipo, codigo) : Text{};
}

}  // namespace

// ---- Banestes

Text TOrvoBancoBanestes::TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const {
    // The same event can need a different number in each format, so the pair of tables is chosen
    // before the search. toRemessaConcederDesconto is 7 in CNAB 240 and 12 in CNAB 400;
    // toRemessaAlterarSeuNumero is 1 in the first and 8 in the second. The tables of one format
    // must not be mixed with those of the other.
    return CodigoComando(EhCnab240() ? TabelaOcorrencias{kRemessa240, kEntradas240}
                                     : TabelaOcorrencias{kRemessa400Banestes, kEntradas400Banestes},
                         tipo);
}

// Banestes has codes 29 and 33 to 35 in both formats, so unlike Banese it needs no test of the
// format here.
TabelaOcorrencias TOrvoBancoBanestes::OcorrenciasRetorno() const {
    return {kRetornoAdicionais, kRetorno};
}

Text TOrvoBancoBanestes::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // Has to come before Descrever, which would return an empty text because kMotivosBanestes does
    // not list this event. Code 5 then reads "REGISTRO NÃO É HEADER", while the same code on a
    // rejected entry reads "CODIGO DE MOVIMENTO INVALIDO". A code without a row, such as 50, gives
    // an empty text.
    if (tipo == toRetornoOutrasOcorrencias) return Text(BuscarMotivo(kErrosDeArquivo, CodMotivo).value_or(u""));
    return Descrever(kMotivosBanestes, tipo, CodMotivo);
}

// ---- Banese

Text TOrvoBancoBanese::TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const {
    // In CNAB 240 Banese sends exactly what Banestes sends, so a change to those two tables
    // affects both banks. In CNAB 400 it has one table and no list of commands sent as entries; a
    // command such as toRemessaAlterarSeuNumero, which is 1 in CNAB 240, has no row there.
    return CodigoComando(
        EhCnab240() ? TabelaOcorrencias{kRemessa240, kEntradas240} : TabelaOcorrencias{kRemessa400Banese}, tipo);
}

TabelaOcorrencias TOrvoBancoBanese::OcorrenciasRetorno() const {
    // The additional table differs by format: code 29 has a row in CNAB 240 but none in CNAB 400,
    // where its event is instead given the code 2. kRetorno is common to both.
    if (EhCnab240()) return {kRetornoAdicionais, kRetorno};
    return {kAdicionaisEm400Banese, kRetorno};
}

Text TOrvoBancoBanese::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // Banese has no separate branch for toRetornoOutrasOcorrencias. That event is not in
    // kMotivosBanese, so its text is empty for every code, and the same holds for a confirmed
    // entry.
    return Descrever(kMotivosBanese, tipo, CodMotivo);
}

Text TOrvoBancoBanese::CodigoLiquidacao_Descricao(int CodLiquidacao) {
    // Code 6 gives "Internet Banking"; codes outside 2 to 8 have no row and give an empty text
    // instead of an error.
    return Text(BuscarMotivo(kCanaisBanese, CodLiquidacao).value_or(u""));
}

}  // namespace pelmo
