#include "TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Database.h"
#include "platform/data/Statement.h"
#include "platform/data/ThaiOrder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <thread>

// Thai in failure messages, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantor {
namespace {

using test::TestDatabase;

QStringList names(const DataSource& source, int position) {
    QStringList result;
    for (int row = 0; row < source.rowCount(); ++row) result << source.value(row, position).toString();
    return result;
}

TEST(Database, OpensOnlyAnExistingDatabaseAndNeverCreatesOne) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("vantor.db");
    EXPECT_THROW(Database::open(missing), DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(missing));

    QFile garbage(dir.filePath("garbage.db"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    garbage.close();
    EXPECT_THROW(Database::open(garbage.fileName()), DatabaseError);

    TestDatabase db;
    auto opened = Database::open(db.path);
    EXPECT_NO_THROW(opened->requireTable("data1", 2));
    EXPECT_NO_THROW(opened->requireTable("DATA2", 2));
    EXPECT_THROW(opened->requireTable("data1", 3), DatabaseError);
    EXPECT_THROW(opened->requireTable("data3", 1), DatabaseError);
}

TEST(Database, CreationNeverReplacesAFileAndLeavesNothingWhenItFails) {
    TestDatabase db({{0, "user's own"}});
    EXPECT_THROW(Database::createFromScript(db.path, test::schemaScript()), DatabaseError);
    EXPECT_EQ(db.rows("data1").size(), 1u);

    QTemporaryDir dir;
    const QString path = dir.filePath("broken.db");
    EXPECT_THROW(Database::createFromScript(path, "CREATE TABLE t (a); INSERT INTO nowhere VALUES (1);"), DatabaseError);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_FALSE(QFileInfo::exists(path + ".part"));
}

// Names sort in Thai dictionary order (a leading vowel sorts by the consonant after it),
// letter case ignored, Thai before Latin.
TEST(Database, NamesSortInThaiDictionaryOrderIgnoringCase) {
    TestDatabase db({{0, "ไก่"}, {0, "ขา"}, {0, "Zinc"}, {0, "กา"}, {0, "apple"}, {0, "เกม"}, {0, "กก"},
                     {0, "Cement"}, {0, "bolt"}, {0, "ก้อน"}, {1, "อื่น"}});
    auto database = Database::open(db.path);
    DataSource source;
    source.setDatabase(database.get());
    source.setRecordSource("select * from data1 where code=0 order by name");
    source.refresh();
    EXPECT_EQ(names(source, 1), QStringList({"กก", "ก้อน", "กา", "เกม", "ไก่", "ขา", "apple", "bolt", "Cement", "Zinc"}));
    EXPECT_EQ(compareThai(u"cement", u"CEMENT"), 0);
    EXPECT_LT(compareThai(u"เกม", u"ขา"), 0);
}

// The order the program gives equals compareThai pair by pair, whatever the names: leading
// vowels, tone and other marks, letter case, blanks, Latin and Thai mixed, Thai and Arabic
// digits, characters of two UTF-16 units; equal names keep the table's order, and a row
// without a name comes first. The sort keys behind it compare as compareThai does.
TEST(ThaiOrder, EqualsCompareThaiExactly) {
    const QStringList names = {
        "กา", "ก่า", "ก้า", "ก๊า", "ก๋า", "กาก", "เกา", "แก", "ไก่", "ใกล้", "โกง", "เก", "เก่", "ขา", "ฃา", "คา", "ฅา",
        "ฤดู", "ฤๅษี", "ลือ", "ฦๅ", "กํา", "กำ", "ก์", "การ์ด", "apple", "Apple", "APPLE", "Brick", "brick ", " brick",
        "cement", "Cement", "ท่อ PVC 1\"", "ท่อ pvc 1\"", "ท่อPVC", "10 มม.", "9 มม.", "๑๐ มม.", "๙ มม.", "",
        "กา", "Joe's", "O'Brien", "École", "ecole", QString::fromUtf8("\xF0\x9F\xA7\xB1 อิฐ"), "อิฐ", "ฮา", "ๆ", "-",
        "ปูนซีเมนต์ปอร์ตแลนด์ 50 กก.   ", "ปูนซีเมนต์ปอร์ตแลนด์ 50 กก."};
    std::vector<TestDatabase::CatalogueRow> rows;
    for (const QString& name : names) rows.push_back({0, name});
    TestDatabase db(rows);
    db.run("INSERT INTO data1 (code, name) VALUES (0, NULL)");
    auto database = Database::open(db.path);
    DataSource source;
    source.setDatabase(database.get());
    source.setRecordSource("select * from data1 where code=0 order by name");
    source.refresh();

    // The same names sorted by compareThai itself, equal ones in the order they were stored.
    QStringList expected = names;
    std::stable_sort(expected.begin(), expected.end(), [](const QString& a, const QString& b) { return compareThai(a, b) < 0; });
    ASSERT_EQ(source.rowCount(), names.size() + 1);
    EXPECT_TRUE(source.value(0, 1).isNull());
    QStringList shown;
    for (int row = 1; row < source.rowCount(); ++row) shown << source.value(row, 1).toString();
    EXPECT_EQ(shown, expected);

    std::string a, b;
    for (const QString& x : names)
        for (const QString& y : names) {
            thaiSortKey(x, a);
            thaiSortKey(y, b);
            const int byKey = a.compare(b), byCompare = compareThai(x, y);
            EXPECT_EQ((byKey > 0) - (byKey < 0), (byCompare > 0) - (byCompare < 0)) << x.toStdString() << " / " << y.toStdString();
        }
}

// The order kept for the session follows the program's own writes (adds, deletes, a name
// changed, a row added outside the shown group) and another connection's changes: each
// list equals the one a fresh connection computes. An order computed ahead in the background
// is taken over when nothing changed since, and passed over when something did.
TEST(ThaiOrder, AKeptOrderFollowsEveryChange) {
    const QStringList words = {"ปูน", "เหล็ก", "ไม้", "อิฐ", "Steel", "pipe", "กระเบื้อง", "แผ่น", "ท่อ"};
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 300; ++i)
        catalogue.push_back({i % 3, words[i % words.size()] + QStringLiteral(" เบอร์ %1").arg(i % 40)});
    TestDatabase db(catalogue);
    auto database = Database::open(db.path);
    const QString allSource = "select * from data1 order by name";
    const QString groupSource = "select * from data1 where code = 1 order by name";
    // A list as rowid-free text: code and name of every row, in order.
    auto listed = [](const DataSource& s) {
        QStringList lines;
        for (int row = 0; row < s.rowCount(); ++row) lines << s.value(row, 0).toString() + "|" + s.value(row, 1).toString();
        return lines;
    };
    auto fresh = [&](const QString& recordSource) {
        auto other = Database::open(db.path);
        DataSource s;
        s.setDatabase(other.get());
        s.setRecordSource(recordSource);
        s.refresh();
        return listed(s);
    };
    DataSource all, group;
    all.setDatabase(database.get());
    all.setRecordSource(allSource);
    group.setDatabase(database.get());
    group.setRecordSource(groupSource);
    auto check = [&](const char* step) {
        all.refresh();
        group.refresh();
        EXPECT_EQ(listed(all), fresh(allSource)) << step;
        EXPECT_EQ(listed(group), fresh(groupSource)) << step;
    };
    check("first computed");

    group.addRow({1, "ข้าวเหนียว"});
    group.addRow({2, "กก"});  // another group: in all, not in group 1
    group.addRow({1, "ปูน เบอร์ 7"});  // a name there already
    check("adds");
    group.deleteRows({0, 5, group.rowCount() - 1});
    check("deletes");
    group.saveRow(3, {1, "aaa"});
    group.saveRow(4, {2, "ฮา"});  // changes group
    check("changes");

    db.run("INSERT INTO data1 VALUES (1, 'กข'); DELETE FROM data1 WHERE rowid = 7; "
           "UPDATE data1 SET name = 'zz' WHERE rowid = 9");
    check("another connection's changes");

    {
        // An order computed ahead on a fresh connection (nothing kept yet, so the work starts),
        // with another program's write landing after the work read the file and before the
        // order is taken over: what it computed is stale and must be passed over. (The
        // program's own writes wait for the work to end.)
        auto other = Database::open(db.path);
        std::promise<void> read, written;
        other->thaiOrder().setAfterBackgroundRead([&read, done = written.get_future().share()] {
            read.set_value();
            done.wait();
        });
        DataSource ahead;
        ahead.setDatabase(other.get());
        ahead.prepare(allSource);
        read.get_future().wait();
        db.run("INSERT INTO data1 VALUES (0, 'ก')");
        written.set_value();
        ahead.setRecordSource(allSource);
        ahead.refresh();
        EXPECT_EQ(listed(ahead), fresh(allSource)) << "prepared, then changed";
    }
    check("after the order computed ahead was passed over");
    all.close();
    {
        // A list shown anew after the order was computed ahead, on a fresh connection.
        auto other = Database::open(db.path);
        DataSource ahead;
        ahead.setDatabase(other.get());
        ahead.prepare(allSource);
        ahead.setRecordSource(allSource);
        ahead.refresh();
        EXPECT_EQ(listed(ahead), fresh(allSource));
    }
}

// A field named rowid that another program generated from the group gives ten values for 5,000
// rows: the list is ordered by the table's own key, on several threads, computed ahead or not,
// every row in its place.
TEST(ThaiOrder, AGeneratedFieldNamedRowidLeavesTheOrderToTheTablesKey) {
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 5000; ++i) catalogue.push_back({i % 10, QStringLiteral("วัสดุ %1").arg(4999 - i, 4, 10, QLatin1Char('0'))});
    TestDatabase db(catalogue);
    db.run("ALTER TABLE data1 ADD COLUMN rowid INTEGER GENERATED ALWAYS AS (code) VIRTUAL");
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "computed ahead" : "computed when shown");
        auto database = Database::open(db.path);
        DataSource all;
        all.setDatabase(database.get());
        if (ahead) all.prepare("select * from data1 order by name");
        all.setRecordSource("select * from data1 order by name");
        all.refresh();
        ASSERT_EQ(all.rowCount(), 5000);
        for (int row = 0; row < all.rowCount(); ++row)
            ASSERT_EQ(all.value(row, "name").toString(), QStringLiteral("วัสดุ %1").arg(row, 4, 10, QLatin1Char('0'))) << row;
    }
}

// A key that holds one value on several rows (here the group: ten values for 5,000 names, a
// list long enough to be ordered on several threads) finds no one row: the order is refused
// before any sort key is computed, whether it was computed ahead in the background or not, so
// that no two threads ever write one key.
TEST(ThaiOrder, AKeyMetTwiceIsRefusedBeforeAnyKeyIsComputed) {
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 5000; ++i) catalogue.push_back({i % 10, QStringLiteral("วัสดุ %1").arg(i)});
    TestDatabase db(catalogue);
    std::optional<OrderedSelect> select = parseOrderedSelect("select * from data1 order by name");
    ASSERT_TRUE(select);
    select->fields = {"code", "name"};
    select->key = "code";
    for (const bool ahead : {false, true}) {
        SCOPED_TRACE(ahead ? "computed ahead" : "computed when shown");
        auto database = Database::open(db.path);
        if (ahead) database->thaiOrder().prepare(*select);
        try {
            database->thaiOrder().rows(*select);
            ADD_FAILURE() << "an order of rows that share their key";
        } catch (const DatabaseError& fault) {
            EXPECT_EQ(fault.cause(), DatabaseError::Cause::NoRowKey);
            EXPECT_EQ(fault.keyLack(), DatabaseError::KeyLack::Repeated);
        }
        // By the table's own key, every row is ordered.
        OrderedSelect byRowid = *select;
        byRowid.key = "rowid";
        EXPECT_EQ(database->thaiOrder().rows(byRowid).size(), 5000u);
    }
}

// An ordered list reads a row's values when first shown, by the rowid noted at the refresh.
// Another program may since have given that rowid to another row (a new row takes the highest
// rowid plus one; VACUUM renumbers the rows), of this group or another: the list then shows
// the row as gone, never the other row, and no write reaches it.
TEST(DataSource, ARowidTakenByAnotherRowSinceTheRefreshReadsAsGone) {
    struct Case {
        const char* what;
        const char* change;  // made by another connection after the first row was read
        int row;             // the row of the list whose rowid now holds another row
    };
    // rowids 1 (group 5), then 2, 3, 4 (group 0: a, b, c)
    const Case cases[] = {
        {"the highest row deleted, a row of another group added", "DELETE FROM data1 WHERE rowid = 4;"
                                                                   "INSERT INTO data1 VALUES (5, 'กลุ่มห้า')", 2},
        {"the highest row deleted, another name of the group added", "DELETE FROM data1 WHERE rowid = 4;"
                                                                      "INSERT INTO data1 VALUES (0, 'ใหม่')", 2},
        {"the rows renumbered by VACUUM (a table without an index)",
         "DROP INDEX data1_code_name; DELETE FROM data1 WHERE rowid = 1; VACUUM", 1},
    };
    for (const Case& c : cases)
        for (const bool readBefore : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (readBefore ? ", the rows read before" : ", no row read before"));
            TestDatabase db({{5, "ห้า"}, {0, "a"}, {0, "b"}, {0, "c"}});
            auto database = Database::open(db.path);
            DataSource source;
            source.setDatabase(database.get());
            source.setRecordSource("select * from data1 where code = 0 order by name");
            source.refresh();
            ASSERT_EQ(source.rowCount(), 3);
            if (readBefore) {
                EXPECT_EQ(source.value(c.row, 1).toString(), QString(QChar(u'a' + c.row)));
            }
            db.run(c.change);
            const std::vector<QVariantList> changed = db.rows("data1");

            if (readBefore) {
                // The list shows what it read until it is read again; no write reaches the row.
                EXPECT_EQ(source.value(c.row, 1).toString(), QString(QChar(u'a' + c.row)));
            } else {
                EXPECT_EQ(source.readState(c.row), DataSource::RowState::Gone);
                try {
                    source.value(c.row, 1);
                    ADD_FAILURE() << "a gone row gave a value";
                } catch (const DatabaseError& error) {
                    EXPECT_EQ(error.cause(), DatabaseError::Cause::Gone);
                }
            }
            for (const std::function<void()>& write : std::initializer_list<std::function<void()>>{
                     [&] { source.deleteRows({c.row}); }, [&] { source.saveRow(c.row, {0, "เขียนทับ"}); }}) {
                try {
                    write();
                    ADD_FAILURE() << "a write reached the row";
                } catch (const DatabaseError& error) {
                    EXPECT_EQ(error.cause(), DatabaseError::Cause::Gone);
                }
            }
            EXPECT_EQ(source.findFirst(1, "กลุ่มห้า"), -1);
            EXPECT_EQ(source.findFirst(1, "ใหม่"), -1);
            EXPECT_EQ(db.rows("data1"), changed);
        }
}

// A write that fires a trigger changes more rows than it says: the kept orders it touched
// are computed anew, whichever table the trigger changes.
TEST(ThaiOrder, AWriteThatFiresATriggerLeavesNoStaleOrder) {
    struct Case {
        const char* what;
        const char* trigger;
        std::function<void(DataSource& group, DataSource& counted)> write;
    };
    const Case cases[] = {
        {"an add renames another name", "CREATE TRIGGER t AFTER INSERT ON data1 BEGIN "
                                        "UPDATE data1 SET name = 'ฮ' || name WHERE name = 'ก'; END",
         [](DataSource& group, DataSource&) { group.addRow({0, "ข"}); }},
        // A delete that took more rows than meant is undone whole.
        {"a delete takes another name with it", "CREATE TRIGGER t AFTER DELETE ON data1 BEGIN "
                                                "DELETE FROM data1 WHERE name = 'ค'; END",
         [](DataSource& group, DataSource&) { EXPECT_THROW(group.deleteRows({0}), DatabaseError); }},
        {"a counted row adds a name", "CREATE TRIGGER t AFTER INSERT ON data2 BEGIN "
                                      "INSERT INTO data1 VALUES (0, 'กข'); END",
         [](DataSource&, DataSource& counted) { counted.addRow({"หิน", 1}); }},
        {"a counted row's change renames a name", "CREATE TRIGGER t AFTER UPDATE ON data2 BEGIN "
                                                  "UPDATE data1 SET name = 'a' WHERE name = 'ง'; END",
         [](DataSource&, DataSource& counted) { counted.saveRow(0, {"ปูน", 2}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db({{0, "ก"}, {0, "ค"}, {0, "ง"}, {1, "จ"}}, {{"ปูน", 1}});
        ASSERT_TRUE(test::sqliteTool(db.path, c.trigger));
        auto database = Database::open(db.path);
        DataSource all, group, counted;
        for (DataSource* s : {&all, &group, &counted}) s->setDatabase(database.get());
        all.setRecordSource("select * from data1 order by name");
        group.setRecordSource("select * from data1 where code = 0 order by name");
        counted.setRecordSource("data2");
        for (DataSource* s : {&all, &group, &counted}) s->refresh();

        c.write(group, counted);
        for (const QString& recordSource : {all.recordSource(), group.recordSource()}) {
            DataSource again, fresh;
            auto other = Database::open(db.path);
            again.setDatabase(database.get());
            fresh.setDatabase(other.get());
            for (DataSource* s : {&again, &fresh}) {
                s->setRecordSource(recordSource);
                s->refresh();
            }
            EXPECT_EQ(names(again, 1), names(fresh, 1)) << recordSource.toStdString();
        }
    }
}

TEST(DataSource, RefreshMovesAndReadsByPosition) {
    TestDatabase db({}, {{"หิน", 5}, {"ทราย", 7}});
    auto database = Database::open(db.path);
    DataSource source;
    int notices = 0;
    QObject::connect(&source, &DataSource::repositioned, [&] { ++notices; });
    source.setDatabase(database.get());
    source.setRecordSource("data2");
    source.refresh();
    EXPECT_EQ(notices, 1);
    EXPECT_EQ(source.fieldPosition("name"), 0);
    EXPECT_EQ(source.fieldPosition("UNIT"), 1);
    ASSERT_TRUE(source.hasCurrent());
    EXPECT_EQ(source.field(0).toString(), "หิน");
    source.moveNext();
    EXPECT_EQ(source.field(1).toInt(), 7);
    source.moveNext();
    EXPECT_TRUE(source.pastTheEnd());
    EXPECT_THROW(source.field(0), DatabaseError);
    source.moveFirst();
    EXPECT_EQ(source.currentRow(), 0);
    EXPECT_EQ(notices, 4);
    source.close();
    EXPECT_FALSE(source.isOpen());
    EXPECT_TRUE(source.pastTheEnd());

    source.setRecordSource("select * from data2 where Unit > 100");
    source.refresh();
    EXPECT_TRUE(source.pastTheEnd());
    EXPECT_EQ(source.rowCount(), 0);
}

// A row is written back by what it holds, character for character: apostrophes are plain
// text, another letter case is another row, and of two equal rows the first in the
// table's order is the one changed.
TEST(DataSource, WritesGoToTheRowThatHoldsExactlyTheValues) {
    TestDatabase db({}, {{"cement", 1}, {"Cement", 2}, {"Joe's nails", 3}, {"Cement", 2}});
    auto database = Database::open(db.path);
    DataSource source;
    source.setDatabase(database.get());
    source.setRecordSource("data2");
    source.refresh();

    source.saveRow(3, {"Cement", 10});
    source.deleteRows({2});
    source.addRow({"O'Brien's '; DROP TABLE data2; --", 4});
    // The fourth row itself, not the first row equal to it: each row is found by its own key.
    const std::vector<QVariantList> expected = {
        {"cement", 1}, {"Cement", 2}, {"Cement", 10}, {"O'Brien's '; DROP TABLE data2; --", 4}};
    EXPECT_EQ(db.rows("data2"), expected);
}

TEST(DataSource, AManyRowDeleteIsAllOrNothing) {
    TestDatabase db({}, {{"a", 1}, {"b", 2}, {"c", 3}});
    auto database = Database::open(db.path);
    DataSource source;
    source.setDatabase(database.get());
    source.setRecordSource("data2");
    source.refresh();
    // Row "b" disappears behind the record set's back: the delete of a, b and c must fail whole.
    QSqlQuery(database->connection()).exec("DELETE FROM data2 WHERE Name = 'b'");
    EXPECT_THROW(source.deleteRows({0, 1, 2}), DatabaseError);
    EXPECT_EQ(db.rows("data2").size(), 2u);
    source.refresh();
    source.deleteRows({0, 1, 1});
    EXPECT_TRUE(db.rows("data2").empty());
}

// A file the program may not write: the writes fail loudly and the file stays as it was.
TEST(DataSource, AReadOnlyFileRefusesEveryWrite) {
    TestDatabase db({{0, "ปูน"}}, {{"ปูน", 5}});
    test::ReadOnlyFile readOnly(db.path);
    if (!readOnly.made()) GTEST_SKIP() << "this machine lets the test user write any file";
    {
        auto database = Database::open(db.path);
        DataSource source;
        source.setDatabase(database.get());
        source.setRecordSource("data2");
        source.refresh();
        EXPECT_THROW(source.addRow({"หิน", 1}), DatabaseError);
        EXPECT_THROW(source.saveRow(0, {"ปูน", 6}), DatabaseError);
        EXPECT_THROW(source.deleteRows({0}), DatabaseError);
    }
    readOnly.undo();
    const std::vector<QVariantList> unchanged = {{"ปูน", 5}};
    EXPECT_EQ(db.rows("data2"), unchanged);
}


// Another connection of this process holds the file exclusively for a while, from a thread of
// its own; the returned thread ends once it has let the file go.
std::thread holdExclusively(const QString& path, std::chrono::milliseconds time) {
    std::promise<void> held;
    std::future<void> holding = held.get_future();
    std::thread holder([path, time, held = std::move(held)]() mutable {
        sqlite3* other = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &other, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
        held.set_value();
        std::this_thread::sleep_for(time);
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    });
    holding.wait();
    return holder;
}

// A command's lock budget is the time it actually waited: time spent elsewhere in between (a
// message the user reads) takes nothing of it, so a later short lock is still waited out.
TEST(Database, TheLockBudgetCountsOnlyTimeWaited) {
    TestDatabase db({}, {{"ปูน", 5}});
    auto database = Database::open(db.path);
    const auto read = [&] { Statement(database->handle(), "SELECT count(*) FROM data2").run(); };
    database->newCommand();
    std::thread first = holdExclusively(db.path, std::chrono::milliseconds(300));
    EXPECT_NO_THROW(read());
    first.join();
    std::this_thread::sleep_for(std::chrono::milliseconds(Database::kLockWaitMs + 200));
    std::thread second = holdExclusively(db.path, std::chrono::milliseconds(300));
    EXPECT_NO_THROW(read()) << "a short lock later in the command was not waited for";
    second.join();
}

} // namespace
} // namespace vantor
