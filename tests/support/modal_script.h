// Driving a modal window from a widget test: exec() blocks, so the test's steps run
// from inside the window's own event loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <exception>
#include <functional>

namespace fravo::test {

// Runs script on the modal window that the next exec() shows, from inside its event
// loop, as a user would. A window still open a few seconds later is closed and the
// test fails, so a dialog that ignores its input cannot hang the suite. A script that
// throws (a missing child, say) fails the test and closes the window: the exception
// must not cross Qt's event loop.
inline void kdyzSeOtevre(std::function<void(QDialog&)> script)
{
    QTimer::singleShot(0, qApp, [script = std::move(script)] {
        QPointer<QDialog> okno = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!okno) {
            ADD_FAILURE() << "no modal window is open";
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->reject();
            return;
        }
        try {
            script(*okno);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the window's script stopped: " << e.what();
            if (okno)
                okno->reject();
            return;
        }
        QTimer::singleShot(5000, okno.data(), [okno] {
            if (okno && okno->isVisible()) {
                ADD_FAILURE() << "the window was left open";
                okno->reject();
            }
        });
    });
}

} // namespace fravo::test
