// Tab control and its pages.
#pragma once

#include <QTabWidget>
#include <QWidget>
#include <string>

namespace curvefit {

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent);

    int ActivePageIndex() const { return currentIndex(); }
    void SetActivePageIndex(int index) { setCurrentIndex(index); }
};

// A page adds itself as the last tab of its control. Its children are placed
// relative to the page's client area.
class TTabSheet : public QWidget {
    Q_OBJECT
public:
    TTabSheet(TPageControl& control, const std::string& caption);
};

}  // namespace curvefit
