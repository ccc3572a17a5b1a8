#pragma once

#include "platform/Exception.h"

namespace pelmo {

class EOrvoBoletoWSException : public Exception {
public:
    using Exception::Exception;

    static EOrvoBoletoWSException NotImplemented(TextView className, TextView method) {
        return EOrvoBoletoWSException(className + u"Metodo " + method + u" nao Implementado ");
    }
};

}  // namespace pelmo
