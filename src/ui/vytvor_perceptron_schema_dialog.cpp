/*
 * Reuses the perceptron dialog's fixed-grid constructor with aSirka × aVyska pixels. It then puts
 * a block on top that shows the dimensions, their pixel product, a random ID and a name edit. The
 * network and learning controls, their checks and the OK handling all stay those of the base. go
 * runs the window modally and copies the values out only when ok(), with the name built by nazev.
 */
#include "ui/vytvor_perceptron_schema_dialog.h"

#include "core/random.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace fravo {
namespace {

QLineEdit* jenKCteni(QWidget* rodic, const char* jmeno, const QString& text)
{
    auto* edit = new QLineEdit(text, rodic);
    edit->setObjectName(QLatin1String(jmeno));
    edit->setReadOnly(true);
    return edit;
}

} // namespace

bool TFormVytvorPerceptronSchema::go(Interaction& ui, int32_t aSirka, int32_t aVyska, QString& name,
                                     int32_t& pocetVstupu, TSeznamInt& apoctyNeuronuSkrytychVrstev,
                                     double& alambda, double& aeta, int32_t& aPocetIteraciUceni,
                                     TTypVstupuPerceptronNeural& atypVstupu, QWidget* parent)
{
    TFormVytvorPerceptronSchema f(ui, aSirka, aVyska, parent);
    f.exec();
    if (!f.ok())
        return false;
    name = f.nazev();
    pocetVstupu = f.pocetVstupu();
    apoctyNeuronuSkrytychVrstev = f.skryteVrstvy();
    alambda = f.lambda();
    aeta = f.eta();
    aPocetIteraciUceni = f.pocetIteraci();
    atypVstupu = f.typVstupu();
    return true;
}

TFormVytvorPerceptronSchema::TFormVytvorPerceptronSchema(Interaction& ui, int32_t aSirka, int32_t aVyska,
                                                         QWidget* parent)
    : TFormVytvorPerceptron(ui, aSirka * aVyska, parent)
{
    auto* rozmery = new QWidget(this);
    auto* mriz = new QGridLayout(rozmery);
    mriz->setContentsMargins(0, 0, 0, 0);
    mriz->addWidget(new QLabel(QStringLiteral("Rozměry referenčního patternu:"), rozmery), 0, 0, 1, 6);
    mriz->addWidget(new QLabel(QStringLiteral("Šířka:"), rozmery), 1, 0);
    mriz->addWidget(jenKCteni(rozmery, "EditRefPatternSirka", QString::number(aSirka)), 1, 1);
    mriz->addWidget(new QLabel(QStringLiteral("Výška:"), rozmery), 1, 2);
    mriz->addWidget(jenKCteni(rozmery, "EditRefPatternVyska", QString::number(aVyska)), 1, 3);
    mriz->addWidget(new QLabel(QStringLiteral("Pxl:"), rozmery), 1, 4);
    mriz->addWidget(jenKCteni(rozmery, "EditRefPatternPXL", QString::number(int64_t(aSirka) * aVyska)), 1, 5);
    // The ID is drawn once, when the window is built, and shown read-only, so it cannot be edited.
    EditID_ = jenKCteni(rozmery, "EditID", QString::number(nahodneCeleCislo(1000000)));
    mriz->addWidget(new QLabel(QStringLiteral("ID:"), rozmery), 2, 0);
    mriz->addWidget(EditID_, 2, 1);
    EditNazev_ = new QLineEdit(rozmery);
    EditNazev_->setObjectName(QStringLiteral("EditNazev"));
    mriz->addWidget(new QLabel(QStringLiteral("Název schématu:"), rozmery), 2, 2, 1, 2);
    mriz->addWidget(EditNazev_, 2, 4, 1, 2);
    // sestav gave the window a QVBoxLayout, and inserting at index 0 places this block above the
    // network group box.
    if (auto* sloupec = qobject_cast<QVBoxLayout*>(layout()))
        sloupec->insertWidget(0, rozmery);
}

QString TFormVytvorPerceptronSchema::nazev() const
{
    const QString nazev = EditNazev_->text();
    // ID "4711" with the name "okno" gives "4711 - okno", and an empty name gives just "4711". The
    // name is not trimmed, so spaces alone count as a typed name.
    return nazev.isEmpty() ? EditID_->text() : EditID_->text() + QStringLiteral(" - ") + nazev;
}

} // namespace fravo
