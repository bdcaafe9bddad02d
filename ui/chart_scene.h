// The chart drawn with Qt Charts: the plot (title, legend, points, spline,
// polynomial, axes x and y with the frame's ticks) and under it the residual
// pane (y - P(x) at each point and a zero line), which shares the plot's x
// axis: same range, same ticks, and the two plot areas' left and right
// edges aligned. One graphics scene, which the window shows and the exports
// render at any size.
#pragma once

#include <QGraphicsScene>
#include <QRectF>
#include <QSizeF>
#include <string>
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

class ChartScene : public QGraphicsScene {
    Q_OBJECT
public:
    explicit ChartScene(QObject* parent = nullptr);
    ~ChartScene() override;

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

    // The whole scene into target (a widget, an image, an SVG or PDF page).
    void Render(QPainter& painter, const QRectF& target);

    // The parts, for the window and for tests.
    QChart* Plot = nullptr;
    QChart* Pane = nullptr;
    QScatterSeries* Points = nullptr;
    QScatterSeries* PaneResiduals = nullptr;
    // Each fit is one series per stretch between gaps; the first one carries
    // the fit's name in the legend.
    std::vector<QLineSeries*> SplineParts;
    std::vector<QLineSeries*> PolynomialParts;
    QGraphicsSimpleTextItem* Nothing = nullptr;

private:
    void ShowCurve(std::vector<QLineSeries*>& parts, const std::optional<CurveTrace>& trace, const QColor& colour,
                   const QString& name);
    void Layout();
    void Relayout();

    QCategoryAxis* PlotX = nullptr;
    QCategoryAxis* PlotY = nullptr;
    QCategoryAxis* PaneX = nullptr;
    QCategoryAxis* PaneY = nullptr;
    QLineSeries* ZeroLine = nullptr;
    bool PaneShown = false;
    bool Drawn = false;
};

}  // namespace curvefit
