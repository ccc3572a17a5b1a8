#include "banks/asbace/OrvoBancoBanestes.h"

#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

constexpr auto kEspecies = std::span(kEspecies240).first(24);  // up to "DD"

Text CodigoCarteira240(const TOrvoTitulo& titulo) {
    const int carteira = TextToIntDef(Trim(titulo.Carteira()), -1);
    if (carteira == 11 || carteira == 13) return IntToStr(carteira - 10);
    return carteira >= 0 && carteira <= 9 ? IntToStr(carteira) : titulo.Carteira().str();
}

// The date goes with a discount that is granted: one of a kind, or a value given without a kind, which is "1".
TDateTime DataDoDesconto(TOrvoTipoDesconto tipo, Currency valor, TDateTime data) {
    if (tipo == tdNaoConcederDesconto) return valor.IsPositive() ? data : TDateTime{};
    return tipo == tdCancelamentoDesconto ? TDateTime{} : data;
}

TDateTime DataOu(TDateTime data, TDateTime padrao) {
    return data.IsSet() ? data : padrao;
}

}  // namespace

TOrvoBancoBanestes::TOrvoBancoBanestes(TOrvoBanco& owner) : TOrvoFamiliaBanestes(owner) {
    fpNumero = 21;
    fpDigito = 3;
    fpNome = u"Banestes";
    fpTamanhoMaximoNossoNum = 8;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 11;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 40;
    fpLayoutVersaoLote = 40;
}

// ---- The slip

// Banestes' boleto manual: the ASBACE key carries the account with its check digit, eleven digits zero-filled
// ("00014542047" for 1454204-7). The host may type the digit in `ContaDigito` or as the account's last digit; both
// are the same account, and every record and the printed beneficiary code carry it the same way.
Text TOrvoBancoBanestes::ContaComDigito() const {
    return FitDigits(Trim(Cedente().Conta()) + Trim(Cedente().ContaDigito), 11, u"Conta");
}

Text TOrvoBancoBanestes::MontarInicioDaChave(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    return FitDigits(titulo.NossoNumero(), 8, u"NossoNumero") + ContaComDigito() +
           (cedente.Modalidade.empty() ? u"4" : FitDigits(cedente.Modalidade, 1, u"Modalidade"));
}

Text TOrvoBancoBanestes::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    const Text primeiro = Modulo11(titulo.NossoNumero(), 2, 13).ToText();
    return primeiro + Modulo11(titulo.NossoNumero() + primeiro, 2, 13).ToText();
}

Text TOrvoBancoBanestes::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoBanestes::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Cedente().Agencia(), u"/", ContaComDigito()});
}

// ---- The CNAB 400 remittance

Text TOrvoBancoBanestes::Conta400() const {
    return ContaComDigito();
}

// A file may name the account without its digit, whichever way the host typed it: "14542047" typed whole is account
// 1454204 with digit 7.
bool TOrvoBancoBanestes::ContaDoArquivo400(TextView conta) const {
    return TOrvoFamiliaBanestes::ContaDoArquivo400(conta) || SameNumber(conta, LeftText(ContaComDigito(), 10));
}

void TOrvoBancoBanestes::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    Record400 detail = NovoDetalhe400(titulo);
    detail.zeroFilled(63, 70, titulo.NossoNumero(), u"NossoNumero");
    detail.text(71, 72, CalcularDigitoVerificador(titulo));
    detail.text(161, 161, titulo.CodigoMoraJuros == cjValorDia ? u"0" : u"1");
    AppendNumbered(ARemessa, std::move(detail));
}

// ---- The CNAB 240 remittance

void TOrvoBancoBanestes::ZerarContadores() {
    TOrvoBancoClass::ZerarContadores();
    fCaucionada = fDescontada = {};
}

void TOrvoBancoBanestes::SomarNaCarteira(const TOrvoTitulo& titulo) {
    const Text& carteira = titulo.Carteira();
    const bool caucionada = carteira == u"13" || TextToIntDef(carteira, 0) == 3;
    if (!caucionada && carteira != u"01") return SomarTitulo(titulo);
    Cobranca& cobranca = caucionada ? fCaucionada : fDescontada;
    ++cobranca.Quantidade;
    cobranca.Total += titulo.ValorDocumento();
}

void TOrvoBancoBanestes::EscreverConta(Record240& record, int primeira) const {
    record.text(primeira, primeira + 5, u"00000");
    record.digits(primeira + 6, primeira + 17, ContaComDigito(), u"Conta");
    record.text(primeira + 18, primeira + 19, u"0");
}

Record240 TOrvoBancoBanestes::MontarHeaderArquivo240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderArquivo240(NumeroRemessa);
    EscreverConta(header, 53);
    header.zeros(72, 72);
    header.text(103, 132, UpperCase(fpNome));
    return header;
}

Record240 TOrvoBancoBanestes::MontarHeaderLote240(int NumeroRemessa) const {
    Record240 header = TOrvoBancoClass::MontarHeaderLote240(NumeroRemessa);
    EscreverConta(header, 54);
    return header;
}

Text TOrvoBancoBanestes::GerarRegistroTransacao240(TOrvoTitulo& titulo) {
    SomarNaCarteira(titulo);
    const Record240 p = SegmentoP(titulo);
    const Record240 q = SegmentoQ(titulo);
    const Record240 r = SegmentoR(titulo);
    return JoinRecords(p, q, r, SegmentoS(titulo));
}

Text TOrvoBancoBanestes::CodigoNegativacaoToCodProtesto(const TOrvoTitulo& titulo) const {
    switch (titulo.CodigoNegativacao) {
        case cnNegativar:
        case cnNaoNegativar: return u"0";
        case cnCancelamento: return u"9";
        default: return TOrvoBancoClass::CodigoNegativacaoToCodProtesto(titulo);
    }
}

Record240 TOrvoBancoBanestes::SegmentoP(const TOrvoTitulo& titulo) {
    const TOrvoResponEmissao emissao = Cedente().ResponEmissao;

    Record240 p = NovoSegmento(u"P", CodigoMovimento(titulo));
    EscreverConta(p, 18);
    p.zeroFilled(38, 47, titulo.NossoNumero() + CalcularDigitoVerificador(titulo), u"NossoNumero");
    p.text(58, 58, CodigoCarteira240(titulo));
    p.text(59, 59, u"1");  // registered
    p.text(61, 61, emissao == tbCliEmite ? u"2" : emissao == tbBancoEmite ? u"1" : u"4");
    p.text(62, 62, Cedente().IdentDistribuicao == tbBancoDistribui ? u"1" : u"2");
    EscreverDocumentoP(p, titulo);
    p.zeros(101, 106);  // collecting agency
    p.text(107, 108, BuscarEspecie(kEspecies, titulo.EspecieDoc).value_or(u"99"));
    p.text(109, 109, AceiteToCodigo(titulo));
    p.text(118, 118, titulo.CodigoMora());
    p.date(119, 126, titulo.CodigoMora() == u"3" ? TDateTime{} : titulo.DataMoraJuros);
    p.text(142, 142, CodigoTipoDesconto240(titulo.TipoDesconto, titulo.ValorDesconto));
    p.date(143, 150, DataDoDesconto(titulo.TipoDesconto, titulo.ValorDesconto, titulo.DataDesconto));
    EscreverValoresP(p, titulo);
    p.text(196, 220, titulo.SeuNumero);
    // A title that names no instruction is protested when it has a protest date, in the kind of days it counts
    // ("1" calendar, "2" working days); one without a protest is "3", do not protest, with no days.
    const bool protesta = titulo.AposVencimento(titulo.DataProtesto()) && titulo.DiasDeProtesto() > 0;
    const Text protesto = titulo.CodigoNegativacao != cnNenhum ? CodigoNegativacaoToCodProtesto(titulo)
                          : protesta                           ? TipoDiasProtestoToCodigo(titulo)
                                                               : Text(u"3");
    p.text(221, 221, protesto);
    p.count(222, 223, protesto == u"3" ? 0 : titulo.DiasDeProtesto(), u"DiasDeProtesto");
    EscreverBaixaP(p, titulo);
    p.text(228, 229, u"09");  // reais
    p.zeros(230, 239);
    return p;
}

Record240 TOrvoBancoBanestes::SegmentoQ(const TOrvoTitulo& titulo) {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;

    Record240 q = NovoSegmento(u"Q", CodigoMovimento(titulo));
    EscreverSacadoQ(q, titulo.Sacado);
    q.text(74, 113, titulo.Sacado.Logradouro);
    EscreverAvalistaQ(q, avalista);
    const TOrvoPessoa tipo = TipoInscricaoDe(avalista);
    const bool pessoa = avalista.TemInscricao() && (tipo == pFisica || tipo == pJuridica);
    q.text(154, 154, pessoa ? CodigoPessoa240(tipo) : u"0");
    q.zeros(210, 212);
    q.zeros(219, 222);
    return q;
}

Record240 TOrvoBancoBanestes::SegmentoR(const TOrvoTitulo& titulo) {
    const bool valorFixo = titulo.CodigoMulta == cmValorFixo || titulo.MultaValorFixo;

    Record240 r = NovoSegmento(u"R", CodigoMovimento(titulo));
    r.text(18, 18, CodigoTipoDesconto240(titulo.TipoDesconto2, titulo.ValorDesconto2));
    r.date(19, 26, DataDoDesconto(titulo.TipoDesconto2, titulo.ValorDesconto2, titulo.DataDesconto2));
    r.cents(27, 41, titulo.ValorDesconto2, u"ValorDesconto2");
    r.zeros(42, 65);  // third discount
    EscreverMultaR(r, titulo, valorFixo ? u"1" : u"2", DataOu(titulo.DataMulta, MontarDataMulta(titulo)));
    EscreverFimR(r, titulo);
    r.zeros(229, 230);
    return r;
}

Record240 TOrvoBancoBanestes::SegmentoS(const TOrvoTitulo& titulo) {
    Record240 s = NovoSegmento(u"S", CodigoMovimento(titulo));
    s.text(18, 18, u"3");
    s.text(19, 58, titulo.LinhaMensagem(0));
    s.text(59, 98, titulo.LinhaMensagem(1));
    s.text(99, 138, titulo.LinhaMensagem(2));
    s.text(139, 178, titulo.LinhaMensagem(3));
    s.text(179, 218, titulo.LinhaMensagem(4));
    return s;
}

Record240 TOrvoBancoBanestes::MontarTraillerLote240() const {
    Record240 trailer = TOrvoBancoClass::MontarTraillerLote240();
    trailer.count(76, 81, fCaucionada.Quantidade, u"quantidade de títulos caucionados");
    trailer.cents(82, 98, fCaucionada.Total, u"valor total dos títulos caucionados");
    trailer.count(102, 107, fDescontada.Quantidade, u"quantidade de títulos descontados");
    trailer.cents(108, 124, fDescontada.Total, u"valor total dos títulos descontados");
    trailer.zeros(125, 127);
    return trailer;
}

Record240 TOrvoBancoBanestes::MontarTraillerArquivo240() const {
    Record240 trailer = NovoRegistro240(9999, u"9");
    trailer.zeros(18, 35);  // batches and records are not counted
    return trailer;
}

// ---- The return

void TOrvoBancoBanestes::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaBanestes::LerDetalheRetorno400(linha, titulo);
    titulo.SetNossoNumero(linha.whole(63, 70));
    titulo.ValorPago = titulo.ValorRecebido;
    // What reaches the account is the payment less the fee; an entry or a rejection is charged its fee too, but
    // brings nothing in.
    if (titulo.ValorPago.IsPositive()) titulo.ValorRecebido -= titulo.ValorDespesaCobranca;
    LerMotivos400(linha, 319, 328, titulo);
}

void TOrvoBancoBanestes::LerRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const Text& nome = Boleto().NomeArqRetorno;
    if (header.text(1, 1).empty()) throw Exception(nome + u" está vazio.");
    if (header.number(1, 3) != fpNumero) throw Exception(nome + u" não é um arquivo do " + fpNome);
    TOrvoBancoClass::LerRetorno240(arquivo);
}

void TOrvoBancoBanestes::LerHeaderRetorno240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    const DocumentoDoArquivo documento = LerDocumentoRetorno(header, 19, 32, pessoa);
    ConferirDocumentoRetorno(documento, u"CNPJ\\CPF do arquivo inválido.", true);
    // The account as the remittance wrote it, with its digit, or as the beneficiary stored it.
    if (!Boleto().LeCedenteRetorno && !ContaDoArquivo400(header.text(59, 70))) {
        throw Exception(u"Conta do arquivo inválida.");
    }
    AdotarCedente({.TipoInscricao = pessoa,
                   .CNPJCPF = documento,
                   .Nome = header.text(73, 102),
                   .Conta = StripLeadingZeros(header.trimmed(59, 70), fpTamanhoConta)});
    Boleto().DataArquivo = DataOu(header.date(144, 151), Now().AtTime(0, 0, 0));

    for (const Line linha : arquivo.Body()) {
        if (linha.at(8) == u'1' && linha.at(9) != u'T') {
            throw Exception(Boleto().NomeArqRetorno + u" não é um arquivo de retorno.");
        }
    }
}

void TOrvoBancoBanestes::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetNossoNumero(linha.whole(38, 45));
    titulo.SetCarteira(linha.text(58, 58));
    titulo.NumeroDocumento = linha.whole(59, 73);
    LerTituloESacadoT(linha, titulo);
    titulo.SetVencimento(DataOu(titulo.Vencimento(), Boleto().DataArquivo));
    titulo.SeuNumero = linha.whole(106, 130);
    if (titulo.Sacado.Pessoa == pOutras) titulo.Sacado.CNPJCPF = linha.trimmed(134, 148);
    titulo.Sacado.NomeSacado = linha.text(149, 188);
    LerMotivosPreenchidos(Line(linha.text(1, 221), linha.Number()),
                          titulo);  // four of them: the species has the fifth one's place
    const int especie = linha.number(222, 223);
    titulo.EspecieDoc = BuscarSigla(kEspecies, especie).value_or(especie == 32 ? u"BDP" : u"");
}

void TOrvoBancoBanestes::LerSegmentoU(Line linha, TOrvoTitulo& titulo) {
    LerValoresSegmentoU(linha, titulo);  // without a credit date
    LerPagoELiquidoU(linha, titulo);
    titulo.DataOcorrencia = DataOu(linha.date(138, 145), Boleto().DataArquivo);
}

}  // namespace pelmo
