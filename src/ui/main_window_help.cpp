// The menu "Nápověda": "Help" shows the Czech user guide shipped in docs/, "O programu"
// the version and the libraries the program runs on.
#include "ui/main_window.h"

#include "core/interaction.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

#ifndef FRAVO_VERSION
#define FRAVO_VERSION "?"
#endif

namespace fravo {
namespace {

// The guide lives in the source tree's docs folder; a build folder sits one level
// below the tree (build/app/fravo), an installed copy keeps it in share/fravo/docs.
QString najdiNavod()
{
    const QString jmeno = QStringLiteral("navod.md");
    const QDir program(QCoreApplication::applicationDirPath());
    const QStringList kandidati{
        program.filePath(QStringLiteral("../../docs/") + jmeno),
        program.filePath(QStringLiteral("../share/fravo/docs/") + jmeno),
        QFileInfo(QStringLiteral(__FILE__)).dir().filePath(QStringLiteral("../../docs/") + jmeno),
    };
    for (const QString& k : kandidati)
        if (QFileInfo(k).isFile())
            return QDir::cleanPath(k);
    return {};
}

} // namespace

void TFormMain::HelpClick()
{
    const QString navod = najdiNavod();
    if (navod.isEmpty()) {
        ui_.zprava(QStringLiteral("Návod \"docs/navod.md\" nebyl nalezen."));
        return;
    }
    // One guide window, brought forward when asked for again.
    if (!oknoNapovedy_) {
        oknoNapovedy_ = new QDialog(this);
        oknoNapovedy_->setObjectName(QStringLiteral("FormNapoveda"));
        oknoNapovedy_->setWindowTitle(QStringLiteral("Nápověda – Fravo"));
        auto* text = new QTextBrowser(oknoNapovedy_);
        text->setObjectName(QStringLiteral("TextNapovedy"));
        text->setOpenExternalLinks(true);
        // The guide is Markdown; its pictures are found beside it.
        text->setSource(QUrl::fromLocalFile(navod), QTextDocument::MarkdownResource);
        auto* sloupec = new QVBoxLayout(oknoNapovedy_);
        sloupec->setContentsMargins(0, 0, 0, 0);
        sloupec->addWidget(text);
        oknoNapovedy_->resize(760, 620);
    }
    oknoNapovedy_->show();
    oknoNapovedy_->raise();
    oknoNapovedy_->activateWindow();
}

void TFormMain::OProgramuClick()
{
    ui_.zprava(QStringLiteral("Fravo %1\n"
                              "Pracoviště pro zkoumání interferogramů.\n\n"
                              "Knihovny: Qt %2 (sestaveno s Qt %3), libxlsxwriter, GoogleTest (jen testy).")
                   .arg(QLatin1String(FRAVO_VERSION), QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR)));
}

} // namespace fravo
