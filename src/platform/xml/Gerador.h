#pragma once

#include <cstdint>
#include <memory>

#include "platform/text/Text.h"
#include "platform/values/Currency.h"
#include "platform/values/DateTime.h"

namespace pelmo {

/// Writes an XML text element by element, without declaration, indentation or line breaks. An element without a
/// value takes the short form.
class TGerador {
public:
    TGerador();
    ~TGerador();

    /// Goes before the name of every element written from now on: "sch:".
    Text Prefixo;

    void Clear();
    /// Opens a group, whose tag may carry attributes, or closes the open one when the tag starts with "/".
    void wGrupo(TextView tag);

    /// Trimmed and without accents.
    void wCampo(TextView tag, TextView value);
    /// Filled on the left with zeros; a longer number is not cut.
    void wCampo(TextView tag, std::int64_t value, int minLength = 1);
    /// With a decimal point.
    void wCampo(TextView tag, Currency value, int decimals);
    /// Empty when the date is not set.
    void wCampo(TextView tag, TDateTime value, TextView picture = u"yyyy-mm-dd");
    /// The digits of a document number: the element CPF for 1 to 11 of them, otherwise CNPJ.
    void wCampoCNPJCPF(TextView document);

    Text Xml() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace pelmo
