#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <array>

namespace curvefit {

namespace {

// Marks a window placed, so that later shows leave it where the user put it.
constexpr char kPlacedProperty[] = "curvefitPlacedBeside";

enum class Side { Right, Left, Below };

// The room on a side of main, as a rectangle of the available area.
QRect Room(Side side, const QRect& main, const QRect& available) {
    switch (side) {
        case Side::Right:
            return QRect(QPoint(main.right() + 1 + kWindowGap, available.top()), available.bottomRight());
        case Side::Left:
            return QRect(available.topLeft(), QPoint(main.left() - 1 - kWindowGap, available.bottom()));
        case Side::Below:
            return QRect(QPoint(available.left(), main.bottom() + 1 + kWindowGap), available.bottomRight());
    }
    return {};
}

// The window's frame in the room: beside main's top (right, left) or left
// edge (below), moved into the room where it would stick out of it.
QRect PlaceIn(Side side, const QRect& main, const QSize& size, const QRect& room) {
    QPoint at;
    switch (side) {
        case Side::Right: at = QPoint(room.left(), main.top()); break;
        case Side::Left: at = QPoint(room.right() + 1 - size.width(), main.top()); break;
        case Side::Below: at = QPoint(main.left(), room.top()); break;
    }
    at.setX(std::max(room.left(), std::min(at.x(), room.right() + 1 - size.width())));
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() + 1 - size.height())));
    return QRect(at, size);
}

bool Fits(const QSize& size, const QRect& room) {
    return room.width() >= size.width() && room.height() >= size.height();
}

}  // namespace

QRect FrameBeside(const QRect& mainFrame, const QSize& preferred, const QSize& minimum, const QRect& available) {
    constexpr std::array sides{Side::Right, Side::Left, Side::Below};
    for (const Side side : sides) {
        const QRect room = Room(side, mainFrame, available);
        if (Fits(preferred, room)) return PlaceIn(side, mainFrame, preferred, room);
    }
    for (const Side side : sides) {
        const QRect room = Room(side, mainFrame, available);
        if (Fits(minimum, room)) return PlaceIn(side, mainFrame, preferred.boundedTo(room.size()), room);
    }
    // No room anywhere: the side with the most, the window kept on the screen.
    Side best = Side::Right;
    long most = -1;
    for (const Side side : sides) {
        const QRect room = Room(side, mainFrame, available);
        const long area = static_cast<long>(std::max(0, room.width())) * std::max(0, room.height());
        if (area > most) {
            most = area;
            best = side;
        }
    }
    QRect frame = PlaceIn(best, mainFrame, preferred, Room(best, mainFrame, available));
    frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
    frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
    return frame;
}

void ShowBeside(QWidget& window, const QWidget& main) {
    if (!window.property(kPlacedProperty).toBool()) {
        window.setProperty(kPlacedProperty, true);
        const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // Frames: as thick as main's (the new window has none yet).
            const QRect mainFrame = main.frameGeometry();
            const QMargins frame(main.geometry().left() - mainFrame.left(), main.geometry().top() - mainFrame.top(),
                                 mainFrame.right() - main.geometry().right(),
                                 mainFrame.bottom() - main.geometry().bottom());
            const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
            const QSize client = window.size().expandedTo(window.minimumSize());
            const QRect placed = FrameBeside(mainFrame, client + extra, window.minimumSize() + extra,
                                             screen->availableGeometry());
            window.resize(placed.size() - extra);
            window.move(placed.topLeft());
        }
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace curvefit
