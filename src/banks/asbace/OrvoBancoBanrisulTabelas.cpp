/*
 * Holds the bank's code tables and the functions that search them, for commands sent, occurrences
 * returned and the reasons given for them. Remittance and return have separate tables for CNAB 400
 * and CNAB 240, because one number can mean different things in the two layouts. A reason is found
 * in two steps, first the list that belongs to the occurrence and then the number within it. Codes
 * with letters do not fit the numeric tables, so they are turned into a number or answered before
 * the search.
 */
#include "banks/asbace/OrvoBancoBanrisul.h"

namespace pelmo {
namespace {

// Searched in both directions: `Movimento400` goes from the title's command to the number, and
// `CodOcorrenciaToTipoRemessa` from the number to the command.
constexpr Ocorrencia kRemessa400[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {10, toRemessaSustarProtesto},
    {16, toRemessaAlterarNumeroDiasProtesto},
};

// Not the CNAB 400 list with another name: stopping a protest is 10 there, while here 18 and 19
// cancel the protest instruction, with and without the write-off. The change in days of protest,
// 16 there, has no row here.
constexpr Ocorrencia kRemessa240[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

// 4 is a transfer of wallet here and a write-off by public notice in CNAB 400; 25 is a protest
// here and a return there. The last row, 999, cannot clash with a number from the file, which has
// two columns. It stands for the letters AB that `LerSegmentoT` translates.
constexpr Ocorrencia kRetorno240[] = {
    {2, toRetornoRegistroConfirmado, u"02–Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03–Entrada Rejeitada"},
    {4, toRetornoTransferenciaCarteira, u"04–Reembolso e Transf. ou Transf. de Carteira"},
    {5, toRetornoReembolsoDevolucaoDescontoVendor, u"05–Reembolso e Devolucao Desconto e Vendor"},
    {6, toRetornoLiquidado, u"06–Liquidação"},
    {7, toRetornoLiquidadoParcialmente, u"07–Liquidação Parcial"},
    {9, toRetornoBaixado, u"09–Baixa"},
    {11, toRetornoTituloEmSer, u"11–Títulos em Carteira (em ser)"},
    {12, toRetornoAbatimentoConcedido, u"12–Confirmação Recebimento Instrução de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {15, toRetornoProtestoImediatoFalencia, u"15–Confirmação de Protesto Imediato por Falencia"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19–Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoInstrucaoCancelada, u"20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, u"23–Remessa a Cartório"},
    {24, toRetornoReservado, u"24–Reservado"},
    {25, toRetornoBaixaPorProtesto, u"25–Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26–Instrução Rejeitada"},
    {27, toRetornoDadosAlterados, u"27–Confirmação do Pedido de Alteração de Outros Dados"},
    {28, toRetornoDebitoTarifas, u"28–Débito de Tarifas/Custo"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30–Alteração de Dados Rejeitada"},
    {999, toRetornoEmTransito, u"AB – Cobrança a Creditar (em trânsito)*"},
};

// Numbers 5, 17, 24, 27 and 28 have rows in the CNAB 240 table and none here, while 8, 10, 16, 18
// and those from 31 to 69 exist only here. The text of 999 also differs: other occurrences here,
// credit in transit there.
constexpr Ocorrencia kRetorno400[] = {
    {2, toRetornoRegistroConfirmado, u"02–Confirmação de entrada"},
    {3, toRetornoRegistroRecusado, u"03–Entrada Rejeitada"},
    {4, toRetornoBaixaLiquidadoEdital, u"04-Baixa de Título Liquidado por Edital"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {7, toRetornoLiquidadoParcialmente, u"07-Liquidação Parcial"},
    {8, toRetornoLiquidadoSaldoRestante, u"08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {9, toRetornoBaixado, u"09-Devolução Automática"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções"},
    {11, toRetornoTituloEmSer, u"11-Arquivo Levantamento"},
    {12, toRetornoAbatimentoConcedido, u"12-Concessão de Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13-Cancelamento de Abatimento"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Pagamento em Cartório"},
    {16, toRetornoDadosAlterados, u"16-Alteração de Dados"},
    {18, toRetornoAlteracaoInstrucao, u"18-Alteração de Instruções"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de Instrução Protesto"},
    {20, toRetornoInstrucaoCancelada, u"20-Confirmação de Instrução para Sustar Protesto"},
    {21, toRetornoAguardandoAutorizacaoProtestoEdital, u"21-Aguardando Autorização para Protesto por Edital"},
    {22, toRetornoProtestoSustado, u"22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {23, toRetornoEntradaEmCartorio, u"23-Confirmação da Entrada em Cartório"},
    {25, toRetornoBaixadoPorDevolucao, u"25-Devolução, Liquidado Anteriormente"},
    {26, toRetornoDevolvidoPeloCartorio, u"26-Devolvido pelo Cartório - Erro de Informação"},
    {30, toRetornoCobrancaCreditar, u"30-Cobrança a Creditar"},
    {31, toRetornoTransitoPagoCartorio, u"31-Título em Trânsito pago em Cartório"},
    {32, toRetornoReembolsoTransferenciaDescontoVendor,
     u"32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {33, toRetornoReembolsoDevolucaoDescontoVendor, u"33-Reembolso e Devolução Desconto e Vendor"},
    {34, toRetornoReembolsoNaoEfetuado, u"34-Reembolso não Efetuado por Falta de Saldo"},
    {40, toRetornoBaixaPorProtesto, u"40-Baixa de Títulos Protestados"},
    {41, toRetornoDespesasProtesto, u"41-Despesas de Aponte"},
    {42, toRetornoRecebimentoInstrucaoAlterarDados, u"42-Alteração de Título"},
    {43, toRetornoRelacaoDeTitulos, u"43-Relação de Títulos"},
    {44, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, u"44-Manutenção Mensal"},
    {45, toRetornoSustacaoEnvioCartorio, u"45-Sustação de Cartório e Envio de Título a Cartório"},
    {46, toRetornoDebitoTarifas, u"46-Fornecimento de Formulário Pré-Impresso"},
    {47, toRetornoPagadorDDA, u"47-Confirmação de Entrada-Pagador DDA"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"},
    {999, toRetornoEmTransito, u"Outras ocorrências"},
};

// Shared by the three kinds of refusal in `kMotivos`: of an entry, of an instruction and of a
// change of data. A text changed here changes for all three.
constexpr Motivo kRejeicoes[] = {
    {1, u"01-Código do Banco inválido"},
    {2, u"02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada"},
    {15, u"15-Características da cobrança incompatíveis - Analisar motivos(*)"},
    {37, u"37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
    {42, u"42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2"},
    {63, u"63-Entrada de título já cadastrado"},
    {86, u"86-Seu número inválido (para retorno de alteração)"},
};

// Refusal numbers that have no text of this bank's own. None of them is also in `kRejeicoes`, so a
// number that gains a text there has to leave this list.
constexpr int kRejeicoesSemTexto[] = {4,  5,  8,  9,  10, 16, 17, 18, 20, 21, 23, 24, 25, 26, 27, 28,
                                      29, 30, 32, 33, 34, 38, 39, 40, 41, 43, 44, 45, 46, 47, 48, 49,
                                      50, 52, 53, 54, 57, 58, 59, 60, 62, 79, 80, 81, 83, 84};

// Serves a payment and a payment after write-off alike. The numbers mean something only beside the
// occurrence: 3 is a payment at the bank itself here, and a charge for stopping a protest in
// `kTarifas`.
constexpr Motivo kLiquidacoes[] = {
    {1, u"Por saldo - Reservado"},
    {2, u"Por conta (parcial)"},
    {3, u"No próprio banco"},
    {4, u"Compensação Eletrônica"},
    {5, u"Compensação Convencional"},
    {6, u"Por meio Eletrônico"},
    {7, u"Reservado"},
    {8, u"Em Cartório"},
};

// Continues the numbering of `kLiquidacoes`, 9 to 12 after its 1 to 8, but is searched only for a
// write-off. The write-off reason AA is not a number and is answered in
// `CodMotivoRejeicaoToDescricao`.
constexpr Motivo kBaixas[] = {
    {9, u"Comandado Banco"},
    {10, u"Comandado cliente Arquivo"},
    {11, u"Comandado cliente On-Line"},
    {12, u"Decurso prazo - cliente"},
};

// Uses 1 to 11 again for charges, so a reason must not be searched without its occurrence. Charges
// also have a reason AA, with a meaning other than the write-off's.
constexpr Motivo kTarifas[] = {
    {1, u"Tarifa de extrato de posição"},
    {2, u"Tarifa de manutenção de título vencido"},
    {3, u"Tarifa de sustação e envio para cartório"},
    {4, u"Tarifa de protesto"},
    {5, u"Tarifa de outras instruções"},
    {6, u"Tarifa de outras ocorrências(Registro/Liquidação)"},
    {7, u"Tarifa de envio de duplicata ao sacado"},
    {8, u"Custas de protesto"},
    {9, u"Custas de Sustação de Protesto"},
    {10, u"Custas do cartório distribuidor"},
    {11, u"Reservado"},
};

// 79 and 80 have a text here, for a title still in the portfolio, and are among the numbers
// without text for a refusal.
constexpr Motivo kEmSer[] = {
    {70, u"Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {76, u"Banco aguarda cópia autenticada do documento"},
    {77, u"Título selecionado falta seu número"},
    {78, u"Título rejeitado pelo cartório por estar irregular"},
    {79, u"Título não selecionado - praça não atendida"},
    {80, u"Cartório aguarda autorização para protestar por edital"},
    {90, u"Protesto sustado por solicitação do cedente"},
    {91, u"Protesto sustado por alteração no vencimento"},
    {92, u"Aponte cobrado de título sustado"},
    {93, u"Protesto sustado por alteração no prazo do protesto"},
    {95, u"Entidade Pública"},
    {97, u"Título em cartório"},
};

// Ties each kind of occurrence to its list of reasons; only the refusals add a list of numbers
// without text. The search is by kind and not by the file's number, so one row serves both
// layouts: a charge is 28 in CNAB 240 and 46 in CNAB 400, and both reach `kTarifas`. A new kind
// with reasons needs a row here.
constexpr MotivosDaOcorrencia kMotivos[] = {
    {toRetornoRegistroRecusado, kRejeicoes, kRejeicoesSemTexto},
    {toRetornoInstrucaoRejeitada, kRejeicoes, kRejeicoesSemTexto},
    {toRetornoAlteracaoDadosRejeitados, kRejeicoes, kRejeicoesSemTexto},
    {toRetornoLiquidado, kLiquidacoes},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, kLiquidacoes},
    {toRetornoBaixado, kBaixas},
    {toRetornoDebitoTarifas, kTarifas},
    {toRetornoTituloEmSer, kEmSer},
};

}  // namespace

// Gives the two digits for columns 109-110 of the detail.
Text TOrvoBanrisul::Movimento400(const TOrvoTitulo& titulo) const {
    return CodigoComando({kRemessa400}, titulo);
}

// Segments P, Q and R each ask for it, so the records of one title carry the same movement.
Text TOrvoBanrisul::Movimento240(const TOrvoTitulo& titulo) const {
    return CodigoComando({kRemessa240}, titulo);
}

// 9 gives the command to protest. A number without a row, such as 1, is taken as a registration.
TOrvoTipoOcorrencia TOrvoBanrisul::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TabelaOcorrencias{kRemessa400}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

// The layout is asked at each call, not stored, so the table follows the current setting. Number
// 15 then reads as protest for bankruptcy in CNAB 240 and as payment at the notary in CNAB 400.
TabelaOcorrencias TOrvoBanrisul::OcorrenciasRetorno() const {
    return EhCnab240() ? TabelaOcorrencias{kRetorno240} : TabelaOcorrencias{kRetorno400};
}

// "AB" is the one movement of letters, the row of `kEmTransito`.
Text TOrvoBanrisul::CodOcorrenciaToDescricao(TextView codigo, TOrvoTipoOcorrencia tipo) const {
    // Only AB is exchanged, for the number its row has; every other code goes to the base as it
    // came.
    return TOrvoBancoClass::CodOcorrenciaToDescricao(codigo == u"AB" ? u"999" : codigo, tipo);
}

// The codes with letters are compared first, because the conversion below would turn them all into
// 0. The kind is part of each test, as AA means a payment under a write-off and a printed form
// under a charge. The comparison is exact, which is why `LerMotivos` trims the code.
Text TOrvoBanrisul::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, TextView CodMotivo) const {
    if (tipo == toRetornoBaixado && CodMotivo == u"AA") return u"Baixa por pagamento";
    if (tipo == toRetornoDebitoTarifas && CodMotivo == u"AA") return u"Tarifa de formulário Pré-Impresso";
    if (tipo == toRetornoRegistroConfirmado && CodMotivo == u"A4") return u"Sacado DDA";
    // "03" becomes 3, which for a payment gives "No próprio banco". Text that is not a number
    // becomes 0, and none of the lists above has a 0.
    return DescreverMotivo(kMotivos, tipo, TextToIntDef(CodMotivo, 0));
}

}  // namespace pelmo
