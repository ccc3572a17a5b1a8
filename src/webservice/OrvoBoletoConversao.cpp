#include "webservice/OrvoBoletoConversao.h"

#include <algorithm>
#include <span>

namespace pelmo {
namespace {

// Each table is in the order of its enumeration.
constexpr TextView kCodigoJuros[] = {u"VALOR_POR_DIA", u"TAXA_MENSAL", u"ISENTO", u"VALOR_MENSAL", u"TAXA_DIARIA"};
constexpr TextView kCodigoNegativacao[] = {u"NENHUM",   u"PROTESTAR", u"PROTESTAR_UTEIS",
                                           u"DEVOLVER", u"NEGATIVAR", u"NAO_NEGATIVAR"};
constexpr TextView kTipoPagamento[] = {u"ACEITA_QUALQUER_VALOR", u"ACEITA_VALORES_ENTRE_MINIMO_MAXIMO",
                                       u"NAO_ACEITA_VALOR_DIVERGENTE", u"SOMENTE_VALOR_MINIMO"};
constexpr TextView kAceite[] = {u"S", u"N"};

Text TextOf(std::span<const TextView> texts, std::size_t ordinal) {
    return ordinal < texts.size() ? Text(texts[ordinal]) : Text();
}

template <typename Enum>
Enum ValueOf(const auto& texts, bool& ok, TextView text) {
    const auto found = std::ranges::find_if(texts, [&](TextView candidate) { return SameText(candidate, text); });
    ok = found != std::end(texts);
    return static_cast<Enum>(ok ? found - std::begin(texts) : 0);
}

}  // namespace

Text CodigoJurosToStr(TOrvoCodigoJuros value) {
    return TextOf(kCodigoJuros, value);
}

Text TipoPagamentoToStr(TTipo_Pagamento value) {
    return TextOf(kTipoPagamento, value);
}

Text AceiteTituloToStr(TOrvoAceiteTitulo value) {
    return TextOf(kAceite, value);
}

TOperacao StrToOperacao(bool& ok, TextView text) {
    const TextView texts[] = {OperacaoToStr(tpInclui), OperacaoToStr(tpAltera), OperacaoToStr(tpBaixa),
                              OperacaoToStr(tpConsulta)};
    return ValueOf<TOperacao>(texts, ok, text);
}

TOrvoCodigoJuros StrToCodigoJuros(bool& ok, TextView text) {
    return ValueOf<TOrvoCodigoJuros>(kCodigoJuros, ok, text);
}

TOrvoCodigoNegativacao StrToCodigoNegativacao(bool& ok, TextView text) {
    return ValueOf<TOrvoCodigoNegativacao>(kCodigoNegativacao, ok, text);
}

TTipo_Pagamento StrToTipoPagamento(bool& ok, TextView text) {
    return ValueOf<TTipo_Pagamento>(kTipoPagamento, ok, text);
}

TOrvoAceiteTitulo StrToAceiteTitulo(bool& ok, TextView text) {
    return ValueOf<TOrvoAceiteTitulo>(kAceite, ok, text);
}

}  // namespace pelmo
