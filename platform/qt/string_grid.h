// The string grid: a GridModel shown in a table view. Row 0 and column 0, when
// fixed, are the view's header sections, so they stay in place while the body
// scrolls. The view follows the model lazily: every change only marks it
// dirty, and one queued refresh brings the view up to date when control
// returns to an event loop, so a command that writes 250,000 cells costs one
// refresh, not 250,000.
#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include "platform/grid_model.h"

class QLabel;

namespace curvefit {

// The table-model face of a GridModel, as of the last Sync(): counts are
// frozen between syncs so that the view never sees them change under it;
// texts are read live.
class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(const GridModel& grid, QObject* parent = nullptr);

    void Sync();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int FixedCols() const { return FixedColCount; }
    int FixedRows() const { return FixedRowCount; }

private:
    const GridModel& Grid;
    int Cols = 0;
    int Rows = 0;
    int FixedColCount = 0;
    int FixedRowCount = 0;
};

class TStringGrid : public QTableView, private GridObserver {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent);
    ~TStringGrid() override;

    GridModel& Model() { return Grid; }
    const GridModel& Model() const { return Grid; }

    // Brings the view up to date now (the queued refresh does the same).
    void Flush();
    bool RefreshPending() const { return Dirty; }

    // The view's own table model, for checking what it shows.
    const GridTableModel& TableModel() const { return *Table; }

protected:
    void updateGeometries() override;
    void changeEvent(QEvent* event) override;

private:
    void GridChanged() override;
    void PlaceCorner();

    GridModel Grid;
    GridTableModel* Table = nullptr;
    QLabel* Corner = nullptr;
    bool Dirty = false;
};

}  // namespace curvefit
