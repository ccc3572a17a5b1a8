/*
 * Translates between the codes in the banks' files and the program's own types and texts:
 * occurrences of a return, commands of a remittance, document species and reasons for a refusal.
 * Each bank answers OcorrenciasRetorno with its rows, either a few of its own joined to the common
 * ones or a whole table that stands alone. Commands come from one table for the family, and
 * reasons from Bradesco's table, which Sicoob filters first. Banco do Nordeste also has reasons
 * found by column. The tables are constant and the methods change no state, so they can be called
 * in any order.
 */
#include <algorithm>

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/hsbc/OrvoBancoBic.h"
#include "banks/hsbc/OrvoBancoBradescoSICOOB.h"
#include "banks/hsbc/OrvoBancoHSBC.h"
#include "banks/hsbc/OrvoBancoNordeste.h"

namespace pelmo {
namespace {

// Shared by Bic, Bradesco for Sicoob and HSBC's CNAB 240; HSBC's CNAB 400 and Banco do Nordeste
// don't use it, so a change here leaves those two alone. Codes 3, 16 and 29 are absent: the tables
// joined to this one bring their own row 3 and 16, and no code stands both here and in one of
// them. Row 99 has no text and serves for reading a code; the type it gives has its text in row 3
// of the bank's own table.
constexpr Ocorrencia kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {6, toRetornoLiquidado, u"06-Liquidação normal"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixado Automaticamente via Arquivo"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções da Agência"},
    {11, toRetornoTituloEmSer, u"11-Em Ser - Arquivo de Títulos pendentes"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento Alterado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após baixa ou Título não registrado"},
    {18, toRetornoAcertoDepositaria, u"18-Acerto de Depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Acerto do Controle do Participante"},
    {22, toRetornoTituloPagamentoCancelado, u"22-Titulo com Pagamento Cancelado"},
    {23, toRetornoEncaminhadoACartorio, u"23-Entrada do Título em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada rejeitada por CEP Irregular"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas/custas"},
    {30, toRetornoAlteracaoOutrosDadosRejeitada, u"30-Alteração de Outros Dados Rejeitados"},
    {32, toRetornoComandoRecusado, u"32-Instrução Rejeitada"},
    {33, toRetornoRecebimentoInstrucaoAlterarDados, u"33-Confirmação Pedido Alteração Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção Carteira"},
    {35, toRetornoDesagendamentoDebitoAutomatico, u"35-Desagendamento do débito automático"},
    {99, toRetornoRegistroRecusado, {}, kSoCodigoParaTipo},
};

// HSBC's CNAB 240 departs from the family's rows in a few.
constexpr Ocorrencia kRetornoHSBC240[] = {
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {16, toRetornoLiquidado, {}, kSoCodigoParaTipo},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado", kSoTipoParaCodigo},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Sacado"},
    {31, toRetornoLiquidadoPorConta, u"31-Liquidação normal em Cheque/Compensação/Banco Correspondente"},
    {38, toRetornoLiquidadoSemRegistro, u"38-Liquidação de título não registrado - em dinheiro"},
};

// HSBC's own table (its CNAB 400 manual, note 13), whole: a cheque, a notary's payment or a write-off is an event of
// its own, and Bradesco's codes mean other things here.
constexpr Ocorrencia kRetornoHSBC[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada ou instrução rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação normal em dinheiro"},
    {7, toRetornoLiquidadoPorConta, u"07-Liquidação por conta em dinheiro"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa automática"},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado conforme instruções"},
    {11, toRetornoTituloEmSer, u"11-Títulos em ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento prorrogado"},
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em cartório em dinheiro"},
    {16, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"16-Liquidação, baixado/devolvido em data anterior, dinheiro"},
    {17, toRetornoEncaminhadoACartorio, u"17-Entregue em cartório"},
    {18, toRetornoRecebimentoInstrucaoProtestar, u"18-Instrução automática de protesto/Serasa"},
    {21, toRetornoRecebimentoInstrucaoAlterarJuros, u"21-Instrução de alteração de mora"},
    {22, toRetornoRecebimentoInstrucaoProtestar, u"22-Instrução de protesto/Serasa processada"},
    {23, toRetornoRecebimentoInstrucaoSustarProtesto, u"23-Cancelamento de protesto/Serasa processado"},
    {27, toRetornoAcertoControleParticipante, u"27-Número do cedente ou controle do participante alterado"},
    {31, toRetornoTituloPagoEmCheque, u"31-Liquidação normal em cheque"},
    {32, toRetornoLiquidadoEmCartorio, u"32-Liquidação em cartório em cheque"},
    {33, toRetornoLiquidadoPorConta, u"33-Liquidação por conta em cheque"},
    {36, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"36-Liquidação, baixado/devolvido em data anterior, em cheque"},
    {37, toRetornoBaixaPorProtesto, u"37-Baixa de título protestado"},
    {38, toRetornoLiquidadoSemRegistro, u"38-Liquidação de título não registrado, em dinheiro"},
    {39, toRetornoLiquidadoSemRegistro, u"39-Liquidação de título não registrado, em cheque"},
    {49, toRetornoVencimentoAlterado, u"49-Vencimento alterado"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA aceito"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA não reconhecido"},
    {69, toRetornoDespesaCartorio, u"69-Despesas de cartório"},
    {70, toRetornoOutrasOcorrencias, u"70-Ressarcimento"},
    {71, toRetornoComandoRecusado, u"71-Ocorrência não permitida para título em garantia"},
    {72, toRetornoDescontoConcedido, u"72-Desconto aceito"},
    {73, toRetornoDescontoCancelado, u"73-Desconto cancelado"},
    {74, toRetornoDescontoCancelado, u"74-Desconto cancelado"},
};

// Banco do Nordeste's own table (Padrão BNB CNAB 400, note 5). A command that the bank refuses comes back as its own
// code plus 50: 51 for an entry, 52 for a write-off, 54 for a rebate, and so on.
constexpr Ocorrencia kRetornoNordeste[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada confirmada"},
    {4, toRetornoDadosAlterados, u"04-Alteração"},
    {6, toRetornoLiquidado, u"06-Liquidação normal"},
    {7, toRetornoLiquidadoPorConta, u"07-Pagamento por conta"},
    {8, toRetornoLiquidadoEmCartorio, u"08-Pagamento por cartório"},
    {9, toRetornoBaixaSimples, u"09-Baixa simples"},
    {10, toRetornoBaixaPorProtesto, u"10-Devolvido, protestado"},
    {11, toRetornoTituloEmSer, u"11-Em ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Vencimento alterado"},
    {15, toRetornoBaixaAutomatica, u"15-Baixa automática"},
    {18, toRetornoAcertoDepositaria, u"18-Alteração depositária"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação de protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Confirmação de sustar protesto"},
    {21, toRetornoAcertoControleParticipante, u"21-Alteração de informações de controle da empresa"},
    {22, toRetornoAlteracaoSeuNumero, u"22-Alteração do \"seu número\""},
    {51, toRetornoRegistroRecusado, u"51-Entrada rejeitada"},
    {52, toRetornoBaixaRejeitada, u"52-Pedido de baixa rejeitado"},
    {54, toRetornoComandoRecusado, u"54-Concessão de abatimento rejeitada"},
    {55, toRetornoComandoRecusado, u"55-Cancelamento de abatimento rejeitado"},
    {56, toRetornoComandoRecusado, u"56-Alteração de vencimento rejeitada"},
    {58, toRetornoComandoRecusado, u"58-Alteração do número de controle rejeitada"},
    {59, toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, u"59-Pedido de protesto rejeitado"},
    {68, toRetornoComandoRecusado, u"68-Sustação de protesto e baixa rejeitada"},
    {69, toRetornoComandoRecusado, u"69-Sustação de protesto rejeitada"},
    {81, toRetornoComandoRecusado, u"81-Alteração de outros dados rejeitada"},
};

// Bic reports a type without a row as code 01, which has no text.
constexpr Ocorrencia kRetornoBic[] = {
    {1, toRetornoOutrasOcorrencias, {}, kSoCodigoParaTipo},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrências do Sacado"},
};

// Both codes are missing from kRetornoComum, so these rows add to it and replace nothing. Unlike
// Bic, there is no row for 29 here or in the common table.
constexpr Ocorrencia kRetornoBradescoSICOOB[] = {
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {16, toRetornoTituloPagoEmCheque, u"16-Titulo Pago em Cheque - Vinculado"},
};

// Read in both directions: CodigoMovimentoRemessa goes from a title to a code,
// CodOcorrenciaToTipoRemessa from a code to a type. The codes and the types are each unique, so a
// row means the same both ways; keep that when adding one. Registering a title has no row, as it
// is the fallback when a code is read.
constexpr Ocorrencia kMovimentos[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {8, toRemessaAlterarNumeroControle},
    {9, toRemessaProtestar},
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
    {31, toRemessaOutrasOcorrencias},
};

// Codes differ between this table and HSBC's: "DS" is 12 here and 10 there. Sicoob uses these rows
// too, but deals with "OU" before it gets here.
constexpr Especie kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"CS", u"04"}, {u"ND", u"11"}, {u"DS", u"12"},
};

// Note 8: the species is numeric; a duplicata mercantil ("DM", the default, or "DP") is 01, one of services 10.
constexpr Especie kEspeciesHSBC[] = {
    {u"DM", u"01"}, {u"DP", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"},
    {u"DS", u"10"}, {u"SD", u"08"}, {u"CE", u"09"}, {u"PD", u"98"},
};

// Reason 1 is the flag in column 280.
constexpr Motivo kMotivosNordeste[] = {
    {1, u"01-Falta valor do IOC."},
    {2, u"02-Não permite desconto/ abatimento."},
    {3, u"03-Código do serviço inválido"},
    {4, u"04-Novo vencimento igual/ menor que o da entrada."},
    {5, u"05-Novo vencimento igual ao do Título."},
    {6, u"06-Espécie Documento Inválida."},
    {7, u"07-Espécie Documento Inexistente."},
    {8, u"08-Tipo Operação Inválida."},
    {9, u"09-Tipo Operação Inexistente."},
    {10, u"10-Contrato Proibido para esta Carteira."},
    {11, u"11-Falta Número do Contrato."},
    {12, u"12-Proibido Informar Tipo de Conta."},
    {13, u"13-Tipo de Conta do Contrato Inexistente."},
    {14, u"14-Dígito de Contrato não confere."},
    {15, u"15-Contrato Inexistente."},
    {16, u"16-Data de Emissão Inválida."},
    {17, u"17-Falta Valor do Título."},
    {18, u"18-Vencimento Inválido."},
    {19, u"19-Data Vencimento Anterior a Emissão."},
    {20, u"20-Falta Vencimento Desconto."},
    {21, u"21-Data Desconto Inválida."},
    {22, u"22-Data Desconto Posterior ao Vencimento."},
    {23, u"23-Falta Valor Desconto."},
    {24, u"24-Falta Mora-1-Dia."},
    {25, u"25-Banco/Agência Cobrador Inexistente."},
    {26, u"26-BCO/AGE Cobrador não Cadastrado."},
    {27, u"27-Código Pessoa Inválido."},
    {28, u"28-Falta CEP, Banco e Agência Cobrador."},
    {29, u"29-Falta Nome Sacado."},
    {30, u"30-Falta Endereço."},
    {31, u"31-Falta Cidade."},
    {32, u"32-Falta Estado."},
    {33, u"33-Estado Inválido."},
    {34, u"34-Falta CPF/ CGC do Sacado."},
    {35, u"35-Falta numeração - Bloquete emitido."},
    {36, u"36-Título Pré-Numerado já Existente."},
    {37, u"37-Dígito do Título Não Confere."},
    {38, u"38-Proibido Protestar."},
    {39, u"39-Proibido título pré-numerado p/ Correspondente."},
    {40, u"40-Dígito Cliente/ Contrato com Erro."},
    {41, u"41-Dígito Nosso Número com Erro."},
    {42, u"42-Título Inexistente."},
    {43, u"43-Título Liquidado."},
    {44, u"44-Título Não Pode Ser Baixado."},
    {45, u"45-Valor Nominal Incorreto."},
    {46, u"46-Proibido Taxa – Multa p/ Correspondente."},
    {47, u"47-Falta Tipo de Conta do Contrato."},
    {48, u"48-Tipo de Conta Inexistente."},
    {49, u"49-Dígito Contrato Não Confere."},
    {50, u"50-Dígito do Título Não Confere."},
    {51, u"51-Título Inexistente ou Liquidado."},
    {52, u"52-Valor Abatimento Inválido."},
    {53, u"53-Data Vencimento Inválida."},
    {54, u"54-Estado Inválido."},
    {55, u"55-Falta Tipo de Pessoa P/ Alteração de CGC/ CPF."},
    {56, u"56-CPF/ CGC com Erro."},
    {57, u"57-Data Emissão Inválida."},
    {58, u"58-Data Vencimento Desconto Inválida."},
    {59, u"59-Aceite Inválido para Espécie Documento."},
    {60, u"60-Não Aceite Inválido para Espécie Documento."},
    {61, u"61-Banco/ Agência Cobrador Inválido."},
    {62, u"62-Limite Operacional Não Cadastrado."},
    {63, u"63-Título já em situação de protesto."},
    {64, u"64-Proibido alterar vencimento título descontado."},
    {65, u"65-Proibido informar nosso número p/ cod. carteira."},
    {66, u"66-Falta vencimento desconto-2."},
    {67, u"67-Data desconto-2 inválida."},
    {68, u"68-Data desconto-2 posterior ao vencimento."},
    {69, u"69-Falta valor desconto-2."},
    {70, u"70-Data vencimento desconto-2 inválida."},
    {71, u"71-IOC maior que valor do título."},
    {72, u"72-CEP não pertence ao Estado."},
    {73, u"73-Seu número já existente."},
    {74, u"74-Moeda Inválida para o tipo de Operação."},
    {75, u"75-Moeda inexistente."},
    {76, u"76-Nosso número/ dígito com erro."},
    {77, u"77-Dias vencidos superior ao prazo de devolução."},
};

/// Whether Sicoob uses one of Bradesco's reasons.
bool MotivoUsadoPeloSicoob(TOrvoTipoOcorrencia tipo, int codigo) {
    // The lists hold a few codes each, so a plain count over them is enough; it captures `codigo`
    // by value and gives true when the code is in the list.
    const auto entre = [=](std::initializer_list<int> codigos) { return std::ranges::count(codigos, codigo) > 0; };
    // Most cases list what Sicoob leaves out, and what isn't listed passes. For a confirmed entry,
    // reason 4 gives false and reason 2 gives true. True means just that the reason isn't left
    // out; whether Bradesco's table has a text for it is not checked here.
    switch (tipo) {
        case toRetornoRegistroConfirmado: return !entre({1, 4, 15, 89, 90});
        case toRetornoRegistroRecusado: return !entre({13, 28, 45, 46, 47, 48, 65, 66});
        case toRetornoAlteracaoOutrosDadosRejeitada:
            return !entre({26, 27, 28, 32, 46, 48, 53, 54, 57, 58, 79, 80, 88, 91});
        case toRetornoBaixadoInstAgencia: return !entre({16, 20});
        // Reason 0 is the one left out here. For toRetornoBaixadoInstAgencia it would pass, which
        // is why the caller deals with that pair before asking.
        case toRetornoBaixadoViaArquivo: return codigo != 0;
        case toRetornoComandoRecusado: return codigo != 94;
        // The other way round from the cases above: only 3, 4 and 8 pass, and a tariff reason
        // added to Bradesco's table stays out until it is listed here.
        case toRetornoDebitoTarifas: return entre({3, 4, 8});
        case toRetornoDesagendamentoDebitoAutomatico: return !entre({83, 84});
        // Sicoob takes Bradesco's reasons whole for these two types, so a new reason there applies
        // here at once.
        case toRetornoBaixaRejeitada:
        case toRetornoEntradaRejeitaCEPIrregular: return true;
        // A type without a case uses none of Bradesco's reasons. To give one its texts, add a case
        // above.
        default: return false;
    }
}

}  // namespace

// ---- The family

Text TOrvoFamiliaHSBC::CodigoMovimentoRemessa(const TOrvoTitulo& titulo) const {
    // Looks the title's command up in the family's rows alone. Bic and Bradesco for Sicoob write
    // the result into columns 109-110 of the detail, two characters wide.
    return CodigoComando({kMovimentos}, titulo);
}

TOrvoTipoOcorrencia TOrvoFamiliaHSBC::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // A code without a row is read as a registration, and no error is raised: 9 gives
    // toRemessaProtestar, while 1 and 7 both give toRemessaRegistrar. A command added to the
    // remittance therefore needs its row in kMovimentos, or it would be read back as a new title.
    return TabelaOcorrencias{kMovimentos}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoFamiliaHSBC::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // Takes the reasons from Bradesco's table by type and code together, since the same number can
    // mean different things under different occurrences. A bank that uses only part of them must
    // override this, as Bradesco for Sicoob does.
    return DescreverMotivo(MotivosBradesco(), tipo, CodMotivo);
}

Text TOrvoFamiliaHSBC::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    // Spaces around the species are ignored for the search, but letters are not changed to
    // capitals here. A species without a row comes back just as the title holds it, so a title
    // that already carries the number "01" keeps it, and an unknown one such as "XX" reaches the
    // caller as "XX".
    return Text(BuscarEspecie(kEspecies, Trim(titulo.EspecieDoc)).value_or(titulo.EspecieDoc));
}

// ---- Each bank's own

TabelaOcorrencias TOrvoBancoHSBC::OcorrenciasRetorno() const {
    // The layout in use decides at each call, and the same code can differ between the two. Code
    // 31 is toRetornoLiquidadoPorConta in CNAB 240 and toRetornoTituloPagoEmCheque in CNAB 400;
    // code 17 is a payment after write-off in the first and a delivery to the notary in the
    // second. The CNAB 400 table is therefore not joined to the common rows, which would lend it
    // meanings for codes it doesn't list, such as 24.
    return EhCnab240() ? TabelaOcorrencias{kRetornoHSBC240, kRetornoComum} : TabelaOcorrencias{kRetornoHSBC};
}

// The host may type the species in small letters: "dm" is the bank's DM all the same.
Text TOrvoBancoHSBC::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    // Capitals and trimming serve the search alone. When no row matches, the species is returned
    // as typed, so " dm " gives "01" but "xx" stays "xx".
    return Text(BuscarEspecie(kEspeciesHSBC, UpperCase(Trim(titulo.EspecieDoc))).value_or(titulo.EspecieDoc));
}

TabelaOcorrencias TOrvoBancoNordeste::OcorrenciasRetorno() const {
    // Stands without kRetornoComum, whose rows would clash in meaning: code 10 is a protested
    // title here and a write-off by the agency there. A code this table lacks, such as 28, has to
    // stay without a row and not take the common one.
    return {kRetornoNordeste};
}

Text TOrvoBancoNordeste::MotivoRejeicaoColuna(int Coluna) {
    // Columns from 280 on stand for the reasons in order, so the reason is the column less 279:
    // 280 gives reason 1, 281 gives 2 and 356 gives 77, the last. A column before 280, or one past
    // 356, gives an empty text. The rows must keep their numbers, because the position in the line
    // depends on them.
    return Coluna < 280 ? Text{} : Text(BuscarMotivo(kMotivosNordeste, Coluna - 279).value_or(u""));
}

TabelaOcorrencias TOrvoBancoBic::OcorrenciasRetorno() const {
    // CodigoPadrao is the code for a type that has no row, and row 1 of kRetornoBic is what reads
    // that code back, as toRetornoOutrasOcorrencias. If one changes, the other has to follow. The
    // names must stay in the order of the struct's fields, as C++ requires of designated
    // initializers.
    return {.Proprias = kRetornoBic, .Comuns = kRetornoComum, .CodigoPadrao = 1};
}

TabelaOcorrencias TOrvoBancoBradescoSICOOB::OcorrenciasRetorno() const {
    // No default code is given here, unlike Bic's, so the struct's own default holds for a type
    // without a row.
    return {kRetornoBradescoSICOOB, kRetornoComum};
}

Text TOrvoBancoBradescoSICOOB::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // Has to come before the filter. Reason 0 is not among the two that the filter leaves out for
    // this type, so it would pass and be described from Bradesco's table, not with Sicoob's
    // wording.
    if (tipo == toRetornoBaixadoInstAgencia && CodMotivo == 0) return u"00-Baixa Comandada";
    // A reason that Sicoob doesn't use still gets an answer, from OutrosMotivos, and not the text
    // Bradesco has for it. For toRetornoDebitoTarifas, reason 8 is looked up in Bradesco's table
    // and reason 5 goes to OutrosMotivos.
    return MotivoUsadoPeloSicoob(tipo, CodMotivo) ? DescreverMotivo(MotivosBradesco(), tipo, CodMotivo)
                                                  : OutrosMotivos(CodMotivo);
}

}  // namespace pelmo
