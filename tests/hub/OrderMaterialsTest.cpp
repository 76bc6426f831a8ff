/*
 * Tests the materials part of the main window end to end. Each test builds a database of its own
 * through TestDatabase, opens an Order on its path and then drives the window only through its
 * named controls, grids and dialogs. The fixture's open, openOn and restart fix the order of work:
 * a database must exist before open, and restart needs db set because it reopens db->path after
 * the exit. Scripted answers and inputs go into t.dialogs before the click that asks for them. The
 * tests then read back the grids' shown texts, the counter labels, the stored rows and the dialog
 * calls.
 */
#include "TestContext.h"
#include "TestDatabase.h"

#include "hub/Order.h"
#include "platform/data/DataGrid.h"
#include "platform/data/Database.h"
#include "platform/forms/Twips.h"

#include <QHeaderView>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vantor {
namespace {

namespace mt = materials_texts;
using test::TestDatabase;
using Rows = std::vector<QVariantList>;

// Pads a name with spaces on the right to 30 characters, the form the tests store and expect
// catalogue names in; a longer name is kept whole, since leftJustified does not truncate by
// default.
QString padded(const QString& name) { return name.leftJustified(30, ' '); }

// The main window on a database of the test's own, driven through its controls.
struct OrderMaterials : ::testing::Test {
    void open(const QString& path) {
        order = std::make_unique<Order>(t.context, path);
        // Replaces the end-of-program action with one that does nothing, so a confirmed exit in a
        // test leaves the Order object in place to be inspected or reset.
        order->endProgram = [] {};
        order->show();
    }
    void openOn(const std::vector<TestDatabase::CatalogueRow>& catalogue,
                const std::vector<TestDatabase::CountedRow>& counted) {
        // Held by the fixture so the database outlives any one window and restart can reopen the
        // same file.
        db = std::make_unique<TestDatabase>(catalogue, counted);
        open(db->path);
    }
    // Closes the window as the exit does and starts the program again on the same file.
    void restart() {
        // The exit asks for confirmation, and the scripted true lets it go through. A new window
        // is then opened on db->path, so the checks that follow see only what the first window
        // stored, not what it held on screen.
        t.dialogs.answers = {true};
        click("cmdExit");
        order.reset();
        open(db->path);
    }
    const Controls& c() const { return order->controls(); }
    void click(const QString& name) { c().get<QAbstractButton>(name)->click(); }
    DataGrid* grid(const char* name) { return c().get<DataGrid>(name); }
    void clickRow(const char* gridName, int row) {
        DataGrid* g = grid(gridName);
        // Clicks the centre of the cell in column 0 of the row through the viewport, as a user
        // would, so the grid's own click handling runs instead of a direct change of the current
        // index.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
    }
    // A drag over the row selectors from one row to another selects those rows whole.
    void selectRows(const char* gridName, int first, int last) {
        QHeaderView* header = grid(gridName)->verticalHeader();
        // Points at a row's header section: half the header's width across and 3 pixels below the
        // section's top, which is inside the section at normal row heights.
        auto at = [&](int row) { return QPoint(header->width() / 2, header->sectionViewportPosition(row) + 3); };
        QTest::mousePress(header->viewport(), Qt::LeftButton, {}, at(first));
        QTest::mouseMove(header->viewport(), at(last));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {}, at(last));
    }
    // Reads the display text of one column for every row of the grid's model, in model order;
    // column 0 unless another is given.
    QStringList shown(const char* gridName, int column = 0) {
        QStringList texts;
        QAbstractItemModel* model = grid(gridName)->model();
        for (int row = 0; row < model->rowCount(); ++row) texts << model->index(row, column).data().toString();
        return texts;
    }

    // Declared before t and order, so members are destroyed in reverse: the window first, then the
    // context, and the database last.
    std::unique_ptr<TestDatabase> db;
    test::TestContext t;
    std::unique_ptr<Order> order;
};

TEST_F(OrderMaterials, StartsWithGroupZeroTheCountersAndTheControlsAtTheirPlaces) {
    // The catalogue grid is expected to show only the two group 0 names, ทราย first, and the name
    // box takes that first name. The counted rows give count 2 and sum 1500 + 2 = 1,502.
    openOn({{0, padded("ปูนขาว")}, {0, padded("ทราย")}, {1, padded("เหล็ก")}}, {{"ปูน", 1500}, {"หิน", 2}});
    // Expected place of each control in twips; twipsRect turns it into the pixel rectangle
    // compared with the widget's geometry.
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {{"dbgrd1", 120, 1080, 2895, 3495}, {"dbgrd2", 3120, 1080, 3735, 4935},
                  {"dat1", 720, 6360, 2280, 345},     {"dat2", 3840, 6360, 3000, 345},
                  {"cmdAdd", 6720, 3840, 795, 735},   {"cmdDel", 6720, 4680, 800, 735},
                  {"fra1", 120, 4560, 2925, 1620},    {"cmdDA", 2160, 120, 615, 615},
                  {"cmdDD", 2160, 840, 615, 615},     {"optCode(10)", 1080, 1080, 950, 420},
                  {"optCode(4)", 120, 600, 450, 420}};
    for (const auto& p : places)
        EXPECT_EQ(c().widget(p.name)->geometry(), twipsRect(p.left, p.top, p.width, p.height)) << p.name;
    // For the two counter labels only the top-left corner is compared; the zero width and height
    // passed to twipsRect play no part.
    EXPECT_EQ(c().widget("lblCount")->pos(), twipsRect(3960, 6080, 0, 0).topLeft());
    EXPECT_EQ(c().widget("lblSum")->pos(), twipsRect(5880, 6075, 0, 0).topLeft());

    EXPECT_TRUE(c().get<QRadioButton>("optCode(0)")->isChecked());
    EXPECT_EQ(c().text("optCode(10)"), "All");
    EXPECT_EQ(c().widget("optCode(10)")->toolTip(), "รวมทุกกลุ่ม");
    EXPECT_EQ(c().widget("cmdAdd")->toolTip(), "เพิ่มรายการใหม่");
    EXPECT_EQ(c().widget("cmdDel")->toolTip(), "ลบรายการปัจจุบัน");
    EXPECT_EQ(shown("dbgrd1"), QStringList({padded("ทราย"), padded("ปูนขาว")}));
    EXPECT_EQ(grid("dbgrd1")->model()->headerData(0, Qt::Horizontal).toString(), "รายการ");
    EXPECT_EQ(grid("dbgrd2")->model()->headerData(1, Qt::Horizontal).toString(), "จำนวน");
    EXPECT_EQ(shown("dbgrd2", 1), QStringList({"1,500", "2"}));
    EXPECT_EQ(c().text("txtName"), padded("ทราย"));
    EXPECT_EQ(c().text("lblCount"), "2");
    EXPECT_EQ(c().text("lblSum"), "1,502");
    EXPECT_FALSE(grid("dbgrd2")->currentIndex().isValid());
    EXPECT_EQ(grid("dbgrd1")->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_TRUE(grid("dbgrd2")->verticalHeader()->isVisible());
    EXPECT_EQ(grid("dbgrd2")->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(t.dialogs.calls.empty());

    // The heading panel lies above the counted list when shown.
    click("Command18");
    QWidget* panel = c().widget("Frame1");
    // childAt at the panel's centre returns the topmost widget there. It must be the panel or one
    // of its children, otherwise the counted grid would cover the panel.
    QWidget* top = order->form()->childAt(panel->geometry().center());
    EXPECT_TRUE(top == panel || panel->isAncestorOf(top));

    // Saves a picture of the form to the test output for a person to look at; nothing is asserted
    // on it.
    QPixmap shot = order->form()->grab();
    shot.save(test::outputPath("order-materials.png"));
}

// Pick, count twice, merge, delete and start again: the rows and counters follow.
TEST_F(OrderMaterials, PickCountMergeDeleteAndRestart) {
    openOn({{0, padded("ปูนขาว")}, {0, padded("ทราย")}, {3, padded("อิฐมอญ")}}, {});
    // Row 1 of the sorted group 0 names is ปูนขาว, and clicking it moves that name into the name
    // box.
    clickRow("dbgrd1", 1);
    EXPECT_EQ(c().text("txtName"), padded("ปูนขาว"));
    c().setText("txtUnit", "5");
    // Two adds of the same name with quantity 5 make one counted row of 10, not two rows.
    click("cmdAdd");
    click("cmdAdd");
    EXPECT_EQ(shown("dbgrd2"), QStringList{padded("ปูนขาว")});
    EXPECT_EQ(shown("dbgrd2", 1), QStringList{"10"});

    click("optCode(3)");
    EXPECT_EQ(c().text("txtName"), padded("อิฐมอญ"));
    // The row shows 1,500 and the sum is 10 + 1,500 = 1,510, so the fraction of 1500.75 is
    // dropped, not rounded up.
    c().setText("txtUnit", "1500.75");
    click("cmdAdd");
    EXPECT_EQ(c().text("lblCount"), "2");
    EXPECT_EQ(c().text("lblSum"), "1,510");

    // The catalogue's bar moves its current name into the name box.
    click("optCode(0)");
    // Switching back to group 0 makes the first name, ทราย, current; the navigator's Next moves on
    // to ปูนขาว.
    c().get<DataNavigator>("dat1")->button("Next")->click();
    EXPECT_EQ(c().text("txtName"), padded("ปูนขาว"));
    c().setText("txtUnit", "3");
    click("cmdAdd");  // merged into the first row
    // The 3 merges into the existing row, 10 + 3 = 13, and the two rows keep their order.
    EXPECT_EQ(shown("dbgrd2", 1), QStringList({"13", "1,500"}));

    clickRow("dbgrd2", 1);
    // The delete asks with the row's name in the question; the scripted true confirms it.
    t.dialogs.answers = {true};
    click("cmdDel");
    EXPECT_EQ(t.dialogs.calls.back().text, "ต้องการลบ 'อิฐมอญ' แน่หรือไม่ ?");
    EXPECT_EQ(shown("dbgrd2"), QStringList{padded("ปูนขาว")});
    EXPECT_EQ(c().text("lblSum"), "13");

    restart();
    EXPECT_EQ(shown("dbgrd2"), QStringList{padded("ปูนขาว")});
    EXPECT_EQ(shown("dbgrd2", 1), QStringList{"13"});
    EXPECT_EQ(c().text("lblCount"), "1");
    EXPECT_EQ(c().text("lblSum"), "13");
    // The stored table data2 holds the merged row as its name with the whole number 13, so the
    // adds and the delete were written to the file.
    EXPECT_EQ(db->rows("data2"), (Rows{{padded("ปูนขาว"), 13}}));
    EXPECT_TRUE(t.dialogs.messages().isEmpty());
}

TEST_F(OrderMaterials, TheDeleteKeyDeletesTheRowsSelectedWholeWithoutAsking) {
    openOn({}, {{"ปูน", 5}, {"หิน", 7}, {"ทราย", 20}});
    // A cell click selects the cell but not the whole row, so the key leaves all three rows
    // stored.
    clickRow("dbgrd2", 2);  // a cell alone: the Delete key does nothing
    QTest::keyClick(grid("dbgrd2"), Qt::Key_Delete);
    EXPECT_EQ(db->rows("data2").size(), 3u);

    // Rows 0 and 1 are selected whole through the header, and Delete removes both without a
    // dialog, leaving ทราย with 20.
    selectRows("dbgrd2", 0, 1);
    QTest::keyClick(grid("dbgrd2"), Qt::Key_Delete);
    EXPECT_EQ(db->rows("data2"), (Rows{{"ทราย", 20}}));
    EXPECT_EQ(c().text("lblCount"), "1");
    EXPECT_EQ(c().text("lblSum"), "20");
    EXPECT_TRUE(t.dialogs.calls.empty());
}

TEST_F(OrderMaterials, CatalogueButtonsAddAndDeleteInTheShownGroup) {
    openOn({{4, padded("กระเบื้อง")}}, {});
    click("optCode(4)");
    // cmdDA takes the new name from an input dialog, and the scripted input supplies it. The name
    // is expected back padded to 30, and the name box stays on the name that was current.
    t.dialogs.inputs = {"แผ่นหลังคา"};
    click("cmdDA");
    EXPECT_EQ(shown("dbgrd1"), QStringList({padded("กระเบื้อง"), padded("แผ่นหลังคา")}));
    EXPECT_EQ(c().text("txtName"), padded("กระเบื้อง"));
    t.dialogs.answers = {true};
    // cmdDD deletes the current catalogue name, กระเบื้อง, once the scripted true confirms it.
    click("cmdDD");
    EXPECT_EQ(shown("dbgrd1"), QStringList{padded("แผ่นหลังคา")});
    // With the All option chosen there is no single group to add into, so cmdDA only gives the
    // choose-group message.
    click("optCode(10)");
    click("cmdDA");
    EXPECT_EQ(t.dialogs.messages().back(), mt::kChooseGroup);
}

// A catalogue whose fields are spelled in capitals still shows, and its names still sort.
TEST_F(OrderMaterials, FieldNamesMatchWhateverTheirLetterCase) {
    db = std::make_unique<TestDatabase>();
    // Replaces data1 with upper-case column names and a THAI collation before the window opens.
    // The names are left unpadded, so the expected texts are unpadded too.
    db->run("DROP TABLE data1; CREATE TABLE data1 (CODE INTEGER, NAME TEXT COLLATE THAI);"
            "INSERT INTO data1 VALUES (0, 'ขวาน'); INSERT INTO data1 VALUES (0, 'กาว')");
    open(db->path);
    EXPECT_EQ(shown("dbgrd1"), QStringList({"กาว", "ขวาน"}));
    EXPECT_TRUE(t.dialogs.calls.empty());
}

// Without its database the window runs on: one message, then the rest works and the list
// commands say the database is not open.
TEST_F(OrderMaterials, WithoutItsDatabaseTheWindowWorksOn) {
    // The file is looked for in an empty temporary directory, so it is missing. The window must
    // report that once and must not create the file.
    QTemporaryDir dir;
    const QString missing = dir.filePath("vantor.db");
    open(missing);
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].startsWith("ไม่พบแฟ้มฐานข้อมูลรายการวัสดุ " + missing + "\n"));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_EQ(c().text("lblCount"), "0");
    t.dialogs.calls.clear();

    // The area panel still computes 2 x 4 = 8 without a database. Add, catalogue add and a group
    // change each give the not-open message, three in all.
    click("Command3");
    c().setText("Text2", "2");
    c().setText("Text3", "4");
    click("Command16");
    EXPECT_EQ(c().text("txtUnit"), "8");
    click("cmdAdd");
    click("cmdDA");
    click("optCode(2)");
    EXPECT_EQ(t.dialogs.messages(), QStringList(3, mt::kNotOpen));
    // The list printout says why it cannot print, once: the lists it then shows need no word.
    t.dialogs.calls.clear();
    click("cmdPrint");
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_TRUE(t.dialogs.messages()[0].contains("จึงพิมพ์รายการข้อมูลไม่ได้")) << t.dialogs.messages()[0].toStdString();
    // Confirms the exit so the window closes at the end of the test.
    t.dialogs.answers = {true};
    click("cmdExit");
}

TEST_F(OrderMaterials, TheExitClosesBothRecordSets) {
    openOn({{0, padded("ปูน")}}, {{"ปูน", 1}});
    t.dialogs.answers = {true};
    click("cmdExit");
    // A confirmed exit must leave both record sets of the materials part closed.
    EXPECT_FALSE(order->materials().dat1.isOpen());
    EXPECT_FALSE(order->materials().dat2.isOpen());
}

} // namespace
} // namespace vantor
