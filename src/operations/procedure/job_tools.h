// The tools of one job that replays a procedure without the main window (one
// fravo-batch picture): built from the procedure's tool lines and owned here, so no
// two jobs ever share a tool.
#pragma once

#include "operations/procedure/tool_access.h"

#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace fravo {

class NastrojeUlohy final : public PristupKNastrojum {
public:
    NastrojeUlohy();
    ~NastrojeUlohy() override;

    QString textNastroje(const TFravoPerceptronova& nastroj) const override;
    // A line read before gives the same tool again; a new one is read with
    // TFravoPerceptronova::strToNastroj.
    std::shared_ptr<const TFravoPerceptronova> nastrojZTextu(const QString& radek) override;

private:
    std::vector<std::pair<QString, std::shared_ptr<const TFravoPerceptronova>>> nastroje_;
};

} // namespace fravo
