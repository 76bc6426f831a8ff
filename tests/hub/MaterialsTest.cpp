#include "MaterialsWindow.h"
#include "TestDatabase.h"

#include "hub/Materials.h"
#include "platform/data/Database.h"
#include "platform/forms/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// Thai in failure messages, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantor {
namespace {

namespace mt = materials_texts;
using test::fileBytes;
using test::TestDatabase;
using Rows = std::vector<QVariantList>;

using Window = test::MaterialsWindow;

struct MaterialsTest : ::testing::Test {
    void start(const std::vector<TestDatabase::CatalogueRow>& catalogue, const std::vector<TestDatabase::CountedRow>& counted) {
        db = std::make_unique<TestDatabase>(catalogue, counted);
        run = std::make_unique<Window>(db->path);
    }
    Materials& m() { return run->materials; }
    ScriptedDialogs& dialogs() { return run->dialogs; }
    QStringList messages() { return dialogs().messages(); }
    void restart() {
        run.reset();
        run = std::make_unique<Window>(db->path);
    }

    std::unique_ptr<TestDatabase> db;
    std::unique_ptr<Window> run;
};

QString padded(const QString& name) { return name.leftJustified(30, ' '); }

TEST_F(MaterialsTest, LoadShowsGroupZeroAndCountsTheList) {
    start({{0, padded("ปูนขาว")}, {0, padded("ทราย")}, {1, padded("เหล็ก")}}, {{"ปูน", 1500}, {"หิน", 2}});
    EXPECT_EQ(run->count, "2");
    EXPECT_EQ(run->sum, "1,502");
    EXPECT_EQ(m().ItemCount, 2);
    EXPECT_EQ(m().UnitTotal, 1502);
    EXPECT_EQ(m().CurrentGroup, 0);
    EXPECT_EQ(m().dat1.recordSource(), "select * from data1 where code=0 order by name");
    EXPECT_EQ(run->nameBox, padded("ทราย"));  // the first name of group 0, blanks included
    EXPECT_TRUE(m().dat2.pastTheEnd());
    EXPECT_EQ(m().dat2.rowCount(), 2);
    EXPECT_TRUE(messages().isEmpty());

    start({{1, padded("เหล็ก")}}, {});
    EXPECT_EQ(run->count, "0");
    EXPECT_EQ(run->sum, "0");
    EXPECT_EQ(run->nameBox, "");
    EXPECT_EQ(m().dat1.rowCount(), 0);
}

// Whatever is wrong with the file, one message names the file and the cause, with the
// engine's own words on the second line where the engine has any; the file is left byte for
// byte as it was, the lists stay empty and every list command says that the database is not
// open.
TEST_F(MaterialsTest, EachDatabaseFaultIsNamedAndTheFileStaysAsItWas) {
    struct Case {
        const char* what;
        std::function<void(TestDatabase&)> arrange;
        QString cause;   // in the first line, after the path or around it
        QString engine;  // the second line; empty: the program found the fault itself
    };
    auto overwrite = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    const Case cases[] = {
        {"missing file", [](TestDatabase& db) { QFile::remove(db.path); },
         "ไม่พบแฟ้มฐานข้อมูลรายการวัสดุ", "unable to open database file"},
        {"a folder",
         [](TestDatabase& db) {
             QFile::remove(db.path);
             QDir().mkdir(db.path);
         },
         "เป็นโฟลเดอร์ ไม่ใช่แฟ้มฐานข้อมูลรายการวัสดุ", "unable to open database file"},
        {"zero bytes", [&](TestDatabase& db) { overwrite(db.path, {}); }, "เป็นแฟ้มว่าง (0 ไบต์) ไม่ใช่ฐานข้อมูล", ""},
        {"truncated",
         [](TestDatabase& db) {
             QFile file(db.path);
             ASSERT_GT(file.size(), 8 * 4096) << "the fixture spans too few pages to cut";
             file.resize(file.size() / 2);
         },
         "ไม่ใช่ฐานข้อมูล หรือเป็นฐานข้อมูลที่เสียหาย", "database disk image is malformed"},
        {"random bytes",
         [&](TestDatabase& db) {
             QByteArray bytes(8192, 0);
             QRandomGenerator noise(20);
             for (char& b : bytes) b = static_cast<char>(noise.bounded(256));
             overwrite(db.path, bytes);
         },
         "ไม่ใช่ฐานข้อมูล หรือเป็นฐานข้อมูลที่เสียหาย", "file is not a database"},
        {"missing table", [](TestDatabase& db) { db.run("DROP TABLE data2"); }, "ไม่มีตาราง data2", "no such table: data2"},
        {"missing field",
         [](TestDatabase& db) { db.run("DROP TABLE data1; CREATE TABLE data1 (name TEXT, kind INTEGER)"); },
         "ตาราง data1 ในแฟ้มฐานข้อมูลรายการวัสดุ", "no such column: code"},
        {"one field only", [](TestDatabase& db) { db.run("DROP TABLE data2; CREATE TABLE data2 (Name TEXT)"); },
         "ไม่มีช่องข้อมูล Unit", "no such column: Unit"},
    };
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 2000; ++i) catalogue.push_back({i % 10, padded(QStringLiteral("วัสดุที่ %1").arg(i))});
    for (const Case& c : cases) {
        TestDatabase db(catalogue, {{"ปูน", 3}});
        c.arrange(db);
        const bool file = QFileInfo(db.path).isFile();
        const QByteArray before = fileBytes(db.path);
        Window run(db.path);
        ASSERT_EQ(run.dialogs.messages().size(), 1) << c.what;
        const QStringList lines = run.dialogs.messages()[0].split('\n');
        EXPECT_EQ(run.dialogs.calls[0].icon, Dialogs::Icon::Critical) << c.what;
        EXPECT_TRUE(lines[0].contains(db.path)) << c.what;
        EXPECT_TRUE(lines[0].contains(c.cause)) << c.what << ": " << lines[0].toStdString();
        if (c.engine.isEmpty()) EXPECT_EQ(lines.size(), 2) << c.what;
        else EXPECT_EQ(lines.value(1), c.engine) << c.what;
        EXPECT_EQ(lines.last(), "รายการวัสดุจึงใช้ไม่ได้ ส่วนอื่นของโปรแกรมยังใช้ได้ตามปกติ") << c.what;
        EXPECT_EQ(QFileInfo(db.path).isFile(), file) << c.what << ": the open made or removed a file";
        EXPECT_EQ(fileBytes(db.path), before) << c.what << ": the open changed the file";
        EXPECT_FALSE(QFileInfo::exists(db.path + "-journal")) << c.what;
        EXPECT_FALSE(run.materials.isOpen()) << c.what;
        EXPECT_EQ(run.count, "0") << c.what;

        run.dialogs.calls.clear();
        run.materials.chooseGroup(2);
        run.materials.addCatalogueName();
        run.materials.deleteCatalogueName();
        run.materials.addCounted("ปูน", "5");
        run.materials.deleteCurrentCounted();
        run.materials.deleteCountedRows({0});
        EXPECT_EQ(run.dialogs.messages(), QStringList(6, mt::kNotOpen)) << c.what;
        EXPECT_NO_THROW(run.materials.close());
    }
}

// A file that another program holds locked is named so; once the lock is gone the next list
// command opens it, and the lists and counters are as if it had opened at the start.
TEST_F(MaterialsTest, AFileLockedAtStartOpensAtTheNextCommandOnceFree) {
    TestDatabase db({{0, padded("ปูน")}, {3, padded("อิฐมอญ")}, {3, padded("อิฐบล็อก")}}, {{"ปูน", 5}, {"หิน", 7}});
    const QByteArray before = fileBytes(db.path);
    test::LockedByAnotherProgram lock(db.path);
    ASSERT_TRUE(lock.locked());
    Window run(db.path);
    ASSERT_EQ(run.dialogs.messages().size(), 1);
    const QStringList lines = run.dialogs.messages()[0].split('\n');
    EXPECT_EQ(lines[0], "แฟ้มฐานข้อมูลรายการวัสดุ " + db.path + " ถูกโปรแกรมอื่นล็อกไว้");
    EXPECT_EQ(lines.value(1), "database is locked");
    EXPECT_TRUE(lines.last().contains("คำสั่งรายการวัสดุครั้งถัดไปจะเปิดแฟ้มอีกครั้ง"));
    EXPECT_FALSE(run.materials.isOpen());
    EXPECT_EQ(fileBytes(db.path), before);

    // Still locked: the command says so again and does nothing else.
    run.dialogs.calls.clear();
    run.materials.addCounted("ปูน", "1");
    ASSERT_EQ(run.dialogs.messages().size(), 1);
    EXPECT_TRUE(run.dialogs.messages()[0].contains("ถูกโปรแกรมอื่นล็อกไว้"));

    lock.release();
    run.dialogs.calls.clear();
    run.materials.chooseGroup(3);
    EXPECT_TRUE(run.dialogs.messages().isEmpty());
    ASSERT_TRUE(run.materials.isOpen());
    EXPECT_EQ(run.materials.dat1.recordSource(), catalogueRecordSource(3));
    EXPECT_EQ(run.materials.dat1.rowCount(), 2);
    EXPECT_EQ(run.nameBox, padded("อิฐบล็อก"));
    EXPECT_EQ(run.count, "2");
    EXPECT_EQ(run.sum, "12");
    EXPECT_TRUE(run.materials.dat2.pastTheEnd());
    run.materials.addCounted("ปูน", "1");
    EXPECT_EQ(db.rows("data2"), (Rows{{"ปูน", 6}, {"หิน", 7}}));
}

TEST_F(MaterialsTest, AListBeyondTheCountersIsShownTrulyAndTakesNoChangesUntilItFitsAgain) {
    start({{0, padded("ปูน")}}, {{"ปูน", 2147483647}, {"หิน", 1}});
    EXPECT_EQ(messages(), QStringList{mt::kCountersTooLarge});
    EXPECT_EQ(run->count, "2");
    EXPECT_EQ(run->sum, "2,147,483,648");
    dialogs().calls.clear();
    m().addCounted("ทราย", "1");
    m().dat2.moveFirst();
    m().deleteCurrentCounted();
    EXPECT_EQ(messages(), QStringList(2, mt::kCountersTooLarge));
    EXPECT_EQ(db->rows("data2").size(), 2u);

    // Another program brings the list back within the counters: the next command counts it
    // as the file holds it and takes the change.
    ASSERT_TRUE(test::sqliteTool(db->path, "UPDATE data2 SET Unit = 5 WHERE Name = 'ปูน'"));
    dialogs().calls.clear();
    m().addCounted("ทราย", "1");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(run->count, "3");
    EXPECT_EQ(run->sum, "7");
}

TEST_F(MaterialsTest, GroupButtonsShowTheirGroupAndAnEmptyGroupKeepsTheName) {
    start({{0, padded("ปูน")}, {3, padded("อิฐมอญ")}, {3, padded("อิฐบล็อก")}, {9, padded("ตะปู")}}, {});
    const struct {
        int index;
        const char* source;
        QStringList names;
        QString nameBox;
    } cases[] = {
        {3, "select * from data1 where code = 3 order by name", {padded("อิฐบล็อก"), padded("อิฐมอญ")}, padded("อิฐบล็อก")},
        {5, "select * from data1 where code = 5 order by name", {}, padded("อิฐบล็อก")},
        {10, "select * from data1 order by name", {padded("ตะปู"), padded("ปูน"), padded("อิฐบล็อก"), padded("อิฐมอญ")}, padded("ตะปู")},
        {0, "select * from data1 where code = 0 order by name", {padded("ปูน")}, padded("ปูน")},
    };
    for (const auto& c : cases) {
        m().chooseGroup(c.index);
        EXPECT_EQ(m().CurrentGroup, c.index);
        EXPECT_EQ(m().dat1.recordSource(), c.source);
        QStringList shown;
        for (int row = 0; row < m().dat1.rowCount(); ++row) shown << m().dat1.value(row, 1).toString();
        EXPECT_EQ(shown, c.names) << c.index;
        EXPECT_EQ(run->nameBox, c.nameBox) << c.index;
    }
}

TEST_F(MaterialsTest, AddingANameAsksUntilANewNameOrNothing) {
    const QString thirtyFive = "ท่อเหล็กอาบสังกะสี ขนาด 1 นิ้ว ยาว 6 ม.";
    ASSERT_GE(thirtyFive.size(), 35);
    start({{3, "Cement"}}, {});  // stored by other means, shorter than 30: never a duplicate
    m().chooseGroup(3);
    struct Step {
        std::vector<std::optional<QString>> answers;
        QStringList messages;
        QStringList group3;       // data1's group 3 afterwards, in name order
    };
    const QString joe = "Joe's '; DROP TABLE data1; --";
    const QStringList before = {"Cement", padded("Cement"), padded("cement"), padded(joe)};
    const Step steps[] = {
        {{"Cement"}, {}, {"Cement", padded("Cement")}},
        {{"Cement", "cement"}, {mt::kDuplicate}, {"Cement", padded("Cement"), padded("cement")}},
        {{joe}, {}, before},
        {{joe, std::nullopt}, {mt::kDuplicate}, before},
        {{"   "}, {}, before},
        {{""}, {}, before},
        {{thirtyFive}, {}, before + QStringList{thirtyFive.left(30)}},
        {{thirtyFive, std::nullopt}, {mt::kDuplicate}, before + QStringList{thirtyFive.left(30)}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        dialogs().calls.clear();
        dialogs().inputs.assign(steps[i].answers.begin(), steps[i].answers.end());
        m().addCatalogueName();
        EXPECT_EQ(messages(), steps[i].messages) << i;
        EXPECT_TRUE(dialogs().inputs.empty()) << i << ": the loop ended early";
        QStringList group3;
        for (int row = 0; row < m().dat1.rowCount(); ++row) group3 << m().dat1.value(row, 1).toString();
        EXPECT_EQ(group3.size(), steps[i].group3.size()) << i;
        for (const QString& name : steps[i].group3) EXPECT_TRUE(group3.contains(name)) << i << name.toStdString();
    }
    // The input box: its texts and place; the duplicate is current while its message shows.
    const auto& input = dialogs().calls.front();
    EXPECT_EQ(input.kind, "input");
    EXPECT_EQ(input.text, "คลิก 'Cancel' ยกเลิกรายการ");
    EXPECT_EQ(input.title, "เพิ่มข้อมูลใหม่");
    EXPECT_EQ(input.place, QPoint(3200, 3000));
    EXPECT_EQ(run->nameBox, thirtyFive.left(30));
    EXPECT_EQ(dialogs().calls[1].title, "เงื่อนไขผิดพลาด");
    EXPECT_EQ(dialogs().calls[1].icon, Dialogs::Icon::Information);

    // The same name in another group is no duplicate; with all groups shown nothing is asked.
    dialogs().calls.clear();
    m().chooseGroup(4);
    dialogs().inputs = {"Cement"};
    m().addCatalogueName();
    EXPECT_EQ(m().dat1.rowCount(), 1);
    m().chooseGroup(10);
    m().addCatalogueName();
    ASSERT_EQ(dialogs().calls.size(), 2u);
    EXPECT_EQ(dialogs().calls[1].text, mt::kChooseGroup);
}

// The 30-character cut never splits a character written as two UTF-16 units: such a
// character that would be split goes whole and a blank fills its place; the name goes into
// the file and comes back exactly.
TEST_F(MaterialsTest, TheCutOfANameNeverSplitsACharacter) {
    const QString brick = QString::fromUtf8("\xF0\x9F\xA7\xB1");  // one character, two units
    ASSERT_EQ(brick.size(), 2);
    const QString t28(28, QChar(u'ก')), t29(29, QChar(u'ก'));
    const struct {
        QString answer, stored;
    } cases[] = {
        {t29 + brick, t29 + " "},             // the pair would be split at the 30th unit
        {t29 + brick + "ขขข", t29 + " "},
        {t28 + brick, t28 + brick},           // it ends at the 30th unit: kept whole
        {t28 + brick + "ข", t28 + brick},
        {brick + brick, (brick + brick).leftJustified(30, ' ')},
        {t29 + "ขค", t29 + "ข"},              // single units cut as before
    };
    for (const auto& c : cases) {
        EXPECT_EQ(catalogueName(c.answer), c.stored) << c.answer.toStdString();
        start({}, {});
        m().chooseGroup(1);
        dialogs().inputs = {c.answer};
        m().addCatalogueName();
        EXPECT_EQ(db->rows("data1"), (Rows{{1, c.stored}})) << c.answer.toStdString();
        EXPECT_FALSE(db->rows("data1")[0][1].toString().contains(QChar::ReplacementCharacter));
    }
}

TEST_F(MaterialsTest, DeletingACatalogueNameAsksAndThenShowsTheGroupsFirstName) {
    start({{2, padded("ไม้อัด")}, {2, padded("ไม้แบบ")}, {2, padded("Joe's plank")}}, {});
    m().chooseGroup(2);
    m().dat1.moveTo(1);  // ไม้แบบ, ไม้อัด, then Joe's plank (Latin after Thai)
    ASSERT_EQ(run->nameBox, padded("ไม้อัด"));
    dialogs().answers = {false};
    m().deleteCatalogueName();
    ASSERT_EQ(dialogs().calls.size(), 1u);
    EXPECT_EQ(dialogs().calls[0].kind, "question");
    EXPECT_EQ(dialogs().calls[0].text, "ต้องการลบ 'ไม้อัด' แน่หรือไม่ ?");
    EXPECT_EQ(dialogs().calls[0].title, "กรุณายืนยัน");
    EXPECT_EQ(m().dat1.rowCount(), 3);

    dialogs().answers = {true};
    m().deleteCatalogueName();
    EXPECT_EQ(m().dat1.rowCount(), 2);
    EXPECT_EQ(run->nameBox, padded("ไม้แบบ"));  // the first of the group, not the neighbour

    m().dat1.moveTo(1);  // Joe's plank
    dialogs().answers = {true};
    m().deleteCatalogueName();
    dialogs().answers = {true};
    m().deleteCatalogueName();
    EXPECT_EQ(m().dat1.rowCount(), 0);
    dialogs().calls.clear();
    m().deleteCatalogueName();
    EXPECT_EQ(messages(), QStringList{mt::kNoCatalogueItem});
    EXPECT_TRUE(db->rows("data1").empty());
}

// The add's checks in their order, and what each accepted quantity adds.
TEST_F(MaterialsTest, AddingACountedItemChecksInOrderAndAddsTheWholePart) {
    struct Case {
        QString name, quantity;
        QString message;    // empty: accepted
        qint64 added = 0;
    };
    const Case cases[] = {
        {"ปูน", "?", mt::kQuantityRange},  {"ปูน", "0.5", mt::kQuantityRange},
        {"ปูน", "9999.5", mt::kQuantityRange}, {"ปูน", "-3", mt::kQuantityRange},
        {"ปูน", "1E400", mt::kQuantityRange},  {"   ", "?", mt::kNoItem},
        {"", "5", mt::kNoItem},
        {"ปูน", "3.75", {}, 3},  {"ปูน", "9999", {}, 9999}, {"ปูน", "1,500", {}, 1},
        {"ปูน", "1e3", {}, 1000}, {"ปูน", " 1 2 ", {}, 12}, {"ปูน", "&H10", {}, 16},
    };
    for (const Case& c : cases) {
        start({}, {});
        m().addCounted(c.name, c.quantity);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(messages().isEmpty()) << c.quantity.toStdString();
            EXPECT_EQ(db->rows("data2"), (Rows{{c.name, c.added}})) << c.quantity.toStdString();
            EXPECT_EQ(m().UnitTotal, c.added);
            EXPECT_EQ(m().ItemCount, 1);
        } else {
            EXPECT_EQ(messages(), QStringList{c.message}) << c.quantity.toStdString();
            EXPECT_TRUE(db->rows("data2").empty());
            EXPECT_EQ(run->count, "0");
        }
    }
}

TEST_F(MaterialsTest, AddingTheSameNameMergesAndOtherSpellingsMakeRows) {
    start({}, {{"หิน", 1500}});
    const struct {
        QString name, quantity;
    } adds[] = {{"ปูน", "5"}, {"ปูน", "7"}, {"ปูน ", "1"}, {"PVC", "2"}, {"pvc", "3"}};
    for (const auto& a : adds) m().addCounted(a.name, a.quantity);
    EXPECT_EQ(db->rows("data2"), (Rows{{"หิน", 1500}, {"ปูน", 12}, {"ปูน ", 1}, {"PVC", 2}, {"pvc", 3}}));
    EXPECT_EQ(run->count, "5");
    EXPECT_EQ(run->sum, "1,518");
    EXPECT_EQ(m().dat2.currentRow(), 0);  // the list read again, its first row current
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(MaterialsTest, TheListTakes201RowsThenRefusesEveryAdd) {
    std::vector<TestDatabase::CountedRow> rows;
    for (int i = 0; i < 200; ++i) rows.push_back({QStringLiteral("รายการ %1").arg(i), 1});
    start({}, rows);
    m().addCounted("ใหม่", "1");
    EXPECT_EQ(m().ItemCount, 201);
    EXPECT_TRUE(messages().isEmpty());
    m().addCounted("รายการ 0", "1");
    m().addCounted("", "?");  // the limit is checked first
    EXPECT_EQ(messages(), QStringList(2, mt::kListFull));
    EXPECT_EQ(run->sum, "201");
}

TEST_F(MaterialsTest, AnAddPastTheWholeNumberRangeIsRefused) {
    start({}, {{"ปูน", 2147480000}});
    m().addCounted("ปูน", "9999");
    m().addCounted("หิน", "9999");
    EXPECT_EQ(messages(), QStringList(2, mt::kTotalTooLarge));
    EXPECT_EQ(db->rows("data2"), (Rows{{"ปูน", 2147480000}}));
    EXPECT_EQ(m().UnitTotal, 2147480000);
    m().addCounted("หิน", "3647");
    EXPECT_EQ(m().UnitTotal, 2147483647);
    EXPECT_EQ(run->sum, "2,147,483,647");
}

TEST_F(MaterialsTest, DeletingCountedRows) {
    start({}, {{"ปูน", 5}, {"หิน", 7}, {"Joe's sand", 20}});
    m().deleteCurrentCounted();  // right after the load there is no current row
    EXPECT_EQ(messages(), QStringList{mt::kNoItemToDelete});
    EXPECT_EQ(dialogs().calls.size(), 1u);

    m().dat2.moveTo(2);
    dialogs().answers = {false};
    m().deleteCurrentCounted();
    EXPECT_EQ(dialogs().calls.back().text, "ต้องการลบ 'Joe's sand' แน่หรือไม่ ?");
    EXPECT_EQ(m().ItemCount, 3);
    dialogs().answers = {true};
    m().deleteCurrentCounted();
    EXPECT_EQ(run->count, "2");
    EXPECT_EQ(run->sum, "12");
    EXPECT_EQ(m().dat2.currentRow(), 0);

    m().deleteCountedRows({0, 1});  // the grid's direct delete asks nothing
    EXPECT_EQ(run->count, "0");
    EXPECT_EQ(run->sum, "0");
    EXPECT_TRUE(db->rows("data2").empty());
    m().addCounted("ปูน", "4");
    EXPECT_EQ(db->rows("data2"), (Rows{{"ปูน", 4}}));
    EXPECT_EQ(run->count, "1");
}

// A file that refuses writes: a message that names the fault with the engine's words, and the
// file stays as it was. The write refused half-way leaves the file unreadable to the
// connection (an I/O fault): it is closed, and each later command tries the file afresh and
// names it read-only, until it takes writes again.
TEST_F(MaterialsTest, AFailedWriteChangesNothing) {
    start({{0, padded("ปูน")}}, {{"ปูน", 5}, {"หิน", 7}});
    test::ReadOnlyFile readOnly(db->path);
    if (!readOnly.made()) GTEST_SKIP() << "this machine lets the test user write any file";
    dialogs().inputs = {"ทราย"};
    m().addCatalogueName();
    m().dat2.moveTo(1);
    m().addCounted("ปูน", "3");
    m().addCounted("ทราย", "3");
    dialogs().answers = {true};
    m().deleteCurrentCounted();
    m().deleteCountedRows({0});
    dialogs().answers = {true};
    m().deleteCatalogueName();
    const QStringList told = messages();
    ASSERT_EQ(told.size(), 6);
    for (int i = 0; i < told.size(); ++i) {
        const QString& message = told[i];
        const QStringList lines = message.split('\n');
        EXPECT_TRUE(lines[0].contains(db->path)) << message.toStdString();
        EXPECT_EQ(lines.size(), 3) << message.toStdString() << ": the engine's words belong on the second line";
        if (i == 0) {
            EXPECT_TRUE(lines[0].startsWith("บันทึกลงฐานข้อมูลไม่สำเร็จ: ")) << message.toStdString();
            EXPECT_EQ(lines.last(), "รายการยังคงเดิม");
        } else {
            EXPECT_TRUE(lines[0].contains("อ่านอย่างเดียว")) << message.toStdString();
        }
    }
    readOnly.undo();
    EXPECT_EQ(db->rows("data2"), (Rows{{"ปูน", 5}, {"หิน", 7}}));
    EXPECT_EQ(db->rows("data1"), (Rows{{0, padded("ปูน")}}));
    dialogs().calls.clear();
    m().showFile();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(run->count, "2");
    EXPECT_EQ(run->sum, "12");
    EXPECT_EQ(m().dat1.rowCount(), 1);
}

// A table another program dropped is named at the next command, which asks nothing; a list
// whose read failed is read again by the next command that needs it.
TEST_F(MaterialsTest, AListThatCouldNotBeReadIsNamedThenReadAgain) {
    start({{3, padded("ปูน")}}, {{"ปูน", 5}});
    ASSERT_TRUE(test::sqliteTool(db->path, "ALTER TABLE data1 RENAME TO data1_old"));
    m().chooseGroup(3);
    ASSERT_EQ(messages().size(), 1);
    const QStringList lines = messages()[0].split('\n');
    EXPECT_EQ(lines[0], "อ่านฐานข้อมูลไม่สำเร็จ: แฟ้มฐานข้อมูลรายการวัสดุ " + db->path + " ไม่มีตาราง data1");
    EXPECT_EQ(lines.value(1), "no such table: data1");
    ASSERT_FALSE(m().dat1.isOpen());
    dialogs().calls.clear();
    dialogs().inputs = {"ทราย"};
    dialogs().answers = {true};
    m().addCatalogueName();
    m().deleteCatalogueName();
    EXPECT_EQ(dialogs().calls.size(), 2u) << "a command asked before saying the list cannot be read";
    for (const QString& message : messages()) EXPECT_TRUE(message.contains("ไม่มีตาราง data1")) << message.toStdString();

    // The table back: the next command reads the list again and works on it.
    ASSERT_TRUE(test::sqliteTool(db->path, "ALTER TABLE data1_old RENAME TO data1"));
    dialogs().calls.clear();
    m().addCatalogueName();
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(m().dat1.rowCount(), 2);

    // The counted list: a re-read that failed closed its record set; the next command reads
    // it again, and the counters stay in step.
    m().dat2.setRecordSource("select * from no_such_table");
    EXPECT_THROW(m().dat2.refresh(), DatabaseError);
    m().dat2.setRecordSource(kCountedRecordSource);
    ASSERT_FALSE(m().dat2.isOpen());
    m().addCounted("ปูน", "3");
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_EQ(run->count, "1");
    EXPECT_EQ(run->sum, "8");
    EXPECT_EQ(db->rows("data2"), (Rows{{"ปูน", 8}}));
}

TEST_F(MaterialsTest, ARestartShowsTheSameListAndCounters) {
    start({{0, padded("ปูน")}}, {});
    m().addCounted("ปูน", "5");
    m().addCounted("หิน", "1500");
    m().addCounted("ปูน", "7");
    m().close();
    restart();
    EXPECT_EQ(m().dat2.rowCount(), 2);
    EXPECT_EQ(m().dat2.value(0, 0).toString(), "ปูน");
    EXPECT_EQ(m().dat2.value(0, 1).toInt(), 12);
    EXPECT_EQ(run->count, "2");
    EXPECT_EQ(run->sum, "1,512");
}

// The file the build places is plain SQLite: the sqlite3 tool checks it, lists the catalogue
// by name and adds a name; the program then shows that name in its place.
TEST(StarterCatalogue, ThePlainSqliteToolChecksListsAndWritesIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vantor.db");
    Database::createFromScript(path, test::schemaScript() + test::starterCatalogueScript());
    EXPECT_EQ(test::sqliteTool(path, "PRAGMA integrity_check"), "ok\n");
    const std::optional<QString> listed = test::sqliteTool(path, "SELECT name FROM data1 WHERE code = 3 ORDER BY name");
    ASSERT_TRUE(listed);
    EXPECT_GE(listed->count('\n'), 5);
    ASSERT_TRUE(test::sqliteTool(path, "INSERT INTO data1 (code, name) VALUES (3, 'กบไสไม้')"));
    EXPECT_EQ(test::sqliteTool(path, "PRAGMA integrity_check"), "ok\n");

    ScriptedDialogs dialogs;
    Materials materials(dialogs);
    materials.load(path);
    materials.chooseGroup(3);
    EXPECT_TRUE(dialogs.messages().isEmpty());
    QStringList shown;
    for (int row = 0; row < materials.dat1.rowCount(); ++row) shown << materials.dat1.value(row, 1).toString();
    EXPECT_EQ(shown.first(), "กบไสไม้");
    for (int row = 1; row < shown.size(); ++row) EXPECT_LE(compareThai(shown[row - 1], shown[row]), 0);
}

// A file made with the sqlite3 tool alone, without the program's schema (UTF-8, no index),
// lists in Thai order, letter case ignored, whatever type its fields declare or none; names
// the tool adds while the program runs show in their places at the next list command.
struct DeclaredTypes {
    const char* name;
    const char* tables;
};
void PrintTo(const DeclaredTypes& types, std::ostream* os) { *os << types.tables; }
class SqliteToolFile : public ::testing::TestWithParam<DeclaredTypes> {};

TEST_P(SqliteToolFile, ListsInThaiOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vantor.db");
    ASSERT_TRUE(test::sqliteTool(path, QString::fromUtf8(GetParam().tables) +
                                       "INSERT INTO data1 VALUES (0, 'งานดิน'), (0, 'เข็มหมุด'), (0, 'กบไสไม้'), (1, 'cement'),"
                                       " (1, 'apple'), (1, 'Brick'), (2, 'ขวาน');"));
    Window run(path);
    auto shown = [&] {
        QStringList names;
        for (int row = 0; row < run.materials.dat1.rowCount(); ++row) names << run.materials.dat1.value(row, 1).toString();
        return names;
    };
    EXPECT_TRUE(run.dialogs.messages().isEmpty());
    EXPECT_EQ(shown(), QStringList({"กบไสไม้", "เข็มหมุด", "งานดิน"}));
    EXPECT_EQ(run.nameBox, "กบไสไม้");
    run.materials.chooseGroup(1);
    EXPECT_EQ(shown(), QStringList({"apple", "Brick", "cement"}));
    run.materials.chooseGroup(kAllGroups);
    EXPECT_EQ(shown(), QStringList({"กบไสไม้", "ขวาน", "เข็มหมุด", "งานดิน", "apple", "Brick", "cement"}));

    ASSERT_TRUE(test::sqliteTool(path, "INSERT INTO data1 VALUES (0, 'ค้อน'), (1, 'Anchor')"));
    run.materials.chooseGroup(kAllGroups);
    EXPECT_EQ(shown(), QStringList({"กบไสไม้", "ขวาน", "เข็มหมุด", "ค้อน", "งานดิน", "Anchor", "apple", "Brick", "cement"}));
    run.materials.chooseGroup(0);
    EXPECT_EQ(shown(), QStringList({"กบไสไม้", "เข็มหมุด", "ค้อน", "งานดิน"}));
    run.dialogs.inputs = {"ค้อน"};
    run.materials.addCatalogueName();
    EXPECT_EQ(shown().size(), 5);  // "ค้อน" as stored by the tool is shorter: no duplicate
    EXPECT_TRUE(run.dialogs.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    DeclaredTypes, SqliteToolFile,
    ::testing::Values(
        DeclaredTypes{"Text", "CREATE TABLE data1 (code INTEGER, name TEXT); CREATE TABLE data2 (Name TEXT, Unit INTEGER);"},
        DeclaredTypes{"None", "CREATE TABLE data1 (code, name); CREATE TABLE data2 (Name, Unit);"},
        DeclaredTypes{"Numeric", "CREATE TABLE data1 (code NUMBER, name STRING); CREATE TABLE data2 (Name STRING, Unit NUMBER);"}),
    [](const ::testing::TestParamInfo<DeclaredTypes>& info) { return std::string(info.param.name); });

// A file made by earlier builds declares the program's collation on the names and indexes
// them with it: it still opens, lists in Thai order and takes adds and deletes.
TEST_F(MaterialsTest, AFileThatDeclaresTheThaiCollationStillWorks) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vantor.db");
    Database::createFromScript(path, "PRAGMA encoding = 'UTF-16';"
                                     "CREATE TABLE data1 (code INTEGER, name TEXT COLLATE THAI);"
                                     "CREATE INDEX data1_code_name ON data1 (code, name);"
                                     "CREATE INDEX data1_name_code ON data1 (name, code);"
                                     "CREATE TABLE data2 (Name TEXT, Unit INTEGER);"
                                     "INSERT INTO data1 VALUES (0, 'ไม้แบบ'), (0, 'Cement'), (0, 'กาว');");
    Window run(path);
    EXPECT_TRUE(run.dialogs.messages().isEmpty());
    run.dialogs.inputs = {"ขวาน"};
    run.materials.addCatalogueName();
    QStringList shown;
    for (int row = 0; row < run.materials.dat1.rowCount(); ++row) shown << run.materials.dat1.value(row, 1).toString();
    EXPECT_EQ(shown, QStringList({"กาว", padded("ขวาน"), "ไม้แบบ", "Cement"}));
    run.materials.dat1.moveTo(2);
    run.dialogs.answers = {true};
    run.materials.deleteCatalogueName();
    EXPECT_EQ(run.materials.dat1.rowCount(), 3);
    run.materials.chooseGroup(kAllGroups);
    EXPECT_EQ(run.materials.dat1.rowCount(), 3);
    EXPECT_TRUE(run.dialogs.messages().isEmpty());
}

TEST(StarterCatalogue, HoldsAllTenGroupsOfThirtyCharacterNamesAndAnEmptyList) {
    QTemporaryDir dir;
    const QString path = dir.filePath("vantor.db");
    Database::createFromScript(path, test::schemaScript() + test::starterCatalogueScript());
    auto database = Database::open(path);
    for (int group = 0; group <= 10; ++group) {
        DataSource source;
        source.setDatabase(database.get());
        source.setRecordSource(catalogueRecordSource(group));
        source.refresh();
        EXPECT_GE(source.rowCount(), group == 10 ? 60 : 5) << group;
        for (int row = 0; row < source.rowCount(); ++row)
            EXPECT_EQ(source.value(row, 1).toString().size(), 30) << source.value(row, 1).toString().toStdString();
    }
    DataSource counted;
    counted.setDatabase(database.get());
    counted.setRecordSource(kCountedRecordSource);
    counted.refresh();
    EXPECT_EQ(counted.rowCount(), 0);
}

} // namespace
} // namespace vantor
