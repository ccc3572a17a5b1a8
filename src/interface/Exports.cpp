// The ten exported functions. A call that fails changes nothing: each one converts and checks its arguments before
// it sets anything, or sets them on a copy that it keeps only when every argument went in. A refused argument is
// named with its value and the form it needs, so that the host knows what to mend.

#include <array>
#include <memory>
#include <string_view>

#include "interface/Boundary.h"
#include "interface/Names.h"
#include "interface/PelmoBoleto.h"
#include "interface/TitleFields.h"
#include "model/OrvoBoletoFCClass.h"
#include "model/validation/OrvoValidador.h"
#include "platform/files/Files.h"
#include "platform/text/Encoding.h"
#include "platform/values/Forms.h"

namespace pelmo {
namespace {

using namespace std::string_view_literals;  // a parameter's name sized as it is compiled, not counted at each call

constexpr TextView kOk = u"OK";

/// An argument in the library's text. A title's arguments are short, and most go straight into a field or a check:
/// those are converted in place, without a text of their own to make and free, a few dozen times a title. One of
/// ASCII alone, as nearly all are, is widened as it is measured.
class Argument {
public:
    explicit Argument(const char* bytes) {
        if (!bytes) return;
        if (const std::size_t ascii = WidenAscii(bytes, inPlace_); bytes[ascii] == '\0') {
            view_ = TextView(inPlace_.data(), ascii);
            return;
        }
        const std::string_view given(bytes);
        if (given.size() <= inPlace_.size()) {
            view_ = TextView(inPlace_.data(), os::FromHostText(given, inPlace_));
        } else {
            longer_ = os::FromHostText(given);
            view_ = longer_;
        }
    }
    Argument(const Argument&) = delete;
    Argument& operator=(const Argument&) = delete;

    operator TextView() const { return view_; }  // NOLINT(google-explicit-constructor): it stands for its text
    bool empty() const { return view_.empty(); }
    Text str() const { return Text(view_); }

private:
    std::array<char16_t, 64> inPlace_;  // not cleared: only what the conversion wrote is read
    Text longer_;
    TextView view_;
};

Argument AsText(const char* argument) {
    return Argument(argument);
}

/// The argument in the form that `read` takes. What it lacks follows the parameter and the value that it came as.
template <typename Read>
auto AsForm(TextView parameter, TextView given, Read read) {
    try {
        return read(given);
    } catch (const Exception& error) {
        if (error.Message().starts_with(parameter + u":")) throw;  // it names them already
        throw Exception(parameter + u": " + Quoted(given) + u" " + error.Message());
    }
}

TDateTime AsDate(TextView parameter, const char* argument) {
    return AsForm(parameter, AsText(argument), DateOfForm);
}

/// A date that a title may lack. The host passes the day that stands for none, and is told so when it passes nothing.
TDateTime AsDateOrNone(TextView parameter, const char* argument) {
    try {
        return AsDate(parameter, argument);
    } catch (const Exception& error) {
        if (!AsText(argument).empty()) throw;
        throw Exception(error.Message() + u"; sem data é " + DateToStr(TDateTime()));
    }
}

TDateTime AsDateOr(TDateTime current, TextView parameter, const char* argument) {
    return AsText(argument).empty() ? current : AsDate(parameter, argument);
}

bool AsBoolean(TextView parameter, const char* argument) {
    return AsForm(parameter, AsText(argument), BooleanOfForm);
}

/// An amount of a title, which is never negative.
Currency AsAmount(TextView parameter, BOL_Currency argument) {
    const Currency amount = Currency::FromScaled(argument);
    try {
        return NonNegative(amount);
    } catch (const Exception& error) {
        throw Exception(parameter + u": " + CurrToStr(amount) + u" " + error.Message());
    }
}

/// The value that the argument names; an empty text keeps the current one.
template <typename Enum, std::size_t N>
Enum AsNameOr(Enum current, const char* argument, const Name<Enum> (&names)[N], TextView parameter) {
    const Argument given = AsText(argument);
    if (given.empty()) return current;
    return AsForm(parameter, given, [&](TextView text) {
        for (const auto& [name, value] : names) {
            if (name == text) return value;
        }
        Text known;
        for (const Name<Enum>& name : names) known.append(known.empty() ? u"" : u", ").append(name.text);
        throw Exception(u"não é um destes nomes: " + known);
    });
}

/// The barcode and printed nosso número that BOL_NovoTitulo built when it checked the title that it added. A host
/// most often asks for that title's fields next, and until then nothing can change the title, the bank or the
/// beneficiary: only the call right after it, of any thread, takes them.
struct AddedTitle {
    std::uint64_t call = 0;
    TOrvoBanco::CamposConferidos campos;
};

AddedTitle& LastAdded() {
    static AddedTitle& added = *new AddedTitle;
    return added;
}

/// A host that reads a return asks for its titles in turn, and 100,000 titles are far more than the processor's cache
/// holds: the next one is brought in while this one is answered, instead of being waited for from memory.
void PrefetchTitle(const TOrvoTitulo& titulo) {
    constexpr std::size_t kCacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(&titulo);
    for (std::size_t at = 0; at < sizeof(TOrvoTitulo); at += kCacheLine) __builtin_prefetch(bytes + at);
}

}  // namespace
}  // namespace pelmo

using namespace pelmo;

// The bank's name, number and digit come from its layout, whatever the host says.
BOL_Result BOL_CALL BOL_Banco(const char* TipoCobranca, const char* /*Nome*/, const char* OrientacoesBanco,
                              int32_t TamanhoMaximoNossoNum, int32_t /*Numero*/, int32_t /*Digito*/) {
    return Answer(OnError::kAnswer, [&](TOrvoBoleto& boleto) {
        TOrvoBanco& banco = boleto.Banco;
        const TOrvoTipoCobranca tipo = AsNameOr(banco.TipoCobranca(), TipoCobranca, kTiposCobranca, u"TipoCobranca");
        if (TamanhoMaximoNossoNum > 0) TOrvoBanco::ConferirTamanhoMaximoNossoNum(TamanhoMaximoNossoNum);

        if (tipo == banco.TipoCobranca()) {
            banco.OrientacoesBanco() = {AsText(OrientacoesBanco).str()};
        } else {
            banco.SetTipoCobranca(tipo);
            banco.OrientacoesBanco().push_back(AsText(OrientacoesBanco).str());  // after the new layout's own lines
        }
        if (TamanhoMaximoNossoNum > 0) banco.SetTamanhoMaximoNossoNum(TamanhoMaximoNossoNum);
        return Text(kOk);
    });
}

// Set on a copy, which replaces the beneficiary only when every argument went in.
BOL_Result BOL_CALL BOL_Cedente(const char* Agencia, const char* AgenciaDigito, const char* Bairro,
                                const char* CaracTitulo, const char* CEP, const char* Cidade, const char* CNPJCPF,
                                const char* CodigoCedente, const char* CodigoTransmissao, const char* Complemento,
                                const char* Conta, const char* ContaDigito, const char* Convenio,
                                const char* Logradouro, const char* Modalidade, const char* Nome, const char* NumeroRes,
                                const char* ResponEmissao, const char* Telefone, const char* TipoCarteira,
                                const char* TipoInscricao, const char* UF) {
    return Answer(OnError::kAnswer, [&](TOrvoBoleto& boleto) {
        TOrvoCedente cedente = boleto.Cedente;
        cedente.SetAgencia(AsText(Agencia));
        cedente.AgenciaDigito = AsText(AgenciaDigito);
        cedente.Bairro = AsText(Bairro);
        cedente.CEP = AsText(CEP);
        cedente.Cidade = AsText(Cidade);
        cedente.TipoInscricao = AsNameOr(cedente.TipoInscricao, TipoInscricao, kPessoas, u"TipoInscricao");
        // Checked as the kind just set; the setter's words follow the parameter and the value.
        AsForm(u"CNPJCPF", AsText(CNPJCPF), [&](TextView value) { cedente.SetCNPJCPF(value); });
        cedente.CodigoCedente = AsText(CodigoCedente);
        cedente.CodigoTransmissao = AsText(CodigoTransmissao);
        cedente.Complemento = AsText(Complemento);
        cedente.SetConta(AsText(Conta));
        cedente.ContaDigito = AsText(ContaDigito);
        cedente.Convenio = AsText(Convenio);
        cedente.Logradouro = AsText(Logradouro);
        cedente.Modalidade = AsText(Modalidade);
        cedente.Nome = AsText(Nome);
        cedente.NumeroRes = AsText(NumeroRes);
        cedente.Telefone = AsText(Telefone);
        cedente.UF = AsText(UF);
        cedente.CaracTitulo = AsNameOr(cedente.CaracTitulo, CaracTitulo, kCaracsTitulo, u"CaracTitulo");
        cedente.ResponEmissao = AsNameOr(cedente.ResponEmissao, ResponEmissao, kResponsEmissao, u"ResponEmissao");
        cedente.TipoCarteira = AsNameOr(cedente.TipoCarteira, TipoCarteira, kTiposCarteira, u"TipoCarteira");
        // Checked as the bank's layout will write it: the message that the barcode would give, now, and nothing kept.
        TOrvoCedente anterior = std::exchange(boleto.Cedente, std::move(cedente));
        try {
            boleto.Banco.ConferirCedente();
        } catch (...) {
            boleto.Cedente = std::move(anterior);
            throw;
        }
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_Boleto(const char* DataArquivo, const char* DataCreditoLanc, const char* DirArqRemessa,
                               const char* DirArqRetorno, const char* ImprimirMensagemPadrao, const char* LayoutRemessa,
                               const char* LeCedenteRetorno, const char* NomeArqRemessa, const char* NomeArqRetorno,
                               const char* DirLogo, int32_t NumeroArquivo) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        const TDateTime dataArquivo = AsDateOr(boleto.DataArquivo, u"DataArquivo", DataArquivo);
        const TDateTime dataCreditoLanc = AsDateOr(boleto.DataCreditoLanc, u"DataCreditoLanc", DataCreditoLanc);
        const bool imprimirMensagemPadrao = AsBoolean(u"ImprimirMensagemPadrao", ImprimirMensagemPadrao);
        const bool leCedenteRetorno = AsBoolean(u"LeCedenteRetorno", LeCedenteRetorno);
        const TOrvoLayoutRemessa layout =
            AsNameOr(boleto.LayoutRemessa, LayoutRemessa, kLayoutsRemessa, u"LayoutRemessa");

        boleto.DataArquivo = dataArquivo;
        boleto.DataCreditoLanc = dataCreditoLanc;
        boleto.ImpressoraAssociada().SetDirLogo(AsText(DirLogo));
        boleto.DirArqRemessa = AsText(DirArqRemessa);
        boleto.DirArqRetorno = AsText(DirArqRetorno);
        boleto.ImprimirMensagemPadrao = imprimirMensagemPadrao;
        boleto.LeCedenteRetorno = leCedenteRetorno;
        boleto.NomeArqRemessa = AsText(NomeArqRemessa);
        boleto.NomeArqRetorno = AsText(NomeArqRetorno);
        boleto.NumeroArquivo = NumeroArquivo;
        boleto.LayoutRemessa = layout;
        return Text(kOk);
    });
}

// Filled apart and added whole: a title that an argument refused must not reach a remittance.
BOL_Result BOL_CALL BOL_NovoTitulo(const char* DataDocumento, const char* Vencimento, const char* NumeroDocumento,
                                   const char* EspecieDoc, const char* Aceite, const char* DataProcessamento,
                                   const char* Carteira, const char* NossoNumero, const char* NomeSacado,
                                   const char* CNPJCPF, const char* Logradouro, const char* Numero, const char* Bairro,
                                   const char* Cidade, const char* UF, const char* CEP, const char* LocalPagamento,
                                   const char* DataMoraJuros, const char* DataDesconto, const char* /*Ignorado20*/,
                                   const char* DataProtesto, const char* Mensagem, const char* /*Ignorado23*/,
                                   const char* Instrucao1, const char* Instrucao2, const char* Pessoa,
                                   BOL_Currency ValorDocumento, BOL_Currency ValorMoraJuros, BOL_Currency ValorDesconto,
                                   BOL_Currency ValorAbatimento, BOL_Currency PercentualMulta) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        // The host gives the day it processes the title on, which the title need not ask the clock for.
        const TDateTime vencimento = AsDate(u"Vencimento"sv, Vencimento);
        const TDateTime dataDocumento = AsDate(u"DataDocumento"sv, DataDocumento);
        auto novo = std::make_unique<TOrvoTitulo>(boleto, AsDate(u"DataProcessamento"sv, DataProcessamento));
        TOrvoTitulo& titulo = *novo;
        TOrvoSacado& sacado = titulo.Sacado;
        titulo.SetVencimento(vencimento);
        titulo.DataDocumento = dataDocumento;
        titulo.NumeroDocumento = AsText(NumeroDocumento);
        titulo.EspecieDoc = AsText(EspecieDoc);
        titulo.SetCarteira(AsText(Carteira));
        // Its size can depend on the wallet, set just before.
        AsForm(u"NossoNumero"sv, AsText(NossoNumero), [&](TextView value) { titulo.SetNossoNumero(value); });
        titulo.SetValorDocumento(AsAmount(u"ValorDocumento"sv, ValorDocumento));
        sacado.NomeSacado = AsText(NomeSacado);
        try {
            sacado.CNPJCPF = AsForm(u"CNPJCPF"sv, AsText(CNPJCPF), ConferirCNPJCPF);
        } catch (const Exception& error) {
            throw Exception(titulo.Identificacao() + u": " + error.Message());  // not the beneficiary's
        }
        sacado.Logradouro = AsText(Logradouro);
        sacado.Numero = AsText(Numero);
        sacado.Bairro = AsText(Bairro);
        sacado.Cidade = AsText(Cidade);
        sacado.UF = AsText(UF);
        sacado.CEP = AsText(CEP);
        titulo.ValorAbatimento = AsAmount(u"ValorAbatimento"sv, ValorAbatimento);
        // As in the INI form: without a place of its own, the slip says the bank's.
        if (const Argument local = AsText(LocalPagamento); !Trim(local).empty()) titulo.LocalPagamento = local;
        titulo.ValorMoraJuros = AsAmount(u"ValorMoraJuros"sv, ValorMoraJuros);
        titulo.ValorDesconto = AsAmount(u"ValorDesconto"sv, ValorDesconto);
        titulo.DataMoraJuros = AsDateOrNone(u"DataMoraJuros"sv, DataMoraJuros);
        titulo.DataDesconto = AsDateOrNone(u"DataDesconto"sv, DataDesconto);
        titulo.SetDataProtesto(AsDateOrNone(u"DataProtesto"sv, DataProtesto));
        titulo.PercentualMulta = AsAmount(u"PercentualMulta"sv, PercentualMulta).ToDouble();
        titulo.Mensagem = SplitLines(AsText(Mensagem));
        titulo.Instrucao1 = AsText(Instrucao1);
        titulo.Instrucao2 = AsText(Instrucao2);
        sacado.Pessoa = AsNameOr(sacado.Pessoa, Pessoa, kPessoas, u"Pessoa"sv);
        titulo.Aceite = AsNameOr(titulo.Aceite, Aceite, kAceites, u"Aceite"sv);
        TOrvoBanco::CamposConferidos campos = boleto.Banco.ConferirTitulo(titulo);
        boleto.ListadeBoletos.Add(std::move(novo));
        if (!campos.CodigoBarras.empty()) LastAdded() = {CallNumber(), std::move(campos)};
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_Imprimir() {
    return Answer(OnError::kShowAndAnswer, [](TOrvoBoleto& boleto) {
        boleto.Imprimir();
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_GerarRemessa(int32_t NumeroRemessa) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        // Each title had a slip when it was added, but the beneficiary or the bank may have changed since: a file must
        // not register a title that the payer could not be given a slip for.
        for (const TOrvoTitulo& titulo : boleto.ListadeBoletos) {
            if (!titulo.LidoDeRetorno) boleto.Banco.ConferirTitulo(titulo);
        }
        boleto.GerarRemessa(NumeroRemessa);
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_LerRetorno(const char* Arquivo) {
    return Answer(OnError::kShowAndAnswer, [&](TOrvoBoleto& boleto) {
        boleto.ListadeBoletos.Clear();  // also when the file cannot be opened
        const Text name = AsText(Arquivo).str();
        boleto.LerRetornoArquivo(name);
        return kOk + u"|" + IntToStr(boleto.ListadeBoletos.Count());
    });
}

BOL_Result BOL_CALL BOL_DadosTitulo(int32_t Index) {
    return Answer(OnError::kAnswer, [&](TOrvoBoleto& boleto) {
        const int count = boleto.ListadeBoletos.Count();
        if (Index < 0 || Index >= count) {
            throw Exception(u"Index: " + IntToStr(Index) + u" não é um título da lista" +
                            (count == 0 ? Text(u", que está vazia") : u", de 0 a " + IntToStr(count - 1)));
        }
        if (Index + 1 < count) PrefetchTitle(boleto.ListadeBoletos[Index + 1]);
        return TitleFields(boleto.ListadeBoletos[Index], NossoNumeroForm::kStored);
    });
}

BOL_Result BOL_CALL BOL_LimparBoletos() {
    return Answer(OnError::kShowAndAnswer, [](TOrvoBoleto& boleto) {
        boleto.ListadeBoletos.Clear();
        return Text(kOk);
    });
}

BOL_Result BOL_CALL BOL_DadosUltimoTitulo() {
    return Answer(OnError::kAnswer, [](TOrvoBoleto& boleto) {
        TListadeBoletos& titulos = boleto.ListadeBoletos;
        if (titulos.Count() == 0) throw Exception(u"A lista de títulos está vazia");
        const AddedTitle& added = LastAdded();
        const TOrvoBanco::CamposConferidos* built = added.call + 1 == CallNumber() ? &added.campos : nullptr;
        return TitleFields(titulos[titulos.Count() - 1], NossoNumeroForm::kPrinted, built);
    });
}
