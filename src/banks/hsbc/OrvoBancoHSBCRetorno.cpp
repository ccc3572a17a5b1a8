#include "banks/common/Cnab240.h"
#include "banks/hsbc/OrvoBancoHSBC.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

[[noreturn]] void Recusar(TextView dado, TextView informado, TextView esperado) {
    throw Exception(dado + u" do arquivo inválido\r\rInformado = " + informado + u"\rEsperado = " + esperado);
}

/// The bank's own number is kept whole, whatever size its wallet allows a host.
void LerNossoNumero(TextView digitos, TOrvoTitulo& titulo) {
    titulo.GuardarNossoNumero(ZeroPadText(digitos, 13));
}

}  // namespace

// ---- CNAB 400

void TOrvoBancoHSBC::ConferirCedente400(Line header, const DocumentoDoArquivo& documento) const {
    const TOrvoCedente& cedente = Cedente();
    ConferirDocumentoRetorno(documento, u"CNPJ\\CPF do arquivo inválido");

    const Text codigo = DigitsOnly(cedente.CodigoCedente);
    if (TryTextToInt64(header.text(109, 119)) != TryTextToInt64(codigo).value_or(0))
        Recusar(u"Cedente", codigo, header.text(109, 119));

    const Text agencia = DigitsOnly(cedente.Agencia());
    if (!SameNumber(header.text(28, 31), agencia)) Recusar(u"Agencia", agencia, header.trimmed(28, 31));

    const int conta = TextToIntDef(cedente.Conta(), 0);
    const auto contaDoArquivo = TryTextToInt(header.trimmed(38, 42));
    if (contaDoArquivo != conta) Recusar(u"Conta", IntToStr(conta), IntToStr(contaDoArquivo.value_or(0)));
}

void TOrvoBancoHSBC::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    fRetornoCNR = header.trimmed(12, 26) == u"COBRANCA CNR";
    Boleto().NumeroArquivo = header.number(389, 393);
    Boleto().DataArquivo = header.date(95, 100);
    if (!fRetornoCNR) Boleto().DataCreditoLanc = header.date(120, 125);

    // The document is the first detail's; a day without movement has none.
    CedenteDoArquivo doDetalhe;
    DocumentoDoArquivo documento;
    if (const auto detalhe = arquivo.FirstDetail()) {
        if (detalhe->number(2, 3) == 11) doDetalhe.TipoInscricao = pFisica;
        if (detalhe->number(2, 3) == 14) doDetalhe.TipoInscricao = pJuridica;
        if (doDetalhe.TipoInscricao) documento = LerDocumentoRetorno(*detalhe, 4, 17, *doDetalhe.TipoInscricao);
        if (!fRetornoCNR) doDetalhe.CNPJCPF = documento;
        doDetalhe.Linha = detalhe->Number();
    }
    if (!Boleto().LeCedenteRetorno) ConferirCedente400(header, documento);
    // The code that a reading without `LeCedenteRetorno` compares, so that the file reads the same again.
    AdotarCedente({.CodigoCedente = StripLeadingZeros(header.trimmed(109, 119)), .Linha = header.Number()});
    GuardarCedente(doDetalhe);
    GuardarCedente({.Nome = header.trimmed(47, 76),
                    .Agencia = header.trimmed(28, 31),
                    .Conta = header.trimmed(38, 42),
                    .ContaDigito = header.text(43, 44),
                    .Linha = header.Number()});
}

void TOrvoBancoHSBC::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    ExigirOcorrenciaNumerica(linha);
    LerTitulo400(linha, titulo);
    titulo.SetCarteira(linha.text(108, 108));
    titulo.SetValorDocumento(linha.cents(153, 165));
    titulo.ValorDespesaCobranca = linha.cents(176, 188);
    titulo.ValorAbatimento = linha.cents(228, 240);
    titulo.ValorDesconto = linha.cents(241, 253);
    titulo.ValorRecebido = linha.cents(254, 266);
    titulo.ValorMoraJuros = linha.cents(267, 279);
    LerMotivosHSBC400(linha, titulo);
    LerNossoNumero(DigitsOnly(fRetornoCNR ? linha.whole(63, 75) : linha.whole(127, 137)), titulo);
    if (fRetornoCNR) {
        titulo.DataCredito = linha.date(83, 88);
        titulo.SeuNumero = linha.whole(117, 122);
    }
}

// An entry or instruction refused (03) has its reason in 302-303 (note 13); 319-328 may hold five more. They are
// HSBC's codes, not Bradesco's, so they come without words rather than with another bank's.
void TOrvoBancoHSBC::LerMotivosHSBC400(Line linha, TOrvoTitulo& titulo) {
    if (linha.number(109, 110) == 3) {
        if (const int motivo = linha.numericCode(302, 303); motivo != 0)
            titulo.AdicionarMotivo(ZeroPadInt(motivo, 2), u"");
    }
    for (int coluna = 319; coluna <= 327; coluna += 2) {
        if (const int motivo = linha.numericCode(coluna, coluna + 1); motivo != 0) {
            titulo.AdicionarMotivo(ZeroPadInt(motivo, 2), u"");
        }
    }
}

// ---- CNAB 240

void TOrvoBancoHSBC::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(158, 163);
    Boleto().DataArquivo = header.date(144, 151);

    std::optional<TOrvoPessoa> pessoa;
    DocumentoDoArquivo documento;
    if (!arquivo.Body().empty()) {
        const Line lote = arquivo.BatchHeader();
        if (const TDateTime data = lote.date(200, 207); data.IsSet()) Boleto().DataCreditoLanc = data;
        pessoa = lote.at(18) == u'1' ? pFisica : pJuridica;
        documento = LerDocumentoRetorno(lote, 19, 33, Boleto().LeCedenteRetorno ? *pessoa : Cedente().TipoInscricao);
    }

    // The account with its digit is the beneficiary's code, of which the barcode takes seven digits. It is adopted as
    // the code alone: the slip's account has five digits, and the code's first five would be another account.
    const Text codigo = header.trimmed(59, 70) + header.text(71, 71);
    ConferirCedenteRetorno(header.trimmed(53, 57), codigo, documento, true);
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = documento,
                   .Nome = header.trimmed(73, 102),
                   .Agencia = header.trimmed(53, 57),
                   .AgenciaDigito = u"0",
                   .CodigoCedente = StripLeadingZeros(codigo, 7)});
}

void TOrvoBancoHSBC::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    LerNossoNumero(DigitsOnly(linha.whole(38, 50)), titulo);
    titulo.SetCarteira(linha.text(58, 58));
    titulo.NumeroDocumento = linha.whole(59, 73);
    titulo.SeuNumero = Trim(titulo.NumeroDocumento);
    titulo.SetVencimento(linha.date(74, 81));
    titulo.SetValorDocumento(linha.cents(82, 96));
    const int banco = linha.number(97, 99, -1);
    titulo.Liquidacao.Banco = banco == 0 ? fpNumero : banco;
    titulo.Liquidacao.Agencia = linha.text(100, 104);
    titulo.ValorDespesaCobranca = linha.cents(199, 213);
    titulo.CodigoLiquidacao = linha.text(214, 223);  // the five reasons, which are read below
    LerMotivosPreenchidos(linha, titulo);
}

void TOrvoBancoHSBC::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
