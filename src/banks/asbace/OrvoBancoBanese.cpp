#include "banks/asbace/OrvoBancoBanese.h"

#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

TOrvoBancoBanese::TOrvoBancoBanese(TOrvoBanco& owner) : TOrvoFamiliaBanestes(owner) {
    fpNumero = 47;
    fpDigito = 7;
    fpNome = u"Banese";
    fpTamanhoMaximoNossoNum = 9;
    fpTamanhoAgencia = 2;
    fpTamanhoConta = 9;
    fpTamanhoCarteira = 2;
}

// ---- The slip

Text TOrvoBancoBanese::ContaComDigito() const {
    return FitDigits(IntToStr(TryTextToInt64(Trim(Cedente().Conta())).value_or(0)), 8, u"Conta") +
           Cedente().ContaDigito;
}

Text TOrvoBancoBanese::MontarInicioDaChave(const TOrvoTitulo& titulo) const {
    return FitIdentifier(Trim(Cedente().Agencia()), fpTamanhoAgencia, u"Agencia") +
           LeftText(Trim(ContaComDigito()), fpTamanhoConta) + MontarCampoNossoNumero(titulo);
}

Text TOrvoBancoBanese::MontarDocumentoDigitoVerificador(const TOrvoTitulo& titulo) const {
    return PadLeftText(FitIdentifier(Cedente().Agencia(), 3, u"Agencia"), 3, u'0') + RightText(titulo.NossoNumero(), 8);
}

Text TOrvoBancoBanese::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    // A number of nine significant digits leaves no room for its check digit, which is left out.
    const Text comDigito = titulo.NossoNumero() + CalcularDigitoVerificador(titulo);
    const TextView numero = StripLeadingZeros(comDigito);
    if (std::ssize(numero) <= fpTamanhoMaximoNossoNum) return PadLeftText(numero, fpTamanhoMaximoNossoNum, u'0');
    return FitDigits(titulo.NossoNumero(), fpTamanhoMaximoNossoNum, u"NossoNumero");
}

Text TOrvoBancoBanese::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Cedente().Agencia(), u"/", ContaComDigito()});
}

// ---- The CNAB 400 remittance

void TOrvoBancoBanese::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    Record400 detail = NovoDetalhe400(titulo);
    detail.zeroFilled(63, 71, titulo.NossoNumero(), u"NossoNumero");
    detail.text(72, 72, titulo.NossoNumero().empty() ? u"0" : CalcularDigitoVerificador(titulo));
    detail.text(161, 161, titulo.ValorMoraJuros.IsPositive() ? u"0" : u"9");
    AppendNumbered(ARemessa, std::move(detail));
}

// ---- The CNAB 240 remittance

Record240 TOrvoBancoBanese::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    header.text(103, 132, UpperCase(fpNome));
    header.text(164, 166, u"101");  // layout version
    header.rightAligned(192, 211, Boleto().Homologacao ? u"REMESSA-TESTE" : u"REMESSA-PRODUCAO");
    return header;
}

Record240 TOrvoBancoBanese::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    header.text(14, 16, u"060");  // layout version
    header.digits(54, 58, Cedente().Agencia(), u"Agencia");
    header.text(74, 103, Cedente().Nome);
    return header;
}

Text TOrvoBancoBanese::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    SomarTitulo(titulo);
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    return JoinRecords(p, q, SegmentoR(titulo));
}

Record240 TOrvoBancoBanese::NovoSegmentoDoTitulo(TextView letra, const TOrvoTitulo& titulo) {
    Record240 segment = NovoSegmento(letra, CodigoMovimento(titulo));
    segment.number(9, 13, fpQtdRegsCobranca);
    return segment;
}

Record240 TOrvoBancoBanese::SegmentoP(const TOrvoTitulo& titulo) {
    const bool protesta = titulo.DataProtesto().IsSet() && titulo.DiasDeProtesto() > 0;
    const bool temBaixa = titulo.AposVencimento(titulo.DataBaixa);

    Record240 p = NovoSegmentoDoTitulo(u"P", titulo);
    EscreverContaP(p, Cedente());
    p.zeroFilled(38, 57, titulo.NossoNumero(), u"NossoNumero");
    p.text(58, 62, u"11122");  // simple collection, registered, traditional; the beneficiary issues and delivers
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 105);  // collecting agency
    p.text(107, 108, EspecieDocToCodigo(titulo));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, CodigoMoraOuValorDia(titulo));
    p.date(119, 126, MontarDataMoraJuros(titulo));
    p.text(142, 142, titulo.ValorDesconto.IsPositive() ? u"1" : u"0");
    p.date(143, 150, MontarDataDesconto(titulo));
    EscreverValoresP(p, titulo);
    p.zeroFilled(196, 220, titulo.SeuNumero.empty() ? titulo.NumeroDocumento : titulo.SeuNumero);
    p.text(221, 221, protesta ? u"1" : u"3");
    p.count(222, 223, protesta ? titulo.DiasDeProtesto() : 0, u"DiasDeProtesto");
    p.text(224, 224, titulo.AposVencimento(titulo.DataProtesto()) && !temBaixa ? u"2" : u"1");
    p.count(225, 227, temBaixa ? titulo.DiasAposVencimento(titulo.DataBaixa) : 60, u"dias até DataBaixa");
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    p.text(240, 240, u"1");
    return p;
}

Record240 TOrvoBancoBanese::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacado& sacado = titulo.Sacado;
    const TOrvoSacadoAvalista& avalista = *sacado.SacadoAvalista;

    Record240 q = NovoSegmentoDoTitulo(u"Q", titulo);
    q.text(18, 18, TipoInscricaoDe(sacado) == pJuridica ? u"2" : u"1");
    q.document(19, 33, sacado.CNPJCPF);
    q.text(34, 73, sacado.NomeSacado);
    q.text(74, 113, sacado.Endereco());
    q.text(114, 128, sacado.Bairro);
    q.digits(129, 136, sacado.CEP);
    q.text(137, 151, sacado.Cidade);
    q.text(152, 153, sacado.UF);
    q.text(154, 154, TipoAvalistaQ(avalista));
    q.document(155, 169, avalista.CNPJCPF);
    q.text(170, 209, avalista.NomeAvalista);
    q.zeros(210, 232);  // no correspondent bank
    return q;
}

Record240 TOrvoBancoBanese::SegmentoR(const TOrvoTitulo& titulo) {
    Record240 r = NovoSegmentoDoTitulo(u"R", titulo);
    r.zeros(18, 65);  // second and third discounts
    EscreverMultaR(r, titulo, MontarCodigoMulta(titulo), MontarDataMulta(titulo));
    r.zeros(200, 228);  // no automatic debit
    r.zeros(231, 231);
    return r;
}

// ---- The return

void TOrvoBancoBanese::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaBanestes::LerDetalheRetorno400(linha, titulo);
    titulo.SetNossoNumero(linha.whole(63, 71));
    LerMotivos400(linha, 378, 385, titulo);
}

void TOrvoBancoBanese::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const Line lote = arquivo.BatchHeader();
    Boleto().NumeroArquivo = header.number(158, 163);
    LerDatasDoLote240(lote);

    const TOrvoPessoa pessoa = lote.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(lote, 19, 33, pessoa);
    ConferirCedenteRetorno(header.trimmed(53, 57), header.trimmed(59, 70), documento);
    if (!documento.empty()) AdotarCedente({.TipoInscricao = pessoa, .CNPJCPF = documento, .Linha = lote.Number()});
    AdotarCedente({.Nome = header.trimmed(73, 102),
                   .Agencia = header.trimmed(53, 57),
                   .AgenciaDigito = u"0",
                   .Conta = header.trimmed(59, 70),
                   .ContaDigito = header.text(71, 71),
                   .CodigoCedente = header.trimmed(59, 71)});
}

void TOrvoBancoBanese::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetCarteira(linha.text(40, 41));
    titulo.SetNossoNumero(StripLeadingZeros(Trim(linha.whole(42, 56))));
    titulo.NumeroDocumento = linha.whole(59, 69);
    LerTituloT(linha, titulo);
    const int banco = linha.number(97, 99, -1);
    titulo.Liquidacao.Banco = banco == 0 ? 104 : banco;
    titulo.Liquidacao.Agencia = linha.text(100, 104);
    titulo.SeuNumero = Trim(linha.whole(106, 130));
    if (titulo.SeuNumero.find_first_not_of(u'0') == Text::npos) {
        titulo.SeuNumero = titulo.NumeroDocumento = titulo.NossoNumero();
    }
    titulo.Sacado.NomeSacado = linha.text(149, 188);
    LerMotivosSegmentoT(linha, titulo);
}

void TOrvoBancoBanese::LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerCanalOuRejeicaoT(linha, titulo, CodigoLiquidacao_Descricao(linha.number(214, 215)));
}

void TOrvoBancoBanese::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    TOrvoBancoClass::LerSegmentoU(linha, titulo);
    LerPagoELiquidoU(linha, titulo);
}

}  // namespace pelmo
