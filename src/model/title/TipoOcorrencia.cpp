/*
 * Gives occurrence codes two kinds of text: the identifier itself, looked up by index, and a
 * worded description for a set of remittance commands. The enumeration and the name table expand
 * the same list, so names follow it by themselves. The descriptions are written by hand, so a
 * command added to the list has one only once a row is added here.
 */
#include "model/title/TipoOcorrencia.h"

namespace pelmo {

// The value is the index: the enumerators count up from 0 in the order of TipoOcorrencia.inc, and
// the table takes its names from that same list. A value past its end gives an empty view.
TextView TipoOcorrenciaToNome(TOrvoTipoOcorrencia tipo) {
    // The list expands to whatever PELMO_OCORRENCIA means at that point, so the macro is defined
    // just before the include and removed after it. This unit includes the list twice, here and
    // through the header, so it must carry no include guard.
    static constexpr TextView kNomes[] = {
#define PELMO_OCORRENCIA(name) u"" #name,
#include "model/title/TipoOcorrencia.inc"
#undef PELMO_OCORRENCIA
    };
    return tipo < std::size(kNomes) ? kNomes[tipo] : TextView{};
}

// Each call builds a new vector with its own texts, so a caller may change the result freely. The
// wording is not derived from the identifier: toRemessaBaixaporPagtoDiretoCedente reads "Remessa
// Baixa Por Pagto Direto Cedente".
TOrvoOcorrenciasRemessa OcorrenciasRemessaDescritas() {
    return {
        {toRemessaRegistrar, u"Remessa Registrar"},
        {toRemessaBaixar, u"Remessa Baixar"},
        {toRemessaDebitarEmConta, u"Remessa Debitar Em Conta"},
        {toRemessaConcederAbatimento, u"Remessa Conceder Abatimento"},
        {toRemessaCancelarAbatimento, u"Remessa Cancelar Abatimento"},
        {toRemessaConcederDesconto, u"Remessa Conceder Desconto"},
        {toRemessaCancelarDesconto, u"Remessa Cancelar Desconto"},
        {toRemessaAlterarVencimento, u"Remessa Alterar Vencimento"},
        {toRemessaAlterarVencimentoSustarProtesto, u"Remessa Alterar Vencimento Sustar Protesto"},
        {toRemessaProtestar, u"Remessa Protestar"},
        {toRemessaSustarProtesto, u"Remessa Sustar Protesto"},
        {toRemessaCancelarInstrucaoProtestoBaixa, u"Remessa Cancelar Instrucao Protesto Baixa"},
        {toRemessaCancelarInstrucaoProtesto, u"Remessa Cancelar Instrucao Protesto"},
        {toRemessaDispensarJuros, u"Remessa Dispensar Juros"},
        {toRemessaAlterarNomeEnderecoSacado, u"Remessa Alterar Nome Endereco Sacado"},
        {toRemessaAlterarNumeroControle, u"Remessa Alterar Numero Controle"},
        {toRemessaOutrasOcorrencias, u"Remessa Outras Ocorrencias"},
        {toRemessaAlterarControleParticipante, u"Remessa Alterar Controle Participante"},
        {toRemessaAlterarSeuNumero, u"Remessa Alterar SeuNumero"},
        {toRemessaTransfCessaoCreditoIDProd10, u"Remessa Transf Cessao Credito ID Prod10"},
        {toRemessaTransferenciaCarteira, u"Remessa Transferencia Carteira"},
        {toRemessaDevTransferenciaCarteira, u"Remessa Dev Transferencia Carteira"},
        {toRemessaDesagendarDebitoAutomatico, u"Remessa Desagendar Debito Automatico"},
        {toRemessaAcertarRateioCredito, u"Remessa Acertar Rateio Credito"},
        {toRemessaCancelarRateioCredito, u"Remessa Cancelar Rateio Credito"},
        {toRemessaAlterarUsoEmpresa, u"Remessa Alterar Uso Empresa"},
        {toRemessaNaoProtestar, u"Remessa Nao Protestar"},
        {toRemessaProtestoFinsFalimentares, u"Remessa Protesto Fins Falimentares"},
        {toRemessaBaixaporPagtoDiretoCedente, u"Remessa Baixa Por Pagto Direto Cedente"},
        {toRemessaCancelarInstrucao, u"Remessa Cancelar Instrucao"},
        {toRemessaAlterarVencSustarProtesto, u"Remessa Alterar Venc Sustar Protesto"},
        {toRemessaCedenteDiscordaSacado, u"Remessa Cedente Discorda Sacado"},
        {toRemessaCedenteSolicitaDispensaJuros, u"Remessa Cedente Solicita Dispensa Juros"},
        {toRemessaOutrasAlteracoes, u"Remessa Outras Alteracoes"},
        {toRemessaAlterarModalidade, u"Remessa Alterar Modalidade"},
        {toRemessaAlterarExclusivoCliente, u"Remessa Alterar Exclusivo Cliente"},
        {toRemessaNaoCobrarJurosMora, u"Remessa Nao Cobrar Juros Mora"},
        {toRemessaCobrarJurosMora, u"Remessa Cobrar Juros Mora"},
        {toRemessaAlterarValorTitulo, u"Remessa Alterar Valor Titulo"},
        {toRemessaExcluirSacadorAvalista, u"Remessa Excluir Sacador Avalista"},
        {toRemessaAlterarNumeroDiasProtesto, u"Remessa Alterar Numero Dias Protesto"},
        {toRemessaAlterarPrazoProtesto, u"Remessa Alterar Prazo Protesto"},
        {toRemessaAlterarPrazoDevolucao, u"Remessa Alterar Prazo Devolucao"},
        {toRemessaAlterarOutrosDados, u"Remessa Alterar Outros Dados"},
        {toRemessaAlterarDadosEmissaoBloqueto, u"Remessa Alterar Dados Emissao Bloqueto"},
        {toRemessaAlterarProtestoDevolucao, u"Remessa Alterar Protesto Devolucao"},
        {toRemessaAlterarDevolucaoProtesto, u"Remessa Alterar Devolucao Protesto"},
        {toRemessaNegativacaoSerasa, u"Remessa Negativacao Serasa"},
    };
}

}  // namespace pelmo
