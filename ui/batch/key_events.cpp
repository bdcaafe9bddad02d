/*
 * Turns characters into synchronous press and release QKeyEvent pairs. Control codes map to
 * Backspace, Escape or Ctrl+letter, and other characters to a key code with their text; TypeText
 * feeds a string through this one code point at a time.
 */
#include "ui/batch/key_events.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace curvefit {

namespace {

void SendKey(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(&target, &release);
}

// Qt's key code for a character key: printable ASCII keys carry their
// upper-case code; others are unknown keys identified by their text.
int KeyForCharacter(char32_t code) {
    // Qt's letter key codes are the upper-case ASCII values, so 'q' gives Qt::Key_Q.
    if (code >= 'a' && code <= 'z') return static_cast<int>(code - 'a' + 'A');
    if (code >= 0x20 && code < 0x7F) return static_cast<int>(code);
    return Qt::Key_unknown;
}

}  // namespace

void SendCharacter(QWidget& target, char32_t code) {
    const QString text = QString::fromUcs4(&code, 1);
    // 8 and 27 are tested before the 1..26 range, which would otherwise send 8 as Ctrl+H.
    if (code == 8) {
        SendKey(target, Qt::Key_Backspace, Qt::NoModifier, text);
    } else if (code == 27) {
        SendKey(target, Qt::Key_Escape, Qt::NoModifier, text);
    } else if (code >= 1 && code <= 26) {
        // Code 3 gives Qt::Key_A + 2, which is Ctrl+C.
        SendKey(target, Qt::Key_A + static_cast<int>(code) - 1, Qt::ControlModifier, text);
    } else {
        SendKey(target, KeyForCharacter(code), Qt::NoModifier, text);
    }
}

void TypeText(QWidget& target, const QString& text) {
    for (const char32_t c : text.toUcs4()) SendCharacter(target, c);
}

}  // namespace curvefit
