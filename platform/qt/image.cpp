/*
 * Shows a canvas in a widget: the canvas tells the widget of each stroke through its observer, the
 * widget repaints from a cached image that is rebuilt only when marked stale, and a context menu
 * saves or copies the picture. Pictured stays false until Canvas() is first called; until then
 * nothing is painted and save and copy are disabled.
 */
#include "platform/qt/image.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>

#include "platform/display_text.h"
#include "platform/exception.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/picture_file.h"

namespace curvefit {

TImage::TImage(Application& app, QWidget* parent, int width, int height)
    : QWidget(parent), App(app), Surface(width, height) {
    // The canvas reports its changes to this widget; the destructor clears the observer before the
    // widget goes.
    Surface.SetObserver(this);
}

TImage::~TImage() { Surface.SetObserver(nullptr); }

curvefit::Canvas& TImage::Canvas() {
    // The first call shows the picture even before anything is drawn, by marking it stale and
    // asking for a repaint.
    if (!Pictured) {
        Pictured = true;
        Stale = true;
        update();
    }
    return Surface;
}

void TImage::CanvasChanged() {
    // Many strokes per command: the first marks the image stale and asks for
    // one repaint; the rest find it stale already.
    if (Stale) return;
    Stale = true;
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (!Pictured) return;
    if (Stale) {
        // The conversion runs once per repaint after changes, not once per stroke.
        Shown = CanvasImage(Surface);
        Stale = false;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, Shown);
}

void TImage::contextMenuEvent(QContextMenuEvent* event) {
    // With no picture and no added commands there is nothing to offer, so no menu opens.
    if (!Pictured && ExtraActions.empty()) return;
    QMenu menu(this);
    QAction* save = menu.addAction(QCoreApplication::translate("TImage", "Save Picture As..."));
    QAction* copy = menu.addAction(QCoreApplication::translate("TImage", "Copy Picture"));
    // Before the first plot there is no picture to save or copy.
    save->setEnabled(Pictured);
    copy->setEnabled(Pictured);
    if (!ExtraActions.empty()) {
        menu.addSeparator();
        for (QAction* action : ExtraActions) menu.addAction(action);
    }
    // The menu blocks until it closes; only its own two actions are handled here.
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == save) {
        SavePictureCommand();
    } else if (chosen == copy) {
        CopyPicture();
    }
}

void TImage::ResetToStart() {
    // Only a first use of the canvas can have drawn on it.
    if (!Pictured) return;
    // The fresh canvas gets this widget as observer again, as on construction.
    Surface = curvefit::Canvas(Surface.Width(), Surface.Height());
    Surface.SetObserver(this);
    Shown = QImage();
    Pictured = false;
    Stale = true;
    update();
}

void TImage::AddContextAction(QAction* action) { ExtraActions.push_back(action); }

void TImage::CopyPicture() {
    if (!Pictured) return;
    // A fresh conversion is copied rather than Shown, which may be stale.
    QGuiApplication::clipboard()->setImage(CanvasImage(Surface));
}

void TImage::SavePictureCommand() {
    // An error from SavePictureAs, such as a failed write, is shown by the guard and does not
    // leave the menu handler.
    RunGuarded(App, [this] { SavePictureAs(); });
}

void TImage::SavePictureAs() {
    const std::optional<std::string> path = App.Modal().SaveFile(kPictureFileFilter, "");
    // Cancelling the dialog does nothing.
    if (!path) return;
    // SaveCanvasAsPng gives a reason only when writing fails.
    if (const std::optional<std::string> reason = SaveCanvasAsPng(Surface, *path))
        throw Exception(FillIn(Translate("Files", "Cannot create file %1: %2"), {FileNameForMessage(*path), *reason}));
}

}  // namespace curvefit
