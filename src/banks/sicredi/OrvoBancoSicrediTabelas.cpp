/*
 * Translates between the bank's codes and the model's types for occurrences, species, discounts
 * and complementary data. Each layout has its own occurrence table, paired with a common one
 * holding the codes that mean the same in both. The remittance code asks for codes by type, while
 * the return code asks for types and descriptions by code. Lookups that find nothing mostly end in
 * a fixed default, so a missing row does not show up as an error.
 */
#include "banks/sicredi/OrvoBancoSicredi.h"

namespace pelmo {
namespace {

// Code 9 has two rows because two types share it. The one marked kSoTipoParaCodigo serves only the
// way from type to code, so reading a 9 gives toRetornoBaixadoViaArquivo.
constexpr Ocorrencia kRetornoComum[] = {
    {2, toRetornoRegistroConfirmado, u"02-Entrada Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Rejeitada"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {9, toRetornoBaixadoViaArquivo, u"09-Baixa"},
    {9, toRetornoBaixado, u"09-Baixa", kSoTipoParaCodigo},
    {10, toRetornoBaixadoInstAgencia, u"10-Baixado Conforme Instruções da Cooperativa de Crédito"},
    {12, toRetornoRecebimentoInstrucaoConcederAbatimento, u"12-Confirmação do Recebimento Instrução de Abatimento"},
    {13, toRetornoRecebimentoInstrucaoCancelarAbatimento,
     u"13-Confirmação do Recebimento Instrução de Cancelamento Abatimento"},
    {14, toRetornoRecebimentoInstrucaoAlterarVencimento,
     u"14-Confirmação do Recebimento Instrução Alteração de Vencimento"},
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liquidação após Baixa ou Liquidação Título não Registrado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Confirmação do Recebimento Instrução de Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto,
     u"20-Confirmação do Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {23, toRetornoEntradaEmCartorio, u"23-Entrada de Título em Cartório"},
    {28, toRetornoDebitoTarifas, u"28-Débito de Tarifas Custas"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração Rejeitada"},
    {78, toRetornoConfRecPedidoNegativacao, u"78-Confirmação de Recebimento de Pedido de Negativação"},
    {79, toRetornoConfRecPedidoExclusaoNegativacao, u"79-Confirmação de Recebimento de Pedido Exclusão de Negativação"},
    {80, toRetornoConfEntradaNegativacao, u"80-Confirmação de Entrada de Negativação"},
    {81, toRetornoEntradaNegativacaoRejeitada, u"81-Entrada de Negativação Rejeitada"},
    {82, toRetornoConfExclusaoNegativacao, u"82-Confirmação de Exclusão de Negativação"},
    {83, toRetornoExclusaoNegativacaoRejeitada, u"83-Exclusão de Negativação Rejeitada"},
    {84, toRetornoExcusaoNegativacaoOutrosMotivos, u"84-Exclusão de Negativação por Outros Motivos"},
    {85, toRetornoOcorrenciaInfOutrosMotivos, u"85-Ocorrência Informacional por Outros Motivos"},
};

// These codes cannot move to the common table, as CNAB 240 uses some of them otherwise: 24 is an
// irregular CEP here but a withdrawal from the registry office there, and 27 is a rejected
// write-off here but a confirmed change of data there.
constexpr Ocorrencia kRetorno400[] = {
    {15, toRetornoLiquidadoEmCartorio, u"15-Liquidação em Cartório"},
    {24, toRetornoEntradaRejeitaCEPIrregular, u"24-Entrada Rejeitada Por Cep Irregular"},
    {27, toRetornoBaixaRejeitada, u"27-Baixa Rejeitada"},
    {29, toRetornoRejeicaoSacado, u"29-Rejeição do Pagador"},
    {32, toRetornoInstrucaoRejeitada, u"32-Instrução Rejeitada"},
    {33, toRetornoAlteracaoDadosNovaEntrada, u"33-Confirmação de Pedido de Alteração de Outros Dados"},
    {34, toRetornoRetiradoDeCartorio, u"34-Retirado de Cartório e Manutenção em Carteira"},
    {35, toRetornoAceiteSacado, u"35-Aceite do Pagador"},
};

// The same type can have another number in CNAB 400: a rejected instruction is 26 here and 32
// there, a rejected write-off 36 here and 27 there.
constexpr Ocorrencia kRetorno240[] = {
    {7, toRetornoRecebimentoInstrucaoConcederDesconto, u"07-Confirmação do Recebimento da Instrução de desconto"},
    {8, toRetornoRecebimentoInstrucaoCancelarDesconto, u"08-Confirmação do Recebimento do Cancelamento do desconto"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório e Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação do Pedido de Alteração de Outros Dados"},
    {36, toRetornoBaixaRejeitada, u"36-Baixa Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título Dda Reconhecido Pelo Pagador"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título Dda não Reconhecido Pelo Pagador"},
};

// No descriptions are given, since these rows serve only to match codes and types. SegmentoP
// compares the resulting code with "75" and "76", so a change to those two rows must be made there
// too.
constexpr Ocorrencia kRemessaComum[] = {
    {2, toRemessaBaixar},
    {4, toRemessaConcederAbatimento},
    {5, toRemessaCancelarAbatimento},
    {6, toRemessaAlterarVencimento},
    {9, toRemessaProtestar},
    {31, toRemessaOutrasOcorrencias},
    {45, toRemessaNegativacaoSerasa, {}, kSoTipoParaCodigo},
    {75, toRemessaExcluirNegativacaoSerasa, {}, kSoTipoParaCodigo},
    {76, toRemessaExcluirNegativacaoSerasaBaixar, {}, kSoTipoParaCodigo},
};

// The two protest cancellations are 18 and 19 in this layout, but 10 and 11 in CNAB 240.
constexpr Ocorrencia kRemessa400[] = {
    {18, toRemessaCancelarInstrucaoProtestoBaixa},
    {19, toRemessaCancelarInstrucaoProtesto},
};

constexpr Ocorrencia kRemessa240[] = {
    {7, toRemessaConcederDesconto},
    {8, toRemessaCancelarDesconto},
    {10, toRemessaCancelarInstrucaoProtestoBaixa},
    {11, toRemessaCancelarInstrucaoProtesto},
    {12, toRemessaAlterarJurosMora},
    {13, toRemessaDispensarJuros},
    {16, toRemessaAlterarDesconto},
    {17, toRemessaNaoConcederDesconto},
};

// Searched both ways, by species when sending and by letter when reading a return, so each letter
// must appear once. DM has no row: it gets "A" from the default in EspecieDocToCodigo, and a
// second "A" row would add nothing to the reading.
constexpr Especie kEspeciesSicredi400[] = {
    {u"DMI", u"A"}, {u"DR", u"B"}, {u"NP", u"C"}, {u"NR", u"D"},  {u"NS", u"E"},
    {u"RC", u"G"},  {u"LC", u"H"}, {u"ND", u"I"}, {u"DSI", u"J"}, {u"OS", u"K"},
};

// Sicredi's CNAB 240 manual (August 2019), segment P 107-108: 03 DMI, 05 DSI, 06 DR, 07 LC, 12 NP, 13 NPR, 16 NS,
// 17 RC, 19 ND and 99 for any other. Sicredi's duplicatas are by indication, so DM and DS are its DMI and DSI, as its
// CNAB 400 takes a DM for "A", the DMI.
constexpr Especie kEspeciesSicredi240[] = {
    {u"DMI", u"03"}, {u"DM", u"03"},  {u"DSI", u"05"}, {u"DS", u"05"}, {u"DR", u"06"}, {u"LC", u"07"},
    {u"NP", u"12"},  {u"NPR", u"13"}, {u"NS", u"16"},  {u"RC", u"17"}, {u"ND", u"19"},
};

// The views point to string literals, so a copy stays valid after the function that returns it.
struct Complemento {
    TOrvoComplementoOcorrenciaOutrosDados Valor;
    TextView Codigo;
    TextView Descricao;
};

constexpr Complemento kComplementos[] = {
    {TCompDesconto, u"A", u"Desconto"},
    {TCompJurosDia, u"B", u"Juros por dia"},
    {TCompDescontoDiasAntecipacao, u"C", u"Desconto por dia de antecipação "},
    {TCompDataLimiteDesconto, u"D", u"Data limite para concessão de desconto"},
    {TCompCancelaProtestoAutomatico, u"E", u"Cancelamento de protesto automático "},
    {TCompCarteiraCobranca, u"F", u"Carteira de cobrança"},
    {TCompCancelaNegativacaoAutomatica, u"G", u"Cancelamento de negativação automática"},
};

// A value without a row still gives a usable result: a blank as its code, which keeps the
// one-column field filled, and an empty description.
Complemento BuscarComplemento(TOrvoComplementoOcorrenciaOutrosDados valor) {
    for (const Complemento& complemento : kComplementos) {
        if (complemento.Valor == valor) return complemento;
    }
    return {valor, u" ", u""};
}

}  // namespace

// No code of the common table is repeated in either layout's own table, so a code read from the
// file has one meaning. Keep it so when adding rows.
TabelaOcorrencias TOrvoBancoSicredi::OcorrenciasRetorno() const {
    return EhCnab240() ? TabelaOcorrencias{kRetorno240, kRetornoComum} : TabelaOcorrencias{kRetorno400, kRetornoComum};
}

// Registration is the default, not a row: code 1, for example, is in neither table and comes back
// as toRemessaRegistrar.
TOrvoTipoOcorrencia TOrvoBancoSicredi::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return TabelaOcorrencias{kRemessa400, kRemessaComum}.TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoBancoSicredi::Movimento400(const TOrvoTitulo& titulo) const {
    return CodigoComando({kRemessa400, kRemessaComum}, titulo);
}

Text TOrvoBancoSicredi::Movimento240(const TOrvoTitulo& titulo) const {
    return CodigoComando({kRemessa240, kRemessaComum}, titulo);
}

// The host may type the species in small letters or with blanks around it: "dm" is the bank's DM all the same.
Text TOrvoBancoSicredi::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    const Text sigla = UpperCase(Trim(titulo.EspecieDoc));
    // " dm " becomes "DM", which gives "03" in CNAB 240 and, having no row, "A" in CNAB 400. "OS"
    // goes the other way: "K" in CNAB 400 and the catch-all "99" in CNAB 240.
    return Text(EhCnab240() ? BuscarEspecie(kEspeciesSicredi240, sigla).value_or(u"99")
                            : BuscarEspecie(kEspeciesSicredi400, sigla).value_or(u"A"));
}

// The reverse of EspecieDocToCodigo for CNAB 400 returns. The comparison is exact, so a small "a"
// matches nothing.
std::optional<TextView> TOrvoBancoSicredi::LetraToEspecieDoc(TextView letra) {
    for (const Especie& especie : kEspeciesSicredi400) {
        if (especie.Codigo == letra) return especie.Sigla;
    }
    // An empty column is read as "OS". An unknown letter such as "F" gives no value, and
    // LerDetalheRetorno400 then leaves the title's species as it was.
    return letra.empty() ? std::optional<TextView>(u"OS") : std::nullopt;
}

Text TOrvoBancoSicredi::TipoDescontoToString(TOrvoTipoDesconto AValue) const {
    if (EhCnab240()) return TOrvoBancoClass::TipoDescontoToString(AValue);
    // These three percentage types give "B"; every other type gives "A", including a title with no
    // discount, so column 18 is never blank.
    const bool percentual = AValue == tdPercentualAteDataInformada ||
                            AValue == tdPercentualSobreValorNominalDiaCorrido ||
                            AValue == tdPercentualSobreValorNominalDiaUtil;
    return percentual ? u"B" : u"A";
}

Text TOrvoBancoSicredi::CompOcorrenciaOutrosDadosToCodigo(TOrvoComplementoOcorrenciaOutrosDados complemento) const {
    return Text(BuscarComplemento(complemento).Codigo);
}

Text TOrvoBancoSicredi::CompOcorrenciaOutrosDadosToDescricao(TOrvoComplementoOcorrenciaOutrosDados complemento) const {
    return Text(BuscarComplemento(complemento).Descricao);
}

}  // namespace pelmo
