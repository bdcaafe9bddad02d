/*
 * Turns mouse and key actions on the canvas into view changes for the window, which builds a chart
 * frame for the view and draws it in its scene. Content is the source's last answer, taken again
 * only while Stale is set. Zoom holds the user's view, or nothing for the whole chart. Current is
 * the frame drawn, and is empty when there is nothing to chart. Every view change goes through
 * ShowView, which drops a missing view, and then Rebuild. Save and Copy draw the current view
 * again into a scene of their own, sampled for the picture's pixels.
 */
#include "ui/chart_window.h"

#include <QCoreApplication>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>

#include "platform/exception.h"
#include "platform/translate.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/qt_text.h"
#include "plot/chart_view.h"
#include "ui/chart_export.h"
#include "ui/chart_scene.h"

namespace curvefit {

namespace {

// One wheel notch or key press zooms by this factor; an arrow key pans by
// this share of the view.
constexpr double kZoomStep = 1.25;
constexpr double kPanStep = 0.1;

ScreenPoint ScreenPointOf(const QPointF& p) { return {p.x(), p.y()}; }
ScreenRect ScreenRectOf(const QRectF& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The ticks were chosen for the room the axes had before the frame was
// drawn; drawn, the plot may have grown or shrunk (the residual pane came or
// went, labels widened). Where the room now asks for other ticks, the frame
// takes them and is drawn again; that settles it (the axes' ends are kept).
void ChooseTicksForLayout(ChartScene& scene, ChartFrame& frame, const ChartInput& input) {
    // Gathers the x and y labels, plus the pane's y labels when there are residuals, so that a
    // change in any of them counts; ticks are compared by their label text only.
    const auto labels = [](const ChartFrame& f) {
        std::vector<std::vector<std::string>> all{f.XTicks.Labels, f.YTicks.Labels};
        if (f.Residuals) all.push_back(f.Residuals->YTicks.Labels);
        return all;
    };
    const auto before = labels(frame);
    // Room is asked after Show, so it reflects the layout just drawn rather than the one the frame
    // was built for.
    ChooseFrameTicks(frame, scene.Room());
    // At most one redraw: the layout after this second Show is not checked again.
    if (labels(frame) != before) scene.Show(input, frame);
}

}  // namespace

// Scroll bars and the frame are off because the scene is sized to the viewport in CanvasResized;
// the band is a child of the viewport, so its geometry is in the same pixels as the mouse
// positions.
ChartCanvas::ChartCanvas(ChartWindow& window, ChartScene& scene) : QGraphicsView(&scene), Window(window) {
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setRenderHint(QPainter::Antialiasing);
    setRenderHint(QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::NoDrag);
    // Strong focus lets the keys reach keyPressEvent; mouse tracking makes moves without a button
    // update the read-out.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    Band = new QRubberBand(QRubberBand::Rectangle, viewport());
}

void ChartCanvas::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    // The base handler runs first, so the viewport already has its new size when the window reads
    // it.
    Window.CanvasResized();
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
    // angleDelta counts 120 per usual notch: one notch up zooms by 1.25, one down by 1/1.25, and a
    // half notch by about 1.118; a purely horizontal wheel gives 0 and does nothing.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) Window.ZoomBy(std::pow(kZoomStep, notches), mapToScene(event->position().toPoint()));
    event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // A middle press or Shift+left press pans. A plain left press starts a band only when there is
    // a frame and PlaceAt accepts the press position. Any other press goes to the base view.
    const bool pan = event->button() == Qt::MiddleButton ||
                     (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ShiftModifier));
    if (pan) {
        Dragging = Drag::Pan;
    } else if (event->button() == Qt::LeftButton && Window.Current &&
               PlaceAt(*Window.Current, Window.Layout(), ScreenPointOf(mapToScene(at)))) {
        Dragging = Drag::Band;
        Band->setGeometry(QRect(at, QSize()));
        Band->show();
    } else {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    // DragLast is set as well, so the first move pans by its distance from the press.
    DragStart = DragLast = at;
    event->accept();
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (Dragging == Drag::Band) {
        Band->setGeometry(QRect(DragStart, at).normalized());
    } else if (Dragging == Drag::Pan) {
        // The data follows the pointer: dragging right shows what lies left.
        const QRectF plot = Window.Scene->PlotArea();
        // Each pan uses the move since the last event, not since the press, because each PanBy has
        // already shifted the view.
        const QPoint moved = at - DragLast;
        DragLast = at;
        // The press point decides, so a pan begun over the residual pane stays x-only even after
        // the pointer leaves the pane.
        const bool inPane = Window.Scene->ResidualArea().contains(mapToScene(DragStart));
        // Skipped while the plot area is empty, as when nothing is drawn. A move of 50 pixels
        // right in a 500-pixel plot gives an x share of -0.1; y keeps its screen sign.
        if (plot.width() > 0 && plot.height() > 0)
            Window.PanBy(-moved.x() / plot.width(), inPane ? 0.0 : moved.y() / plot.height());
    }
    // The read-out follows the pointer during drags as well as plain moves.
    Window.Status->setText(Window.ReadoutAt(mapToScene(at)));
    event->accept();
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (Dragging == Drag::Band) {
        Band->hide();
        const QPoint end = event->position().toPoint();
        const QRect band = QRect(DragStart, end).normalized();
        // A band too small for IsZoomBand counts as a click and changes nothing; a band that
        // ZoomedToBand gives no view for is dropped by ShowView.
        if (IsZoomBand(band.width(), band.height()) && Window.Current)
            Window.ShowView(ZoomedToBand(*Window.Current, Window.Layout(), ScreenPointOf(mapToScene(DragStart)),
                                         ScreenPointOf(mapToScene(end))));
    }
    // Reset on every release, so a drag ends with any button.
    Dragging = Drag::None;
    event->accept();
}

void ChartCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    Window.ResetView();
    event->accept();
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
    // The window's keys, not the view's scrolling.
    Window.keyPressEvent(event);
}

void ChartCanvas::leaveEvent(QEvent* event) {
    // Puts the hint back so no read-out of the last position is left.
    Window.Status->setText(ChartWindow::Hint());
    QGraphicsView::leaveEvent(event);
}

void ChartCanvas::contextMenuEvent(QContextMenuEvent* event) {
    // The menu shares the window's actions, so it runs the same handlers the shortcuts do.
    QMenu menu(this);
    menu.addAction(Window.SaveAction);
    menu.addAction(Window.CopyAction);
    menu.addSeparator();
    menu.addAction(Window.ResetAction);
    menu.exec(event->globalPos());
}

ChartWindow::ChartWindow(Application& app, std::function<ChartContent()> source, QWidget* parent)
    : QDialog(parent), App(app), Source(std::move(source)) {
    setWindowTitle(QCoreApplication::translate("ChartWindow", "Chart"));
    setModal(false);
    // The desktop's own font: this window is not part of the designed form.
    setFont(QApplication::font());
    setMinimumSize(480, 360);
    resize(760, 560);

    Scene = new ChartScene(this);
    Canvas = new ChartCanvas(*this, *Scene);
    Status = new QLabel(Hint(), this);
    Status->setTextFormat(Qt::PlainText);
    Status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Canvas, 1);
    layout->addWidget(Status);

    SaveAction = new QAction(QCoreApplication::translate("ChartWindow", "Save Chart As..."), this);
    SaveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(SaveAction, &QAction::triggered, this, [this] { SaveChartCommand(); });
    CopyAction = new QAction(QCoreApplication::translate("ChartWindow", "Copy Chart"), this);
    CopyAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // Save is not wrapped here, since SaveChartCommand runs the guard itself; Copy and Reset are
    // wrapped.
    connect(CopyAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { CopyChart(); }); });
    ResetAction = new QAction(QCoreApplication::translate("ChartWindow", "Whole Chart"), this);
    ResetAction->setShortcut(QKeySequence(Qt::Key_Home));
    connect(ResetAction, &QAction::triggered, this, [this] { RunGuarded(App, [this] { ResetView(); }); });
    // Added to the window so their shortcuts work while it has focus, not only through the menu.
    for (QAction* action : {SaveAction, CopyAction, ResetAction}) addAction(action);
}

ChartWindow::~ChartWindow() = default;

QString ChartWindow::Hint() {
    return QCoreApplication::translate("ChartWindow",
                                       "Wheel or +/-: zoom   Drag: zoom to a box   Shift+drag or arrows: pan   "
                                       "Double-click or Home: whole chart");
}

int ChartWindow::Columns() const {
    // Device pixels, rounded up and at least 1: a 500-pixel viewport at ratio 1.5 gives 750
    // columns, and an empty one gives 1.
    const double pixels = Canvas->viewport()->width() * Canvas->devicePixelRatioF();
    return std::max(1, static_cast<int>(std::ceil(pixels)));
}

void ChartWindow::CanvasResized() {
    Scene->UseMarkerImages(Canvas->devicePixelRatioF());
    Scene->SetSize(Canvas->viewport()->size());
    // The view's scene rect is set to the scene's, so it shows the whole scene without scrolling.
    Canvas->setSceneRect(Scene->sceneRect());
    // A hidden window only resizes; drawing waits.
    if (isVisible()) Rebuild();
}

void ChartWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // On show, the window redraws only when the source changed while it was hidden.
    if (Stale) Rebuild();
}

void ChartWindow::SourceChanged(bool newPoints) {
    // New points clear the zoom, so the next frame spans the whole chart; a Run on the same points
    // keeps the view.
    if (newPoints) Zoom.reset();
    Stale = true;
    if (isVisible()) Rebuild();
}

void ChartWindow::Refresh() {
    Stale = true;
    Rebuild();
}

void ChartWindow::Rebuild() {
    if (Stale) {
        // The source is asked only when stale; zooms, pans and resizes reuse Content.
        Content = Source();
        Stale = false;
    }
    if (!Content.NoneReason.empty()) {
        Current.reset();
        Scene->ShowNothing(Content.NoneReason);
        return;
    }
    // With Zoom unset, the frame spans the whole chart. Room is the layout before this frame is
    // shown, and ChooseTicksForLayout corrects the ticks afterwards.
    Current = BuildChartFrame(Content.Input, Zoom, Columns(), Scene->Room());
    Scene->Show(Content.Input, *Current);
    ChooseTicksForLayout(*Scene, *Current, Content.Input);
}

std::vector<std::string> ChartWindow::Lines() const {
    if (!Current) return NoChartLines(Content.NoneReason);
    return ChartLines(Content.Input, *Current);
}

void ChartWindow::ResetView() {
    Zoom.reset();
    Rebuild();
}

void ChartWindow::ShowView(const std::optional<ChartView>& view) {
    if (!view) return;
    Zoom = view;
    Rebuild();
}

void ChartWindow::ZoomTo(const ChartView& view) {
    ShowView(ChartView{Between(view.X.Min, view.X.Max), Between(view.Y.Min, view.Y.Max)});
}

void ChartWindow::ZoomBy(double factor, std::optional<QPointF> about) {
    if (!Current) return;
    // With a position, ZoomedAtPointer works the view out from the layout; without one, the
    // current view is zoomed about its middle.
    if (about)
        ShowView(ZoomedAtPointer(*Current, Layout(), factor, ScreenPointOf(*about)));
    else
        ShowView(ZoomedAboutMiddle(Current->View, factor));
}

void ChartWindow::PanBy(double xShare, double yShare) {
    if (!Current) return;
    ShowView(ChartView{Panned(Current->View.X, xShare), Panned(Current->View.Y, yShare)});
}

ChartLayout ChartWindow::Layout() const {
    // Scene rects copied into the plot code's own type; the pane's rect is empty while the pane is
    // hidden.
    return {ScreenRectOf(Scene->PlotArea()), ScreenRectOf(Scene->ResidualArea())};
}

QString ChartWindow::ReadoutAt(const QPointF& scenePos) const {
    // The hint stands when there is no frame or when ReadoutAt finds nothing at the position.
    if (!Current) return Hint();
    const std::optional<std::string> text = curvefit::ReadoutAt(Content.Input.Points, *Current, Layout(),
                                                                  ScreenPointOf(scenePos));
    return text ? ToQString(*text) : Hint();
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        // Key_Equal counts as +, being the same key without Shift on common layouts.
        case Qt::Key_Equal: ZoomBy(kZoomStep); break;
        case Qt::Key_Minus: ZoomBy(1 / kZoomStep); break;
        case Qt::Key_Left: PanBy(-kPanStep, 0); break;
        case Qt::Key_Right: PanBy(kPanStep, 0); break;
        case Qt::Key_Up: PanBy(0, kPanStep); break;
        case Qt::Key_Down: PanBy(0, -kPanStep); break;
        case Qt::Key_Home: ResetView(); break;
        // Other keys go to the dialog, so Escape still closes it, and are not accepted here.
        default: QDialog::keyPressEvent(event); return;
    }
    event->accept();
}

std::optional<std::string> ChartWindow::SaveChartAs(std::optional<QSize> size) {
    // The dialog suggests a name from the chart's title; cancelling returns nothing and writes no
    // file.
    const std::optional<std::string> path = App.Modal().SaveFile(kChartFileFilter, SuggestedName(Content.Input.Title));
    if (!path) return std::nullopt;
    std::optional<std::string> reason;
    if (const std::optional<ChartFormat> format = ChartFormatOf(*path)) {
        // A fresh scene, so saving never touches what the window shows; only a PNG gets marker
        // images, while SVG and PDF keep the markers as shapes.
        ChartScene scene;
        if (*format == ChartFormat::Png) scene.UseMarkerImages(kChartPictureScale);
        DrawInto(scene, size ? QSizeF(*size) : Scene->Size());
        reason = WriteChart(scene, *format, *path);
    } else {
        reason = Translate("Files", "the name must end in .png, .svg or .pdf");
    }
    // Any reason, whether from the file name or from the write, becomes the exception that the
    // guard reports.
    if (reason) throw Exception(FillIn(Translate("Files", "Cannot create file %1: %2"), {QuoteForMessage(*path), *reason}));
    return path;
}

std::optional<std::string> ChartWindow::SaveChartCommand(std::optional<QSize> size) {
    std::optional<std::string> written;
    // An exception from the save is caught by RunGuarded, which leaves written empty.
    RunGuarded(App, [this, size, &written] { written = SaveChartAs(size); });
    return written;
}

void ChartWindow::CopyChart() {
    ChartScene scene;
    // The clipboard gets a picture, so the markers are images at the picture scale.
    scene.UseMarkerImages(kChartPictureScale);
    DrawInto(scene, Scene->Size());
    QGuiApplication::clipboard()->setImage(ChartPicture(scene));
}

std::optional<ChartFrame> ChartWindow::DrawInto(ChartScene& scene, const QSizeF& size) const {
    scene.SetSize(size);
    if (!Current) {
        scene.ShowNothing(Content.NoneReason);
        return std::nullopt;
    }
    // Sampled for the picture's pixels, in the view the window shows.
    const int columns = static_cast<int>(std::ceil(size.width() * kChartPictureScale));
    // Current's view is used rather than Zoom, so the picture keeps exactly the view the window
    // shows.
    ChartFrame frame = BuildChartFrame(Content.Input, Current->View, columns, scene.Room());
    scene.Show(Content.Input, frame);
    ChooseTicksForLayout(scene, frame, Content.Input);
    // The frame returned carries the ticks that ChooseTicksForLayout settled on.
    return frame;
}

}  // namespace curvefit
