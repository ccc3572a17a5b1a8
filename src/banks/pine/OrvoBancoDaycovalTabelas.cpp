/*
 * Holds the code tables for the bank's CNAB 400 files and the small methods that look them up.
 * Return occurrences, remittance commands and document species each have their own table, but
 * remittance codes are read back through a shared function and not through the table that writes
 * them.
 */
#include "banks/itau/FamiliaItau.h"
#include "banks/pine/OrvoBancoDaycoval.h"

namespace pelmo {
namespace {

// Each row flagged kSoCodigoParaTipo repeats a type that an earlier row already gives: 22 repeats
// 5, and 40 and 96 to 99 repeat 28. The flag keeps such rows out of the way from type to code, so
// that a type leads back to one code. A new row for a type already listed needs it too.
constexpr Ocorrencia kRetorno[] = {
    {2, toRetornoRegistroConfirmado, u"02 Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03 Entrada Rejeitada"},
    {5, toRetornoAlteracaoSeuNumero, u"05 Campo Livre Alterado"},
    {6, toRetornoLiquidado, u"06 Liquidação Normal"},
    {8, toRetornoLiquidadoEmCartorio, u"08 Liquidação em Cartório"},
    {9, toRetornoBaixaAutomatica, u"09 Baixa Automática"},
    {10, toRetornoBaixaPorTerSidoLiquidado, u"10 Baixa pôr ter sido liquidado"},
    {12, toRetornoAbatimentoConcedido, u"12 Confirma Abatimento"},
    {13, toRetornoAbatimentoCancelado, u"13 Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14 Vencimento Alterado"},
    {15, toRetornoBaixaRejeitada, u"15 Baixa Rejeitada"},
    {16, toRetornoInstrucaoRejeitada, u"16 Instrução Rejeitada"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19 Confirma Recebimento de Ordem de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20 Confirma Recebimento de Ordem de Sustação"},
    {22, toRetornoAlteracaoSeuNumero, {}, kSoCodigoParaTipo},
    {23, toRetornoEncaminhadoACartorio, u"23 Título enviado para Cartório"},
    {24, toRetornoRecebimentoInstrucaoNaoProtestar, u"24 Confirma recebimento de ordem de não protestar"},
    {28, toRetornoDebitoTarifas, u"28 Débito de tarifas/custas – Correspondentes"},
    {40, toRetornoDebitoTarifas, {}, kSoCodigoParaTipo},
    {43, toRetornoProtestado, u"43 Baixado por ter sido protestado"},
    {96, toRetornoDebitoTarifas, {}, kSoCodigoParaTipo},
    {97, toRetornoDebitoTarifas, {}, kSoCodigoParaTipo},
    {98, toRetornoDebitoTarifas, {}, kSoCodigoParaTipo},
    {99, toRetornoDebitoTarifas, {}, kSoCodigoParaTipo},
};

// Used only for writing, from type to code. A row added here does not change how
// CodOcorrenciaToTipoRemessa reads a code.
constexpr Ocorrencia kMovimentos[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {7, toRemessaAlterarUsoEmpresa},
    {8, toRemessaAlterarSeuNumero},
    {9, toRemessaProtestar},
    {10, toRemessaNaoProtestar},
    {11, toRemessaDispensarJuros},
};

constexpr Especie kEspecies[] = {
    {u"DM", u"01"}, {u"NP", u"02"}, {u"NS", u"03"}, {u"RC", u"05"}, {u"DS", u"09"},
};

}  // namespace

TabelaOcorrencias TOrvoBancoDaycoval::OcorrenciasRetorno() const {
    return {kRetorno};
}

TOrvoTipoOcorrencia TOrvoBancoDaycoval::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TipoRemessaItau(CodOcorrencia);
}

Text TOrvoBancoDaycoval::CodigoMovimentoRemessa(TOrvoTipoOcorrencia tipo) const {
    return CodigoComando({kMovimentos}, tipo);
}

TextView TOrvoBancoDaycoval::EspecieDocToCodigoRemessa(TextView especie) {
    // "dm" and "DM" both give 01. A species without a row is returned as it came, so a title that
    // already holds a code such as 01 keeps it. The result may then be a view of the argument,
    // whose text must outlive it.
    return BuscarEspecie(kEspecies, UpperCase(especie)).value_or(especie);
}

}  // namespace pelmo
