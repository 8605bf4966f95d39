#include "ui/qt_interaction.h"

#include "ui/message_double_progress_window.h"
#include "ui/message_progress_window.h"
#include "ui/overeni_existence_dialog.h"

#include <QFileDialog>
#include <QStringList>

#include <QGuiApplication>
#include <QMessageBox>

namespace fravo {

QtInteraction::QtInteraction(QWidget* parent)
    : parent_(parent)
{
}

void QtInteraction::zprava(const QString& text)
{
    QMessageBox::information(parent_, QGuiApplication::applicationDisplayName(), text);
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
    QStringList nazvy;
    for (const FiltrSouboru& f : filtry)
        nazvy << f.popis + QStringLiteral(" (") + f.maska + QLatin1Char(')');
    QString vybranyFiltr = nazvy.value(0);
    const QString cesta = QFileDialog::getSaveFileName(parent_, QString(), pocatecniSlozka,
                                                       nazvy.join(QStringLiteral(";;")), &vybranyFiltr,
                                                       QFileDialog::DontConfirmOverwrite);
    if (cesta.isEmpty())
        return std::nullopt;
    return VybranySoubor{cesta, int(std::max<qsizetype>(0, nazvy.indexOf(vybranyFiltr)))};
}

bool QtInteraction::overeniExistence(const QString& popis, bool& prepisovat)
{
    return TFormOvereniExistence::go(popis, prepisovat, parent_);
}

} // namespace fravo
