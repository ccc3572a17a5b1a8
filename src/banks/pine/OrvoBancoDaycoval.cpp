/*
 * Builds the slip fields and the CNAB 400 remittance for this bank, and reads its CNAB 400 return.
 * The check digit feeds both the free field and the printed number, while the detail record
 * carries the number without it. On the return side the header reader checks the company code and
 * the beneficiary's document before adopting them, and the detail reader fills a title from fixed
 * columns. The code tables it relies on are defined in a separate source file.
 */
#include "banks/pine/OrvoBancoDaycoval.h"

#include "banks/common/Cnab400.h"
#include "banks/itau/FamiliaItau.h"
#include "banks/pine/FamiliaPine.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoBancoDaycoval::TOrvoBancoDaycoval(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 707;
    fpDigito = 2;
    fpNome = u"Banco Daycoval";
    // Also sets how many columns LerDetalheRetorno400 reads for the number, so changing it shifts
    // what is taken from a return.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

// ---- The slip

Text TOrvoBancoDaycoval::Agencia() const {
    return FitIdentifier(Cedente().Agencia(), 4, u"Agencia");
}

Text TOrvoBancoDaycoval::NossoNumeroCompleto(const TOrvoTitulo& titulo) const {
    return FitDigits(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, u"NossoNumero");
}

Text TOrvoBancoDaycoval::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    const Text numero = titulo.Carteira() + NossoNumeroCompleto(titulo);
    // The wallet decides whether the agency counts. With agency 0001, a three-digit wallet and a
    // ten-digit number, the digit is taken over 13 digits for the wallets that DigitoSoDaCarteira
    // accepts and over 17 for the others.
    return Modulo10(DigitoSoDaCarteira(titulo.Carteira()) ? numero : Agencia() + numero).ToText();
}

Text TOrvoBancoDaycoval::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    // 4 + 3 + 7 + 10 + 1 = 25, the length of a boleto's free field, provided the wallet has its
    // three digits.
    return Concat({Agencia(), titulo.Carteira(), FitIdentifier(Cedente().Operacao, 7, u"Operacao"),
                   FitDigits(titulo.NossoNumero(), 10, u"NossoNumero"), CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoDaycoval::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.Carteira(), u"/", NossoNumeroCompleto(titulo), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- The remittance

Record TOrvoBancoDaycoval::MontarHeader400(int) const {
    // The remittance number is not used: the parameter has no name, and nothing here writes it.
    Record400 header = NovoHeader400();
    header.text(27, 46, Cedente().CodigoCedente, u"CodigoCedente");
    header.upperCase();
    return header;
}

void TOrvoBancoDaycoval::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // The detail goes first and its invoices follow, because records are numbered in the order
    // they are appended.
    AppendNumbered(ARemessa, Detalhe400(titulo));
    GerarRegistrosNotaFiscal(titulo, ARemessa);
}

Record400 TOrvoBancoDaycoval::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;

    Record400 detail = NovoDetalhePine(Cedente());
    detail.text(38, 62, titulo.SeuNumero);
    detail.text(63, 70, FitDigits(titulo.NossoNumero(), 8, u"NossoNumero"));
    detail.text(108, 108, u"6");
    detail.text(109, 110, CodigoMovimentoRemessa(titulo.OcorrenciaOriginal.Tipo));
    EscreverDocumento400(detail, titulo);
    // Has to follow EscreverDocumento400, so that the end of SeuNumero stands in these columns
    // whatever that call wrote. "PEDIDO-2024-001" leaves "O-2024-001" here, while 38-62 has room
    // for all 15 characters.
    detail.text(111, 120, RightText(titulo.SeuNumero, 10));
    detail.number(140, 142, fpNumero);
    detail.zeros(143, 147);  // collecting agency
    detail.text(148, 149, EspecieDocToCodigoRemessa(titulo.EspecieDoc));
    detail.text(150, 150, u"N");
    detail.zeros(157, 173);  // instructions and interest
    detail.date(174, 179, titulo.DataDesconto);
    detail.cents(180, 192, titulo.ValorDesconto, u"ValorDesconto");
    detail.zeros(193, 218);  // IOF and rebate
    const TOrvoPessoa pessoa = TipoInscricaoDe(sacado);
    // Any payer who is neither a natural nor a legal person goes out as 03.
    detail.text(219, 220, pessoa == pFisica ? u"01" : pessoa == pJuridica ? u"02" : u"03");
    detail.document(221, 234, sacado.CNPJCPF);
    detail.text(235, 264, sacado.NomeSacado);
    EscreverEndereco400(detail, 275, sacado);
    detail.text(327, 334, PadRightText(DigitsOnly(sacado.CEP), 8, u'0'));
    detail.text(352, 381, sacado.Avalista());
    // Two columns, so the protest can lie at most 99 days after the due date.
    detail.count(392, 393, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    detail.zeros(394, 394);
    detail.upperCase();
    return detail;
}

// ---- The return

void TOrvoBancoDaycoval::ConferirBancoRetorno(int numero) const {
    // Only CNAB 400 files are judged here; a CNAB 240 file gets the base's check.
    if (EhCnab240()) return TOrvoBancoClass::ConferirBancoRetorno(numero);
    if (numero != fpNumero) throw Exception(Boleto().NomeArqRetorno + u" não é um arquivo de retorno do " + fpNome);
}

void TOrvoBancoDaycoval::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(109, 113);
    Boleto().DataArquivo = header.date(95, 100);

    const TextView empresa = header.trimmed(27, 46);
    // Both codes are zero-filled to 20 before they are compared, so 123 matches a code sent with
    // leading zeros. When the beneficiary is to be read from the file, no comparison is made.
    if (!Boleto().LeCedenteRetorno && ZeroPadText(empresa, 20) != ZeroPadText(Cedente().CodigoCedente, 20)) {
        throw Exception(u"Código da Empresa do arquivo inválido.");
    }
    AdotarCedente({.Nome = header.trimmed(47, 76), .CodigoCedente = empresa});
    // The document is taken from the first detail, so a file without details leaves it as it was.
    // Kind 1 is a natural person and any other value a legal one, mirroring NovoDetalhePine. The
    // check comes before the adoption, so it still sees the beneficiary's own document.
    if (const auto detalhe = arquivo.FirstDetail()) {
        const TOrvoPessoa pessoa = detalhe->number(2, 3) == 1 ? pFisica : pJuridica;
        const DocumentoDoArquivo documento = LerDocumentoRetorno(*detalhe, 4, 17, pessoa);
        ConferirDocumentoRetorno(documento);
        AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = detalhe->Number()});
    }
}

void TOrvoBancoDaycoval::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    // The shared reader runs first, so that the columns read below have the last word.
    LerTitulo400(linha, titulo);
    // With a size of 10 this reads columns 95-104.
    titulo.SetNossoNumero(linha.whole(95, 94 + fpTamanhoMaximoNossoNum));
    titulo.SetCarteira(linha.text(108, 108));
    titulo.SetValorDocumento(linha.cents(153, 165));
    titulo.ValorDespesaCobranca = linha.cents(176, 188);
    titulo.ValorIOF = linha.cents(215, 227);
    titulo.ValorAbatimento = linha.cents(228, 240);
    titulo.ValorDesconto = linha.cents(241, 253);
    titulo.ValorRecebido = linha.cents(254, 266);
    titulo.ValorMoraJuros = linha.cents(267, 279);
    if (const TextView motivo = linha.trimmed(378, 379); !motivo.empty()) AdicionarMotivo(titulo, motivo);
}

}  // namespace pelmo
