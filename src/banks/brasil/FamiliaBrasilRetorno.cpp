/*
 * Reads return files of both CNAB layouts into the beneficiary and the titles. The header comes
 * first, since the agreement taken from it can decide through ConvenioLongo which CNAB 400 detail
 * layout applies. Within a detail the occurrence is set before the reasons, whose descriptions are
 * looked up by its type, and the wallet is set before the nosso número, which some banks cut by
 * wallet. The virtual methods for columns, numbers and reasons let each bank change one step and
 * keep the rest of the sequence.
 */
#include "banks/brasil/FamiliaBrasil.h"
#include "banks/common/Cnab240.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

// Both layouts pass the number they read through here, so one override changes how it is stored
// for CNAB 400 and CNAB 240 alike.
void TOrvoFamiliaBrasil::AtribuirNossoNumero(TOrvoTitulo& titulo, TextView numero) const {
    titulo.SetNossoNumero(numero);
}

// ---- CNAB 400

void TOrvoFamiliaBrasil::LerHeaderRetorno400(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    Boleto().DataArquivo = header.date(95, 100);
    Boleto().NumeroArquivo = header.number(101, 107);

    const TextView agencia = header.trimmed(27, 30);
    const TextView conta = header.trimmed(32, 39);
    // Runs while the beneficiary still holds what it had before this file; AdotarCedente below
    // brings in the file's own values.
    ValidarDadosRetorno(agencia, conta);
    AdotarCedente({.Nome = header.trimmed(47, 76),
                   .Agencia = agencia,
                   .AgenciaDigito = header.text(31, 31),
                   .Conta = conta,
                   .ContaDigito = header.text(40, 40)});
}

// A field of zeros leaves the beneficiary's agreement alone. A short field "001234" gives the
// CodigoCedente "001234" but the Convenio "1234", which then counts as four digits.
void TOrvoFamiliaBrasil::AdotarConvenio400(Line header, bool longo) {
    const TextView codigo = longo ? header.text(150, 156) : header.text(41, 46);
    if (SameNumber(codigo, u"0")) return;
    // The agreement's length decides how titles are numbered, so the field's zero fill must not lengthen it.
    AdotarCedente({.CodigoCedente = codigo, .Convenio = longo ? codigo : StripLeadingZeros(Trim(codigo))});
}

bool TOrvoFamiliaBrasil::EhDetalheRetorno400(Line linha) const {
    // A line of type "7" counts as a detail only under a long agreement, so the header has to be
    // read before the lines are sorted.
    return linha.at(1) == u'1' || (linha.at(1) == u'7' && ConvenioLongo());
}

void TOrvoFamiliaBrasil::LerDetalheRetorno400(Line linha, TOrvoTitulo& titulo) {
    ConvenioLongo() ? LerRetorno400Registro7(linha, titulo) : LerRetorno400Registro1(linha, titulo);
}

void TOrvoFamiliaBrasil::LerRetorno400Registro1(Line linha, TOrvoTitulo& titulo) {
    titulo.SeuNumero = linha.whole(38, 62);
    LerOcorrencia400(titulo, IntToStr(linha.number(109, 110)));  // a settlement's code without its zero
    // Puts the two-digit code back and keeps the type just found. For "06", the line above stores
    // "6" as both occurrence and CodigoLiquidacao; here the occurrence becomes "06" while
    // CodigoLiquidacao stays "6".
    titulo.OcorrenciaOriginal.SetDoArquivo(linha.text(109, 110), titulo.OcorrenciaOriginal.Tipo);
    LerDocumento400(linha, titulo);
    // Must follow LerDocumento400, which sets the wallet: an override of NossoNumeroRegistro1 may
    // size the number by it.
    AtribuirNossoNumero(titulo, NossoNumeroRegistro1(linha, titulo));
    if (TemMotivo400(linha)) LerMotivoRegistro1(linha, titulo);
}

void TOrvoFamiliaBrasil::LerRetorno400Registro7(Line linha, TOrvoTitulo& titulo) {
    titulo.SeuNumero = linha.whole(39, 63);
    LerOcorrencia400(titulo, linha.text(109, 110));
    LerDocumento400(linha, titulo);
    AtribuirNossoNumero(titulo, linha.whole(71, 80));
    // This layout has its reason at column 87, where a type "1" detail has it at 81.
    if (TemMotivo400(linha)) AdicionarMotivo(titulo, linha.reason(87));
}

TextView TOrvoFamiliaBrasil::NossoNumeroRegistro1(Line linha, const TOrvoTitulo&) const {
    return linha.whole(63, 73);
}

void TOrvoFamiliaBrasil::LerDocumento400(Line linha, TOrvoTitulo& titulo) {
    titulo.SetCarteira(linha.text(107, 108));
    titulo.DataOcorrencia = linha.date(111, 116);
    titulo.NumeroDocumento = linha.whole(117, 126);
    titulo.SetVencimento(linha.date(147, 152));
    titulo.DataCredito = linha.date(176, 181);
    titulo.ValorDespesaCobranca = linha.cents(182, 188);
    titulo.ValorOutrasDespesas = linha.cents(189, 201);
    LerValores400(linha, titulo);
}

void TOrvoFamiliaBrasil::LerOcorrencia400(TOrvoTitulo& titulo, TextView codigo) const {
    // A code that is no number becomes 0, which is outside the payment codes below, so no
    // CodigoLiquidacao is set for it.
    const int ocorrencia = TextToIntDef(codigo, 0);
    titulo.OcorrenciaOriginal.SetDoArquivo(codigo, CodOcorrenciaToTipo(ocorrencia));
    // The codes that count as payments are 5 to 8, 15 and 46. The description comes from the type,
    // so SetDoArquivo has to run first.
    if ((ocorrencia >= 5 && ocorrencia <= 8) || ocorrencia == 15 || ocorrencia == 46) {
        titulo.CodigoLiquidacao = codigo;
        titulo.CodigoLiquidacaoDescricao = TipoOcorrenciaToDescricao(titulo.OcorrenciaOriginal.Tipo);
    }
}

bool TOrvoFamiliaBrasil::TemMotivo400(Line linha) {
    const int ocorrencia = linha.number(109, 110);
    return ocorrencia >= 2 && ocorrencia <= 10;
}

void TOrvoFamiliaBrasil::LerMotivoRegistro1(Line linha, TOrvoTitulo& titulo) const {
    const Text codigo = linha.reason(81);
    // The description depends on the occurrence's type, so LerOcorrencia400 must already have run
    // for this title.
    titulo.AdicionarMotivo(codigo,
                           CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, linha.numericCode(81, 82)));
}

// ---- CNAB 240

void TOrvoFamiliaBrasil::LerHeaderComConvenio240(const ReturnFile& arquivo, int fimConvenio) {
    // Saved because the inherited reading overwrites it; AdotarCedente below then meets the
    // earlier agreement and not the wide field.
    const Text anterior = Cedente().Convenio;
    TOrvoBancoClass::LerHeaderRetorno240(arquivo);
    Cedente().Convenio = anterior;  // the standard header takes all of columns 33-52 for it
    // With `fimConvenio` 41, the field "001234567" gives "1234567". Left with its zeros it would
    // count as nine digits and change how numbers are sized.
    AdotarCedente({.Convenio = Trim(StripLeadingZeros(arquivo.Header().text(33, fimConvenio)))});
}

void TOrvoFamiliaBrasil::LerHeaderComConvenioLargo240(const ReturnFile& arquivo) {
    const Line header = arquivo.Header();
    const TOrvoPessoa pessoa = header.at(18) == u'1' ? pFisica : pJuridica;
    // A "1" in column 18 means a person, and anything else is read as a company. The document is
    // checked before the header's agreement is adopted.
    ConferirDocumentoRetorno(LerDocumentoRetorno(header, 19, 32, pessoa), u"CNPJ\\CPF do arquivo inválido", true);
    LerHeaderComConvenio240(arquivo, 52);
}

void TOrvoFamiliaBrasil::LerSegmentoT(Line linha, TOrvoTitulo& titulo) {
    // The occurrence comes first because LerMotivosSegmentoT describes the reasons by its type.
    LerOcorrencia(titulo, linha, 16, 17);
    titulo.SetCarteira(linha.whole(58, 58));  // the nosso número is read by its wallet
    AtribuirNossoNumero(titulo, LerNossoNumeroSegmentoT(linha));
    titulo.NumeroDocumento = linha.whole(59, 73);
    LerTituloT(linha, titulo);
    LerMotivosSegmentoT(linha, titulo);
}

TextView TOrvoFamiliaBrasil::LerNossoNumeroSegmentoT(Line linha) const {
    return linha.whole(38, 57);
}

void TOrvoFamiliaBrasil::LerMotivosSegmentoT(Line linha, TOrvoTitulo& titulo) {
    // Five reasons of two characters start at columns 214, 216, 218, 220 and 222. A blank one is
    // skipped without ending the loop, so a reason after a gap is still read.
    for (int coluna = 214; coluna <= 222; coluna += 2) {
        const TextView codigo = linha.code(coluna, coluna + 1);
        if (Trim(codigo).empty()) continue;
        titulo.AdicionarMotivo(codigo,
                               CodMotivoRejeicaoToDescricao(titulo.OcorrenciaOriginal.Tipo, NumeroDoMotivo240(codigo)));
    }
}

int TOrvoFamiliaBrasil::NumeroDoMotivo240(TextView codigo) const {
    // A code that is no number gives 0. A bank whose codes contain letters overrides this.
    return TextToIntDef(codigo, 0);
}

}  // namespace pelmo
