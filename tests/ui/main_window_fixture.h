// The main window shown offscreen with a scripted interaction and a data folder of
// its own, so that its Konfig.ini never meets another test's.
#pragma once

#include "ui/document_view.h"
#include "ui/main_window.h"
#include "ui/main_window_swatch.h"

#include "core/bitmap.h"
#include "core/image_io.h"
#include "document/fravo_image.h"
#include "support/scripted_interaction.h"
#include "support/widget_finder.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <ostream>

// Readable failure messages for Qt strings (found by argument-dependent lookup).
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace fravo::test {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data.isValid());
        predchoziData_ = qgetenv("FRAVO_DATA_DIR");
        qputenv("FRAVO_DATA_DIR", data.path().toUtf8());
        otevriOkno();
    }

    void TearDown() override
    {
        okno.reset();
        qputenv("FRAVO_DATA_DIR", predchoziData_);
    }

    void otevriOkno()
    {
        okno = std::make_unique<TFormMain>(ui);
        okno->show();
        QApplication::setActiveWindow(okno.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    }

    // Writes bmp as a PNG file in the data folder and returns its path.
    QString soubor(const QString& jmeno, const Bitmap& bmp) const
    {
        return ulozObrazek(data.filePath(jmeno), bmp, true);
    }

    // Opens a fresh picture of the given size and colour; returns its document.
    TFravoImage& otevri(const QString& jmeno, const Bitmap& bmp)
    {
        EXPECT_TRUE(okno->otevriSoubor(soubor(jmeno, bmp)));
        EXPECT_NE(okno->aktivImage(), nullptr);
        return *okno->aktivImage();
    }

    template <class T>
    T* najdi(const char* jmeno) const
    {
        return test::najdi<T>(*okno, QLatin1String(jmeno));
    }

    void klikni(const char* tlacitko) const { najdi<QPushButton>(tlacitko)->click(); }
    void spust(const char* akce) const { najdi<QAction>(akce)->trigger(); }

    DocumentView& pohled() const
    {
        DocumentView* p = okno->aktivniPohled();
        EXPECT_NE(p, nullptr);
        return *p;
    }

    // A gesture in image pixels, turned into view positions at the window's zoom.
    // Points at 0 are avoided by the callers: QTest takes (0, 0) for "the middle".
    QPoint naPohled(QPoint bod) const
    {
        const double k = okno->KoefZobrazeni();
        return {int(bod.x() * k), int(bod.y() * k)};
    }
    void stisk(QPoint bod, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mousePress(&pohled(), b, {}, naPohled(bod));
    }
    void tah(QPoint bod) { QTest::mouseMove(&pohled(), naPohled(bod)); }
    void pust(QPoint bod, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(&pohled(), b, {}, naPohled(bod));
    }
    void gesto(std::initializer_list<QPoint> body, Qt::MouseButton b = Qt::LeftButton)
    {
        const QPoint* p = body.begin();
        stisk(*p, b);
        for (++p; p != body.end(); ++p)
            tah(*p);
        pust(*(body.end() - 1), b);
    }

    // The current state's picture of the shown document.
    const Bitmap& stav() const { return okno->aktivImage()->aktivBitmap().bmp; }

    QTemporaryDir data;
    ScriptedInteraction ui;
    std::unique_ptr<TFormMain> okno;

private:
    QByteArray predchoziData_;
};

} // namespace fravo::test
