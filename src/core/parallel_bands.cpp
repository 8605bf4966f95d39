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

PasovaVlakna::PasovaVlakna(int vlakna)
    : vlakna_(std::max(vlakna, 1))
{
}

PasovaVlakna::~PasovaVlakna()
{
    {
        const std::lock_guard<std::mutex> z(zamek_);
        konec_ = true;
    }
    prace_.notify_all();
    pomocnici_.clear();
}

void PasovaVlakna::spust(int casti, Ukol ukol, const void* data)
{
    const int pomocniku = casti - 1;
    if (pomocniku > 0) {
        {
            const std::lock_guard<std::mutex> z(zamek_);
            while (int(pomocnici_.size()) < pomocniku)
                pomocnici_.emplace_back([this, cast = int(pomocnici_.size()) + 1] { obsluhuj(cast); });
            casti_ = casti;
            zbyva_ = pomocniku;
            ukol_ = ukol;
            data_ = data;
            ++kolo_;
        }
        prace_.notify_all();
    }
    // The helpers use the caller's work and data: they must be done before either goes,
    // also when this thread's part throws.
    const auto pockej = [&] {
        if (pomocniku <= 0)
            return;
        std::unique_lock<std::mutex> z(zamek_);
        hotovo_.wait(z, [this] { return zbyva_ == 0; });
    };
    try {
        ukol(data, 0);
    } catch (...) {
        pockej();
        throw;
    }
    pockej();
}

void PasovaVlakna::obsluhuj(int cast)
{
    uint64_t videno = 0;
    std::unique_lock<std::mutex> z(zamek_);
    for (;;) {
        prace_.wait(z, [&] { return konec_ || kolo_ != videno; });
        if (konec_)
            return;
        videno = kolo_;
        // A split with fewer parts leaves this helper waiting.
        if (cast >= casti_)
            continue;
        const Ukol ukol = ukol_;
        const void* data = data_;
        z.unlock();
        ukol(data, cast);
        z.lock();
        if (--zbyva_ == 0)
            hotovo_.notify_one();
    }
}

} // namespace fravo
