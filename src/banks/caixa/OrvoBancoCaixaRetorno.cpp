#include <algorithm>

#include "banks/caixa/OrvoBancoCaixa.h"
#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"
#include "platform/ScopedValue.h"

namespace pelmo {

void TOrvoCaixaEconomica::AdicionarRejeicao(TOrvoTitulo& titulo, int motivo) const {
    if (motivo != 0) AdicionarMotivo(titulo, IntToStr(motivo));
}

// ---- CNAB 400

void TOrvoCaixaEconomica::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(390, 394);
    if (header.number(95, 100, -1) != 0) Boleto().DataArquivo = header.date(95, 100);

    // A code of six digits may come with a zero before it or, as in the remittance, after it. Stored with that zero it
    // would be too long for the barcode.
    Text codigo(header.trimmed(31, 37));
    if (!CodigoDeSeteDigitos() && codigo.size() == 7) {
        if (SameNumber(codigo, Cedente().CodigoCedente)) {
            codigo = Cedente().CodigoCedente;
        } else if (codigo.back() == u'0') {
            codigo.pop_back();
        }
    }
    ValidarDadosRetorno(header.text(27, 30), codigo, {}, true);
    AdotarCedente({.Nome = header.trimmed(47, 76), .Agencia = header.text(27, 30), .CodigoCedente = codigo});
}

void TOrvoCaixaEconomica::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    const ScopedValue tamanho(fpTamanhoMaximoNossoNum, 15);
    TOrvoFamiliaCaixa::LerDetalheRetorno400(linha, titulo);
    titulo.SeuNumero = linha.whole(32, 56);
    titulo.SetCarteira(linha.text(57, 58));
    titulo.SetNossoNumero(linha.whole(59, 73));
    titulo.ValorDespesaCobranca = linha.cents(176, 188);
    // One reason of three digits (note NE032).
    if (titulo.OcorrenciaOriginal.Tipo == toRetornoRegistroRecusado) {
        if (const int motivo = linha.numericCode(80, 82); motivo != 0) AdicionarMotivo(titulo, ZeroPadInt(motivo, 3));
    }
}

// ---- CNAB 240

void TOrvoCaixaEconomica::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const Line lote = arquivo.BatchHeader();
    Boleto().NumeroArquivo = header.number(158, 163);
    LerDatasDoLote240(lote);

    // The code's last digit serves as the account's.
    const int fimCodigo = CodigoDeSeteDigitos() ? 65 : 64;
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(lote, 19, 33, pessoa);
    ConferirCedenteRetorno(header.trimmed(53, 57), header.trimmed(59, fimCodigo), documento, true);
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = documento,
                   .Nome = header.trimmed(73, 102),
                   .Agencia = header.trimmed(53, 57),
                   .AgenciaDigito = u"0",
                   .Conta = header.trimmed(59, fimCodigo - 1),
                   .ContaDigito = header.text(fimCodigo, fimCodigo),
                   .CodigoCedente = header.trimmed(59, fimCodigo)});
}

void TOrvoCaixaEconomica::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaCaixa::LerSegmentoT(linha, titulo);
    titulo.SetCarteira(linha.text(40, 41));
    titulo.SetNossoNumero(linha.whole(42, 56));
    const int banco = linha.number(97, 99, -1);
    titulo.Liquidacao.Banco = banco == 0 ? fpNumero : banco;
    titulo.Liquidacao.Agencia = linha.text(100, 104);
    titulo.SeuNumero = Trim(linha.whole(106, 130));
    switch (linha.number(133, 133)) {
        case 0: titulo.Sacado.Pessoa = pOutras; break;
        case 2: titulo.Sacado.Pessoa = pJuridica; break;
        default: titulo.Sacado.Pessoa = pFisica;
    }
    titulo.Sacado.CNPJCPF = linha.text(134, 148);
    titulo.Sacado.NomeSacado = linha.text(149, 188);
    LerMotivosSegmentoT(linha, titulo);
}

void TOrvoCaixaEconomica::LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) {
    const int movimento = linha.number(16, 17);
    if (movimento == 6 || movimento == 9 || movimento == 17) {
        return LerCanalOuRejeicaoT(linha, titulo, CodigoLiquidacao_Descricao(linha.number(214, 215)));
    }
    if (movimento != 2 && movimento != 3 && movimento != 26 && movimento != 30) return;
    // A refusal has up to five reasons in 214-223 (Caixa's manual, note C047: "poderão ser informados até cinco
    // ocorrências"), of digits or of letters: AA to AM, A4, B2, CA to CL and VA to VW. Each is kept as the file writes
    // it; one of letters, which the table has no words for, comes with none.
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        const Text codigo = linha.reason(coluna);
        if (codigo == u"00") continue;
        const bool numero = std::ranges::all_of(codigo, IsDigit);
        titulo.AdicionarMotivo(
            codigo,
            numero ? CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, TextToIntDef(codigo, 0)) : Text{});
    }
}

void TOrvoCaixaEconomica::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
