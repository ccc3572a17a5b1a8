/*
 * Holds the code tables of Pine's CNAB 400 files and the lookups over them. On a return, the
 * occurrence code is first turned into a type through kRetorno, and that type then decides which
 * reason table explains the reason code. On a remittance, kMovimentos gives the command for a type
 * and kEspecies the code for a document kind. kEspecies is also read backwards, from code to
 * abbreviation. The tables are constant, so the lookups share no changing state and can be called
 * in any order.
 */
#include "banks/pine/OrvoBancoPine.h"

namespace pelmo {
namespace {

// Codes 1 and 2 both give toRetornoRegistroConfirmado. Row 1 has no description and carries
// kSoCodigoParaTipo, which leaves row 2 as the one that holds the text for the type. Keep that
// flag on any further code that merely repeats a type.
constexpr Ocorrencia kRetorno[] = {
    {1, toRetornoRegistroConfirmado, {}, kSoCodigoParaTipo},
    {2, toRetornoRegistroConfirmado, u"Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, u"Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, u"Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, u"Baixa por ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, u"Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, u"Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, u"Instrução Rejeitada"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"Confirma Recebimento de Ordem de Sustação"},
    {22, toRetornoAlteracaoSeuNumero, u"Seu número alterado"},
    {23, toRetornoEncaminhadoACartorio, u"Título enviado para cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar, u"Confirma recebimento de ordem de não protestar"},
    {28, toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, u"Débito de Tarifas/Custas – Correspondentes"},
    {40, toRetornoTarifaDeRelacaoDasLiquidacoes, u"Tarifa de Entrada (debitada na Liquidação)"},
    {43, toRetornoBaixaPorProtesto, u"Baixado por ter sido protestado"},
    {96, toRetornoTarifaInstrucao, u"Tarifa Sobre Instruções – Mês anterior"},
    {97, toRetornoTarifaMensalBaixasCarteira, u"Tarifa Sobre Baixas – Mês Anterior"},
};

// Read from type to code, so a type should have one row. toRemessaRegistrar has none: the code of
// an entry does not come from these rows.
constexpr Ocorrencia kMovimentos[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {18, toRemessaSustarProtesto},
    {47, toRemessaAlterarValorTitulo},
};

// Searched both ways, by abbreviation and by code, so both columns must stay free of duplicates: a
// second row with code 01 would make the way back to DM ambiguous. The codes are text because the
// remittance needs the leading zero.
constexpr Especie kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"CH", u"03"}, {u"LC", u"04"}, {u"RE", u"05"},
    {u"AS", u"08"}, {u"DS", u"12"}, {u"CD", u"31"}, {u"OU", u"99"},
};

// Reasons for a refused entry. The numbers have a meaning only within their own list, and each
// text repeats its number, so a changed code has to be changed in both places.
constexpr Motivo kRegistroRecusado[] = {
    {3, u"03-CEP inválido – Não temos cobrador – Cobrador não Localizado "},
    {4, u"04-Sigla do Estado inválida "},
    {5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {6, u"06-Código do Banco inválido "},
    {8, u"08-Nome do sacado não informado "},
    {10, u"10-Logradouro não informado"},
    {14, u"14-Registro em duplicidade"},
    {19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, u"20-Valor de IOF não numérico"},
    {21, u"21-Movimento para título não cadastrado no sistema "},
    {22, u"22-Valor de desconto + abatimento maior que o valor do título "},
    {25, u"25-CNPJ ou CPF do sacado inválido (aceito com restrições) "},
    {26, u"26-Espécie de documento inválida "},
    {27, u"27-Data de emissão do título inválida"},
    {28, u"28-Seu número não informado"},
    {29, u"29-CEP é igual a espaço ou zeros; ou não numérico"},
    {30, u"30-Valor do título não numérico ou inválido "},
    {36, u"36-Valor de permanência (mora) não numérico"},
    {37, u"37-Valor de permanência inconsistente, pois, dentro de um mês, será maior que o valor do título "},
    {38, u"38-Valor de desconto/abatimento não numérico ou inválido"},
    {39, u"39-Valor de abatimento não numérico"},
    {42, u"42-Título já existente em nossos registros. Nosso número não aceito "},
    {43, u"43-Título enviado em duplicidade nesse movimento "},
    {44, u"44-Título zerado ou em branco; ou não numérico na remessa "},
    {46, u"46-Título enviado fora da faixa de Nosso Número, estipulada para o cliente"},
    {51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido "},
    {52, u"52-Sacador/Avalista não informado"},
    {53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {54, u"54-Banco informado não é nosso correspondente 140-142"},
    {55, u"55-Banco correspondente informado não cobra este CEP ou não possui faixas de CEP cadastradas"},
    {56, u"56-Nosso número no correspondente não foi informado"},
    {57,
     u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido"},
    {58, u"58-Entradas Rejeitadas – Reprovado no Represamento para Análise"},
    {60, u"60-CNPJ/CPF do sacado inválido – título recusado"},
    {87, u"87-Excede Prazo máximo entre emissão e vencimento"},
};

// Code 8 is a title in float here but a missing payer name in kRegistroRecusado, so the lists
// cannot be merged.
constexpr Motivo kBaixaRejeitada[] = {
    {5, u"05-Solicitação de baixa para título já baixado ou liquidado"},
    {6, u"06-Solicitação de baixa para título não registrado no sistema"},
    {8, u"08-Solicitação de baixa para título em float"},
};

// Several codes differ from those of a refused entry: 20 is the free field here and the IOF amount
// there, 39 a title at the registry here and a rebate that is not numeric there.
constexpr Motivo kInstrucaoRejeitada[] = {
    {4, u"04-Data de vencimento não numérica ou inválida"},
    {5, u"05-Data de Vencimento inválida ou fora do prazo mínimo s"},
    {14, u"14-Registro em duplicidade"},
    {19, u"19-Data de desconto inválida ou maior que a data de vencimento"},
    {20, u"20-Campo livre não informado"},
    {21, u"21-Título não registrado no sistema"},
    {22, u"22-Título baixado ou liquidado"},
    {26, u"26-Espécie de documento inválida "},
    {27, u"27-Instrução não aceita, por não ter sido emitida ordem de protesto ao cartório"},
    {28, u"28-Título tem instrução de cartório ativa"},
    {29, u"29-Título não tem instrução de carteira ativa"},
    {36, u"36-Valor de permanência (mora) não numérico"},
    {37, u"37-Título Descontado – Instrução não permitida para a carteira"},
    {38, u"38-Valor do abatimento não numérico ou maior que a soma do valor do título + permanência + multa"},
    {39, u"39-Título em cartório"},
    {40, u"40-Instrução recusada – Reprovado no Represamento para Análise"},
    {44, u"44-Título zerado ou em branco; ou não numérico na remessa"},
    {51, u"51-Tipo/Número de Inscrição Sacador/Avalista Inválido"},
    {53, u"53-Prazo de vencimento do título excede ao da contratação"},
    {57,
     u"57-Remessa contendo duas instruções incompatíveis – não protestar e dias de protesto ou prazo para protesto inválido."},
    {99, u"99-Ocorrência desconhecida na remessa."},
};

// Ties each list to the occurrence type that selects it. A new list has no effect until it gets a
// row here, and its type must also be one that kRetorno can produce.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroRecusado, kRegistroRecusado},
    {toRetornoBaixaRejeitada, kBaixaRejeitada},
    {toRetornoInstrucaoRejeitada, kInstrucaoRejeitada},
};

}  // namespace

TabelaOcorrencias TOrvoBancoPine::OcorrenciasRetorno() const {
    // No row of kRetorno has the code -1, so the default cannot be mistaken for a listed
    // occurrence.
    return {.Proprias = kRetorno, .CodigoPadrao = -1};
}

TOrvoTipoOcorrencia TOrvoBancoPine::CodOcorrenciaToTipo(int CodOcorrencia) const {
    // Goes through the virtual OcorrenciasRetorno, so a derived bank that overrides the table
    // changes this lookup too. A code without a row, such as 7, gives toTipoOcorrenciaNenhum.
    return OcorrenciasRetorno().TipoOu(CodOcorrencia, toTipoOcorrenciaNenhum);
}

Text TOrvoBancoPine::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // The type has to be known first: reason 5 is a bad due date under toRetornoRegistroRecusado,
    // but an already settled or written-off title under toRetornoBaixaRejeitada.
    return DescreverMotivo(kMotivos, tipo, CodMotivo);
}

Text TOrvoBancoPine::CodigoMovimentoRemessa(TOrvoTipoOcorrencia tipo) const {
    return CodigoComando({kMovimentos}, tipo);
}

TextView TOrvoBancoPine::EspecieDocToCodigoRemessa(TextView especie) {
    // "DM" gives "01", while a text that is no known abbreviation, such as "31", comes back
    // trimmed but otherwise unchanged. The result is a view that owns no text, so do not keep it
    // longer than the argument.
    return BuscarEspecie(kEspecies, Trim(especie)).value_or(Trim(especie));
}

TextView TOrvoBancoPine::CodigoToEspecieDoc(int codigo) {
    // An unlisted code, such as 7, becomes OU just as 99 does. The original number is lost: sent
    // again, such a title would carry 99.
    return BuscarSigla(kEspecies, codigo).value_or(u"OU");
}

}  // namespace pelmo
