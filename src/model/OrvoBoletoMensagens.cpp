// The standard instruction lines of a slip. Their spelling is what payers and hosts have always seen.

#include "model/OrvoBoleto.h"

namespace pelmo {
namespace {

Text Amount(Currency value) {
    return u"R$ " + FormatAmount(value);
}

Text Date(TDateTime value) {
    return FormatDateTime(u"dd/mm/yyyy", value);
}

// Only the count that matches the counting is used: 5 calendar days give "Protestar em 5 dias
// corridos após o vencimento". A working-day count below 1 is raised to 1, so the line never names
// a day zero.
Text Deadline(TextView verb, TOrvoTipoDiasIntrucao counting, int calendarDays, int workingDays) {
    if (counting == diCorridos) return verb + u" em " + IntToStr(calendarDays) + u" dias corridos após o vencimento";
    return verb + u" no " + IntToStr(std::max(workingDays, 1)) + u"º dia útil após o vencimento";
}

Text Rebate(const TOrvoTitulo& titulo) {
    const Text line = u"Conceder abatimento de " + Amount(titulo.ValorAbatimento);
    return titulo.DataAbatimento.IsSet() ? line + u" para pagamento ate " + Date(titulo.DataAbatimento) : line;
}

// Without a limit date the value is worded as a discount for each day of early payment, not as a
// single one.
Text Discount(Currency value, TDateTime until) {
    return u"Conceder desconto de " + Amount(value) +
           (until.IsSet() ? u" para pagamento até " + Date(until) : u" por dia de antecipaçao");
}

// A start equal to the due date is put in words; any other start is printed as a date.
Text ForPaymentFrom(TDateTime start, const TOrvoTitulo& titulo) {
    return start == titulo.Vencimento() ? u" para pagamento após o vencimento."
                                        : u" para pagamento a partir de " + Date(start);
}

Text Interest(const TOrvoTitulo& titulo) {
    // Either the kind of interest or the mora code, "2" or "B", is enough to make the rate
    // monthly. ValorMoraJuros is then printed with a percent sign; otherwise it is an amount of
    // money per day.
    const bool monthly = titulo.CodigoMoraJuros == cjTaxaMensal || titulo.CodigoMoraJuros == cjValorMensal ||
                         titulo.CodigoMora() == u"2" || titulo.CodigoMora() == u"B";
    const Text rate =
        monthly ? CurrToStr(titulo.ValorMoraJuros) + u"% ao mês" : Amount(titulo.ValorMoraJuros) + u" por dia";
    const Text line = u"Cobrar juros de " + rate + u" de atraso";
    return titulo.DataMoraJuros.IsSet() ? line + ForPaymentFrom(titulo.DataMoraJuros, titulo) : line;
}

Text Fine(const TOrvoTitulo& titulo) {
    // The line states money in both cases: a percentage is first applied to the title's value, so
    // 2% of 1000 is printed as an amount of 20.
    const Text amount =
        Amount(titulo.MultaValorFixo ? titulo.MultaEmValor()
                                     : titulo.ValorDocumento().PercentTruncated(titulo.PercentualMulta));
    if (titulo.DataMulta.IsSet()) return u"Cobrar multa de " + amount + ForPaymentFrom(titulo.DataMulta, titulo);
    return u"Multa de " + amount + u" após o vencimento.";
}

Text LastDay(const TOrvoTitulo& titulo) {
    // A limit that is not past the due date has no days to count, so the line refuses payment
    // after the due date itself. A limit five days later gives "Não Receber após 5 dias".
    if (!titulo.AposVencimento(titulo.DataLimitePagto)) return u"Não Receber após o Vencimento";
    return u"Não Receber após " + IntToStr(titulo.DiasAposVencimento(titulo.DataLimitePagto)) + u" dias";
}

}  // namespace

void TOrvoBoleto::AdicionarMensagensPadroes(const TOrvoTitulo& Titulo, Lines& AStringList) const {
    if (!ImprimirMensagemPadrao) return;
    // The date decides whether there is a line. Calendar days are counted from the due date to it,
    // while working days come from the title's own count.
    if (Titulo.DataProtesto().IsSet()) {
        AStringList.push_back(Deadline(u"Protestar", Titulo.TipoDiasProtesto(),
                                       DaysBetween(Titulo.DataProtesto(), Titulo.Vencimento()),
                                       Titulo.DiasDeProtesto()));
    }
    if (Titulo.DataNegativacao().IsSet()) {
        AStringList.push_back(Deadline(u"Negativar", Titulo.TipoDiasNegativacao(),
                                       DaysBetween(Titulo.DataNegativacao(), Titulo.Vencimento()),
                                       Titulo.DiasDeNegativacao()));
    }
    // From here to the interest the amount decides: a date without an amount adds nothing, and an
    // amount without a date only changes the wording.
    if (!Titulo.ValorAbatimento.IsZero()) AStringList.push_back(Rebate(Titulo));
    if (!Titulo.ValorDesconto.IsZero()) AStringList.push_back(Discount(Titulo.ValorDesconto, Titulo.DataDesconto));
    if (!Titulo.ValorDesconto2.IsZero()) AStringList.push_back(Discount(Titulo.ValorDesconto2, Titulo.DataDesconto2));
    if (!Titulo.ValorMoraJuros.IsZero()) AStringList.push_back(Interest(Titulo));
    // A fixed fine, too, is printed only when PercentualMulta is not zero.
    if (Titulo.PercentualMulta != 0) AStringList.push_back(Fine(Titulo));
    if (Titulo.DataLimitePagto.IsSet()) AStringList.push_back(LastDay(Titulo));
}

}  // namespace pelmo
