#include "core/parallel_bands.h"

namespace fravo {

namespace {
thread_local bool jedenZMnoha = false;
}

int vlaknaProPixely()
{
    if (jedenZMnoha)
        return 1;
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

JedenZMnoha::JedenZMnoha()
    : predtim_(jedenZMnoha)
{
    jedenZMnoha = true;
}

JedenZMnoha::~JedenZMnoha() { jedenZMnoha = predtim_; }

} // namespace fravo
