// The "Chart" window: a modeless window beside the main one that plots the
// loaded points with the valid fits over them and the residuals under them
// (ui/chart_scene.h), scaled to the data, and follows every load and Run
// while open. It only reads: it never changes the state, the table, the
// boxes or the picture, and never shows a box of its own (a failed save
// shows the error box, as every save does).
//
// Mouse: the wheel zooms about the pointer (over the residual pane, x
// only), a drag zooms to the band it spans, Shift+drag or a middle drag
// pans, a double-click shows the whole chart again. Keys: + and - zoom
// about the middle, the arrows pan, Home shows the whole chart. Hovering
// shows the pointer's x and y, and near a point that point's x, y and
// residual. "Save Chart As..." (Ctrl+S) writes PNG, SVG or PDF; "Copy
// Chart" (Ctrl+C) puts the picture on the clipboard.
#pragma once

#include <QDialog>
#include <QGraphicsView>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"
#include "plot/chart_frame.h"
#include "plot/chart_screen.h"
#include "plot/chart_source.h"

class QAction;
class QLabel;
class QRubberBand;

namespace curvefit {

class ChartScene;
class ChartWindow;

// The view the scene is shown in; it hands the window what the user does.
class ChartCanvas : public QGraphicsView {
    Q_OBJECT
public:
    ChartCanvas(ChartWindow& window, ChartScene& scene);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class Drag { None, Band, Pan };
    ChartWindow& Window;
    Drag Dragging = Drag::None;
    QPoint DragStart;
    QPoint DragLast;
    QRubberBand* Band = nullptr;
};

class ChartWindow : public QDialog {
    Q_OBJECT
public:
    // source: what to chart, asked afresh at every refresh; a zoom, a pan or
    // a resize draws what it gave last.
    ChartWindow(Application& app, std::function<ChartContent()> source, QWidget* parent);
    ~ChartWindow() override;

    // The source changed (a load or Run step). New points go back to the
    // whole chart; the window redraws now when shown, else when next shown.
    void SourceChanged(bool newPoints);
    // Asks the source afresh and redraws in the current view.
    void Refresh();

    // `print chart`: what the window shows (ChartLines, or "chart none:").
    std::vector<std::string> Lines() const;

    // The view: the whole chart, or what the user zoomed to.
    void ResetView();
    void ZoomTo(const ChartView& view);
    // factor > 1 zooms in, about a scene position (over the residual pane, x
    // only) or the middle of the plot.
    void ZoomBy(double factor, std::optional<QPointF> about = std::nullopt);
    // Moves the view by these shares of its width and height.
    void PanBy(double xShare, double yShare);
    bool Zoomed() const { return Zoom.has_value(); }

    // "Save Chart As...": the save dialog, then the file, written whole or
    // not at all; a file that cannot be written raises "Cannot create file
    // <name>: <reason>". The chart is laid out at size (default: as the
    // window shows it); a PNG has twice its pixels. Gives the file written,
    // nothing when the dialog was cancelled.
    std::optional<std::string> SaveChartAs(std::optional<QSize> size = std::nullopt);
    // The same inside the application's guard (the menu, the shortcut);
    // nothing also when the save failed.
    std::optional<std::string> SaveChartCommand(std::optional<QSize> size = std::nullopt);
    // "Copy Chart": the chart as the window shows it, at twice its pixels.
    void CopyChart();

    // The pointer's read-out for a scene position (the status line).
    QString ReadoutAt(const QPointF& scenePos) const;
    // The status line's text when the pointer is not over the plot.
    static QString Hint();

    ChartScene* Scene = nullptr;
    ChartCanvas* Canvas = nullptr;
    QLabel* Status = nullptr;
    QAction* SaveAction = nullptr;
    QAction* CopyAction = nullptr;
    QAction* ResetAction = nullptr;
    const std::optional<ChartFrame>& Frame() const { return Current; }
    // Where the plot and the residual pane lie in the scene.
    ChartLayout Layout() const;

    // The chart as shown, laid out at size in another scene (what Save and
    // Copy draw), its curves sampled for kChartPictureScale times its width
    // in pixels; the frame drawn, nothing when there is nothing to chart.
    std::optional<ChartFrame> DrawInto(ChartScene& scene, const QSizeF& size) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    friend class ChartCanvas;
    // The scene's size follows the canvas; the curves are sampled over its
    // width in device pixels.
    void CanvasResized();
    int Columns() const;
    // The content (afresh from the source when it changed), the frame for
    // the view and its drawing in the scene.
    void Rebuild();
    // The view shown, when there is one.
    void ShowView(const std::optional<ChartView>& view);

    Application& App;
    std::function<ChartContent()> Source;
    ChartContent Content;
    std::optional<ChartFrame> Current;
    std::optional<ChartView> Zoom;
    // The source changed since Content was taken from it.
    bool Stale = true;
};

}  // namespace curvefit
