// The picture control: shows nothing until its canvas is first used, then the
// canvas's bitmap at its top-left corner. Its context menu saves the picture
// or copies it to the clipboard (once there is one), and offers the commands
// added to it.
#pragma once

#include <QImage>
#include <QWidget>
#include <vector>

#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/qt/picture_file.h"
#include "platform/translate.h"

namespace curvefit {

inline const std::string kPictureFileFilter = TranslatableText("FileDialog", "PNG image (*.png)|*.png");

class TImage : public QWidget, private CanvasObserver {
    Q_OBJECT
public:
    TImage(Application& app, QWidget* parent, int width = 359, int height = 334);
    ~TImage() override;

    // The drawing surface; the first use gives the control its picture.
    curvefit::Canvas& Canvas();
    bool HasPicture() const { return Pictured; }
    // The bitmap without marking the control as having a picture.
    const curvefit::Canvas& Bitmap() const { return Surface; }

    // Asks for a file name and writes the picture there as PNG, whole or not
    // at all; a file that cannot be written raises
    // "Cannot create file <name>: <reason>".
    void SavePictureAs();
    // The context menu's "Save Picture As...": SavePictureAs inside the guard.
    void SavePictureCommand();
    // The context menu's "Copy Picture": the whole bitmap on the clipboard as
    // an image. Nothing before the first plot, as the menu is not offered then.
    void CopyPicture();

    // Back to no picture: a white canvas, the pen black at (0, 0).
    void ResetToStart();

    // Adds a command to the context menu, after its own.
    void AddContextAction(QAction* action);
    const std::vector<QAction*>& ContextActions() const { return ExtraActions; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CanvasChanged() override;

    Application& App;
    curvefit::Canvas Surface;
    QImage Shown;
    bool Pictured = false;
    bool Stale = true;
    std::vector<QAction*> ExtraActions;
};

}  // namespace curvefit
