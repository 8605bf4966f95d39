// Documents in tabs: opening, the zoom, closing with the save question, copies of a
// region, files dropped on the window and the region page.
#include "main_window_fixture.h"

#include "core/text_file.h"
#include "regions/family.h"

#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTabWidget>
#include <QUrl>

namespace fravo::test {
namespace {

using Odpoved = Interaction::Odpoved;

// Drops the files on the window as a file manager would.
void upust(QWidget& okno, const QStringList& soubory)
{
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& s : soubory)
        urls.push_back(QUrl::fromLocalFile(s));
    data.setUrls(urls);
    const QPoint kam = okno.rect().center();
    // The window must accept the drag enter; otherwise a real drop would never be delivered.
    QDragEnterEvent vstup(kam, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&okno, &vstup);
    ASSERT_TRUE(vstup.isAccepted());
    QDropEvent upusteni(kam, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(&okno, &upusteni);
    // Nothing opens, and nothing is said, while the drop is still being delivered.
    EXPECT_TRUE(upusteni.isAccepted());
}

// The files of a drop open once the event loop has run.
void dokonciUpusteni()
{
    // Delivers the posted events first, then the rest, so that whatever the window queued during
    // the drop runs before the checks.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST_F(MainWindowTest, AnOpenedPictureGetsATabNamedAfterTheFileAndTheWindowTitleFollowsIt)
{
    const QString cesta = soubor(QStringLiteral("vzorek.png"), Bitmap(40, 30, 0x336699));
    ASSERT_TRUE(okno->otevriSoubor(cesta));

    EXPECT_EQ(okno->pocetDokumentu(), 1);
    // The tab title is the file name without its extension, while zdrojDokumentu keeps the full
    // path.
    EXPECT_EQ(okno->titulekDokumentu(0), QStringLiteral("vzorek"));
    EXPECT_EQ(okno->zdrojDokumentu(0), cesta);
    // Opening a file makes its folder the default for the next load.
    EXPECT_EQ(okno->vychoziAdresarLoad(), data.path());
    EXPECT_EQ(okno->aktivImage()->cestaZdroj(), cesta);
    EXPECT_EQ(pohled().size(), QSize(40, 30));
    // "[*]" is where Qt shows the modified mark; the mark stays hidden until isWindowModified is
    // true.
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("vzorek[*] – Fravo"));
    EXPECT_FALSE(okno->isWindowModified());

    okno->aktivImage()->nastavUpraveno();
    // The window is refreshed with obnovStavOkna before its modified flag is checked.
    okno->obnovStavOkna();
    EXPECT_TRUE(okno->isWindowModified());
}

TEST_F(MainWindowTest, TheZoomTrackBarSetsFactorTextAndViewSizeForEveryDocument)
{
    otevri(QStringLiteral("a.png"), Bitmap(40, 30));
    auto* zoom = najdi<QSlider>("TrackBarZobrazeni");
    auto* text = najdi<QLineEdit>("EditUrovenZobrazeni");
    // Position 9 is 100 %, the starting zoom.
    EXPECT_EQ(zoom->value(), 9);
    EXPECT_EQ(text->text(), QStringLiteral("100"));

    struct Pripad {
        int pozice;
        const char* procenta;
        QSize velikost;
    };
    // Each slider position maps to a fixed percentage, and the view is the 40×30 picture scaled by
    // it. For example, 10 % gives 4×3 and 350 % gives 140×105.
    for (const Pripad& p : {Pripad{0, "10", {4, 3}}, Pripad{4, "50", {20, 15}}, Pripad{13, "200", {80, 60}},
                            Pripad{15, "350", {140, 105}}, Pripad{18, "1000", {400, 300}}}) {
        zoom->setValue(p.pozice);
        EXPECT_EQ(text->text(), QLatin1String(p.procenta));
        EXPECT_EQ(pohled().size(), p.velikost) << p.procenta;
    }
    // A document opened later, and one shown again, take the window's factor.
    otevri(QStringLiteral("b.png"), Bitmap(10, 10));
    // b is 10×10 and opens at the window's current 1000 %, so its view is 100×100.
    EXPECT_EQ(pohled().size(), QSize(100, 100));
    // SkutecnaVelikost resets the factor to 1.0, and tab 0, shown again at that factor, is 40×30.
    spust("SkutecnaVelikost");
    EXPECT_DOUBLE_EQ(okno->KoefZobrazeni(), 1.0);
    najdi<QTabWidget>("PageControlImages")->setCurrentIndex(0);
    EXPECT_EQ(pohled().size(), QSize(40, 30));
    spust("Priblizit");
    EXPECT_EQ(text->text(), QStringLiteral("125"));
    // Priblizit steps to 125 %. Since 30 × 1.25 = 37.5 shows as 38, the height is rounded rather
    // than truncated.
    EXPECT_EQ(pohled().size(), QSize(50, 38));
}

TEST_F(MainWindowTest, ClosingAChangedDocumentAsksAndCancelOrAFailedSaveKeepsItOpen)
{
    otevri(QStringLiteral("a.png"), Bitmap(8, 8));
    otevri(QStringLiteral("b.png"), Bitmap(8, 8));
    okno->aktivImage()->nastavUpraveno();

    // odpovedOtazka queues the answer to the next question; Storno leaves both documents open.
    ui.odpovedOtazka(Odpoved::storno);
    spust("OZavrit");
    EXPECT_EQ(okno->pocetDokumentu(), 2);
    // The question names the document by its tab title.
    EXPECT_EQ(ui.dotazy(), QStringList{QStringLiteral("Uložit \"b\"?")});

    // Ano, but the save chooser is cancelled: the document stays.
    ui.odpovedOtazka(Odpoved::ano);
    spust("OZavrit");
    EXPECT_EQ(okno->pocetDokumentu(), 2);

    // Ne closes b without saving, which leaves a active.
    ui.odpovedOtazka(Odpoved::ne);
    spust("OZavrit");
    ASSERT_EQ(okno->pocetDokumentu(), 1);
    EXPECT_EQ(okno->titulekDokumentu(0), QStringLiteral("a"));
    EXPECT_EQ(okno->aktivImage()->cestaZdroj(), okno->zdrojDokumentu(0));

    // An unchanged document closes without a question; the last one leaves nothing
    // active and the region list empty.
    najdi<QTabWidget>("PageControlMenuOperace")->setCurrentIndex(3);
    EXPECT_EQ(najdi<QComboBox>("ComboBoxSeznamOblasti")->count(), 1);
    spust("OZavrit");
    EXPECT_EQ(okno->pocetDokumentu(), 0);
    EXPECT_EQ(okno->aktivImage(), nullptr);
    EXPECT_EQ(najdi<QComboBox>("ComboBoxSeznamOblasti")->count(), 0);
    // Only three questions were asked in all, because the unchanged a closed silently.
    EXPECT_EQ(ui.dotazy().size(), 3);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Fravo"));
}

TEST_F(MainWindowTest, AtExitChangedDocumentsAreAskedWithoutStornoAndCloseEvenWhenSavingFails)
{
    otevri(QStringLiteral("a.png"), Bitmap(8, 8));
    okno->aktivImage()->nastavUpraveno();
    otevri(QStringLiteral("b.png"), Bitmap(8, 8));
    okno->aktivImage()->nastavUpraveno();

    ui.odpovedOtazka(Odpoved::ano); // no path is chosen, so saving fails
    ui.odpovedOtazka(Odpoved::storno); // not offered: taken as Ne
    // Closing the window asks about the documents from the last opened to the first, and closes
    // both whatever the answers.
    okno->close();
    EXPECT_EQ(okno->pocetDokumentu(), 0);
    EXPECT_EQ(ui.dotazy(), (QStringList{QStringLiteral("Uložit \"b\"?"), QStringLiteral("Uložit \"a\"?")}));
}

TEST_F(MainWindowTest, SavingAskesForAPathOnceAndThenSavesThere)
{
    TFravoImage& doc = otevri(QStringLiteral("a.png"), Bitmap(8, 8, 0x00FF00));
    doc.nastavUpraveno();
    const QString cil = data.filePath(QStringLiteral("ulozeny"));
    // odpovedSoubor answers the save chooser with a path and filter 0, which is BMP; since no
    // extension was typed, ".bmp" is added.
    ui.odpovedSoubor({cil, 0});
    spust("OUlozit");
    EXPECT_FALSE(doc.upraveno());
    EXPECT_TRUE(QFile::exists(cil + QStringLiteral(".bmp")));
    doc.nastavUpraveno();
    // The second save reuses the path chosen before: no file answer is queued, yet the document
    // still becomes unchanged.
    spust("Ulozit");
    EXPECT_FALSE(doc.upraveno());
}

TEST_F(MainWindowTest, ATypedPictureExtensionIsKeptWhateverTheFilterAndPngStaysPng)
{
    TFravoImage& doc = otevri(QStringLiteral("a.png"), Bitmap(8, 8, 0x00FF00));
    struct Pripad {
        const char* napsano;
        int filtr; // 0 BMP, 1 JPG, 2 PNG
        const char* ulozeno;
        const char* format;
    };
    // A typed picture extension wins over the filter, upper case included. With no extension, the
    // filter's one is added. An extension that is not a picture type, like .txt, gets the filter's
    // .bmp appended.
    for (const Pripad& p : {Pripad{"x.png", 0, "x.png", "png"}, Pripad{"y.PNG", 1, "y.PNG", "png"},
                            Pripad{"z", 2, "z.png", "png"}, Pripad{"w.jpeg", 0, "w.jpeg", "jpeg"},
                            Pripad{"v.txt", 0, "v.txt.bmp", "bmp"}}) {
        doc.nastavUpraveno();
        ui.odpovedSoubor({data.filePath(QString::fromUtf8(p.napsano)), p.filtr});
        spust("OUlozitJako");
        const QString cil = data.filePath(QString::fromUtf8(p.ulozeno));
        EXPECT_FALSE(doc.upraveno()) << p.napsano;
        // The format is read from the file's content, not from its name.
        EXPECT_EQ(QImageReader(cil).format(), QByteArray(p.format)) << p.napsano;
    }
    // Ctrl+S on the PNG writes the PNG again, under the same name.
    ui.odpovedSoubor({data.filePath(QStringLiteral("x.png")), 0});
    spust("OUlozitJako");
    doc.nastavUpraveno();
    // Ctrl+S after the save-as writes x.png again as PNG and adds no second extension.
    QTest::keyClick(okno.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(doc.upraveno());
    EXPECT_EQ(QImageReader(data.filePath(QStringLiteral("x.png"))).format(), QByteArray("png"));
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("x.png.png"))));
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("x.png.bmp"))));
}

TEST_F(MainWindowTest, AnImportSaysWhichLinesItLeftOut)
{
    otevri(QStringLiteral("a.png"), Bitmap(40, 40));
    const QString seznam = data.filePath(QStringLiteral("oblasti.txt"));
    // Lines 3 and 5 are broken region texts; lines without any region are no loss.
    zapisTextovySoubor(seznam, {QStringLiteral("o:1:A:e:10:10:3:3:0:"), QStringLiteral("nesmysl"),
                                QStringLiteral("o:2:B:o::x:1:1:1:0:1:"), QString(),
                                QStringLiteral("o:3:C:o::1e12:1e12:1e12:1e12:0:1.5:"),
                                QStringLiteral("o:4:D:v:1:1:2:2:1:2:")});
    // odpovedOtevreni answers the open chooser with the list's path.
    ui.odpovedOtevreni(seznam);
    klikni("ButtonImportOblasti");
    // The text lines are counted from 1; the empty line and the region-less "nesmysl" line are not
    // reported as lost.
    EXPECT_EQ(ui.zpravy(), QStringList{QStringLiteral("Vynecháno nečitelných řádků: 2 (řádky 3, 5).")});
    // The two good lines add two families to the whole picture's one, three in all.
    EXPECT_EQ(okno->aktivImage()->listRodin().size(), 3u);
}

TEST_F(MainWindowTest, BrokenOrMissingFilesGiveAMessageNamingThemAndOpenNothing)
{
    const QString rozbity = data.filePath(QStringLiteral("rozbity.png"));
    {
        QFile f(rozbity);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file starts with the PNG signature, but the rest is not a picture, so it can be
        // recognised yet fails to load.
        f.write("\x89PNG\r\n\x1a\n this is not the rest of a picture");
    }
    const QString dobry = soubor(QStringLiteral("dobry.png"), Bitmap(5, 5));
    // The broken file comes first and the good one second, so one failure must not stop the rest
    // of the drop.
    upust(*okno, {rozbity, dobry});
    EXPECT_TRUE(ui.zpravy().isEmpty()) << "no message while the drag source waits";
    EXPECT_EQ(okno->pocetDokumentu(), 0);
    dokonciUpusteni();

    // Exactly one message is expected, and it names the broken file's path.
    ASSERT_EQ(ui.zpravy().size(), 1);
    EXPECT_TRUE(ui.zpravy()[0].contains(rozbity)) << ui.zpravy()[0].toStdString();
    ASSERT_EQ(okno->pocetDokumentu(), 1);
    EXPECT_EQ(okno->titulekDokumentu(0), QStringLiteral("dobry"));

    const QString neni = data.filePath(QStringLiteral("neni.png"));
    EXPECT_FALSE(okno->otevriSoubor(neni));
    // A missing file is reported with native separators, and nothing opens.
    EXPECT_EQ(ui.zpravy().last(), QStringLiteral("Soubor \"%1\" neexistuje.").arg(QDir::toNativeSeparators(neni)));
    EXPECT_EQ(okno->pocetDokumentu(), 1);

    // The open command goes through the chooser the same way.
    ui.odpovedOtevreni(dobry);
    spust("OOtevritObrazek");
    EXPECT_EQ(okno->pocetDokumentu(), 2);
}

TEST_F(MainWindowTest, ARegionCopyOpensAsAChangedDocumentWithAFreeCaption)
{
    otevri(QStringLiteral("A.png"), Bitmap(30, 20, 0x112233));
    // vytvorObdelnikovouOblast makes the rectangle the active region, so the button copies it.
    okno->aktivImage()->vytvorObdelnikovouOblast(QStringLiteral("vyrez"), 5, 5, 14, 9, -7);
    klikni("ButtonOtevritVNovemOkne");
    ASSERT_EQ(okno->pocetDokumentu(), 2);
    // The copy's caption is the source title with X appended, and the copy counts as changed.
    EXPECT_EQ(okno->titulekDokumentu(1), QStringLiteral("AX"));
    EXPECT_EQ(okno->zdrojDokumentu(1), QStringLiteral("AX"));
    EXPECT_TRUE(okno->aktivImage()->upraveno());
    EXPECT_EQ(stav().sirka(), 10);
    EXPECT_EQ(stav().vyska(), 5);
    // The copy is 10×5 and keeps the source colour at its corner.
    EXPECT_EQ(stav().pixel(0, 0), 0x112233u);

    najdi<QTabWidget>("PageControlImages")->setCurrentIndex(0);
    klikni("ButtonOtevritVNovemOkne");
    // Copying from A again finds AX taken, so the new copy gets AXX.
    EXPECT_EQ(okno->titulekDokumentu(2), QStringLiteral("AXX"));
}

TEST_F(MainWindowTest, TheRegionPageListsFamiliesAndRefusesToDeleteTheWholePicture)
{
    TFravoImage& doc = otevri(QStringLiteral("a.png"), Bitmap(30, 20));
    doc.vytvorObdelnikovouOblast(QStringLiteral("Pole"), 1, 1, 5, 5, -42);
    najdi<QTabWidget>("PageControlMenuOperace")->setCurrentIndex(3);
    auto* seznam = najdi<QComboBox>("ComboBoxSeznamOblasti");
    ASSERT_EQ(seznam->count(), 2);
    // Entry 0 is the whole picture; the new region is listed under its full name and is selected.
    EXPECT_EQ(seznam->itemText(1), QStringLiteral("42-Pole"));
    EXPECT_EQ(seznam->currentIndex(), 1);

    // Choosing the whole picture in the list makes it active; it cannot be deleted.
    seznam->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt sends only for user choices, so the test
    // emits it itself to act as the user.
    Q_EMIT seznam->activated(0);
    EXPECT_TRUE(doc.aktivRodina()->celySnimek());
    klikni("BitBtnSmazatAktivniOblast");
    // Deleting the whole picture is refused with a message, and it remains.
    EXPECT_EQ(ui.zpravy(), QStringList{QStringLiteral("Oblast celého snímku nelze smazat.")});

    seznam->setCurrentIndex(1);
    Q_EMIT seznam->activated(1);
    klikni("BitBtnSmazatAktivniOblast");
    // Deleting the region leaves only the whole picture's family and one list entry.
    EXPECT_EQ(doc.listRodin().size(), 1u);
    EXPECT_EQ(seznam->count(), 1);
}

TEST_F(MainWindowTest, RegionListsGoOutAndComeBackThroughTheirFiles)
{
    TFravoImage& doc = otevri(QStringLiteral("a.png"), Bitmap(30, 20));
    doc.vytvorObdelnikovouOblast(QStringLiteral("Pole"), 1, 1, 5, 5, -42);
    const QString seznam = data.filePath(QStringLiteral("oblasti"));
    ui.odpovedSoubor({seznam, 0});
    // Exporting with filter 0 adds ".txt" to the chosen name.
    klikni("ButtonExportOblasti");
    ASSERT_TRUE(QFile::exists(seznam + QStringLiteral(".txt")));

    otevri(QStringLiteral("b.png"), Bitmap(30, 20));
    ui.odpovedOtevreni(seznam + QStringLiteral(".txt"));
    klikni("ButtonImportOblasti");
    // Importing into b adds the family next to b's whole picture, makes it active and gives no
    // message.
    ASSERT_EQ(okno->aktivImage()->listRodin().size(), 2u);
    EXPECT_EQ(okno->aktivImage()->aktivRodina()->getCelyNazev(), QStringLiteral("42-Pole"));
    EXPECT_TRUE(ui.zpravy().isEmpty());
}

} // namespace
} // namespace fravo::test
