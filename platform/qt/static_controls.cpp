/*
 * A plain-text label that resizes itself to its caption whenever it is moved or its font changes,
 * and a group box with a caption.
 */
#include "platform/qt/static_controls.h"

#include <QEvent>

#include "platform/qt/qt_text.h"

namespace curvefit {

TLabel::TLabel(const std::string& caption, QWidget* parent) : QLabel(ToQString(caption), parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    adjustSize();
}

void TLabel::SetPlace(int left, int top) {
    move(left, top);
    // Resizing after the move keeps the label fitted to its text even if the caption changed since
    // construction.
    adjustSize();
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // A new font changes the text's size, so the label grows or shrinks with it.
    if (event->type() == QEvent::FontChange) adjustSize();
}

TGroupBox::TGroupBox(const std::string& caption, QWidget* parent)
    : QGroupBox(ToQString(caption), parent) {}

}  // namespace curvefit
