#include "TestDatabase.h"

#include "platform/data/DataGrid.h"
#include "platform/data/DataSource.h"
#include "platform/data/Database.h"

#include <QCoreApplication>
#include <QImage>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// The source reads the record source from the database.
void openList(DataSource& source, const Database& database, const QString& recordSource) {
    source.setDatabase(&database);
    source.setRecordSource(recordSource);
    source.refresh();
}

struct BoundList : ::testing::Test {
    test::TestDatabase db{{}, {{"ปูน", 1500}, {"หิน", 7}, {"ทราย", 20}}};
    std::unique_ptr<Database> database = Database::open(db.path);
    DataSource source;
    void SetUp() override {
        openList(source, *database, "data2");
    }
};

// The bar's buttons from each place of the current row, past the end included.
TEST_F(BoundList, TheNavigationBarMovesTheCurrentRow) {
    DataNavigator bar;
    bar.bind(source);
    const struct {
        int from;
        const char* button;
        int to;
    } cases[] = {{0, "Next", 1},     {2, "Next", 2},      {-1, "Next", -1},    {1, "Previous", 0},
                 {0, "Previous", 0}, {-1, "Previous", 2}, {-1, "First", 0},    {1, "Last", 2}};
    for (const auto& c : cases) {
        source.moveTo(c.from);
        bar.button(c.button)->click();
        EXPECT_EQ(source.currentRow(), c.to) << c.from << " " << c.button;
    }
}

// The grid shows its columns by field name (letter case ignored), formatted, and marks the
// current row in its row selectors; a row chosen in the grid becomes the source's current.
TEST_F(BoundList, TheGridShowsTheRecordSetAndFollowsTheCurrentRow) {
    DataGrid grid;
    grid.bind(source, {{.header = "รายการ", .field = "NAME"},
                       {.header = "จำนวน", .field = "unit", .widthTwips = 900,
                        .format = [](const QVariant& v) { return "#" + v.toString(); }}});
    QAbstractItemModel* model = grid.model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(1, 0).data().toString(), "หิน");
    EXPECT_EQ(model->index(0, 1).data().toString(), "#1500");
    EXPECT_FALSE(model->headerData(0, Qt::Vertical, Qt::DecorationRole).isNull());
    EXPECT_TRUE(model->headerData(1, Qt::Vertical, Qt::DecorationRole).isNull());
    EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));

    grid.setCurrentIndex(model->index(2, 0));
    EXPECT_EQ(source.currentRow(), 2);
    source.moveTo(1);
    EXPECT_EQ(grid.currentIndex().row(), 1);
    EXPECT_FALSE(model->headerData(1, Qt::Vertical, Qt::DecorationRole).isNull());
    source.close();
    EXPECT_EQ(model->rowCount(), 0);
}

// What the user picked (the current row, the rows selected whole) stays picked when the list is
// read again, found by its key and values; a row another program changed or deleted drops out
// of the pick rather than pass it to its neighbour; a new list starts with its first row.
TEST_F(BoundList, APickIsKeptAcrossAReadAgain) {
    DataGrid grid;
    grid.bind(source, {{.header = "รายการ", .field = "Name"}, {.header = "จำนวน", .field = "Unit"}});
    grid.setRowDeletion(true);
    QList<QList<int>> asked;
    QObject::connect(&grid, &DataGrid::deleteRowsRequested, [&](const QList<int>& rows) { asked.push_back(rows); });
    QAbstractItemModel* model = grid.model();
    const auto selectedInView = [&] {
        QList<int> rows;
        for (const QModelIndex& index : grid.selectionModel()->selectedRows()) rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    // หิน and ทราย selected by their row selectors, ทราย current.
    grid.selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grid.setCurrentIndex(model->index(2, 0));
    grid.selectionModel()->select(QItemSelection(model->index(1, 0), model->index(2, 1)),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ASSERT_EQ(source.currentRow(), 2);
    ASSERT_EQ(source.selectedRows(), (QList<int>{1, 2}));

    ASSERT_TRUE(test::sqliteTool(db.path, "DELETE FROM data2 WHERE Name = 'ปูน'"));
    source.reread();
    EXPECT_EQ(source.currentRow(), 1);
    EXPECT_EQ(source.value(source.currentRow(), "Name").toString(), "ทราย");
    EXPECT_EQ(selectedInView(), (QList<int>{0, 1}));
    QTest::keyClick(&grid, Qt::Key_Delete);
    EXPECT_EQ(asked, (QList<QList<int>>{{0, 1}}));

    ASSERT_TRUE(test::sqliteTool(db.path, "UPDATE data2 SET Unit = 21 WHERE Name = 'ทราย'"));
    source.reread();
    EXPECT_EQ(source.currentRow(), -1) << "the current row passed to another row";
    EXPECT_TRUE(source.currentLost());
    EXPECT_EQ(selectedInView(), (QList<int>{0}));
    EXPECT_EQ(source.value(0, "Name").toString(), "หิน");

    source.refresh();
    EXPECT_EQ(source.currentRow(), 0);
    EXPECT_FALSE(source.currentLost());
    EXPECT_TRUE(selectedInView().isEmpty());
}

// A long ordered list reaches the view a batch at a time as it scrolls; a current row
// further on (a search, the navigation bar's last row) is brought in first.
TEST(DataGridFetch, RowsComeIntoTheViewAsTheyAreNeeded) {
    std::vector<test::TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 1000; ++i) catalogue.push_back({0, QStringLiteral("วัสดุ %1").arg(i, 4, 10, QLatin1Char('0'))});
    test::TestDatabase db(catalogue);
    auto database = Database::open(db.path);
    DataSource source;
    openList(source, *database, "select * from data1 order by name");
    DataGrid grid;
    grid.resize(300, 400);
    grid.bind(source, {{.header = "รายการ", .field = "name"}});
    QAbstractItemModel* model = grid.model();
    EXPECT_EQ(model->rowCount(), DataGridModel::kFetchBatch);
    EXPECT_TRUE(model->canFetchMore({}));
    EXPECT_EQ(model->index(255, 0).data().toString(), "วัสดุ 0255");

    grid.show();
    grid.scrollToBottom();
    QCoreApplication::processEvents();
    EXPECT_GT(model->rowCount(), DataGridModel::kFetchBatch);
    EXPECT_LT(model->rowCount(), 1000);

    DataNavigator bar;
    bar.bind(source);
    bar.button("Last")->click();
    EXPECT_EQ(model->rowCount(), 1000);
    EXPECT_EQ(grid.currentIndex().row(), 999);
    EXPECT_EQ(grid.currentIndex().data().toString(), "วัสดุ 0999");
    EXPECT_FALSE(model->canFetchMore({}));
    source.refresh();
    EXPECT_EQ(model->rowCount(), DataGridModel::kFetchBatch);
}


// A number too wide for its right-aligned cell is drawn whole, condensed, never cut with an
// ellipsis nor at the cell's edge: all its ink inside the room the cell leaves its text, and
// two long numbers that differ only in their last digit look different.
TEST(DataGridCells, ALongNumberIsDrawnWhole) {
    test::TestDatabase db({}, {{"ปูน", 1234567890123456}, {"หิน", 1234567890123457}});
    auto database = Database::open(db.path);
    DataSource source;
    openList(source, *database, "data2");
    DataGrid grid;
    grid.resize(400, 200);
    grid.bind(source, {{.header = "รายการ", .field = "Name"},
                       {.header = "จำนวน", .field = "Unit", .widthTwips = 1200,
                        .format = [](const QVariant& v) { return v.toString(); },
                        .alignment = Qt::AlignRight | Qt::AlignVCenter}});
    grid.show();
    const QImage shown = grid.grab().toImage();
    const auto cellRect = [&](int row) {
        return grid.visualRect(grid.model()->index(row, 1)).translated(grid.viewport()->pos());
    };
    const auto cell = [&](int row) { return shown.copy(cellRect(row).adjusted(0, 2, 0, -2)); };
    ASSERT_FALSE(cell(0).isNull());
    EXPECT_NE(cell(0), cell(1)) << "the numbers' last digits are not drawn";

    // The style draws a cell's text this far inside its sides and clips it at the cell: a
    // number wider than that room shows ink up to the cell's edge, its first digits cut off.
    const int margin = grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &grid) + 1;
    for (int row : {0, 1}) {
        const QRect rect = cellRect(row);
        const QRgb back = shown.pixel(rect.center().x(), rect.top() + 1);
        QRect ink;
        for (int y = rect.top() + 1; y < rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                if (std::abs(qGray(shown.pixel(x, y)) - qGray(back)) >= 40) ink |= QRect(x, y, 1, 1);
        ASSERT_FALSE(ink.isEmpty()) << "row " << row;
        EXPECT_TRUE(rect.adjusted(margin, 0, -margin, 0).contains(ink))
            << "row " << row << ": ink at x " << ink.left() << " to " << ink.right() << " in the cell x " << rect.left()
            << " to " << rect.right();
    }
}

} // namespace
} // namespace vantor
