/*
 * A tab control that scrolls its tabs when they don't fit, and pages that append themselves as
 * tabs.
 */
#include "platform/qt/page_control.h"

#include "platform/qt/qt_text.h"

namespace curvefit {

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent) {
    setUsesScrollButtons(true);
}

TTabSheet::TTabSheet(TPageControl& control, const std::string& caption) : QWidget(&control) {
    control.addTab(this, ToQString(caption));
}

}  // namespace curvefit
