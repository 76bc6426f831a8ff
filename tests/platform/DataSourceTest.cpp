#include "TestDatabase.h"

#include "platform/data/DataSource.h"
#include "platform/data/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    const std::vector<QVariantList> expected = {
        {"cement", 1}, {"Cement", 10}, {"Cement", 2}, {"O'Brien's '; DROP TABLE data2; --", 4}};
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

} // namespace
} // namespace vantor
