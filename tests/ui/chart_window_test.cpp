// The chart window: opened from the menus and by Ctrl+G without taking a key
// from any box or the grid, following every load and Run, reading only,
// zoomed and panned by mouse and keys, and saved as files that load back.
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QRubberBand>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "form_fixture.h"
#include "platform/exception.h"
#include "platform/qt/image.h"
#include "plot/chart_view.h"
#include "ui/chart_export.h"
#include "ui/chart_scene.h"
#include "ui/chart_window.h"

namespace curvefit {
namespace {

using test::FormTest;
using Lines = std::vector<std::string>;

// data/smooth.txt.
const std::string kSmooth = "1,6.98\n4,11.73\n7,12.87\n10,9.79\n13,4.13\n16,-1.05\n19,-2.99\n22,-0.64\n";

class ChartWindowTest : public FormTest {
protected:
    ChartWindow& OpenChart() {
        Form->ChartAction->trigger();
        ChartWindow* chart = Form->ChartView();
        EXPECT_NE(chart, nullptr);
        return *chart;
    }
    Lines ChartLines() { return Form->ChartView()->Lines(); }
    // A line of `print chart` by its second word ("x-axis", "spline", ...).
    std::string ChartLine(const std::string& what) {
        for (const std::string& line : ChartLines())
            if (line.rfind("chart " + what, 0) == 0) return line;
        return "";
    }
    // Smooth's points fitted both ways: a spline, then degree 3.
    ChartWindow& BothFits() {
        Load(WriteFile("smooth.txt", kSmooth));
        Run();
        UseOls();
        Paste(*Form->Edit5, "3");
        Run();
        return OpenChart();
    }
};

TEST_F(ChartWindowTest, ChartOpensFromBothMenusBesideTheWindowAndFollowsEveryLoadAndRun) {
    // The menu entry is one action, in the picture's and the table's menus.
    EXPECT_EQ(Form->ChartAction->text(), "Chart...");
    const auto& picture = Form->Image1->ContextActions();
    const auto& table = Form->StringGrid->ContextActions();
    EXPECT_NE(std::find(picture.begin(), picture.end(), Form->ChartAction), picture.end());
    EXPECT_NE(std::find(table.begin(), table.end(), Form->ChartAction), table.end());
    ChartWindow& chart = OpenChart();
    EXPECT_TRUE(chart.isVisible());
    EXPECT_FALSE(chart.isModal());
    EXPECT_EQ(chart.windowTitle(), "Chart");
    EXPECT_EQ(ChartLines(), Lines{"chart none: no points are loaded"});

    Load(WriteFile("smooth.txt", kSmooth));
    EXPECT_EQ(ChartLine("points"), "chart points 8");
    EXPECT_EQ(ChartLine("spline"), "chart spline none");
    EXPECT_EQ(chart.Scene->Plot->title(), "smooth.txt");
    Run();
    EXPECT_NE(ChartLine("spline"), "chart spline none");
    EXPECT_EQ(ChartLine("residuals"), "chart residuals none");
    UseOls();
    Paste(*Form->Edit5, "3");
    Run();
    EXPECT_EQ(ChartLine("polynomial").rfind("chart polynomial degree 3 ", 0), 0u);
    EXPECT_NE(ChartLine("spline"), "chart spline none");  // the spline stays valid
    EXPECT_NE(ChartLine("residuals"), "chart residuals none");

    // A Run refused: the fits stay as they were.
    Paste(*Form->Edit5, "");
    Run();
    EXPECT_EQ(ChartLine("polynomial").rfind("chart polynomial degree 3 ", 0), 0u);

    // A cancelled or refused load changes nothing: the chart neither.
    const Lines shown = ChartLines();
    LoadCancelled();
    EXPECT_EQ(ChartLines(), shown);
    Load(Scratch.path().toStdString() + "/missing.txt");
    EXPECT_EQ(ChartLines(), shown);

    // Closed, it is brought up to date when opened again.
    chart.close();
    Load(WriteFile("two.txt", "0,1\n5,2\n"));
    OpenChart();
    EXPECT_EQ(ChartLine("points"), "chart points 2");
}

// Loaded with a repeated x (NIST's Pontius data has them), the points stay
// and the message says so; a least-squares Run then fits them, and the
// chart shows both.
TEST_F(ChartWindowTest, PointsKeptAfterARepeatedXAreChartedAndTheirFitToo) {
    UseOls();
    Load(WriteFile("repeated.txt", "150000,0.11\n300000,0.22\n300000,0.21\n450000,0.33\n3000000,2.2\n"));
    ASSERT_EQ(Modal.Shown.back(), "message: x值重複出現！！");
    ChartWindow& chart = OpenChart();
    EXPECT_EQ(ChartLine("points"), "chart points 5");
    EXPECT_EQ(ChartLine("x-axis").substr(ChartLine("x-axis").find("ticks")),
              "ticks 0.5E6 1.0E6 1.5E6 2.0E6 2.5E6 3.0E6");
    Paste(*Form->Edit5, "2");
    Run();
    EXPECT_EQ(ChartLine("polynomial").rfind("chart polynomial degree 2 ", 0), 0u);
    EXPECT_TRUE(chart.Frame()->Residuals.has_value());
}

// The chart evaluates quietly (a point at x = 0 among them), and nothing it
// does touches the state, the table, the boxes or the picture.
TEST_F(ChartWindowTest, TheChartOnlyReadsAndShowsNoBox) {
    UseOls();
    Load(WriteFile("zero.txt", "-1,2\n0,1\n1,2.5\n2,4\n"));
    Paste(*Form->Edit5, "2");
    Run();  // x = 0: the fit's own reports
    const std::size_t boxes = Modal.Shown.size();
    const auto state = std::make_unique<ComputationState>(*State);
    const std::vector<std::string> boxesBefore = LoadBoxes();
    const std::string grid = Grid().Cell(1, 1);

    ChartWindow& chart = OpenChart();
    chart.ZoomBy(2);
    chart.PanBy(0.3, -0.2);
    chart.ZoomTo({{-0.5, 0.5}, {0, 3}});
    chart.ResetView();
    chart.CopyChart();
    const QString file = Scratch.path() + "/chart.svg";
    Modal.Answer(file.toStdString());
    chart.SaveChartCommand();

    EXPECT_EQ(Modal.Shown.size(), boxes);
    EXPECT_EQ(std::memcmp(state.get(), State.get(), sizeof(ComputationState)), 0);
    EXPECT_EQ(LoadBoxes(), boxesBefore);
    EXPECT_EQ(Grid().Cell(1, 1), grid);
    EXPECT_EQ(Form->Edit9->Text(), "");
    EXPECT_EQ(Form->Edit10->Text(), "");
    EXPECT_FALSE(Form->Image1->HasPicture());
    EXPECT_TRUE(QFile::exists(file));
}

// Ctrl+G from every box and the table opens the chart, and the box or the
// table does nothing with the key.
TEST_F(ChartWindowTest, CtrlGOpensTheChartFromAnyBoxOrTheTableAndTakesNothingFromThem) {
    Form->show();
    QApplication::setActiveWindow(Form.get());
    Load(WriteFile("smooth.txt", kSmooth));
    Run();
    int opened = 0;
    QObject::connect(Form->ChartAction, &QAction::triggered, [&opened] { ++opened; });
    TEdit* const edits[] = {Form->Edit1, Form->Edit2, Form->Edit3, Form->Edit4, Form->Edit5,
                            Form->Edit6, Form->Edit7, Form->Edit9, Form->Edit10};
    Paste(*Form->Edit6, "1.5");
    for (int page = 0; page < 3; ++page) {
        Form->PageControl1->SetActivePageIndex(page);
        QWidget* targets[12] = {};
        int count = 0;
        if (page == 0)
            for (TEdit* edit : edits) targets[count++] = edit;
        if (page == 1) targets[count++] = Form->StringGrid;
        if (page == 2) targets[count++] = Form->Image1;
        for (int i = 0; i < count; ++i) {
            QWidget* target = targets[i];
            target->setFocus();
            const std::vector<std::string> texts = LoadBoxes();
            const std::string input = Form->Edit6->Text();
            const int before = opened;
            QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
            EXPECT_EQ(opened, before + 1) << target->metaObject()->className() << " on page " << page;
            EXPECT_EQ(LoadBoxes(), texts);
            EXPECT_EQ(Form->Edit6->Text(), input);
            ASSERT_NE(Form->ChartView(), nullptr);
            EXPECT_TRUE(Form->ChartView()->isVisible());
            Form->ChartView()->close();
            QApplication::setActiveWindow(Form.get());
        }
    }
    EXPECT_EQ(Form->ChartAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
}

TEST_F(ChartWindowTest, ThePlotAndTheResidualPaneShareTheirXAxis) {
    ChartWindow& chart = BothFits();
    const QRectF plot = chart.Scene->PlotArea();
    const QRectF pane = chart.Scene->ResidualArea();
    ASSERT_FALSE(pane.isEmpty());
    EXPECT_DOUBLE_EQ(plot.left(), pane.left());
    EXPECT_DOUBLE_EQ(plot.right(), pane.right());
    EXPECT_GT(pane.top(), plot.bottom());
    // A curve gets a sample for every device pixel column of the plot.
    const double columns = plot.width() * chart.Canvas->devicePixelRatioF();
    EXPECT_GE(static_cast<double>(chart.Frame()->Spline->Samples), columns);
    // Without a least-squares fit the pane is gone and the plot takes its room.
    Load(WriteFile("smooth.txt", kSmooth));
    EXPECT_TRUE(chart.Scene->ResidualArea().isEmpty());
    EXPECT_GT(chart.Scene->PlotArea().height(), plot.height());
}

// The keyboard alone: +, -, the arrows and Home.
TEST_F(ChartWindowTest, KeysZoomPanAndReset) {
    ChartWindow& chart = BothFits();
    const ChartView whole = chart.Frame()->View;
    const auto key = [&chart](int code) { QTest::keyClick(chart.Canvas, static_cast<Qt::Key>(code)); };
    key(Qt::Key_Plus);
    ChartView view = chart.Frame()->View;
    EXPECT_NEAR(view.X.Max - view.X.Min, (whole.X.Max - whole.X.Min) / 1.25, 1e-9);
    EXPECT_NEAR(view.X.Min + view.X.Max, whole.X.Min + whole.X.Max, 1e-9);
    EXPECT_TRUE(chart.Zoomed());
    key(Qt::Key_Right);
    const ChartView panned = chart.Frame()->View;
    EXPECT_NEAR(panned.X.Min - view.X.Min, 0.1 * (view.X.Max - view.X.Min), 1e-9);
    EXPECT_EQ(panned.Y.Min, view.Y.Min);
    key(Qt::Key_Up);
    EXPECT_GT(chart.Frame()->View.Y.Min, panned.Y.Min);
    key(Qt::Key_Minus);
    key(Qt::Key_Minus);
    EXPECT_GT(chart.Frame()->View.X.Max - chart.Frame()->View.X.Min, whole.X.Max - whole.X.Min);
    key(Qt::Key_Home);
    EXPECT_FALSE(chart.Zoomed());
    EXPECT_EQ(chart.Frame()->View.X.Min, whole.X.Min);
    EXPECT_EQ(chart.Frame()->View.Y.Max, whole.Y.Max);
}

// The window hands the mouse to the chart's arithmetic (plot/chart_screen.h):
// the wheel zooms about the pointer, a drag zooms to its band unless it is
// a click, Shift+drag pans, a double-click resets; the status line reads
// out where the pointer is.
TEST_F(ChartWindowTest, MouseZoomsAboutThePointerToABandPansAndResets) {
    ChartWindow& chart = BothFits();
    chart.resize(760, 560);
    QApplication::processEvents();
    QWidget* viewport = chart.Canvas->viewport();
    const QRectF plot = chart.Scene->PlotArea();
    const auto scene = [&chart](QPoint at) {
        const QPointF p = chart.Canvas->mapToScene(at);
        return ScreenPoint{p.x(), p.y()};
    };
    const QPoint at = chart.Canvas->mapFromScene(plot.left() + plot.width() * 0.3, plot.top() + plot.height() * 0.6);
    const ChartView expected = *ZoomedAtPointer(*chart.Frame(), chart.Layout(), 1.25, scene(at));
    QWheelEvent wheel(QPointF(at), viewport->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_TRUE(chart.Zoomed());
    EXPECT_EQ(chart.Frame()->View.X.Min, expected.X.Min);
    EXPECT_EQ(chart.Frame()->View.Y.Max, expected.Y.Max);
    QTest::mouseMove(viewport, at);
    EXPECT_EQ(chart.Status->text(), chart.ReadoutAt(chart.Canvas->mapToScene(at)));
    EXPECT_EQ(chart.Status->text().toStdString().rfind("x = ", 0), 0u);
    EXPECT_EQ(chart.ReadoutAt(QPointF(1, 1)), ChartWindow::Hint());

    // A drag across 20% to 60% of the plot's width and height zooms to it;
    // one 100 x 2 or 2 x 100 pixels is a click.
    chart.ResetView();
    const ChartView whole = chart.Frame()->View;
    const QPoint from = chart.Canvas->mapFromScene(plot.left() + plot.width() * 0.2, plot.top() + plot.height() * 0.2);
    const QPoint to = chart.Canvas->mapFromScene(plot.left() + plot.width() * 0.6, plot.top() + plot.height() * 0.6);
    for (const QPoint move : {QPoint(100, 2), QPoint(2, 100)}) {
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(viewport, from + move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + move);
        EXPECT_FALSE(chart.Zoomed()) << move.x() << " x " << move.y();
    }
    const ChartView band = *ZoomedToBand(*chart.Frame(), chart.Layout(), scene(from), scene(to));
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_EQ(chart.Frame()->View.X.Min, band.X.Min);
    EXPECT_EQ(chart.Frame()->View.X.Max, band.X.Max);
    EXPECT_EQ(chart.Frame()->View.Y.Min, band.Y.Min);
    EXPECT_EQ(chart.Frame()->View.Y.Max, band.Y.Max);
    const double width = whole.X.Max - whole.X.Min;
    EXPECT_NEAR(band.X.Min, whole.X.Min + 0.2 * width, 0.01 * width);

    // Shift+drag 100 pixels left: the view moves right by that share.
    const double share = 100 / chart.Scene->PlotArea().width();
    const QPoint middle = chart.Canvas->mapFromScene(chart.Scene->PlotArea().center());
    QTest::mousePress(viewport, Qt::LeftButton, Qt::ShiftModifier, middle);
    QTest::mouseMove(viewport, middle - QPoint(100, 0));
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::ShiftModifier, middle - QPoint(100, 0));
    const ChartView panned = chart.Frame()->View;
    EXPECT_NEAR(panned.X.Min - band.X.Min, share * (band.X.Max - band.X.Min), 1e-9 * width);
    EXPECT_NEAR(panned.Y.Min, band.Y.Min, 1e-12 * (whole.Y.Max - whole.Y.Min));

    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_FALSE(chart.Zoomed());
}

bool HasInk(const QImage& image) {
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            if (QColor(image.pixel(x, y)).lightness() < 128) return true;
    return false;
}

// Each format by its ending, written whole, loads back: the PNG in QImage
// at twice the chart's size, the SVG in QSvgRenderer, the PDF through
// pdftoppm (poppler-utils).
TEST_F(ChartWindowTest, SavedChartsLoadBackAsPngSvgAndPdf) {
    ChartWindow& chart = BothFits();
    const QSize shown = chart.Scene->Size().toSize();
    const QString png = Scratch.path() + "/chart.png";
    Modal.Answer(png.toStdString());
    chart.SaveChartCommand();
    EXPECT_EQ(Modal.SuggestedNames.back(), "smooth-chart.png");
    EXPECT_EQ(Modal.Filters.back(), kChartFileFilter);
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), shown * 2);
    EXPECT_TRUE(HasInk(picture));

    // An SVG of a 760 x 560 chart declares that size (in millimetres at 96
    // units an inch) and draws in a box of it.
    const QString svg = Scratch.path() + "/chart.SVG";
    Modal.Answer(svg.toStdString());
    chart.SaveChartCommand(QSize(760, 560));
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    const QRegularExpressionMatch size =
        QRegularExpression(R"(<svg[^>]*\swidth="([0-9.]+)mm"\s+height="([0-9.]+)mm")").match(svgFile.readAll());
    ASSERT_TRUE(size.hasMatch());
    EXPECT_NEAR(size.captured(1).toDouble() * 96 / 25.4, 760, 0.01);
    EXPECT_NEAR(size.captured(2).toDouble() * 96 / 25.4, 560, 0.01);
    QSvgRenderer drawing(svg);
    ASSERT_TRUE(drawing.isValid());
    EXPECT_EQ(drawing.viewBoxF(), QRectF(0, 0, 760, 560));
    QImage rendered(760, 560, QImage::Format_RGB32);
    rendered.fill(Qt::white);
    QPainter painter(&rendered);
    drawing.render(&painter);
    painter.end();
    EXPECT_TRUE(HasInk(rendered));

    const QString pdf = Scratch.path() + "/chart.pdf";
    Modal.Answer(pdf.toStdString());
    chart.SaveChartCommand(QSize(600, 400));
    QFile pdfFile(pdf);
    ASSERT_TRUE(pdfFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdfFile.read(5) == "%PDF-");
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-png", "-r", "48", "-singlefile", pdf, Scratch.path() + "/page"});
    ASSERT_TRUE(pdftoppm.waitForFinished(30000)) << "pdftoppm (poppler-utils) is needed";
    ASSERT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QImage page(Scratch.path() + "/page.png");
    ASSERT_FALSE(page.isNull());
    // 600 x 400 units at 96 an inch, rendered at 48 an inch.
    EXPECT_NEAR(page.width(), 300, 1);
    EXPECT_NEAR(page.height(), 200, 1);
    EXPECT_TRUE(HasInk(page));
    EXPECT_EQ(Modal.Shown.size(), 0u);
}

// A file that cannot be written, or a name of no known kind, gets the error
// box and leaves an old file as it was; a cancelled dialog writes nothing.
TEST_F(ChartWindowTest, AFailedSaveSaysWhyAndLeavesTheOldFile) {
    ChartWindow& chart = BothFits();
    const std::string old = WriteFile("old.jpg", "old bytes");
    Modal.Answer(old);
    chart.SaveChartCommand();
    ASSERT_EQ(Modal.Shown.size(), 1u);
    EXPECT_EQ(Modal.Shown.back(),
              "error: Cannot create file " + QuoteForMessage(old) + ": the name must end in .png, .svg or .pdf.");
    QFile file(QString::fromStdString(old));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "old bytes");

    const std::string nowhere = Scratch.path().toStdString() + "/no/such/folder/chart.png";
    Modal.Answer(nowhere);
    chart.SaveChartCommand();
    ASSERT_EQ(Modal.Shown.size(), 2u);
    EXPECT_EQ(Modal.Shown.back().rfind("error: Cannot create file " + QuoteForMessage(nowhere) + ": ", 0), 0u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(nowhere)));

    chart.SaveChartCommand();  // cancelled
    EXPECT_EQ(Modal.Shown.size(), 2u);
}

TEST_F(ChartWindowTest, CopyChartPutsThePictureOnTheClipboard) {
    ChartWindow& chart = BothFits();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(chart.Canvas, Qt::Key_C, Qt::ControlModifier);
    chart.CopyChart();
    const QImage image = QGuiApplication::clipboard()->image();
    EXPECT_EQ(image.size(), chart.Scene->Size().toSize() * 2);
    EXPECT_TRUE(HasInk(image));
}

// An export is sampled for its picture, not for the window: a spline
// that swings up and down at every knot gets a sample in every pixel column
// of the PNG (twice the chart's units) that it spans.
TEST_F(ChartWindowTest, AnExportedFastOscillatingFitHasASampleForEveryPictureColumn) {
    std::string zigzag;
    for (int k = 0; k < kMaxSplinePoints; ++k) zigzag += std::to_string(k) + (k % 2 ? ",1\n" : ",-1\n");
    Load(WriteFile("zigzag.txt", zigzag));
    Run();
    ChartWindow& chart = OpenChart();
    ChartScene picture;
    const std::optional<ChartFrame> frame = chart.DrawInto(picture, QSizeF(760, 560));
    ASSERT_TRUE(frame && frame->Spline);
    const ChartView view = frame->View;
    const double spanned = (kMaxSplinePoints - 1) / (view.X.Max - view.X.Min) * picture.PlotArea().width();
    EXPECT_GE(static_cast<double>(frame->Spline->Samples), spanned * kChartPictureScale);
    EXPECT_GT(spanned * kChartPictureScale, 1000);
}

TEST(ChartExport, TheFormatIsTheNamesEndingInAnyCase) {
    EXPECT_EQ(ChartFormatOf("a.png"), ChartFormat::Png);
    EXPECT_EQ(ChartFormatOf("/x/b.PnG"), ChartFormat::Png);
    EXPECT_EQ(ChartFormatOf("c.svg"), ChartFormat::Svg);
    EXPECT_EQ(ChartFormatOf("d.Pdf"), ChartFormat::Pdf);
    EXPECT_EQ(ChartFormatOf("e.jpg"), std::nullopt);
    EXPECT_EQ(ChartFormatOf("png"), std::nullopt);
    EXPECT_EQ(ChartFormatOf(".pdf.txt"), std::nullopt);
}

}  // namespace
}  // namespace curvefit
