/*
 * Creates both buttons with the dialog as their parent, plus a row layout with a stretch ahead of
 * them so they sit at the right. The row has no parent until the caller adds it to a layout.
 */
#include "ui/ok_storno_buttons.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

namespace fravo {

TlacitkaOkStorno vytvorTlacitkaOkStorno(QDialog* dialog)
{
    TlacitkaOkStorno t;
    t.ok = new QPushButton(QStringLiteral("OK"), dialog);
    t.ok->setObjectName(QStringLiteral("ButtonOK"));
    t.ok->setDefault(true);
    t.storno = new QPushButton(QStringLiteral("Storno"), dialog);
    t.storno->setObjectName(QStringLiteral("ButtonStorno"));
    t.storno->setAutoDefault(false);
    t.radek = new QHBoxLayout;
    t.radek->addStretch();
    t.radek->addWidget(t.ok);
    t.radek->addWidget(t.storno);
    return t;
}

} // namespace fravo
