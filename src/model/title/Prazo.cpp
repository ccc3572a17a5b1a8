/*
 * Keeps a deadline's date and day count consistent. SetData and SetDias clear the other value and
 * Derivar recomputes it from the due date; without a due date it stays cleared.
 */
#include "model/title/Prazo.h"

namespace pelmo {

void Prazo::SetData(TDateTime data, TDateTime vencimento) {
    if (data == fData) return;
    // "No date" is day 0, a Saturday, and must not be moved to a Monday.
    fData = fTipoDias == diUteis && data.IsSet() ? AddWorkingDays(data, 0) : data;
    fDias = 0;
    Derivar(vencimento);
}

void Prazo::SetDias(int dias, TDateTime vencimento) {
    if (dias == fDias) return;
    fDias = dias;
    fData = {};
    Derivar(vencimento);
}

void Prazo::SetTipoDias(TOrvoTipoDiasIntrucao tipoDias, TDateTime vencimento) {
    if (tipoDias == fTipoDias) return;
    fTipoDias = tipoDias;
    // With a positive count the days stay and the date moves; otherwise the date stays and gives
    // new days.
    if (fDias > 0) fData = {};
    Derivar(vencimento);
}

void Prazo::Derivar(TDateTime vencimento) {
    if (vencimento <= TDateTime{}) return;
    if (fData > TDateTime{}) {
        fDias = fTipoDias == diUteis ? WorkingDaysBetween(vencimento, fData) : DaysBetween(vencimento, fData);
    } else if (fDias > 0) {
        fData = fTipoDias == diUteis ? AddWorkingDays(vencimento, fDias) : vencimento.AddDays(fDias);
    }
}

}  // namespace pelmo
