#include "ui/chart_scene.h"

#include <QApplication>
#include <QBrush>
#include <QCategoryAxis>
#include <QChart>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPainter>
#include <QPen>
#include <QScatterSeries>

#include <algorithm>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace curvefit {

namespace {

const QColor kPointColour(30, 30, 30);
const QColor kZeroLineColour(120, 120, 120);
constexpr double kPointSize = 7;
constexpr double kResidualSize = 6;
constexpr double kCurveWidth = 2;

// The share of the height the residual pane takes, and its least height.
constexpr double kPaneShare = 0.28;
constexpr double kPaneLeast = 120;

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

}  // namespace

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
    Points->setName(QStringLiteral("points"));
    addItem(Plot);

    Pane = NewChart();
    Pane->legend()->hide();
    PaneX = NewAxis(*Pane, Qt::AlignBottom, QStringLiteral("x"));
    PaneY = NewAxis(*Pane, Qt::AlignLeft, QStringLiteral("residual"));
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

void ChartScene::SetSize(const QSizeF& size) {
    setSceneRect(QRectF(QPointF(0, 0), size));
    Layout();
}

void ChartScene::ShowCurve(std::vector<QLineSeries*>& parts, const std::optional<CurveTrace>& trace,
                           const QColor& colour, const QString& name) {
    const std::size_t needed = trace ? std::max<std::size_t>(trace->Lines.size(), 1) : 1;
    while (parts.size() < needed) {
        auto* part = new QLineSeries;
        part->setPen(QPen(colour, kCurveWidth));
        Attach(*Plot, part, PlotX, PlotY);
        parts.push_back(part);
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool used = trace && i < trace->Lines.size();
        parts[i]->replace(used ? AsPoints(trace->Lines[i], false) : QList<QPointF>());
        // One legend entry for the fit, also when nothing of it is in view.
        if (i == 0) parts[i]->setName(name);
        ShowInLegend(*Plot, parts[i], i == 0 && trace.has_value());
    }
}

void ChartScene::Show(const ChartInput& input, const ChartFrame& frame) {
    Drawn = true;
    Nothing->hide();
    Plot->setTitle(ToQString(input.Title));
    SetTicks(*PlotX, frame.View.X, frame.XTicks);
    SetTicks(*PlotY, frame.View.Y, frame.YTicks);
    Points->replace(AsPoints(input.Points, true));
    ShowCurve(SplineParts, frame.Spline, kSplineColour, QStringLiteral("natural cubic spline"));
    ShowCurve(PolynomialParts, frame.Polynomial, kPolynomialColour,
              QStringLiteral("least-squares polynomial of degree %1").arg(input.Degree));

    PaneShown = frame.Residuals.has_value();
    if (PaneShown) {
        const ResidualPane& pane = *frame.Residuals;
        SetTicks(*PaneX, frame.View.X, frame.XTicks);
        SetTicks(*PaneY, pane.Y, pane.YTicks);
        const ChartView box = Enlarged({frame.View.X, pane.Y}, kTraceOverhang);
        ZeroLine->replace({QPointF(box.X.Min, 0), QPointF(box.X.Max, 0)});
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
    Nothing->setText(QStringLiteral("Nothing to chart: ") + ToQString(reason));
    Nothing->show();
    Layout();
}

void ChartScene::Layout() {
    const QSizeF size = sceneRect().size();
    // A chart not drawn is parked below the scene's rectangle, out of every
    // view and picture. Hiding it would not do: a hidden chart does not
    // measure its axis labels, and lays itself out wrongly once shown.
    const QRectF parked(QPointF(0, size.height() + 100), QSizeF(size.width(), kPaneLeast));
    if (!Drawn) {
        Plot->setGeometry(parked);
        Pane->setGeometry(parked.translated(0, kPaneLeast));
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
    const double paneHeight = std::min(size.height() / 2, std::max(kPaneLeast, size.height() * kPaneShare));
    const double plotHeight = size.height() - paneHeight;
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

void ChartScene::Relayout() {
    // Now, not when the event loop is next back: a picture of the scene may
    // be taken before it is.
    for (QChart* chart : {Plot, Pane}) {
        chart->layout()->invalidate();
        chart->layout()->activate();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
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
