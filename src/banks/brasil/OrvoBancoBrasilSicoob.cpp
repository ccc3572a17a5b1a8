/*
 * Builds the slip numbers and the CNAB 240 files of titles collected through a correspondent bank,
 * and reads that bank's returns. The agreement followed by a seven-digit number is the common
 * piece: the check digit, the barcode, the printed number and segment P all take it from one
 * method. A remittance has to be made in order, header, titles, trailer, because the header resets
 * the counters, each title adds to them and the trailer writes the total. For a return, the base
 * class reader runs with the correspondent's number in place of the bank's own.
 */
#include "banks/brasil/OrvoBancoBrasilSicoob.h"

#include "banks/brasil/FamiliaBrasil.h"
#include "model/OrvoBoleto.h"
#include "platform/ScopedValue.h"

namespace pelmo {
namespace {

// A species missing from this table is written to segment P as the title has it.
constexpr Especie kEspeciesSicoob[] = {
    {u"DM", u"02"}, {u"DS", u"04"}, {u"LC", u"07"}, {u"NP", u"12"}, {u"RC", u"17"}, {u"ND", u"19"}, {u"NS", u"20"},
};

/// Columns 118-133 have room for one charge: the fine or, without one, the interest.
void EscreverEncargoP(Record240& p, const TOrvoTitulo& titulo) {
    // Column 118 says how 119-133 are read: 3 for a percentage, 2 for an amount in cents, 1 for no
    // charge. Code and value must change together.
    if (titulo.TemMulta()) {
        p.text(118, 118, u"3");
        p.percent(119, 133, titulo.MultaEmPercentual(), u"PercentualMulta");
    } else if (titulo.ValorMoraJuros.IsPositive()) {
        p.text(118, 118, u"2");
        p.cents(119, 133, titulo.ValorMoraJuros, u"ValorMoraJuros");
    } else {
        p.text(118, 118, u"1");
        p.zeros(119, 133);
    }
}

}  // namespace

TOrvoBancoBrasilSICOOB::TOrvoBancoBrasilSICOOB(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 1;
    fpDigito = 9;
    fpNome = u"Banco do Brasil";
    // The slip belongs to bank 1, but the files carry this number: the header writes it, and
    // LerRetorno240 puts it in the place of fpNumero while reading.
    fpNumeroCorrespondente = 756;
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorInicial = 9;
    fpModuloMultiplicadorFinal = 2;
}

// ---- The slip

Text TOrvoBancoBrasilSICOOB::MontarNossoNumeroConvenio(const TOrvoTitulo& titulo) const {
    // Ten digits of agreement and seven of number make 17: 0001234567 and 0000045 give
    // 00012345670000045. The same title comes back from a return as 00000012345670000045; its
    // prefix matches, so only the last seven digits are used and the agreement is not repeated.
    const Text convenio = FitDigits(Cedente().Convenio, 10, u"Convenio");
    const Text& numero = titulo.NossoNumero();
    // A return file gives 20 digits, the agreement among them.
    const bool completo = numero.size() == 20 && numero.starts_with(u"000" + convenio);
    return convenio + (completo ? Text(RightText(numero, 7)) : FitDigits(numero, 7, u"NossoNumero"));
}

Text TOrvoBancoBrasilSICOOB::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroConvenio(titulo);
}

Text TOrvoBancoBrasilSICOOB::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    // The remainder keeps the digit to one figure: a ModuloFinal of 10 gives 0, and 7 stays 7.
    return IntToStr(calculo.ModuloFinal % 10);
}

Text TOrvoBancoBrasilSICOOB::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // Six zeros, the 17 digits and a two-digit wallet fill the 25 positions of the barcode's free
    // field.
    return Concat({u"000000", MontarNossoNumeroConvenio(titulo), PadRightText(titulo.Carteira(), 2, u'0')});
}

Text TOrvoBancoBrasilSICOOB::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return MontarNossoNumeroConvenio(titulo);
}

Text TOrvoBancoBrasilSICOOB::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return AgenciaEContaEmOitoDigitos(Cedente());
}

// ---- The remittance

Text TOrvoBancoBrasilSICOOB::GerarRegistroHeader240(int NumeroRemessa) {
    // The counters must be reset before the first title is added, or the trailer would carry over
    // the totals of an earlier file.
    ZerarContadores();
    const TOrvoCedente& cedente = Cedente();

    Record240 header;
    header.number(1, 3, fpNumeroCorrespondente);
    header.text(4, 16, u"00001R0000000");
    header.digits(19, 22, cedente.Agencia(), u"Agencia");
    header.zeroFilled(23, 29, cedente.CodigoTransmissao, u"CodigoTransmissao");
    // Only the account number is reduced to digits. The check digit is joined afterwards, so an X
    // in it is kept.
    header.zeroFilled(30, 40, DigitsOnly(cedente.Conta()) + cedente.ContaDigito, u"Conta");
    header.text(71, 100, RemoveAccents(UpperCaseLatin(cedente.Nome)));
    header.count(181, 188, NumeroRemessa, u"NumeroRemessa");
    header.date(189, 196, Now());
    header.zeros(197, 207);
    return std::move(header).str();
}

Text TOrvoBancoBrasilSICOOB::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    // The title is added only after both segments are built, so one that throws on a field does
    // not enter the trailer's total.
    SomarTitulo(titulo);
    return JoinRecords(p, q);
}

Record240 TOrvoBancoBrasilSICOOB::NovoDetalhe(TextView letra, const TOrvoTitulo& titulo) {
    Record240 segment = NovoSegmento(letra, CodigoComando(Comandos(), titulo));
    // This must follow NovoSegmento, whose bank and batch it overwrites.
    segment.zeros(1, 7);  // neither bank nor batch
    return segment;
}

Record240 TOrvoBancoBrasilSICOOB::SegmentoP(const TOrvoTitulo& titulo) {
    const Text nossoNumero = MontarNossoNumeroConvenio(titulo);
    if (nossoNumero.size() > 17)
        throw EFieldError(u"O campo NossoNumero (17 dígitos) não comporta o valor " + nossoNumero);
    // Maturity on the 10th and protest on the 15th give 5 days and a 1 in column 221. Without a
    // protest date both the flag and the days are 0.
    const int diasProtesto =
        titulo.DataProtesto().IsSet() ? DaysBetween(titulo.Vencimento(), titulo.DataProtesto()) : 0;

    Record240 p = NovoDetalhe(u"P", titulo);
    p.text(41, 57, PadRightText(nossoNumero, 17, u'0'));
    p.text(58, 58, u"9");
    p.text(59, 60, BuscarEspecie(kEspeciesSicoob, titulo.EspecieDoc).value_or(titulo.EspecieDoc));
    p.text(61, 61, u"2");
    p.text(63, 77, titulo.SeuNumero);
    p.date(78, 85, titulo.Vencimento());
    p.cents(86, 100, titulo.ValorDocumento(), u"ValorDocumento");
    p.zeros(101, 106);
    p.text(107, 107, AceiteToCodigo(titulo));
    p.date(110, 117, titulo.DataProcessamento);
    EscreverEncargoP(p, titulo);
    p.zeros(134, 142);
    p.date(143, 150, MontarDataDesconto(titulo));
    p.cents(151, 165, titulo.ValorDesconto, u"ValorDesconto");
    p.cents(181, 195, titulo.ValorAbatimento, u"ValorAbatimento");
    p.text(196, 220, titulo.NumeroDocumento);
    p.text(221, 221, diasProtesto > 0 ? u"1" : u"0");
    p.count(222, 223, diasProtesto, u"DiasDeProtesto");
    p.zeros(224, 227);
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 240);
    return p;
}

Record240 TOrvoBancoBrasilSICOOB::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;
    const TOrvoSacadoAvalista& avalista = *sacado.SacadoAvalista;
    // The comma comes with the complement, so an address without one ends at the number: "Rua A,
    // 10", but "Rua A, 10, Sala 2".
    const Text complemento = sacado.Complemento.empty() ? Text{} : u", " + sacado.Complemento;

    Record240 q = NovoDetalhe(u"Q", titulo);
    q.text(18, 19, TipoInscricaoDe(sacado) == pFisica ? u"01" : u"02");
    q.document(20, 33, sacado.CNPJCPF);
    q.text(34, 73, sacado.NomeSacado);
    q.text(74, 113, sacado.Logradouro + u", " + sacado.Numero + complemento);
    q.text(114, 128, sacado.Bairro);
    q.digits(129, 136, sacado.CEP);
    q.text(137, 151, sacado.Cidade);
    q.text(152, 153, sacado.UF);
    const TOrvoPessoa tipoAvalista = TipoInscricaoDe(avalista);
    // The missing document is tested first, since the kind alone does not tell that there is no
    // guarantor. Code 09 is left for a document that is neither kind.
    q.text(154, 155,
           !avalista.TemInscricao()    ? u"00"
           : tipoAvalista == pFisica   ? u"01"
           : tipoAvalista == pJuridica ? u"02"
                                       : u"09");
    q.document(156, 169, avalista.CNPJCPF);
    q.text(170, 209, avalista.NomeAvalista);
    return q;
}

Text TOrvoBancoBrasilSICOOB::GerarRegistroTrailler240(const Lines& ARemessa) {
    Record240 trailer;
    trailer.text(1, 8, u"00000005");
    // Each title is one entry holding two records, P and Q, while header and trailer are one
    // record each. With the header and 3 titles there are 4 entries, and 2 x 4 = 8 is 1 + 6 + 1.
    // This holds only while ARemessa has the header but not yet the trailer.
    trailer.count(18, 23, 2 * std::ssize(ARemessa), u"quantidade de registros do arquivo");
    trailer.cents(24, 40, fpVlrRegsCobranca, u"valor total dos títulos");
    trailer.zeros(41, 46);
    return std::move(trailer).str();
}

// ---- The return

void TOrvoBancoBrasilSICOOB::LerRetorno240(const ReturnFile& arquivo) {
    const ScopedValue remetente(fpNumero, fpNumeroCorrespondente);  // the file comes from the correspondent
    // The return gives the number in 20 columns, more than the 7 allowed on the slip.
    const ScopedValue tamanho(fpTamanhoMaximoNossoNum, 20);
    TOrvoBancoClass::LerRetorno240(arquivo);
}

void TOrvoBancoBrasilSICOOB::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(158, 163);
    Boleto().DataArquivo = header.date(189, 196);
    AdotarCedente({.Nome = header.trimmed(71, 100)});

    // Only the details carry the document; a day without movement has none.
    if (arquivo.Body().empty()) return;
    const Line detalhe = arquivo.Body().front();
    // Any value other than 1 is taken as a company.
    const TOrvoPessoa pessoa = detalhe.number(134, 135) == 1 ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(detalhe, 136, 149, pessoa);
    // The document is compared before it is adopted; afterwards it would only be compared with
    // itself.
    ConferirDocumentoRetorno(documento);
    if (!documento.empty()) AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = detalhe.Number()});
}

void TOrvoBancoBrasilSICOOB::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetNossoNumero(linha.whole(38, 57));
    titulo.SetCarteira(linha.text(58, 59));
    titulo.NumeroDocumento = linha.whole(60, 74);
    titulo.SetVencimento(linha.date(75, 82));
    titulo.SetValorDocumento(linha.cents(83, 97));
    titulo.SeuNumero = linha.whole(106, 130);
    titulo.ValorDespesaCobranca = linha.cents(200, 214);
    // Five reasons of two columns each, from 215-216 to 223-224; blank ones are skipped.
    for (int coluna = 215; coluna <= 223; coluna += 2) {
        if (!linha.trimmed(coluna, coluna + 1).empty()) AdicionarMotivo(titulo, linha.reason(coluna));
    }
}

void TOrvoBancoBrasilSICOOB::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    // The base class reads first, so that the assignments below replace what it took from the same
    // columns.
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    // The amount received is taken from the columns where FEBRABAN has the IOF. No IOF or other expenses are read.
    titulo.ValorRecebido = linha.cents(63, 77);
    // Clearing both keeps the received amount from being counted a second time as IOF.
    titulo.ValorIOF = titulo.ValorOutrasDespesas = {};
}

}  // namespace pelmo
