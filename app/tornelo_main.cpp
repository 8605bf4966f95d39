/*
 * Runs a Qt application named Tornelo: seeds randomness from the clock, shows a TForm2 window and
 * enters the event loop.
 */
#include "core/random.h"
#include "testbench/form2.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tornelo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tornelo"));
    fravo::zasejNahoduZHodin();

    fravo::TForm2 okno;
    okno.show();
    return app.exec();
}
