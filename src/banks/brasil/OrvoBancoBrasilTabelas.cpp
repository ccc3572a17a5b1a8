/*
 * Turns one bank's event and reason codes into event types and Portuguese texts. Each lookup picks
 * its tables by layout, CNAB 240 or CNAB 400, and joins a small table from here with the family's
 * shared one, so a change meant for this bank alone belongs here. An event needs one lookup; a
 * reason goes through several tables in a fixed order, where an earlier table hides the later
 * ones. The tables are constexpr, and the only state that sways a result is the layout that
 * EhCnab240 reports.
 */
#include <algorithm>

#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "banks/brasil/OrvoBancoBrasil.h"

namespace pelmo {
namespace {

constexpr Ocorrencia kRemessa400[] = {{40, toRemessaAlterarModalidade}};

// Both return layouts share these two entries, so a change here reaches CNAB 240 and CNAB 400
// together.
constexpr Ocorrencia kInclusao{85, toRetornoInclusaoNegativacao, u"85 – Inclusão de Negativação"};
constexpr Ocorrencia kExclusao{86, toRetornoExclusaoNegativacao, u"86 – Exclusão de Negativação"};
constexpr Ocorrencia kRetorno240[] = {kInclusao, kExclusao};
constexpr Ocorrencia kRetorno400[] = {
    {3, toRetornoComandoRecusado, u"03-Comando recusado"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa de Título"},
    kInclusao,
    kExclusao,
};

constexpr Motivo kAgendamento[] = {{99, u"99-Liquidado por agendamento"}};

/// The file's reasons "A1" to "A9".
constexpr Motivo kRecusasComLetra[] = {
    {101, u"Rejeição da alteração do número controle do participante"},
    {102, u"Rejeição da alteração dos dados do Pagador"},
    {103, u"Rejeição da alteração dos dados do Sacador/avalista"},
    {104, u"Pagador DDA"},
    {105, u"Registro Rejeitado – Título já Liquidado"},
    {106, u"Código do Convenente Inválido ou Encerrado"},
    {107, u"Título já se encontra na situação Pretendida"},
    {108, u"Valor do Abatimento inválido para cancelamento"},
    {109, u"Não autoriza pagamento parcial"},
};

// A reason's text depends on the event as well as the number: 4 is a payer under age here, but an
// elapsed event date in kExclusaoNegativacao.
constexpr Motivo kInclusaoNegativacao[] = {
    {1, u"01-Negativação aceita no BB"},
    {2, u"02-Negativação aceita no agente negativador"},
    {3, u"03-Inclusão cancelada"},
    {4, u"04-Negativação recusada - pagador menor de idade"},
    {5, u"05-Negativação recusada - espécie do boleto não permitida"},
    {6, u"06-Negativação recusada - beneficiário não é PJ"},
    {7, u"07-Negativação recusada - moeda do boleto não é Real"},
    {8, u"08-Negativação recusada - endereço do pagador inválido"},
    {9, u"09-Negativação recusada pelo agente negativado"},
    {10, u"10-Negativação recusada - situação do boleto não permite NGTV"},
    {11, u"11-Negativação recusada - cadastro do benef. desatualizado"},
    {12, u"12-Negativação recusada - boleto inexistente"},
    {13, u"13-Negativação recusada - pagador não identificado"},
    {14, u"14-Recusa de tarifação de negativação"},
    {15, u"15-Negativação recusada - motivos diversos"},
};

constexpr Motivo kExclusaoNegativacao[] = {
    {1, u"01-Exclusão cancelada"},
    {2, u"02-Negativação excluída no agente negativador"},
    {3, u"03-Negativação excluída - devolução pelos correios"},
    {4, u"04-Negativação excluída - data de ocorrência decursada"},
    {5, u"05-Negativação excluída - determinação judicial"},
    {6, u"06-Negativação excluída - contestação do interessado"},
    {7, u"07-Negativação excluída - carta não retornou do correio"},
    {8, u"08-Exclusão negativação recusada - registro inexistente"},
    {15, u"09-Exclusão negativação recusada - motivos diversos"},
};

// Searched before the layout's own table, so a row added here for an event hides its rows in
// kMotivos240 and kMotivosBrasil400. The confirmation of a request and the event itself share one
// list.
constexpr MotivosDaOcorrencia kMotivosNegativacao[] = {
    {toRetornoConfirmacaoRecebPedidoNegativacao, kInclusaoNegativacao},
    {toRetornoInclusaoNegativacao, kInclusaoNegativacao},
    {toRetornoConfirmacaoPedidoExclNegativacao, kExclusaoNegativacao},
    {toRetornoExclusaoNegativacao, kExclusaoNegativacao},
};

constexpr MotivosDaOcorrencia kMotivos240[] = {
    {toRetornoRegistroRecusado, kRecusasComLetra},   {toRetornoLiquidado, kAgendamento},
    {toRetornoLiquidadoSemRegistro, kAgendamento},   {toRetornoBaixaAutomatica, kAgendamento},
    {toRetornoBaixaAutomatica, kMotivosBaixaBrasil}, {toRetornoDebitoTarifas, kMotivosTarifaBrasil},
};

/// For these events an unknown reason is "Outros Motivos"; for those of the other tables it has no text.
constexpr MotivosDaOcorrencia kMotivosAbertos240[] = {
    {toRetornoRegistroConfirmado, kMotivosEntradaBrasil},
    {toRetornoBaixaSolicitada, kMotivosBaixaBrasil},
    {toRetornoDebitoEmConta, kMotivosBaixaBrasil},
};

}  // namespace

TabelaOcorrencias TOrvoBancoBrasil::OcorrenciasRetorno() const {
    return EhCnab240() ? TabelaOcorrencias{kRetorno240, kRetornoBrasil240}
                       : TabelaOcorrencias{kRetorno400, kRetornoBrasil400};
}

TabelaOcorrencias TOrvoBancoBrasil::Comandos400() {
    return {kRemessa400, kRemessaBrasil400};
}

TOrvoTipoOcorrencia TOrvoBancoBrasil::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    // A command that neither table lists counts as a registration; 40 is found in kRemessa400.
    return Comandos400().TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoBancoBrasil::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    using Tabela = std::span<const MotivosDaOcorrencia>;
    // The family's CNAB 240 texts come without their number, so it is put in front here. A miss is
    // not final: it falls through to the tables below.
    if (EhCnab240()) {
        if (const auto texto = BuscarMotivo(kMotivosBrasil240, tipo, CodMotivo)) {
            return DoisDigitos(CodMotivo) + u"-" + *texto;
        }
    }
    // Spans let arrays of different lengths stand in one list. The first table with a row for the
    // event gives the final answer: in CNAB 400, toRetornoInclusaoNegativacao with reason 4 gives
    // "04-Negativação recusada - pagador menor de idade", while reason 99 gives an empty text and
    // ends the search.
    for (const Tabela tabela : {Tabela(kMotivosNegativacao), EhCnab240() ? Tabela(kMotivos240) : kMotivosBrasil400}) {
        if (std::ranges::find(tabela, tipo, &MotivosDaOcorrencia::Tipo) == tabela.end()) continue;
        return Text(BuscarMotivo(tabela, tipo, CodMotivo).value_or(u""));
    }
    // Only an event with no row in either table gets here.
    return EhCnab240() ? DescreverMotivo(kMotivosAbertos240, tipo, CodMotivo) : OutrosMotivos(CodMotivo);
}

}  // namespace pelmo
