/*
 * Builds the slip fields and the CNAB 400 remittance for this bank, and reads its CNAB 400 return.
 * One title can become several records: the detail, then a message record, a guarantor record and
 * invoice records, each only when there is something to put in it. Two conditions tie these parts
 * together: instruction 94 moves the first message line into the detail, and fCorrespondente
 * suppresses the guarantor record and changes the place of payment. On the way back, the header
 * reader checks and adopts the beneficiary, and the detail reader fills one title per line.
 */
#include "banks/pine/OrvoBancoPine.h"

#include "banks/common/Cnab400.h"
#include "banks/pine/FamiliaPine.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

/// Instruction 94 puts the first message line into the detail, in place of the guarantor's name.
bool MensagemNoDetalhe(const TOrvoTitulo& titulo) {
    // The detail and the message record both ask this, and they have to agree: otherwise the first
    // message line would be sent twice or not at all. The comparison is exact, so "94" with a
    // blank beside it does not count.
    return titulo.Instrucao1 == u"94" || titulo.Instrucao2 == u"94";
}

int DiasDoVencimento(const TOrvoTitulo& titulo, TDateTime data) {
    // A date that is not set counts as 0 days, so a title without a protest date gets 00 in
    // columns 392-393.
    return data.IsSet() ? DaysBetween(data, titulo.Vencimento()) : 0;
}

/// 90-105: the fine's kind, its value and the days until it applies.
void EscreverMulta(Record400& detail, const TOrvoTitulo& titulo) {
    // Without a fine all 16 columns are zeroed at once; otherwise they are split into 1 for the
    // kind, 13 for the value and 2 for the days.
    if (!titulo.TemMulta()) return detail.zeros(90, 105);
    const bool fixa = titulo.MultaValorFixo || titulo.CodigoMulta == cmValorFixo;
    detail.text(90, 90, fixa ? u"1" : u"2");
    // PercentualMulta holds the amount or the rate, depending on the kind, and the number of
    // decimals follows: a fixed 2.50 is written as 250, a rate of 2% as 20000, each zero-filled to
    // 13 columns.
    detail.percent(91, 103, titulo.PercentualMulta, u"PercentualMulta", fixa ? 2 : 4);
    detail.count(104, 105, DiasDoVencimento(titulo, titulo.DataMulta), u"dias até DataMulta");
}

TOrvoCaracTitulo CodigoToCaracTitulo(char16_t codigo) {
    switch (codigo) {
        case u'1': return tcSimples;
        case u'2': return tcVinculada;
        case u'3': return tcCaucionada;
        // Any other character counts as direct, including a blank and the "D" that
        // MontarCodigoCarteiraRemessa writes.
        default: return tcDireta;
    }
}

}  // namespace

TOrvoBancoPine::TOrvoBancoPine(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    // The detail's columns 140-142 follow this member, while the remittance header and the return
    // check use the constant itself. Changing the member alone does not reach those two.
    fpNumero = kNumeroPine;
    fpDigito = 2;
    fpNome = u"Pine";
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
}

// ---- The slip

Text TOrvoBancoPine::LocalPagamentoPadrao() const {
    return fCorrespondente ? u"Pagável preferencialmente na Rede Bradesco ou Bradesco Expresso"
                           : u"Canais eletrônicos, agências ou correspondentes bancários de todo o BRASIL";
}

Text TOrvoBancoPine::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    // Agency and wallet go into the sum, so the same number under another wallet can get another
    // digit.
    return Modulo10(FitIdentifier(Cedente().Agencia(), 4, u"Agencia") + titulo.Carteira() + titulo.NossoNumero())
        .ToText();
}

Text TOrvoBancoPine::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // 4 + 3 + 7 + 10 + 1 = 25, the length of a boleto's free field, provided the wallet has its
    // three digits.
    return Concat({Cedente().DigitosAgencia(4), titulo.Carteira(), FitDigits(Cedente().Operacao, 7, u"Operacao"),
                   FitDigits(titulo.NossoNumero(), 10, u"NossoNumero"), CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoPine::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoPine::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Cedente().Agencia(), u"/", Cedente().CodigoCedente});
}

// ---- The remittance

Record TOrvoBancoPine::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    header.text(27, 46, Cedente().CodigoCedente, u"CodigoCedente");
    header.number(77, 79, kNumeroPine);
    header.text(80, 94, u"BANCO PINE");
    header.upperCase();
    return header;
}

void TOrvoBancoPine::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // Records are numbered as they are appended, so the detail has to come before the records that
    // belong to it.
    AppendNumbered(ARemessa, Detalhe400(titulo));
    if (auto mensagem = GerarRegistroMensagem400(titulo)) AppendNumbered(ARemessa, std::move(*mensagem));
    // The guarantor's name is tested before SacadoAvalista is dereferenced; a blank name gives no
    // record.
    if (!fCorrespondente && !Trim(titulo.Sacado.Avalista()).empty()) {
        AppendNumbered(ARemessa, MontarRegistroSacadorAvalista(*titulo.Sacado.SacadoAvalista));
    }
    GerarRegistrosNotaFiscal(titulo, ARemessa);
}

Text TOrvoBancoPine::MontarBlocoNossoNumeroRemessa(const TOrvoTitulo& titulo) const {
    const bool numerado = Cedente().ResponEmissao == tbCliEmite;
    // Ten digits and the check digit make the 11. The number is sent only when the client issues
    // the slip; in any other case it is left out, and the digit is not even calculated.
    return FitDigits(numerado ? titulo.NossoNumero() + CalcularDigitoVerificador(titulo) : u"", 11, u"NossoNumero");
}

Text TOrvoBancoPine::MontarCodigoCarteiraRemessa() const {
    // Hangs on the same condition as MontarBlocoNossoNumeroRemessa: "D" goes with a number sent,
    // "1" with none. The two have to change together.
    return Cedente().ResponEmissao == tbCliEmite ? u"D" : u"1";
}

Record400 TOrvoBancoPine::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail = NovoDetalhePine(Cedente());
    // LerDetalheRetorno400 reads NumeroDocumento back from these same columns.
    detail.text(38, 62, titulo.NumeroDocumento);
    detail.text(63, 89, MontarBlocoNossoNumeroRemessa(titulo));
    EscreverMulta(detail, titulo);
    detail.text(108, 108, MontarCodigoCarteiraRemessa());
    detail.text(109, 110, CodigoMovimentoRemessa(titulo.OcorrenciaOriginal.Tipo));
    EscreverDocumento400(detail, titulo);
    // Replaces what EscreverDocumento400 left in these columns, so it has to come after that call.
    // An empty SeuNumero leaves them alone.
    if (!titulo.SeuNumero.empty()) detail.text(111, 120, titulo.SeuNumero);
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 147);  // collecting agency
    detail.text(148, 149, EspecieDocToCodigoRemessa(titulo.EspecieDoc));
    detail.text(150, 150, AceiteToCodigo(titulo));
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    EscreverValores400(detail, titulo);
    // Written after EscreverValores400, so that this date is the one that stands.
    detail.date(174, 179, MontarDataDesconto(titulo));
    detail.text(219, 220, TipoInscricaoDe(sacado) == pFisica ? u"01" : u"02");
    detail.document(221, 234, sacado.CNPJCPF);
    detail.text(235, 264, sacado.NomeSacado);
    EscreverEndereco400(detail, 275, sacado);
    detail.rightAligned(327, 334, DigitsOnly(sacado.CEP));
    // With instruction 94 the guarantor's name is not written here, and the message record then
    // starts at the second line.
    detail.text(352, 391, MensagemNoDetalhe(titulo) ? titulo.LinhaMensagem(0) : sacado.Avalista().view());
    detail.count(392, 393, DiasDoVencimento(titulo, titulo.DataProtesto()), u"DiasDeProtesto");
    detail.zeros(394, 394);
    detail.upperCase();
    return detail;
}

std::optional<Record400> TOrvoBancoPine::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    const std::size_t primeira = MensagemNoDetalhe(titulo) ? 1 : 0;
    // A single message line gives no record with instruction 94, since the detail already carries
    // it (1 <= 1), but does give one without it.
    if (titulo.Mensagem->size() <= primeira) return std::nullopt;

    Record400 message;
    message.text(1, 2, u"20");
    int coluna = 3;
    for (std::size_t linha = primeira; linha < 5; ++linha, coluna += 69) {
        message.text(coluna, coluna + 68, titulo.LinhaMensagem(linha));
    }
    message.upperCase();
    return message;
}

Record400 TOrvoBancoPine::MontarRegistroSacadorAvalista(const TOrvoSacadoAvalista& avalista) {
    Record400 guarantor;
    guarantor.text(1, 1, u"5");
    // The missing registration is tested first, so that a guarantor without one goes out as 00 and
    // not as a legal person.
    guarantor.text(122, 123, !avalista.TemInscricao() ? u"00" : TipoInscricaoDe(avalista) == pFisica ? u"01" : u"02");
    guarantor.document(124, 137, avalista.CNPJCPF);
    EscreverEndereco400(guarantor, 138, avalista);
    guarantor.upperCase();
    return guarantor;
}

// ---- The return

void TOrvoBancoPine::ConferirBancoRetorno(int numero) const {
    // Only CNAB 400 files are judged here; a CNAB 240 file gets the base's check.
    if (EhCnab240()) return TOrvoBancoClass::ConferirBancoRetorno(numero);
    if (numero != kNumeroPine) throw Exception(Boleto().NomeArqRetorno + u"não é um arquivo de retorno do Banco Pine");
}

void TOrvoBancoPine::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(109, 113);
    Boleto().DataArquivo = header.date(95, 100);
    // The document is taken from the first detail, so a file without details leaves it as it was.
    // Any kind other than 1 is read as a legal person.
    if (const auto detalhe = arquivo.FirstDetail()) {
        const TOrvoPessoa pessoa = detalhe->number(2, 3) == 1 ? pFisica : pJuridica;
        const DocumentoDoArquivo documento = LerDocumentoRetorno(*detalhe, 4, 17, pessoa);
        ConferirDocumentoRetorno(documento);
        AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = detalhe->Number()});
    }

    const TextView empresa = header.trimmed(27, 46);
    // Compared as text, with only outer blanks removed, so leading zeros count: 0123 does not
    // match 123. The comparison is skipped when the beneficiary is to be read from the file.
    if (!Boleto().LeCedenteRetorno && empresa != Trim(Cedente().CodigoCedente)) {
        throw Exception(u"Código da Empresa do arquivo inválido " + empresa + u" c:" + Cedente().CodigoCedente);
    }
    AdotarCedente({.Nome = header.trimmed(47, 76), .CodigoCedente = empresa});
}

void TOrvoBancoPine::AtribuirNossoNumeroRetorno(Line linha, TOrvoTitulo& titulo) const {
    // Ten digits only. In the remittance the check digit follows them in column 73, and it must
    // not become part of the number.
    titulo.SetNossoNumero(linha.whole(63, 72));
}

void TOrvoBancoPine::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    titulo.NumeroDocumento = linha.whole(38, 62);
    titulo.SetCarteira(linha.text(83, 85));
    AtribuirNossoNumeroRetorno(linha, titulo);
    titulo.CaracTitulo = CodigoToCaracTitulo(linha.at(108));
    LerOcorrencia(titulo, linha, 109, 110);
    titulo.DataOcorrencia = linha.date(111, 116);
    titulo.SeuNumero = linha.whole(117, 126);
    titulo.SetVencimento(linha.date(147, 152));
    titulo.SetValorDocumento(linha.cents(153, 165));
    titulo.EspecieDoc = CodigoToEspecieDoc(linha.number(174, 175));
    titulo.ValorAbatimento = linha.cents(228, 240);
    titulo.ValorDesconto = linha.cents(241, 253);
    // 254-266 already hold the interest of 267-279: a title of 39.114,90 paid with 1.499,38 of interest comes with
    // 40.614,28 there, and one paid without interest with its face value.
    titulo.ValorPago = titulo.ValorRecebido = linha.cents(254, 266);
    titulo.ValorMoraJuros = linha.cents(267, 279);
    titulo.DataCredito = linha.date(386, 391);
    LerMotivosRetorno400(linha, titulo);
}

void TOrvoBancoPine::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    const int ocorrencia = linha.number(109, 110);
    // Entry, write-off and instruction rejections. For any other occurrence the columns below are
    // not read as reasons.
    if (ocorrencia != 3 && ocorrencia != 15 && ocorrencia != 16) return;  // only rejections have reasons
    // Up to five reasons of two digits each, starting at 378, 380, 382, 384 and 386. A pair that
    // reads as zero is skipped without ending the search.
    for (int coluna = 378; coluna <= 386; coluna += 2) {
        if (linha.number(coluna, coluna + 1) > 0) AdicionarMotivo(titulo, linha.reason(coluna));
    }
}

}  // namespace pelmo
