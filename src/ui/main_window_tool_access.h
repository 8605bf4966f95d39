// The main window's tool list as procedures see it: a tool named by a procedure
// line is the loaded tool with that text form, or a new one that joins the list
// (and becomes active), so tools brought in by a procedure stay after it.
#pragma once

#include "operations/procedure/tool_access.h"

namespace fravo {

class SeznamNastroju;

class NastrojeOkna final : public PristupKNastrojum {
public:
    // nastroje must outlive this access.
    explicit NastrojeOkna(SeznamNastroju& nastroje)
        : nastroje_(nastroje)
    {
    }

    QString textNastroje(const TFravoPerceptronova& nastroj) const override;
    std::shared_ptr<const TFravoPerceptronova> nastrojZTextu(const QString& radek) override;

private:
    SeznamNastroju& nastroje_;
};

} // namespace fravo
