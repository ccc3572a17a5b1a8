/*
 * Ties the bank's numeric codes to the program's occurrence events, and its reason codes to
 * wording. Outgoing CNAB 240 commands use one table; return files use a table for the current
 * layout plus one that both layouts share. Reason texts work the other way round: the event is
 * first turned back into its bank code, and that number picks one of three reason tables. The
 * tables are compile-time constants that the methods only read, so a new code usually means a new
 * row and no new branch.
 */
#include <algorithm>

#include "banks/santander/OrvoBancoABCBrasil.h"

namespace pelmo {
namespace {

// Pairs each outgoing movement code with the event that asks for it, for example 9 with
// toRemessaProtestar. Rows have no text because nothing is described on the way out. There is no
// row for code 1, and 12 to 29 are absent as well, so the numbers cannot be used as array
// positions.
constexpr Ocorrencia kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {9, toRemessaProtestar},
    {10, toRemessaSustarProtestoBaixarTitulo},
    {11, toRemessaSustarProtestoManterCarteira},
    {30, toRemessaRecusaAlegacaoSacado},
};

// Holds the return codes whose event is the same in CNAB 240 and CNAB 400. Codes 17, 24, 25 and 26
// are left out on purpose of the split: their event depends on the layout, so they stand in the
// two tables below. No code here may be repeated there, or the result would hang on which table is
// searched first. Rows 10, 15, 16, 21 and 22 name an event but carry no description. Rows 94 and
// 96 use toRemessa events although they are read from a return, so the prefix of an event does not
// tell its direction.
constexpr Ocorrencia kRetornoComum[] = {
    {1, toRetornoTituloNaoExiste, u"01-Título Não Existe"},
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa"},
    {10, toRetornoBaixadoInstAgencia},
    {11, toRetornoTituloEmSer, u"11-Títulos em Carteira (Em Ser)"},
    {12, toRetornoAbatimentoConcedido, u"12-Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, toRetornoProtestado},
    {16, toRetornoTituloJaBaixado},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {21, toRetornoEncaminhadoACartorio},
    {22, toRetornoRetiradoDeCartorio},
    {23, toRetornoEntradaEmCartorio, u"23-Remessa a Cartório (Aponte em Cartório)"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas/Custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de Dados Rejeitada"},
    {94, toRemessaAlterarVencSustarProtesto, u"94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {96, toRemessaAlterarSeuNumero, u"96-Confirma Recebimento de Instrução de Alteração do ‘Seu Número’"},
    {98, toRetornoConfirmacaoAlteracaoJurosMora, u"98-Confirma Recebimento de Instrução de Alteração de Mora"},
};

// CNAB 240 readings of the codes that differ by layout, with the DDA answers at 35 to 37. The
// event of row 24 also belongs to row 22 of kRetornoComum, so under this layout that event alone
// does not tell which of the two codes the file held. In CNAB 400 the same happens with rows 25
// and 26, whose events also stand at 19 and 20 of the shared table.
constexpr Ocorrencia kRetorno240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {35, toRetornoTituloDDAReconhecidoPagador},
    {36, toRetornoTituloDDANaoReconhecidoPagador},
    {37, toRetornoTituloDDARecusadoCIP},
};

// A description goes with its code, even where this layout reads the code as another event.
constexpr Ocorrencia kRetorno400[] = {
    {17, toRetornoLiquidadoEmCartorio, u"17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {24, toRetornoCustasCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoRecebimentoInstrucaoProtestar, u"25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, u"26-Instrução Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador},
    {52, toRetornoTituloDDANaoReconhecidoPagador},
    {53, toRetornoTituloDDARecusadoCIP},
};

// One reason row. Both members are views of string literals, which live as long as the program, so
// rows own nothing and need no cleanup. A row built from a temporary string would be left
// dangling.
struct MotivoABC {
    // Text and not a number, because kRejeicoes has codes with letters such as "AA" and "G1".
    // Numeric codes keep their leading zero: "01" is found, "1" is not.
    TextView Codigo;
    TextView Descricao;
};

// Reasons for settlements and write-offs, used for return codes 6, 9 and 17. The codes overlap
// with those of the other two reason tables, so a row means something only together with its
// event: "08" is "Em Cartório" here, "Custas de Protesto" in kTarifas and an invalid "nosso
// número" in kRejeicoes. Merging the tables would make such codes ambiguous.
constexpr MotivoABC kLiquidacoesEBaixas[] = {
    {u"01", u"Por Saldo"},
    {u"02", u"Por Conta"},
    {u"03", u"No Próprio Banco"},
    {u"04", u"Compensação Eletrônica"},
    {u"05", u"Compensação Convencional"},
    {u"06", u"Por Meio Eletrônico"},
    {u"07", u"Após Feriado Local"},
    {u"08", u"Em Cartório"},
    {u"09", u"Comandada Banco"},
    {u"10", u"Comandada Cliente Arquivo"},
    {u"11", u"Comandada Cliente On-line"},
    {u"12", u"Decurso Prazo - Cliente"},
    {u"13", u"Decurso Prazo - Banco"},
    {u"14", u"Protestado"},
    {u"15", u"Título Excluído"},
};

// Reasons for return code 28, the debit of fees and costs. The numbering has holes, at 14 and 15
// and from 21 to 95, and a reason that falls in one gets an empty description.
constexpr MotivoABC kTarifas[] = {
    {u"01", u"Tarifa de Extrato de Posição"},
    {u"02", u"Tarifa de Manutenção de Título Vencido"},
    {u"03", u"Tarifa de Sustação"},
    {u"04", u"Tarifa de Protesto"},
    {u"05", u"Tarifa de Outras Instruções"},
    {u"06", u"Tarifa de Outras Ocorrências"},
    {u"07", u"Tarifa de Envio de Duplicata ao Sacado"},
    {u"08", u"Custas de Protesto"},
    {u"09", u"Custas de Sustação de Protesto"},
    {u"10", u"Custas de Cartório Distribuidor"},
    {u"11", u"Custas de Edital"},
    {u"12", u"Tarifa Sobre Devolução de Título Vencido"},
    {u"13", u"Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {u"16", u"Tarifa Sobre Informações Via Fax"},
    {u"17", u"Tarifa Sobre Prorrogação de Vencimento"},
    {u"18", u"Tarifa Sobre Alteração de Abatimento/Desconto"},
    {u"19", u"Tarifa Sobre Arquivo mensal (Em Ser)"},
    {u"20", u"Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {u"96", u"Tarifa Sobre Instruções – Mês anterior"},
    {u"97", u"Tarifa Sobre Baixas – Mês anterior"},
    {u"98", u"Tarifa Sobre Entradas – Mês anterior"},
    {u"99", u"Tarifa Sobre Instruções de Protesto/Sustação – Mês anterior"},
};

// Reasons for return codes 2, 3, 26 and 30, so a confirmed entry is explained from the same list
// as a rejected one. After the numeric codes, which skip 77, come codes with letters, also with
// gaps such as "AT" and "AW". Letters must be in upper case, since the comparison is exact. The
// search is linear, so the order of rows is only for the reader, but a second row with the same
// code would never be reached.
constexpr MotivoABC kRejeicoes[] = {
    {u"01", u"BANCO INVÁLIDO"},
    {u"02", u"CÓDIGO DO REGISTRO DETALHE INVÁLIDO"},
    {u"03", u"CÓDIGO DO SEGMENTO INVÁLIDO"},
    {u"04", u"CÓDIGO DO MOVIMENTO NAO PERMITIDO PARA CARTEIRA"},
    {u"05", u"CÓDIGO DE MOVIMENTO INVÁLIDO"},
    {u"06", u"TIPO/NÚMERO DE INSCRIÇÃO DO CEDENTE INVÁLIDO"},
    {u"07", u"AGÊNCIA/CONTA/DV INVÁLIDO"},
    {u"08", u"NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {u"09", u"NOSSO NÚMERO DUPLICADO"},
    {u"10", u"CARTEIRA INVÁLIDA"},
    {u"11", u"FORMA DE CADASTRAMENTO DO TÍTULO INVÁLIDA"},
    {u"12", u"TIPO DE DOCUMENTO INVÁLIDO"},
    {u"13", u"IDENTIFICAÇÃO DA EMISSÃO DO BLOQUETO INVÁLIDA"},
    {u"14", u"IDENTIFICAÇÃO DA DISTRIBUIÇÃO DO BLOQUETO INVÁLIDA"},
    {u"15", u"CARACTERÍSTICAS DA COBRANÇA INCOMPATÍVEIS"},
    {u"16", u"DATA DE VENCIMENTO INVÁLIDA OU IGUAL A ATUAL"},
    {u"17", u"DATA DE VENCIMENTO INVÁLIDA"},
    {u"18", u"VENCIMENTO FORA DO PRAZO DE OPERAÇÃO"},
    {u"19", u"TÍTULO A CARGO DE BANCOS E VENCTO < XX DIAS"},
    {u"20", u"VALOR DO TÍTULO INVÁLIDO"},
    {u"21", u"ESPÉCIE DO TÍTULO INVÁLIDA"},
    {u"22", u"ESPÉCIE NAO PERMITIDA PARA A CARTEIRA"},
    {u"23", u"ACEITE INVÁLIDO"},
    {u"24", u"DATA DE EMISSÃO INVÁLIDA"},
    {u"25", u"DATA DE EMISSÃO POSTERIOR A DATA DE ENTRADA"},
    {u"26", u"CÓDIGO DE JUROS DE MORA INVÁLIDO"},
    {u"27", u"VALOR/TAXA DE JUROS DE MORA INVÁLIDO"},
    {u"28", u"CÓDIGO DO DESCONTO INVÁLIDO"},
    {u"29", u"VALOR DESCONTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {u"30", u"DESCONTO A CONCEDER NÃO CONFERE"},
    {u"31", u"CONCESSÃO DE DESCONTO - JÁ EXISTE DESCTO ANTERIOR"},
    {u"32", u"VALOR DE IOF INVÁLIDO"},
    {u"33", u"VALOR DE ABATIMENTO INVÁLIDO"},
    {u"34", u"VALOR DE ABTO MAIOR OU IGUAL AO VALOR DO TÍTULO"},
    {u"35", u"ABATIMENTO A CONCEDER NÃO CONFERE"},
    {u"36", u"CONCESSÃO DE ABTO - JÁ EXISTE ABTO ANTERIOR"},
    {u"37", u"CÓDIGO PARA PROTESTO INVÁLIDO"},
    {u"38", u"PRAZO PARA PROTESTO INVÁLIDO"},
    {u"39", u"PEDIDO DE PROTESTO NÃO PERMITIDO PARA O TÍTULO"},
    {u"40", u"TÍTULO COM ORDEM DE PROTESTO EMITIDA"},
    {u"41", u"PEDIDO DE CANCEL/SUSTAÇÃO  P/ TÍTULO SEM INSTRUÇÃO"},
    {u"42", u"CÓDIGO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {u"43", u"PRAZO PARA BAIXA/DEVOLUÇÃO INVÁLIDO"},
    {u"44", u"CÓDIGO DA MOEDA INVÁLIDO"},
    {u"45", u"NOME DO SACADO NÃO INFORMADO"},
    {u"46", u"TIPO/NÚMERO DE INSCRIÇÃO DO SACADO INVÁLIDOS"},
    {u"47", u"ENDEREÇO DO SACADO NÃO INFORMADO (TODO BRANCO)"},
    {u"48", u"CEP INVÁLIDO"},
    {u"49", u"CEP SEM PRAÇA DE COBRANÇA (NÃO LOCALIZADO)"},
    {u"50", u"CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {u"51", u"CEP INCOMPATÍVEL COM A UNIDADE DA FEDERAÇÃO"},
    {u"52", u"UNIDADE DA FEDERAÇÃO INVÁLIDA"},
    {u"53", u"TIPO/NÚMERO DE INSCRIÇÃO SACADOR/AVALISTA INVÁLIDO"},
    {u"54", u"SACADOR/AVALISTA NÃO INFORMADO"},
    {u"55", u"NOSSO NÚMERO NO BANCO CORRESPONDENTE NÃO INFORMADO"},
    {u"56", u"CÓDIGO DO BANCO CORRESPONDENTE INVÁLIDO"},
    {u"57", u"CÓDIGO DA MULTA INVÁLIDO"},
    {u"58", u"DATA DA MULTA INVÁLIDA"},
    {u"59", u"VALOR/PERCENTUAL DA MULTA INVÁLIDO"},
    {u"60", u"MOVIMENTO PARA TÍTULO NÃO CADASTRADO"},
    {u"61", u"ALTERAÇÃO DA AGÊNCIA COBRADORA/DV INVÁLIDA"},
    {u"62", u"TIPO DE IMPRESSÃO INVÁLIDO"},
    {u"63", u"ENTRADA PARA TÍTULO JÁ CADASTRADO"},
    {u"64", u"NÚMERO DA LINHA INVÁLIDO"},
    {u"65", u"CÓDIGO DO BANCO PARA DÉBITO INVÁLIDO"},
    {u"66", u"AGÊNCIA/CONTA/DV PARA DÉBITO INVÁLIDO"},
    {u"67", u"DADOS DÉB. INCOMPATÍVEL COM A IDENT. EMIS. BLOQ."},
    {u"68", u"DÉBITO AUTOMÁTICO AGENDADO"},
    {u"69", u"DÉBITO NÃO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {u"70", u"DÉBITO NÃO AGEND.- SAC NÃO CONSTA CAD. AUTORIZANTE"},
    {u"71", u"DÉBITO NÃO AGEND.- CEDENTE NÃO AUTORIZ PELO SACADO"},
    {u"72", u"DÉBITO NÃO AGEND.-CED. NÃO PARTIC. MODAL. DEB. AUT"},
    {u"73", u"DÉBITO NÃO AGEND.- CÓD. MOEDA DIFERENTE DE REAL"},
    {u"74", u"DÉBITO NÃO AGENDADO - DATA VENCIMENTO INVÁLIDA"},
    {u"75", u"DÉBITO NÃO AGEND., CONF. SEU PED., TIT. NÃO REGIST"},
    {u"76", u"DÉBITO NÃO AGEND., TIPO/NUM. INSCR. DEBITADO INVÁL"},
    {u"78", u"DATA INF. OU IGUAL AO VENC. PARA DÉBITO AUTOMATICO"},
    {u"79", u"DATA JUROS DE MORA INVÁLIDO"},
    {u"80", u"DATA DESCONTO INVÁLIDA"},
    {u"81", u"TENTATIVAS DE DÉBITO ESGOTADAS - BAIXADO"},
    {u"82", u"TENTATIVAS DE DÉBITO ESGOTADAS - PENDENTE"},
    {u"83", u"LIMITE EXCEDIDO"},
    {u"84", u"NÚMERO AUTORIZAÇÃO INEXISTENTE"},
    {u"85", u"TÍTULO COM PAGAMENTO VINCULADO"},
    {u"86", u"SEU NÚMERO INVÁLIDO (TODO BRANCO)"},
    {u"87", u"EXCEDE PRAZO MÁXIMO ENTRE EMISSÃO E VENCTO"},
    {u"AA", u"SERVIÇO DE COBRANÇA INVÁLIDO"},
    {u"AB", u"SERVIÇO DE \"0\" OU \"5\" E BANCO COBRADOR <> ZEROS"},
    {u"AC", u"VALOR. DESC + VALOR. ABTO. > VALOR. TITULO"},
    {u"AD", u"TÍTULO PAGO OU BAIXADO OU PROTESTADO"},
    {u"AE", u"TÍTULO NÃO POSSUI ABATIMENTO"},
    {u"AF", u"MOVIMENTO NÃO PERMITIDO P/ A CARTEIRA DE DESCONTO"},
    {u"AG", u"MOV. NÃO PERMITIDO P/ TIT. A VISTA/CONTRA APRES."},
    {u"AH", u"CANCELAMENTO DE VALORES INVÁLIDOS"},
    {u"AI", u"NOSSA CARTEIRA INVÁLIDA"},
    {u"AJ", u"MODALIDADE COM BANCOS CORRESPONDENTES INVÁLIDA"},
    {u"AK", u"TÍTULO PERTENCE A OUTRO CLIENTE"},
    {u"AL", u"SACADO IMPEDIDO DE ENTRAR"},
    {u"AM", u"SACADO ISENTO DE PROTESTO E TENTATIVA DE PROTESTO"},
    {u"AN", u"SACADO INVÁLIDO, ACEITO COM RESTRIÇÕES"},
    {u"AO", u"NOSSO NÚMERO BANCOS FORA DA FAIXA OU NÃO INFORMADO"},
    {u"AP", u"TÍTULO DEVE ESTAR EM ABERTO SEM PROTESTO EFETIVADO"},
    {u"AQ", u"ENTRADA REJEITADA. REPRESAMENTO REPROVADO"},
    {u"AR", u"INSTRUÇÃO REJEITADA. REPRESAMENTO REPROVADO"},
    {u"AS", u"NOSSO NÚMERO FORA DA FAIXA CEDIDA AO CLIENTE"},
    {u"AU", u"DATA DA OCORRÊNCIA INVÁLIDA"},
    {u"AV", u"VALOR DA TARIFA DE COBRANÇA INVÁLIDA"},
    {u"AX", u"TÍTULO EM PAGAMENTO PARCIAL"},
    {u"AY", u"TÍTULO EM ABERTO E VENCIDO PARA ACATAR PROTESTO"},
    {u"AZ", u"SEU NÚMERO DUPLICADO"},
    {u"BC", u"ANÁLISE GERENCIAL-SACADO INVÁLIDO P/OPERAÇÃO CRED."},
    {u"BD", u"ANÁLISE GERENCIAL-SACADO INADIMPLENTE."},
    {u"BE", u"ANÁLISE GERENCIAL-SACADO DIFERE DO EXIGIDO"},
    {u"BF", u"ANÁLISE GERENCIAL-VENCTO EXCEDE VENCTO DA OPCRED"},
    {u"BG", u"ANÁLISE GERENCIAL-SACADO COM BAIXA LIQUIDEZ"},
    {u"BH", u"ANÁLISE GERENCIAL-SACADO EXCEDE CONCENTRAÇÃO"},
    {u"BI", u"NÃO FOI POSSÍVEL O REPASSE DE TARIFAS"},
    {u"CB", u"TÍTULO POSSUI PROTESTO EFETIVADO/A EFETIVAR HOJE"},
    {u"CC", u"VALOR DE IOF INCOMPATÍVEL COM A ESPÉCIE DOCUMENTO"},
    {u"CD", u"EFETIVAÇÃO DE PROTESTO SEM AGENDA VÁLIDA"},
    {u"CE", u"TÍTULO NÃO ACEITO - PESSOA FÍSICA"},
    {u"CF", u"EXCEDE PRAZO MAX DA ENTRADA AO VENCIMENTO"},
    {u"CG", u"TÍTULO NÃO ACEITO - POR ANÁLISE GERENCIAL"},
    {u"CH", u"TÍTULO EM ESPERA - EM ANÁLISE PELO BANCO"},
    {u"CJ", u"ANÁLISE GERENCIAL-VENCTO DO TITULO ABAIXO PRZCURTO"},
    {u"CK", u"ANÁLISE GERENCIAL-VENCTO DO TITULO ACIMA PRZLONGO"},
    {u"CL", u"CÓDIGO DA TARIFA INVÁLIDO PARA O PRODUTO"},
    {u"CM", u"CÓDIGO DA TARIFA NÃO CONCORDA COM O VALOR INFORMADO"},
    {u"CN", u"VALOR DA TARIFA INVÁLIDO"},
    {u"CO", u"VALOR DA TARIFA É MAIOR OU IGUAL AO VALOR NOMINAL."},
    {u"CS", u"TITULO REJEITADO PELA CHECAGEM DE DUPLICATAS"},
    {u"CT", u"TÍTULO JÁ BAIXADO"},
    {u"CW", u"TÍTULO JÁ TRANSFERIDO"},
    {u"DA", u"ANÁLISE GERENCIAL - TD COM LIMITE CANCELADO"},
    {u"DB", u"ANÁLISE GERENCIAL - TD COM LIMITE VENCIDO"},
    {u"DC", u"ANÁLISE GERENCIAL - CEDENTE COM LIMITE CANCELADO"},
    {u"DD", u"ANÁLISE GERENCIAL - CED-SAC COM LIMITE CANCELADO"},
    {u"DE", u"ANÁLISE GERENCIAL - APONTAMENTO NO SERASA"},
    {u"DF", u"SACADO NÃO PODE SER PROCESSADO PARCIALMENTE"},
    {u"DG", u"ENDEREÇO SACADOR/AVALISTA NÃO INFORMADO"},
    {u"DH", u"CEP DO SACADOR/AVALISTA NÃO INFORMADO"},
    {u"DI", u"CIDADE DO SACADOR/AVALISTA NÃO INFORMADO"},
    {u"DJ", u"ESTADO DO SACADOR/AVALISTA INVÁLIDO OU N INFORMADO"},
    {u"DM", u"CLIENTE SEM CÓDIGO DE FLASH CADASTRADO NO COBRADOR"},
    {u"DN", u"TÍTULO DESCONTADO COM PRAZO ZERO- RECUSADO"},
    {u"DO", u"TÍTULO EM PREJUÍZO"},
    {u"DP", u"DATA DEREFERÊNCIA MENOR QUE DATA DE EMISSÃO DO TÍTULO"},
    {u"DT", u"NOSSO NUMERO DO CORRESP NÃO DEVE SER INFORMADO"},
    {u"EB", u"HSBC NÃO ACEITA ENDEREÇO SACADO COM MAIS DE 38 CARACTERES"},
    {u"G1", u"ENDEREÇO DO SACADOR INCOMPLETO ( LEI 12.039)"},
    {u"G2", u"SACADOR IMPEDIDO DE MOVIMENTAR"},
    {u"G3", u"CONCENTRAÇÃO DE CEP NÃO PERMITIDA"},
    {u"G4", u"VALOR DO TÍTULO NÃO PERMITIDO"},
    {u"HA", u"SERVIÇO E MODALIDADE INCOMPATÍVEIS"},
    {u"HB", u"INCONSISTÊNCIAS ENTRE REGISTROS TÍTULO E SACADOR"},
    {u"HC", u"OCORRÊNCIA NÃO DISPONÍVEL"},
    {u"HD", u"TÍTULO COM ACEITE"},
};

// Looks up one code in whichever table the caller passes; the span lets the three arrays share
// this function despite their different lengths. The code must arrive exactly as the tables spell
// it, because nothing is trimmed or padded here.
Text Descrever(std::span<const MotivoABC> motivos, TextView codigo) {
    // The projection makes find compare the code with the Codigo member only, so no whole
    // MotivoABC has to be built for the search.
    const auto motivo = std::ranges::find(motivos, codigo, &MotivoABC::Codigo);
    // The end check must come before the row is read, since an unknown code leaves the iterator
    // past the last row. The caller then gets an empty text, otherwise its own copy of the
    // description.
    return motivo != motivos.end() ? Text(motivo->Descricao) : Text{};
}

}  // namespace

// Passes the CNAB 240 command table to CodigoComando, which works out the movement code from the
// title. Supporting another command in this layout starts with a row in kRemessa240.
Text TOrvoBancoABCBrasil::Movimento240(const TOrvoTitulo& titulo) const {
    return CodigoComando({kRemessa240}, titulo);
}

// Combines the table of the layout in use with the shared one. The layout is asked for on each
// call, so nothing has to be refreshed when it changes. The arrays have static storage, so a
// result that merely refers to them stays valid after the return.
TabelaOcorrencias TOrvoBancoABCBrasil::OcorrenciasRetorno() const {
    // Starts with the CNAB 400 table, which the next line replaces for CNAB 240. The default code
    // of -1 equals no code in the three return tables, so it cannot be mistaken for one of their
    // rows.
    TabelaOcorrencias tabela{.Proprias = kRetorno400, .Comuns = kRetornoComum, .CodigoPadrao = -1};
    if (EhCnab240()) tabela.Proprias = kRetorno240;
    return tabela;
}

// Describes a reason in the context of its event. With reason "08", a settlement (code 6) gives
// "Em Cartório", while a debit of fees (code 28) gives "Custas de Protesto". Two kinds of unknown
// end differently: a reason missing from the chosen table gives an empty text, but an event
// without a table gives the reason followed by a general wording.
Text TOrvoBancoABCBrasil::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const {
    // Switches on the bank's number and not on the event, because one number can stand for
    // different events: 17 is toRetornoLiquidadoAposBaixaOuNaoRegistro in CNAB 240 and
    // toRetornoLiquidadoEmCartorio in CNAB 400, and both need the settlement reasons. A code that
    // is not a number becomes 0, which no case lists, and so ends in the default.
    switch (TextToIntDef(TipoOCorrenciaToCod(tipo), 0)) {
        case 2:
        case 3:
        case 26:
        case 30: return Descrever(kRejeicoes, CodMotivo);
        case 6:
        case 9:
        case 17: return Descrever(kLiquidacoesEBaixas, CodMotivo);
        case 28: return Descrever(kTarifas, CodMotivo);
        // Keeps the raw code in the answer so that the user can still look it up: "05" becomes "05
        // - Outros Motivos".
        default: return CodMotivo + u" - Outros Motivos";
    }
}

}  // namespace pelmo
