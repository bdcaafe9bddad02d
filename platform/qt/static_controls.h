// Label and group box: captions only, no events.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <string>

namespace curvefit {

// A label sizes itself to its text in its font; only its place is set.
class TLabel : public QLabel {
    Q_OBJECT
public:
    TLabel(const std::string& caption, QWidget* parent);

    void SetPlace(int left, int top);

protected:
    void changeEvent(QEvent* event) override;
};

// A frame with an optional caption. Its children are placed relative to its
// outer top-left corner, frame included.
class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    TGroupBox(const std::string& caption, QWidget* parent);
};

}  // namespace curvefit
