#include "platform/data/DataGrid.h"

#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <algorithm>

namespace vantor {

namespace {

// The row selectors' mark of the current row: a small black triangle pointing right.
QPixmap currentRowMark() {
    static const QPixmap mark = [] {
        QPixmap pixmap(8, 9);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.moveTo(1, 0.5);
        path.lineTo(7, 4.5);
        path.lineTo(1, 8.5);
        path.closeSubpath();
        p.fillPath(path, Qt::black);
        return pixmap;
    }();
    return mark;
}

// A navigation button's arrow: `bar` draws the stop line of the first and last buttons.
QIcon arrowIcon(bool pointsRight, bool bar) {
    QPixmap pixmap(14, 14);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (!pointsRight) {
        p.translate(14, 0);
        p.scale(-1, 1);
    }
    QPainterPath path;
    path.moveTo(4, 2.5);
    path.lineTo(10, 7);
    path.lineTo(4, 11.5);
    path.closeSubpath();
    p.fillPath(path, Qt::black);
    if (bar) p.fillRect(QRectF(10.5, 2.5, 2, 9), Qt::black);
    return QIcon(pixmap);
}

} // namespace

const QString DataGridModel::kNotReadText = QStringLiteral("(ยังอ่านจากแฟ้มไม่ได้)");
const QString DataGridModel::kGoneText = QStringLiteral("(ไม่มีในแฟ้มแล้ว)");

DataGridModel::DataGridModel(DataSource& source, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), source_(source), columns_(std::move(columns)) {
    connect(&source_, &DataSource::rowsReset, this, [this] {
        resetting_ = true;
        beginResetModel();
        marked_ = -1;
        fetched_ = std::min(source_.rowCount(), kFetchBatch);
        endResetModel();
        resetting_ = false;
    });
    connect(&source_, &DataSource::repositioned, this, &DataGridModel::markCurrent);
    // Rows whose read failed are asked for again, so that the view shows them once read.
    connect(&source_, &DataSource::rowsRetried, this, [this] {
        if (fetched_ > 0) emit dataChanged(index(0, 0), index(fetched_ - 1, columnCount() - 1));
    });
    fetched_ = std::min(source_.rowCount(), kFetchBatch);
}

int DataGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : fetched_; }

bool DataGridModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && fetched_ < source_.rowCount();
}

void DataGridModel::fetchMore(const QModelIndex& parent) {
    if (canFetchMore(parent)) fetchUpTo(fetched_ + kFetchBatch - 1);
}

void DataGridModel::fetchUpTo(int row) {
    const int last = std::min(row, source_.rowCount() - 1);
    if (last < fetched_) return;
    beginInsertRows(QModelIndex(), fetched_, last);
    fetched_ = last + 1;
    endInsertRows();
}

int DataGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= source_.rowCount()) return {};
    const GridColumn& column = columns_[static_cast<size_t>(index.column())];
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(column.alignment);
    if (role != Qt::DisplayRole && role != Qt::ForegroundRole) return {};
    // A row the file cannot give now (another program holds it) or no longer holds is shown
    // as such, in grey in its first column, never as an empty name; a paint never raises a
    // message, and the read is not tried again until a command or a scroll.
    const DataSource::RowState state = source_.readState(index.row());
    if (state != DataSource::RowState::Read) {
        if (role == Qt::ForegroundRole) return QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text);
        if (index.column() != 0) return QString();
        return state == DataSource::RowState::Gone ? kGoneText : kNotReadText;
    }
    if (role != Qt::DisplayRole) return {};
    const int position = source_.fieldPosition(column.field);
    if (position < 0) return {};
    const QVariant value = source_.value(index.row(), position);
    if (value.isNull()) return QString();
    const QString text = column.format ? column.format(value) : value.toString();
    // A value another program stored may be megabytes long: a cell is given its start, more
    // than any cell is wide (the view ends it at the cell's edge), and measures no more.
    if (text.size() <= kShownCharacters) return text;
    qsizetype cut = kShownCharacters;
    if (text[cut - 1].isHighSurrogate()) --cut;
    return text.left(cut) + QStringLiteral("…");
}

QVariant DataGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role == Qt::DisplayRole && section >= 0 && section < columnCount())
            return columns_[static_cast<size_t>(section)].header;
        return {};
    }
    if (role == Qt::DecorationRole && section == source_.currentRow()) return currentRowMark();
    if (role == Qt::DisplayRole) return QString();
    return {};
}

Qt::ItemFlags DataGridModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

void DataGridModel::markCurrent() {
    const int previous = marked_;
    marked_ = source_.currentRow();
    if (previous >= 0 && previous < rowCount()) emit headerDataChanged(Qt::Vertical, previous, previous);
    if (marked_ >= 0 && marked_ < rowCount()) emit headerDataChanged(Qt::Vertical, marked_, marked_);
}

namespace {

// A number in a right-aligned column is never cut short with an ellipsis, which would show
// another number: too wide for its cell, it is condensed until it fits whole.
class NumberCells : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!(option->displayAlignment & Qt::AlignRight) || option->text.isEmpty()) return;
        const QWidget* view = option->widget;
        const QStyle* style = view ? view->style() : QApplication::style();
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
        const int room = option->rect.width() - 2 * margin - 1;
        const QString text = option->text;
        option->font = condensedToFit(option->font, [&](const QFont& font) {
            return QFontMetrics(font).horizontalAdvance(text) <= room;
        });
        option->fontMetrics = QFontMetrics(option->font);
        // The style lays the text out again in fractions of a pixel: a line measured to end at
        // the room's edge must not be taken for one past it.
        option->textElideMode = Qt::ElideNone;
    }
};

} // namespace

DataGrid::DataGrid(QWidget* parent) : QTableView(parent) {
    setItemDelegate(new NumberCells(this));
    // The standard look, whatever colour the window paints behind it.
    setPalette(QGuiApplication::palette());
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setVisible(true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setFixedWidth(14);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSectionsClickable(false);
}

void DataGrid::bind(DataSource& source, std::vector<GridColumn> columns) {
    source_ = &source;
    model_ = new DataGridModel(source, std::move(columns), this);
    setModel(model_);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    const auto& cols = model_->columns();
    for (int i = 0; i < static_cast<int>(cols.size()); ++i) {
        if (cols[static_cast<size_t>(i)].widthTwips > 0) {
            horizontalHeader()->setSectionResizeMode(i, QHeaderView::Fixed);
            setColumnWidth(i, twipsToPixels(cols[static_cast<size_t>(i)].widthTwips));
        } else {
            horizontalHeader()->setSectionResizeMode(i, QHeaderView::Stretch);
        }
    }
    connect(&source, &DataSource::repositioned, this, &DataGrid::followSource);
    // Connected after the model's own: the rows are placed anew when the selection is shown.
    connect(&source, &DataSource::rowsReset, this, &DataGrid::showSelection);
    // A scroll tries the rows whose read failed again, without waiting on a lock again.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (source_) source_->retryUnread();
    });
    followSource();
}

void DataGrid::setRowDeletion(bool allowed) {
    rowDeletion_ = allowed;
    setSelectionMode(allowed ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void DataGrid::followSource() {
    if (!source_ || !selectionModel()) return;
    following_ = true;
    const int row = source_->currentRow();
    const int column = std::max(0, currentIndex().column());
    if (row < 0) {
        selectionModel()->clearCurrentIndex();
    } else {
        model_->fetchUpTo(row);
        const QModelIndex index = model_->index(row, column);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        scrollTo(index);
    }
    following_ = false;
}

void DataGrid::showSelection() {
    if (!source_ || !selectionModel()) return;
    const QList<int> rows = source_->selectedRows();
    following_ = true;
    QItemSelection selection;
    if (!rows.isEmpty()) model_->fetchUpTo(rows.back());
    for (int row : rows) selection.select(model_->index(row, 0), model_->index(row, model_->columnCount() - 1));
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    following_ = false;
}

void DataGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
    QTableView::selectionChanged(selected, deselected);
    if (following_ || !source_ || !model_ || model_->resetting() || !selectionModel()) return;
    QList<int> rows;
    for (const QModelIndex& index : selectionModel()->selectedRows()) rows.push_back(index.row());
    source_->setSelectedRows(rows);
}

void DataGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (following_ || !source_ || !current.isValid()) return;
    if (current.row() == source_->currentRow()) return;
    source_->beginCommand();
    source_->moveTo(current.row());
}

void DataGrid::keyPressEvent(QKeyEvent* event) {
    if (rowDeletion_ && event->key() == Qt::Key_Delete && source_) {
        const QList<int> rows = source_->selectedRows();
        if (!rows.isEmpty()) emit deleteRowsRequested(rows);
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

DataNavigator::DataNavigator(QWidget* parent) : QWidget(parent) {
    setPalette(QGuiApplication::palette());
    const struct {
        const char* name;
        bool right, bar;
        int step;
    } buttons[] = {{"First", false, true, -2}, {"Previous", false, false, -1}, {"Next", true, false, 1}, {"Last", true, true, 2}};
    setAutoFillBackground(true);
    for (const auto& b : buttons) {
        auto* button = new QToolButton(this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setIcon(arrowIcon(b.right, b.bar));
        button->setAutoRaise(false);
        const int step = b.step;
        connect(button, &QToolButton::clicked, this, [this, step] { move(step); });
        buttons_.push_back(button);
    }
}

QToolButton* DataNavigator::button(const QString& name) const {
    for (QToolButton* b : buttons_)
        if (b->objectName() == name) return b;
    return nullptr;
}

void DataNavigator::bind(DataSource& source) { source_ = &source; }

void DataNavigator::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int side = height();
    buttons_[0]->setGeometry(0, 0, side, side);
    buttons_[1]->setGeometry(side, 0, side, side);
    buttons_[2]->setGeometry(width() - 2 * side, 0, side, side);
    buttons_[3]->setGeometry(width() - side, 0, side, side);
}

// -2 first, -1 previous, 1 next, 2 last. Previous from the first row and next from the
// last stay there; previous past the end comes back to the last row.
void DataNavigator::move(int step) {
    if (!source_) return;
    DataSource& s = *source_;
    s.beginCommand();
    const int last = s.rowCount() - 1;
    const int current = s.currentRow();
    switch (step) {
    case -2: s.moveFirst(); break;
    case 2: s.moveTo(last); break;
    case -1: s.moveTo(current < 0 ? last : std::max(0, current - 1)); break;
    case 1: if (current >= 0) s.moveTo(std::min(last, current + 1)); break;
    }
}

} // namespace vantor
