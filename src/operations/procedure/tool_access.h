// How procedures reach the tools their records use. Tools belong to whoever
// provides this access (the main window's tool list, or one batch job); a
// procedure only names them by their one-line text form.
#pragma once

#include <QString>

#include <memory>

namespace fravo {

class TFravoPerceptronova;

class PristupKNastrojum {
public:
    virtual ~PristupKNastrojum() = default;

    // The tool's one-line text form, as a procedure file's second line holds it.
    virtual QString textNastroje(const TFravoPerceptronova& nastroj) const = 0;

    // The tool a procedure line names: one already known with exactly this text form,
    // or a new one built from the line and kept by this access. Null when the line
    // does not describe a tool. Records that use the tool share it.
    virtual std::shared_ptr<const TFravoPerceptronova> nastrojZTextu(const QString& radek) = 0;
};

} // namespace fravo
