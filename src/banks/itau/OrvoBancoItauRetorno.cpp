/*
 * Reads Itaú's return files into the boleto and its titles. The headers give the file's data and
 * the beneficiary's account, and a CNAB 400 detail line fills one title. The detail reader leaves
 * the reasons to a method of its own, which needs the occurrence type already on the title.
 */
#include "banks/itau/OrvoBancoItau.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

void TOrvoBancoItau::LerHeaderRetorno240(const ReturnFile& arquivo) {
    TOrvoBancoClass::LerHeaderRetorno240(arquivo);
    const Line header = arquivo.Header();
    // With column 71 blank, the account's digit is taken from 72; otherwise the base class's
    // reading stands.
    if (header.at(71) == u' ') AdotarCedente({.ContaDigito = header.text(72, 72)});
}

void TOrvoBancoItau::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(109, 113);
    Boleto().DataArquivo = header.date(95, 100);
    Boleto().DataCreditoLanc = header.date(114, 119);
    ConferirEGuardarCedente400(arquivo, {.Nome = header.trimmed(47, 76),
                                         .Agencia = header.trimmed(27, 30),
                                         .AgenciaDigito = u"0",
                                         .Conta = header.trimmed(33, 37),
                                         .ContaDigito = header.text(38, 38)});
}

void TOrvoBancoItau::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    // Goes first: nothing else here sets DataOcorrencia, copied below, or the occurrence type that
    // picks the reasons' columns.
    LerTitulo400(linha, titulo);
    titulo.SetCarteira(linha.text(83, 85));
    titulo.SetNossoNumero(linha.whole(63, 70));
    titulo.DataBaixa = titulo.DataOcorrencia;
    titulo.Liquidacao.Banco = linha.number(166, 168, -1);
    titulo.Liquidacao.Agencia = linha.text(169, 172);
    titulo.EspecieDoc = CodigoToEspecieDoc(linha.number(174, 175));
    titulo.ValorDespesaCobranca = linha.cents(176, 188);
    LerValores400(linha, titulo);
    titulo.DataCredito = linha.date(296, 301);
    titulo.Sacado.NomeSacado = linha.text(325, 354);
    LerMotivosRetorno400(linha, titulo);
    titulo.CodigoLiquidacao = linha.text(393, 394);
    titulo.CodigoLiquidacaoDescricao = CodigoLiquidacao_Descricao(titulo.CodigoLiquidacao);
}

void TOrvoBancoItau::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    const auto ler = [&](int first, int last) {
        if (linha.number(first, last) != 0) AdicionarMotivo(titulo, linha.text(first, last));
    };
    // The three types named take one four-digit code, such as 1156. Otherwise 378-385 holds four
    // codes of two digits: 03140000 adds 03 and 14, and zeros add nothing.
    switch (titulo.OcorrenciaOriginal.Tipo) {
        case toRetornoAlegacaoDoSacado:
        case toRetornoInstrucaoCancelada:
        case toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente: ler(302, 305); break;
        default:
            for (int coluna = 378; coluna <= 384; coluna += 2) ler(coluna, coluna + 1);
    }
}

}  // namespace pelmo
