// Loading a run from its INI form. Values go through the model's setters, so the order of the keys matters: the
// kind of person before the document number, the due date before the protest, the wallet before the nosso número.

#include "model/OrvoBoleto.h"
#include "model/OrvoBoletoFCClass.h"
#include "platform/ini/MemIniFile.h"

namespace pelmo {
namespace {

/// Stands for a missing key, and ends a list of numbered sections.
constexpr TextView kEnd = u"FIM";

void ReadInto(Text& field, const IniSection& ini, TextView key) {
    if (const auto value = ini.Find(key)) field = *value;
}

void ReadInto(Currency& field, const IniSection& ini, TextView key) {
    field = ini.ReadCurrency(key, field);
}

template <typename Enum>
Enum ReadOrdinal(const IniSection& ini, TextView key, Enum fallback, Enum last) {
    const int ordinal = ini.ReadInteger(key, fallback);
    if (ordinal < 0 || ordinal > last) {
        throw Exception(u"Valor inválido para " + key + u" na seção [" + ini.Name() + u"]: " + IntToStr(ordinal));
    }
    return static_cast<Enum>(ordinal);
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
    cedente.SetCNPJCPF(ini.ReadString(u"CNPJCPF", cedente.CNPJCPF()));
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
    cedente.TipoDocumento = static_cast<std::uint8_t>(ini.ReadInteger(u"TipoDocumento", cedente.TipoDocumento));
    if (printer != nullptr) printer->LayOut = ReadOrdinal(ini, u"LAYOUTBOL", printer->LayOut, lTermica80mm);
    cedente.ResponEmissao = ReadOrdinal(ini, u"RespEmis", cedente.ResponEmissao, tbBancoPreEmite);
}

// "NumeroCorrespondente" is not read: that number belongs to the layout.
void ReadBanco(const IniSection& ini, TOrvoBoleto& boleto) {
    boleto.LayoutRemessa = ini.ReadBool(u"CNAB", boleto.LayoutRemessa == c400) ? c400 : c240;

    TOrvoBanco& banco = boleto.Banco;
    if (const int ordinal = ini.ReadInteger(u"IndiceOrvo", ini.ReadInteger(u"TipoCobranca")); ordinal > 0) {
        banco.SetTipoCobranca(ordinal <= cobUnicredSC ? static_cast<TOrvoTipoCobranca>(ordinal) : cobNenhum);
    } else if (const int numero = ini.ReadInteger(u"Numero"); numero > 0) {
        banco.SetTipoCobranca(TOrvoBoleto::GetTipoCobranca(numero));
    }
    RequireBank(banco);

    if (const int versao = ini.ReadInteger(u"VersaoArquivo"); versao > 0) banco.SetLayoutVersaoArquivo(versao);
    if (const int versao = ini.ReadInteger(u"VersaoLote"); versao > 0) banco.SetLayoutVersaoLote(versao);
}

void ReadConta(const IniSection& ini, TOrvoCedente& cedente) {
    cedente.SetConta(ini.ReadString(u"Conta", cedente.Conta()));
    ReadInto(cedente.ContaDigito, ini, u"DigitoConta");
    cedente.SetAgencia(ini.ReadString(u"Agencia", cedente.Agencia()));
    ReadInto(cedente.AgenciaDigito, ini, u"DigitoAgencia");
    ReadInto(cedente.DigitoVerificadorAgenciaConta, ini, u"DigitoVerificadorAgenciaConta");
}

void ReadKinds(const IniSection& ini, TOrvoTitulo& titulo) {
    titulo.Aceite = ReadOrdinal(ini, u"Aceite", atNao, atNao);
    titulo.Sacado.Pessoa = ReadOrdinal(ini, u"Sacado.Pessoa", pOutras, pNenhum);
    titulo.OcorrenciaOriginal.Tipo =
        ReadOrdinal(ini, u"OcorrenciaOriginal.TipoOcorrencia", toRemessaRegistrar, toRetornoTituloDescontavel);
    titulo.SetTipoDiasProtesto(ReadOrdinal(ini, u"TipoDiasProtesto", diCorridos, diUteis));
    titulo.SetTipoDiasNegativacao(ReadOrdinal(ini, u"TipoDiasNegativacao", diCorridos, diUteis));
    titulo.TipoImpressao = ReadOrdinal(ini, u"TipoImpressao", tipNormal, tipNormal);
    titulo.TipoDesconto = ReadOrdinal(ini, u"TipoDesconto", tdNaoConcederDesconto, tdCancelamentoDesconto);
    titulo.TipoDesconto2 = ReadOrdinal(ini, u"TipoDesconto2", tdNaoConcederDesconto, tdCancelamentoDesconto);
    titulo.CarteiraEnvio = ReadOrdinal(ini, u"CarteiraEnvio", tceCedente, tceBancoEmail);
    titulo.MultaValorFixo = ini.ReadBool(u"MultaValorFixo");
}

void ReadDates(const IniSection& ini, TOrvoTitulo& titulo) {
    const TDateTime now = Now();
    titulo.SetVencimento(ini.ReadDate(u"Vencimento", now));
    titulo.DataDocumento = ini.ReadDate(u"DataDocumento", now);
    titulo.DataProcessamento = ini.ReadDate(u"DataProcessamento", now);
    titulo.DataAbatimento = ini.ReadDate(u"DataAbatimento");
    titulo.DataDesconto = ini.ReadDate(u"DataDesconto");
    titulo.DataMoraJuros = ini.ReadDate(u"DataMoraJuros");
    titulo.DataMulta = ini.ReadDate(u"DataMulta");
    titulo.SetDiasDeProtesto(ini.ReadInteger(u"DiasDeProtesto"));
    if (titulo.DiasDeProtesto() == 0) titulo.SetDataProtesto(ini.ReadDate(u"DataProtesto"));
    titulo.SetDiasDeNegativacao(ini.ReadInteger(u"DiasDeNegativacao"));
    if (titulo.DiasDeNegativacao() == 0) titulo.SetDataNegativacao(ini.ReadDate(u"DataNegativacao"));
    titulo.DataBaixa = ini.ReadDate(u"DataBaixa");
    titulo.DataLimitePagto = ini.ReadDate(u"DataLimitePagto");
}

void ReadDocument(const IniSection& ini, TOrvoTitulo& titulo) {
    if (Text local = ini.ReadString(u"LocalPagamento"); !local.empty()) titulo.LocalPagamento = std::move(local);
    ReadInto(titulo.NumeroDocumento, ini, u"NumeroDocumento");
    ReadInto(titulo.EspecieDoc, ini, u"Especie");
    titulo.SetCarteira(ReplaceAll(ini.ReadString(u"Carteira"), u" ", u""));
    titulo.SetNossoNumero(ini.ReadString(u"NossoNumero"));
    titulo.SetValorDocumento(ini.ReadCurrency(u"ValorDocumento"));
}

void ReadSacado(const IniSection& ini, TOrvoSacado& sacado) {
    ReadInto(sacado.NomeSacado, ini, u"Sacado.NomeSacado");
    sacado.CNPJCPF = DigitsOnly(ini.ReadString(u"Sacado.CNPJCPF"));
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
    titulo.SetTotalParcelas(ini.ReadInteger(u"TotalParcelas"));
    titulo.SetParcela(ini.ReadInteger(u"Parcela"));
    ReadInto(titulo.ValorAbatimento, ini, u"ValorAbatimento");
    ReadInto(titulo.ValorDesconto, ini, u"ValorDesconto");
    ReadInto(titulo.ValorMoraJuros, ini, u"ValorMoraJuros");
    ReadInto(titulo.ValorIOF, ini, u"ValorIOF");
    ReadInto(titulo.ValorOutrasDespesas, ini, u"ValorOutrasDespesas");
    ReadInto(titulo.SeuNumero, ini, u"SeuNumero");
    titulo.PercentualMulta = ini.ReadFloat(u"PercentualMulta");
    titulo.SetCodigoMora(ini.ReadString(u"CodigoMora", u"1"));
    titulo.CodigoMoraJuros = ReadOrdinal(ini, u"CodigoMoraJuros", cjIsento, cjTaxaDiaria);
    titulo.SetCodigoGeracao(ini.ReadString(u"CodigoGeracao", u"2"));
    ReadInto(titulo.Competencia, ini, u"Competencia");
    ReadInto(titulo.ArquivoLogoEmp, ini, u"ArquivoLogoEmp");
    titulo.Verso = ini.ReadBool(u"Verso");
}

void ReadAvalista(const IniSection& ini, TOrvoSacadoAvalista& avalista) {
    ReadInto(avalista.NomeAvalista, ini, u"Sacado.SacadoAvalista.NomeAvalista");
    ReadInto(avalista.CNPJCPF, ini, u"Sacado.SacadoAvalista.CNPJCPF");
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

// A section is a title only when it has a document number.
const IniSection* FindTitle(const TMemIniFile& ini, int number) {
    const auto find = [&](TextView name) -> const IniSection* {
        const IniSection* section = ini.FindSection(name);
        return section != nullptr && section->Find(u"NumeroDocumento").value_or(kEnd) != kEnd ? section : nullptr;
    };
    const IniSection* section = find(u"Titulo" + IntToStr(number));
    return section == nullptr && number == 1 ? find(u"Titulo") : section;
}

/// Tells whether there was a title to read.
bool ReadTitles(const TMemIniFile& ini, TOrvoBoleto& boleto) {
    if (ini.FindSection(u"Titulo1") == nullptr && ini.FindSection(u"Titulo") == nullptr) return false;
    RequireBank(boleto.Banco);

    const std::vector<TOrvoDadosNFe> invoices = ReadInvoices(ini);
    int count = 0;
    while (const IniSection* section = FindTitle(ini, count + 1)) {
        TOrvoTitulo& titulo = boleto.CriarTituloNaLista();
        ReadKinds(*section, titulo);
        ReadDates(*section, titulo);
        ReadDocument(*section, titulo);
        ReadSacado(*section, titulo.Sacado);
        ReadTerms(*section, titulo);
        ReadAvalista(*section, titulo.Sacado.SacadoAvalista);
        for (const TOrvoDadosNFe& invoice : invoices) titulo.CriarNFeNaLista() = invoice;
        ++count;
    }
    return count > 0;
}

}  // namespace

bool TOrvoBoleto::LerArqIni(TextView AIniBoletos) {
    const TMemIniFile ini = LoadIniFromTextOrFile(AIniBoletos);
    const IniSection* cedente = ini.FindSection(u"CEDENTE");
    const IniSection* banco = ini.FindSection(u"BANCO");
    const IniSection* conta = ini.FindSection(u"CONTA");

    if (cedente != nullptr) ReadCedente(*cedente, Cedente, OrvoBoletoFC());
    if (banco != nullptr) ReadBanco(*banco, *this);
    if (conta != nullptr) ReadConta(*conta, Cedente);
    return ReadTitles(ini, *this) || cedente != nullptr || banco != nullptr || conta != nullptr;
}

}  // namespace pelmo
