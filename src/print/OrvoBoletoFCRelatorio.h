#pragma once

#include "model/OrvoBoletoFCClass.h"

namespace pelmo {

/// The printer: lays the titles out in the report that `LayOut` names, then previews, prints or saves the pages.
class TOrvoBoletoFCRelatorio : public TOrvoBoletoFCClass {
public:
    /// Every page is prepared first, so a title that cannot be paid stops the run before anything is put out.
    void Imprimir() override;
};

}  // namespace pelmo
