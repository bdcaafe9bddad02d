/*
 * Places a modeless top-level window on its first show by passing plain rectangles to FrameBeside,
 * and on every call shows, raises and activates it. Frame thickness is measured on main and added
 * to the window's client and minimum sizes, then taken off the frame rectangle FrameBeside
 * returns. A widget property records that placement is done.
 */
#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace curvefit {

namespace {

// Marks a window placed, so that later shows leave it where the user put it.
constexpr char kPlacedProperty[] = "curvefitPlacedBeside";

WindowSize WindowSizeOf(const QSize& size) { return {size.width(), size.height()}; }

}  // namespace

WindowRect WindowRectOf(const QRect& rect) { return {rect.left(), rect.top(), rect.width(), rect.height()}; }

QRect QRectOf(const WindowRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

void ShowBeside(QWidget& window, const QWidget& main, const std::vector<const QWidget*>& others) {
    // The property is set before placing, so a window shown while no screen is found is never
    // placed later.
    if (!window.property(kPlacedProperty).toBool()) {
        window.setProperty(kPlacedProperty, true);
        const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // Frames: as thick as main's (the new window has none yet).
            const QRect mainFrame = main.frameGeometry();
            // The margins are the gaps between main's frame and client rectangles: a client at
            // (108,131) in a frame at (100,100) gives left 8 and top 31.
            const QMargins frame(main.geometry().left() - mainFrame.left(), main.geometry().top() - mainFrame.top(),
                                 mainFrame.right() - main.geometry().right(),
                                 mainFrame.bottom() - main.geometry().bottom());
            const QSize extra(frame.left() + frame.right(), frame.top() + frame.bottom());
            const QSize client = window.size().expandedTo(window.minimumSize());
            std::vector<WindowRect> open;
            for (const QWidget* other : others)
                if (other && other != &window && other->isVisible()) open.push_back(WindowRectOf(other->frameGeometry()));
            const QRect placed = QRectOf(FrameBeside(WindowRectOf(mainFrame), open, WindowSizeOf(client + extra),
                                                     WindowSizeOf(window.minimumSize() + extra),
                                                     WindowRectOf(screen->availableGeometry())));
            // resize takes a client size, so the frame margins come off, while move takes the
            // frame's top-left corner.
            window.resize(placed.size() - extra);
            window.move(placed.topLeft());
        }
    }
    window.show();
    window.raise();
    window.activateWindow();
}

}  // namespace curvefit
