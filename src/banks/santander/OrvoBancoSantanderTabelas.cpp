/*
 * Translates Santander's codes to the program's events, reasons and species, and back. Each lookup
 * first asks which CNAB layout is in use, since the same number can mean different things in the
 * two. Return events come from a layout table plus a shared one. Reasons come from short lists of
 * known wording backed by ranges of valid codes, so a code that the bank uses but that has no text
 * here can be told from one it does not use.
 */
#include <algorithm>

#include "banks/santander/OrvoBancoSantander.h"
#include "banks/santander/Segmentos.h"

namespace pelmo {
namespace {

// Codes that mean the same in both layouts. 17, 24, 25 and 26 are missing because the layout
// decides their event; they stand in the next two tables. The shared table and a layout table have
// no code in common, and keeping it so makes the search order irrelevant.
constexpr Ocorrencia kRetornoComum[] = {
    {1, toRetornoTituloNaoExiste, u"01-Título Não Existe"},
    {2, toRetornoRegistroConfirmado, u"02-Entrada Tít.Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Entrada Tít.Rejeitada"},
    {4, toRetornoTransferenciaCarteiraEntrada, u"04-Transf. de Carteira/Entrada"},
    {5, toRetornoTransferenciaCarteiraBaixa, u"05-Transf. de Carteira/Baixa"},
    {6, toRetornoLiquidado, u"06-Liquidação"},
    {7, toRetornoLiquidadoPorConta, u"07-Liquidação por Conta"},
    {8, toRetornoLiquidadoSaldoRestante, u"08-Liquidação por Saldo"},
    {9, toRetornoBaixaAutomatica, u"09-Baixa Automática"},
    {10, toRetornoBaixadoInstAgencia, u"10-Tít.Baix.Conf.Instrução"},
    {11, toRetornoTituloEmSer, u"11-Em Ser"},
    {12, toRetornoAbatimentoConcedido, u"12-Abatimento Concedido"},
    {13, toRetornoAbatimentoCancelado, u"13-Abatimento Cancelado"},
    {14, toRetornoVencimentoAlterado, u"14-Prorrogação de Vencimento"},
    {15, toRetornoProtestado, u"15-Confirmação de Protesto"},
    {16, toRetornoTituloJaBaixado, u"16-Tít.Já Baixado/Liquidado"},
    {19, toRetornoRecebimentoInstrucaoProtestar, u"19-Recebimento da Instrução Protesto"},
    {20, toRetornoRecebimentoInstrucaoSustarProtesto, u"20-Recebimento da Instrução Não Protestar"},
    {21, toRetornoEncaminhadoACartorio, u"21-Tít. Enviado a Cartório"},
    {22, toRetornoRetiradoDeCartorio, u"22-Tít. Retirado de Cartório"},
    {23, toRetornoEntradaEmCartorio, u"23-Remessa a Cartório"},
    {27, toRetornoAlteracaoUsoCedente, u"27-Confirmação alt.de outros dados"},
    {28, toRetornoDebitoTarifas, u"28-Débito de tarifas e custas"},
    {29, toRetornoOcorrenciasDoSacado, u"29-Ocorrência do sacado"},
    {30, toRetornoAlteracaoDadosRejeitados, u"30-Alteração de dados rejeitada"},
    {32, toRetornoIOFInvalido, u"32-Código IOF Inválido"},
    {38, toRetornoRecebimentoInstrucaoNaoProtestar, u"38-Recebimento da Instrução Não Protestar"},
};

// Row 24 names the same event as row 22 of the shared table, so that event does not lead back to a
// single code.
constexpr Ocorrencia kRetorno240[] = {
    {17, toRetornoLiquidadoAposBaixaOuNaoRegistro, u"17-Liq. Após Baixa/Liq.Tít. não Registrado"},
    {24, toRetornoRetiradoDeCartorio, u"24-Retirada de Cartório/Manutenção em Carteira"},
    {25, toRetornoBaixaPorProtesto, u"25-Protestado e Baixado"},
    {26, toRetornoInstrucaoRejeitada, u"26-Instrução Rejeitada"},
    {51, toRetornoTituloDDAReconhecidoPagador, u"51-Título DDA Reconhecido Pelo Sacado"},
    {52, toRetornoTituloDDANaoReconhecidoPagador, u"52-Título DDA Não Reconhecido Pelo Sacado"},
    {53, toRetornoTituloDDARecusadoCIP, u"53-Título DDA Recusado Pela CIP"},
};

// Rows 25 and 26 name the events that the shared table has under 19 and 20, so here too an event
// may stand for two codes.
constexpr Ocorrencia kRetorno400[] = {
    {17, toRetornoLiquidadoEmCartorio, u"17-Liquidado em Cartório"},
    {24, toRetornoCustasCartorio, u"24-Custas de Cartório"},
    {25, toRetornoRecebimentoInstrucaoProtestar, u"25-Protestar Título"},
    {26, toRetornoRecebimentoInstrucaoSustarProtesto, u"26-Sustar Protesto"},
    {35, toRetornoTituloDDAReconhecidoPagador, u"35-Título DDA Reconhecido Pelo Sacado"},
    {36, toRetornoTituloDDANaoReconhecidoPagador, u"36-Título DDA Não Reconhecido Pelo Sacado"},
    {37, toRetornoTituloDDARecusadoCIP, u"37-Título DDA Recusado Pela CIP"},
};

constexpr Motivo kLiquidacoes240[] = {
    {1, u"01-Por saldo"},
    {2, u"02-Por conta"},
    {3, u"03-No próprio banco"},
    {4, u"04-Compensação eletrônica"},
    {5, u"05-Compensação convencional"},
    {6, u"06-Arquivo magnético"},
    {7, u"07-Após feriado local"},
    {8, u"08-Em cartório"},
    {9, u"09-Pagamento Parcial"},
};

constexpr Motivo kRejeicoes240[] = {
    {1, u"Codigo do banco invalido"},
    {8, u"Nosso numero invalido"},
    {9, u"Nosso numero duplicado"},
    {21, u"Especie do titulo invalida"},
    {45, u"Nome do pagador nao informado"},
    {63, u"Entrada para titulo ja cadastrado"},
    {65, u"A espécie de título não permite a instrução"},
    {72, u"Entrada de título Sem Registro"},
    {90, u"Identificador/Quantidade de Parcelas de carnê invalido"},
    {92, u"Data de Desconto Inválida"},
};

// The three-digit prefix is part of the wording, while the key is a plain number: code 42 finds
// "042-CONTA COBRANCA INVALIDA". A new row should also lie within kCodigos400, as the present ones
// do, so that the two lists agree.
constexpr Motivo kMotivos400[] = {
    {1, u"001-NOSSO NUMERO NAO NUMERICO"},
    {15, u"015-DATA EMISSAO NÃO NUMERICA"},
    {22, u"022-CODIGO OCORRENCIA INVALIDO"},
    {42, u"042-CONTA COBRANCA INVALIDA"},
    {51, u"051-TITULO NAO ENCONTRADO"},
    {92, u"092-NOSSO NUMERO JA CADASTRADO"},
    {99, u"099-REGISTRO DUPLICADO NO MOVIMENTO DIÁRIO"},
    {218, u"218-BCO COMPENSACAO NAO NUMERICO (D3Q)"},
    {261, u"261-VL.OUTROS INV.P.COD.MORA = 1(D3P)"},
};

struct Faixa {
    int De;
    int Ate;
};

// All the codes that the bank uses; we have the wording of only those above.
constexpr Faixa kCodigosRejeicao240[] = {{1, 65}, {72, 72}, {90, 90}, {92, 92}};
constexpr Faixa kCodigos400[] = {{1, 22},    {24, 30},   {39, 39},   {41, 49},   {51, 82},   {84, 87},   {89, 124},
                                 {126, 136}, {138, 138}, {140, 142}, {144, 152}, {154, 158}, {160, 170}, {199, 202},
                                 {218, 226}, {228, 228}, {229, 229}, {246, 254}, {258, 261}};

// Both ends of a range count, so {72, 72} stands for the single code 72. Every range is tried
// until one fits, which means they need no particular order.
bool Inclui(std::span<const Faixa> faixas, int codigo) {
    return std::ranges::any_of(faixas, [=](Faixa faixa) { return codigo >= faixa.De && codigo <= faixa.Ate; });
}

// Answers in three steps, the known wording first. 42 has its own text; 41 has none but lies in
// {41, 49}, so it is reported as a valid code without text; 23 falls between {1, 22} and {24, 30}
// and gets the general wording.
Text Motivo400(int codigo) {
    if (const auto descricao = BuscarMotivo(kMotivos400, codigo)) return Text(*descricao);
    return Inclui(kCodigos400, codigo) ? MotivoSemTexto(ZeroPadInt(codigo, 3)) : OutrosMotivosTresDigitos(codigo);
}

// Follows the same steps for CNAB 240 rejections but ends differently: a code outside the ranges,
// such as 70, gives an empty text. Code 2 is inside them and is reported without wording.
Text Rejeicao240(int codigo) {
    if (const auto descricao = BuscarMotivo(kRejeicoes240, codigo)) return Text(*descricao);
    return Inclui(kCodigosRejeicao240, codigo) ? MotivoSemTexto(DoisDigitos(codigo)) : Text{};
}

}  // namespace

TabelaOcorrencias TOrvoBancoSantander::OcorrenciasRetorno() const {
    return EhCnab240() ? TabelaOcorrencias{kRetorno240, kRetornoComum} : TabelaOcorrencias{kRetorno400, kRetornoComum};
}

TabelaOcorrencias TOrvoBancoSantander::OcorrenciasRemessa() const {
    return EhCnab240() ? RemessaSantander240() : TabelaOcorrencias{kRemessaSantander};
}

// Consults the CNAB 240 command table whatever the layout, and treats a code that is not listed
// there as a registration.
TOrvoTipoOcorrencia TOrvoBancoSantander::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return RemessaSantander240().TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoBancoSantander::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    // CNAB 400 has one list of reasons for all occurrences, so the event is not looked at. In CNAB
    // 240 the event picks the list, because reason 1 is an invalid bank code after a rejection but
    // "01-Por saldo" after a settlement.
    if (!EhCnab240()) return Motivo400(CodMotivo);
    switch (tipo) {
        case toRetornoComandoRecusado:
        case toRetornoRegistroRecusado: return Rejeicao240(CodMotivo);
        case toRetornoLiquidado:
        case toRetornoLiquidadoEmCartorio:
        case toRetornoLiquidadoPorConta:
        case toRetornoLiquidadoSaldoRestante:
        case toRetornoLiquidadoSemRegistro: return Text(BuscarMotivo(kLiquidacoes240, CodMotivo).value_or(u""));
        default: return OutrosMotivos(CodMotivo);
    }
}

Text TOrvoBancoSantander::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    if (EhCnab240()) return EspecieSantander240(titulo);
    // A species missing from the table is passed on as the title holds it, without the trimming
    // used for the search, so a title may already carry the bank's own code.
    return Text(BuscarEspecie(kEspeciesSantander400, Trim(titulo.EspecieDoc)).value_or(titulo.EspecieDoc));
}

Text TOrvoBancoSantander::CodEspecieDocToTipo(TextView EspecieDoc) {
    const int codigo = TextToIntDef(EspecieDoc, 0);
    // Must come before the table search, which would give the abbreviation used for sending. Text
    // that is not a number becomes 0 and goes on to the search.
    if (codigo == 7) return u"LS";  // sent as "LC"
    return Text(BuscarSigla(kEspeciesSantander400, codigo).value_or(u""));
}

// Kinds of title without a case of their own go out as "1", so a new kind needs a case only if the
// bank expects another digit.
Text TOrvoBancoSantander::CaracTituloToCodigo(const TOrvoTitulo& titulo) const {
    switch (titulo.CaracTitulo) {
        case tcCaucionada: return u"3";
        case tcDescontada: return u"4";
        case tcVinculada:
        case tcSimplesRapComReg: return u"5";
        case tcCaucionadaRapComReg: return u"6";
        default: return u"1";
    }
}

}  // namespace pelmo
