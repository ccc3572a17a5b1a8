// The translations between the model's enumerations and the codes of the files.

#include <algorithm>

#include "model/OrvoBoleto.h"
#include "model/validation/OrvoValidador.h"
#include "platform/values/Forms.h"

namespace pelmo {

// ---- Occurrences

TabelaOcorrencias TOrvoBancoClass::OcorrenciasRetorno() const {
    return {};
}

// With no rows, only registration has a command code: CodigoComando answers it without a table and
// throws for the others.
TabelaOcorrencias TOrvoBancoClass::OcorrenciasRemessa() const {
    return {};
}

// An unknown code falls back by table: where the bank has rows it becomes
// toRetornoOutrasOcorrencias, and where the table is empty every code reads as toRemessaRegistrar.
TOrvoTipoOcorrencia TOrvoBancoClass::CodOcorrenciaToTipo(int CodOcorrencia) const {
    const TabelaOcorrencias tabela = OcorrenciasRetorno();
    return tabela.TipoOu(CodOcorrencia, tabela.IsEmpty() ? toRemessaRegistrar : toRetornoOutrasOcorrencias);
}

Text TOrvoBancoClass::TipoOCorrenciaToCod(TOrvoTipoOcorrencia tipo) const {
    // The row is read after this temporary table is gone, so tables must refer to rows stored
    // outside themselves.
    const Ocorrencia* row = OcorrenciasRetorno().Relatada(tipo);
    return row != nullptr ? DoisDigitos(row->Codigo) : Text{};
}

Text TOrvoBancoClass::TipoOcorrenciaToDescricao(TOrvoTipoOcorrencia tipo) const {
    const Ocorrencia* row = OcorrenciasRetorno().Relatada(tipo);
    return row != nullptr ? Text(row->Descricao) : Text{};
}

// Looks first for a row with both the code and the type, then falls back on the type's own words
// with the number swapped: words "06-Xyz" asked for code 7 come back as "07-Xyz". A code that is
// not a number gives an empty text.
Text TOrvoBancoClass::CodOcorrenciaToDescricao(TextView codigo, TOrvoTipoOcorrencia tipo) const {
    const std::optional<int> numero = TryTextToInt(codigo);
    if (!numero) return {};
    if (const Ocorrencia* row = OcorrenciasRetorno().DoCodigo(*numero, tipo)) return Text(row->Descricao);
    // These two types gather unrelated codes, so another row's words would describe the wrong
    // event.
    if (tipo == toRetornoOutrasOcorrencias || tipo == toTipoOcorrenciaNenhum) return {};
    // A code that shares its type's row: the type's words, under the file's code.
    const Text palavras = TipoOcorrenciaToDescricao(tipo);
    const std::size_t hifen = palavras.find(u'-');
    // Only words that open with digits and a hyphen have a number to swap; the rest are returned
    // as they are.
    if (palavras.empty() || hifen == Text::npos || !IsAllDigits(TextView(palavras).substr(0, hifen))) return palavras;
    return DoisDigitos(*numero) + palavras.substr(hifen);
}

void TOrvoBancoClass::LerOcorrencia(TOrvoTitulo& titulo, Line linha, int first, int last) const {
    const int numero = linha.number(first, last);
    // A number keeps the width of its field, " 6" as "06", as most are written; a code of letters stays as written.
    const TextView escrito = linha.trimmed(first, last);
    // Both columns are included: 109 to 110 is a width of 2.
    const int largura = last - first + 1;
    const bool preencher = std::ssize(escrito) != largura && IsAllDigits(escrito);
    // Held in a variable of its own because the view passed to SetDoArquivo points into it.
    const Text preenchido = preencher ? ZeroPadInt(numero, largura) : Text();
    titulo.OcorrenciaOriginal.SetDoArquivo(preencher ? TextView(preenchido) : escrito, CodOcorrenciaToTipo(numero));
}

// A command code that the table lacks is taken as a registration.
TOrvoTipoOcorrencia TOrvoBancoClass::CodOcorrenciaToTipoRemessa(int CodOcorrencia) const {
    return OcorrenciasRemessa().TipoOu(CodOcorrencia, toRemessaRegistrar);
}

Text TOrvoBancoClass::TipoOcorrenciaToCodRemessa(TOrvoTipoOcorrencia tipo) const {
    return CodigoComando(OcorrenciasRemessa(), tipo);
}

// Throws, through CodigoComando, when the bank has no code for the title's command;
// MontarCodigosInstrucao depends on this code too.
Text TOrvoBancoClass::CodigoMovimento(const TOrvoTitulo& titulo) const {
    return TipoOcorrenciaToCodRemessa(titulo.OcorrenciaOriginal.Tipo);
}

Text TOrvoBancoClass::CodigoComando(const TabelaOcorrencias& comandos, TOrvoTipoOcorrencia tipo) const {
    // Answered before the table is searched, so a bank need not list registration, and a row for
    // it would be ignored.
    if (tipo == toRemessaRegistrar) return u"01";
    if (const Ocorrencia* row = comandos.PorTipo(tipo)) return DoisDigitos(row->Codigo);
    // Stops the remittance instead of sending the bank a command it would read as another.
    throw EFieldError(u"O banco " + ZeroPadInt(fpNumero, 3) + u" (" + fpNome + u") não tem, no CNAB " +
                      (EhCnab240() ? u"240" : u"400") + u", código para o comando " + TipoOcorrenciaToNome(tipo));
}

Text TOrvoBancoClass::CodigoComando(const TabelaOcorrencias& comandos, const TOrvoTitulo& titulo) const {
    return CodigoComando(comandos, titulo.OcorrenciaOriginal.Tipo);
}

// The return readers ask by number, through AdicionarMotivo and LerSegmentoW; AdicionarMotivo
// turns a code that is not a number into 0 first, unless its caller gives the number.
Text TOrvoBancoClass::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia, int) const {
    return {};
}

Text TOrvoBancoClass::CodMotivoRejeicaoToDescricao(TOrvoTipoOcorrencia, TextView) const {
    return {};
}

Text TOrvoBancoClass::CompOcorrenciaOutrosDadosToDescricao(TOrvoComplementoOcorrenciaOutrosDados) const {
    return {};
}

Text TOrvoBancoClass::CompOcorrenciaOutrosDadosToCodigo(TOrvoComplementoOcorrenciaOutrosDados) const {
    return {};
}

// ---- The title and its parties

NossoNumeroRemessa TOrvoBancoClass::MontarNossoNumeroRemessa(const TOrvoTitulo& titulo) const {
    // When the bank issues the slip it also assigns the number, so the field goes as zeros of the
    // full width, even if the title has a number: a maximum of 11 gives eleven zeros and the digit
    // "0".
    if (Cedente().ResponEmissao == tbBancoEmite) {
        return {ZeroPadInt(0, CalcularTamMaximoNossoNumero(titulo.Carteira(), titulo.NossoNumero(), {})), u"0"};
    }
    // No check digit is calculated over an empty number; it takes "0".
    return {titulo.NossoNumero(), titulo.NossoNumero().empty() ? u"0" : CalcularDigitoVerificador(titulo)};
}

// An abbreviation that is not in the table becomes "99" in CNAB 240, but in CNAB 400 the title's
// own text is returned, so a code typed directly, such as "01", passes through.
Text TOrvoBancoClass::EspecieDocToCodigo(const TOrvoTitulo& titulo) const {
    const Text sigla = UpperCase(titulo.EspecieDoc);
    return Text(EhCnab240() ? BuscarEspecie(kEspecies240, sigla).value_or(u"99")
                            : BuscarEspecie(kEspecies400, sigla).value_or(titulo.EspecieDoc));
}

Text TOrvoBancoClass::EspecieNumerica400(const TOrvoTitulo& titulo) const {
    Text codigo = EspecieDocToCodigo(titulo);
    // Catches the abbreviations that EspecieDocToCodigo handed back untranslated: an unlisted "XY"
    // is refused here, while "01" passes.
    if (!IsAllDigits(Trim(codigo))) {
        throw EFieldError(u"EspecieDoc: " + Quoted(Trim(titulo.EspecieDoc)) + u" não tem código neste banco");
    }
    return codigo;
}

TOrvoPessoa TOrvoBancoClass::TipoInscricaoDe(const DadosPessoa& pessoa) {
    // Counted as `DocumentCharacters` counts them, but without making the text for a number without letters, which
    // its digits alone make: every record of every title asks.
    const TextView documento = pessoa.CNPJCPF;
    std::size_t digitos = 0;
    bool letras = false;
    for (const char16_t c : documento) {
        digitos += IsDigit(c) ? 1 : 0;
        letras = letras || (IsAlphanumeric(c) && !IsDigit(c));
    }
    // The length decides, whatever Pessoa says: 11 characters make a person and 14 a company,
    // punctuation not counted. An empty or incomplete number falls back on the registered Pessoa.
    switch (letras ? DocumentCharacters(documento).size() : digitos) {
        case 11: return pFisica;
        case 14: return pJuridica;
        default: return pessoa.Pessoa;
    }
}

Text TOrvoBancoClass::PessoaSacadoToCodigo(const TOrvoTitulo& titulo) const {
    switch (TipoInscricaoDe(titulo.Sacado)) {
        case pFisica: return u"01";
        case pJuridica: return u"02";
        default: return u"99";
    }
}

// One digit, where the payer's code has two, and "0" when the guarantor has no registration.
Text TOrvoBancoClass::PessoaAvalistaToCodigo(const TOrvoTitulo& titulo) const {
    const TOrvoSacadoAvalista& avalista = *titulo.Sacado.SacadoAvalista;
    if (!avalista.TemInscricao()) return u"0";
    switch (TipoInscricaoDe(avalista)) {
        case pFisica: return u"1";
        case pJuridica: return u"2";
        case pOutras: return u"9";
        default: return u"0";
    }
}

Text TOrvoBancoClass::CarteiraEnvioToCodigo(const TOrvoTitulo& titulo) const {
    return titulo.CarteiraEnvio == tceCedente ? u"2" : u"1";
}

// LerSegmentoT reads these digits back through its list of five, so the two orders must agree.
Text TOrvoBancoClass::CaracTituloToCodigo(const TOrvoTitulo& titulo) const {
    switch (titulo.CaracTitulo) {
        case tcVinculada: return u"2";
        case tcCaucionada: return u"3";
        case tcDescontada: return u"4";
        case tcVendor: return u"5";
        default: return u"1";
    }
}

Text TOrvoBancoClass::AceiteToCodigo(const TOrvoTitulo& titulo) const {
    return titulo.Aceite == atSim ? u"A" : u"N";
}

// Whatever is not pFisica counts as a company here; TipoInscricaoEmpresaToCodigo defaults the
// other way, so a beneficiary that is neither gets "2" from this one and "1" from that one.
Text TOrvoBancoClass::TipoInscricaoToCodigo() const {
    return Cedente().TipoInscricao == pFisica ? u"1" : u"2";
}

Text TOrvoBancoClass::TipoInscricaoEmpresaToCodigo() const {
    return Cedente().TipoInscricao == pJuridica ? u"2" : u"1";
}

Text TOrvoBancoClass::ResponEmissaoToCodigo() const {
    switch (Cedente().ResponEmissao) {
        // Goes with the zeros that MontarNossoNumeroRemessa sends for the same setting.
        case tbBancoEmite: return u"1";
        case tbBancoReemite: return u"4";
        case tbBancoNaoReemite: return u"5";
        default: return u"2";
    }
}

// ---- Protest and write-off

Text TOrvoBancoClass::CodigoNegativacaoToCodProtesto(const TOrvoTitulo& titulo) const {
    switch (titulo.CodigoNegativacao) {
        case cnProtestarCorrido: return u"1";
        case cnProtestarUteis: return u"2";
        case cnNaoProtestar: return u"3";
        case cnNegativar: return u"7";
        case cnNaoNegativar: return u"8";
        default: return u"0";
    }
}

Text TOrvoBancoClass::TipoDiasProtestoToCodigo(const TOrvoTitulo& titulo) const {
    return titulo.TipoDiasProtesto() == diUteis ? u"2" : u"1";
}

// Four characters in two halves, from the first case that applies: a protest date after the due
// date, a change of other data, a write-off date, or else the two instructions as given. With no
// Instrucao1 and a protest 5 days after the due date it gives "0605".
Text TOrvoBancoClass::MontarCodigosInstrucao(const TOrvoTitulo& titulo) const {
    const Text primeira = ZeroPadText(DigitosDe(titulo.Instrucao1, u"Instrucao1"), 2);
    const Text segunda = ZeroPadText(DigitosDe(titulo.Instrucao2, u"Instrucao2"), 2);
    // Comes first, so a title with both dates sends its protest and not its write-off, and
    // movement "31" does not cancel a protest that has a date.
    if (titulo.AposVencimento(titulo.DataProtesto())) {
        return (primeira == u"00" ? u"06" : primeira) +
               FitCount(titulo.DiasAposVencimento(titulo.DataProtesto()), 2, u"DiasDeProtesto");
    }
    if (CodigoMovimento(titulo) == u"31") return u"9999";  // a change of other data cancels the automatic protest
    if (titulo.AposVencimento(titulo.DataBaixa)) {
        return segunda + FitCount(titulo.DiasAposVencimento(titulo.DataBaixa), 2, u"dias até DataBaixa");
    }
    return primeira + segunda;
}

// ---- Interest, discount and fine

Text TOrvoBancoClass::MontarCodigoMoraJuros(const TOrvoTitulo& titulo) const {
    // A code set on the title wins even when there is no interest amount.
    if (!titulo.CodigoMora().empty()) return titulo.CodigoMora();
    if (!titulo.ValorMoraJuros.IsPositive()) return u"3";
    return titulo.CodigoMoraJuros == cjTaxaMensal || titulo.CodigoMoraJuros == cjValorMensal ? u"2" : u"1";
}

Text TOrvoBancoClass::MontarValorMoraJuros(int largura, const TOrvoTitulo& titulo) const {
    // Keeps the decimal places usable: 12 becomes 2, -1 becomes 0 and 5 stays 5.
    const int casas = fpCasasDecimaisMoraJuros > 9 ? 2 : std::max(fpCasasDecimaisMoraJuros, 0);
    return FitCount(titulo.ValorMoraJuros.WithDecimals(casas), largura, u"ValorMoraJuros");
}

TDateTime TOrvoBancoClass::MontarDataMoraJuros(const TOrvoTitulo& titulo) const {
    return titulo.ValorMoraJuros.IsPositive() ? titulo.DataMoraJuros : TDateTime{};
}

Text TOrvoBancoClass::TipoDescontoToString(TOrvoTipoDesconto AValue) const {
    // The enumerator's number is the code in the file, so reordering TOrvoTipoDesconto would
    // change what banks receive.
    return IntToStr(AValue);
}

Text TOrvoBancoClass::CodigoTipoDesconto240(TOrvoTipoDesconto tipo, Currency valor) const {
    // An amount without a type would otherwise go out marked as no discount.
    if (tipo == tdNaoConcederDesconto && valor.IsPositive()) return TipoDescontoToString(tdValorFixoAteDataInformada);
    return TipoDescontoToString(tipo);
}

Text TOrvoBancoClass::MontarCodigoDesconto(const TOrvoTitulo& titulo) const {
    // The amount rules over the type, as in MontarDataDesconto, so code and date are left out
    // together.
    if (!titulo.ValorDesconto.IsPositive()) return u"0";
    return titulo.TipoDesconto == tdPercentualAteDataInformada ? u"2" : u"1";
}

TDateTime TOrvoBancoClass::MontarDataDesconto(const TOrvoTitulo& titulo) const {
    return titulo.ValorDesconto.IsPositive() ? titulo.DataDesconto : TDateTime{};
}

Text TOrvoBancoClass::MontarCodigoMulta(const TOrvoTitulo& titulo) const {
    if (!titulo.TemMulta()) return u"0";
    return titulo.MultaValorFixo ? u"1" : u"2";
}

TDateTime TOrvoBancoClass::MontarDataMulta(const TOrvoTitulo& titulo) const {
    if (!titulo.TemMulta()) return {};
    if (titulo.DataMulta.IsSet()) return titulo.DataMulta;
    // A fine without a date starts the day after the due date: due on the 10th, it runs from the
    // 11th.
    return titulo.Vencimento().IsSet() ? titulo.Vencimento().AddDays(1) : TDateTime{};
}

}  // namespace pelmo
