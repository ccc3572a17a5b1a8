/*
 * Builds Sicoob's parts of the payment slip and reads the headers and titles of its CNAB 400 and
 * CNAB 240 return files. The constructor fixes the bank's constants, among them the length of a
 * title's number. On the slip, the check digit is the shared piece: both the barcode's free field
 * and the printed number compute it again from the agency, the beneficiary's code and the title's
 * number. On a return, the header methods fill the slip component and either store or compare the
 * beneficiary, while the detail and segment methods fill one title from one line.
 */
#include "banks/bancoob/OrvoBancoBancoob.h"

#include <algorithm>

#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoBancoob::TOrvoBancoob(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 756;
    fpDigito = 0;
    fpNome = u"SICOOB";
    // Counts the digits without the check digit. LerDetalheRetorno400 cuts the file's number to
    // this length, and the literal widths 7 in the check digit and 8 in the barcode have to agree
    // with it.
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoCarteira = 1;
    fpTamanhoConta = 12;
    // The same three codes that MontarCodigoMoraJuros chooses from when the title brings none.
    fpCodigosMoraAceitos = u"012";
    fpLayoutVersaoArquivo = 81;
    fpLayoutVersaoLote = 40;
}

// ---- The slip

Text TOrvoBancoob::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    // The weights repeat over 21 digits. Agency 0001, code 0000000019 and number 0000021 give 7 +
    // 3 + 9 + 14 + 3 = 36; 36 % 11 is 3, so the digit is 11 - 3 = 8.
    constexpr int kPesos[] = {3, 1, 9, 7};  // from the left
    Text numero;
    numero.reserve(4 + 10 + 7);
    Cedente().AppendDigitosAgencia(numero, 4);
    // The fixed widths keep each digit under its weight: a field one place shorter would shift the
    // weights of all that follows it.
    AppendDigits(numero, Trim(Cedente().CodigoCedente), 10, u"CodigoCedente");
    AppendDigits(numero, Trim(titulo.NossoNumero()), 7, u"NossoNumero");
    int soma = 0;
    std::size_t peso = 0;
    for (const char16_t& c : numero) {
        if (!IsDigit(c)) StrToInt(TextView(&c, 1));  // which refuses it by name, as it does any other number
        soma += (c - u'0') * kPesos[peso];
        peso = (peso + 1) % std::size(kPesos);
    }
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one character, so both become
    // 0.
    return Text(1, static_cast<char16_t>(u'0' + (soma % 11 < 2 ? 0 : 11 - soma % 11)));
}

Text TOrvoBancoob::Parcela(const TOrvoTitulo& titulo, int largura) {
    return FitCount(std::max(titulo.Parcela(), 1), largura, u"Parcela");
}

Text TOrvoBancoob::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    const Text numero = Concat({titulo.NossoNumero(), CalcularDigitoVerificador(titulo)});
    // Compared as text, so "01" is refused as well. The digit above is computed first, so a number
    // it cannot use raises before this check does.
    if (titulo.Carteira() != u"1" && titulo.Carteira() != u"3") {
        throw Exception(u"Carteira Inválida.\r\nUtilize \"1\" ou \"3\".");
    }
    // The 25 positions are wallet 1, agency 4, modality 2, code 7, number with its digit 8 and
    // instalment 3.
    Text campo;
    campo.reserve(25);
    campo.append(titulo.Carteira());
    cedente.AppendDigitosAgencia(campo, 4);
    AppendDigits(campo, cedente.Modalidade, 2, u"Modalidade");
    AppendDigits(campo, Trim(cedente.CodigoCedente), 7, u"CodigoCedente");
    AppendDigits(campo, Trim(numero), 8, u"NossoNumero");
    campo.append(Parcela(titulo, 3));
    return campo;
}

Text TOrvoBancoob::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoob::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    // The code's last character is its digit.
    const TextView codigo = Cedente().CodigoCedente;
    // An empty code has to stay at 0, since size() - 1 would wrap round and substr would throw.
    // Code "123456" splits into "12345" and "6".
    const std::size_t digito = codigo.empty() ? 0 : codigo.size() - 1;
    return Concat({Cedente().Agencia(), u"/", codigo.substr(0, digito), u"-", codigo.substr(digito)});
}

// ---- The CNAB 400 return

void TOrvoBancoob::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    if (header.text(1, 9) != u"02RETORNO") RecusarRetorno();
    // The cooperative and the beneficiary's code with its digit, where the remittance header has them.
    ValidarDadosRetorno(header.text(27, 30), header.text(32, 40), {}, true);
    Boleto().DataArquivo = header.date(95, 100);
    Boleto().NumeroArquivo = header.number(101, 107);
    // The cooperative and the code that a reading without `LeCedenteRetorno` compares, so that the file reads the same
    // again; the barcode takes the code's first seven characters, which must not be the field's zeros.
    TextView codigo = header.trimmed(32, 40);
    while (codigo.size() > 7 && codigo.front() == u'0') codigo.remove_prefix(1);
    // Field "000123456" has lost two zeros by now and arrives as "0123456"; "012345678" loses one
    // and keeps eight characters. This call comes before the search for a detail, so a file
    // without movement still supplies name, agency and code.
    AdotarCedente({.Nome = header.trimmed(47, 76), .Agencia = header.trimmed(27, 30), .CodigoCedente = codigo});

    // Only the details carry the account and the document; a day without movement has none.
    const auto detalhe = arquivo.FirstDetail();
    if (!detalhe) return;
    Boleto().DataCreditoLanc = detalhe->date(111, 116);
    // Both 1 and 11 stand for a person; whatever else the columns hold counts as a company. The
    // kind is settled first because reading the document depends on it.
    const int inscricao = detalhe->number(2, 3);
    const TOrvoPessoa pessoa = inscricao == 1 || inscricao == 11 ? pFisica : pJuridica;
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = LerDocumentoRetorno(*detalhe, 4, 17, pessoa),
                   .Agencia = detalhe->trimmed(18, 21),
                   .AgenciaDigito = detalhe->trimmed(22, 22),
                   .Conta = detalhe->trimmed(23, 30),
                   .ContaDigito = detalhe->trimmed(31, 31),
                   .Linha = detalhe->Number()});
}

void TOrvoBancoob::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    // The remittance writes number and digit into 63-74, so 63-73 leave the digit out. From
    // "00000000021" the last seven characters give "0000021".
    titulo.SetNossoNumero(RightText(linha.whole(63, 73), fpTamanhoMaximoNossoNum));
    titulo.SetCarteira(linha.text(86, 88));
    titulo.DataCredito = linha.date(176, 181);
    titulo.ValorDespesaCobranca = linha.cents(182, 188);
    titulo.ValorOutrasDespesas = linha.cents(189, 201);
    LerValores400(linha, titulo);
}

// ---- The CNAB 240 return

void TOrvoBancoob::LerHeaderRetorno240(const ReturnFile& arquivo) {
    TOrvoBoleto& boleto = Boleto();
    const Line header = arquivo.Header();
    const Line lote = arquivo.BatchHeader();
    boleto.DataArquivo = header.date(144, 151);
    boleto.NumeroArquivo = header.number(158, 163);
    // A batch header without a date leaves the credit date as it was.
    if (const TDateTime data = lote.date(200, 207); data.IsSet()) boleto.DataCreditoLanc = data;

    // Has to run before the document is read, because LerDocumentoRetorno takes the kind from the
    // beneficiary. A blank column keeps the kind already set there.
    if (lote.at(18) != u' ') AdotarCedente({.TipoInscricao = lote.at(18) == u'1' ? pFisica : pJuridica});
    const DocumentoDoArquivo documento = LerDocumentoRetorno(lote, 19, 33, Cedente().TipoInscricao);
    // The barcode takes the code's first seven characters, which must not be the field's zeros.
    TextView codigo = header.trimmed(59, 71);
    while (codigo.size() > 7 && codigo.front() == u'0') codigo.remove_prefix(1);

    // Account and code come from the same columns: 59-70 are the account, 71 its digit, and the
    // code is all thirteen with the surplus zeros removed.
    const CedenteDoArquivo cedente{.CNPJCPF = documento,
                                   .Nome = header.trimmed(73, 102),
                                   .Agencia = header.trimmed(53, 57),
                                   .AgenciaDigito = u"0",
                                   .Conta = header.trimmed(59, 70),
                                   .ContaDigito = header.trimmed(71, 71),
                                   .CodigoCedente = codigo};
    // Either the file's beneficiary is stored, or it is compared with the configured one and a
    // mismatch raises.
    boleto.LeCedenteRetorno ? GuardarCedente(cedente) : ConferirCedente240(cedente);
    // Runs after both branches, so a configured account loses its leading zeros too:
    // "000000012345" becomes "12345".
    Cedente().SetConta(Text(StripLeadingZeros(Cedente().Conta())));
}

void TOrvoBancoob::ConferirCedente240(const CedenteDoArquivo& arquivo) const {
    const TOrvoCedente& cedente = Cedente();
    ConferirDocumentoRetorno(arquivo.CNPJCPF, u"CNPJ\\CPF do arquivo inválido");
    if (const Text agencia = DigitsOnly(cedente.Agencia()); !SameNumber(arquivo.Agencia, agencia)) {
        throw Exception(u"Agencia do arquivo " + arquivo.Agencia + u" inválida, config " + agencia);
    }
    const Text conta = DigitsOnly(cedente.Conta());
    // The digit is compared as text, and just with the first character of the configured one.
    if (!SameNumber(arquivo.Conta, conta) || arquivo.ContaDigito != LeftText(cedente.ContaDigito, 1)) {
        throw Exception(u"Conta do arquivo " + arquivo.Conta + u" inválida, config " + conta);
    }
}

void TOrvoBancoob::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    const int movimento = linha.number(16, 17);
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetNossoNumero(linha.whole(40, 46));
    titulo.SetCarteira(linha.text(58, 58));
    titulo.NumeroDocumento = linha.whole(59, 73);
    LerTituloESacadoT(linha, titulo);
    // The first reason of a payment or a write-off is its channel.
    if (movimento == 6 || movimento == 9 || movimento == 17) titulo.CodigoLiquidacao = linha.code(214, 215);
    // Five reasons of two columns each, from 214-215 to 222-223. Zero marks an unused place and is
    // skipped. For the three movements above, the channel is added here as a reason too.
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        if (const int motivo = linha.number(coluna, coluna + 1)) AdicionarMotivo(titulo, DoisDigitos(motivo));
    }
}

void TOrvoBancoob::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
