// The "OK" and "Storno" buttons every parameter dialog ends with.
#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace fravo {

struct TlacitkaOkStorno {
    QPushButton* ok = nullptr;     // object name "ButtonOK"
    QPushButton* storno = nullptr; // object name "ButtonStorno"
    QHBoxLayout* radek = nullptr;  // both at the right; the caller adds it to its layout
};

// Creates both buttons as children of dialog. "OK" is the default button and only
// it answers Enter, wherever the focus is. Nothing is connected.
TlacitkaOkStorno vytvorTlacitkaOkStorno(QDialog* dialog);

} // namespace fravo
