#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Fravo"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Fravo"));
    window.resize(1000, 700);
    window.show();
    return app.exec();
}
