// Loading a run from its INI form. Values go through the model's setters, so the order of the keys matters: the
// kind of person before the document number, the due date before the protest, the wallet before the nosso número.
// A value that is there but does not have its key's form stops the run, as any error of a setter does, and the error
// names the section, the key and the value: a mistyped date or amount must not become a slip due today or of R$ 0,00.

#include <optional>
#include <utility>

#include "model/OrvoBoleto.h"
#include "model/OrvoBoletoFCClass.h"
#include "model/validation/OrvoValidador.h"
#include "platform/ini/MemIniFile.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

/// Stands for a missing key, and ends a list of numbered sections.
constexpr TextView kEnd = u"FIM";

template <typename Field>
requires std::same_as<Field, Text> || std::same_as<Field, CompactText>
void ReadInto(Field& field, const IniSection& ini, TextView key) {
    if (const auto value = ini.Find(key)) field = *value;
}

/// An amount of the title, which is never negative.
void ReadInto(Currency& field, const IniSection& ini, TextView key) {
    ini.Read(key, [&](IniValue value) { field = NonNegative(value.Amount(field)); });
}

/// The position of a value in its enumeration, from 0 to `last`.
template <typename Enum>
Enum Ordinal(IniValue value, Enum fallback, Enum last) {
    const int ordinal = value.Integer(fallback);
    if (ordinal < 0 || ordinal > last) throw Exception(u"não é uma opção de 0 a " + IntToStr(last));
    return static_cast<Enum>(ordinal);
}

template <typename Enum>
Enum ReadOrdinal(const IniSection& ini, TextView key, Enum fallback, Enum last) {
    Enum result = fallback;
    ini.Read(key, [&](IniValue value) { result = Ordinal(value, fallback, last); });
    return result;
}

Lines ReadLines(const IniSection& ini, TextView key) {
    return SplitLines(ReplaceAll(ini.ReadString(key), u"|", kLineBreak));
}

void RequireBank(const TOrvoBanco& banco) {
    if (banco.Numero() == 0) throw Exception(u"Banco não definido ou não implementado no OrvoBoleto!");
}

void ReadCedente(const IniSection& ini, TOrvoCedente& cedente, TOrvoBoletoFCClass* printer) {
    cedente.TipoInscricao = ini.ReadInteger(u"TipoPessoa", pJuridica) == pFisica ? pFisica : pJuridica;
    ReadInto(cedente.Nome, ini, u"Nome");
    ini.Read(u"CNPJCPF", [&](IniValue value) { cedente.SetCNPJCPF(value.String(cedente.CNPJCPF())); });
    ReadInto(cedente.Logradouro, ini, u"Logradouro");
    ReadInto(cedente.NumeroRes, ini, u"Numero");
    ReadInto(cedente.Bairro, ini, u"Bairro");
    ReadInto(cedente.Cidade, ini, u"Cidade");
    ReadInto(cedente.CEP, ini, u"CEP");
    ReadInto(cedente.Complemento, ini, u"Complemento");
    ReadInto(cedente.UF, ini, u"UF");
    ReadInto(cedente.Telefone, ini, u"Telefone");
    ReadInto(cedente.CodigoCedente, ini, u"CodigoCedente");
    ReadInto(cedente.Modalidade, ini, u"MODALIDADE");
    ReadInto(cedente.CodigoTransmissao, ini, u"CODTRANSMISSAO");
    ReadInto(cedente.Convenio, ini, u"CONVENIO");
    cedente.CaracTitulo = ReadOrdinal(ini, u"CaracTitulo", cedente.CaracTitulo, tcDiretaEspecial);
    cedente.TipoCarteira = ReadOrdinal(ini, u"TipoCarteira", cedente.TipoCarteira, tctEletronica);
    ini.Read(u"TipoDocumento", [&](IniValue value) {
        const int tipo = value.Integer(cedente.TipoDocumento);
        if (!std::in_range<std::uint8_t>(tipo)) throw Exception(u"não é um número de 0 a 255");
        cedente.TipoDocumento = static_cast<std::uint8_t>(tipo);
    });
    // Checked even without a printer to take it: a damaged value is a damaged run.
    const TOrvoBolLayOut layout = ReadOrdinal(ini, u"LAYOUTBOL", printer ? printer->LayOut : lPadrao, lTermica80mm);
    if (printer != nullptr) printer->LayOut = layout;
    cedente.ResponEmissao = ReadOrdinal(ini, u"RespEmis", cedente.ResponEmissao, tbBancoPreEmite);
}

/// A layout's ordinal. A layout's name is no ordinal, but the refusal says which one it stands for.
int ReadTipoCobranca(const IniSection& ini, TextView key, int fallback) {
    int ordinal = fallback;
    ini.Read(key, [&](IniValue value) {
        try {
            ordinal = value.Integer(fallback);
        } catch (const Exception& error) {
            const Text name = UpperCase(value.String());
            for (int i = 0; i <= cobUnicredSC; ++i) {
                if (UpperCase(kNomesTiposCobranca[i]) == name) {
                    throw Exception(error.Message() + u": " + kNomesTiposCobranca[i] + u" é " + IntToStr(i));
                }
            }
            throw;
        }
    });
    return ordinal;
}

// Every key is read before anything is set. An ordinal above 0 chooses the layout, "IndiceOrvo" before "TipoCobranca";
// only without one does the bank's number. "NumeroCorrespondente" is checked and no more: it belongs to the layout.
void ReadBanco(const IniSection& ini, TOrvoBoleto& boleto) {
    const int numero = ini.ReadInteger(u"Numero");
    const int ordinal = ReadTipoCobranca(ini, u"IndiceOrvo", ReadTipoCobranca(ini, u"TipoCobranca", 0));
    const TextView ordinalKey = ini.Find(u"IndiceOrvo").value_or(u"").empty() ? u"TipoCobranca" : u"IndiceOrvo";
    ini.ReadInteger(u"NumeroCorrespondente");
    const int versaoArquivo = ini.ReadInteger(u"VersaoArquivo");
    const int versaoLote = ini.ReadInteger(u"VersaoLote");
    // Only the form's two codes: "240" read as any number but 0 would give the other layout.
    TOrvoLayoutRemessa layout = boleto.LayoutRemessa;
    ini.Read(u"CNAB", [&](IniValue value) {
        const int cnab = value.Integer(layout == c400 ? 1 : 0);
        if (cnab != 0 && cnab != 1) throw Exception(u"não é 0 (CNAB 240) nem 1 (CNAB 400)");
        layout = cnab == 0 ? c240 : c400;
    });

    boleto.LayoutRemessa = layout;
    TOrvoBanco& banco = boleto.Banco;
    if (ordinal > 0) {
        ini.Read(ordinalKey, [&](IniValue) {
            banco.SetTipoCobranca(ordinal <= cobUnicredSC ? static_cast<TOrvoTipoCobranca>(ordinal) : cobNenhum);
            RequireBank(banco);
        });
    } else if (numero > 0) {
        ini.Read(u"Numero", [&](IniValue) { banco.SetTipoCobranca(TOrvoBoleto::GetTipoCobranca(numero)); });
    }
    RequireBank(banco);

    if (versaoArquivo > 0) banco.SetLayoutVersaoArquivo(versaoArquivo);
    if (versaoLote > 0) banco.SetLayoutVersaoLote(versaoLote);
}

void ReadConta(const IniSection& ini, TOrvoCedente& cedente) {
    ini.Read(u"Conta", [&](IniValue value) { cedente.SetConta(value.String(cedente.Conta())); });
    ReadInto(cedente.ContaDigito, ini, u"DigitoConta");
    ini.Read(u"Agencia", [&](IniValue value) { cedente.SetAgencia(value.String(cedente.Agencia())); });
    ReadInto(cedente.AgenciaDigito, ini, u"DigitoAgencia");
    ReadInto(cedente.DigitoVerificadorAgenciaConta, ini, u"DigitoVerificadorAgenciaConta");
}

void ReadKinds(const IniSection& ini, TOrvoTitulo& titulo) {
    titulo.Aceite = ReadOrdinal(ini, u"Aceite", atNao, atNao);
    titulo.Sacado.Pessoa = ReadOrdinal(ini, u"Sacado.Pessoa", pOutras, pNenhum);
    titulo.OcorrenciaOriginal.Tipo =
        ReadOrdinal(ini, u"OcorrenciaOriginal.TipoOcorrencia", toRemessaRegistrar, toRetornoTituloDescontavel);
    ini.Read(u"TipoDiasProtesto",
             [&](IniValue value) { titulo.SetTipoDiasProtesto(Ordinal(value, diCorridos, diUteis)); });
    ini.Read(u"TipoDiasNegativacao",
             [&](IniValue value) { titulo.SetTipoDiasNegativacao(Ordinal(value, diCorridos, diUteis)); });
    titulo.TipoImpressao = ReadOrdinal(ini, u"TipoImpressao", tipNormal, tipNormal);
    titulo.TipoDesconto = ReadOrdinal(ini, u"TipoDesconto", tdNaoConcederDesconto, tdCancelamentoDesconto);
    titulo.TipoDesconto2 = ReadOrdinal(ini, u"TipoDesconto2", tdNaoConcederDesconto, tdCancelamentoDesconto);
    titulo.CarteiraEnvio = ReadOrdinal(ini, u"CarteiraEnvio", tceCedente, tceBancoEmail);
    titulo.MultaValorFixo = ini.ReadBool(u"MultaValorFixo");
}

void ReadDates(const IniSection& ini, TOrvoTitulo& titulo) {
    const TDateTime now = Now();
    ini.Read(u"Vencimento", [&](IniValue value) { titulo.SetVencimento(value.Date(now)); });
    titulo.DataDocumento = ini.ReadDate(u"DataDocumento", now);
    titulo.DataProcessamento = ini.ReadDate(u"DataProcessamento", now);
    titulo.DataAbatimento = ini.ReadDate(u"DataAbatimento");
    titulo.DataDesconto = ini.ReadDate(u"DataDesconto");
    titulo.DataMoraJuros = ini.ReadDate(u"DataMoraJuros");
    titulo.DataMulta = ini.ReadDate(u"DataMulta");
    // A date beside its days takes no effect, but a damaged one is still refused.
    ini.Read(u"DiasDeProtesto", [&](IniValue value) { titulo.SetDiasDeProtesto(value.Integer()); });
    ini.Read(u"DataProtesto", [&](IniValue value) {
        const TDateTime data = value.Date();
        if (titulo.DiasDeProtesto() == 0) titulo.SetDataProtesto(data);
    });
    ini.Read(u"DiasDeNegativacao", [&](IniValue value) { titulo.SetDiasDeNegativacao(value.Integer()); });
    ini.Read(u"DataNegativacao", [&](IniValue value) {
        const TDateTime data = value.Date();
        if (titulo.DiasDeNegativacao() == 0) titulo.SetDataNegativacao(data);
    });
    titulo.DataBaixa = ini.ReadDate(u"DataBaixa");
    titulo.DataLimitePagto = ini.ReadDate(u"DataLimitePagto");
}

void ReadDocument(const IniSection& ini, TOrvoTitulo& titulo) {
    if (Text local = ini.ReadString(u"LocalPagamento"); !local.empty()) titulo.LocalPagamento = std::move(local);
    ReadInto(titulo.NumeroDocumento, ini, u"NumeroDocumento");
    ReadInto(titulo.EspecieDoc, ini, u"Especie");
    ini.Read(u"Carteira", [&](IniValue value) { titulo.SetCarteira(value.String()); });
    ini.Read(u"NossoNumero", [&](IniValue value) { titulo.SetNossoNumero(value.String()); });
    ini.Read(u"ValorDocumento", [&](IniValue value) { titulo.SetValorDocumento(NonNegative(value.Amount())); });
}

void ReadSacado(const IniSection& ini, TOrvoSacado& sacado) {
    ReadInto(sacado.NomeSacado, ini, u"Sacado.NomeSacado");
    ini.Read(u"Sacado.CNPJCPF",
             [&](IniValue value) { sacado.CNPJCPF = DocumentCharacters(ConferirCNPJCPF(value.String())); });
    ReadInto(sacado.Logradouro, ini, u"Sacado.Logradouro");
    ReadInto(sacado.Numero, ini, u"Sacado.Numero");
    ReadInto(sacado.Bairro, ini, u"Sacado.Bairro");
    ReadInto(sacado.Complemento, ini, u"Sacado.Complemento");
    ReadInto(sacado.Cidade, ini, u"Sacado.Cidade");
    ReadInto(sacado.UF, ini, u"Sacado.UF");
    sacado.CEP = DigitsOnly(ini.ReadString(u"Sacado.CEP"));
    ReadInto(sacado.Email, ini, u"Sacado.Email");
}

void ReadTerms(const IniSection& ini, TOrvoTitulo& titulo) {
    ReadInto(titulo.EspecieMod, ini, u"EspecieMod");
    titulo.Mensagem = ReadLines(ini, u"Mensagem");
    titulo.Detalhamento = ReadLines(ini, u"Detalhamento");
    titulo.Instrucao1 = PadLeftText(ini.ReadString(u"Instrucao1"), 2);
    titulo.Instrucao2 = PadLeftText(ini.ReadString(u"Instrucao2"), 2);
    ini.Read(u"TotalParcelas", [&](IniValue value) { titulo.SetTotalParcelas(value.Integer()); });
    ini.Read(u"Parcela", [&](IniValue value) { titulo.SetParcela(value.Integer()); });
    ReadInto(titulo.ValorAbatimento, ini, u"ValorAbatimento");
    ReadInto(titulo.ValorDesconto, ini, u"ValorDesconto");
    ReadInto(titulo.ValorMoraJuros, ini, u"ValorMoraJuros");
    ReadInto(titulo.ValorIOF, ini, u"ValorIOF");
    ReadInto(titulo.ValorOutrasDespesas, ini, u"ValorOutrasDespesas");
    ReadInto(titulo.SeuNumero, ini, u"SeuNumero");
    ini.Read(u"PercentualMulta", [&](IniValue value) { titulo.PercentualMulta = NonNegative(value.Number()); });
    // Without a code or a kind of its own the title keeps the DLL's, none and an amount a day, so that a layout sends
    // the same interest for the same title however it came: neither a monthly rate nor an exemption in its place.
    ini.Read(u"CodigoMora", [&](IniValue value) {
        if (const Text codigo = value.String(); !codigo.empty()) titulo.SetCodigoMora(codigo);
    });
    titulo.CodigoMoraJuros = ReadOrdinal(ini, u"CodigoMoraJuros", titulo.CodigoMoraJuros, cjTaxaDiaria);
    ini.Read(u"CodigoGeracao", [&](IniValue value) { titulo.SetCodigoGeracao(value.String(u"2")); });
    ReadInto(titulo.Competencia, ini, u"Competencia");
    ReadInto(titulo.ArquivoLogoEmp, ini, u"ArquivoLogoEmp");
    titulo.Verso = ini.ReadBool(u"Verso");
}

void ReadAvalista(const IniSection& ini, HeldApart<TOrvoSacadoAvalista>& guardado) {
    TOrvoSacadoAvalista avalista = *guardado;
    ReadInto(avalista.NomeAvalista, ini, u"Sacado.SacadoAvalista.NomeAvalista");
    ini.Read(u"Sacado.SacadoAvalista.CNPJCPF",
             [&](IniValue value) { avalista.CNPJCPF = ConferirCNPJCPF(value.String(avalista.CNPJCPF)); });
    // The form has no key for the guarantor's kind, so its document tells it: a CNPJ has 14 characters, a CPF 11.
    // Left as a person, a company's guarantor would go out with its CNPJ under the kind of a CPF.
    if (const std::size_t digitos = DocumentCharacters(avalista.CNPJCPF).size(); digitos == 14 || digitos == 11) {
        avalista.Pessoa = digitos == 14 ? pJuridica : pFisica;
    }
    ReadInto(avalista.Logradouro, ini, u"Sacado.SacadoAvalista.Logradouro");
    ReadInto(avalista.Numero, ini, u"Sacado.SacadoAvalista.Numero");
    ReadInto(avalista.Complemento, ini, u"Sacado.SacadoAvalista.Complemento");
    ReadInto(avalista.Bairro, ini, u"Sacado.SacadoAvalista.Bairro");
    ReadInto(avalista.Cidade, ini, u"Sacado.SacadoAvalista.Cidade");
    ReadInto(avalista.UF, ini, u"Sacado.SacadoAvalista.UF");
    ReadInto(avalista.CEP, ini, u"Sacado.SacadoAvalista.CEP");
    ReadInto(avalista.Email, ini, u"Sacado.SacadoAvalista.Email");
    ReadInto(avalista.Fone, ini, u"Sacado.SacadoAvalista.Fone");
    ReadInto(avalista.InscricaoNr, ini, u"Sacado.SacadoAvalista.InscricaoNr");
    guardado.Set(std::move(avalista));  // empty keys leave a title without a guarantor as it is
}

std::vector<TOrvoDadosNFe> ReadInvoices(const TMemIniFile& ini) {
    std::vector<TOrvoDadosNFe> invoices;
    while (const IniSection* section = ini.FindSection(u"NFe" + IntToStr(std::ssize(invoices) + 1))) {
        Text chave = section->ReadString(u"ChaveNFe");
        if (chave.empty() || chave == kEnd) break;
        invoices.push_back({.ChaveNFe = std::move(chave),
                            .EmissaoNFe = section->ReadDate(u"EmissaoNFe"),
                            .NumNFe = section->ReadString(u"NumNFe"),
                            .ValorNFe = section->ReadCurrency(u"ValorNFe")});
    }
    return invoices;
}

/// The form's own names for the fields whose names differ from the component's, so that a refusal names the key to
/// mend.
constexpr std::pair<TextView, TextView> kChavesDoIni[] = {
    {u"AgenciaDigito", u"DigitoAgencia"}, {u"ContaDigito", u"DigitoConta"}, {u"CodigoTransmissao", u"CODTRANSMISSAO"},
    {u"Convenio", u"CONVENIO"},           {u"Modalidade", u"MODALIDADE"},   {u"EspecieDoc", u"Especie"},
};

bool IsNameCharacter(char16_t c) {
    return IsAlphanumeric(c) || c == u'.' || c == u'_';
}

/// The message with each component's field name, as a whole word, replaced by the form's key.
Text NaChaveDoIni(Text message) {
    for (const auto& [campo, chave] : kChavesDoIni) {
        for (std::size_t at = message.find(campo); at != Text::npos; at = message.find(campo, at)) {
            const std::size_t end = at + campo.size();
            const bool word = (at == 0 || !IsNameCharacter(message[at - 1])) &&
                              (end == message.size() || !IsNameCharacter(message[end]));
            if (word) message.replace(at, campo.size(), chave);
            at += word ? chave.size() : campo.size();
        }
    }
    return message;
}

/// A title whose slip the bank could not make is refused, naming its section.
void ConferirTitulo(const IniSection& section, TOrvoBoleto& boleto, const TOrvoTitulo& titulo) {
    try {
        boleto.Banco.ConferirTitulo(titulo);
    } catch (const Exception& error) {
        throw Exception(u"Seção [" + section.Name() + u"]: " + error.Message());
    }
}

Text SectionName(int number) {
    return u"Titulo" + IntToStr(number);
}

/// Where a title's section, "Titulo" followed by digits alone, stands in the list: its number, 1 for "Titulo", and 0
/// for a number that no title has, such as "Titulo0" or "Titulo01". None for any other section.
std::optional<int> TitleNumber(TextView name) {
    constexpr TextView kTitulo = u"TITULO";
    if (name.size() < kTitulo.size() || UpperCase(name.substr(0, kTitulo.size())) != kTitulo) return std::nullopt;
    const TextView digits = name.substr(kTitulo.size());
    if (digits.empty()) return 1;
    if (!IsAllDigits(digits)) return std::nullopt;
    return digits.front() == u'0' || digits.size() > 9 ? 0 : TextToIntDef(digits, 0);
}

/// A title's name with an accent, a blank, a sign or a plural in it: "Título2", "Titulo 2", "Titulos2", "Titulo-1".
bool LooksLikeATitle(TextView name) {
    Text letters;
    for (const char16_t c : UpperCase(RemoveAccents(name))) {
        if (IsAlphanumeric(c)) letters += c;
    }
    TextView rest = letters;
    if (!rest.starts_with(u"TITULO")) return false;
    rest.remove_prefix(6);
    if (rest.starts_with(u'S')) rest.remove_prefix(1);
    return !rest.empty() && IsAllDigits(rest);
}

/// The sections of the run's titles: "Titulo1", "Titulo2" and so on without a gap ("Titulo" may stand for the first)
/// up to the last, or to one whose NumeroDocumento is FIM. A title's section that the list does not reach, or one
/// without NumeroDocumento, would be a title lost while the run answers success: it is refused, naming it, before any
/// title is added.
std::vector<const IniSection*> TitleSections(const TMemIniFile& ini) {
    std::vector<const IniSection*> titles;
    const IniSection* end = nullptr;
    for (int number = 1;; ++number) {
        const IniSection* section = ini.FindSection(SectionName(number));
        if (section == nullptr && number == 1) section = ini.FindSection(u"Titulo");
        if (section == nullptr) break;
        const std::optional<TextView> numero = section->Find(u"NumeroDocumento");
        if (!numero || numero->empty()) {
            throw Exception(u"Seção [" + section->Name() + u"]: um título precisa de NumeroDocumento");
        }
        if (*numero == kEnd) {
            end = section;
            break;
        }
        titles.push_back(section);
    }

    for (const IniSection& section : ini.Sections()) {
        const std::optional<int> number = TitleNumber(section.Name());
        // "[Título2]", "[Titulo 2]": a title's heading mistyped would lose the title as surely as a gap.
        if (!number && LooksLikeATitle(section.Name())) {
            throw Exception(u"Seção [" + section.Name() +
                            u"]: não é o título de uma seção de título; escreva [Titulo1], [Titulo2], ...");
        }
        if (!number || &section == end || ini.FindSection(section.Name()) != &section) continue;  // a repeated one
        const auto index = static_cast<std::size_t>(*number - 1);
        if (*number > 0 && index < titles.size() && titles[index] == &section) continue;
        const Text fim = titles.empty() ? Text(u"a lista não tem nenhum título")
                                        : u"a lista termina em [" + titles.back()->Name() + u"]";
        throw Exception(u"Seção [" + section.Name() + u"]: não é um título da lista, pois " + fim +
                        u"; os títulos são numerados de 1 em diante, sem lacuna");
    }
    return titles;
}

/// Tells whether there was a title to read.
bool ReadTitles(const TMemIniFile& ini, TOrvoBoleto& boleto) {
    const std::vector<const IniSection*> sections = TitleSections(ini);
    if (sections.empty()) return false;
    RequireBank(boleto.Banco);

    const std::vector<TOrvoDadosNFe> invoices = ReadInvoices(ini);
    for (const IniSection* section : sections) {
        TOrvoTitulo& titulo = boleto.CriarTituloNaLista();
        try {
            ReadKinds(*section, titulo);
            ReadDates(*section, titulo);
            ReadDocument(*section, titulo);
            ReadSacado(*section, titulo.Sacado);
            ReadTerms(*section, titulo);
            ReadAvalista(*section, titulo.Sacado.SacadoAvalista);
            for (const TOrvoDadosNFe& invoice : invoices) titulo.CriarNFeNaLista() = invoice;
            ConferirTitulo(*section, boleto, titulo);
        } catch (...) {
            // Half a title is none: a remittance would send it as a detail of R$ 0,00. It leaves the list, the last
            // one in it; the titles read before it stay.
            boleto.ListadeBoletos.Delete(boleto.ListadeBoletos.Count() - 1);
            throw;
        }
    }
    return true;
}

bool LerIni(TOrvoBoleto& boleto, TextView AIniBoletos) {
    const TMemIniFile ini = LoadIniFromTextOrFile(AIniBoletos);
    ini.RequireWellFormed();
    const IniSection* cedente = ini.FindSection(u"CEDENTE");
    const IniSection* banco = ini.FindSection(u"BANCO");
    const IniSection* conta = ini.FindSection(u"CONTA");

    if (cedente != nullptr) ReadCedente(*cedente, boleto.Cedente, boleto.OrvoBoletoFC());
    if (banco != nullptr) ReadBanco(*banco, boleto);
    if (conta != nullptr) ReadConta(*conta, boleto.Cedente);
    // The bank is read after the beneficiary: only now is it known which fields it writes as text.
    if (cedente != nullptr || banco != nullptr || conta != nullptr) boleto.Banco.ConferirCedente();
    return ReadTitles(ini, boleto) || cedente != nullptr || banco != nullptr || conta != nullptr;
}

}  // namespace

bool TOrvoBoleto::LerArqIni(TextView AIniBoletos) {
    try {
        return LerIni(*this, AIniBoletos);
    } catch (const Exception& error) {
        throw Exception(NaChaveDoIni(error.Message()));
    }
}

}  // namespace pelmo
