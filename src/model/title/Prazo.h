#pragma once

#include "model/Enumerations.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// When an unpaid title is protested or listed with a credit bureau: a date and the days from the due date to it.
/// Whichever of the two is set, the other follows.
class Prazo {
public:
    TDateTime Data() const { return fData; }
    int Dias() const { return fDias; }
    TOrvoTipoDiasIntrucao TipoDias() const { return fTipoDias; }

    void SetData(TDateTime data, TDateTime vencimento);
    void SetDias(int dias, TDateTime vencimento);
    void SetTipoDias(TOrvoTipoDiasIntrucao tipoDias, TDateTime vencimento);
    /// Derives the days from the date or, without a date, the date from the days.
    void Derivar(TDateTime vencimento);

private:
    TDateTime fData;
    int fDias = 0;
    TOrvoTipoDiasIntrucao fTipoDias = diCorridos;
};

}  // namespace pelmo
