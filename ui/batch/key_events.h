// Characters delivered to a widget as real key events, the way a keyboard
// delivers them, so that they pass the widget's own key handling.
#pragma once

#include <QString>

class QWidget;

namespace curvefit {

// One character by code: 8 is the Backspace key, 27 the Escape key, 1..26
// are Ctrl+A .. Ctrl+Z, every other code a key whose text is that character.
// Sends the press and the release.
void SendCharacter(QWidget& target, char32_t code);

// Every character of the text in turn, as SendCharacter.
void TypeText(QWidget& target, const QString& text);

}  // namespace curvefit
