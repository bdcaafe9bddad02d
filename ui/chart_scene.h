// The chart drawn with Qt Charts: the plot (title, legend, points, spline,
// polynomial, axes x and y with the frame's ticks) and under it the residual
// pane (y - P(x) at each point and a zero line), which shares the plot's x
// axis: same range, same ticks, and the two plot areas' left and right
// edges aligned. One graphics scene, which the window shows and the exports
// render at any size.
//
// The fits are drawn by a plain item over the plot area (CurveItem), not as
// Qt Charts line series: a line series outlines its whole path for mouse
// hits on every change, which at a sample per pixel column costs more than
// a zoom step may take. Their legend entries are empty line series.
#pragma once

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plot/chart_frame.h"

class QPainter;
class QGraphicsSimpleTextItem;

class QChart;
class QCategoryAxis;
class QLineSeries;
class QScatterSeries;

namespace curvefit {

// The fits' colours, as on the Figure page.
inline const QColor kSplineColour(0, 0, 255);
inline const QColor kPolynomialColour(0, 128, 0);

// A fit's lines over a chart's plot area, in data coordinates, drawn
// clipped to the area.
class CurveItem : public QGraphicsItem {
public:
    CurveItem(QGraphicsItem* parent, const QColor& colour);

    void SetLines(const std::vector<Polyline>& lines);
    // Where the view lies: the plot area (in the parent's coordinates).
    void Place(const ChartView& view, const QRectF& area);
    // The lines as drawn, in the parent's coordinates.
    const std::vector<QPolygonF>& Drawn() const { return Mapped; }

    QRectF boundingRect() const override { return Area; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    QPen Pen;
    std::vector<Polyline> Lines;
    std::vector<QPolygonF> Mapped;
    QRectF Area;
};

class ChartScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit ChartScene(QObject* parent = nullptr);
    ~ChartScene() override;

    // Markers as images drawn for this many device pixels a unit: on a
    // screen or in a PNG, several hundred markers paint much faster so than
    // as shapes. 0 (the start): as shapes, for a vector drawing (SVG, PDF).
    void UseMarkerImages(double devicePixelRatio);

    // The scene's size; the plot and the pane are laid out in it.
    void SetSize(const QSizeF& size);
    QSizeF Size() const { return sceneRect().size(); }

    // Draws this frame of the input (the residual pane with the frame's
    // residuals, hidden without them).
    void Show(const ChartInput& input, const ChartFrame& frame);
    // Draws nothing but the reason.
    void ShowNothing(const std::string& reason);

    // The plot areas in scene coordinates; the pane's is empty while hidden,
    // both are while nothing is drawn.
    QRectF PlotArea() const;
    QRectF ResidualArea() const;

    // The room the axes' labels have as the charts are laid out now (before
    // the first drawing: as they would be, roughly).
    ChartRoom Room();

    // The whole scene into target (a widget, an image, an SVG or PDF page).
    void Render(QPainter& painter, const QRectF& target);

    // The parts, for the window and for tests.
    QChart* Plot = nullptr;
    QChart* Pane = nullptr;
    QScatterSeries* Points = nullptr;
    QScatterSeries* PaneResiduals = nullptr;
    // The pane's line at residual 0, across the plot area.
    QLineSeries* ZeroLine = nullptr;
    CurveItem* Spline = nullptr;
    CurveItem* Polynomial = nullptr;
    // The fits' entries in the legend.
    QLineSeries* SplineEntry = nullptr;
    QLineSeries* PolynomialEntry = nullptr;
    QGraphicsSimpleTextItem* Nothing = nullptr;

private:
    void Layout();
    void Relayout();
    // The widest label of an axis, and the first and last labels' widths.
    static double LabelsWidth(QCategoryAxis& axis);
    static std::pair<double, double> EdgeLabelsWidth(QCategoryAxis& axis);

    // What the plot areas' shared span was last worked out for.
    struct AlignmentKey {
        QSizeF Size;
        double PlotLabels = 0;
        double PaneLabels = 0;
        std::pair<double, double> EdgeLabels;
        bool operator==(const AlignmentKey&) const = default;
    };
    std::optional<AlignmentKey> Aligned;

    QCategoryAxis* PlotX = nullptr;
    QCategoryAxis* PlotY = nullptr;
    QCategoryAxis* PaneX = nullptr;
    QCategoryAxis* PaneY = nullptr;
    ChartView View;
    double MarkerRatio = 0;
    bool PaneShown = false;
    bool Drawn = false;
};

}  // namespace curvefit
