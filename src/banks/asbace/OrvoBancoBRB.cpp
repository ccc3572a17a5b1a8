#include "banks/asbace/OrvoBancoBRB.h"

#include <algorithm>

#include "banks/asbace/ChaveASBACE.h"
#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"
#include "model/validation/OrvoValidador.h"
#include "platform/values/FormatSettings.h"

namespace pelmo {
namespace {

constexpr Especie kEspecies[] = {{u"DM", u"21"}, {u"NP", u"22"}, {u"RC", u"25"}, {u"DP", u"31"}};

constexpr Ocorrencia kRetorno[] = {
    {0, toRetornoBaixadoPorDevolucao}, {2, toRetornoRegistroConfirmado}, {5, toRetornoLiquidadoSemRegistro},
    {6, toRetornoLiquidado},           {9, toRetornoLiquidado},
};

/// The title's own number. One read from a return has it between the modality and "070" with the check digits.
std::int64_t Sequencial(const TOrvoTitulo& titulo) {
    const Text& numero = titulo.NossoNumero();
    const auto valor = TryTextToInt64(numero);
    if (!valor) return StrToInt(numero);  // raises
    return *valor > 999'999 && MidText(numero, 8, 3) == u"070" ? StrToInt(MidText(numero, 2, 6)) : *valor;
}

/// 276-283: two instructions with their days, which stay in the title. Interest and fine come first; a payment limit
/// and a protest take what places are left.
void EscreverInstrucoes(Record400& detail, TOrvoTitulo& titulo) {
    titulo.Instrucao1 = titulo.ValorMoraJuros.IsPositive() ? u"01" : u"00";
    titulo.Instrucao2 = titulo.TemMulta() ? u"03" : u"00";
    detail.zeros(276, 283);
    const auto instruir = [&](TextView codigo, int dias, TextView campo) {
        if (titulo.Instrucao1 == u"00") {
            titulo.Instrucao1 = codigo;
            detail.count(278, 279, dias, campo);
        } else if (titulo.Instrucao2 == u"00") {
            titulo.Instrucao2 = codigo;
            detail.count(282, 283, dias, campo);
        }
    };
    if (const TDateTime limite = titulo.DataLimitePagto; limite.IsSet()) {
        instruir(limite == titulo.Vencimento() ? u"13" : u"94", DaysBetween(limite, titulo.Vencimento()),
                 u"dias até DataLimitePagto");
    }
    if (const TDateTime protesto = titulo.DataProtesto(); titulo.AposVencimento(protesto)) {
        const bool corridos = titulo.TipoDiasProtesto() == diCorridos;
        instruir(u"09", corridos ? titulo.DiasAposVencimento(protesto) : titulo.DiasDeProtesto(), u"DiasDeProtesto");
    }
    detail.text(276, 277, titulo.Instrucao1);
    detail.text(280, 281, titulo.Instrucao2);
}

}  // namespace

TOrvoBancoBRB::TOrvoBancoBRB(TOrvoBanco& owner) : TOrvoBancoClass(owner) {
    fpNumero = 70;
    fpDigito = 1;
    fpNome = u"BRB";
    fpTamanhoMaximoNossoNum = 12;
    fpTamanhoAgencia = 3;
    fpTamanhoConta = 6;
    fpTamanhoCarteira = 3;
}

// ---- The slip

Text TOrvoBancoBRB::AgenciaEConta() const {
    return Concat(
        {Cedente().DigitosAgencia(3), FitDigits(DigitsOnly(Cedente().Conta()), 6, u"Conta"), MontarCampoContaDigito()});
}

Text TOrvoBancoBRB::MontarChaveASBACE(const TOrvoTitulo& titulo) const {
    const TextView modalidade = Trim(Cedente().Modalidade);
    if (modalidade.empty()) throw Exception(u"Campo Modalidade não informado, impossivel continuar.");
    const Text chave = Concat({u"000", AgenciaEConta(), FitDigits(modalidade, 1, u"Modalidade"),
                               ZeroPadAtLeast(Sequencial(titulo), 6), ZeroPadInt(fpNumero, 3)});
    return Concat({chave, CalculaDigitosChaveASBACE(chave)});
}

Text TOrvoBancoBRB::CalculaDigitosChaveASBACE(TextView ChaveASBACE) {
    return DigitosASBACE(LeftText(ChaveASBACE, 23));
}

Text TOrvoBancoBRB::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return MontarChaveASBACE(titulo).substr(13);
}

Text TOrvoBancoBRB::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    Text conta = ZeroPadAtLeast(StrToInt(Trim(Cedente().Conta())), 6);
    conta.insert(conta.size() - 3, 1, Formats().ThousandSeparator);
    return u"000-" + PadLeftText(FitIdentifier(Cedente().Agencia(), 3, u"Agencia"), 3, u'0') + u"." + conta + u"-" +
           MontarCampoContaDigito();
}

// ---- The remittance

Record TOrvoBancoBRB::MontarHeader400(int) const {
    Record header(39);
    header.text(1, 9, u"DCB001075");
    header.text(10, 19, AgenciaEConta());
    header.text(20, 33, FormatDateTime(u"yyyymmddhhnnss", Now()));
    header.count(34, 39, Boleto().ListadeBoletos.Count() + 1, u"quantidade de registros");
    header.upperCase();
    return header;
}

void TOrvoBancoBRB::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    // The detail has no command field, so it registers every title it carries: any other command is refused here.
    CodigoMovimento(titulo);
    Record400 detail = Detalhe400(titulo);
    EscreverInstrucoes(detail, titulo);
    Text& record = ARemessa.emplace_back(std::move(detail).str());
    std::ranges::transform(record, record.begin(), UpperLatin);
}

Text TOrvoBancoBRB::NossoNumeroDaRemessa(const TOrvoTitulo& titulo) const {
    if (!titulo.NossoNumero().empty()) FitCount(Sequencial(titulo), 6, u"NossoNumero");  // raises for a longer one
    const int modalidade = TextToIntDef(Cedente().Modalidade, 1);
    return modalidade == 1 || modalidade == 2 ? MontarCampoNossoNumero(titulo) : ZeroPadInt(0, 12);
}

Record400 TOrvoBancoBRB::Detalhe400(const TOrvoTitulo& titulo) const {
    const TOrvoSacado& sacado = titulo.Sacado;
    const TextView convenio = Trim(Cedente().Convenio);

    Record400 detail;
    detail.text(1, 2, u"01");
    detail.text(3, 12, AgenciaEConta());
    detail.text(13, 26, DocumentCharacters(sacado.CNPJCPF));
    detail.text(27, 61, sacado.NomeSacado);
    detail.text(62, 96, sacado.Logradouro + u", " + sacado.Numero + u" " + sacado.Complemento);
    detail.text(97, 111, sacado.Cidade);
    detail.text(112, 113, sacado.UF);
    detail.text(114, 121, PadRightText(DigitsOnly(sacado.CEP), 8, u'0'));
    detail.text(122, 122, CodigoPessoa240(TipoInscricaoDe(sacado)));
    detail.text(123, 135, titulo.SeuNumero);
    detail.zeroFilled(136, 136, Cedente().Modalidade, u"Modalidade");
    detail.date(137, 144, titulo.DataDocumento);
    detail.text(145, 146, BuscarEspecie(kEspecies, UpperCase(titulo.EspecieDoc)).value_or(u"39"));
    detail.text(147, 150, u"0002");
    detail.number(151, 153, fpNumero);
    detail.zeroFilled(154, 157, convenio.empty() ? u"0050" : convenio, u"Convenio");
    detail.date(188, 195, titulo.Vencimento());
    detail.cents(196, 209, titulo.ValorDocumento(), u"ValorDocumento");
    detail.text(210, 221, NossoNumeroDaRemessa(titulo));
    detail.text(222, 223, titulo.ValorMoraJuros.IsPositive() ? u"50" : u"00");
    detail.cents(224, 237, titulo.ValorMoraJuros, u"ValorMoraJuros");
    detail.cents(238, 251, titulo.ValorAbatimento, u"ValorAbatimento");
    detail.text(252, 253, titulo.ValorDesconto.IsPositive() ? u"53" : u"00");
    detail.date(254, 261, MontarDataDesconto(titulo));
    detail.cents(262, 275, titulo.ValorDesconto, u"ValorDesconto");
    detail.percent(284, 288, titulo.MultaEmPercentual(), u"PercentualMulta");
    detail.text(289, 328, Cedente().Nome);
    return detail;
}

// ---- The return

TOrvoTipoOcorrencia TOrvoBancoBRB::CodOcorrenciaToTipo(int CodOcorrencia) const {
    return TabelaOcorrencias{kRetorno}.TipoOu(CodOcorrencia, toRetornoOutrasOcorrencias);
}

void TOrvoBancoBRB::ConferirBancoRetorno(int numero) const {
    if (EhCnab240()) TOrvoBancoClass::ConferirBancoRetorno(numero);  // a CNAB 400 header is known by its title
}

void TOrvoBancoBRB::LerHeaderRetorno400(const ReturnFile& arquivo) {
    if (!SameText(arquivo.Header().text(3, 9), u"RETORNO")) RecusarRetorno();
    Boleto().DataArquivo = arquivo.Header().date(95, 102);
}

void TOrvoBancoBRB::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    titulo.SetNossoNumero(linha.whole(71, 82));
    titulo.SeuNumero = linha.whole(93, 105);
    LerOcorrencia(titulo, linha, 109, 110);
    titulo.DataOcorrencia = linha.date(111, 118);
    titulo.NumeroDocumento = linha.whole(129, 140);
    titulo.SetVencimento(linha.date(149, 156));
    titulo.SetValorDocumento(linha.cents(157, 169));
    titulo.ValorDespesaCobranca = linha.cents(180, 192);
    titulo.ValorMoraJuros = linha.cents(206, 218);
    titulo.ValorIOF = linha.cents(219, 231);
    titulo.ValorAbatimento = linha.cents(232, 244);
    titulo.ValorDesconto = linha.cents(245, 257);
    titulo.ValorRecebido = linha.cents(258, 270);
    titulo.ValorOutrosCreditos = linha.cents(284, 296);
    titulo.DataBaixa = linha.date(300, 307);
}

}  // namespace pelmo
