#include "core/data_folder.h"
#include "core/instances.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fravo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Fravo"));

    // Working sub-folders left by earlier runs are cleared only by the only running
    // copy, at its start and at its end.
    auto registrace = std::make_unique<fravo::RegistraceInstance>();
    if (fravo::pocetInstanci() <= 1)
        fravo::vycistiDatovouSlozku();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fravo"));
    window.resize(1000, 700);
    window.show();
    const int rc = app.exec();

    if (fravo::pocetInstanci() <= 1)
        fravo::vycistiDatovouSlozku();
    return rc;
}
