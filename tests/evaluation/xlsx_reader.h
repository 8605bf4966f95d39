// Reading back what a workbook file holds (sheet names and cell texts), through the
// unzip program, so that tests check the file itself rather than the grids behind it.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <map>
#include <vector>

namespace fravo::test {

inline QByteArray unzipPolozka(const QString& soubor, const QString& polozka)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), soubor, polozka});
    unzip.waitForFinished(10000);
    return unzip.readAllStandardOutput();
}

struct ListSesitu {
    QString nazev;
    std::map<QString, QString> bunky; // "A1" → text
};

// The sheets in workbook order (the writer numbers the sheet parts in that order).
inline std::vector<ListSesitu> nactiSesit(const QString& soubor)
{
    std::vector<ListSesitu> listy;
    QXmlStreamReader workbook(unzipPolozka(soubor, QStringLiteral("xl/workbook.xml")));
    while (!workbook.atEnd())
        if (workbook.readNext() == QXmlStreamReader::StartElement && workbook.name() == QLatin1String("sheet"))
            listy.push_back({workbook.attributes().value(QLatin1String("name")).toString(), {}});

    QStringList texty;
    QXmlStreamReader strings(unzipPolozka(soubor, QStringLiteral("xl/sharedStrings.xml")));
    while (!strings.atEnd())
        if (strings.readNext() == QXmlStreamReader::StartElement && strings.name() == QLatin1String("t"))
            texty << strings.readElementText();

    for (size_t i = 0; i < listy.size(); ++i) {
        QXmlStreamReader sheet(unzipPolozka(soubor, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)));
        QString bunka;
        while (!sheet.atEnd()) {
            if (sheet.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (sheet.name() == QLatin1String("c"))
                bunka = sheet.attributes().value(QLatin1String("r")).toString();
            else if (sheet.name() == QLatin1String("v"))
                listy[i].bunky[bunka] = texty.value(sheet.readElementText().toInt());
        }
    }
    return listy;
}

} // namespace fravo::test
