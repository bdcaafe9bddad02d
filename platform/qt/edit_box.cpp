#include "platform/qt/edit_box.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <algorithm>

#include "platform/qt/event_guard.h"
#include "platform/qt/qt_text.h"

namespace curvefit {

namespace {

constexpr int kBackspace = 8;
constexpr int kReturn = 13;
constexpr int kEscape = 27;
constexpr int kDelete = 127;

QString CharacterText(int code) {
    const char32_t c = static_cast<char32_t>(code);
    return QString::fromUcs4(&c, 1);
}

// A character that the box would insert as text (control codes insert
// nothing; their keys have their own meaning).
bool IsPrintable(int code) { return code >= 32 && code != kDelete; }

}  // namespace

std::vector<int> TypedCharacters(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return {};
    case Qt::Key_Backspace:
        return {kBackspace};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return {kReturn};
    case Qt::Key_Escape:
        return {kEscape};
    default:
        break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & (Qt::AltModifier | Qt::MetaModifier)) &&
        key >= Qt::Key_A && key <= Qt::Key_Z)
        return {key - Qt::Key_A + 1};

    std::vector<int> codes;
    for (const char32_t c : event.text().toUcs4()) {
        if (c == kDelete) continue;
        codes.push_back(static_cast<int>(c));
    }
    return codes;
}

TEdit::TEdit(Application& app, QWidget* parent) : QLineEdit(parent), App(app) {
    // Dropped text would bypass the key-press handler; the box takes none.
    setAcceptDrops(false);
    // textEdited comes from the user's edits only (typing, paste, cut, undo),
    // once per change; SetText runs the handler itself.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (OnChange) RunGuarded(App, OnChange);
    });
}

std::string TEdit::Text() const { return FromQString(text()); }

void TEdit::SetText(const std::string& text) {
    const QString newText = ToQString(text);
    if (newText == QLineEdit::text()) return;
    setText(newText);
    // A text set by the program is shown from its start, caret at 0.
    setCursorPosition(0);
    if (OnChange) OnChange();
}

void TEdit::ResetText(const std::string& text) {
    // QLineEdit::setText forgets the undo history and the selection, and
    // tells only textChanged, to which no handler listens.
    setText(ToQString(text));
    setCursorPosition(0);
}

int TEdit::SelStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int TEdit::SelLength() const { return hasSelectedText() ? selectionLength() : 0; }

void TEdit::SetSelection(int start, int length) {
    if (length <= 0) {
        deselect();
        setCursorPosition(start);
    } else {
        // QLineEdit adds start and length as ints: a length that would run
        // past the int range (and leave the box with a caret outside its
        // text) is cut to the text's length, which selects just as far.
        setSelection(start, std::min(length, static_cast<int>(text().size())));
    }
}

bool TEdit::AcceptCharacter(int& key) {
    bool answered = false;
    RunGuarded(App, [&] {
        OnKeyPress(key);
        answered = true;
    });
    // A handler that failed gave no answer: the character is dropped.
    if (!answered) key = 0;
    return key != 0;
}

void TEdit::InsertCharacter(int code) {
    if (IsPrintable(code)) insert(CharacterText(code));
}

void TEdit::keyPressEvent(QKeyEvent* event) {
    if (!OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const std::vector<int> codes = TypedCharacters(*event);
    if (codes.empty()) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (codes.size() == 1) {
        int key = codes.front();
        if (!AcceptCharacter(key)) {
            event->accept();
            return;
        }
        if (key == codes.front()) {
            QLineEdit::keyPressEvent(event);
        } else {
            event->accept();
            InsertCharacter(key);
        }
        return;
    }
    // Several characters in one event (a compose sequence, for one): each is
    // handled as if typed on its own, against the text the previous left.
    event->accept();
    for (const int code : codes) {
        int key = code;
        if (AcceptCharacter(key)) InsertCharacter(key);
    }
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
    const QString commit = event->commitString();
    if (!OnKeyPress || commit.isEmpty() || event->replacementLength() != 0) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Committed text arrives as characters too; each is asked against the
    // box as it stands before the commit.
    QString kept;
    for (const char32_t c : commit.toUcs4()) {
        int key = static_cast<int>(c);
        if (AcceptCharacter(key) && IsPrintable(key)) kept += CharacterText(key);
    }
    if (kept == commit) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(kept, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&filtered);
}

}  // namespace curvefit
