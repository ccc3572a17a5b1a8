// The headers and trailers that most banks share, and the remittance's file name.

#include "model/OrvoBoleto.h"
#include "platform/files/Files.h"

namespace pelmo {

// A name given by the user is taken even if that file exists. Otherwise the name has the day, the
// month and a free number: on 5 March, cb050301.rem, then cb050302.rem.
Text TOrvoBancoClass::CalcularNomeArquivoRemessa() const {
    if (!Boleto().NomeArqRemessa.empty()) return NoDiretorioRemessa(Boleto().NomeArqRemessa);
    return PrimeiroNomeLivre(u"cb" + FormatDateTime(u"ddmm", Now()), u".rem");
}

Text TOrvoBancoClass::NoDiretorioRemessa(TextView nome) const {
    return Boleto().DirArqRemessa + os::kPathSeparator + nome;
}

Text TOrvoBancoClass::PrimeiroNomeLivre(TextView prefixo, TextView extensao) const {
    for (int numero = 1; numero <= 99; ++numero) {
        Text nome = NoDiretorioRemessa(prefixo + ZeroPadInt(numero, 2) + extensao);
        // Only looks and does not create the file, so a second call before the first file is
        // written returns the same name.
        if (!FileExists(nome)) return nome;
    }
    throw Exception(u"Os 99 nomes de arquivo de remessa do dia já existem em:\r\n" + Boleto().DirArqRemessa);
}

// The counters belong to one remittance: both headers clear them before the first title, and the
// CNAB 240 trailer clears them once it has used them.
void TOrvoBancoClass::ZerarContadores() {
    fpQtdRegsLote = 0;
    fpQtdRegsCobranca = 0;
    fpVlrRegsCobranca = {};
}

// To be called once for each title sent; MontarTraillerLote240 writes this count and sum.
void TOrvoBancoClass::SomarTitulo(const TOrvoTitulo& titulo) {
    ++fpQtdRegsCobranca;
    fpVlrRegsCobranca += titulo.ValorDocumento();
}

// ---- CNAB 400

void TOrvoBancoClass::GerarRegistroHeader400(int NumeroRemessa, Lines& ARemessa) {
    ZerarContadores();
    fpNumeroRemessa = NumeroRemessa;
    // Added without AppendNumbered because NovoHeader400 has already written its sequence number,
    // 1.
    ARemessa.push_back(MontarHeader400(NumeroRemessa).str());
}

Record400 TOrvoBancoClass::NovoHeader400() const {
    Record400 header;
    header.text(1, 11, u"01REMESSA01");
    header.text(12, 26, u"COBRANCA");
    header.text(47, 76, Cedente().Nome);
    header.number(77, 79, fpNumero);
    header.text(80, 94, fpNome);
    header.date(95, 100, Now());
    header.number(395, 400, 1);
    return header;
}

Record TOrvoBancoClass::MontarHeader400(int NumeroRemessa) const {
    Record400 header = NovoHeader400();
    // The return's header is compared with this same code, zero-filled to 20, in
    // LerEmpresaRetorno400.
    header.zeroFilled(27, 46, Cedente().CodigoCedente, u"CodigoCedente");
    header.rightAligned(108, 110, fpCodParametroMovimento);
    header.count(111, 117, NumeroRemessa, u"NumeroRemessa");
    // Last, so that it also covers the names that NovoHeader400 wrote.
    header.upperCase();
    return header;
}

void TOrvoBancoClass::GerarRegistroTransacao400(TOrvoTitulo&, Lines&) {
    throw Exception(u"Remessa CNAB400 não disponível para o banco " + fpNome);
}

std::optional<Record400> TOrvoBancoClass::GerarRegistroMensagem400(const TOrvoTitulo& titulo) const {
    if (titulo.Mensagem->size() <= 1) return std::nullopt;
    // Taken from the same method as any other use of the number in a remittance, so it is zeros
    // here too when the bank issues the slip.
    const NossoNumeroRemessa nossoNumero = MontarNossoNumeroRemessa(titulo);

    Record400 message;
    message.text(1, 1, u"2");
    message.text(2, 81, titulo.LinhaMensagem(1));
    message.text(82, 161, titulo.LinhaMensagem(2));
    message.text(162, 241, titulo.LinhaMensagem(3));
    message.text(242, 321, titulo.LinhaMensagem(4));
    message.zeros(322, 359);  // second and third discounts
    message.number(367, 369, titulo.Carteira());
    message.digits(370, 374, Cedente().Agencia(), u"Agencia");
    message.digits(375, 381, Cedente().Conta(), u"Conta");
    message.zeroFilled(382, 382, Trim(Cedente().ContaDigito));
    message.zeroFilled(383, 393, nossoNumero.Numero, u"NossoNumero");
    message.zeroFilled(394, 394, nossoNumero.Digito);
    // Columns 395-400 are not filled here: the record still needs its sequence number when it is
    // added.
    return message;
}

void TOrvoBancoClass::GerarRegistroTrailler400(Lines& ARemessa) {
    AppendNumbered(ARemessa, MontarTrailler400());
}

Record400 TOrvoBancoClass::MontarTrailler400() const {
    Record400 trailer;
    trailer.text(1, 1, u"9");
    return trailer;
}

// ---- CNAB 240

Record240 TOrvoBancoClass::NovoRegistro240(int lote, TextView tipo) const {
    // These eight columns open every CNAB 240 record: batch 0 is the file's header, 1 the only
    // batch and 9999 the file's trailer.
    Record240 record;
    record.number(1, 3, fpNumero);
    record.number(4, 7, lote);
    record.text(8, 8, tipo);
    return record;
}

// Each call takes the next number in the batch, starting at 1, and the trailers count by it. A
// segment made but not written would leave a gap and a total too high.
Record240 TOrvoBancoClass::NovoSegmento(TextView letra, TextView movimento) {
    Record240 segment = NovoRegistro240(1, u"3");
    segment.count(9, 13, ++fpQtdRegsLote, u"sequencial do registro no lote");
    segment.text(14, 14, letra);
    segment.text(16, 17, movimento);
    return segment;
}

Text TOrvoBancoClass::GerarRegistroHeader240(int NumeroRemessa) {
    ZerarContadores();
    return JoinRecords(MontarHeaderArquivo240(NumeroRemessa), MontarHeaderLote240(NumeroRemessa));
}

Record240 TOrvoBancoClass::MontarHeaderArquivo240(int NumeroRemessa) const {
    // Read once, so that date and time belong to the same moment even at midnight.
    const TDateTime now = Now();
    Record240 header = NovoRegistro240(0, u"0");
    header.text(18, 18, TipoInscricaoHeader240ToCodigo());
    header.document(19, 32, Cedente().CNPJCPF());
    header.text(33, 52, MontarCampoConvenio(20));
    header.digits(53, 57, Cedente().Agencia(), u"Agencia");
    header.text(58, 58, MontarCampoAgenciaDigito());
    EscreverConta240(header, 59);
    header.text(73, 102, Cedente().Nome);
    header.text(103, 132, fpNome);
    header.text(143, 143, u"1");  // a remittance
    header.date(144, 151, now);
    header.time(152, 157, now);
    header.count(158, 163, NumeroRemessa, u"NumeroRemessa");
    header.number(164, 166, fpLayoutVersaoArquivo);
    header.zeroFilled(167, 171, fpDensidadeGravacao);
    header.text(172, 240, MontarUsoReservadoHeader240());
    return header;
}

Record240 TOrvoBancoClass::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = NovoRegistro240(1, u"1");
    header.text(9, 11, u"R01");  // a remittance of the collection service
    header.number(14, 16, fpLayoutVersaoLote);
    header.text(18, 18, TipoInscricaoHeader240ToCodigo());
    // One column wider than in the file's header, which moves the agreement, the agency and the
    // account one column to the right.
    header.document(19, 33, Cedente().CNPJCPF());
    header.text(34, 53, MontarCampoConvenio(20));
    header.zeroFilled(54, 58, Cedente().Agencia(), u"Agencia");
    header.text(59, 59, MontarCampoAgenciaDigito());
    EscreverConta240(header, 60);
    header.text(74, 103, Cedente().Nome);
    header.count(184, 191, NumeroRemessa, u"NumeroRemessa");
    header.date(192, 199, Now());
    header.zeros(200, 207);  // credit date
    return header;
}

// Fills 14 columns in one of two ways. From 59, an alternative code takes 59-72; without one, the
// account takes 59-70, its digit 71 and the digit of agency and account 72.
void TOrvoBancoClass::EscreverConta240(Record240& header, int primeira) const {
    const Text alternativa = ContaAlternativaHeader240();
    // A code taken from a CNAB 400 return comes zero-filled to 20.
    const TextView codigo = StripLeadingZeros(Trim(alternativa), 14);
    if (!codigo.empty()) return header.zeroFilled(primeira, primeira + 13, codigo, u"CodigoCedente");
    header.zeroFilled(primeira, primeira + 11, Cedente().Conta(), u"Conta");
    header.text(primeira + 12, primeira + 12, MontarCampoContaDigito());
    header.text(primeira + 13, primeira + 13, MontarCampoDigitoAgenciaConta());
}

Text TOrvoBancoClass::GerarRegistroTransacao240(TOrvoTitulo&) {
    throw Exception(u"Remessa CNAB240 não disponível para o banco " + fpNome);
}

// The first entry is the header and each other one a title: 5 uncounted entries make 4 titles and
// 12 detail records, which the trailers raise to 14 for the batch and 16 for the file.
Text TOrvoBancoClass::GerarRegistroTrailler240(const Lines& ARemessa) {
    // Details that came from elsewhere were not counted: take each for the usual P, Q and R.
    if (fpQtdRegsLote == 0 && !ARemessa.empty()) fpQtdRegsLote = 3 * static_cast<int>(ARemessa.size() - 1);
    Text trailers = JoinRecords(MontarTraillerLote240(), MontarTraillerArquivo240());
    // Only after both trailers are built, since they read these counters.
    ZerarContadores();
    return trailers;
}

Record240 TOrvoBancoClass::MontarTraillerLote240() const {
    Record240 trailer = NovoRegistro240(1, u"5");
    // The segments plus the batch's own header and trailer.
    trailer.count(18, 23, fpQtdRegsLote + 2, u"quantidade de registros do lote");
    trailer.count(24, 29, fpQtdRegsCobranca, u"quantidade de títulos");
    trailer.cents(30, 46, fpVlrRegsCobranca, u"valor total dos títulos");
    trailer.zeros(47, 115);  // the same two for linked, pledged and discounted titles
    return trailer;
}

Record240 TOrvoBancoClass::MontarTraillerArquivo240() const {
    Record240 trailer = NovoRegistro240(9999, u"9");
    trailer.number(18, 23, 1);  // batches
    // The batch's two records and the file's two, on top of the segments.
    trailer.count(24, 29, fpQtdRegsLote + 4, u"quantidade de registros do arquivo");
    trailer.zeros(30, 35);
    return trailer;
}

// Filled with zeros on the left: 7 characters in a width of 20 get 13 zeros.
Text TOrvoBancoClass::MontarCampoConvenio(int largura) const {
    return PadLeftText(FitIdentifier(Cedente().Convenio, largura, u"Convenio"), largura, u'0');
}

Text TOrvoBancoClass::MontarCampoAgenciaDigito() const {
    // A missing digit goes as "0", not as a blank.
    return PadLeftText(Cedente().AgenciaDigito, 1, u'0');
}

Text TOrvoBancoClass::MontarCampoContaDigito() const {
    return PadLeftText(Cedente().ContaDigito, 1, u'0');
}

Text TOrvoBancoClass::MontarCampoDigitoAgenciaConta() const {
    return PadLeftText(Cedente().DigitoVerificadorAgenciaConta, 1);
}

Text TOrvoBancoClass::MontarUsoReservadoHeader240() const {
    // 20 and 49 make the 69 columns of 172-240.
    return SpaceString(20) + PadRightText(u"REMESSA-PRODUCAO", 49);
}

Text TOrvoBancoClass::ContaAlternativaHeader240() const {
    // Empty means that the header carries the agency's account. LerHeaderRetorno240 asks this too,
    // to know whether the return's columns hold an account or a beneficiary code, so a change here
    // affects both directions.
    return {};
}

}  // namespace pelmo
