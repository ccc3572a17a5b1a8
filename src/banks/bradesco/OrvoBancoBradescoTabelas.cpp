/*
 * Translates between Bradesco's numeric event codes and the program's event types, with a
 * description for return events. The return tables come in pairs, one of codes that both layouts
 * share and one for the layout in use; remittance commands have one table per layout. The free
 * functions offer the tables to other banks of the family, while the class's overrides pick a
 * table by the current layout. All the tables are constant, so a lookup changes nothing.
 */
#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/bradesco/OrvoBancoBradesco.h"

namespace pelmo {
namespace {

// Codes that mean the same in CNAB 400 and CNAB 240. None of them appears again in `kRetorno400`
// or `kRetorno240`, so the order in which a pair is searched does not matter. Keep it so: a code
// whose meaning differs by layout belongs in both of the other tables and not here.
constexpr Ocorrencia kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação Normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos Pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Pagador"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {73, toRetornoConfirmacaoRecebPedidoNegativacao, u"73-Confirmação Recebimento Pedido de Negativação"},
};

// Meanings that hold for CNAB 400 alone. Codes 15, 24, 25, 27, 33, 34 and 40 are also in
// `kRetorno240` with another meaning: 27 is a rejected write-off here but a confirmed change of
// other data there. Reading a file with the wrong table would thus give a plausible but false
// event, not an unknown one.
constexpr Ocorrencia kRetorno400[] = {
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Agência"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada por CEP Irregular"},
    {25, toRetornoProtestoImediatoFalencia, u"25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
    {40, toRetornoEstornoPagamento, u"40-Estorno de Pagamento"},
    {55, toRetornoTituloSustadoJudicialmente, u"55-Sustado Judicial"},
    {68, toRetornoAcertoDadosRateioCredito, u"68-Acerto dos Dados do Rateio de Crédito"},
    {69, toRetornoCancelamentoDadosRateio, u"69-Cancelamento dos Dados do Rateio"},
    {74, toRetornoConfirmacaoPedidoExclNegativacao, u"74-Confirmação Pedido de Exclusão de Negatativação"},
};

// The same event can have another number than in CNAB 400: a title withdrawn from the notary's
// office is 24 here and 34 there, and a rejected instruction is 26 here and 32 there. Code 46 has
// the same type as code 20 of `kRetornoComum`, so the type alone does not tell which of the two
// arrived.
constexpr Ocorrencia kRetorno240[] = {
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transferência de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transferência de Carteira/Baixa"},
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de Desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {15, toRetornoBaixadoFrancoPagamento, u"15-Franco de Pagamento"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoComandoRecusado, u"26-Instrução Rejeitada"},
    {27, toRetornoRecebimentoInstrucaoAlterarDados, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {33, toRetornoAcertoDadosRateioCredito, u"33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {34, toRetornoCancelamentoDadosRateio, u"34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {36, toRetornoConfirmacaoEmailSMS, u"36-Confirmação de Envio de E-mail/SMS"},
    {37, toRetornoEmailSMSRejeitado, u"37-Envio de E-mail/SMS Rejeitado"},
    {38, toRetornoAlterarPrazoLimiteRecebimento, u"38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {39, toRetornoDispensarPrazoLimiteRecebimento, u"39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {40, toRetornoAlteracaoSeuNumero, u"40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {41, toRetornoAcertoControleParticipante, u"41-Confirmação da Alteração do Número Controle do Participante"},
    {42, toRetornoRecebimentoInstrucaoAlterarNomeSacado, u"42-Confirmação da Alteração dos Dados do Pagador"},
    {43, toRetornoAlterarSacadorAvalista, u"43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
    {44, toRetornoChequeDevolvido, u"44-Título Pago com Cheque Devolvido"},
    {45, toRetornoChequeCompensado, u"45-Título Pago com Cheque Compensado"},
    {46, toRetornoRecebimentoInstrucaoSustarProtesto, u"46-Instrução para Cancelar Protesto Confirmada"},
    {47, toRetornoProtestoImediatoFalencia, u"47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {48, toRemessaTransferenciaCarteira,
     u"48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {49, toRetornoTipoCobrancaAlterado, u"49-Alteração de Contrato de Cobrança"},
    {50, toRetornoChequePendenteCompensacao, u"50-Título Pago com Cheque Pendente de Liquidação"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não Reconhecido pelo Pagador"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA recusado pela CIP"},
    {54, toRetornoBaixaTituloNegativadoSemProtesto,
     u"54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};

// Rows without a flag serve both directions. Code 20 is used only to write a command from its
// type, while 22, 68 and 69 are used only to read a type from its code. There is no row for
// `toRemessaRegistrar`; a lookup by code reaches it as the fallback in `TipoRemessaBradesco`.
constexpr Ocorrencia kRemessa400[] = {
    {2, toRemessaBaixar},
    {3, toRemessaProtestoFinsFalimentares},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarControleParticipante},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {20, toRemessaAlterarValorTitulo, {}, kSoTipoParaCodigo},
    {22, toRemessaTransfCessaoCreditoIDProd10, {}, kSoCodigoParaTipo},
    {23, toRemessaTransferenciaCarteira},
    {24, toRemessaDevTransferenciaCarteira},
    {31, toRemessaOutrasOcorrencias},
    {68, toRemessaAcertarRateioCredito, {}, kSoCodigoParaTipo},
    {69, toRemessaCancelarRateioCredito, {}, kSoCodigoParaTipo},
};

// Not a subset of `kRemessa400`: 7 and 8 grant and cancel a discount here but change control
// numbers there, and cancelling a protest is 10 or 11 here against 18 or 19 there. A new command
// therefore needs its code looked up for each layout.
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
    {13, toRemessaDispensarJuros},
    {15, toRemessaDispensarMulta},
    {31, toRemessaAlterarNomeEnderecoSacado},
    {45, toRemessaNegativacaoSemProtesto},
    {46, toRemessaBaixaTituloNegativadoSemProtesto},
};

}  // namespace

// Any layout other than `c240` gets the CNAB 400 pair. The rows have static storage, so they
// outlive whatever table object is returned.
TabelaOcorrencias OcorrenciasRetornoBradesco(TOrvoLayoutRemessa layout) {
    return layout == c240 ? TabelaOcorrencias{kRetorno240, kRetornoComum}
                          : TabelaOcorrencias{kRetorno400, kRetornoComum};
}

TabelaOcorrencias MovimentosBradesco400() {
    return {kRemessa400};
}

// A code without a usable row counts as a plain registration and not as an error: 9 gives
// `toRemessaProtestar`, while 1 gives `toRemessaRegistrar`.
TOrvoTipoOcorrencia TipoRemessaBradesco(int codigo) {
    return TabelaOcorrencias{kRemessa400}.TipoOu(codigo, toRemessaRegistrar);
}

TabelaOcorrencias TOrvoBancoBradesco::OcorrenciasRetorno() const {
    return OcorrenciasRetornoBradesco(EhCnab240() ? c240 : c400);
}

// Follows the current layout, unlike `CodOcorrenciaToTipoRemessa`, which reads a code by the CNAB
// 400 table even when CNAB 240 is in use. Code 7 is a discount in this table for CNAB 240, but a
// change of the participant's control there.
TabelaOcorrencias TOrvoBancoBradesco::OcorrenciasRemessa() const {
    return EhCnab240() ? TabelaOcorrencias{kRemessa240} : TabelaOcorrencias{kRemessa400};
}

TOrvoTipoOcorrencia TOrvoBancoBradesco::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TipoRemessaBradesco(CodOcorrencia);
}

Text TOrvoBancoBradesco::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // Tested before the shared reasons are searched, so for a confirmed entry reason 76 never gets
    // a text from them. With any other event type, 76 takes the ordinary path below.
    if (tipo == toRetornoRegistroConfirmado && CodMotivo == 76) return MotivoSemTexto(u"76");
    // Bradesco's own files have two-digit reasons only; the three-digit rows are other banks'.
    return CodMotivo > 99 ? OutrosMotivos(CodMotivo) : DescreverMotivo(MotivosBradesco(), tipo, CodMotivo);
}

}  // namespace pelmo
