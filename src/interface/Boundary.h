#pragma once

#include <cstdint>

#include "interface/PelmoBoleto.h"
#include "model/OrvoBoleto.h"

namespace pelmo {

enum class OnError { kAnswer, kShowAndAnswer };

/// The body of an exported function, by reference: `std::function` could throw before any handler is in place.
class Steps {
public:
    template <typename Body>
    Steps(const Body& body)
        : body_(&body),
          run_([](const void* erased, TOrvoBoleto& boleto) { return (*static_cast<const Body*>(erased))(boleto); }) {}

    Text operator()(TOrvoBoleto& boleto) const { return run_(body_, boleto); }

private:
    const void* body_;
    Text (*run_)(const void*, TOrvoBoleto&);
};

/// Runs the steps of an exported function on the process's component, and gives the host their answer or the message
/// of whatever they raise. The text stays valid until the next call.
BOL_Result Answer(OnError onError, Steps steps) noexcept;
/// The number of the call under way, counted over every function and every thread, for something that a call leaves
/// to the one right after it alone.
std::uint64_t CallNumber();
/// The calling thread's answer: it stays valid until that thread calls again, and is freed when the thread ends.
Text& ThreadAnswer();

#ifdef _WIN32
/// Readies the C++ runtime's emergency memory for exceptions, so that running out of memory can still be answered.
void ReadyEmergencyExceptions();
/// Keeps the DLL loaded until the process ends, whatever the host frees: the component is never destroyed.
void KeepLoaded();
#endif

}  // namespace pelmo
