#include "banks/safra/OrvoBancoSafraBradesco.h"

#include "banks/bradesco/FamiliaBradesco.h"
#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

Text AnoCorrente() {
    return FormatDateTime(u"yy", Now());
}

}  // namespace

TOrvoBancoSafraBradesco::TOrvoBancoSafraBradesco(TOrvoBanco& owner) : TOrvoFamiliaSafra(owner) {
    fpNumero = 237;
    fpDigito = 2;
    fpNumeroCorrespondente = kSafra;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// ---- The slip

Text TOrvoBancoSafraBradesco::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return DigitoBradesco(Modulo11(titulo.Carteira() + AnoCorrente() + titulo.NossoNumero(), 2, 7));
}

Text TOrvoBancoSafraBradesco::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    const Text numero = AnoCorrente() + FitIdentifier(titulo.NossoNumero(), 9, u"NossoNumero");
    return CampoLivreBradesco(Cedente().Agencia(), titulo.Carteira(), numero, Cedente().Conta());
}

Text TOrvoBancoSafraBradesco::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    return Concat(
        {titulo.Carteira(), u"/", AnoCorrente(), u" ", titulo.NossoNumero(), u"-", CalcularDigitoVerificador(titulo)});
}

// ---- The remittance

Record400 TOrvoBancoSafraBradesco::Detalhe400(const TOrvoTitulo& titulo) const {
    if (titulo.CaracTitulo != tcSimples && titulo.CaracTitulo != tcVinculada) RaiseSemCodigo(u"CaracTitulo");
    const TOrvoCedente& cedente = Cedente();
    const Text movimento = Movimento400(titulo);
    const bool mudaAbatimento = movimento == u"04" || movimento == u"05";
    const bool protesta = titulo.Instrucao2 == u"10";

    Record400 detail = TOrvoFamiliaSafra::Detalhe400(titulo);
    detail.zeroFilled(18, 31, cedente.CodigoCedente, u"CodigoCedente");
    detail.count(106, 107, protesta ? titulo.DiasAposVencimento(titulo.DataProtesto()) : 0, u"DiasDeProtesto");
    detail.text(108, 108, CaracTituloToCodigo(titulo));
    if (!Trim(titulo.SeuNumero).empty()) detail.text(111, 120, titulo.SeuNumero);  // else the document number stays
    detail.text(143, 147,
                PadRightText(FitIdentifier(cedente.Agencia() + cedente.AgenciaDigito, 5, u"Agencia"), 5, u'0'));
    detail.text(148, 149, Especie400(UpperCase(titulo.EspecieDoc), titulo));
    detail.zeroFilled(157, 158, DigitosDe(titulo.Instrucao1, u"Instrucao1"));
    detail.zeroFilled(159, 160, DigitosDe(titulo.Instrucao2, u"Instrucao2"));
    detail.zeros(193, 205);  // no IOF
    if (titulo.TemMulta() && !mudaAbatimento) EscreverMulta400(detail, titulo);
    detail.text(327, 334, PadRightText(DigitsOnly(titulo.Sacado.CEP), 8, u'0'));
    detail.upperCase();
    return detail;
}

// ---- The return

void TOrvoBancoSafraBradesco::ConferirBancoRetorno(int numero) const {
    if (EhCnab240()) return TOrvoBancoClass::ConferirBancoRetorno(numero);
    if (numero != fpNumeroCorrespondente) {
        throw Exception(Boleto().NomeArqRetorno + u" não é um arquivo de retorno do " + fpNome);
    }
}

void TOrvoBancoSafraBradesco::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const TextView empresa = header.trimmed(27, 40);  // agency 5, account 8 and its digit
    if (!Boleto().LeCedenteRetorno && empresa != PadLeftText(Cedente().CodigoCedente, 14, u'0')) {
        throw Exception(u"Código da Empresa do arquivo inválido.");
    }
    // The setters read the code's five-digit agency and eight-digit account as numbers, in this layout's sizes.
    AdotarCedente({.Nome = header.trimmed(47, 76),
                   .Agencia = header.trimmed(27, 31),
                   .Conta = header.trimmed(32, 39),
                   .ContaDigito = header.trimmed(40, 40),
                   .CodigoCedente = empresa});
    TOrvoFamiliaSafra::LerHeaderRetorno400(arquivo);
}

void TOrvoBancoSafraBradesco::LerMotivosRetorno400(Line linha, TOrvoTitulo& titulo) {
    if (linha.number(105, 107) > 0) AdicionarMotivo(titulo, linha.text(105, 107));
}

}  // namespace pelmo
