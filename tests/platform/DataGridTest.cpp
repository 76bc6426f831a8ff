#include "TestDatabase.h"

#include "platform/data/DataGrid.h"
#include "platform/data/DataSource.h"
#include "platform/data/Database.h"

#include <QToolButton>
#include <gtest/gtest.h>

namespace vantor {
namespace {

struct BoundList : ::testing::Test {
    test::TestDatabase db{{}, {{"ปูน", 1500}, {"หิน", 7}, {"ทราย", 20}}};
    std::unique_ptr<Database> database = Database::open(db.path);
    DataSource source;
    void SetUp() override {
        source.setDatabase(database.get());
        source.setRecordSource("data2");
        source.refresh();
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

} // namespace
} // namespace vantor
