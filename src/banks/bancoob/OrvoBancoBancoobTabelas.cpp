/*
 * Holds Sicoob's code tables and the methods that look them up: occurrences of a return, commands
 * of a remittance, reasons of an occurrence and species of a document. A return's occurrence code
 * becomes a type through kRetorno, and that type then selects, through kMotivos, the list in which
 * a reason number is to be read. In the other direction, a title's command becomes a code through
 * the table of the layout being written, CNAB 400 or CNAB 240. The tables are constants and the
 * methods keep no state of their own.
 */
#include <algorithm>

#include "banks/bancoob/OrvoBancoBancoob.h"

namespace pelmo {
namespace {

// Serves both directions, from code to type and from type to code, so a code or type that occurs
// twice needs a flag saying which way the extra row counts. Code 21 is read as
// toRetornoRecebimentoInstrucaoProtestar, whose own code is 19, while toRetornoNomeSacadoAlterado
// is written as 21. Codes 40, 42 and 43 are all read as one type, which goes back to 40. A new row
// that repeats a code or a type needs such a flag as well, or the two rows compete.
constexpr Ocorrencia kRetorno[] = {
    {2, toRetornoRegistroConfirmado, u"02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {3, toRetornoRegistroRecusado, u"03-COMANDO RECUSADO"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-LIQUIDAÇÃO SEM REGISTRO"},
    {6, toRetornoLiquidado, u"06-LIQUIDAÇÃO NORMAL"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-RECEBIMENTO INSTRUÇÃO CONCEDER DESCONTO"},
    {7, toRetornoBaixaTransferenciaParaDesconto, {}, kSoTipoParaCodigo},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-RECEBIMENTO INSTRUÇÃO CANCELAR DESCONTO"},
    {9, toRetornoBaixaSimples, u"09-BAIXA DE TÍTULO"},
    {10, toRetornoBaixaSolicitada, u"10-BAIXA SOLICITADA"},
    {11, toRetornoTituloEmSer, u"11-TÍTULOS EM SER"},
    {12, toRetornoAbatimentoConcedido, u"12-ABATIMENTO CONCEDIDO"},
    {13, toRetornoAbatimentoCancelado, u"13-ABATIMENTO CANCELADO"},
    {14, toRetornoVencimentoAlterado, u"14-ALTERAÇÃO DE VENCIMENTO"},
    {15, toRetornoLiquidadoEmCartorio, u"15-LIQUIDAÇÃO EM CARTÓRIO"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-LIQUIDADO APÓS BAIXA OU NÃO REGISTRO"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-RECEBIMENTO INSTRUÇÃO SUSTAR PROTESTO"},
    {20, toRetornoDebitoEmConta, u"20-DÉBITO EM CONTA", kSoTipoParaCodigo},
    {21, toRetornoRecebimentoInstrucaoProtestar, {}, kSoCodigoParaTipo},
    {21, toRetornoNomeSacadoAlterado, u"21-ALTERAÇÃO DE NOME DO SACADO", kSoTipoParaCodigo},
    {22, toRetornoEnderecoSacadoAlterado, u"22-ALTERAÇÃO DE ENDEREÇO SACADO", kSoTipoParaCodigo},
    {23, toRetornoEncaminhadoACartorio, u"23-ENCAMINHADO A PROTESTO"},
    {24, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"24-SUSTAR PROTESTO"},
    {25, toRetornoBaixaPorProtesto, u"25-BAIXADO E PROTESTADO"},
    {26, toRetornoInstrucaoRejeitada, u"26-INSTRUÇÃO REJEITADA"},
    {27, toRetornoDadosAlterados, u"27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {28, toRetornoDebitoTarifas, u"28-DÉBITO DE TARIFAS/CUSTAS"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-ALTERAÇÃO DADOS REJEITADA"},
    {40, toRetornoRecebimentoInstrucaoAlterarTipoCobranca, u"40-RECEBIMENTO INSTRUÇÃO ALTERAR TIPO COBRANÇA"},
    {42, toRetornoRecebimentoInstrucaoAlterarTipoCobranca, {}, kSoCodigoParaTipo},
    {43, toRetornoRecebimentoInstrucaoAlterarTipoCobranca, {}, kSoCodigoParaTipo},
    {48, toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca,
     u"48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {51, toRetornoTarifaMensalRefEntradasBancosCorrespCarteira,
     u"51-TARIFA MENSAL REF. ENTRADAS BANCOS CORRESPONDENTES CARTEIRA"},
    {52, toRetornoTarifaMensalBaixasCarteira, u"52-TARIFA MENSAL BAIXAS CARTEIRA"},
    {53, toRetornoTarifaMensalBaixasBancosCorrespCarteira, u"53-TARIFA MENSAL BAIXAS BANCOS CORRESPONDENTES CARTEIRA"},
    {96, toRetornoDespesasProtesto, u"96-DESPESAS DE PROTESTO", kSoTipoParaCodigo},
    {97, toRetornoDespesasSustacaoProtesto, u"97-DESPESAS DE SUSTAÇÃO DE PROTESTO", kSoTipoParaCodigo},
    {98, toRetornoProtestado, u"98-PROTESTADO"},
    {98, toRetornoDebitoCustasAntecipadas, u"98-DESPESAS DE CUSTAS ANTECIPADAS", kSoTipoParaCodigo},
    {99, toRetornoRegistroRecusado, {}, kSoCodigoParaTipo},
};

// Commands for columns 109-110 of the CNAB 400 detail. Registration has no row, because
// CodOcorrenciaToTipoRemessa supplies it as the fallback. The rows have no description, unlike
// those of the return.
constexpr Ocorrencia kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaDispensarJuros},
    {12, toRemessaAlterarDadosPagador},
    {31, toRemessaOutrasOcorrencias},
    {34, toRemessaBaixaporPagtoDiretoCedente},
};

// Kept apart from the CNAB 400 table because the same number can be another command: 8 cancels a
// discount here and changes the control number there, and 11 cancels a protest instruction here
// and waives interest there. Code 7 exists just in this table, codes 12 and 34 just in the other.
// A command added to one table is therefore not valid in the other by itself.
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
    {31, toRemessaOutrasOcorrencias},
};

// Reasons for occurrences that confirm, refuse or reject something. The numbers have gaps, for
// instance at 100 and from 110 to 200, so a row is found by its number and not by its position.
// The reasons that LerSegmentoT adds have two columns and skip zero, so they can reach the rows 1
// to 99; row 0 and the rows from 101 on answer other callers of CodMotivoRejeicaoToDescricao.
constexpr Motivo kRejeicoes[] = {
    {0, u"Outros Motivos"},
    {1, u"Código do Banco Inválido"},
    {2, u"Código do Registro Detalhe Inválido"},
    {3, u"Código do Segmento Inválido"},
    {4, u"Código de Movimento Não Permitido para Carteira"},
    {5, u"Código de Movimento Inválido"},
    {6, u"Tipo/Número de Inscrição do Beneficiário Inválidos"},
    {7, u"Agência/Conta/DV Inválido"},
    {8, u"Nosso Número Inválido"},
    {9, u"Nosso Número Duplicado"},
    {10, u"Carteira Inválida"},
    {11, u"Forma de Cadastramento do Título Inválido"},
    {12, u"Tipo de Documento Inválido"},
    {13, u"Identificação da Emissão do Boleto de Pagamento Inválida"},
    {14, u"Identificação da Distribuição do Boleto de Pagamento Inválida"},
    {15, u"Características da Cobrança Incompatíveis"},
    {16, u"Data de Vencimento Inválida"},
    {17, u"Data de Vencimento Anterior a Data de Emissão"},
    {18, u"Vencimento Fora do Prazo de Operação"},
    {19, u"Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {20, u"Valor do Título Inválido"},
    {21, u"Espécie do Título Inválida"},
    {22, u"Espécie do Título Não Permitida para a Carteira"},
    {23, u"Aceite Inválido"},
    {24, u"Data da Emissão Inválida"},
    {25, u"Data da Emissão Posterior a Data de Entrada"},
    {26, u"Código de Juros de Mora Inválido"},
    {27, u"Valor/Taxa de Juros de Mora Inválido"},
    {28, u"Código do Desconto Inválido"},
    {29, u"Valor do Desconto Maior ou Igual ao Valor do Título"},
    {30, u"Desconto a Conceder Não Confere"},
    {31, u"Concessão de Desconto - Já Existe Desconto Anterior"},
    {32, u"Valor do IOF Inválido"},
    {33, u"Valor do Abatimento Inválido"},
    {34, u"Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {35, u"Valor a Conceder Não Confere"},
    {36, u"Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {37, u"ódigo para Protesto Inválido"},
    {38, u"Prazo para Protesto Inválido"},
    {39, u"Pedido de Protesto Não Permitido para o Título"},
    {40, u"Título com Ordem de Protesto Emitida"},
    {41, u"Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {42, u"Código para Baixa/Devolução Inválido"},
    {43, u"Prazo para Baixa/Devolução Inválido"},
    {44, u"Código da Moeda Inválido"},
    {45, u"Nome do Pagador Não Informado"},
    {46, u"Tipo/Número de Inscrição do Pagador Inválidos"},
    {47, u"Endereço do Pagador Não Informado"},
    {48, u"CEP Inválido"},
    {49, u"CEP Sem Praça de Cobrança (Não Localizado)"},
    {50, u"CEP Referente a um Banco Correspondente"},
    {51, u"CEP incompatível com a Unidade da Federação"},
    {52, u"Unidade da Federação Inválida"},
    {53, u"Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {54, u"Sacador/Avalista Não Informado"},
    {55, u"Nosso número no Banco Correspondente Não Informado"},
    {56, u"Código do Banco Correspondente Não Informado"},
    {57, u"Código da Multa Inválido"},
    {58, u"Data da Multa Inválida"},
    {59, u"Valor/Percentual da Multa Inválido"},
    {60, u"Movimento para Título Não Cadastrado"},
    {61, u"Alteração da Agência Cobradora/DV Inválida"},
    {62, u"Tipo de Impressão Inválido"},
    {63, u"Entrada para Título já Cadastrado"},
    {64, u"Número da Linha Inválido"},
    {65, u"Código do Banco para Débito Inválido"},
    {66, u"Agência/Conta/DV para Débito Inválido"},
    {67, u"Dados para Débito incompatível com a Identificação da Emissão do Boleto de Pagamento"},
    {68, u"Débito Automático Agendado"},
    {69, u"Débito Não Agendado - Erro nos Dados da Remessa"},
    {70, u"Débito Não Agendado - Pagador Não Consta do Cadastro de Autorizante"},
    {71, u"Débito Não Agendado - Beneficiário Não Autorizado pelo Pagador"},
    {72, u"Débito Não Agendado - Beneficiário Não Participa da Modalidade Débito Automático"},
    {73, u"Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {74, u"Débito Não Agendado - Data Vencimento Inválida"},
    {75, u"Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {76, u"Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {77, u"Transferência para Desconto Não Permitida para a Carteira do Título"},
    {78, u"Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {79, u"Data Juros de Mora Inválido"},
    {80, u"Data do Desconto Inválida"},
    {81, u"Tentativas de Débito Esgotadas - Baixado"},
    {82, u"Tentativas de Débito Esgotadas - Pendente"},
    {83, u"Limite Excedido"},
    {84, u"Número Autorização Inexistente"},
    {85, u"Título com Pagamento Vinculado"},
    {86, u"Seu Número Inválido"},
    {87, u"e-mail/SMS enviado"},
    {88, u"e-mail Lido"},
    {89,
     u"e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa postal cheia"},
    {91, u"e-mail/número do celular do Pagador não informado"},
    {92, u"Pagador optante por Boleto de Pagamento Eletrônico - e-mail não enviado"},
    {93, u"Código para emissão de Boleto de Pagamento não permite envio de e-mail"},
    {94, u"Código da Carteira inválido para envio e-mail."},
    {95, u"Contrato não permite o envio de e-mail"},
    {96, u"Número de contrato inválido"},
    {97, u"Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {98, u"Rejeição de dispensa de prazo limite de recebimento"},
    {99, u"Rejeição da alteração do número do título dado pelo Beneficiário"},
    {101, u"Rejeição da alteração do número controle do participante"},
    {102, u"Rejeição da alteração dos dados do Pagador"},
    {103, u"Rejeição da alteração dos dados do Sacador/avalista"},
    {104, u"Pagador DDA"},
    {105, u"Registro Rejeitado – Título já Liquidado"},
    {106, u"Código do Convenente Inválido ou Encerrado"},
    {107, u"Título já se encontra na situação Pretendida"},
    {108, u"Valor do Abatimento inválido para cancelamento"},
    {109, u"Não autoriza pagamento parcial"},
    {201, u"Autoriza recebimento parcial"},
    {202, u"Valor Nominal do Título Conflitante"},
    {203, u"Tipo de Pagamento Inválido"},
    {204, u"Valor Máximo/Percentual Inválido"},
    {205, u"Valor Mínimo/Percentual Inválido"},
};

// Reasons for occurrences that settle or write off a title. The numbers overlap with those of the
// other two lists, so a number means nothing without its occurrence: 8 is "Em Cartório" here,
// "Nosso Número Inválido" among the rejections and "Custas de Protesto" among the charges. Nothing
// lies between 15 and 30.
constexpr Motivo kCanais[] = {
    {1, u"Por Saldo"},
    {2, u"Por Conta"},
    {3, u"Liquidação no Guichê de Caixa em Dinheiro"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por Meio Eletrônico"},
    {7, u"Após Feriado Local"},
    {8, u"Em Cartório"},
    {9, u"Comandada Banco"},
    {10, u"Comandada Cliente Arquivo"},
    {11, u"Comandada Cliente On-line"},
    {12, u"Decurso Prazo - Cliente"},
    {13, u"Decurso Prazo - Banco"},
    {14, u"Protestado"},
    {15, u"Título Excluído"},
    {30, u"Liquidação no Guichê de Caixa em Cheque"},
    {31, u"Liquidação em banco correspondente"},
    {32, u"Liquidação Terminal de Auto-Atendimento"},
    {33, u"Liquidação na Internet (Home banking)"},
    {34, u"Liquidado Office Banking"},
    {35, u"Liquidado Correspondente em Dinheiro"},
    {36, u"Liquidado Correspondente em Cheque"},
    {37, u"Liquidado por meio de Central de Atendimento (Telefone)"},
};

// Reasons for a debit of charges, which say what was charged. The numbers run from 1 to 20 without
// a gap.
constexpr Motivo kTarifas[] = {
    {1, u"Tarifa de Extrato de Posição"},
    {2, u"Tarifa de Manutenção de Título Vencido"},
    {3, u"Tarifa de Sustação"},
    {4, u"Tarifa de Protesto"},
    {5, u"Tarifa de Outras Instruções"},
    {6, u"Tarifa de Outras Ocorrências"},
    {7, u"Tarifa de Envio de Duplicata ao Pagador"},
    {8, u"Custas de Protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas de Cartório Distribuidor"},
    {11, u"Custas de Edital"},
    {12, u"Tarifa Sobre Devolução de Título Vencido"},
    {13, u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {14, u"Tarifa Sobre Reapresentação Automática"},
    {15, u"Tarifa Sobre Rateio de Crédito"},
    {16, u"Tarifa Sobre Informações Via Fax"},
    {17, u"Tarifa Sobre Prorrogação de Vencimento"},
    {18, u"Tarifa Sobre Alteração de Abatimento/Desconto"},
    {19, u"Tarifa Sobre Arquivo mensal (Em Ser)"},
    {20, u"Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};

// Links an occurrence type to its list of reasons. Each type stands here once, and several types
// share a list. By way of kRetorno, codes 2, 3, 26 and 30 lead to the rejections, 6, 9, 17 and 25
// to the channels, and 28 to the charges. A type without a row, such as
// toRetornoLiquidadoEmCartorio, has no described reasons. The three lists have to be declared
// above this table, since its rows refer to them.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroConfirmado, kRejeicoes},
    {toRetornoRegistroRecusado, kRejeicoes},
    {toRetornoInstrucaoRejeitada, kRejeicoes},
    {toRetornoAlteracaoDadosRejeitados, kRejeicoes},
    {toRetornoLiquidado, kCanais},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kCanais},
    {toRetornoBaixaSimples, kCanais},
    {toRetornoBaixaPorProtesto, kCanais},
    {toRetornoTransferenciaCarteira, kCanais},
    {toRetornoDebitoTarifas, kTarifas},
};

// The species that have a code of their own in CNAB 400. CNAB 240 uses another table, so a species
// added here changes nothing there.
constexpr Especie kEspeciesBancoob400[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"ND", u"11"}, {u"DS", u"12"},
};

}  // namespace

TabelaOcorrencias TOrvoBancoob::OcorrenciasRetorno() const {
    // One table answers for both return layouts. It lives as long as the program, so the result
    // may refer to it after the method has returned.
    return {kRetorno};
}

TOrvoTipoOcorrencia TOrvoBancoob::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // Looks in the CNAB 400 table alone. A code without a row, such as 1 or 3, counts as a
    // registration instead of raising; code 9 gives toRemessaProtestar.
    return TabelaOcorrencias{kRemessa400}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoBancoob::Movimento400(const TOrvoTitulo& titulo) const {
    // Detalhe400 puts the result in columns 109-110, so the codes of this table have to fit in two
    // digits.
    return CodigoComando({kRemessa400}, titulo);
}

Text TOrvoBancoob::Movimento240(const TOrvoTitulo& titulo) const {
    // All four segments of a title ask for their movement here, each on its own. The title's
    // occurrence must therefore stay the same while they are built, or the segments of one title
    // would carry different commands.
    return CodigoComando({kRemessa240}, titulo);
}

Text TOrvoBancoob::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    const Text& sigla = titulo.EspecieDoc;
    // In CNAB 400 the abbreviation is trimmed for the search, and one that is not in the table is
    // returned as the title has it. "DM" becomes "01", while a title that already holds "01" keeps
    // it. The outer Text makes a copy, so the result does not depend on the title.
    if (!EhCnab240()) return Text(BuscarEspecie(kEspeciesBancoob400, Trim(sigla)).value_or(sigla));
    // FEBRABAN's species up to "DD", and the proposal slip.
    return Text(BuscarEspecie(std::span(kEspecies240).first(24), sigla).value_or(sigla == u"BDP" ? u"32" : u"99"));
}

Text TOrvoBancoob::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // Types without a list end here with an empty text, whatever the number, so DescreverMotivo is
    // asked just about types that kMotivos knows. For toRetornoTituloEmSer the result is empty for
    // every reason.
    if (std::ranges::count(kMotivos, tipo, &MotivosDaOcorrencia::Tipo) == 0) return {};
    // Type and number decide together: number 4 is "Compensação Eletrônica" for toRetornoLiquidado
    // and "Tarifa de Protesto" for toRetornoDebitoTarifas. The caller has to pass the type of the
    // occurrence that brought the reason.
    return DescreverMotivo(kMotivos, tipo, CodMotivo);
}

}  // namespace pelmo
