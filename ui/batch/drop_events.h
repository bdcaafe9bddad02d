// A drag and drop delivered to a widget the way a file manager delivers it:
// the drag enters, moves, and is dropped when the widget takes it.
#pragma once

#include <QList>
#include <QUrl>

class QWidget;

namespace curvefit {

// Drags the URLs over the middle of the target, offering to copy them, and
// drops them there. false when the target refuses the drag (nothing is
// dropped then).
bool DropUrls(QWidget& target, const QList<QUrl>& urls);

}  // namespace curvefit
