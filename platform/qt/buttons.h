// Push button and radio button.
#pragma once

#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <string>

#include "platform/application.h"

namespace curvefit {

class TButton : public QPushButton {
    Q_OBJECT
public:
    TButton(Application& app, const std::string& caption, QWidget* parent);

    // Runs through the application's guard when the button is pressed with
    // the mouse or the keyboard.
    std::function<void()> OnClick;

private:
    Application& App;
};

// Radio buttons with the same parent form one group: exactly one is checked.
class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    TRadioButton(const std::string& caption, QWidget* parent);

    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
};

}  // namespace curvefit
