/*
 * Replays a file manager's drag on one widget: enter, move, then drop. Each event is delivered
 * synchronously with sendEvent, stopping as soon as the widget refuses one.
 */
#include "ui/batch/drop_events.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace curvefit {

bool DropUrls(QWidget& target, const QList<QUrl>& urls) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint middle = target.rect().center();
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;

    QDragEnterEvent enter(middle, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    if (!enter.isAccepted()) return false;
    QDragMoveEvent move(middle, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &move);
    if (!move.isAccepted()) return false;
    QDropEvent drop(QPointF(middle), offered, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop carries the action the widget chose when the drag entered, as a real drag does.
    drop.setDropAction(enter.dropAction());
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

}  // namespace curvefit
