/*
 * Shows a GridModel as a read-only Qt table view: its fixed rows and columns appear as the
 * headers, and a label drawn over the view's corner shows cell (0, 0). Grid changes arrive through
 * GridChanged, which queues a single Flush for a burst of changes. Flush reloads counts and
 * default sizes into GridTableModel, reapplies the widths the user dragged, and places the corner.
 * Body cells are selected in the view's own selection, while a rectangle chosen by code is kept in
 * ChosenRect and may include header cells. Copy, Select All, saving as CSV and added actions are
 * reached from keys and from the context menu.
 */
#include "platform/qt/string_grid.h"

#include <QCoreApplication>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMetaObject>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

#include "platform/atomic_file.h"
#include "platform/display_text.h"
#include "platform/exception.h"
#include "platform/qt/event_guard.h"
#include "platform/qt/qt_text.h"

namespace curvefit {

namespace {

constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

void SetUpHeader(QHeaderView* header) {
    // A minimum of 1 lets sections shrink as far as SetColumnWidth allows, which also clamps to 1.
    header->setMinimumSectionSize(1);
    header->setTextElideMode(Qt::ElideNone);
    // Below the last row and right of the last column the grid shows its
    // background, not header colour.
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    header->setPalette(palette);
    // Both headers start out fixed, so the user cannot drag them; the constructor then makes the
    // top one interactive.
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(kCellAlignment);
}

// Shows a tooltip for a help event, or hides any when there is no text.
void ShowToolTip(QHelpEvent* event, const QString& text, QWidget* widget) {
    if (text.isEmpty()) {
        QToolTip::hideText();
        // Ignoring the event tells Qt that no tooltip was shown.
        event->ignore();
    } else {
        QToolTip::showText(event->globalPos(), text, widget);
    }
}

// A header whose thickness the grid fixes (the top one's height, the left
// one's width): its size hint is that size. QHeaderView would measure the
// texts of up to 200 sections for it after every change of the table, only
// for the fixed size to win.
class GridHeader : public QHeaderView {
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {}

    QSize sizeHint() const override {
        // length() is the sum of all section sizes along the header; the other dimension is the
        // fixed size the grid set with setFixedHeight or setFixedWidth.
        return orientation() == Qt::Horizontal ? QSize(length(), minimumHeight()) : QSize(minimumWidth(), length());
    }
};

}  // namespace

// The fixed cell (0, 0), over the view's corner. It is the header of the
// fixed column, so its right border resizes that column like the borders of
// the top header resize theirs.
class GridCorner : public QLabel {
public:
    explicit GridCorner(QWidget* parent) : QLabel(parent) {
        setTextFormat(Qt::PlainText);
        setAlignment(kCellAlignment);
        // The 3-pixel left margin indents the corner text.
        setContentsMargins(3, 0, 0, 0);
        // Mouse tracking delivers moves without a button pressed, so the cursor can change over
        // the border grip.
        setMouseTracking(true);
    }

    // The grid sets these three callbacks; each one is checked before it is called, so the corner
    // does nothing while they are unset.
    std::function<void(int)> Resize;
    std::function<void()> Fit;
    std::function<QString()> ToolTip;

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ToolTip && ToolTip) {
            ShowToolTip(static_cast<QHelpEvent*>(event), ToolTip(), this);
            return true;
        }
        return QLabel::event(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        const int x = event->position().toPoint().x();
        // Keeps the distance from the pointer to the right edge, so the border stays under the
        // pointer while dragging: width 64 and a press at x 62 give offset 2, and a later move to
        // x 80 asks for width 82.
        if (event->button() == Qt::LeftButton && OnBorder(x)) DragOffset = width() - x;
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        const int x = event->position().toPoint().x();
        if (DragOffset && Resize) {
            Resize(std::max(1, x + *DragOffset));
            return;
        }
        // The split cursor shows over the right kGrip pixels, where a press starts a drag.
        setCursor(OnBorder(x) ? Qt::SplitHCursor : Qt::ArrowCursor);
    }
    void mouseReleaseEvent(QMouseEvent*) override { DragOffset.reset(); }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (OnBorder(event->position().toPoint().x()) && Fit) Fit();
    }

private:
    static constexpr int kGrip = 4;
    bool OnBorder(int x) const { return x >= width() - kGrip; }

    // Holds a value only between a press on the border and the release.
    std::optional<int> DragOffset;
};

// Counts are cached so the view sees stable sizes until Sync resets the model; the model's rows
// and columns are only the body, with the fixed ones moved to the headers.
GridTableModel::GridTableModel(const GridModel& grid,
                               std::function<QString(int col, int row)> toolTip, QObject* parent)
    : QAbstractTableModel(parent), Grid(grid), ToolTip(std::move(toolTip)) {
    Cols = Grid.ColCount();
    Rows = Grid.RowCount();
    FixedColCount = Grid.FixedCols();
    FixedRowCount = Grid.FixedRows();
}

void GridTableModel::Sync() {
    // A full reset rather than inserts or removes, since rows and columns and the fixed counts may
    // all have changed together.
    beginResetModel();
    Cols = Grid.ColCount();
    Rows = Grid.RowCount();
    FixedColCount = Grid.FixedCols();
    FixedRowCount = Grid.FixedRows();
    endResetModel();
}

int GridTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Rows - FixedRowCount;
}

int GridTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Cols - FixedColCount;
}

QVariant GridTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    // Body indexes are offset by the fixed counts to reach grid coordinates: with 1 fixed column
    // and 1 fixed row, model (0, 0) is grid cell (1, 1).
    const int col = index.column() + FixedColCount;
    const int row = index.row() + FixedRowCount;
    if (role == Qt::DisplayRole) return ToQString(Grid.Cell(col, row));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
    if (role == Qt::ToolTipRole && ToolTip) {
        const QString tip = ToolTip(col, row);
        if (!tip.isEmpty()) return tip;
    }
    return {};
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
    const bool horizontal = orientation == Qt::Horizontal;
    // With no fixed row the top header has nothing to show and gets an empty caption; the same
    // holds for the left header with no fixed column.
    if (horizontal ? FixedRowCount == 0 : FixedColCount == 0) {
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
    // Top header section s shows row 0 of column s + FixedColCount; left header section s shows
    // column 0 of row s + FixedRowCount.
    const int col = horizontal ? section + FixedColCount : 0;
    const int row = horizontal ? 0 : section + FixedRowCount;
    if (role == Qt::DisplayRole) return ToQString(Grid.Cell(col, row));
    if (role == Qt::ToolTipRole && ToolTip) {
        const QString tip = ToolTip(col, row);
        if (!tip.isEmpty()) return tip;
    }
    return {};
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Cells are enabled and selectable but never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

TStringGrid::TStringGrid(QWidget* parent, Application* app) : QTableView(parent), App(app) {
    // The model calls back into ToolTipText, so a cell gets a tooltip only when its text doesn't
    // fit.
    Table = new GridTableModel(
        Grid, [this](int col, int row) { return ToQString(ToolTipText(col, row)); }, this);
    setHorizontalHeader(new GridHeader(Qt::Horizontal, this));
    setVerticalHeader(new GridHeader(Qt::Vertical, this));
    setModel(Table);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    // Tab and Shift+Tab move the focus on to the next control, not from cell
    // to cell: the arrows do that, and a keyboard would have no way out.
    setTabKeyNavigation(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    QHeaderView* top = horizontalHeader();
    SetUpHeader(top);
    SetUpHeader(verticalHeader());

    // The columns follow the user's drags; their double-click fits the
    // column to all of its texts, not only to the rows in view.
    top->setSectionResizeMode(QHeaderView::Interactive);
    // Drops the handler QTableView connected for this signal, which sizes the column from the rows
    // in view, so that FitColumn can take its place.
    QObject::disconnect(top, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(top, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int section) { FitColumn(section + Table->FixedCols()); });
    connect(top, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Widths set by Flush while Syncing are defaults or replays, and recording them would make
        // them look like user choices.
        if (Syncing) return;
        const auto col = static_cast<std::size_t>(section + Table->FixedCols());
        // CustomWidths is indexed by grid column; 0 means no custom width.
        if (CustomWidths.size() <= col) CustomWidths.resize(col + 1, 0);
        CustomWidths[col] = size;
    });
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        // A selection changed by the user drops the rectangle set in code; SelectRect sets
        // Selecting so that its own change keeps it.
        if (!Selecting) ChosenRect.reset();
    });

    Corner = new GridCorner(this);
    Corner->Resize = [this](int width) { SetColumnWidth(0, width); };
    Corner->Fit = [this] { FitColumn(0); };
    Corner->ToolTip = [this] { return ToQString(ToolTipText(0, 0)); };

    // The destructor clears the observer again, so the grid never calls back into a destroyed
    // view.
    Grid.SetObserver(this);
    // The first Flush runs now so the view has its sizes before it is shown.
    Flush();
}

TStringGrid::~TStringGrid() { Grid.SetObserver(nullptr); }

void TStringGrid::GridChanged() {
    // Once a Flush is queued, further changes only mark it; the queued Flush reads everything at
    // once. Dirty is cleared there.
    if (Dirty) return;
    Dirty = true;
    // Queued, so a command that changes many cells triggers one refresh after it returns to the
    // event loop.
    QMetaObject::invokeMethod(this, &TStringGrid::Flush, Qt::QueuedConnection);
}

void TStringGrid::Flush() {
    Dirty = false;
    // A command that set the default sizes puts every column back to them.
    if (Grid.SizeGeneration() != ShownSizeGeneration) {
        ShownSizeGeneration = Grid.SizeGeneration();
        CustomWidths.clear();
    }
    // Cell positions may have changed, so a rectangle selected in code no longer applies.
    ChosenRect.reset();

    QHeaderView* top = horizontalHeader();
    QHeaderView* left = verticalHeader();
    const int width = Grid.DefaultColWidth();
    const int height = Grid.DefaultRowHeight();
    // Syncing covers every header change below, so that the sectionResized handler records none of
    // them.
    Syncing = true;
    top->setDefaultSectionSize(width);
    left->setDefaultSectionSize(height);
    Table->Sync();

    // A fixed row shows as the top header, as tall as a row; a fixed column as
    // the left header, as wide as a column.
    top->setVisible(Grid.FixedRows() > 0);
    // The top header is one row tall.
    top->setFixedHeight(height);
    left->setVisible(Grid.FixedCols() > 0);
    const int fixed = Grid.FixedCols();
    // Widths are replayed only for columns that still exist; columns past the recorded ones keep
    // the default size.
    const int cols = std::min(static_cast<int>(CustomWidths.size()), Grid.ColCount());
    // The fixed column's custom width lives at index 0, and the default width is used when none
    // was dragged.
    FixedColumnWidth = fixed > 0 && cols > 0 && CustomWidths[0] > 0 ? CustomWidths[0] : width;
    left->setFixedWidth(FixedColumnWidth);
    // Top header section c - fixed shows grid column c.
    for (int c = fixed; c < cols; ++c)
        if (CustomWidths[static_cast<std::size_t>(c)] > 0)
            top->resizeSection(c - fixed, CustomWidths[static_cast<std::size_t>(c)]);
    Syncing = false;

    // The corner shows cell (0, 0) only when there is both a fixed row and a fixed column, because
    // otherwise that cell is in a header or the body.
    Corner->setText(ToQString(Grid.FixedRows() > 0 && Grid.FixedCols() > 0 ? Grid.Cell(0, 0)
                                                                            : std::string()));
    PlaceCorner();
}

int TStringGrid::ColumnWidth(int col) const {
    // Every fixed column shares the left header's single width.
    if (col < Table->FixedCols()) return FixedColumnWidth;
    return columnWidth(col - Table->FixedCols());
}

void TStringGrid::SetColumnWidth(int col, int width) {
    if (col < 0 || col >= Grid.ColCount()) return;
    width = std::max(width, 1);
    if (col >= Table->FixedCols()) {
        // resizeSection emits sectionResized, which records the width in CustomWidths because
        // Syncing is false here.
        horizontalHeader()->resizeSection(col - Table->FixedCols(), width);
        return;
    }
    // The fixed column has no header section to resize, so its width is kept in CustomWidths[0]
    // for later Flushes and applied to the left header.
    if (CustomWidths.empty()) CustomWidths.resize(1, 0);
    CustomWidths[0] = width;
    FixedColumnWidth = width;
    verticalHeader()->setFixedWidth(width);
    // The left header's new width moves the viewport, and the corner follows through the
    // updateGeometries override.
    updateGeometries();
}

int TStringGrid::HeaderTextMargin() const {
    return style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, horizontalHeader());
}

int TStringGrid::CellTextMargin() const {
    // What the item delegate leaves on either side of a cell's text.
    return style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
}

bool TStringGrid::IsHeaderCell(int col, int row) const {
    return col < Table->FixedCols() || row < Table->FixedRows();
}

// HeaderExtra is both header margins; CellExtra is both cell margins plus the grid line.
TStringGrid::TextMeasure TStringGrid::Measure() const {
    // A body cell also gives one pixel to the grid line on its right.
    return {QFontMetrics(font()), 2 * HeaderTextMargin(),
            2 * CellTextMargin() + (showGrid() ? 1 : 0)};
}

int TStringGrid::NeededWidth(const TextMeasure& measure, int col, int row) const {
    const std::string& text = Grid.Cell(col, row);
    // An empty cell needs only its margins.
    const int width = text.empty() ? 0 : measure.Metrics.horizontalAdvance(ToQString(text));
    return width + (IsHeaderCell(col, row) ? measure.HeaderExtra : measure.CellExtra);
}

namespace {

// A number's width as the sum of its characters' own advances (digits,
// signs, separators, the exponent's E), from a table of them; -1 for any
// other text, which is measured whole. Fonts do not kern these characters
// by more than a pixel, far less than the margin FitColumn allows.
class NumberWidthEstimate {
public:
    explicit NumberWidthEstimate(const QFontMetrics& metrics) {
        // Only ASCII number characters get an advance; every other code keeps -1, so any text
        // containing one is measured in full.
        for (int c = 0; c < 128; ++c) Advance[c] = IsNumberCharacter(c) ? metrics.horizontalAdvance(QChar(c)) : -1;
    }
    int Of(const std::string& text) const {
        int width = 0;
        for (unsigned char c : text) {
            // Any byte of a multi-byte UTF-8 character is 128 or more, so such text gets no
            // estimate.
            if (c >= 128 || Advance[c] < 0) return -1;
            width += Advance[c];
        }
        return width;
    }

private:
    static bool IsNumberCharacter(int c) {
        return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+' || c == 'E' || c == ' ';
    }
    int Advance[128];
};

}  // namespace

void TStringGrid::FitColumn(int col) {
    if (col < 0 || col >= Grid.ColCount()) return;
    const TextMeasure measure = Measure();
    // Shaping every text of a long column costs milliseconds: numbers that
    // the estimate puts clearly below the widest are not measured.
    const NumberWidthEstimate estimate(measure.Metrics);
    // One estimate per row, -1 where the text is not a number.
    std::vector<int> estimates(Grid.RowCount());
    int widestEstimate = 0;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        estimates[r] = estimate.Of(Grid.Cell(col, r));
        widestEstimate = std::max(widestEstimate, estimates[r]);
    }
    // A number estimated more than 3 pixels below the widest is skipped: with estimates 40, 38, 36
    // and -1 the candidate is 37, so 40, 38 and the -1 row are measured exactly and 36 is not.
    const int candidate = widestEstimate - 3;
    // Starting at 1 keeps a column with no rows at the minimum width rather than 0.
    int widest = 1;
    for (int r = 0; r < Grid.RowCount(); ++r) {
        // Rows estimated at -1 are always measured, since their width is unknown.
        if (estimates[r] >= 0 && estimates[r] < candidate) continue;
        widest = std::max(widest, NeededWidth(measure, col, r));
    }
    SetColumnWidth(col, widest);
}

std::string TStringGrid::ToolTipText(int col, int row) const {
    // Out-of-range coordinates get no tooltip.
    if (col < 0 || col >= Grid.ColCount() || row < 0 || row >= Grid.RowCount()) return {};
    const std::string& text = Grid.Cell(col, row);
    // The full text shows as a tooltip only when the column cuts it off.
    if (text.empty() || NeededWidth(Measure(), col, row) <= ColumnWidth(col)) return {};
    return text;
}

std::optional<GridRect> TStringGrid::SelectionBounds() const {
    // A rectangle set in code wins, because it can include header cells that the view's own
    // selection cannot.
    if (ChosenRect) return ChosenRect;
    std::optional<GridRect> bounds;
    const int fixedCols = Table->FixedCols();
    const int fixedRows = Table->FixedRows();
    for (const QItemSelectionRange& range : selectionModel()->selection()) {
        if (!range.isValid()) continue;
        // View ranges are shifted back to grid coordinates, and several ranges merge into their
        // bounding rectangle.
        const GridRect part{range.left() + fixedCols, range.top() + fixedRows,
                            range.right() + fixedCols, range.bottom() + fixedRows};
        bounds = bounds ? bounds->United(part) : part;
    }
    return bounds;
}

void TStringGrid::SelectRect(const GridRect& area) {
    // A pending Flush runs first so the model's counts match the grid before indexes are built.
    if (Dirty) Flush();
    const GridRect clipped{std::max(area.Col1, 0), std::max(area.Row1, 0),
                           std::min(area.Col2, Grid.ColCount() - 1),
                           std::min(area.Row2, Grid.RowCount() - 1)};
    Selecting = true;
    // A rectangle entirely outside the grid, such as {0, 0, -1, -1}, clears the selection and sets
    // no rectangle.
    if (clipped.Col1 > clipped.Col2 || clipped.Row1 > clipped.Row2) {
        clearSelection();
        ChosenRect.reset();
        Selecting = false;
        return;
    }
    const int fixedCols = Table->FixedCols();
    const int fixedRows = Table->FixedRows();
    // Header rows and columns are cut off for the view: with 1 fixed column and row, {0, 0, 5, 9}
    // selects model rows 0 to 8 and columns 0 to 4, while ChosenRect keeps {0, 0, 5, 9}.
    const int left = std::max(clipped.Col1, fixedCols) - fixedCols;
    const int top = std::max(clipped.Row1, fixedRows) - fixedRows;
    const int right = clipped.Col2 - fixedCols;
    const int bottom = clipped.Row2 - fixedRows;
    if (left <= right && top <= bottom) {
        const QModelIndex first = Table->index(top, left);
        // The current index moves to the first cell without changing the selection, so the select
        // call below sets it alone.
        selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        selectionModel()->select(QItemSelection(first, Table->index(bottom, right)),
                                 QItemSelectionModel::ClearAndSelect);
    } else {
        clearSelection();  // header cells only
    }
    Selecting = false;
    // Set after Selecting is cleared; the view's selectionChanged has already run while the flag
    // was up, so the rectangle survives.
    ChosenRect = clipped;
}

void TStringGrid::SelectUsedArea() {
    // An empty rectangle for an empty grid: nothing stays selected.
    SelectRect(UsedArea(Grid).value_or(GridRect{0, 0, -1, -1}));
}

void TStringGrid::CopySelection() {
    const std::optional<GridRect> bounds = SelectionBounds();
    // With nothing selected the clipboard keeps what it had.
    if (!bounds) return;
    QGuiApplication::clipboard()->setText(ToQString(TabSeparatedText(Grid, *bounds)));
}

void TStringGrid::SaveTableAs() {
    // Without an Application there is no dialog to ask for a name.
    if (!App) return;
    const std::optional<std::string> path = App->Modal().SaveFile(kTableFileFilter, kTableFileName);
    if (!path) return;
    const std::optional<GridRect> used = UsedArea(Grid);
    // A grid with no used area is saved as an empty file.
    const std::string csv = used ? CsvText(Grid, *used) : std::string();
    if (const std::optional<std::string> reason = WriteFileAtomically(*path, csv))
        throw Exception(FillIn(Translate("Files", "Cannot create file %1: %2"), {FileNameForMessage(*path), *reason}));
}

void TStringGrid::SaveTableCommand() {
    // The save runs inside RunGuarded, so the exception thrown by SaveTableAs is never passed on
    // to Qt's event handling.
    if (App) RunGuarded(*App, [this] { SaveTableAs(); });
}

void TStringGrid::AddContextAction(QAction* action) { ExtraActions.push_back(action); }

void TStringGrid::ResetToStart() {
    Grid.Reset();
    CustomWidths.clear();
    Flush();
    clearSelection();
    selectionModel()->clearCurrentIndex();
    ChosenRect.reset();
    scrollToTop();
    horizontalScrollBar()->setValue(0);
}

void TStringGrid::keyPressEvent(QKeyEvent* event) {
    // Select All selects the used area of the grid, not every cell.
    if (event->matches(QKeySequence::SelectAll)) {
        SelectUsedArea();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Copy)) {
        CopySelection();
        event->accept();
        return;
    }
    // The added commands' shortcuts work while the grid has the focus.
    const QKeySequence pressed(event->keyCombination());
    for (QAction* action : ExtraActions) {
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
            action->trigger();
            event->accept();
            return;
        }
    }
    QTableView::keyPressEvent(event);
}

void TStringGrid::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    QAction* copy = menu.addAction(QCoreApplication::translate("TStringGrid", "Copy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(SelectionBounds().has_value());
    QAction* selectAll = menu.addAction(QCoreApplication::translate("TStringGrid", "Select All"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    menu.addSeparator();
    QAction* save = menu.addAction(QCoreApplication::translate("TStringGrid", "Save Table As..."));
    // Saving needs the Application's dialogs, so the entry is disabled without one.
    save->setEnabled(App != nullptr);
    if (!ExtraActions.empty()) {
        menu.addSeparator();
        // The added actions are only listed here and not owned by the menu; when chosen, they run
        // through their own triggered connections.
        for (QAction* action : ExtraActions) menu.addAction(action);
    }
    QAction* chosen = menu.exec(event->globalPos());
    if (chosen == copy) {
        CopySelection();
    } else if (chosen == selectAll) {
        SelectUsedArea();
    } else if (chosen == save) {
        SaveTableCommand();
    }
}

void TStringGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The fixed cells are the headers: same font as the body.
        horizontalHeader()->setFont(font());
        verticalHeader()->setFont(font());
        if (Corner) Corner->setFont(font());
    }
}

void TStringGrid::updateGeometries() {
    // The base class lays out the headers and viewport first, and the corner is placed on top of
    // the result.
    QTableView::updateGeometries();
    PlaceCorner();
}

void TStringGrid::PlaceCorner() {
    if (!Corner) return;
    // The corner appears only where both headers meet.
    const bool shown = !horizontalHeader()->isHidden() && !verticalHeader()->isHidden();
    Corner->setVisible(shown);
    if (!shown) return;
    // Inside the frame, as wide as the fixed column and as tall as the top header.
    Corner->setGeometry(frameWidth(), frameWidth(), FixedColumnWidth,
                        horizontalHeader()->height());
    // Brought to the front, above the headers, so it is not painted over.
    Corner->raise();
}

}  // namespace curvefit
