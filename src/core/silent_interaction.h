// An Interaction for work nobody watches (benchmarks, quiet batch runs): messages
// vanish and progress windows show nothing, though they still count steps and can
// be cancelled through zavri().
#pragma once

#include "core/interaction.h"
#include "core/progress.h"

#include <memory>

namespace fravo {

class SilentProgress final : public TFormMessageProgress {
protected:
    void zobraz() override {}
    void obnov() override {}
    void skryj() override {}
};

class SilentDoubleProgress final : public TFormMessageDoubleProgress {
protected:
    void zobraz() override {}
    void obnov() override {}
    void skryj() override {}
};

class SilentInteraction final : public Interaction {
public:
    void zprava(const QString&) override {}
    std::unique_ptr<TFormMessageProgress> novyProgress() override { return std::make_unique<SilentProgress>(); }
    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override
    {
        return std::make_unique<SilentDoubleProgress>();
    }
};

} // namespace fravo
