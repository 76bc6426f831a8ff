// The materials file as other programs leave it: quantities stored as decimals or text, names
// in the old single-byte Thai encoding or as bytes, a field named rowid, views and tables
// without rowid, a name counted by another program a moment ago, a trigger that takes back the
// row just added, a reader holding the file, and the file moved, removed or replaced while the
// window is open. Each case is made by the real sqlite3 tool. After every command both lists
// and the counters equal a fresh read of the file, the whole file changed by the intended rows
// only, and each message names the true cause.
#include "MaterialsWindow.h"
#include "TestDatabase.h"

#include "common/Numbers.h"
#include "hub/Materials.h"
#include "platform/data/Statement.h"
#include "platform/data/ThaiCollation.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

// Thai in failure messages, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantor {
namespace {

namespace mt = materials_texts;
using test::TestDatabase;
using Window = test::MaterialsWindow;

QString padded(const QString& name) { return catalogueName(name); }

// The whole file as the sqlite3 tool dumps it: its schema and every row, a line each (none
// when there is no file: the tool would make one).
QStringList dumped(const QString& path) {
    if (!QFileInfo::exists(path)) return {};
    QStringList lines = test::sqliteTool(path, ".dump").value_or(QString()).split('\n', Qt::SkipEmptyParts);
    lines.removeAll("BEGIN TRANSACTION;");
    lines.removeAll("COMMIT;");
    return lines;
}

// What a command did to the file: the lines that left it ("-") and came into it ("+").
QStringList changesOf(const QStringList& before, QStringList after) {
    QStringList changes;
    for (const QString& line : before)
        if (!after.removeOne(line)) changes << "-" + line;
    for (const QString& line : after) changes << "+" + line;
    return changes;
}

// The changes a step must make: each line exactly, or, ending in "*", any line that begins so.
void expectChanges(QStringList actual, const QStringList& expected) {
    bool all = actual.size() == expected.size();
    for (const QString& line : expected) {
        const bool prefix = line.endsWith('*');
        const auto found = std::find_if(actual.begin(), actual.end(), [&](const QString& a) {
            return prefix ? a.startsWith(line.chopped(1)) : a == line;
        });
        if (found == actual.end()) all = false;
        else actual.erase(found);
    }
    EXPECT_TRUE(all && actual.isEmpty()) << "the file changed otherwise than meant; left over: "
                                         << actual.join("\n").toStdString() << "\nmeant: " << expected.join("\n").toStdString();
}

// The lists and counters as a fresh read of the file shows them, on a connection of its own.
struct FreshLists {
    QStringList catalogue, counted;
    QString count, sum;
};

std::vector<std::vector<StoredValue>> readAll(sqlite3* db, const QString& select) {
    std::vector<std::vector<StoredValue>> rows;
    try {
        Statement statement(db, select);
        while (statement.step()) {
            std::vector<StoredValue> row;
            for (int i = 0; i < statement.columns(); ++i) row.push_back(statement.stored(i));
            rows.push_back(std::move(row));
        }
    } catch (const DatabaseError&) {
        rows.clear();  // no table: no rows
    }
    return rows;
}

FreshLists freshRead(const QString& path, int group) {
    FreshLists fresh;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return {{}, {}, "0", "0"};
    }
    sqlite3_busy_timeout(db, 10000);
    auto catalogue = readAll(db, "SELECT code, name FROM data1" +
                                     (group == kAllGroups ? QString() : QStringLiteral(" WHERE code = %1").arg(group)));
    std::stable_sort(catalogue.begin(), catalogue.end(), [](const auto& a, const auto& b) {
        if (a[1].isNull() || b[1].isNull()) return a[1].isNull() && !b[1].isNull();
        return compareThai(a[1].shown().toString(), b[1].shown().toString()) < 0;
    });
    for (const auto& row : catalogue) fresh.catalogue << row[0].shown().toString() + "|" + row[1].shown().toString();
    __int128 total = 0;
    bool whole = true;
    const auto counted = readAll(db, "SELECT Name, Unit FROM data2");
    for (const auto& row : counted) {
        fresh.counted << row[0].shown().toString() + "|" + quantityText(row[1].shown());
        // A text the engine would store as a whole number counts as that number.
        const QVariant quantity = asIntegerAffinity(row[1].shown());
        if (quantity.typeId() == QMetaType::LongLong) total += quantity.toLongLong();
        else if (!quantity.isNull()) whole = false;
    }
    sqlite3_close(db);
    fresh.count = GroupedNumberText(static_cast<std::int64_t>(counted.size()));
    fresh.sum = !whole ? QStringLiteral(" ") : total > INT64_MAX ? QString() : GroupedNumberText(static_cast<std::int64_t>(total));
    return fresh;
}

// What a list shows, row by row, in the same form.
QStringList listed(const DataSource& source) {
    const bool catalogue = source.fieldPosition(kCodeField) >= 0;
    QStringList lines;
    for (int row = 0; row < source.rowCount(); ++row) {
        if (source.readState(row) != DataSource::RowState::Read) {
            lines << QStringLiteral("(row %1 not read)").arg(row);
            continue;
        }
        lines << (catalogue ? source.value(row, kCodeField).toString() + "|" + source.value(row, kNameField).toString()
                            : source.value(row, kCountedNameField).toString() + "|" + quantityText(source.value(row, kUnitField)));
    }
    return lines;
}

void expectListsAreTheFile(Window& run, const QString& path) {
    Materials& m = run.materials;
    const FreshLists fresh = freshRead(path, m.CurrentGroup);
    if (!m.isOpen()) {
        EXPECT_EQ(m.dat1.rowCount(), 0) << "a list of a file no longer open is shown";
        EXPECT_EQ(m.dat2.rowCount(), 0) << "a list of a file no longer open is shown";
        EXPECT_EQ(run.count, "0") << "the counters of a file no longer open are shown";
        EXPECT_EQ(run.sum, "0") << "the counters of a file no longer open are shown";
        return;
    }
    EXPECT_EQ(listed(m.dat1), fresh.catalogue);
    EXPECT_EQ(listed(m.dat2), fresh.counted);
    EXPECT_EQ(run.count, fresh.count);
    if (!fresh.sum.isNull()) {
        EXPECT_EQ(run.sum, fresh.sum);
    }
}

// The row of a list whose field holds exactly these stored bytes.
int rowHolding(const DataSource& source, const QString& field, const QByteArray& bytes) {
    for (int row = 0; row < source.rowCount(); ++row)
        if (source.stored(row, source.fieldPosition(field)).bytes == bytes) return row;
    ADD_FAILURE() << "no row holds the bytes " << bytes.toHex().toStdString();
    return -1;
}

// A step: another program's change (empty: none), then one command of the window, the texts
// its messages hold (one each, in order) and the dump lines it must take out of and put into
// the file (nothing else may change).
struct Step {
    const char* what;
    std::function<void(const QString& path)> otherProgram;
    std::function<void(Window&)> command;
    QStringList messages;
    QStringList changes;
    // The command ran while another program held the file: its lists could not show it.
    bool held = false;
};

std::function<void(const QString&)> sql(const QString& text) {
    return [text](const QString& path) { ASSERT_TRUE(test::sqliteTool(path, text)); };
}

// A second file of the program's schema with other rows, made beside the first.
QString otherFile(const QString& path, const QString& name, const QString& encoding = "UTF-16") {
    const QString other = QFileInfo(path).dir().filePath(name);
    QFile::remove(other);
    QString schema = test::schemaScript();
    schema.replace("PRAGMA encoding = 'UTF-16'", "PRAGMA encoding = '" + encoding + "'");
    // A first line break: a script that begins with "--" would be taken for an option.
    EXPECT_TRUE(test::sqliteTool(other, "\n" + schema + "; INSERT INTO data1 VALUES (0, 'แฟ้มใหม่');"
                                                               "INSERT INTO data2 VALUES ('แฟ้มใหม่', 3)"));
    return other;
}

struct Case {
    const char* what;
    QString before;  // SQL the sqlite3 tool runs on the file before the window opens
    std::vector<Step> steps;
    QStringList loadMessages = {};
    QString encoding = "UTF-16";  // the file's text encoding, as the sqlite3 tool makes it
};

void runCase(const Case& c) {
    SCOPED_TRACE(c.what);
    TestDatabase db({{0, padded("ปูน")}, {0, padded("ทราย")}, {0, padded("หิน")}, {1, padded("เหล็ก")}}, {{"ปูน", 5}, {"หิน", 7}});
    if (c.encoding != "UTF-16") {
        // The same rows in a file of another encoding, made by the sqlite3 tool.
        const QString rows = test::sqliteTool(db.path, ".dump data1 data2").value_or(QString());
        ASSERT_TRUE(QFile::remove(db.path));
        ASSERT_TRUE(test::sqliteTool(db.path, "PRAGMA encoding = '" + c.encoding + "';" + rows));
    }
    if (!c.before.isEmpty()) {
        ASSERT_TRUE(test::sqliteTool(db.path, c.before));
    }
    Window run(db.path);
    const QStringList loaded = run.dialogs.messages();
    ASSERT_EQ(loaded.size(), c.loadMessages.size()) << loaded.join("\n").toStdString();
    for (int i = 0; i < loaded.size(); ++i) EXPECT_TRUE(loaded[i].contains(c.loadMessages[i])) << loaded[i].toStdString();
    expectListsAreTheFile(run, db.path);
    for (const Step& step : c.steps) {
        SCOPED_TRACE(step.what);
        if (step.otherProgram) step.otherProgram(db.path);
        const QStringList before = dumped(db.path);
        run.dialogs.calls.clear();
        step.command(run);
        EXPECT_TRUE(run.dialogs.handlerFaults().isEmpty());
        const QStringList messages = run.dialogs.messages();
        EXPECT_EQ(messages.size(), step.messages.size()) << messages.join("\n").toStdString();
        for (int i = 0; i < std::min(messages.size(), step.messages.size()); ++i)
            EXPECT_TRUE(messages[i].contains(step.messages[i])) << messages[i].toStdString() << "\nlacks " << step.messages[i].toStdString();
        expectChanges(changesOf(before, dumped(db.path)), step.changes);
        if (!step.held) expectListsAreTheFile(run, db.path);
    }
}

// Commands of the window.
auto count(const QString& name, const QString& quantity) {
    return [=](Window& run) { run.materials.addCounted(name, quantity); };
}
auto deleteCounted(int row) {
    return [=](Window& run) { run.materials.deleteCountedRows({row}); };
}
auto addName(const QString& name) {
    return [=](Window& run) {
        run.dialogs.inputs = {name};
        run.materials.addCatalogueName();
    };
}
auto deleteName(int row) {
    return [=](Window& run) {
        run.materials.dat1.moveTo(row);
        run.dialogs.answers = {true};
        run.materials.deleteCatalogueName();
    };
}
auto showGroup(int group) {
    return [=](Window& run) { run.materials.chooseGroup(group); };
}

QString counted(const QString& name, const QString& unit) { return "INSERT INTO data2 VALUES('" + name + "'," + unit + ");"; }
QString named(int code, const QString& name) { return QStringLiteral("INSERT INTO data1 VALUES(%1,'%2');").arg(code).arg(padded(name)); }

const QString kNotWhole = "ซึ่งไม่ใช่จำนวนเต็ม";
const QString kNoKey = "จึงไม่มีรหัสแถวที่ใช้หารายการได้";
const QString kReplaced = "ถูกย้าย ลบ หรือแทนที่ด้วยแฟ้มอื่น";

// Quantities another program stored as decimals, text, nothing or numbers past 64 bits.
TEST(FileAsLeft, QuantitiesAreKeptAsStored) {
    const Case cases[] = {
        {"a decimal quantity",
         "UPDATE data2 SET Unit = 2.5 WHERE Name = 'ปูน'",
         {{"an add onto it", {}, count("ปูน", "1"), {"จำนวนของ 'ปูน' ในแฟ้มคือ 2.5 " + kNotWhole}, {}},
          {"an add of another name", {}, count("ทราย", "4"), {}, {"+" + counted("ทราย", "4")}},
          {"its delete", {}, deleteCounted(0), {}, {"-" + counted("ปูน", "2.5")}}},
         {"จำนวนของ 'ปูน' ในแฟ้มคือ 2.5 " + kNotWhole}},
        {"a text quantity",
         "UPDATE data2 SET Unit = 'abc' WHERE Name = 'ปูน'",
         {{"an add onto it", {}, count("ปูน", "1"), {"จำนวนของ 'ปูน' ในแฟ้มคือ 'abc' " + kNotWhole}, {}},
          {"its delete", {}, deleteCounted(0), {}, {"-" + counted("ปูน", "'abc'")}}},
         {"'abc' " + kNotWhole}},
        {"no quantity",
         "UPDATE data2 SET Unit = NULL WHERE Name = 'ปูน'",
         {{"an add onto it", {}, count("ปูน", "3"), {}, {"-" + counted("ปูน", "NULL"), "+" + counted("ปูน", "3")}}}},
        {"a quantity past 64 bits",
         "UPDATE data2 SET Unit = 9.3e18 WHERE Name = 'ปูน'",
         {{"an add onto it", {}, count("ปูน", "1"), {"ในแฟ้มคือ 9.3E+18 เมื่อรวมแล้วจะเกิน 2,147,483,647"}, {}},
          {"an add of another name", {}, count("ทราย", "4"), {}, {"+" + counted("ทราย", "4")}},
          {"its delete", {}, deleteCounted(0), {}, {"-" + counted("ปูน", "9300000000000000000.1")}}},
         {"ในแฟ้มคือ 9.3E+18 ซึ่งเกินกว่าที่โปรแกรมนับได้"}},
        {"the largest quantity a number holds",
         "UPDATE data2 SET Unit = 1e308 WHERE Name = 'ปูน'",
         {{"an add onto it", {}, count("ปูน", "1"), {"ในแฟ้มคือ 1E+308 เมื่อรวมแล้วจะเกิน 2,147,483,647"}, {}}},
         {"ในแฟ้มคือ 1E+308 ซึ่งเกินกว่าที่โปรแกรมนับได้"}},
        {"a decimal quantity beside a total near the counters' limit",
         "UPDATE data2 SET Unit = 2147483000 WHERE Name = 'หิน'; INSERT INTO data2 VALUES ('ครึ่ง', 2.5)",
         {{"an add past the limit while no total is shown", {}, count("ทราย", "9999"), {mt::kTotalTooLarge}, {}},
          {"the decimal row deleted", {}, deleteCounted(2), {}, {"-" + counted("ครึ่ง", "2.5")}},
          {"an add up to the limit", {}, count("ทราย", "642"), {}, {"+" + counted("ทราย", "642")}}},
         {"2.5 " + kNotWhole}},
        {"two quantities past what the program writes, their sum within it",
         "UPDATE data2 SET Unit = 9223372036854775000 WHERE Name = 'ปูน';"
         "UPDATE data2 SET Unit = -9223372036854775000 WHERE Name = 'หิน'",
         {{"an add past 64 bits", {}, count("ปูน", "1000"), {"ในแฟ้มคือ 9,223,372,036,854,775,000 เมื่อรวมแล้วจะเกิน"}, {}},
          {"an add within 64 bits", {}, count("ปูน", "1"), {"ในแฟ้มคือ 9,223,372,036,854,775,000 เมื่อรวมแล้วจะเกิน"}, {}},
          {"an add of another name", {}, count("ทราย", "1"), {}, {"+" + counted("ทราย", "1")}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// Two rows of the largest whole number: their sum passes 64 bits, and the counters say they
// cannot count it rather than wrap.
TEST(FileAsLeft, CountersNeverWrap) {
    TestDatabase db({}, {{"ปูน", INT64_MAX}, {"หิน", INT64_MAX}});
    Window run(db.path);
    EXPECT_EQ(run.dialogs.messages(), QStringList{mt::kCountersTooLarge});
    EXPECT_EQ(run.count, "2");
    EXPECT_EQ(run.sum, "18,446,744,073,709,551,614");
    const QStringList before = dumped(db.path);
    run.dialogs.calls.clear();
    run.materials.addCounted("ปูน", "1");
    EXPECT_EQ(run.dialogs.messages(), QStringList{mt::kCountersTooLarge});
    EXPECT_EQ(dumped(db.path), before);
}

// A field named rowid (or all three names of the key), a view, a table without rowid.
TEST(FileAsLeft, EveryRowIsFoundByItsOwnKey) {
    const QString viewOfCatalogue =
        "ALTER TABLE data1 RENAME TO catalogue; CREATE VIEW data1 AS SELECT code, name FROM catalogue;"
        "CREATE TRIGGER data1_add INSTEAD OF INSERT ON data1 BEGIN INSERT INTO catalogue VALUES (NEW.code, NEW.name); END;"
        "CREATE TRIGGER data1_delete INSTEAD OF DELETE ON data1 BEGIN DELETE FROM catalogue WHERE name = OLD.name; END";
    const QString viewOfCounted =
        "ALTER TABLE data2 RENAME TO counted; CREATE VIEW data2 AS SELECT Name, Unit FROM counted;"
        "CREATE TRIGGER data2_add INSTEAD OF INSERT ON data2 BEGIN INSERT INTO counted VALUES (NEW.Name, NEW.Unit); END";
    const Case cases[] = {
        {"a field named rowid in the counted list",
         "ALTER TABLE data2 ADD COLUMN rowid INTEGER DEFAULT 0",
         {{"a merge", {}, count("ปูน", "1"), {}, {"-INSERT INTO data2 VALUES('ปูน',5,0);", "+INSERT INTO data2 VALUES('ปูน',6,0);"}},
          {"a delete", {}, deleteCounted(1), {}, {"-INSERT INTO data2 VALUES('หิน',7,0);"}}}},
        {"a field named rowid in the catalogue, two names alike",
         "ALTER TABLE data1 ADD COLUMN rowid INTEGER DEFAULT 0;" + named(0, "ทราย").replace(");", ",0);"),
         {{"the second of two alike deleted", {}, deleteName(1), {},
           {"-INSERT INTO data1 VALUES(0,'" + padded("ทราย") + "',0);"}},
          {"a name added", {}, addName("ใหม่"), {}, {"+INSERT INTO data1 VALUES(0,'" + padded("ใหม่") + "',0);"}}}},
        {"fields named rowid, _rowid_ and oid",
         "ALTER TABLE data1 ADD COLUMN rowid; ALTER TABLE data1 ADD COLUMN _rowid_; ALTER TABLE data1 ADD COLUMN oid",
         {{"a delete", {}, deleteName(0), {"ตาราง data1 ในแฟ้มฐานข้อมูลรายการวัสดุ"}, {}},
          {"a delete again", {}, deleteName(0), {"มีช่องข้อมูลชื่อ rowid, _rowid_ และ oid ครบทั้งสามชื่อ " + kNoKey}, {}},
          {"an add", {}, addName("ใหม่"), {kNoKey}, {}}}},
        {"the catalogue a view",
         viewOfCatalogue,
         {{"an add", {}, addName("ใหม่"), {"ตาราง data1 ในแฟ้มฐานข้อมูลรายการวัสดุ"}, {}},
          {"a delete", {}, deleteName(0), {"เป็นวิว (view)"}, {}},
          {"all groups", {}, showGroup(kAllGroups), {}, {}}}},
        {"the counted list a view",
         viewOfCounted,
         {{"an add", {}, count("ปูน", "1"), {"ตาราง data2 ในแฟ้มฐานข้อมูลรายการวัสดุ"}, {}},
          {"a delete", {}, deleteCounted(0), {"เป็นวิว (view)"}, {}}}},
        {"the catalogue without rowid",
         "CREATE TABLE n (code INTEGER, name TEXT, PRIMARY KEY (code, name)) WITHOUT ROWID;"
         "INSERT INTO n SELECT code, name FROM data1; DROP TABLE data1; ALTER TABLE n RENAME TO data1",
         {{"a delete", {}, deleteName(0), {"เป็นตารางแบบ WITHOUT ROWID"}, {}},
          {"an add", {}, addName("ใหม่"), {"เป็นตารางแบบ WITHOUT ROWID"}, {}}}},
        {"the counted list without rowid",
         "CREATE TABLE n (Name TEXT PRIMARY KEY, Unit INTEGER) WITHOUT ROWID;"
         "INSERT INTO n SELECT Name, Unit FROM data2; DROP TABLE data2; ALTER TABLE n RENAME TO data2",
         {{"an add", {}, count("ปูน", "1"), {"ตาราง data2 ในแฟ้มฐานข้อมูลรายการวัสดุ"}, {}},
          {"a delete", {}, deleteCounted(0), {"เป็นตารางแบบ WITHOUT ROWID"}, {}}}},
        {"a field named rowid added while the list is shown",
         "",
         {{"the second name deleted", sql("ALTER TABLE data1 ADD COLUMN rowid INTEGER DEFAULT 0"), deleteName(1), {},
           {"-INSERT INTO data1 VALUES(0,'" + padded("ปูน") + "',0);"}},
          {"a merge", sql("ALTER TABLE data2 ADD COLUMN oid INTEGER DEFAULT 0"), count("หิน", "1"), {},
           {"-INSERT INTO data2 VALUES('หิน',7,0);", "+INSERT INTO data2 VALUES('หิน',8,0);"}}}},
        {"a trigger of another program that writes a text in double quotes",
         "CREATE TABLE log (t); CREATE TRIGGER t AFTER DELETE ON data1 BEGIN INSERT INTO log VALUES (\"ลบแล้ว\"); END;"
         "CREATE TRIGGER u AFTER INSERT ON data2 BEGIN INSERT INTO log VALUES (\"เพิ่มแล้ว\"); END",
         {{"a delete", {}, deleteName(0), {}, {"-" + named(0, "ทราย"), "+INSERT INTO log VALUES('ลบแล้ว');"}},
          {"an add", {}, count("ทราย", "1"), {}, {"+" + counted("ทราย", "1"), "+INSERT INTO log VALUES('เพิ่มแล้ว');"}}}},
        {"a rule that passes over the delete of one of two rows",
         "CREATE TRIGGER keep BEFORE DELETE ON data2 WHEN OLD.Name = 'หิน' BEGIN SELECT RAISE(IGNORE); END",
         {{"both deleted at once", {}, [](Window& run) { run.materials.deleteCountedRows({0, 1}); },
           {"ไม่รับการเปลี่ยนแปลงนี้"}, {}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// A field named rowid in a catalogue long enough to be ordered on several threads, stored or
// generated from the group (ten values for 5,000 rows): each name gets a key of its own, and
// "All" lists every row as the file holds it.
TEST(FileAsLeft, ALongCatalogueWithARowidFieldIsOrderedRowByRow) {
    for (const char* field : {"rowid INTEGER DEFAULT 7", "rowid INTEGER GENERATED ALWAYS AS (code) VIRTUAL"}) {
        SCOPED_TRACE(field);
        std::vector<TestDatabase::CatalogueRow> catalogue;
        for (int i = 0; i < 5000; ++i) catalogue.push_back({i % 10, padded(QStringLiteral("วัสดุ %1").arg(4999 - i, 4, 10, QLatin1Char('0')))});
        TestDatabase db(catalogue, {});
        ASSERT_TRUE(test::sqliteTool(db.path, QStringLiteral("ALTER TABLE data1 ADD COLUMN ") + field));
        Window run(db.path);
        run.materials.prepareAllGroups();
        run.materials.chooseGroup(kAllGroups);
        EXPECT_TRUE(run.dialogs.messages().isEmpty());
        expectListsAreTheFile(run, db.path);
        // The last name deleted goes to that row alone.
        const QStringList before = dumped(db.path);
        run.dialogs.answers = {true};
        run.materials.dat1.moveTo(4999);
        run.materials.deleteCatalogueName();
        EXPECT_EQ(changesOf(before, dumped(db.path)).size(), 1);
        expectListsAreTheFile(run, db.path);
    }
}

// Names stored in the old single-byte Thai encoding, as another program's CAST of its bytes to
// text leaves them (this file is UTF-16: the engine keeps them as a lone half of a UTF-16
// pair, no valid text), or stored as bytes: they are shown, sorted, deleted and merged like any
// other, and a merge keeps the bytes stored.
TEST(FileAsLeft, NamesInOtherBytesAreWrittenAsStored) {
    const auto bytesOf = [](Window& run, const char* select) {
        return QByteArray::fromHex(test::sqliteTool(run.materials.database()->path(), select).value_or(QString()).trimmed().toLatin1());
    };
    const Case cases[] = {
        {"a catalogue name in the single-byte encoding",
         "INSERT INTO data1 VALUES (0, CAST(x'bbd9b9' AS TEXT))",
         {{"its delete", {},
           [&](Window& run) {
               const QByteArray stored = bytesOf(run, "SELECT hex(CAST(name AS BLOB)) FROM data1 WHERE name NOT LIKE '% '");
               deleteName(rowHolding(run.materials.dat1, kNameField, stored))(run);
           },
           {}, {"-INSERT INTO data1 VALUES(0,*"}}}},
        {"a counted name in the single-byte encoding",
         "INSERT INTO data2 VALUES (CAST(x'bbd9b9b9' AS TEXT), 77)",
         {{"a merge onto it", {},
           [&](Window& run) {
               const QByteArray stored = bytesOf(run, "SELECT hex(CAST(Name AS BLOB)) FROM data2 WHERE Unit = 77");
               const int row = rowHolding(run.materials.dat2, kCountedNameField, stored);
               run.materials.addCounted(run.materials.dat2.value(row, kCountedNameField).toString(), "2");
               EXPECT_EQ(bytesOf(run, "SELECT hex(CAST(Name AS BLOB)) FROM data2 WHERE Unit = 79"), stored) << "the merge changed the name";
           },
           {}, {"-INSERT INTO data2 VALUES(*", "+INSERT INTO data2 VALUES(*"}},
          {"its delete", {},
           [&](Window& run) {
               const QByteArray stored = bytesOf(run, "SELECT hex(CAST(Name AS BLOB)) FROM data2 WHERE Unit = 79");
               deleteCounted(rowHolding(run.materials.dat2, kCountedNameField, stored))(run);
           },
           {}, {"-INSERT INTO data2 VALUES(*"}}}},
        {"a counted name in the single-byte encoding, in a UTF-8 file",
         "INSERT INTO data2 VALUES (CAST(x'bbd9b9' AS TEXT), 77)",
         {{"a merge onto it", {},
           [&](Window& run) {
               const int row = rowHolding(run.materials.dat2, kCountedNameField, QByteArray("\xbb\xd9\xb9"));
               run.materials.addCounted(run.materials.dat2.value(row, kCountedNameField).toString(), "2");
               EXPECT_EQ(bytesOf(run, "SELECT hex(CAST(Name AS BLOB)) FROM data2 WHERE Unit = 79"), "\xbb\xd9\xb9");
           },
           {}, {"-INSERT INTO data2 VALUES(*", "+INSERT INTO data2 VALUES(*"}},
          {"its delete", {},
           [&](Window& run) { deleteCounted(rowHolding(run.materials.dat2, kCountedNameField, QByteArray("\xbb\xd9\xb9")))(run); },
           {}, {"-INSERT INTO data2 VALUES(*"}}},
         {},
         "UTF-8"},
        {"a catalogue name stored as UTF-8 bytes sorts as its text",
         "INSERT INTO data1 VALUES (0, x'" + QStringLiteral("ขวาน").toUtf8().toHex() + "')",
         {{"its delete", {},
           [&](Window& run) {
               EXPECT_EQ(rowHolding(run.materials.dat1, kNameField, QStringLiteral("ขวาน").toUtf8()), 0);
               deleteName(0)(run);
           },
           {}, {"-INSERT INTO data1 VALUES(0,X'" + QStringLiteral("ขวาน").toUtf8().toHex() + "');"}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// Checks made on the file at the moment of the write, not on the list as last read.
TEST(FileAsLeft, ChecksAreMadeOnTheFile) {
    QString full;
    for (int i = 0; i < 199; ++i) full += QStringLiteral("INSERT INTO data2 VALUES ('แถว %1', 1);").arg(i);
    const Case cases[] = {
        {"another program counts the name being added",
         "",
         {{"the add merges into its row", sql("INSERT INTO data2 VALUES ('ทราย', 5)"), count("ทราย", "3"), {},
           {"-" + counted("ทราย", "5"), "+" + counted("ทราย", "8")}}}},
        {"another program empties the full list",
         full,
         {{"the list is full", {}, count("ใหม่", "1"), {mt::kListFull}, {}},
          {"an add once emptied", sql("DELETE FROM data2"), count("ใหม่", "1"), {}, {"+" + counted("ใหม่", "1")}}}},
        {"another program adds the catalogue name being added",
         "",
         {{"the add finds it", sql(named(0, "ใหม่")), addName("ใหม่"), {mt::kDuplicate}, {}}}},
        {"another program drops the counted list",
         "",
         {{"an add", sql("DROP TABLE data2"), count("ปูน", "1"), {"ไม่มีตาราง data2"}, {}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// Triggers of the file that take away or change the row just added.
TEST(FileAsLeft, AnAddIsReadBack) {
    const Case cases[] = {
        {"a trigger deleting the new row",
         "CREATE TRIGGER t AFTER INSERT ON data2 BEGIN DELETE FROM data2 WHERE rowid = NEW.rowid; END",
         {{"an add", {}, count("ทราย", "1"), {"ไม่ได้บันทึก 'ทราย'"}, {}}}},
        {"a trigger renaming the new row",
         "CREATE TRIGGER t AFTER INSERT ON data2 BEGIN UPDATE data2 SET Name = NEW.Name || ' (แก้)' WHERE rowid = NEW.rowid; END",
         {{"an add", {}, count("ทราย", "1"), {"ไม่ได้บันทึก 'ทราย'"}, {}}}},
        {"a trigger deleting the new catalogue name",
         "CREATE TRIGGER t AFTER INSERT ON data1 BEGIN DELETE FROM data1 WHERE rowid = NEW.rowid; END",
         {{"an add", {}, addName("ใหม่"), {"ไม่ได้บันทึก 'ใหม่'"}, {}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// A field another program drops after the list was read is named as missing (never taken for a
// text and the row called gone); the list read again, the command then goes through.
TEST(FileAsLeft, ADroppedFieldIsNamed) {
    const Case c{"a dropped field",
                 "ALTER TABLE data2 ADD COLUMN note TEXT DEFAULT 'x'",
                 {{"a delete", sql("ALTER TABLE data2 DROP COLUMN note"), deleteCounted(0), {"ไม่มีช่องข้อมูล note"}, {}},
                  {"the delete again", {}, deleteCounted(0), {}, {"-" + counted("ปูน", "5")}}}};
    runCase(c);
}

// The file moved, removed, replaced or restored while the window is open: the command names
// it, the lists close, and the next list command opens the file at the path afresh.
TEST(FileAsLeft, AFileReplacedIsOpenedAfresh) {
    const auto moveAway = [](const QString& path) { ASSERT_TRUE(QFile::rename(path, path + ".moved")); };
    const auto remove = [](const QString& path) { ASSERT_TRUE(QFile::remove(path)); };
    const auto replace = [](const QString& path) {
        const QString other = otherFile(path, "new.db");
        ASSERT_EQ(std::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    };
    const auto restore = [](const QString& path) {
        const QString other = otherFile(path, "backup.db");
        ASSERT_TRUE(test::sqliteTool(path, ".restore '" + other + "'"));
    };
    const auto restoreOtherEncoding = [](const QString& path) {
        const QString other = otherFile(path, "backup8.db", "UTF-8");
        ASSERT_TRUE(test::sqliteTool(path, ".restore '" + other + "'"));
    };
    const auto moveBack = [](const QString& path) { ASSERT_TRUE(QFile::rename(path + ".moved", path)); };
    const Case cases[] = {
        {"moved away and back",
         "",
         {{"an add", moveAway, count("ปูน", "1"), {kReplaced}, {}},
          {"the next command", {}, showGroup(0), {"ไม่พบแฟ้มฐานข้อมูลรายการวัสดุ"}, {}},
          {"once back", moveBack, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}}}},
        {"removed", "", {{"a delete", remove, deleteCounted(0), {kReplaced}, {}}}},
        {"replaced",
         "",
         {{"an add", replace, count("ปูน", "1"), {kReplaced}, {}},
          {"the next command", {}, showGroup(0), {}, {}},
          {"an add to the new file", {}, count("แฟ้มใหม่", "1"), {},
           {"-" + counted("แฟ้มใหม่", "3"), "+" + counted("แฟ้มใหม่", "4")}}}},
        {"restored from a backup",
         "",
         {{"an add", restore, count("แฟ้มใหม่", "1"), {}, {"-" + counted("แฟ้มใหม่", "3"), "+" + counted("แฟ้มใหม่", "4")}},
          {"group 0", {}, showGroup(0), {}, {}}}},
        {"restored from a backup of another text encoding",
         "",
         {{"an add", restoreOtherEncoding, count("แฟ้มใหม่", "1"), {kReplaced}, {}},
          {"the next command", {}, count("แฟ้มใหม่", "1"), {}, {"-" + counted("แฟ้มใหม่", "3"), "+" + counted("แฟ้มใหม่", "4")}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// A reader holds the file while a delete commits: the delete waits, then names the lock, and
// nothing is deleted.
TEST(FileAsLeft, AReaderHoldingTheFileIsNamedAsALock) {
    TestDatabase db({}, {{"ปูน", 5}, {"หิน", 7}});
    Window run(db.path);
    const QStringList before = dumped(db.path);
    {
        test::LockedByAnotherProgram reader(db.path, test::LockedByAnotherProgram::kReader);
        ASSERT_TRUE(reader.locked());
        run.materials.deleteCountedRows({0});
        const QStringList messages = run.dialogs.messages();
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].contains("ถูกโปรแกรมอื่นล็อกไว้")) << messages[0].toStdString();
    }
    EXPECT_EQ(dumped(db.path), before);
    expectListsAreTheFile(run, db.path);
}

// Opened while another program held it locked, then its catalogue renamed away and back: the
// commands name the missing table, then work again.
TEST(FileAsLeft, ATableRenamedAwayAndBackWorksAgain) {
    TestDatabase db({{0, padded("ปูน")}}, {{"ปูน", 5}});
    std::optional<Window> run;
    {
        test::LockedByAnotherProgram lock(db.path);
        ASSERT_TRUE(lock.locked());
        run.emplace(db.path);
    }
    ASSERT_TRUE(test::sqliteTool(db.path, "ALTER TABLE data1 RENAME TO away"));
    run->dialogs.calls.clear();
    run->materials.chooseGroup(0);
    ASSERT_EQ(run->dialogs.messages().size(), 1);
    EXPECT_TRUE(run->dialogs.messages()[0].contains("ไม่มีตาราง data1"));
    ASSERT_TRUE(test::sqliteTool(db.path, "ALTER TABLE away RENAME TO data1"));
    run->dialogs.calls.clear();
    run->materials.addCounted("ปูน", "1");
    EXPECT_TRUE(run->dialogs.messages().isEmpty()) << run->dialogs.messages().join("\n").toStdString();
    expectListsAreTheFile(*run, db.path);
    EXPECT_EQ(freshRead(db.path, 0).counted, QStringList{"ปูน|6"});
}


// While another program holds the file, the checks of the boxes come first, in their order,
// and need no file; an add that passes them names the lock once.
TEST(FileAsLeft, TheBoxesAreCheckedBeforeTheFileIsWaitedFor) {
    TestDatabase db({}, {{"ปูน", 5}});
    Window run(db.path);
    test::LockedByAnotherProgram lock(db.path);
    ASSERT_TRUE(lock.locked());
    const struct {
        QString name, quantity, message;
    } cases[] = {{"", "5", mt::kNoItem}, {"ปูน", "0", mt::kQuantityRange}, {"", "?", mt::kNoItem}};
    for (const auto& c : cases) {
        run.dialogs.calls.clear();
        run.materials.addCounted(c.name, c.quantity);
        EXPECT_EQ(run.dialogs.messages(), QStringList{c.message});
    }
    run.dialogs.calls.clear();
    run.materials.addCounted("ปูน", "1");
    ASSERT_EQ(run.dialogs.messages().size(), 1);
    EXPECT_TRUE(run.dialogs.messages()[0].contains("ถูกโปรแกรมอื่นล็อกไว้")) << run.dialogs.messages()[0].toStdString();
}


// A command acts only on the row the user picked, as the list showed it, whatever re-read came
// between: the row is found again by its key and values, or the command says it is gone.
TEST(FileAsLeft, ACommandActsOnlyOnTheRowPicked) {
    const QString beyondCounters = "DELETE FROM data2; INSERT INTO data2 VALUES ('A', 10), ('B', 20), ('C', 30), "
                                   "('ใหญ่', 9223372036854775807)";
    const auto questionNames = [](const QString& name) {
        return [name](Window& run) {
            run.dialogs.answers = {true};
            run.materials.deleteCurrentCounted();
            const auto question = std::find_if(run.dialogs.calls.begin(), run.dialogs.calls.end(),
                                               [](const ScriptedDialogs::Call& call) { return call.kind == "question"; });
            ASSERT_NE(question, run.dialogs.calls.end()) << "no question before the delete";
            EXPECT_EQ(question->text, mt::deleteQuestion(name));
        };
    };
    const auto moveAway = [](const QString& path) { ASSERT_TRUE(QFile::rename(path, path + ".moved")); };
    const auto moveBack = [](const QString& path) { ASSERT_TRUE(QFile::rename(path + ".moved", path)); };
    const Case cases[] = {
        {"rows selected whole, then the list read again past other rows gone",
         beyondCounters,
         {{"B selected by its row selector", {}, [](Window& run) { run.materials.dat2.setSelectedRows({1}); }, {}, {}},
          {"the Delete key after another program deleted A and the large row", sql("DELETE FROM data2 WHERE Name IN ('A', 'ใหญ่')"),
           [](Window& run) { run.materials.deleteCountedRows(run.materials.dat2.selectedRows()); }, {}, {"-" + counted("B", "20")}}},
         {mt::kCountersTooLarge}},
        {"the current row, then the list read again as its total became uncountable",
         beyondCounters,
         {{"B clicked", {}, [](Window& run) { run.materials.dat2.moveTo(1); }, {}, {}},
          {"the delete button after the large row became 2.5", sql("UPDATE data2 SET Unit = 2.5 WHERE Name = 'ใหญ่'"),
           questionNames("B"), {"2.5 " + kNotWhole}, {"-" + counted("B", "20")}}},
         {mt::kCountersTooLarge}},
        {"the picked row deleted by another program while the list is read again",
         beyondCounters,
         {{"B clicked", {}, [](Window& run) { run.materials.dat2.moveTo(1); }, {}, {}},
          {"the delete button after another program deleted B", sql("DELETE FROM data2 WHERE Name IN ('B', 'ใหญ่')"),
           [](Window& run) {
               run.dialogs.answers = {true};
               run.materials.deleteCurrentCounted();
           },
           {mt::kRowGone}, {}}},
         {mt::kCountersTooLarge}},
        {"the file moved away and back: nothing picked in the group shown since",
         "",
         {{"a group command while the file is away", moveAway, showGroup(1), {kReplaced}, {}},
          {"the catalogue's delete once it is back", moveBack,
           [](Window& run) {
               run.dialogs.answers = {true};
               run.materials.deleteCatalogueName();
           },
           {mt::kNoCatalogueItem}, {}}}},
        {"rows picked in both lists, then fields added to both tables",
         "",
         {{"หิน clicked in each list", {}, [](Window& run) {
               run.materials.dat1.moveTo(2);
               run.materials.dat2.moveTo(1);
           }, {}, {}},
          {"the list printout after another program added a field to each table",
           sql("ALTER TABLE data2 ADD COLUMN note TEXT; ALTER TABLE data1 ADD COLUMN price REAL"),
           [](Window& run) { run.materials.showFile(); }, {}, {}},
          {"the counted delete button", {}, questionNames("หิน"), {}, {"-INSERT INTO data2 VALUES('หิน',7,NULL);"}},
          {"the catalogue's delete button", {},
           [](Window& run) {
               run.dialogs.answers = {true};
               run.materials.deleteCatalogueName();
           },
           {}, {"-INSERT INTO data1 VALUES(0,'" + padded("หิน") + "',NULL);"}}}},
        {"a name picked in group 0, then the file moved away and back",
         "",
         {{"group 0, its last name clicked", {}, [](Window& run) {
               run.materials.chooseGroup(0);
               run.materials.dat1.moveTo(2);
           }, {}, {}},
          {"a count while the file is away", moveAway, count("ปูน", "1"), {kReplaced}, {}},
          {"a count once it is back", moveBack, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}},
          {"the catalogue's delete", {},
           [](Window& run) {
               run.dialogs.answers = {true};
               run.materials.deleteCatalogueName();
           },
           {}, {"-" + named(0, "หิน")}}}},
        {"a name clicked, then the lists read again after a schema change",
         "DELETE FROM data1; INSERT INTO data1 VALUES (0, 'Alpha'), (0, 'Beta'), (0, 'Gamma')",
         {{"Gamma clicked", {}, [](Window& run) {
               run.materials.dat1.moveTo(2);
               EXPECT_EQ(run.nameBox, "Gamma");
           }, {}, {}},
          {"counted after another program added a field", sql("ALTER TABLE data2 ADD COLUMN note TEXT"),
           [](Window& run) {
               run.materials.addCounted(run.nameBox, "1");
               EXPECT_EQ(run.nameBox, "Gamma") << "a re-read the user did not ask for changed the name box";
           },
           {}, {"+INSERT INTO data2 VALUES('Gamma',1,NULL);"}},
          {"counted again", {}, [](Window& run) { run.materials.addCounted(run.nameBox, "1"); }, {},
           {"-INSERT INTO data2 VALUES('Gamma',1,NULL);", "+INSERT INTO data2 VALUES('Gamma',2,NULL);"}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// A write commits only the outcome it meant: where the file's own rules made anything else of
// it, the whole write is rolled back and the message that nothing was stored is true; where
// they stored it otherwise than the program would (a history kept under new keys, a quantity
// that is the row's key), it is stored and no message says otherwise.
TEST(FileAsLeft, AWriteCommitsOnlyWhatItMeant) {
    const QString history =
        "CREATE TABLE h (id INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Unit INTEGER);"
        "INSERT INTO h (Name, Unit) SELECT Name, Unit FROM data2; DROP TABLE data2; ALTER TABLE h RENAME TO data2;"
        "CREATE TRIGGER keep AFTER UPDATE OF Unit ON data2 BEGIN DELETE FROM data2 WHERE id = NEW.id;"
        " INSERT INTO data2 (Name, Unit) VALUES (NEW.Name, NEW.Unit); END";
    const Case cases[] = {
        {"a name unique by its trailing blanks, others replacing it",
         "DROP TABLE data2; CREATE TABLE data2 (Name TEXT COLLATE RTRIM UNIQUE ON CONFLICT REPLACE, Unit INTEGER);"
         "INSERT INTO data2 VALUES ('ทราย', 500), ('ปูน', 7)",
         {{"the catalogue's padded name counted", {}, count(padded("ทราย"), "1"), {"ไม่ได้บันทึก 'ทราย'"}, {}}}},
        {"a name unique by its letters' case, others replacing it",
         "DROP TABLE data2; CREATE TABLE data2 (Name TEXT COLLATE NOCASE UNIQUE ON CONFLICT REPLACE, Unit INTEGER);"
         "INSERT INTO data2 VALUES ('sand', 500)",
         {{"Sand counted", {}, count("Sand", "1"), {"ไม่ได้บันทึก 'Sand'"}, {}},
          {"sand counted", {}, count("sand", "1"), {}, {"-" + counted("sand", "500"), "+" + counted("sand", "501")}}}},
        {"a catalogue name unique across groups, others replacing it",
         "CREATE TABLE n (code INTEGER, name TEXT UNIQUE ON CONFLICT REPLACE); INSERT INTO n SELECT code, name FROM data1;"
         "DROP TABLE data1; ALTER TABLE n RENAME TO data1",
         {{"a name of group 0 added to group 1", {}, [](Window& run) {
               run.materials.chooseGroup(1);
               addName("ปูน")(run);
           }, {"ไม่ได้บันทึก 'ปูน'"}, {}}}},
        {"a file that keeps a history under new keys",
         history,
         {{"a merge", {}, count("ปูน", "1"), {}, {"-INSERT INTO data2 VALUES(1,'ปูน',5);", "+INSERT INTO data2 VALUES(3,'ปูน',6);", "-INSERT INTO sqlite_sequence*", "+INSERT INTO sqlite_sequence*"}},
          {"a merge again", {}, count("ปูน", "1"), {}, {"-INSERT INTO data2 VALUES(3,'ปูน',6);", "+INSERT INTO data2 VALUES(4,'ปูน',7);", "-INSERT INTO sqlite_sequence*", "+INSERT INTO sqlite_sequence*"}}}},
        {"a trigger that adds the row again in its place",
         "CREATE TRIGGER again AFTER INSERT ON data2 BEGIN DELETE FROM data2 WHERE rowid = NEW.rowid;"
         " INSERT INTO data2 VALUES (NEW.Name, NEW.Unit); END",
         {{"an add", {}, count("ทราย", "4"), {}, {"+" + counted("ทราย", "4")}},
          {"a merge onto it", {}, count("ทราย", "1"), {}, {"-" + counted("ทราย", "4"), "+" + counted("ทราย", "5")}}}},
        {"the quantity the row's key",
         "CREATE TABLE k (Name TEXT, Unit INTEGER PRIMARY KEY); INSERT INTO k SELECT Name, Unit FROM data2;"
         "DROP TABLE data2; ALTER TABLE k RENAME TO data2",
         {{"a merge", {}, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}},
          {"a delete", {}, deleteCounted(0), {}, {"-" + counted("ปูน", "6")}}}},
        {"a field named rowid that is a descending key, not the rowid",
         "CREATE TABLE k (rowid INTEGER PRIMARY KEY DESC, Name TEXT, Unit INTEGER);"
         "INSERT INTO k (Name, Unit) SELECT Name, Unit FROM data2; DROP TABLE data2; ALTER TABLE k RENAME TO data2",
         {{"a merge", {}, count("ปูน", "1"), {}, {"-INSERT INTO data2 VALUES(NULL,'ปูน',5);", "+INSERT INTO data2 VALUES(NULL,'ปูน',6);"}},
          {"a delete", {}, deleteCounted(1), {}, {"-INSERT INTO data2 VALUES(NULL,'หิน',7);"}}}},
        {"a generated field named rowid",
         "ALTER TABLE data2 ADD COLUMN rowid INTEGER GENERATED ALWAYS AS (Unit * 2) VIRTUAL",
         {{"a merge", {}, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}},
          {"an add", {}, count("ทราย", "2"), {}, {"+" + counted("ทราย", "2")}},
          {"a delete", {}, deleteCounted(1), {}, {"-" + counted("หิน", "7")}}}},
        {"a key field named oid that is the rowid, beside fields named rowid and _rowid_",
         "CREATE TABLE n (oid INTEGER PRIMARY KEY, code INTEGER, name TEXT, rowid, _rowid_);"
         "INSERT INTO n (code, name) SELECT code, name FROM data1; DROP TABLE data1; ALTER TABLE n RENAME TO data1",
         {{"a delete", {}, deleteName(1), {}, {"-INSERT INTO data1 VALUES(1,0,'" + padded("ปูน") + "',NULL,NULL);"}},
          {"an add", {}, addName("ใหม่"), {}, {"+INSERT INTO data1 VALUES(5,0,'" + padded("ใหม่") + "',NULL,NULL);"}}}},
        {"a delete that the file's rules extend to another row",
         "CREATE TRIGGER more AFTER DELETE ON data2 BEGIN DELETE FROM data2 WHERE Name = 'หิน'; END",
         {{"a delete", {}, deleteCounted(0), {"ไม่รับการเปลี่ยนแปลงนี้"}, {}}}},
        {"a delete that the file's rules undo",
         "CREATE TRIGGER back AFTER DELETE ON data2 BEGIN INSERT INTO data2 VALUES (OLD.Name, OLD.Unit); END",
         {{"a delete", {}, deleteCounted(0), {"ไม่รับการเปลี่ยนแปลงนี้"}, {}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// Quantities a text file loaded as text: those the engine itself would store as whole numbers
// count as those numbers, are added to and deleted; other texts stay refused.
TEST(FileAsLeft, WholeNumbersStoredAsTextCount) {
    TestDatabase db({{0, padded("ปูน")}}, {});
    const QString csv = QFileInfo(db.path).dir().filePath("list.csv");
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Name,Unit\nปูน,5\nหิน, 12 \nทราย,+7\nเหล็ก,3.0\n").toUtf8());
    }
    ASSERT_TRUE(test::sqliteTool(db.path, "DROP TABLE data2"));
    ASSERT_TRUE(test::sqliteTool(db.path, ".import --csv '" + csv + "' data2"));
    Window run(db.path);
    EXPECT_TRUE(run.dialogs.messages().isEmpty()) << run.dialogs.messages().join("\n").toStdString();
    EXPECT_EQ(run.count, "4");
    EXPECT_EQ(run.sum, "27");
    EXPECT_EQ(listed(run.materials.dat2), (QStringList{"ปูน|5", "หิน|12", "ทราย|7", "เหล็ก|3"}));
    expectListsAreTheFile(run, db.path);

    const struct {
        const char* what;
        QString name, quantity;
        QStringList changes;
    } steps[] = {
        {"a merge onto a text", "ปูน", "2", {"-INSERT INTO data2 VALUES('ปูน','5');", "+INSERT INTO data2 VALUES('ปูน','7');"}},
        {"a merge onto a text with blanks", "หิน", "1", {"-INSERT INTO data2 VALUES('หิน',' 12 ');", "+INSERT INTO data2 VALUES('หิน','13');"}},
        {"a new name, stored as the field takes it", "ใหม่", "4", {"+INSERT INTO data2 VALUES('ใหม่','4');"}},
        {"a merge onto the program's own add", "ใหม่", "1", {"-INSERT INTO data2 VALUES('ใหม่','4');", "+INSERT INTO data2 VALUES('ใหม่','5');"}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const QStringList before = dumped(db.path);
        run.dialogs.calls.clear();
        run.materials.addCounted(step.name, step.quantity);
        EXPECT_TRUE(run.dialogs.messages().isEmpty()) << run.dialogs.messages().join("\n").toStdString();
        expectChanges(changesOf(before, dumped(db.path)), step.changes);
        expectListsAreTheFile(run, db.path);
    }
    EXPECT_EQ(run.sum, "35");

    // Texts the engine keeps as text, and a decimal, stay refused.
    ASSERT_TRUE(test::sqliteTool(db.path, "UPDATE data2 SET Unit = '' WHERE Name = 'ปูน'; UPDATE data2 SET Unit = '2.5' WHERE Name = 'หิน'"));
    for (const QString& name : {QStringLiteral("ปูน"), QStringLiteral("หิน")}) {
        const QStringList before = dumped(db.path);
        run.dialogs.calls.clear();
        run.materials.addCounted(name, "1");
        EXPECT_FALSE(run.dialogs.messages().isEmpty());
        for (const QString& message : run.dialogs.messages()) EXPECT_TRUE(message.contains(kNotWhole)) << message.toStdString();
        EXPECT_EQ(dumped(db.path), before);
    }
}

// Every list command shows the file as it is once it ends: both lists and the counters.
TEST(FileAsLeft, EveryListCommandShowsTheFile) {
    const auto anotherCount = sql("INSERT INTO data2 VALUES ('ทราย', 29); UPDATE data2 SET Unit = 12 WHERE Name = 'ปูน'");
    const Case cases[] = {
        {"the group buttons, the catalogue's add and delete, the list printout",
         "",
         {{"a group", anotherCount, showGroup(1), {}, {}},
          {"all groups", sql("DELETE FROM data2 WHERE Name = 'ทราย'"), showGroup(kAllGroups), {}, {}},
          {"group 0", sql("UPDATE data2 SET Unit = 1"), showGroup(0), {}, {}},
          {"the catalogue's add", sql("INSERT INTO data2 VALUES ('หิน', 2)"), addName("ใหม่"), {},
           {"+" + named(0, "ใหม่")}},
          {"the catalogue's delete", sql("DELETE FROM data2 WHERE rowid = 1"), deleteName(0), {}, {"-" + named(0, "ทราย")}},
          {"the list printout", sql("INSERT INTO data1 VALUES (0, 'แผ่น')"), [](Window& run) { run.materials.showFile(); }, {}, {}}}},
        {"the quantity field renamed away and back",
         "",
         {{"a count", sql("ALTER TABLE data2 RENAME COLUMN Unit TO u"), count("ปูน", "1"), {"ไม่มีช่องข้อมูล Unit"}, {}},
          {"a group once it is back", sql("ALTER TABLE data2 RENAME COLUMN u TO Unit"), showGroup(0), {}, {}}}},
        {"a group read that failed on a lock",
         "",
         {{"a group while another program holds the file", {},
           [](Window& run) {
               test::LockedByAnotherProgram lock(run.materials.database()->path());
               ASSERT_TRUE(lock.locked());
               run.materials.chooseGroup(1);
           },
           {"ถูกโปรแกรมอื่นล็อกไว้"}, {}, true},
          {"a count once it is free", {}, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// A file rewritten in place (emptied, or overwritten with bytes that are no database) is named
// at the next command, the lists close, and once the file is sound again the next command
// opens it afresh.
TEST(FileAsLeft, AFileRewrittenInPlaceWorksAgain) {
    QByteArray kept;
    const auto keep = [&kept](const QString& path) { kept = test::fileBytes(path); };
    const auto rewrite = [](const QByteArray& bytes) {
        return [&bytes](const QString& path) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));  // the same file, not a new one
            ASSERT_EQ(file.write(bytes), bytes.size());
        };
    };
    static const QByteArray nothing, noise(8192, '\x5a');
    const auto keepAndRewrite = [&](const QByteArray& bytes) {
        return [&, bytes](const QString& path) {
            keep(path);
            rewrite(bytes)(path);
        };
    };
    const auto putBack = [&](const QString& path) { rewrite(kept)(path); };
    const Case cases[] = {
        {"emptied, then written back",
         "",
         {{"a group", keepAndRewrite(nothing), showGroup(0), {"เป็นแฟ้มว่าง (0 ไบต์)"}, {}},
          {"a count once written back", putBack, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}}}},
        {"overwritten with other bytes, then written back",
         "",
         {{"a group", keepAndRewrite(noise), showGroup(0), {"ไม่ใช่ฐานข้อมูล หรือเป็นฐานข้อมูลที่เสียหาย"}, {}},
          {"a count once written back", putBack, count("ปูน", "1"), {}, {"-" + counted("ปูน", "5"), "+" + counted("ปูน", "6")}}}},
    };
    for (const Case& c : cases) runCase(c);
}

// Values of any length: a quantity and a name of 4 MB are shown and named by their start.
TEST(FileAsLeft, ALongStoredValueIsNamedByItsStart) {
    const QString huge = "replace(hex(zeroblob(2000000)), '0', '%1')";
    const Case c{"a quantity and a name of 4 MB",
                 "UPDATE data2 SET Unit = " + huge.arg("x") + " WHERE Name = 'ปูน';"
                 "INSERT INTO data2 VALUES (" + huge.arg("ก") + ", 3)",
                 {{"an add onto the long quantity", {}, count("ปูน", "1"), {"ในแฟ้มคือ 'xxxxxxxx"}, {}},
                  {"the long name's delete", {}, [](Window& run) {
                       run.dialogs.answers = {true};
                       run.materials.dat2.moveTo(2);
                       run.materials.deleteCurrentCounted();
                       ASSERT_FALSE(run.dialogs.calls.empty());
                       EXPECT_LT(run.dialogs.calls[0].text.size(), 200) << "the question carries the whole name";
                       EXPECT_TRUE(run.dialogs.calls[0].text.contains("กกกก…")) << run.dialogs.calls[0].text.left(100).toStdString();
                   }, {}, {"-INSERT INTO data2 VALUES('กกกก*"}}},
                 {"ในแฟ้มคือ 'xxxx"}};
    runCase(c);
    // No message carries the whole value.
    EXPECT_LT(mt::totalUncountable(QString(4000000, u'ก'), QString(4000000, u'x')).size(), 300);
    EXPECT_LT(quantityText(QString(4000000, u'x')).size(), 100);
}

// While the list is beyond the counters and another program holds the file, a delete names the
// lock once, and nothing else.
TEST(FileAsLeft, ALockMetWhileTheCountersCannotHoldTheListIsNamedOnce) {
    TestDatabase db({}, {{"ปูน", 5}, {"ใหญ่", INT64_MAX}});
    Window run(db.path);
    ASSERT_EQ(run.dialogs.messages(), QStringList{mt::kCountersTooLarge});
    test::LockedByAnotherProgram lock(db.path);
    ASSERT_TRUE(lock.locked());
    run.dialogs.calls.clear();
    run.materials.deleteCountedRows({0});
    ASSERT_EQ(run.dialogs.messages().size(), 1) << run.dialogs.messages().join("\n").toStdString();
    EXPECT_TRUE(run.dialogs.messages()[0].contains("ถูกโปรแกรมอื่นล็อกไว้")) << run.dialogs.messages()[0].toStdString();
}

// After a write that went through while the list is beyond the counters, no message says that
// rows cannot be added or deleted; the next command that would change the list says so.
TEST(FileAsLeft, AWriteThatWentThroughIsNotCalledImpossible) {
    const Case c{"a decimal row beside a quantity past the counters",
                 "INSERT INTO data2 VALUES ('ครึ่ง', 2.5), ('ใหญ่', 9223372036854775807)",
                 {{"the decimal row deleted", {}, deleteCounted(2), {}, {"-" + counted("ครึ่ง", "2.5")}},
                  {"an add", {}, count("ปูน", "1"), {mt::kCountersTooLarge}, {}}},
                 {"2.5 " + kNotWhole}};
    runCase(c);
}

} // namespace
} // namespace vantor
