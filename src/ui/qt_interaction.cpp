/*
 * Implements Interaction with Qt. Each call opens a modal message box, file dialog or one of the
 * program's dialogs, owned by parent_, and turns its result into the interface's return type. A
 * cancelled file or folder choice, or a refused number query, becomes std::nullopt. Progress
 * windows are handed to the caller as owned objects.
 */
#include "ui/qt_interaction.h"

#include "ui/bmp_dialog.h"
#include "ui/dotaz_na_cislo_dialog.h"
#include "ui/dotaz_na_ulozeni_dialog.h"
#include "ui/ref_snimek_dialog.h"

#include "ui/message_double_progress_window.h"
#include "ui/message_progress_window.h"
#include "ui/overeni_existence_dialog.h"

#include "core/bitmap.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace fravo {
namespace {

// Builds one Qt filter string per filter, for example popis "Obrázky" and maska "*.bmp" give
// "Obrázky (*.bmp)". Its position in the list is the index reported back.
QStringList nazvyFiltru(const std::vector<FiltrSouboru>& filtry)
{
    QStringList nazvy;
    for (const FiltrSouboru& f : filtry)
        nazvy << f.popis + QStringLiteral(" (") + f.maska + QLatin1Char(')');
    return nazvy;
}

} // namespace

QtInteraction::QtInteraction(QWidget* parent)
    : parent_(parent)
{
}

void QtInteraction::zprava(const QString& text)
{
    QMessageBox::information(parent_, QApplication::applicationDisplayName(), text);
}

void QtInteraction::zobrazObrazek(const QString& titulek, const Bitmap& obraz)
{
    TFormBmp::go(obraz.naQImage(), titulek, parent_);
}

std::unique_ptr<TFormMessageProgress> QtInteraction::novyProgress()
{
    return std::make_unique<MessageProgressWindow>(parent_);
}

std::unique_ptr<TFormMessageDoubleProgress> QtInteraction::novyDvojityProgress()
{
    return std::make_unique<MessageDoubleProgressWindow>(parent_);
}

std::optional<VybranySoubor> QtInteraction::vyberSouborKUlozeni(const std::vector<FiltrSouboru>& filtry,
                                                                const QString& pocatecniSlozka)
{
    const QStringList nazvy = nazvyFiltru(filtry);
    // The first filter is preselected. After the dialog, vybranyFiltr holds the one the user left
    // chosen.
    QString vybranyFiltr = nazvy.value(0);
    const QString cesta = QFileDialog::getSaveFileName(parent_, QString(), pocatecniSlozka,
                                                       nazvy.join(QStringLiteral(";;")), &vybranyFiltr,
                                                       QFileDialog::DontConfirmOverwrite);
    // An empty path means the user cancelled.
    if (cesta.isEmpty())
        return std::nullopt;
    // If the returned filter text is not in the list, indexOf gives −1, which is clamped to the
    // first filter.
    return VybranySoubor{cesta, int(std::max<qsizetype>(0, nazvy.indexOf(vybranyFiltr)))};
}

std::optional<VybranySoubor> QtInteraction::vyberSouborKOtevreni(const std::vector<FiltrSouboru>& filtry,
                                                                 const QString& pocatecniSlozka)
{
    const QStringList nazvy = nazvyFiltru(filtry);
    QString vybranyFiltr = nazvy.value(0);
    const QString cesta = QFileDialog::getOpenFileName(parent_, QString(), pocatecniSlozka,
                                                       nazvy.join(QStringLiteral(";;")), &vybranyFiltr);
    if (cesta.isEmpty())
        return std::nullopt;
    return VybranySoubor{cesta, int(std::max<qsizetype>(0, nazvy.indexOf(vybranyFiltr)))};
}

Interaction::Odpoved QtInteraction::otazka(const QString& text, bool sStornem)
{
    // The box starts with no standard buttons, so its only buttons are the Czech ones added below.
    QMessageBox box(QMessageBox::Question, QApplication::applicationDisplayName(), text, QMessageBox::NoButton,
                    parent_);
    QPushButton* ano = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
    QPushButton* ne = box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole);
    QPushButton* storno = sStornem ? box.addButton(QStringLiteral("Storno"), QMessageBox::RejectRole) : nullptr;
    box.setDefaultButton(ano);
    // Escape means Storno when that button exists and Ne otherwise.
    box.setEscapeButton(storno ? static_cast<QAbstractButton*>(storno) : ne);
    box.exec();
    if (box.clickedButton() == ano)
        return Odpoved::ano;
    // Without a Storno button, any close that did not click Ano, including closing the window,
    // counts as Ne.
    if (box.clickedButton() == ne || !storno)
        return Odpoved::ne;
    return Odpoved::storno;
}

bool QtInteraction::overeniExistence(const QString& popis, bool& prepisovat)
{
    return TFormOvereniExistence::go(popis, prepisovat, parent_);
}

std::optional<QString> QtInteraction::vyberSlozky(const QString& titulek, const QString& pocatecniSlozka)
{
    const QString slozka = QFileDialog::getExistingDirectory(parent_, titulek, pocatecniSlozka);
    if (slozka.isEmpty())
        return std::nullopt;
    return slozka;
}

std::optional<double> QtInteraction::dotazNaCislo(const QString& popis, bool celeCislo, double min, double max)
{
    // min is the value the number dialog starts with.
    double cislo = min;
    if (!TFormDotazNaCislo::go(cislo, celeCislo, min, max, popis, parent_))
        return std::nullopt;
    return cislo;
}

std::optional<TTypUlozeniSekvence> QtInteraction::typUlozeniSekvence()
{
    return TFormDotazNaUlozeni::go(parent_);
}

std::optional<int> QtInteraction::vyberReferencnihoSnimku(const std::vector<QString>& snimky, int indexRef)
{
    return TFormRefSnimek::go(snimky, indexRef, parent_);
}

void QtInteraction::zpracujUdalosti()
{
    // Handles pending events so windows repaint and buttons such as cancel respond while long work
    // runs on this thread.
    QCoreApplication::processEvents();
}

} // namespace fravo
