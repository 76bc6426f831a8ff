#pragma once

#include <QAbstractTableModel>
#include <QTableView>
#include <QWidget>
#include <functional>
#include <vector>

class QToolButton;

namespace vantor {

class DataSource;

// One column of a bound grid: its header, the field it shows (by name, letter case
// ignored), its width in twips (0: it takes the room the others leave) and how a value
// becomes text (none: the value's own text).
struct GridColumn {
    QString header;
    QString field;
    int widthTwips = 0;
    std::function<QString(const QVariant&)> format{};
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The rows of a data source's record set, read-only, with the current row marked in the
// row selectors. The view is given the rows a batch at a time, as they come into view
// (canFetchMore and fetchMore), and each row is read only when shown. A row that cannot be
// read now, or that is no longer in the file, says so in grey.
class DataGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kFetchBatch = 256;
    // The code units of a value a cell is given at most, "…" after them.
    static constexpr int kShownCharacters = 200;
    // What a row shows in its first column while the file cannot give it, and once gone.
    static const QString kNotReadText;
    static const QString kGoneText;

    DataGridModel(DataSource& source, std::vector<GridColumn> columns, QObject* parent = nullptr);

    // The rows given to the view so far.
    int rowCount(const QModelIndex& parent = {}) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    // Gives the view the rows up to this one (the current row may lie further on).
    void fetchUpTo(int row);
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    const std::vector<GridColumn>& columns() const { return columns_; }
    // The rows are being placed anew (the source was read again): the view's selection is
    // the source's, not the user's.
    bool resetting() const { return resetting_; }

private:
    void markCurrent();

    DataSource& source_;
    std::vector<GridColumn> columns_;
    int marked_ = -1;
    int fetched_ = 0;
    bool resetting_ = false;
};

// A read-only grid bound to a data source: row selectors, a vertical scroll bar, cells
// that cannot be edited, no new rows. A click or a key move in the grid makes that row
// the source's current row; a move of the source shows in the grid. With row deletion
// allowed, the Delete key asks for the rows selected whole (by their row selectors). The
// rows selected whole are the source's (DataSource::setSelectedRows): a list read again
// shows them selected where the file still holds them.
class DataGrid : public QTableView {
    Q_OBJECT
public:
    explicit DataGrid(QWidget* parent = nullptr);

    void bind(DataSource& source, std::vector<GridColumn> columns);
    void setRowDeletion(bool allowed);
    DataSource* source() const { return source_; }

signals:
    // The rows (record-set indexes, ascending) that the user asked to delete.
    void deleteRowsRequested(const QList<int>& rows);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    void followSource();
    void showSelection();

    DataSource* source_ = nullptr;
    DataGridModel* model_ = nullptr;
    bool rowDeletion_ = false;
    bool following_ = false;
};

// A data source's navigation bar: first, previous, next and last row.
class DataNavigator : public QWidget {
    Q_OBJECT
public:
    explicit DataNavigator(QWidget* parent = nullptr);
    void bind(DataSource& source);

    // Its buttons, by objectName "First", "Previous", "Next", "Last".
    QToolButton* button(const QString& name) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void move(int step);

    DataSource* source_ = nullptr;
    std::vector<QToolButton*> buttons_;
};

} // namespace vantor
