/*
 * Builds the push and radio buttons, routing a push button's clicks to its OnClick handler through
 * the application's guard.
 */
#include "platform/qt/buttons.h"

#include "platform/qt/event_guard.h"
#include "platform/qt/qt_text.h"

namespace curvefit {

TButton::TButton(Application& app, const std::string& caption, QWidget* parent)
    : QPushButton(ToQString(caption), parent), App(app) {
    // Focus does not make this button a dialog's default, so Return does not press it.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (OnClick) RunGuarded(App, OnClick);
    });
}

TRadioButton::TRadioButton(const std::string& caption, QWidget* parent)
    : QRadioButton(ToQString(caption), parent) {
    setAutoExclusive(true);
}

}  // namespace curvefit
