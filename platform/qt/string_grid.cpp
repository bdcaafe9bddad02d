#include "platform/qt/string_grid.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMetaObject>

#include "platform/qt/qt_text.h"

namespace curvefit {

namespace {

constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignVCenter;

void SetUpHeader(QHeaderView* header) {
    header->setMinimumSectionSize(1);
    header->setTextElideMode(Qt::ElideNone);
    // Below the last row and right of the last column the grid shows its
    // background, not header colour.
    QPalette palette = header->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    header->setPalette(palette);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(kCellAlignment);
}

}  // namespace

GridTableModel::GridTableModel(const GridModel& grid, QObject* parent)
    : QAbstractTableModel(parent), Grid(grid) {
    Cols = Grid.ColCount();
    Rows = Grid.RowCount();
    FixedColCount = Grid.FixedCols();
    FixedRowCount = Grid.FixedRows();
}

void GridTableModel::Sync() {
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
    if (role == Qt::DisplayRole)
        return ToQString(Grid.Cell(index.column() + FixedColCount, index.row() + FixedRowCount));
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
    return {};
}

QVariant GridTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal)
        return FixedRowCount > 0 ? ToQString(Grid.Cell(section + FixedColCount, 0)) : QString();
    return FixedColCount > 0 ? ToQString(Grid.Cell(0, section + FixedRowCount)) : QString();
}

Qt::ItemFlags GridTableModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

TStringGrid::TStringGrid(QWidget* parent) : QTableView(parent) {
    Table = new GridTableModel(Grid, this);
    setModel(Table);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(true);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setCornerButtonEnabled(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    SetUpHeader(horizontalHeader());
    SetUpHeader(verticalHeader());

    // The fixed cell (0, 0) sits over the view's corner.
    Corner = new QLabel(this);
    Corner->setTextFormat(Qt::PlainText);
    Corner->setAlignment(kCellAlignment);
    Corner->setContentsMargins(3, 0, 0, 0);

    Grid.SetObserver(this);
    Flush();
}

TStringGrid::~TStringGrid() { Grid.SetObserver(nullptr); }

void TStringGrid::GridChanged() {
    if (Dirty) return;
    Dirty = true;
    QMetaObject::invokeMethod(this, &TStringGrid::Flush, Qt::QueuedConnection);
}

void TStringGrid::Flush() {
    Dirty = false;
    QHeaderView* top = horizontalHeader();
    QHeaderView* left = verticalHeader();
    const int width = Grid.DefaultColWidth();
    const int height = Grid.DefaultRowHeight();
    top->setDefaultSectionSize(width);
    left->setDefaultSectionSize(height);
    Table->Sync();

    // A fixed row shows as the top header, as tall as a row; a fixed column as
    // the left header, as wide as a column.
    top->setVisible(Grid.FixedRows() > 0);
    top->setFixedHeight(height);
    left->setVisible(Grid.FixedCols() > 0);
    left->setFixedWidth(width);
    Corner->setText(ToQString(Grid.FixedRows() > 0 && Grid.FixedCols() > 0 ? Grid.Cell(0, 0)
                                                                            : std::string()));
    PlaceCorner();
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
    QTableView::updateGeometries();
    PlaceCorner();
}

void TStringGrid::PlaceCorner() {
    if (!Corner) return;
    const bool shown = !horizontalHeader()->isHidden() && !verticalHeader()->isHidden();
    Corner->setVisible(shown);
    if (!shown) return;
    Corner->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(),
                        horizontalHeader()->height());
    Corner->raise();
}

}  // namespace curvefit
