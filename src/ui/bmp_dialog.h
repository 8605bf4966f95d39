// A modal window that shows one picture with a title (a schema's result, a pattern).
// The picture is scaled to fit the window, up or down, keeping its aspect ratio,
// and follows the window as it is resized.
#pragma once

#include <QDialog>
#include <QImage>

class QLabel;

namespace fravo {

class TFormBmp : public QDialog {
    Q_OBJECT

public:
    // Shows a copy of bmp titled Name and returns when the window is closed. The
    // caller keeps bmp and may change or drop it as soon as go returns.
    static void go(const QImage& bmp, const QString& Name, QWidget* parent = nullptr);

    // The window of go, for callers and tests that show it themselves. Holds its own
    // copy of bmp.
    TFormBmp(const QImage& bmp, const QString& Name, QWidget* parent = nullptr);

    const QImage& obrazek() const { return obrazek_; }

private:
    QImage obrazek_;
    QLabel* Image1_ = nullptr; // child of the window, owned by it
};

} // namespace fravo
