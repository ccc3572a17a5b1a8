#include "interface/Boundary.h"

#include <cfenv>
#include <new>

#ifdef __MINGW32__
#include <xmmintrin.h>
#endif

#include "interface/TitleFields.h"
#include "platform/System.h"
#include "platform/text/Encoding.h"
#include "print/OrvoBoletoFCRelatorio.h"

namespace pelmo {
namespace {

/// A host may run with floating-point exceptions unmasked or another rounding, which would crash a drawing or move a
/// cent. This sets the defaults for the length of a call and then puts back what the host had.
class DefaultFloatingPoint {
public:
    DefaultFloatingPoint() {
        std::fegetenv(&host_);
        std::fesetenv(FE_DFL_ENV);
#ifdef __MINGW32__
        _mm_setcsr(_MM_MASK_MASK);
#endif
    }
    DefaultFloatingPoint(const DefaultFloatingPoint&) = delete;
    DefaultFloatingPoint& operator=(const DefaultFloatingPoint&) = delete;
    ~DefaultFloatingPoint() {
        std::fesetenv(&host_);
#ifdef __MINGW32__
        _mm_setcsr(hostSse_);
#endif
    }

private:
    std::fenv_t host_;
#ifdef __MINGW32__
    const unsigned hostSse_ = _mm_getcsr();  // MinGW's <cfenv> can be trusted with the x87 alone.
#endif
};

/// Made by the first call and never destroyed: a host may still call while its process shuts down.
TOrvoBoleto& ProcessComponent() {
    struct Linked {
        TOrvoBoleto boleto;
        TOrvoBoletoFCRelatorio printer;

        Linked() { boleto.SetOrvoBoletoFC(&printer); }
    };
    static Linked& objects = *new Linked;
    return objects.boleto;
}

Text AnswerOrMessage(OnError onError, Steps steps) {
    Text message;
    try {
        return steps(ProcessComponent());
    } catch (const std::bad_alloc&) {
        message = u"Out of memory";
    } catch (const std::exception& error) {
        message = FromUtf8(error.what());
    } catch (...) {
        message = u"Unknown error";
    }
    if (onError == OnError::kShowAndAnswer) os::ShowMessage(message);
    return message;
}

BOL_Result Run(OnError onError, Steps steps, bool onlyReads) noexcept {
    const DefaultFloatingPoint floatingPoint;
    try {
        if (!onlyReads) ForgetSlipFields();
        static Text& answer = *new Text;
        answer = AnswerOrMessage(onError, steps);
        return answer.c_str();
    } catch (const std::bad_alloc&) {
        return u"Out of memory";
    }
}

}  // namespace

BOL_Result Answer(OnError onError, Steps steps) noexcept {
    return Run(onError, steps, false);
}

BOL_Result AnswerReading(Steps steps) noexcept {
    return Run(OnError::kAnswer, steps, true);
}

}  // namespace pelmo
