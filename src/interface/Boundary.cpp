#include "interface/Boundary.h"

#include <cfenv>
#include <cstdint>
#include <exception>
#include <mutex>
#include <new>

#if defined(__i386__) || defined(__x86_64__)
#define PELMO_X86_FLOATING_POINT
#endif
#if defined(PELMO_X86_FLOATING_POINT) || defined(__MINGW32__)
#include <xmmintrin.h>
#endif

#include "platform/Exception.h"
#include "platform/System.h"
#include "platform/text/Encoding.h"
#include "print/OrvoBoletoFCRelatorio.h"

namespace pelmo {
namespace {

constexpr TextView kSemMemoria = u"Memória insuficiente para concluir a operação";

/// A host may run with floating-point exceptions unmasked or another rounding, which would crash a drawing or move a
/// cent. This sets the defaults for the length of a call and then puts back what the host had. Most hosts already run
/// with the defaults: a call then keeps them and only takes back the flags that its own arithmetic raised, which costs
/// a few instructions where saving and loading the whole environment cost several hundred.
class DefaultFloatingPoint {
public:
    DefaultFloatingPoint() {
        if (HostInTheDefaults()) return;
        whole_ = true;
        std::fegetenv(&host_);
        std::fesetenv(FE_DFL_ENV);
#ifdef __MINGW32__
        _mm_setcsr(_MM_MASK_MASK);
#endif
    }
    DefaultFloatingPoint(const DefaultFloatingPoint&) = delete;
    DefaultFloatingPoint& operator=(const DefaultFloatingPoint&) = delete;
    ~DefaultFloatingPoint() {
        if (whole_) {
            std::fesetenv(&host_);
#ifdef __MINGW32__
            _mm_setcsr(hostSse_);
#endif
            return;
        }
#ifdef PELMO_X86_FLOATING_POINT
        // The host came in with no x87 flag raised and the SSE register it had is known whole.
        if ((X87Status() & kX87Flags) != 0) asm volatile("fnclex");
        if (_mm_getcsr() != hostSse_) _mm_setcsr(hostSse_);
#endif
    }

private:
#ifdef PELMO_X86_FLOATING_POINT
    static constexpr unsigned kX87Flags = 0x3F;  // invalid, denormal, zero divide, overflow, underflow, precision
    static constexpr unsigned kSseFlags = 0x3F;

    static unsigned X87Control() {
        std::uint16_t word;
        asm volatile("fnstcw %0" : "=m"(word));
        return word;
    }
    static unsigned X87Status() {
        std::uint16_t word;
        asm volatile("fnstsw %0" : "=m"(word));
        return word;
    }

    /// The x87 control word and the SSE control bits that the defaults set here, read once.
    struct Defaults {
        unsigned x87Control;
        unsigned sseControl;
    };
    static Defaults MeasureDefaults() {
        std::fenv_t host;
        std::fegetenv(&host);
        const unsigned hostSse = _mm_getcsr();
        std::fesetenv(FE_DFL_ENV);
#ifdef __MINGW32__
        _mm_setcsr(_MM_MASK_MASK);
#endif
        const Defaults defaults{X87Control(), _mm_getcsr() & ~kSseFlags};
        std::fesetenv(&host);
        _mm_setcsr(hostSse);
        return defaults;
    }

    /// Whether the host runs with the defaults' masks, rounding and precision, and has no x87 flag raised: the flags
    /// of the SSE register are then the only state that a call may change.
    bool HostInTheDefaults() const {
        static const Defaults defaults = MeasureDefaults();
        return (hostSse_ & ~kSseFlags) == defaults.sseControl && X87Control() == defaults.x87Control &&
               (X87Status() & kX87Flags) == 0;
    }
#else
    static bool HostInTheDefaults() {
        return false;
    }
#endif

    bool whole_ = false;
    std::fenv_t host_;
#if defined(PELMO_X86_FLOATING_POINT) || defined(__MINGW32__)
    const unsigned hostSse_ = _mm_getcsr();  // MinGW's <cfenv> can be trusted with the x87 alone.
#endif
};

/// Made by the first call and never destroyed: a host may still call while its process shuts down.
TOrvoBoleto& ProcessComponent() {
    struct Linked {
        TOrvoBoleto boleto;
        TOrvoBoletoFCRelatorio printer;

        Linked() {
            boleto.SetOrvoBoletoFC(&printer);
#ifdef _WIN32
            ReadyEmergencyExceptions();
            KeepLoaded();
#endif
        }
    };
    static Linked& objects = *new Linked;
    return objects.boleto;
}

/// The steps' answer, or the message of what they raised, with `failed` set.
Text AnswerOrMessage(Steps steps, bool& failed) {
    try {
        return steps(ProcessComponent());
    } catch (const std::bad_alloc&) {
        failed = true;
        return Text(kSemMemoria);
    } catch (const Exception& error) {
        failed = true;
        return error.Message();
    } catch (const std::exception& error) {
        // Not one of the system's own refusals, whose words are for the user: a fault of the library, to report.
        failed = true;
        return u"Erro interno da biblioteca, a informar ao suporte: " + FromUtf8(error.what());
    } catch (...) {
        failed = true;
        return u"Erro interno da biblioteca, de causa desconhecida";
    }
}

/// One call at a time, from whatever thread: the component and its titles are one for the process. Recursive, because
/// a host's window may call again on the same thread while the print preview runs its message loop, as it always could.
std::recursive_mutex& CallLock() {
    static std::recursive_mutex& lock = *new std::recursive_mutex;
    return lock;
}

std::uint64_t callNumber = 0;  // under the lock

}  // namespace

std::uint64_t CallNumber() {
    return callNumber;
}

#ifndef _WIN32
Text& ThreadAnswer() {
    thread_local Text answer;
    return answer;
}
#endif

BOL_Result Answer(OnError onError, Steps steps) noexcept {
    const DefaultFloatingPoint floatingPoint;
    try {
        // Each thread's answer stays valid until that thread calls again, whatever other threads call meanwhile.
        Text& answer = ThreadAnswer();
        // MinGW keeps each thread's record of exceptions in memory that it asks for on the first throw, and aborts the
        // process when it cannot have it: taken here, while the steps have not yet spent what memory is left.
        static_cast<void>(std::uncaught_exceptions());
        bool failed = false;
        {
            const std::scoped_lock oneCall(CallLock());
            ++callNumber;
            answer = AnswerOrMessage(steps, failed);
        }
        // Shown outside the lock: the other threads need not wait for someone to close the box.
        if (failed && onError == OnError::kShowAndAnswer) os::ShowMessage(answer);
        return answer.c_str();
    } catch (const std::bad_alloc&) {
        return kSemMemoria.data();
    } catch (...) {
        // The lock failed, which only a broken system does.
        return u"Erro interno da biblioteca, de causa desconhecida";
    }
}

}  // namespace pelmo
