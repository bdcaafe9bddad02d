#include "ui/chart_scene.h"

#include <QCoreApplication>
#include <QApplication>
#include <QBrush>
#include <QFontMetricsF>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"
#include "plot/chart_screen.h"

namespace curvefit {

namespace {

const QColor kPointColour(30, 30, 30);
const QColor kZeroLineColour(120, 120, 120);
constexpr double kPointSize = 8;
constexpr double kResidualSize = 6;
constexpr double kCurveWidth = 2;

// The height a chart not drawn is parked at.
constexpr double kParkedHeight = 150;
// The share of the height the pane takes, for the room of the first drawing.
constexpr double kPaneShare = 0.3;

QChart* NewChart() {
    auto* chart = new QChart;
    chart->setBackgroundRoundness(0);
    chart->setDropShadowEnabled(false);
    chart->setMargins(QMargins(6, 4, 10, 4));
    chart->setBackgroundBrush(Qt::white);
    chart->setBackgroundPen(Qt::NoPen);
    chart->setFont(QApplication::font());
    return chart;
}

QCategoryAxis* NewAxis(QChart& chart, Qt::Alignment side, const QString& title) {
    auto* axis = new QCategoryAxis;
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // The ticks are chosen so that their labels fit; never cut one to "...".
    axis->setTruncateLabels(false);
    axis->setTitleText(title);
    QFont font = QApplication::font();
    axis->setLabelsFont(font);
    font.setItalic(true);
    axis->setTitleFont(font);
    chart.addAxis(axis, side);
    return axis;
}

void Attach(QChart& chart, QAbstractSeries* series, QCategoryAxis* x, QCategoryAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

// A marker as its scatter series draws it (a disc with a white rim), as an
// image of ratio device pixels a unit.
QImage MarkerImage(const QColor& colour, double size, double ratio) {
    const int pixels = static_cast<int>(std::ceil(size * ratio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::white, ratio / 2));
    const double rim = ratio / 4;
    painter.drawEllipse(QRectF(rim, rim, pixels - 2 * rim, pixels - 2 * rim));
    painter.end();
    return image;
}

QScatterSeries* NewMarkers(QChart& chart, QCategoryAxis* x, QCategoryAxis* y, const QColor& colour, double size) {
    auto* markers = new QScatterSeries;
    markers->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    markers->setMarkerSize(size);
    markers->setColor(colour);
    markers->setBorderColor(Qt::white);
    Attach(chart, markers, x, y);
    return markers;
}

// The axis's range and its ticks, each a category ending at the tick with
// the tick's label on it.
void SetTicks(QCategoryAxis& axis, AxisRange range, const AxisTicks& ticks) {
    for (const QString& label : axis.categoriesLabels()) axis.remove(label);
    axis.setStartValue(range.Min);
    for (std::size_t i = 0; i < ticks.Values.size(); ++i) axis.append(ToQString(ticks.Labels[i]), ticks.Values[i]);
    axis.setRange(range.Min, range.Max);
}

QList<QPointF> AsPoints(const std::vector<ChartPoint>& points, bool finiteOnly) {
    QList<QPointF> list;
    list.reserve(static_cast<qsizetype>(points.size()));
    for (const ChartPoint& p : points)
        if (!finiteOnly || (std::isfinite(p.X) && std::isfinite(p.Y))) list.append(QPointF(p.X, p.Y));
    return list;
}

void ShowInLegend(QChart& chart, QAbstractSeries* series, bool shown) {
    for (QLegendMarker* marker : chart.legend()->markers(series)) marker->setVisible(shown);
}

// Over the grid and the axes, under the points.
constexpr double kCurveZ = 3.5;

}  // namespace

CurveItem::CurveItem(QGraphicsItem* parent, const QColor& colour) : QGraphicsItem(parent), Pen(colour, kCurveWidth) {
    // With a vertex in every pixel column the joins' shape cannot be seen;
    // bevels are the cheapest to stroke (no arcs).
    Pen.setCapStyle(Qt::FlatCap);
    Pen.setJoinStyle(Qt::BevelJoin);
    setZValue(kCurveZ);
}

void CurveItem::SetLines(const std::vector<Polyline>& lines) { Lines = lines; }

void CurveItem::Place(const ChartView& view, const QRectF& area) {
    prepareGeometryChange();
    Area = area;
    Mapped.clear();
    for (const Polyline& line : Lines) {
        QPolygonF polygon;
        polygon.reserve(static_cast<qsizetype>(line.size()));
        for (const ChartPoint& p : line)
            polygon.append(QPointF(PositionOf(view.X, area.left(), area.right(), p.X),
                                   PositionOf(view.Y, area.bottom(), area.top(), p.Y)));
        Mapped.push_back(std::move(polygon));
    }
    update();
}

void CurveItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    painter->save();
    painter->setClipRect(Area);
    painter->setPen(Pen);
    for (const QPolygonF& line : Mapped) {
        if (line.size() == 1)
            painter->drawPoint(line.front());
        else
            painter->drawPolyline(line);
    }
    painter->restore();
}

ChartScene::ChartScene(QObject* parent) : QGraphicsScene(parent) {
    setBackgroundBrush(Qt::white);
    Plot = NewChart();
    Plot->legend()->setAlignment(Qt::AlignTop);
    Plot->legend()->setFont(QApplication::font());
    QFont title = QApplication::font();
    title.setBold(true);
    Plot->setTitleFont(title);
    PlotX = NewAxis(*Plot, Qt::AlignBottom, QStringLiteral("x"));
    PlotY = NewAxis(*Plot, Qt::AlignLeft, QStringLiteral("y"));
    Points = NewMarkers(*Plot, PlotX, PlotY, kPointColour, kPointSize);
    Points->setName(QCoreApplication::translate("Chart", "points"));
    SplineEntry = new QLineSeries;
    PolynomialEntry = new QLineSeries;
    for (QLineSeries* entry : {SplineEntry, PolynomialEntry}) Attach(*Plot, entry, PlotX, PlotY);
    SplineEntry->setPen(QPen(kSplineColour, kCurveWidth));
    PolynomialEntry->setPen(QPen(kPolynomialColour, kCurveWidth));
    Spline = new CurveItem(Plot, kSplineColour);
    Polynomial = new CurveItem(Plot, kPolynomialColour);
    addItem(Plot);

    Pane = NewChart();
    Pane->legend()->hide();
    PaneX = NewAxis(*Pane, Qt::AlignBottom, QStringLiteral("x"));
    PaneY = NewAxis(*Pane, Qt::AlignLeft, QCoreApplication::translate("Chart", "residual"));
    ZeroLine = new QLineSeries;
    ZeroLine->setPen(QPen(kZeroLineColour, 1, Qt::DashLine));
    Attach(*Pane, ZeroLine, PaneX, PaneY);
    PaneResiduals = NewMarkers(*Pane, PaneX, PaneY, kPolynomialColour, kResidualSize);
    addItem(Pane);

    Nothing = new QGraphicsSimpleTextItem;
    Nothing->setFont(QApplication::font());
    addItem(Nothing);
    Nothing->hide();
    SetSize(QSizeF(640, 480));
}

ChartScene::~ChartScene() = default;

void ChartScene::UseMarkerImages(double devicePixelRatio) {
    if (devicePixelRatio == MarkerRatio) return;
    MarkerRatio = devicePixelRatio;
    const bool images = devicePixelRatio > 0;
    Points->setLightMarker(images ? MarkerImage(kPointColour, kPointSize, devicePixelRatio) : QImage());
    PaneResiduals->setLightMarker(images ? MarkerImage(kPolynomialColour, kResidualSize, devicePixelRatio)
                                         : QImage());
}

void ChartScene::SetSize(const QSizeF& size) {
    setSceneRect(QRectF(QPointF(0, 0), size));
    Layout();
}

void ChartScene::Show(const ChartInput& input, const ChartFrame& frame) {
    Drawn = true;
    Nothing->hide();
    Plot->setTitle(ToQString(input.Title));
    SetTicks(*PlotX, frame.View.X, frame.XTicks);
    SetTicks(*PlotY, frame.View.Y, frame.YTicks);
    Points->replace(AsPoints(input.Points, true));
    View = frame.View;
    Spline->SetLines(frame.Spline ? frame.Spline->Lines : std::vector<Polyline>());
    Polynomial->SetLines(frame.Polynomial ? frame.Polynomial->Lines : std::vector<Polyline>());
    SplineEntry->setName(QCoreApplication::translate("Chart", "natural cubic spline"));
    PolynomialEntry->setName(QCoreApplication::translate("Chart", "least-squares polynomial of degree %1").arg(input.Degree));
    ShowInLegend(*Plot, SplineEntry, frame.Spline.has_value());
    ShowInLegend(*Plot, PolynomialEntry, frame.Polynomial.has_value());

    PaneShown = frame.Residuals.has_value();
    if (PaneShown) {
        const ResidualPane& pane = *frame.Residuals;
        SetTicks(*PaneX, frame.View.X, frame.XTicks);
        SetTicks(*PaneY, pane.Y, pane.YTicks);
        // From frame to frame and no further: an SVG or PDF does not clip
        // the series to the plot area.
        ZeroLine->replace({QPointF(frame.View.X.Min, 0), QPointF(frame.View.X.Max, 0)});
        PaneResiduals->replace(AsPoints(pane.Residuals, true));
    }
    // With the pane the x axis is read under it.
    PlotX->setLabelsVisible(!PaneShown);
    PlotX->setTitleVisible(!PaneShown);
    Layout();
}

void ChartScene::ShowNothing(const std::string& reason) {
    Drawn = false;
    PaneShown = false;
    Nothing->setText(QCoreApplication::translate("Chart", "Nothing to chart: %1").arg(ToQString(reason)));
    Nothing->show();
    Layout();
}

void ChartScene::Layout() {
    const QSizeF size = sceneRect().size();
    // A chart not drawn is parked below the scene's rectangle, out of every
    // view and picture. Hiding it would not do: a hidden chart does not
    // measure its axis labels, and lays itself out wrongly once shown.
    const QRectF parked(QPointF(0, size.height() + 100), QSizeF(size.width(), kParkedHeight));
    if (!Drawn || !PaneShown) Aligned.reset();
    if (!Drawn) {
        Plot->setGeometry(parked);
        Pane->setGeometry(parked.translated(0, kParkedHeight));
        const QRectF text = Nothing->boundingRect();
        Nothing->setPos((size.width() - text.width()) / 2, (size.height() - text.height()) / 2);
        Relayout();
        return;
    }
    if (!PaneShown) {
        Pane->setGeometry(parked);
        Plot->setPlotArea(QRectF());
        Plot->setGeometry(QRectF(QPointF(0, 0), size));
        Relayout();
        return;
    }
    const ChartHeights heights = SplitChartHeight(size.height());
    const double paneHeight = heights.Pane;
    const double plotHeight = heights.Plot;
    // The shared span depends only on the size and the labels' widths at the
    // edges; while those stay (a pan, most zoom steps) it stays too, and one
    // pass lays the charts out around it.
    const AlignmentKey key{size, LabelsWidth(*PlotY), LabelsWidth(*PaneY), EdgeLabelsWidth(*PaneX)};
    if (Aligned && key == *Aligned) {
        Relayout();
        return;
    }
    Aligned = key;
    // Each chart lays itself out; then both plot areas take the narrower of
    // the two spans, so that an x lies at the same place in both.
    Plot->setPlotArea(QRectF());
    Pane->setPlotArea(QRectF());
    Plot->setGeometry(QRectF(0, 0, size.width(), plotHeight));
    Pane->setGeometry(QRectF(0, plotHeight, size.width(), paneHeight));
    Relayout();
    const QRectF plot = Plot->plotArea();
    const QRectF pane = Pane->plotArea();
    const double left = std::max(plot.left(), pane.left());
    const double right = std::min(plot.right(), pane.right());
    Plot->setPlotArea(QRectF(QPointF(left, plot.top()), QPointF(right, plot.bottom())));
    Pane->setPlotArea(QRectF(QPointF(left, pane.top()), QPointF(right, pane.bottom())));
    Relayout();
}

ChartRoom ChartScene::Room() {
    // A label takes its size and some room between it and the next.
    constexpr double kLabelPadding = 12;
    const QFontMetricsF metrics(PlotX->labelsFont());
    // Labels one above the other need only not touch.
    const double lineHeight = metrics.height() + 2;
    const auto width = [metrics](const std::string& label) {
        return metrics.horizontalAdvance(ToQString(label)) + kLabelPadding;
    };
    const auto height = [lineHeight](const std::string&) { return lineHeight; };
    // Before the first drawing the areas are guessed from the size: the
    // title, legend, labels and axis titles take about this much.
    const QSizeF size = sceneRect().size();
    QRectF plot = PlotArea();
    QRectF pane = Pane->mapRectToScene(Pane->plotArea());
    if (!Drawn) plot = QRectF(0, 0, size.width() - 90, size.height() * (1 - kPaneShare) - 110);
    if (!Drawn || !PaneShown) pane = QRectF(0, 0, plot.width(), size.height() * kPaneShare - 60);
    return {{plot.width(), width}, {plot.height(), height}, {pane.height(), height}};
}

double ChartScene::LabelsWidth(QCategoryAxis& axis) {
    const QFontMetricsF metrics(axis.labelsFont());
    double widest = 0;
    for (const QString& label : axis.categoriesLabels()) widest = std::max(widest, metrics.horizontalAdvance(label));
    return widest;
}

std::pair<double, double> ChartScene::EdgeLabelsWidth(QCategoryAxis& axis) {
    const QStringList labels = axis.categoriesLabels();
    if (labels.isEmpty()) return {0, 0};
    const QFontMetricsF metrics(axis.labelsFont());
    return {metrics.horizontalAdvance(labels.front()), metrics.horizontalAdvance(labels.back())};
}

void ChartScene::Relayout() {
    // Now, not when the event loop is next back: a picture of the scene may
    // be taken before it is.
    for (QChart* chart : {Plot, Pane}) {
        chart->layout()->invalidate();
        chart->layout()->activate();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (CurveItem* curve : {Spline, Polynomial}) curve->Place(View, Plot->plotArea());
}

QRectF ChartScene::PlotArea() const { return Drawn ? Plot->mapRectToScene(Plot->plotArea()) : QRectF(); }

QRectF ChartScene::ResidualArea() const {
    return Drawn && PaneShown ? Pane->mapRectToScene(Pane->plotArea()) : QRectF();
}

void ChartScene::Render(QPainter& painter, const QRectF& target) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    render(&painter, target, sceneRect());
}

}  // namespace curvefit
