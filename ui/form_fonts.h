// The fonts of the window's design mapped to faces installed here.
#pragma once

#include <QFont>
#include <string>

namespace curvefit {

// A design font: its face name ("System", "Small Fonts", "MS Sans Serif",
// "@System", "新細明體"), its character height in pixels, bold or not. The
// face becomes a list of installed look-alikes; the height is the pixel size.
QFont DesignFont(const std::string& face, int height, bool bold);

}  // namespace curvefit
