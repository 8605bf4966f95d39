// Checks that work fits in a memory bound: the work runs in a child process whose
// address space may grow only so far, so exceeding the bound fails that child alone.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>

// The sanitizer's shadow memory defeats an address-space limit: such tests skip there.
#if defined(__SANITIZE_ADDRESS__)
#define FRAVO_ADRESNI_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FRAVO_ADRESNI_SANITIZER 1
#endif
#endif

namespace fravo::test {

// The address space this process has mapped, in bytes.
inline int64_t mapovanaPamet()
{
    std::ifstream statm("/proc/self/statm");
    int64_t stranek = 0;
    statm >> stranek;
    return stranek * int64_t(::sysconf(_SC_PAGESIZE));
}

// Runs prace() in a child allowed navic bytes of address space over what it holds at
// the fork; the child exits with prace()'s result, or 2 when prace throws. Returns
// waitpid's status, or −1 when no child could be made.
template <class Prace>
int spustSMeziPameti(int64_t navic, Prace&& prace)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        const rlim_t strop = rlim_t(mapovanaPamet() + navic);
        const rlimit mez{strop, strop};
        ::setrlimit(RLIMIT_AS, &mez);
        try {
            ::_exit(prace());
        } catch (...) {
            ::_exit(2);
        }
    }
    if (pid < 0)
        return -1;
    int stav = 0;
    ::waitpid(pid, &stav, 0);
    return stav;
}

} // namespace fravo::test
