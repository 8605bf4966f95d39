// Leaving a line edit, as the dialogs' number fields react to it: the handler runs
// when the focus moves to another control of the window, not when the window itself
// loses the focus (a message box) or the edit opens its menu. Since Enter on the
// default button leaves no edit, the dialog takes over the edit last typed in
// before it acts (prevezmiRozepsany); taking an edit over twice changes nothing.
#pragma once

#include <QObject>

#include <functional>
#include <map>

class QLineEdit;

namespace fravo {

class OpousteniEditu : public QObject {
public:
    explicit OpousteniEditu(QObject* parent) : QObject(parent) {}

    void pridej(QLineEdit* edit, std::function<void()> priOpusteni);
    // Runs the handler of the edit typed in since it was last left, if any.
    void prevezmiRozepsany();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void opust(QLineEdit* edit);

    std::map<QLineEdit*, std::function<void()>> edity_;
    QLineEdit* rozepsany_ = nullptr;
};

} // namespace fravo
