// The Interaction of the fravo program: real message boxes and progress windows.
// Use it on the GUI thread only; that is where Qt widgets live.
#pragma once

#include "core/interaction.h"

#include <QPointer>
#include <QWidget>

namespace fravo {

class QtInteraction final : public Interaction {
public:
    // parent (usually the main window) owns the boxes and keeps the progress windows
    // above it; it may be null, and may go away before this object.
    explicit QtInteraction(QWidget* parent = nullptr);

    // An information box with the application's caption; returns when the user closes it.
    void zprava(const QString& text) override;

    // A MessageProgressWindow.
    std::unique_ptr<TFormMessageProgress> novyProgress() override;
    // A MessageDoubleProgressWindow.
    std::unique_ptr<TFormMessageDoubleProgress> novyDvojityProgress() override;

    // A save dialog offering the filters in order.
    std::optional<VybranySoubor> vyberSouborKUlozeni(const std::vector<FiltrSouboru>& filtry,
                                                      const QString& pocatecniSlozka) override;
    // An open dialog offering the filters in order.
    std::optional<VybranySoubor> vyberSouborKOtevreni(const std::vector<FiltrSouboru>& filtry,
                                                       const QString& pocatecniSlozka) override;
    // A question box with Ano/Ne(/Storno).
    Odpoved otazka(const QString& text, bool sStornem) override;
    // TFormOvereniExistence.
    bool overeniExistence(const QString& popis, bool& prepisovat) override;

    // TFormBmp, modal, with its own copy of the picture.
    void zobrazObrazek(const QString& titulek, const Bitmap& obraz) override;

    // Sequences: the folder browser, TFormDotazNaCislo, TFormDotazNaUlozeni,
    // TFormRefSnimek, and event processing while worker threads run.
    std::optional<QString> vyberSlozky(const QString& titulek, const QString& pocatecniSlozka) override;
    std::optional<double> dotazNaCislo(const QString& popis, bool celeCislo, double min, double max) override;
    std::optional<TTypUlozeniSekvence> typUlozeniSekvence() override;
    std::optional<int> vyberReferencnihoSnimku(const std::vector<QString>& snimky, int indexRef) override;
    void zpracujUdalosti() override;

private:
    QPointer<QWidget> parent_;
};

} // namespace fravo
