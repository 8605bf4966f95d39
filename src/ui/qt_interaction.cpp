#include "ui/qt_interaction.h"

#include "ui/message_double_progress_window.h"
#include "ui/message_progress_window.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace fravo {

QtInteraction::QtInteraction(QWidget* parent)
    : parent_(parent)
{
}

void QtInteraction::zprava(const QString& text)
{
    QMessageBox::information(parent_, QGuiApplication::applicationDisplayName(), text);
}

std::unique_ptr<TFormMessageProgress> QtInteraction::novyProgress()
{
    return std::make_unique<MessageProgressWindow>(parent_);
}

std::unique_ptr<TFormMessageDoubleProgress> QtInteraction::novyDvojityProgress()
{
    return std::make_unique<MessageDoubleProgressWindow>(parent_);
}

} // namespace fravo
