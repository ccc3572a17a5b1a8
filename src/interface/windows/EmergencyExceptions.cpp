// Windows alone: an answer of "out of memory" must not cost memory that a full address space no longer has.
//
// When malloc cannot give an exception its room, the C++ runtime takes it from an emergency pool, guarded by a mutex.
// That mutex, statically initialised, asks malloc for its own state the first time it is locked; were that first time
// the moment memory ran out, the lock would fail, its failure would be thrown, the throw would need the pool again, and
// the call would end in a stack overflow instead of an answer (a host adding titles until the 2 GB of a 32-bit process
// are full). So the pool is used once, on the first call, by refusing the one malloc of that exception.

#include <windows.h>

#include <cxxabi.h>
#include <atomic>
#include <cstddef>

#include "interface/Boundary.h"

extern "C" void* __real_malloc(std::size_t size);

namespace {
/// The thread whose next malloc is refused, or 0: only the one readying the pool, whatever other threads do meanwhile.
std::atomic<DWORD> refuseOnThread{0};
}  // namespace

// Every malloc of the DLL, its runtime's included, passes here: the linker wraps the name.
extern "C" void* __wrap_malloc(std::size_t size) {
    const DWORD thread = refuseOnThread.load(std::memory_order_relaxed);
    if (thread != 0 && thread == GetCurrentThreadId() && refuseOnThread.exchange(0) == thread) return nullptr;
    return __real_malloc(size);
}

namespace pelmo {

void ReadyEmergencyExceptions() {
    refuseOnThread = GetCurrentThreadId();
    void* exception = __cxxabiv1::__cxa_allocate_exception(sizeof(int));
    __cxxabiv1::__cxa_free_exception(exception);
    // The first throw of a process also sets up, once, what the unwinder needs, and that too may need memory.
    try {
        throw 0;
    } catch (int) {
    }
}

}  // namespace pelmo
