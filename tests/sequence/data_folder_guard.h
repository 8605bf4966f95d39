// A private data folder for one test: working folders of sequences go there, and
// the test can see exactly which ones remain.
#pragma once

#include <QDir>
#include <QTemporaryDir>
#include <QtGlobal>

namespace fravo::test {

class VlastniDatovaSlozka {
public:
    VlastniDatovaSlozka()
        : puvodni_(qgetenv("FRAVO_DATA_DIR"))
    {
        qputenv("FRAVO_DATA_DIR", dir_.path().toUtf8());
    }
    ~VlastniDatovaSlozka() { qputenv("FRAVO_DATA_DIR", puvodni_); }
    VlastniDatovaSlozka(const VlastniDatovaSlozka&) = delete;
    VlastniDatovaSlozka& operator=(const VlastniDatovaSlozka&) = delete;

    QString cesta() const { return dir_.path(); }
    // The sub-folders of the data folder, by name.
    QStringList slozky() const
    {
        return QDir(dir_.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

private:
    QByteArray puvodni_;
    QTemporaryDir dir_;
};

} // namespace fravo::test
