// The page "Schéma": patterns cut from pictures through regions ("Zařaď pattern" on the
// page "Oblasti"), sorted into three lists, the reference picture, making, saving,
// loading, deleting and applying schemas.
#include "ui/main_window.h"

#include "ui/main_window_layout.h"
#include "ui/vytvor_perceptron_schema_dialog.h"

#include "core/interaction.h"
#include "document/fravo_image.h"
#include "neural/pattern.h"
#include "neural/schema.h"
#include "neural/schema_file.h"
#include "neural/tool_file.h"
#include "operations/schema/schema_ops.h"
#include "regions/region.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>
#include <map>

namespace fravo {
namespace {

using namespace rozlozeni;

// Each value indexes both StavSchemat::radia and StavSchemat::seznamy; nezarazeno also serves as
// the answer when no radio is checked.
enum SeznamPatternu { nezarazeno = 0, pravdive = 1, nepravdive = 2 };

// Pressing the mouse anywhere in a pattern list checks the list's radio button.
class StiskSeznamu : public QObject {
public:
    // The list is the filter's QObject parent, so the filter is destroyed with the list. It is
    // installed on the list's viewport, where a list view receives mouse presses over its items.
    StiskSeznamu(QWidget* seznam, QRadioButton* radio) : QObject(seznam), radio_(radio) {}

protected:
    bool eventFilter(QObject* kde, QEvent* udalost) override
    {
        if (udalost->type() == QEvent::MouseButtonPress)
            radio_->setChecked(true);
        // The base result is returned, so the press is not consumed and the list still selects the
        // clicked item.
        return QObject::eventFilter(kde, udalost);
    }

private:
    QRadioButton* radio_;
};

std::vector<FiltrSouboru> filtrSchemat()
{
    return {{QStringLiteral("*.txt"), QStringLiteral("*.txt")}};
}

} // namespace

// Held through schemata_, which vytvorStrankuSchematu creates; every method below dereferences it,
// so the page must be built first. Which list a pattern belongs to is kept only in the list
// widgets: an item's text is its key into patterny.
struct TFormMain::StavSchemat {
    // The patterns by name (a family's full name, so unique); the list items carry the
    // names and move between the lists, the patterns stay here until deleted.
    std::map<QString, std::unique_ptr<const TPattern>> patterny;
    // The reference picture of the next schema.
    std::optional<Bitmap> refBmpSchema;
    // Shared with every operation record that applied one.
    std::vector<std::shared_ptr<const TSchema>> seznamSchemat;

    // The widget pointers are owned by Qt's parent tree under the page, not by this struct.
    QWidget* stranka = nullptr;
    std::array<QRadioButton*, 3> radia{};
    std::array<QListWidget*, 3> seznamy{};
    QLineEdit* EditSchemaRefBMP = nullptr;
    QLineEdit* EditSchemaRefPattern = nullptr;
    QComboBox* ComboBoxSeznamSchemat = nullptr;

    // The three radios share the page as parent, so at most one is checked; the first checked one
    // wins, and nezarazeno is returned if none is.
    int vybranySeznam() const
    {
        for (int i = 0; i < 3; ++i)
            if (radia[size_t(i)]->isChecked())
                return i;
        return nezarazeno;
    }
    QListWidget* vybrany() const { return seznamy[size_t(vybranySeznam())]; }
    // Looks in all three lists, so a name counts as present whichever list holds it now.
    bool jeVSeznamech(const QString& nazev) const
    {
        for (const QListWidget* s : seznamy)
            if (!s->findItems(nazev, Qt::MatchExactly).isEmpty())
                return true;
        return false;
    }
    // Pointers come out in the list's row order; an item whose name has no entry in patterny is
    // skipped. They stay valid only while the map keeps the pattern.
    std::vector<const TPattern*> patternySeznamu(int i) const
    {
        std::vector<const TPattern*> v;
        const QListWidget* s = seznamy[size_t(i)];
        for (int r = 0; r < s->count(); ++r)
            if (const auto p = patterny.find(s->item(r)->text()); p != patterny.end())
                v.push_back(p->second.get());
        return v;
    }
    // The combo box and seznamSchemat are kept in step: item k names seznamSchemat[k]. With no
    // current item (-1) or an index past the vector, null is returned.
    std::shared_ptr<const TSchema> aktivni() const
    {
        const int i = ComboBoxSeznamSchemat->currentIndex();
        return i >= 0 && size_t(i) < seznamSchemat.size() ? seznamSchemat[size_t(i)] : nullptr;
    }
    // The item and the schema are appended together and the new item selected, which keeps the
    // index correspondence aktivni relies on.
    void pridejSchema(std::shared_ptr<const TSchema> schema)
    {
        ComboBoxSeznamSchemat->addItem(schema->getname());
        seznamSchemat.push_back(std::move(schema));
        ComboBoxSeznamSchemat->setCurrentIndex(ComboBoxSeznamSchemat->count() - 1);
    }
};

QWidget* TFormMain::vytvorStrankuSchematu()
{
    // A fresh state replaces any earlier one, so building the page again drops the patterns and
    // schemas held before.
    schemata_ = std::make_shared<StavSchemat>();
    StavSchemat& s = *schemata_;
    auto* stranka = new QWidget;
    s.stranka = stranka;
    QHBoxLayout* radek = radekStranky(stranka);

    // Builds one column, a radio above its list; i fixes the slot in radia and seznamy. A double
    // click shows the named pattern's picture with the name as its title, if the name is still in
    // patterny.
    const auto seznam = [&](int i, const char* jmenoRadia, const QString& text, const char* jmenoSeznamu) {
        auto* sloupec = new QVBoxLayout;
        auto* r = pojmenuj(new QRadioButton(text, stranka), jmenoRadia);
        r->setToolTip(QStringLiteral("Seznam patternů \"%1\"").arg(text));
        auto* l = pojmenuj(new QListWidget(stranka), jmenoSeznamu);
        l->setToolTip(QStringLiteral("Patterny \"%1\"; dvojklik ukáže pattern").arg(text));
        l->setFixedSize(120, 80);
        l->viewport()->installEventFilter(new StiskSeznamu(l, r));
        connect(l, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* polozka) {
            if (const auto p = schemata_->patterny.find(polozka->text()); p != schemata_->patterny.end())
                ui_.zobrazObrazek(p->first, p->second->getBMP());
        });
        s.radia[size_t(i)] = r;
        s.seznamy[size_t(i)] = l;
        sloupec->addWidget(r);
        sloupec->addWidget(l);
        radek->addLayout(sloupec);
    };
    seznam(nezarazeno, "RadioButtonSchemaNezarazeno", QStringLiteral("Nezařazeno"), "ListBoxSchemaNezarazenoPattern");
    seznam(pravdive, "RadioButtonSchemaTrue", QStringLiteral("True"), "ListBoxSchemaTruePattern");
    seznam(nepravdive, "RadioButtonSchemaFalse", QStringLiteral("False"), "ListBoxSchemaFalsePattern");
    // Nezařazeno starts checked, so the move and delete buttons have a defined source list before
    // the user picks one.
    s.radia[nezarazeno]->setChecked(true);

    auto* presuny = new QVBoxLayout;
    // Any callable given as akce is connected to the button's clicked signal; the buttons stack in
    // one column with a stretch below.
    const auto presun = [&](const char* jmeno, const QString& text, const QString& tip, auto&& akce) {
        QPushButton* b = tlacitko(stranka, jmeno, text, tip);
        connect(b, &QPushButton::clicked, this, akce);
        presuny->addWidget(b);
    };
    presun("ButtonSchemaAddNezarazenoPattern", QStringLiteral("->Nezařazeno"),
           QStringLiteral("Přesune vybraný pattern do seznamu Nezařazeno"), [this] { presunPattern(nezarazeno); });
    presun("ButtonSchemaAddTruePattern", QStringLiteral("->True"),
           QStringLiteral("Přesune vybraný pattern do seznamu True"), [this] { presunPattern(pravdive); });
    presun("ButtonSchemaAddFalsePattern", QStringLiteral("->False"),
           QStringLiteral("Přesune vybraný pattern do seznamu False"), [this] { presunPattern(nepravdive); });
    presun("ButtonSchemaSmazatPattern", QStringLiteral("Smazat"), QStringLiteral("Smaže vybraný pattern"),
           [this] { ButtonSchemaSmazatPatternClick(); });
    presuny->addStretch();
    radek->addLayout(presuny);

    auto* reference = new QGroupBox(QStringLiteral("Vytvoření schématu"), stranka);
    auto* mriz = new QGridLayout(reference);
    const auto tlacitkoNa = [&](QWidget* rodic, const char* jmeno, const QString& text, const QString& tip,
                                auto&& akce) {
        QPushButton* b = tlacitko(rodic, jmeno, text, tip);
        connect(b, &QPushButton::clicked, this, akce);
        return b;
    };
    mriz->addWidget(tlacitkoNa(reference, "ButtonSchemaNacistRefBMP", QStringLiteral("Načíst ref. bmp"),
                               QStringLiteral("Referenčním (prázdným) obrázkem se stane aktivní obrázek"),
                               [this] { ButtonSchemaNacistRefBMPClick(); }),
                    0, 0);
    s.EditSchemaRefBMP = edit(reference, "EditSchemaRefBMP", QString(), 110);
    // Both reference edits are read-only: they change only through the Načíst buttons, and the
    // pattern edit's text is what the delete button protects.
    s.EditSchemaRefBMP->setReadOnly(true);
    mriz->addWidget(s.EditSchemaRefBMP, 0, 1);
    mriz->addWidget(tlacitkoNa(reference, "ButtonSchemaNacistRefPattern", QStringLiteral("Načíst ref. pattern"),
                               QStringLiteral("Vybraný pattern se stane referenčním; ten nelze smazat"),
                               [this] { ButtonSchemaNacistRefPatternClick(); }),
                    1, 0);
    s.EditSchemaRefPattern = edit(reference, "EditSchemaRefPattern", QString(), 110);
    s.EditSchemaRefPattern->setReadOnly(true);
    mriz->addWidget(s.EditSchemaRefPattern, 1, 1);
    mriz->addWidget(tlacitkoNa(reference, "ButtonSchemaVytvor", QStringLiteral("Vytvořit schema"),
                               QStringLiteral("Naučí nové schéma na patternech True a False"),
                               [this] { ButtonSchemaVytvorClick(); }),
                    2, 0, 1, 2);
    radek->addWidget(reference);

    auto* schemata = new QGroupBox(QStringLiteral("Schémata"), stranka);
    auto* mrizS = new QGridLayout(schemata);
    mrizS->addWidget(new QLabel(QStringLiteral("Aktivní schema:"), schemata), 0, 0, 1, 2);
    s.ComboBoxSeznamSchemat = pojmenuj(new QComboBox(schemata), "ComboBoxSeznamSchemat");
    s.ComboBoxSeznamSchemat->setToolTip(QStringLiteral("Výběr aktivního schématu"));
    s.ComboBoxSeznamSchemat->setMinimumWidth(140);
    mrizS->addWidget(s.ComboBoxSeznamSchemat, 1, 0, 1, 2);
    mrizS->addWidget(tlacitkoNa(schemata, "BitBtnSmazatAktivSchema", QStringLiteral("Smazat"),
                                QStringLiteral("Smaže aktivní schéma"), [this] { BitBtnSmazatAktivSchemaClick(); }),
                     2, 0);
    mrizS->addWidget(tlacitkoNa(schemata, "ButtonAplikovatSchema", QStringLiteral("Aplikovat"),
                                QStringLiteral("Obarví objekty, jimiž se obrázek liší od referenčního, podle "
                                               "aktivního schématu"),
                                [this] { ButtonAplikovatSchemaClick(); }),
                     2, 1);
    mrizS->addWidget(tlacitkoNa(schemata, "ButtonSchemaImport", QStringLiteral("Import"),
                                QStringLiteral("Načte schéma ze souboru"), [this] { ButtonSchemaImportClick(); }),
                     3, 0);
    mrizS->addWidget(tlacitkoNa(schemata, "ButtonSchemaExport", QStringLiteral("Export"),
                                QStringLiteral("Uloží aktivní schéma do souboru"),
                                [this] { ButtonSchemaExportClick(); }),
                     3, 1);
    radek->addWidget(schemata);
    radek->addStretch();
    return stranka;
}

// Turns the active region, cut from the active bitmap, into a pattern keyed by the family's full
// name and puts it in Nezařazeno. Nothing happens for the whole-picture family, without an active
// region, or when any list already holds the name, so a family gives at most one pattern at a
// time.
void TFormMain::ButtonZaradPatternClick()
{
    if (!aktivImage_)
        return;
    const TRodina* rodina = aktivImage_->aktivRodina();
    const std::shared_ptr<TOblast> oblast = aktivImage_->getAktivniOblast();
    if (!rodina || rodina->celySnimek() || !oblast)
        return;
    StavSchemat& s = *schemata_;
    const QString nazev = rodina->getCelyNazev();
    if (s.jeVSeznamech(nazev))
        return;
    proved([&] {
        s.patterny[nazev] = std::make_unique<const TPattern>(nazev, *oblast, aktivImage_->aktivBitmap().bmp);
        QListWidget* l = s.seznamy[nezarazeno];
        l->addItem(nazev);
        // The tab holds the page inside its scrolling area.
        for (QWidget* w = s.stranka; w; w = w->parentWidget())
            if (PageControlMenuOperace_->indexOf(w) >= 0) {
                PageControlMenuOperace_->setCurrentWidget(w);
                break;
            }
        // The new item becomes current and Nezařazeno is checked, so the move buttons act on it
        // straight away.
        l->setCurrentRow(l->count() - 1);
        s.radia[nezarazeno]->setChecked(true);
    });
}

// Moves the current item of the checked list to list cil; the item object itself moves, so its
// name and pattern stay unchanged. Nothing happens when source and target agree or no item is
// current. Example: True checked with "R1" current, presunPattern(nepravdive) puts R1 last in
// False, makes it current and checks False.
void TFormMain::presunPattern(int cil)
{
    StavSchemat& s = *schemata_;
    const int zdroj = s.vybranySeznam();
    QListWidget* z = s.seznamy[size_t(zdroj)];
    QListWidgetItem* polozka = z->currentItem();
    if (zdroj == cil || !polozka)
        return;
    QListWidget* c = s.seznamy[size_t(cil)];
    c->addItem(z->takeItem(z->row(polozka)));
    c->setCurrentRow(c->count() - 1);
    s.radia[size_t(cil)]->setChecked(true);
}

void TFormMain::ButtonSchemaSmazatPatternClick()
{
    StavSchemat& s = *schemata_;
    // Only the checked list's current item can be deleted; the reference pattern is recognised by
    // matching the read-only edit's text.
    QListWidget* l = s.vybrany();
    QListWidgetItem* polozka = l->currentItem();
    if (!polozka)
        return;
    if (polozka->text() == s.EditSchemaRefPattern->text()) {
        ui_.zprava(QStringLiteral("Referenční pattern nelze smazat"));
        return;
    }
    // The pattern goes from the map first; takeItem hands the item to the caller, so it must be
    // deleted here.
    s.patterny.erase(polozka->text());
    delete l->takeItem(l->row(polozka));
}

void TFormMain::ButtonSchemaNacistRefBMPClick()
{
    if (!aktivImage_)
        return;
    // The active bitmap becomes the reference for the next schema, and the edit shows the title of
    // the current page.
    schemata_->refBmpSchema = aktivImage_->aktivBitmap().bmp;
    schemata_->EditSchemaRefBMP->setText(titulekDokumentu(PageControlImages_->currentIndex()));
}

void TFormMain::ButtonSchemaNacistRefPatternClick()
{
    // Only the name is stored, in the edit; with no current item in the checked list nothing
    // changes.
    if (const QListWidgetItem* polozka = schemata_->vybrany()->currentItem())
        schemata_->EditSchemaRefPattern->setText(polozka->text());
}

void TFormMain::ButtonSchemaVytvorClick()
{
    StavSchemat& s = *schemata_;
    // The checks run in order and the first failing one gives its message: e.g. 3 True and 2 False
    // patterns stop at the count check, before the reference bitmap is looked at.
    const int pocetTrue = s.seznamy[pravdive]->count();
    const int pocetFalse = s.seznamy[nepravdive]->count();
    if (pocetTrue == 0) {
        ui_.zprava(QStringLiteral("Žádný true pattern."));
        return;
    }
    if (pocetFalse == 0) {
        ui_.zprava(QStringLiteral("Žádný false pattern."));
        return;
    }
    if (pocetTrue != pocetFalse) {
        ui_.zprava(QStringLiteral("Počet true a false patternů musí být stejný."));
        return;
    }
    if (!s.refBmpSchema) {
        ui_.zprava(QStringLiteral("Žádná referenční bitmapa."));
        return;
    }
    QString nazev;
    // Start values handed to the dialog; the ones it returns go into the new schema. Cancelling
    // the dialog ends the command with nothing made.
    int32_t pocetVstupu = 0;
    TSeznamInt skryte;
    double lambda = 1;
    double eta = 1;
    int32_t iteraci = 0;
    TTypVstupuPerceptronNeural typ = TVPNLightIntensity;
    if (!TFormVytvorPerceptronSchema::go(ui_, GstranaPatternuSchematu, GstranaPatternuSchematu, nazev, pocetVstupu,
                                         skryte, lambda, eta, iteraci, typ, this))
        return;
    proved([&] {
        // The True and False patterns are passed in their lists' row order, and the new schema
        // becomes the active one.
        s.pridejSchema(std::make_shared<const TSchema>(ui_, nazev, *s.refBmpSchema, GstranaPatternuSchematu,
                                                       pocetVstupu, skryte, lambda, eta, iteraci,
                                                       s.patternySeznamu(pravdive), s.patternySeznamu(nepravdive),
                                                       typ));
    });
}

void TFormMain::ButtonSchemaExportClick()
{
    // Only the active schema is exported; with none, no file is asked for.
    const std::shared_ptr<const TSchema> schema = schemata_->aktivni();
    if (!schema)
        return;
    const auto vyber = ui_.vyberSouborKUlozeni(filtrSchemat(), vychoziAdresarSave_);
    if (!vyber)
        return;
    // Schema files follow the tool files' naming: ".txt" unless the name has it already.
    proved([&] { ulozSchema(*schema, cestaExportuNastroju(vyber->cesta)); });
}

void TFormMain::ButtonSchemaImportClick()
{
    // The chosen path must pass lzeImportovatNastroje before the schema is read; the loaded schema
    // is appended and made active. The window state is refreshed in every case.
    if (const auto vyber = ui_.vyberSouborKOtevreni(filtrSchemat(), vychoziAdresarSave_);
        vyber && lzeImportovatNastroje(vyber->cesta))
        proved([&] { schemata_->pridejSchema(nactiSchema(vyber->cesta)); });
    obnovStavOkna();
}

void TFormMain::BitBtnSmazatAktivSchemaClick()
{
    StavSchemat& s = *schemata_;
    const int i = s.ComboBoxSeznamSchemat->currentIndex();
    if (i < 0 || size_t(i) >= s.seznamSchemat.size())
        return;
    if (ui_.otazka(QStringLiteral("Opravdu chcete schéma smazat?"), false) == Interaction::Odpoved::ne)
        return;
    // Records that applied it keep their share; only the list lets it go.
    s.seznamSchemat.erase(s.seznamSchemat.begin() + i);
    s.ComboBoxSeznamSchemat->removeItem(i);
    s.ComboBoxSeznamSchemat->setCurrentIndex(s.seznamSchemat.empty() ? -1 : 0);
}

void TFormMain::ButtonAplikovatSchemaClick()
{
    const std::shared_ptr<const TSchema> schema = schemata_->aktivni();
    if (!aktivImage_ || !schema)
        return;
    const Bitmap& obraz = aktivImage_->aktivBitmap().bmp;
    // The shown bitmap must match the schema's reference bitmap in width and height, else only a
    // message is shown.
    if (schema->getRefBMP().sirka() != obraz.sirka() || schema->getRefBMP().vyska() != obraz.vyska()) {
        ui_.zprava(zpravaRuznychRozmeru());
        return;
    }
    // Runs as an operation on the active document with both pen colours; the schema goes as a
    // shared pointer, so the record that applies it can share it.
    provedOperaci([&](TFravoImage& d) { AplikovatSchemaUV(d, schema, barvaPeraL_, barvaPeraP_); });
}

} // namespace fravo
