#include "ui/seznam_dialog.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace fravo {
namespace {

// Each shown item carries its position in the caller's list, so a pick behind the
// excluded item still names the right document.
constexpr int rolePuvodniPozice = Qt::UserRole;

} // namespace

bool TFormSeznam::go(const QStringList& seznamObrazku, int vyloucitIndex, int& index, QWidget* parent)
{
    TFormSeznam f(seznamObrazku, vyloucitIndex, parent);
    f.exec();
    if (f.ok())
        index = f.index();
    return f.ok();
}

TFormSeznam::TFormSeznam(const QStringList& seznamObrazku, int vyloucitIndex, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Seznam zdrojů"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    ListBox_ = new QListWidget(this);
    ListBox_->setObjectName(QStringLiteral("ListBox"));
    ListBox_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (int i = 0; i < seznamObrazku.size(); ++i) {
        if (i == vyloucitIndex)
            continue;
        auto* item = new QListWidgetItem(seznamObrazku[i], ListBox_);
        item->setData(rolePuvodniPozice, i);
    }
    // Double clicks on the empty area below the items pick nothing.
    connect(ListBox_, &QListWidget::itemDoubleClicked, this, &TFormSeznam::ListBoxDblClick);

    auto* sloupec = new QVBoxLayout(this);
    sloupec->setContentsMargins(8, 8, 7, 8);
    sloupec->addWidget(ListBox_);
    resize(336, 169);
}

void TFormSeznam::ListBoxDblClick(QListWidgetItem* item)
{
    if (!item || !item->isSelected())
        return;
    ok_ = true;
    index_ = item->data(rolePuvodniPozice).toInt();
    accept();
}

} // namespace fravo
