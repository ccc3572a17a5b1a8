#include "banks/santander/FamiliaSantander.h"

#include "banks/common/Cnab400.h"

namespace pelmo {
namespace {

void IncluirInstrucaoProtesto(TOrvoTitulo& titulo) {
    constexpr TextView kProtestar = u"06";
    if (Trim(titulo.Instrucao1) == kProtestar || Trim(titulo.Instrucao2) == kProtestar) return;
    (Trim(titulo.Instrucao1).empty() ? titulo.Instrucao1 : titulo.Instrucao2) = kProtestar;
}

}  // namespace

int TOrvoFamiliaSantander::MontarCodigoCarteira(const TOrvoTitulo& titulo) const {
    const int numero = TextToIntDef(titulo.Carteira(), 0);
    for (const CarteiraSantander& carteira : kCarteirasSantander) {
        if (carteira.Numero == numero) return carteira.Codigo;
    }
    return numero >= 1 && numero <= 9 ? numero : CodigoOutraCarteira(titulo);
}

Record TOrvoFamiliaSantander::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    header.zeroFilled(27, 46, Cedente().CodigoTransmissao, u"CodigoTransmissao");
    header.text(77, 94, u"033SANTANDER");
    header.zeros(101, 116);
    header.zeros(392, 394);
    header.upperCase();
    return header;
}

void TOrvoFamiliaSantander::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    const auto append = [&](Record400 record) {
        record.upperCase();
        AppendNumbered(ARemessa, std::move(record));
    };
    if (titulo.AposVencimento(titulo.DataProtesto())) IncluirInstrucaoProtesto(titulo);
    append(Detalhe400(titulo));
    for (const Text& linha : *titulo.Mensagem) append(Mensagem400(linha));
    SomarTitulo(titulo);
}

Record400 TOrvoFamiliaSantander::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    const int carteira = MontarCodigoCarteira(titulo);

    Record400 detail;
    detail.text(1, 1, u"1");
    detail.zeroFilled(2, 3, TipoInscricaoEmpresaToCodigo());  // any other kind goes as a person
    detail.document(4, 17, cedente.CNPJCPF());
    // Zeros on the left, as in the header and the message records: the bank reads agency and account from it.
    detail.zeroFilled(18, 37, Trim(cedente.CodigoTransmissao), u"CodigoTransmissao");
    detail.text(38, 62, titulo.SeuNumero);
    detail.text(63, 69, FitDigits(titulo.NossoNumero(), 7, u"NossoNumero"));
    detail.text(70, 70, CalcularDigitoVerificador(titulo));
    detail.date(71, 76, Desde2000(titulo.DataAbatimento));
    detail.text(78, 78, titulo.TemMulta() ? u"4" : u"0");
    detail.percent(79, 82, titulo.MultaEmPercentual(), u"PercentualMulta");
    detail.zeros(83, 97);
    detail.number(108, 108, carteira);
    detail.text(109, 110, CodigoComando({kRemessaSantander}, titulo));
    EscreverDocumento400(detail, titulo);
    detail.text(140, 142, u"033");  // collecting bank and, in wallet 5, agency
    detail.zeroFilled(143, 147, carteira == 5 ? DigitsOnly(cedente.Agencia()) + cedente.AgenciaDigito : Text{},
                      u"Agencia");
    detail.text(150, 150, u"N");
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    EscreverValores400(detail, titulo);
    EscreverSacadoSemComplemento400(detail, titulo.Sacado);
    EscreverComplementoConta(detail);
    detail.count(392, 393, titulo.DiasAposVencimento(titulo.DataProtesto()), u"DiasDeProtesto");
    return detail;
}

Record400 TOrvoFamiliaSantander::Mensagem400(TextView linha) const {
    Record400 message;
    message.text(1, 1, u"2");
    message.zeroFilled(18, 37, Cedente().CodigoTransmissao, u"CodigoTransmissao");
    message.text(48, 49, u"01");
    message.text(50, 99, linha);
    EscreverComplementoConta(message);
    return message;
}

void TOrvoFamiliaSantander::EscreverComplementoConta(Record400& record) const {
    record.text(383, 383, u"I");
    record.text(384, 384, RightText(Cedente().Conta(), 1));
    record.text(385, 385, Cedente().ContaDigito);
}

void TOrvoFamiliaSantander::GerarRegistroTrailler400(Lines& ARemessa) {
    Record400 trailer = MontarTrailler400();
    trailer.count(2, 7, std::ssize(ARemessa) + 1, u"quantidade de registros do arquivo");
    trailer.cents(8, 20, fpVlrRegsCobranca, u"valor total dos títulos");
    trailer.zeros(21, 394);
    AppendNumbered(ARemessa, std::move(trailer));
}

}  // namespace pelmo
