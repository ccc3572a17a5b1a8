/*
 * Translates the bank's event, command and reason codes. Return events come from two tables at
 * once: one for the layout in use and one for the codes that mean the same in both layouts. The
 * event type found there is then the key to the reason lists, so a reason number has no meaning
 * without its event. Unknown input does not throw in the lookups written here: a command falls
 * back to registration and a reason to an empty text.
 */
#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "banks/brasil/OrvoBancoCecred.h"

namespace pelmo {
namespace {

// Holds only codes that both layouts read alike. None of them appears in kRetorno240 or
// kRetorno400, and a new code should keep it so: one whose meaning differs by layout belongs in
// those two tables.
constexpr Ocorrencia kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Confirmação de Entrada de Título"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixado, u"09-Baixa de Título"},
    {11, toRetornoTituloEmSer, u"11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Alteração de Vencimento do Titulo"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17–Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Recebimento de Instruções para Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Indicação de Encaminhamento a Cartório"},
};

// Codes 76 and 77 share their types with 6 and 17 of kRetornoComum. The flag kSoCodigoParaTipo
// keeps them to the direction from code to type, so that toRetornoLiquidado still leads back to 6
// and not to 76.
constexpr Ocorrencia kRetorno240[] = {
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Dados Rejeitada"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos dados do Sacado"},
    {46, toRetornoProtestoOuSustacaoEstornado, u"46-Instrução para Cancelar Protesto Confirmada"},
    // Payments of the CEE: the title is paid, after a write-off or not.
    {76, toRetornoLiquidado, u"76-Liquidação CEE", kSoCodigoParaTipo},
    {77, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"77-Liquidação após baixa CEE", kSoCodigoParaTipo},
};

// Several numbers here mean something else in CNAB 240, so the two tables cannot be merged: 26 is
// a changed title number here and a rejected instruction there, and 24 is a protest held back here
// and a withdrawal from the notary's office there.
constexpr Ocorrencia kRetorno400[] = {
    {3, toRetornoComandoRecusado, u"03-Comando Recusado"},
    {7, toRetornoLiquidadoPorConta, u"07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, u"08-Liquidação por Saldo"},
    {10, toRetornoBaixaSolicitada, u"10-Baixa Solicitada"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoConfirmacaoAlteracaoJurosMora, u"16-Confirmação de Alteração de Juros de Mora"},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"21-Alteração do Nome do Sacado"},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, u"22-Alteração do Endereço do Sacado"},
    {24, toRetornoProtestoSustado, u"24-Sustar Protesto"},
    {25, toRetornoJurosDispensados, u"25-Dispensar Juros"},
    {26, toRetornoAlteracaoSeuNumero, u"26-Alteração do Número do Título dado pelo Cedente"},
    {28, toRetornoManutencaoTituloVencido, u"28-Manutenção de titulo Vencido"},
    {31, toRetornoDescontoConcedido, u"31-Conceder Desconto"},
    {96, toRetornoDespesasProtesto, u"96-Despesas de Protesto"},
    {97, toRetornoDespesasSustacaoProtesto, u"97-Despesas de Sustação de Protesto"},
    {98, toRetornoDebitoCustasAntecipadas, u"98-Débito de Custas Antecipadas"},
};

// Zero is a real reason here, with a text of its own, and does not stand for a missing one.
constexpr Motivo kEntrada[] = {
    {0, u"00-Por meio magnético"},
    {50, u"50-Sacado DDA"},
};

// Reached through toRetornoComandoRecusado, which is code 3 of CNAB 400. The numbers have gaps,
// and 99 is an ordinary entry, not a fallback: reason 2 is not listed and gets an empty text, not
// "99-Outros motivos".
constexpr Motivo kRecusa[] = {
    {1, u"01-Identificação inválida"},
    {4, u"04-Valor do desconto inválido"},
    {5, u"05-Espécie de título inválida para carteira"},
    {8, u"08-Valor do título/apólice inválido"},
    {9, u"09-Data de vencimento inválida"},
    {18, u"18-Endereço do sacado não localizado ou incompleto"},
    {24, u"24-Valor do abatimento inválido"},
    {27, u"27-Nome do sacado/cedente inválido ou não informado"},
    {28, u"28-Data do novo vencimento inválida"},
    {30, u"30-Registro de título já liquidado"},
    {36, u"36-Dias para fichamento de protesto inválido"},
    {37, u"37-Data de emissão do título inválida"},
    {38, u"38-Data do vencimento anterior a data da emissão do título"},
    {39, u"39-Comando de alteração indevido para a carteira"},
    {41, u"41-Abatimento não permitido"},
    {42, u"42-CEP/UF inválido/não compatíveis (ECT)"},
    {52, u"52-Abatimento igual ou maior que o valor do título"},
    {68, u"68-Código/Data/Percentual de multa inválido"},
    {69, u"69-Valor/Percentual de juros inválido"},
    {80, u"80-Nosso número inválido"},
    {81, u"81-Data para concessão do desconto inválida"},
    {82, u"82-CEP do sacado inválido"},
    {84, u"84-Título não localizado na existencia"},
    {99, u"99-Outros motivos"},
};

// One list serves both layouts, as it is keyed by event type and not by code. A CNAB 240 payment
// under code 76 therefore finds the same reasons as one under code 6, since both are
// toRetornoLiquidado. An event without a row here has no reason texts.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroConfirmado, kEntrada},
    {toRetornoComandoRecusado, kRecusa},
    {toRetornoLiquidado, kMotivosLiquidacaoCooperativas},
    {toRetornoLiquidadoEmCartorio, kMotivosLiquidacaoCooperativas},
    {toRetornoBaixado, kMotivosBaixaCooperativas},
    {toRetornoBaixaSolicitada, kMotivosBaixaCooperativas},
};

}  // namespace

TabelaOcorrencias TOrvoBancoCecred::OcorrenciasRetorno() const {
    // The layout is asked for on each call, so the tables follow a change of layout at once.
    return EhCnab240() ? TabelaOcorrencias{kRetorno240, kRetornoComum} : TabelaOcorrencias{kRetorno400, kRetornoComum};
}

TOrvoTipoOcorrencia TOrvoBancoCecred::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // Reads the same list from which Detalhe400 gets its command codes. A code that is not in it
    // counts as toRemessaRegistrar.
    return TabelaOcorrencias{kRemessaBrasil400}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoBancoCecred::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // For toRetornoRegistroConfirmado, reason 50 gives "50-Sacado DDA" and reason 51 gives an
    // empty text. An empty result can mean either an unknown reason or an event without a list.
    return Text(BuscarMotivo(kMotivos, tipo, CodMotivo).value_or(u""));
}

}  // namespace pelmo
