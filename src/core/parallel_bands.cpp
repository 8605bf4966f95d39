#include "core/parallel_bands.h"

#include <chrono>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace fravo {

namespace {
thread_local bool jedenZMnoha = false;

void pauza()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

struct SadaVlakna {
    std::unique_ptr<PasovaVlakna> vlakna;
    bool pujcena = false;
};
thread_local SadaVlakna sadaVlakna;
} // namespace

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
    dokonci();
    {
        const std::lock_guard<std::mutex> z(zamek_);
        konec_ = true;
    }
    prace_.notify_all();
    pomocnici_.clear();
}

// Under zamek_.
void PasovaVlakna::zajistiPomocniky(int pocet)
{
    while (int(pomocnici_.size()) < pocet) {
        const int cast = int(pomocnici_.size()) + 1;
        // A helper started now owes nothing of the splits handed out before it.
        dalsi_.push_back(vydano_);
        pomocnici_.emplace_back([this, cast] { obsluhuj(cast); });
    }
}

bool PasovaVlakna::vezmi(Rozdeleni& r, int cast)
{
    if (cast > 64)
        return true;
    const uint64_t bit = uint64_t(1) << (cast - 1);
    if (r.zacate & bit)
        return false;
    r.zacate |= bit;
    return true;
}

void PasovaVlakna::zarad(int casti, Ukol ukol, const void* data, bool lzeVzit)
{
    if (casti <= 1)
        return;
    bool vzbudit = false;
    {
        const std::lock_guard<std::mutex> z(zamek_);
        zajistiPomocniky(casti - 1);
        fronta_.push_back({casti, ukol, data, lzeVzit});
        ++vydano_;
        nedodelano_ += casti - 1;
        vzbudit = spiciPomocnici_ > 0;
    }
    if (vzbudit)
        prace_.notify_all();
}

int PasovaVlakna::pomoz(int krome)
{
    int hotovo = 0;
    std::unique_lock<std::mutex> z(zamek_);
    for (size_t i = 0; i + size_t(std::max(krome, 0)) < fronta_.size();) {
        Rozdeleni& r = fronta_[i];
        // Parts beyond 64 have no bit and stay with their helpers.
        const int mezCasti = r.lzeVzit ? std::min(r.casti, 65) : 0;
        int cast = 1;
        while (cast < mezCasti && !vezmi(r, cast))
            ++cast;
        if (cast >= mezCasti) {
            ++i;
            continue;
        }
        const Ukol ukol = r.ukol;
        const void* data = r.data;
        z.unlock();
        try {
            ukol(data, cast, 0);
        } catch (...) {
            z.lock();
            --nedodelano_;
            throw;
        }
        z.lock();
        --nedodelano_;
        ++hotovo;
    }
    return hotovo;
}

void PasovaVlakna::dokonci()
{
    const auto vseHotovo = [this] { return nedodelano_ == 0; };
    std::unique_lock<std::mutex> z(zamek_);
    // The helper is usually a band's last moments behind: waiting for it awake costs
    // less than being put to sleep and woken, which on a virtual machine takes tens of
    // microseconds, a few per cent of a short operation.
    const auto dokud = std::chrono::steady_clock::now() + std::chrono::microseconds(100);
    while (!vseHotovo() && std::chrono::steady_clock::now() < dokud) {
        z.unlock();
        for (int i = 0; i < 32; ++i)
            pauza();
        z.lock();
    }
    volajiciCeka_ = true;
    hotovo_.wait(z, vseHotovo);
    volajiciCeka_ = false;
    // A helper that has not looked at the splits yet skips them: their parts are done.
    fronta_.clear();
    prvni_ = vydano_;
}

void PasovaVlakna::spust(int casti, Ukol ukol, const void* data)
{
    zarad(casti, ukol, data);
    // The helpers use the caller's work and data: they must be done before either goes,
    // also when this thread's part throws.
    try {
        ukol(data, 0, 0);
    } catch (...) {
        dokonci();
        throw;
    }
    dokonci();
}

void PasovaVlakna::obsluhuj(int cast)
{
    std::unique_lock<std::mutex> z(zamek_);
    // A reference into the deque stays valid while later helpers are added.
    uint64_t& dalsi = dalsi_[size_t(cast - 1)];
    for (;;) {
        for (;;) {
            dalsi = std::max(dalsi, prvni_);
            if (konec_ || dalsi != vydano_)
                break;
            ++spiciPomocnici_;
            prace_.wait(z);
            --spiciPomocnici_;
        }
        if (dalsi == vydano_)
            return;
        Rozdeleni& r = fronta_[size_t(dalsi - prvni_)];
        ++dalsi;
        // A split with fewer parts has nothing for this helper, and the caller may
        // have done this part already.
        if (cast >= r.casti || !vezmi(r, cast))
            continue;
        const Ukol ukol = r.ukol;
        const void* data = r.data;
        z.unlock();
        ukol(data, cast, cast);
        z.lock();
        if (--nedodelano_ == 0 && volajiciCeka_)
            hotovo_.notify_one();
    }
}

PujcenaVlakna::PujcenaVlakna(int vlakna)
{
    vlakna = std::max(vlakna, 1);
    SadaVlakna& sada = sadaVlakna;
    if (vlakna > 1 && !sada.pujcena) {
        if (!sada.vlakna || sada.vlakna->vlakna() != vlakna)
            sada.vlakna = std::make_unique<PasovaVlakna>(vlakna);
        sada.pujcena = true;
        pujcena_ = true;
        pouzita_ = sada.vlakna.get();
        return;
    }
    vlastni_ = std::make_unique<PasovaVlakna>(vlakna);
    pouzita_ = vlastni_.get();
}

PujcenaVlakna::~PujcenaVlakna()
{
    if (!pujcena_)
        return;
    pouzita_->dokonci();
    sadaVlakna.pujcena = false;
}

} // namespace fravo
