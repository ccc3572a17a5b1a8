// Windows alone: each thread's answer lives in a slot of Windows' own thread storage, and goes when the thread ends.
//
// A `thread_local` with a destructor cannot be trusted in this DLL. MinGW keeps such a variable in the compiler's
// emulated thread storage, and as a thread ends the POSIX threads layer runs two cleanups: the emulated storage is
// freed first, and the list of `thread_local` destructors runs after it. The answer's destructor then read a freed
// block, and freed whatever address it found there, which may by then belong to another thread. Hosts that went
// through many threads hung on their way out, in that layer's lock of the thread cleanups.

#include <windows.h>

#include <new>

#include "interface/Boundary.h"

namespace {

DWORD answerSlot = TLS_OUT_OF_INDEXES;

/// Windows calls this as the DLL arrives and leaves and as each thread ends, as it would DllMain (cairo has that name).
/// Once called, the DLL leaves only with the process, whose other threads have been stopped wherever they were, perhaps
/// holding the heap's lock: their answers are left to the process.
void NTAPI ThreadAnswers(PVOID, DWORD reason, PVOID) {
    switch (reason) {
        case DLL_PROCESS_ATTACH: answerSlot = TlsAlloc(); break;
        case DLL_THREAD_DETACH: delete static_cast<pelmo::Text*>(TlsGetValue(answerSlot)); break;
        case DLL_PROCESS_DETACH: TlsFree(answerSlot); break;
        default: break;
    }
}

}  // namespace

// The linker gathers the .CRT$XL sections into the callbacks of the DLL's thread storage directory.
extern "C" __attribute__((section(".CRT$XLP"), used)) const PIMAGE_TLS_CALLBACK pelmoThreadAnswers = ThreadAnswers;

namespace pelmo {

void KeepLoaded() {
    // A host that loads and frees the library around every use keeps its one component and list of titles, rather than
    // leaving the last one's memory behind and making a new one at each load.
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&answerSlot), &self);
}

Text& ThreadAnswer() {
    auto* answer = static_cast<Text*>(TlsGetValue(answerSlot));
    if (answer == nullptr) {
        answer = new Text;
        // Fails only where Windows had no slot to give: an answer kept nowhere would be lost at every call.
        if (!TlsSetValue(answerSlot, answer)) {
            delete answer;
            throw std::bad_alloc();
        }
    }
    return *answer;
}

}  // namespace pelmo
