// The slip, the return files and their codes.

#include "banks/brasil/OrvoBancoCredisis.h"

#include "banks/brasil/FamiliaBrasilTabelas.h"
#include "model/validation/OrvoValidador.h"
#include "platform/ScopedValue.h"

namespace pelmo {
namespace {

constexpr Ocorrencia kRetorno400[] = {
    {3, toRetornoBaixaManualConfirmada, u"03-Baixa Manual Confirmada"},
    {3, toRetornoRegistroRecusado, u"03-Comando recusado", kSoTipoParaCodigo},
    {4, toRetornoBaixaRejeitada, u"04-Baixa Rejeitada"},
    {10, toRetornoSustadoJudicial, u"10-Sustado Judicialmente"},
};

/// CNAB 400 codes that are reported under the code that Banco do Brasil has for the same event.
constexpr Ocorrencia kRenumeradas400[] = {
    {2, toRetornoLiquidado},         {9, toRetornoRegistroConfirmado}, {12, toRetornoLiquidadoEmCartorio},
    {17, toRetornoRegistroRecusado}, {97, toRetornoProtestoSustado},
};

}  // namespace

TOrvoBancoCredisis::TOrvoBancoCredisis(TOrvoBanco& owner) : TOrvoFamiliaBrasil(owner) {
    fpNumero = 97;
    fpDigito = 3;
    fpNome = u"CrediSIS";
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = u"123";
}

// ---- The slip

// The bank composes its nosso número as 097, the modulo 11 of the beneficiary's CPF or CNPJ, the agency, the agreement
// and the title's sequence: the fourth digit checks the beneficiary, not the number.
Text TOrvoBancoCredisis::MontarDocumentoDigitoVerificador(const TOrvoTitulo&) const {
    Text documento = DocumentCharacters(Cedente().CNPJCPF());
    if (documento.empty()) {
        throw EFieldError(u"CNPJ ou CPF do cedente não informado: o nosso número da CrediSIS leva o seu dígito");
    }
    return documento;
}

// A CNPJ of letters counts each letter as the Receita does for that CNPJ's own digits (A is 17).
Text TOrvoBancoCredisis::CalcularDigitoVerificador(const TOrvoTitulo& titulo) const {
    return FormatarDigitoVerificador(Modulo11DeCaracteres(MontarDocumentoDigitoVerificador(titulo)));
}

Text TOrvoBancoCredisis::FormatarDigitoVerificador(const DigitoCalculado& calculo) const {
    return calculo.ModuloFinal < 2 ? u"1" : calculo.ToText();  // 11 and 10 are written as 1
}

Text TOrvoBancoCredisis::MontarCampoNossoNumero(const TOrvoTitulo& titulo) const {
    const TOrvoCedente& cedente = Cedente();
    // A host can raise the bank's size, but the field stays at six digits: cut, the number would be another title's.
    const std::int64_t valor = ValorDosDigitos(titulo.NossoNumero());
    const Text numero = titulo.LidoDeRetorno ? ZeroPadInt(valor, 6) : FitCount(valor, 6, u"NossoNumero");
    return u"097" + CalcularDigitoVerificador(titulo) + cedente.DigitosAgencia(4) +
           FitDigits(DigitsOnly(cedente.Convenio), 6, u"Convenio") + numero;
}

Text TOrvoBancoCredisis::MontarCampoLivre(const TOrvoTitulo& titulo) const {
    return u"00000" + MontarCampoNossoNumero(titulo);
}

Text TOrvoBancoCredisis::MontarCampoCarteira(const TOrvoTitulo& titulo) const {
    return CarteiraComVariacao(titulo);
}

// ---- The CNAB 400 return

void TOrvoBancoCredisis::LerRetorno400(const ReturnFile& arquivo) {
    const ScopedValue tamanho(fpTamanhoMaximoNossoNum, ConvenioLongo() ? 20 : 6);
    TOrvoFamiliaBrasil::LerRetorno400(arquivo);
}

void TOrvoBancoCredisis::LerHeaderRetorno400(const ReturnFile& arquivo) {
    TOrvoFamiliaBrasil::LerHeaderRetorno400(arquivo);
    if (ConvenioLongo()) return AdotarConvenio400(arquivo.Header(), true);

    AdotarCedente({.AgenciaDigito = arquivo.Header().text(30, 30)});
    // A short agreement comes only inside the titles' nosso número.
    if (const auto detalhe = arquivo.FirstDetail()) {
        AdotarCedente({.CodigoCedente = detalhe->text(65, 70), .Convenio = detalhe->text(65, 70)});
    }
}

void TOrvoBancoCredisis::LerRetorno400Registro1(Line linha, TOrvoTitulo& titulo) {
    LerDocumento400(linha, titulo);
    titulo.SeuNumero = linha.whole(31, 50);
    titulo.SetNossoNumero(linha.whole(71, 76));
    LerOcorrencia400(titulo, IntToStr(linha.number(77, 78)));
    titulo.OcorrenciaOriginal.SetDoArquivo(linha.text(77, 78), titulo.OcorrenciaOriginal.Tipo);
    titulo.DataOcorrencia = titulo.DataBaixa = linha.date(79, 84);
    titulo.NumeroDocumento = linha.whole(85, 94);
    titulo.ValorIOF = linha.cents(166, 175);
    titulo.Sacado.Pessoa = linha.text(338, 339) == u"01" ? pFisica : pJuridica;
    titulo.Sacado.CNPJCPF = linha.text(340, 353);
    titulo.Sacado.NomeSacado = linha.text(354, 393);
}

void TOrvoBancoCredisis::LerRetorno400Registro7(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaBrasil::LerRetorno400Registro7(linha, titulo);
    titulo.SeuNumero = linha.whole(31, 55);
}

// ---- The CNAB 240 return

void TOrvoBancoCredisis::LerHeaderRetorno240(const ReturnFile& arquivo) {
    LerHeaderComConvenioLargo240(arquivo);
}

void TOrvoBancoCredisis::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    TOrvoFamiliaBrasil::LerSegmentoT(linha, titulo);
    if (Trim(titulo.NumeroDocumento).empty()) titulo.NumeroDocumento = titulo.NossoNumero();
}

TextView TOrvoBancoCredisis::LerNossoNumeroSegmentoT(Line linha) const {
    return linha.whole(52, 57);
}

// ---- The codes

TabelaOcorrencias TOrvoBancoCredisis::OcorrenciasRetorno() const {
    return EhCnab240() ? TabelaOcorrencias{kRetornoBrasil240} : TabelaOcorrencias{kRetorno400, kRetornoBrasil400};
}

TOrvoTipoOcorrencia TOrvoBancoCredisis::CodOcorrenciaToTipo(int CodOcorrencia) const {
    const TOrvoTipoOcorrencia tipo = TOrvoFamiliaBrasil::CodOcorrenciaToTipo(CodOcorrencia);
    return EhCnab240() ? tipo : TabelaOcorrencias{kRenumeradas400}.TipoOu(CodOcorrencia, tipo);
}

Text TOrvoBancoCredisis::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia tipo, int CodMotivo) const {
    const auto daOcorrencia = EhCnab240() ? BuscarMotivo(kMotivosBrasil240, tipo, CodMotivo)
                                          : BuscarMotivo(kMotivosBrasil400, tipo, CodMotivo);
    if (daOcorrencia) return Text(*daOcorrencia);
    switch (tipo) {
        case toRetornoRegistroConfirmado: return Text(BuscarMotivo(kMotivosEntradaBrasil, CodMotivo).value_or(u""));
        case toRetornoDebitoTarifas:
            return EhCnab240() ? Text(BuscarMotivo(kMotivosTarifaBrasil, CodMotivo).value_or(u"")) : Text{};
        case toRetornoBaixaAutomatica:
        case toRetornoBaixaSolicitada:
        case toRetornoDebitoEmConta: return MotivoDeBaixaBrasil(CodMotivo, EhCnab240());
        default: return {};
    }
}

}  // namespace pelmo
