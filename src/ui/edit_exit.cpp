/*
 * Runs a handler for each registered line edit when the focus leaves it for another control, and
 * remembers the edit last typed in. The focus-out filter and prevezmiRozepsany both end in opust,
 * which clears that mark and then calls the handler.
 */
#include "ui/edit_exit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>

namespace fravo {

void OpousteniEditu::pridej(QLineEdit* edit, std::function<void()> priOpusteni)
{
    edity_[edit] = std::move(priOpusteni);
    edit->installEventFilter(this);
    // Any typing marks this edit as pending until it is next left.
    connect(edit, &QLineEdit::textEdited, this, [this, edit] { rozepsany_ = edit; });
}

void OpousteniEditu::prevezmiRozepsany()
{
    if (rozepsany_)
        opust(rozepsany_);
}

void OpousteniEditu::opust(QLineEdit* edit)
{
    // The mark is cleared before the handler runs, so a prevezmiRozepsany right after finds
    // nothing to run.
    if (rozepsany_ == edit)
        rozepsany_ = nullptr;
    const auto i = edity_.find(edit);
    if (i != edity_.end())
        i->second();
}

bool OpousteniEditu::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason duvod = static_cast<QFocusEvent*>(event)->reason();
        if (duvod != Qt::ActiveWindowFocusReason && duvod != Qt::PopupFocusReason)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                opust(edit);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace fravo
