/*
 * Holds the code tables of the correspondent's files and the lookups over them: commands sent,
 * occurrences returned and the reasons that come with an occurrence. An occurrence code is first
 * turned into a type, and that type then selects the list in which a reason number is looked up.
 * Codes without a row do not fail in the lookups here: an unknown command counts as a registration
 * and an unknown reason gives an empty text.
 */
#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "banks/brasil/OrvoBancoBrasilSicoob.h"

namespace pelmo {
namespace {

// Registration has no row, because CodOcorrenciaToTipoRemessa falls back to it for any code not
// listed. These rows serve both ways, for the code that NovoDetalhe writes in each segment and for
// turning a code back into a type, so a change here affects both.
constexpr Ocorrencia kRemessa[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {31, toRemessaOutrasOcorrencias},
};

// Each description repeats its code as a prefix, and nothing derives one from the other, so both
// must be changed together. The last five rows, 20, 32, 41, 46 and 72, stand out of numeric order
// because they carry the kSoTipoParaCodigo flag, which marks them for the lookup from type to
// code. A new row needs the same decision: without the flag it is an ordinary row like those from
// 2 to 98.
constexpr Ocorrencia kRetorno[] = {
    {2, toRetornoRegistroConfirmado, u"02-Confirmação de Entrada de Título"},
    {3, toRetornoComandoRecusado, u"03-Comando recusado"},
    {5, toRetornoLiquidadoSemRegistro, u"05-Liquidado sem registro"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoPorConta, u"07-Liquidação por Conta"},
    {9, toRetornoBaixado, u"09-Baixa de Título"},
    {10, toRetornoBaixaSolicitada, u"10-Baixa Solicitada"},
    {11, toRetornoTituloEmSer, u"11-Titulos em Ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Alteração de Vencimento do Titulo"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de recebimento de instruções para protesto"},
    {21, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"21-Alteração do Nome do Sacado"},
    {22, toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, u"22-Alteração do Endereço do Sacado"},
    {23, toRetornoEncaminhadoACartorio, u"23-Indicação de encaminhamento a cartório"},
    {24, toRetornoProtestoSustado, u"24-Sustar Protesto"},
    {25, toRetornoJurosDispensados, u"25-Dispensar Juros"},
    {28, toRetornoManutencaoTituloVencido, u"28-Manutenção de titulo vencido"},
    {31, toRetornoDescontoConcedido, u"31-Conceder desconto"},
    {96, toRetornoDespesasProtesto, u"96-Despesas de Protesto"},
    {97, toRetornoDespesasSustacaoProtesto, u"97-Despesas de Sustação de Protesto"},
    {98, toRetornoDebitoCustasAntecipadas, u"98-Débito de Custas Antecipadas"},
    {20, toRetornoDebitoEmConta, u"20-Débito em Conta", kSoTipoParaCodigo},
    {32, toRetornoDescontoCancelado, u"32-Não conceder desconto", kSoTipoParaCodigo},
    {41, toRetornoAcertoControleParticipante, u"41-Alteração do número do controle do participante (25 posições)",
     kSoTipoParaCodigo},
    {46, toRetornoTituloPagoEmCheque, u"46-Título pago com cheque, aguardando compensação", kSoTipoParaCodigo},
    {72, toRetornoTipoCobrancaAlterado, u"72-Alteração de tipo de cobrança", kSoTipoParaCodigo},
};

// Reasons for toRetornoComandoRecusado alone. The numbers run without a gap from 1 to 67 and then
// jump to 88 and 99, so a reason such as 70 has no text. As in the occurrences, the number shown
// to the user is typed into the text and has to agree with the key beside it.
constexpr Motivo kRecusa[] = {
    {1, u"01 – Código do banco inválido"},
    {2, u"02 – Código do registro detalhe inválido"},
    {3, u"03 – Código do segmento inválido"},
    {4, u"04 – Código do movimento não permitido para carteira"},
    {5, u"05 – Código de movimento inválido"},
    {6, u"06 – Tipo / número de inscrição do Beneficiario inválidos"},
    {7, u"07 – Agência / código / dv inválido"},
    {8, u"08 – Nosso número inválido"},
    {9, u"09 – Nosso número duplicado"},
    {10, u"10 – Carteira inválida"},
    {11, u"11 – Forma de cadastramento do título inválido"},
    {12, u"12 – Tipo de documento inválido"},
    {13, u"13 – Identificação da emissão do bloqueto inválida"},
    {14, u"14 - Identificação da distribuição do bloqueto inválida"},
    {15, u"15 – Características da cobrança incompatíveis"},
    {16, u"16 – Data de vencimento inválida"},
    {17, u"17 – Data de vencimento anterior a data de emissão"},
    {18, u"18 – Vencimento fora do prazo de operação"},
    {19, u"19 – Título a cargo de Bancos Correspondentes com vencimento inferior"},
    {20, u"20 – Valor do título inválido"},
    {21, u"21 – Espécie do título inválido"},
    {22, u"22 – Espécie não permitida para a carteira"},
    {23, u"23 – Aceite inválido"},
    {24, u"24 – Data da emissão inválida"},
    {25, u"25 – Data da emissão posterior a data"},
    {26, u"26 – Código de juros de mora inválido"},
    {27, u"27 – Valor / taxa de juros de mora inválido"},
    {28, u"28 – Código do desconto inválido"},
    {29, u"29 – Valor do desconto maior ou igual ao valor do título"},
    {30, u"30 – Desconto a conceder não confere"},
    {31, u"31 – Concessão de desconto – já existe desconto anterior"},
    {32, u"32 – Valor do IOF inválido"},
    {33, u"33 – Valor do abatimento inválido"},
    {34, u"34 – Valor do abatimento maior ou igual ao valor do título"},
    {35, u"35 – Abatimento a conceder não confere"},
    {36, u"36 – Concessão de abatimento – já existe abatimento anterior"},
    {37, u"37 – Código para protesto inválido"},
    {38, u"38 – Prazo para protesto inválido"},
    {39, u"39 – Pedido de protesto não permitido para o título"},
    {40, u"40 – Título com ordem de protesto emitida"},
    {41, u"41 – Pedido de cancelamento / sustação para título sem instrução de protesto"},
    {42, u"42 – Código para baixa / devolução inválido"},
    {43, u"43 – Prazo para baixa / devolução inválido"},
    {44, u"44 – Código da moeda inválido"},
    {45, u"45 – Nome do Pagador não informado"},
    {46, u"46 – Tipo / número de inscrição do Pagador inválido"},
    {47, u"47 – Endereço do Pagador não informado"},
    {48, u"48 – CEP inválido"},
    {49, u"49 – CEP sem praça de cobrança / não localizado"},
    {50, u"50 – CEP referente a um Banco Correspondente"},
    {51, u"51 – CEP incompatível com a unidade da federação"},
    {52, u"52 – Unidade da federação inválida"},
    {53, u"53 – Tipo / número de inscrição do Sacador / avalista inválidos"},
    {54, u"54 – Sacador / Avalista não informado"},
    {55, u"55 – Nosso número no Banco Correspondente não informado"},
    {56, u"56 – Código do Banco Correspondente não informado"},
    {57, u"57 – Código da multa inválido"},
    {58, u"58 – Data da multa inválida"},
    {59, u"59 – Valor / percentual da multa inválido"},
    {60, u"60 – Movimento para título não cadastrado"},
    {61, u"61 – Alteração da agência cobradora / dv inválida"},
    {62, u"62 – Tipo de impressão inválido"},
    {63, u"63 – Entrada para o título já cadastrado"},
    {64, u"64 – Número da linha inválido"},
    {65, u"65 – Código do banco para débito inválido"},
    {66, u"66 – Agência / conta / dv para débito inválido"},
    {67, u"67 – Dados para débito incompatível com a identificação da emissão do bloqueto"},
    {88, u"88 – Arquivo em duplicidade"},
    {99, u"99 – Contrato inexistente"},
};

// The occurrence type comes first because a reason number has no meaning by itself: 8 is an
// invalid nosso número only in a refusal, and in a settlement it is looked up in another list.
// Ordinary and notary settlements share one list, as do a write-off and a requested write-off.
// Types without a row, such as toRetornoLiquidadoPorConta, get no reason text. A type added to
// kRetorno therefore needs a row here too if its reasons are to be described.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroConfirmado, kMotivosEntradaBrasil},
    {toRetornoComandoRecusado, kRecusa},
    {toRetornoLiquidado, kMotivosLiquidacaoCooperativas},
    {toRetornoLiquidadoEmCartorio, kMotivosLiquidacaoCooperativas},
    {toRetornoBaixado, kMotivosBaixaCooperativas},
    {toRetornoBaixaSolicitada, kMotivosBaixaCooperativas},
};

}  // namespace

// The array has static storage, so the table returned can refer to it for as long as the program
// runs. The same holds for Comandos.
TabelaOcorrencias TOrvoBancoBrasilSICOOB::OcorrenciasRetorno() const {
    return {kRetorno};
}

// Static because the table is the same for every beneficiary and depends on no state of the
// object.
TabelaOcorrencias TOrvoBancoBrasilSICOOB::Comandos() {
    return {kRemessa};
}

// Code 2 gives toRemessaBaixar, while 1, 3 or any other unlisted code gives toRemessaRegistrar. A
// caller cannot tell a real registration from an unknown code by the result. Code 31 has its own
// row and so does not fall into this default.
TOrvoTipoOcorrencia TOrvoBancoBrasilSICOOB::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return Comandos().TipoOu(CodOcorrencia, toRemessaRegistrar);
}

// The empty text covers both misses, a type without a list and a number missing from its list. For
// toRetornoComandoRecusado, 8 gives "08 – Nosso número inválido" and 70 gives an empty text; for
// toRetornoProtestoSustado every number does. Callers that need to show something for an unknown
// reason have to test for the empty result.
Text TOrvoBancoBrasilSICOOB::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    return Text(BuscarMotivo(kMotivos, tipo, CodMotivo).value_or(u""));
}

}  // namespace pelmo
