// The modal list "Seznam zdrojů" from which the user picks one of the open
// documents by a double click.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;
class QListWidgetItem;

namespace fravo {

class TFormSeznam : public QDialog {
    Q_OBJECT

public:
    // Offers every text of seznamObrazku except the one at vyloucitIndex (−1 offers
    // all). Returns true when the user picked one by a double click; only then is
    // index written, with the item's position in seznamObrazku.
    static bool go(const QStringList& seznamObrazku, int vyloucitIndex, int& index, QWidget* parent = nullptr);

    // The window of go, for callers that show it themselves and then read ok and index.
    TFormSeznam(const QStringList& seznamObrazku, int vyloucitIndex, QWidget* parent = nullptr);

    // An item was picked; false when the window was closed otherwise.
    bool ok() const { return ok_; }
    // The picked item's position in seznamObrazku (not in the shown list, which lacks
    // the excluded item); −1 while nothing is picked.
    int index() const { return index_; }

private:
    void ListBoxDblClick(QListWidgetItem* item);

    bool ok_ = false;
    int index_ = -1;
    QListWidget* ListBox_ = nullptr; // child of the window, owned by it
};

} // namespace fravo
