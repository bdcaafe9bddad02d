// The edit box: a one-line text box whose change handler runs after every
// change of its text, and whose key-press handler sees each typed character
// first and may swallow it.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "platform/application.h"

class QKeyEvent;
class QInputMethodEvent;

namespace curvefit {

// The character codes a key event delivers to a key-press handler, in order:
// Backspace 8, Return 13, Escape 27, Ctrl+A .. Ctrl+Z 1 .. 26 (also where
// the platform reports no text for them), otherwise the Unicode code points
// of the event's text. Keys that produce no character (arrows, Delete, Home,
// End, Tab) give none.
std::vector<int> TypedCharacters(const QKeyEvent& event);

class TEdit : public QLineEdit {
    Q_OBJECT
public:
    TEdit(Application& app, QWidget* parent);

    // UTF-8.
    std::string Text() const;
    // A different text replaces the box's text (caret at 0) and runs OnChange
    // before returning, unguarded, so that its error ends the command that
    // set the text. The same text changes nothing and runs nothing.
    void SetText(const std::string& text);
    // The box as it was made with this text: caret at 0, nothing selected,
    // nothing to undo. No handler runs.
    void ResetText(const std::string& text);

    // Caret position, or the start of the selection; selection length (0
    // without one). Positions count UTF-16 units, as QLineEdit does.
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool readOnly) { setReadOnly(readOnly); }

    // Runs after every change of the text: user edits through the
    // application's guard, SetText directly.
    std::function<void()> OnChange;
    // Sees every typed character (code by reference) before the box applies
    // it; setting it to 0 swallows the character, another code replaces it.
    // A key event or input-method commit that brings several characters is
    // asked character by character, and only the characters let through are
    // inserted. Keys without a character (arrows, Delete, Home, End, Tab)
    // never reach it.
    std::function<void(int& key)> OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Asks OnKeyPress; false when the character is swallowed.
    bool AcceptCharacter(int& key);
    void InsertCharacter(int code);

    Application& App;
};

}  // namespace curvefit
