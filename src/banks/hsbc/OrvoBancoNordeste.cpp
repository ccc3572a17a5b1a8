#include "banks/hsbc/OrvoBancoNordeste.h"

#include <algorithm>
#include <cmath>

#include "banks/bradesco/FamiliaBradesco.h"
#include "banks/common/Cnab400.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

TextView CodigoCarteira(const TOrvoCedente& cedente) {
    const bool bancoEmite = cedente.ResponEmissao == tbBancoEmite;
    switch (cedente.CaracTitulo) {
        case tcSimples: return bancoEmite ? u"1" : u"4";
        case tcVinculada: return bancoEmite ? u"2" : u"5";
        default: return u"I";
    }
}

/// The whole percents of the fine. A quotient that a double misses by a hair, 2.9999999 for 3, is not cut to 2.
double MultaInteira(const TOrvoTitulo& titulo) {
    return std::trunc(titulo.MultaEmPercentual() + 1e-9);
}

}  // namespace

TOrvoBancoNordeste::TOrvoBancoNordeste(TOrvoBanco& owner) : TOrvoFamiliaHSBC(owner) {
    fpNumero = 4;
    fpDigito = 3;
    fpNome = u"Banco do Nordeste";
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorFinal = 8;
}

// ---- The slip

Text TOrvoBancoNordeste::CarteiraToTipoOperacao(TextView Carteira) {
    if (Carteira == u"01" || Carteira == u"04") return u"21";
    if (Carteira == u"02" || Carteira == u"05") return u"41";
    if (Carteira == u"06") return u"31";
    if (Carteira == u"I") return u"51";
    return Text(Carteira);
}

Text TOrvoBancoNordeste::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return Concat({Cedente().DigitosAgencia(4), FitDigits(DigitsOnly(Cedente().Conta()), 7, u"Conta"),
                   MontarCampoContaDigito(), FitDigits(titulo.NossoNumero(), 7, u"NossoNumero"),
                   CalcularDigitoVerificador(titulo), MontarCampoCarteira(titulo), u"000"});
}

Text TOrvoBancoNordeste::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat({titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

Text TOrvoBancoNordeste::MontarCampoCodigoCedente(const TOrvoTitulo&) const {
    return Concat({Cedente().Agencia(), u" / ", Cedente().Conta(), u"-", Cedente().ContaDigito});
}

Text TOrvoBancoNordeste::MontarCampoCarteira(const TOrvoTitulo& titulo) const {
    return CarteiraToTipoOperacao(titulo.Carteira());
}

// ---- The remittance

Record TOrvoBancoNordeste::MontarHeader400(int) const {
    Record400 header = NovoHeader400();
    header.digits(27, 30, Cedente().Agencia(), u"Agencia");
    header.zeros(31, 32);
    header.digits(33, 39, Cedente().Conta(), u"Conta");
    header.text(40, 40, MontarCampoContaDigito());
    header.text(80, 94, u"B. DO NORDESTE");
    header.upperCase();
    return header;
}

void TOrvoBancoNordeste::GerarRegistroTransacao400(TOrvoTitulo& titulo, Lines& ARemessa) {
    AppendNumbered(ARemessa, Detalhe400(titulo));
}

/// Note 4: 157-160 take only the bank's instruction codes (05, 08, 12, 15), any other is left out; the protest is
/// not one of them and goes by its days in 392-393.
Text TOrvoBancoNordeste::Instrucoes(const TOrvoTitulo& titulo) const {
    if (CodigoMovimentoRemessa(titulo) == u"31") return u"9999";
    const auto codigo = [](TextView instrucao) {
        static constexpr TextView kCodigos[] = {u"05", u"08", u"12", u"15"};
        const Text zeroFilled = ZeroPadText(instrucao, 2);
        return std::ranges::count(kCodigos, zeroFilled) > 0 ? zeroFilled : Text(u"00");
    };
    return codigo(titulo.Instrucao1) + codigo(titulo.Instrucao2);
}

Record400 TOrvoBancoNordeste::Detalhe400(const TOrvoTitulo& titulo) const {
    Record400 detail;
    detail.text(1, 1, u"1");
    detail.digits(18, 21, Cedente().Agencia(), u"Agencia");
    detail.zeros(22, 23);
    detail.digits(24, 30, Cedente().Conta(), u"Conta");
    detail.text(31, 31, MontarCampoContaDigito());
    detail.percent(32, 33, MultaInteira(titulo), u"PercentualMulta", 0);
    detail.text(38, 62, titulo.SeuNumero);
    detail.zeroFilled(63, 69, titulo.NossoNumero(), u"NossoNumero");
    detail.text(70, 70, CalcularDigitoVerificador(titulo));
    detail.zeros(71, 80);
    // 81-99 are a second discount, its date and value: zeros for a title that has none.
    if (titulo.ValorDesconto2.IsPositive()) {
        detail.date(81, 86, titulo.DataDesconto2);
        detail.cents(87, 99, titulo.ValorDesconto2, u"ValorDesconto2");
    } else {
        detail.zeros(81, 99);
    }
    detail.text(108, 108, CodigoCarteira(Cedente()));
    detail.text(109, 110, CodigoMovimentoRemessa(titulo));
    EscreverDocumento400(detail, titulo);
    detail.zeros(140, 146);  // collecting bank and agency
    detail.text(148, 149, EspecieNumerica400(titulo));
    detail.text(150, 150, titulo.Aceite == atSim ? u"A" : u"B");  // accepted or not: the bank has no "N"
    detail.text(157, 160, Instrucoes(titulo));
    EscreverValores400(detail, titulo);
    EscreverSacadoSemComplemento400(detail, titulo.Sacado);
    detail.text(315, 326, titulo.Sacado.Complemento);  // in place of the district
    detail.text(352, 391, titulo.LinhaMensagem(0));
    detail.count(392, 393, titulo.DiasDeProtesto() > 0 ? titulo.DiasDeProtesto() : 99, u"DiasDeProtesto");
    detail.zeros(394, 394);
    detail.upperCase();
    return detail;
}

// ---- The return

namespace {

TDateTime DataDeCredito(Line linha) {
    try {
        return linha.date(296, 301);
    } catch (const ERetornoDanificado&) {
        return {};  // the flags of another settlement, such as "001110"
    }
}

}  // namespace

void TOrvoBancoNordeste::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().NumeroArquivo = header.number(109, 113);
    if (const TDateTime data = header.date(95, 100); data.IsSet()) Boleto().DataArquivo = data;
    if (const TDateTime data = header.date(120, 125); data.IsSet()) Boleto().DataCreditoLanc = data;

    const CedenteDoArquivo doHeader{.Nome = header.trimmed(47, 76),
                                    .Agencia = header.trimmed(27, 30),
                                    .AgenciaDigito = u"0",
                                    .Conta = header.trimmed(33, 39),
                                    .ContaDigito = header.text(40, 40),
                                    .Linha = header.Number()};
    // The document is the first detail's; a day without movement has none.
    CedenteDoArquivo doDetalhe;
    DocumentoDoArquivo documento;
    if (const auto detalhe = arquivo.FirstDetail()) {
        const int inscricao = detalhe->number(2, 3);
        if (inscricao == 1 || inscricao == 11) doDetalhe.TipoInscricao = pFisica;
        if (inscricao == 2 || inscricao == 14) doDetalhe.TipoInscricao = pJuridica;
        documento = LerDocumentoRetorno(*detalhe, 4, 17, doDetalhe.TipoInscricao.value_or(pJuridica));
        doDetalhe.CNPJCPF = documento;
        doDetalhe.Linha = detalhe->Number();
    }
    ConferirCedenteRetorno(doHeader.Agencia, doHeader.Conta, documento);
    GuardarCedente(doDetalhe);
    GuardarCedente(doHeader);
}

void TOrvoBancoNordeste::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    LerTitulo400(linha, titulo);
    titulo.SetNossoNumero(linha.whole(63, 69));
    titulo.SetCarteira(linha.text(108, 108));
    LerDespesas400(linha, titulo);
    titulo.SetValorDocumento(linha.cents(153, 165));
    titulo.ValorIOF = linha.cents(215, 227);
    LerRecebimento400(linha, titulo);  // 280-292 are flags here, not other credits

    // A payment has its credit date among the flags: Padrão BNB CNAB 400, note under the detail record, says that
    // 296-301 "poderão conter" (may hold) it. A settlement whose columns form no date has none, and they are no flags.
    const bool pago = titulo.OcorrenciaOriginal.Tipo == toRetornoLiquidado;
    if (pago) titulo.DataCredito = DataDeCredito(linha);
    for (int coluna = 280; coluna <= 356; ++coluna) {
        if (linha.at(coluna) != u'1' || (pago && coluna >= 296 && coluna <= 301)) continue;
        titulo.DescricaoMotivoRejeicaoComando.push_back(MotivoRejeicaoColuna(coluna));
    }
}

}  // namespace pelmo
