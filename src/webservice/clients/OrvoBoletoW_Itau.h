#pragma once

#include "webservice/BoletoWSClass.h"

namespace pelmo {

/// Registers new titles at Itaú: one JSON document for each, with an OAuth token in a header line of the bank's own.
class TBoletoW_Itau : public TBoletoWSREST {
public:
    using TBoletoWSREST::TBoletoWSREST;

private:
    TextView ClassName() const override { return u"TBoletoW_Itau"; }
    void GerarHeader() override;
    void GerarDados() override;
    void DefinirURL() override;
};

}  // namespace pelmo
