// Small builders the main window's page files share: named controls, edits of a
// fixed width, buttons of operations still to come, and a page's row of groups.
#pragma once

#include <QAction>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

namespace fravo::rozlozeni {

// The object name is what tests, screenshots and the user guide find a control by.
template <class W>
W* pojmenuj(W* w, const char* jmeno)
{
    w->setObjectName(QLatin1String(jmeno));
    return w;
}

inline QLineEdit* edit(QWidget* rodic, const char* jmeno, const QString& text, int sirka = 56)
{
    auto* e = pojmenuj(new QLineEdit(text, rodic), jmeno);
    e->setFixedWidth(sirka);
    return e;
}

inline QPushButton* tlacitko(QWidget* rodic, const char* jmeno, const QString& text, const QString& tip = {})
{
    auto* b = pojmenuj(new QPushButton(text, rodic), jmeno);
    if (!tip.isEmpty())
        b->setToolTip(tip);
    return b;
}

inline QAction* akce(QWidget* rodic, const char* jmeno, const QString& text, const QList<QKeySequence>& klavesy = {})
{
    auto* a = pojmenuj(new QAction(text, rodic), jmeno);
    a->setShortcuts(klavesy);
    return a;
}

// A page whose groups sit side by side from the left.
inline QHBoxLayout* radekStranky(QWidget* stranka)
{
    auto* radek = new QHBoxLayout(stranka);
    radek->setContentsMargins(4, 4, 4, 4);
    return radek;
}

} // namespace fravo::rozlozeni
