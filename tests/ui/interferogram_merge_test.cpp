// The fringe dialog and the merge dialog driven offscreen, and their buttons on the
// main window: the previews against the results, the edits' rules and messages.
#include "ui/sloucit_dialog.h"
#include "ui/vytvor_interferogram_dialog.h"

#include "main_window_fixture.h"
#include "core/bitmap.h"
#include "document/fravo_image.h"
#include "document/operation.h"
#include "operations/colour/region_preview.h"
#include "operations/interferogram/interferogram_ops.h"
#include "operations/merge/merge.h"
#include "regions/region.h"
#include "support/modal_script.h"
#include "support/scripted_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>

namespace fravo {
namespace {

using test::kdyzSeOtevre;
using test::najdi;

// Fills a w×h picture from a linear congruential sequence seeded with s. The same seed always
// gives the same varied picture, so tests can rebuild their expectations. The uint32_t arithmetic
// wraps modulo 2^32.
Bitmap pestry(int w, int h, uint32_t s)
{
    Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            s = s * 1664525u + 1013904223u;
            // Takes bits 8 to 31 of the state as a 24-bit colour. The lowest byte is skipped
            // because its bits cycle with short periods in a power-of-two-modulus generator.
            b.nastavPixel(x, y, (s >> 8) & 0xFFFFFF);
        }
    return b;
}

// Shows the dialog non-modally and waits until it is the active window, so that the focus changes
// and key clicks sent afterwards reach its widgets.
void ukaz(QDialog& okno)
{
    okno.show();
    QApplication::setActiveWindow(&okno);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&okno));
}

// Replaces an edit's text as a user would and leaves it with Tab.
void napisAOdejdi(QLineEdit* edit, const QString& text)
{
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    // Backspace on the full selection empties the field, so keyClicks types into an empty edit and
    // nothing of the old value remains.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // Leaving the field is when the dialogs check the value: the tests below expect messages and
    // restored text only after this key.
    QTest::keyClick(edit, Qt::Key_Tab);
}

// ---- TFormVytvorInterferogram ----

struct FringeOkno {
    // The scripted interaction records messages in zpravy() instead of showing them. It is
    // declared first because the document and the dialog are built on it.
    test::ScriptedInteraction ui;
    TFravoImage doc{ui, pestry(40, 30, 3), QStringLiteral("a.bmp")};
    NahledOblasti oblast;
    // Declared after oblast, so the dialog is destroyed before the bitmap and mask it was built
    // from.
    std::unique_ptr<TFormVytvorInterferogram> okno;

    explicit FringeOkno(bool celySnimek)
    {
        // With celySnimek false, an elliptic region named E is created and becomes the active one;
        // otherwise the whole picture stays active.
        if (!celySnimek)
            doc.vytvorElyptickouOblast(QStringLiteral("E"), 20, 14, 4, 13, 9);
        // nahledAktivniOblasti gives the active region's picture and its mask; the first test
        // reads a mask value of 0 as inside the region.
        oblast = nahledAktivniOblasti(doc);
        okno = std::make_unique<TFormVytvorInterferogram>(oblast.bmp, oblast.maska, celySnimek, ui);
    }
    QLineEdit* edit(const char* jmeno) { return najdi<QLineEdit>(*okno, QLatin1String(jmeno)); }
    template <class T>
    T* prvek(const char* jmeno) { return najdi<T>(*okno, QLatin1String(jmeno)); }
};

TEST(TFormVytvorInterferogram, ThePreviewIsTheResultOverTheRegion)
{
    FringeOkno f(false);
    ukaz(*f.okno);
    EXPECT_EQ(f.okno->windowTitle(), QStringLiteral("Vytvoř interferogram"));
    // Six periods is the value before the slider is touched; the main-window test below finds the
    // same 6 in the logged operation.
    EXPECT_EQ(f.okno->parametry().pocedPeriod, 6);
    EXPECT_EQ(f.prvek<QLabel>("ImageNahled")->width(), 396);
    EXPECT_EQ(f.prvek<QLabel>("ImageNahled")->height(), TFormVytvorInterferogram::vyskaNahledu(27, 19));

    // Slider value 31 gives 31 / 4 + 1 = 8.75 periods in the parameters after OK.
    f.prvek<QSlider>("TrackBarHustota")->setValue(31);
    napisAOdejdi(f.edit("EditKlinProcOD"), QStringLiteral("-20"));
    // The percent fields are divided by 100 and may lie outside 0 to 100: "-20" becomes -0.2, and
    // "135,5" with a decimal comma becomes 1.355.
    napisAOdejdi(f.edit("EditKlinProcDO"), QStringLiteral("135,5"));
    f.prvek<QRadioButton>("RadioButtonSvisle")->click();
    f.prvek<QPushButton>("ButtonPrekresli")->click();
    // The preview is taken after the redraw and before OK, so it reflects every edit above.
    const Bitmap nahled = f.okno->nahled();
    f.prvek<QPushButton>("ButtonOK")->click();
    ASSERT_TRUE(f.okno->ok());
    EXPECT_FALSE(f.okno->ga());
    const ParametryInterferogramu& p = f.okno->parametry();
    EXPECT_EQ(p.pocedPeriod, 31 / 4.0 + 1);
    EXPECT_DOUBLE_EQ(p.pomerPrechodOD, -0.2);
    EXPECT_DOUBLE_EQ(p.pomerPrechodDO, 1.355);
    // harmonicky is never touched here, so true is its default.
    EXPECT_TRUE(p.harmonicky);
    EXPECT_FALSE(p.vodorovne);

    // Applies the same parameters to the document, so that the preview can be compared with the
    // real result.
    VytvorInterferogramUV(f.doc, p.harmonicky, p.vodorovne, p.pocedPeriod, p.pomerPrechodOD, p.pomerPrechodDO);
    const TOblast& o = *f.doc.getAktivniOblast();
    const Bitmap& vysledek = f.doc.aktivBitmap().bmp;
    int zmenenych = 0;
    for (int y = 0; y < o.vyska(); ++y)
        for (int x = 0; x < o.sirka(); ++x) {
            // A non-zero mask marks a pixel outside the region, where the preview must keep the
            // original cut.
            if (f.oblast.maska.pixel(x, y) != 0) {
                EXPECT_EQ(nahled.pixel(x, y), f.oblast.bmp.pixel(x, y));
                continue;
            }
            // Inside the region, preview pixel (x, y) must match the result at that point shifted
            // by the region's origin PocX, PocY in the full picture.
            EXPECT_EQ(nahled.pixel(x, y), vysledek.pixel(x + o.PocX(), y + o.PocY())) << x << "," << y;
            zmenenych += nahled.pixel(x, y) != f.oblast.bmp.pixel(x, y);
        }
    // More than 100 changed pixels shows that the fringes really altered the region, so the
    // equality above is not between two untouched copies.
    EXPECT_GT(zmenenych, 100);
}

TEST(TFormVytvorInterferogram, BadNumbersAreRefusedAndTheFieldPutBack)
{
    // With the whole picture, GA can be switched on, and its group of fields becomes editable.
    FringeOkno f(true);
    ukaz(*f.okno);
    f.prvek<QCheckBox>("CheckBoxGA")->click();
    const struct {
        const char* edit;
        const char* text;
        const char* zprava; // empty: accepted
        // The text the field must hold after leaving it: the typed text if it was accepted,
        // otherwise the last accepted value. A field not yet changed falls back to its default: 0,
        // 100 or 1.
        const char* potom;
    } pripady[] = {
        {"EditKlinProcOD", "50", "", "50"},
        {"EditKlinProcOD", "abc", "\"abc\" není číslo.", "50"},
        {"EditKlinProcDO", "x1", "\"x1\" není číslo.", "0"},
        {"EditVelikostPopulace", "60", "", "60"},
        {"EditVelikostPopulace", "6.5", "\"6.5\" není reálné číslo.", "60"},
        {"EditMaxGenerace", "", "\"\" není reálné číslo.", "100"},
        {"EditMaxFitness", "0.75", "", "0.75"},
        {"EditMaxFitness", "y", "\"y\" není reálné číslo.", "0.75"},
        {"EditTypMutace", "0.5,0.3", "Nedodržena pravidla.", "1"},
        {"EditTypMutace", "0.1,0.2,0.7", "", "0.1,0.2,0.7"},
        {"EditTypMutace", "1.5,-0.5", "Nedodržena pravidla.", "0.1,0.2,0.7"},
        {"EditTypMutace", "0.5,,0.5", "Nedodržena pravidla.", "0.1,0.2,0.7"},
    };
    // For EditTypMutace, the accepted list is three numbers summing to 1. The refused ones sum to
    // 0.8, hold a negative entry, or contain an empty item.
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.edit << " " << p.text);
        // Counting the messages before each case lets each case check only the message it caused.
        const qsizetype zprav = f.ui.zpravy().size();
        napisAOdejdi(f.edit(p.edit), QString::fromUtf8(p.text));
        if (*p.zprava) {
            ASSERT_EQ(f.ui.zpravy().size(), zprav + 1);
            EXPECT_EQ(f.ui.zpravy().back(), QString::fromUtf8(p.zprava));
        } else {
            EXPECT_EQ(f.ui.zpravy().size(), zprav);
        }
        EXPECT_EQ(f.edit(p.edit)->text(), QString::fromUtf8(p.potom));
    }
    // OK keeps the last accepted values: 0.5 for the start percentage despite the refused "abc",
    // and MaxGenerace stays at its default of 100.
    f.prvek<QPushButton>("ButtonOK")->click();
    const NastaveniInterferogramuGA& n = f.okno->nastaveni();
    EXPECT_TRUE(f.okno->ga());
    EXPECT_EQ(n.prouzky.pomerPrechodOD, 0.5);
    EXPECT_EQ(n.velikostPopulace, 60);
    EXPECT_EQ(n.MaxGenerace, 100);
    EXPECT_EQ(n.MaxFitness, 0.75);
    EXPECT_EQ(n.TypMutace, (TTypMutace{0.1, 0.2, 0.7}));
    // No case sets tzNejhorsi, so it is the default change type.
    EXPECT_EQ(n.TypZmenyPopulace, tzNejhorsi);
}

TEST(TFormVytvorInterferogram, TheGeneticVariantNeedsTheWholePicture)
{
    // Runs the same clicks once with a region active and once on the whole picture.
    for (const bool celySnimek : {false, true}) {
        SCOPED_TRACE(celySnimek);
        FringeOkno f(celySnimek);
        ukaz(*f.okno);
        auto* ga = f.prvek<QCheckBox>("CheckBoxGA");
        // The GA group starts disabled in both runs; only the checkbox can enable it.
        EXPECT_FALSE(f.prvek<QGroupBox>("GroupBoxGA")->isEnabled());
        ga->click();
        // Without the whole picture, the click is undone: the box stays unchecked, ga() stays
        // false, and one message explains why.
        EXPECT_EQ(ga->isChecked(), celySnimek);
        EXPECT_EQ(f.okno->ga(), celySnimek);
        EXPECT_EQ(f.prvek<QGroupBox>("GroupBoxGA")->isEnabled(), celySnimek);
        if (celySnimek)
            EXPECT_TRUE(f.ui.zpravy().isEmpty());
        else
            EXPECT_EQ(f.ui.zpravy(), QStringList{QStringLiteral("Genetický algoritmus musí pracovat s celým snímkem.")});
    }
}

// ---- TFormSloucit ----

struct MergeOkno {
    test::ScriptedInteraction ui;
    // The two sources differ in size, 10×8 and 6×6, and in seed, so the merge tests can tell them
    // apart.
    TFravoImage a{ui, pestry(10, 8, 1), QStringLiteral("/data/a.bmp")};
    TFravoImage b{ui, pestry(6, 6, 2), QStringLiteral("/data/b.bmp")};
    // Each source pairs a shown name with a document pointer. a and b are declared first, so as
    // members destroyed in reverse order they outlive the list and the dialog that point at them.
    std::vector<ZdrojSlouceni> seznam{{QStringLiteral("a"), &a}, {QStringLiteral("b"), &b}};
    TFormSloucit okno{seznam, ui};

    QLineEdit* edit(const char* jmeno) { return najdi<QLineEdit>(okno, QLatin1String(jmeno)); }
};

TEST(TFormSloucit, WeightsFollowEachOtherWhileBalancedAndBadNumbersAreRefused)
{
    MergeOkno f;
    ukaz(f.okno);
    // The weights start balanced, and typing one sets the other to 100 minus it. So 130 is clamped
    // to 100 with 0 beside it, 30 gives 70, and 45 in the second field gives 55 in the first; 'x'
    // changes nothing.
    const struct {
        const char* edit;
        const char* text;
        int z1, z2;
        const char* e1;
        const char* e2;
        bool zprava;
    } pripady[] = {
        {"EditZastoupeni1", "130", 100, 0, "100", "0", false},
        {"EditZastoupeni1", "30", 30, 70, "30", "70", false},
        {"EditZastoupeni2", "45", 55, 45, "55", "45", false},
        {"EditZastoupeni1", "x", 55, 45, "55", "45", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.edit << " " << p.text);
        napisAOdejdi(f.edit(p.edit), QString::fromUtf8(p.text));
        EXPECT_EQ(f.okno.parametry().Zastoupeni1, p.z1);
        EXPECT_EQ(f.okno.parametry().Zastoupeni2, p.z2);
        EXPECT_EQ(f.edit("EditZastoupeni1")->text(), QString::fromUtf8(p.e1));
        EXPECT_EQ(f.edit("EditZastoupeni2")->text(), QString::fromUtf8(p.e2));
    }
    // The whole loop produces exactly one message, from the refused 'x'.
    EXPECT_EQ(f.ui.zpravy(), QStringList{QStringLiteral("'x' není celé číslo")});

    // Unbalanced, each weight is its own; checking the box balances at once.
    auto* vyrovnat = najdi<QCheckBox>(f.okno, QStringLiteral("CheckBoxVyrovnat"));
    // The box starts checked, so this click turns balancing off; 80 in the second field then
    // leaves the first at 55.
    vyrovnat->click();
    napisAOdejdi(f.edit("EditZastoupeni2"), QStringLiteral("80"));
    EXPECT_EQ(f.okno.parametry().Zastoupeni1, 55);
    // Checking the box again recomputes the second weight from the first at once: 100 − 55 = 45.
    vyrovnat->click();
    EXPECT_EQ(f.okno.parametry().Zastoupeni2, 45);

    // The offsets take negative integers; "2.5" is refused with a message, and the field shows 0
    // afterwards.
    napisAOdejdi(f.edit("EditVPX"), QStringLiteral("-4"));
    napisAOdejdi(f.edit("EditVPY"), QStringLiteral("2.5"));
    EXPECT_EQ(f.okno.parametry().vzajemX, -4);
    EXPECT_EQ(f.okno.parametry().vzajemY, 0);
    EXPECT_EQ(f.edit("EditVPY")->text(), QStringLiteral("0"));
    EXPECT_EQ(f.ui.zpravy().back(), QStringLiteral("'2.5' není celé číslo"));
}

TEST(TFormSloucit, OkNeedsBothSourcesAndThePreviewShowsTheMerge)
{
    MergeOkno f;
    // Creating the region makes it a's active region, which the dialog picks when a is chosen.
    f.a.vytvorElyptickouOblast(QStringLiteral("E"), 5, 4, 3, 4, 3);
    ukaz(f.okno);
    // Fills only the second slot, with b (index 1 in the list), so OK must be refused and the
    // dialog stays open.
    f.okno.vyberZdroj(1, 1);
    najdi<QPushButton>(f.okno, QStringLiteral("ButtonOK"))->click();
    EXPECT_FALSE(f.okno.ok());
    EXPECT_TRUE(f.okno.isVisible());
    EXPECT_EQ(f.ui.zpravy(), QStringList{QStringLiteral("Je nutno zadat obě bitmapy.")});

    // Index 0 is a; its combo lists the whole picture and E, with E selected.
    f.okno.vyberZdroj(0, 0);
    // The active region is chosen, its pixels from the state, not from the shown
    // picture with the outline.
    auto* combo = najdi<QComboBox>(f.okno, QStringLiteral("ComboBoxOblasti1"));
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(f.edit("EditZ1Nacteny")->text(), QStringLiteral("/data/a.bmp"));
    const TOblast& e = *f.a.getAktivniOblast();
    EXPECT_EQ(f.okno.vyrez(0).bmp.sirka(), e.sirka());
    // The cut is compared with vyrezOblasti of the state bitmap, so it must not contain the
    // outline drawn on screen.
    const VyrezOblasti ocekavany = vyrezOblasti(f.a.aktivBitmap().bmp, e);
    EXPECT_EQ(f.okno.vyrez(0).bmp, ocekavany.bmp);
    EXPECT_EQ(f.okno.vyrez(0).maska, ocekavany.maska);

    napisAOdejdi(f.edit("EditVPX"), QStringLiteral("3"));
    najdi<QPushButton>(f.okno, QStringLiteral("ButtonPrekresliNahled"))->click();
    // The preview equals nahledSlouceni over a's cut and mask and b's whole state picture, with a
    // 6×6 mask of zeros since b has no region. The offset 3 typed above is already in parametry().
    EXPECT_EQ(f.okno.nahled(), nahledSlouceni(f.okno.parametry(), ocekavany.bmp, ocekavany.maska, f.b.aktivBitmap().bmp,
                                              Bitmap(6, 6, 0)));
    najdi<QPushButton>(f.okno, QStringLiteral("ButtonOK"))->click();
    EXPECT_TRUE(f.okno.ok());
}

TEST(TFormSloucit, AListClosedWithoutAChoiceKeepsTheSourceChosenBefore)
{
    MergeOkno f;
    ukaz(f.okno);
    // Slot 0 takes b, so a later cancelled browse must not fall back to a.
    f.okno.vyberZdroj(0, 1);
    const Bitmap predtim = f.okno.vyrez(0).bmp;
    // kdyzSeOtevre scripts the next modal dialog: here it checks the list's title, then rejects
    // it, as closing without a choice would.
    kdyzSeOtevre([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Seznam zdrojů"));
        d.reject();
    });
    najdi<QPushButton>(f.okno, QStringLiteral("ButtonProchazet1"))->click();
    // After the rejected list, slot 0 still holds b, with the same cut and path.
    EXPECT_EQ(f.okno.image(0), &f.b);
    EXPECT_EQ(f.okno.vyrez(0).bmp, predtim);
    EXPECT_EQ(f.edit("EditZ1Nacteny")->text(), QStringLiteral("/data/b.bmp"));
}

// ---- the buttons on the main window ----

class FringeMergeWindowTest : public test::MainWindowTest {};

TEST_F(FringeMergeWindowTest, FringesRunFromTheDialogUnlessItChoseTheGeneticVariant)
{
    // No region is created, so the dialog works on the whole picture and GA can be switched on
    // later.
    TFravoImage& doc = otevri(QStringLiteral("a.png"), pestry(20, 12, 4));
    kdyzSeOtevre([](QDialog& d) { test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click(); });
    klikni("BitBtnVytvorInterferogram");
    ASSERT_EQ(doc.log().getPosledniOperace()->typOperace, iVytvorInterferogram);
    // par[2] holds the default of 6 periods, read back as a real number.
    EXPECT_EQ(doc.log().getPosledniOperace()->par[2].naRealne(), 6);
    const size_t zaznamu = doc.log().size();

    kdyzSeOtevre([](QDialog& d) {
        test::najdi<QCheckBox>(d, QStringLiteral("CheckBoxGA"))->click();
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    klikni("BitBtnVytvorInterferogram");
    // When the genetic variant is chosen, the window runs no operation, so the log keeps its size.
    EXPECT_EQ(doc.log().size(), zaznamu);
}

TEST_F(FringeMergeWindowTest, MergeOpensANewModifiedPageAndNeedsAPicture)
{
    // With no document open, the merge button only gives a message.
    klikni("BitBtnSloucitSObr");
    EXPECT_EQ(ui.zpravy(), QStringList{QStringLiteral("Není načten žádný obrázek pro sloučení.")});

    TFravoImage& a = otevri(QStringLiteral("a.png"), pestry(8, 6, 5));
    TFravoImage& b = otevri(QStringLiteral("b.png"), pestry(5, 7, 6));
    kdyzSeOtevre([](QDialog& d) {
        auto& f = dynamic_cast<TFormSloucit&>(d);
        f.vyberZdroj(0, 0);
        f.vyberZdroj(1, 1);
        // The offset is typed without Tab: selectAll followed by keyClicks replaces the text, and
        // OK still picks up -2, as the expected merge below shows.
        auto* vpx = test::najdi<QLineEdit>(d, QStringLiteral("EditVPX"));
        vpx->setFocus(Qt::MouseFocusReason);
        vpx->selectAll();
        QTest::keyClicks(vpx, QStringLiteral("-2"));
        test::najdi<QPushButton>(d, QStringLiteral("ButtonOK"))->click();
    });
    klikni("BitBtnSloucitSObr");
    // The merge opens a third document named Slouceny, shown as the active one and already marked
    // modified.
    ASSERT_EQ(okno->pocetDokumentu(), 3);
    EXPECT_EQ(okno->zdrojDokumentu(2), QStringLiteral("Slouceny"));
    EXPECT_EQ(okno->titulekDokumentu(2), QStringLiteral("Slouceny"));
    TFravoImage* s = okno->aktivImage();
    ASSERT_TRUE(s && s != &a && s != &b);
    EXPECT_TRUE(s->upraveno());
    EXPECT_EQ(s->log().size(), a.log().size());
    Bitmap ocekavany;
    // The expected picture is rebuilt with the typed -2 and with masks of zeros sized like a and
    // b, 8×6 and 5×7.
    sloucitBitmapy({-2, 0, 50, 50}, a.aktivBitmap().bmp, Bitmap(8, 6, 0), b.aktivBitmap().bmp, Bitmap(5, 7, 0),
                   ocekavany);
    EXPECT_EQ(s->aktivBitmap().bmp, ocekavany);
    // No override cursor remains once the merge is done.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace fravo
