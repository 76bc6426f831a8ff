// The materials file shared with other programs: they change its schema, add rules that pass
// over or replace rows, renumber it, hold it locked or write it all the time while the window
// is open. Whatever they do, the program does not crash or freeze, and after every command
// its lists are what the file holds.
#include "MaterialsWindow.h"
#include "TestContext.h"
#include "TestDatabase.h"

#include "hub/Materials.h"
#include "hub/Order.h"
#include "platform/data/DataGrid.h"
#include "platform/data/Database.h"
#include "platform/data/ThaiCollation.h"
#include "platform/forms/Dialogs.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QFile>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <iostream>

// Thai in failure messages, not code units.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace vantor {
namespace {

namespace mt = materials_texts;
using test::TestDatabase;

QString padded(const QString& name) { return catalogueName(name); }

// A read of the file on a connection of its own, as another program would make it.
class FreshRead {
public:
    explicit FreshRead(const QString& path) : name_(QStringLiteral("fresh-%1").arg(++count_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=10000"));
        if (!db.open()) ADD_FAILURE() << "cannot open the file to read it afresh";
    }
    ~FreshRead() {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }

    // "code|name" of a group (kAllGroups: every group) in Thai order, equal names in the
    // table's order, a row without a name first; empty when the table is missing.
    QStringList catalogue(int group) const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        const QString where = group == kAllGroups ? QString() : QStringLiteral(" WHERE code = %1").arg(group);
        if (!query.exec(QStringLiteral("SELECT code, name FROM data1") + where + QStringLiteral(" ORDER BY rowid"))) return {};
        std::vector<std::pair<QVariant, QVariant>> rows;
        while (query.next()) rows.emplace_back(query.value(0), query.value(1));
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (a.second.isNull() || b.second.isNull()) return a.second.isNull() && !b.second.isNull();
            return compareThai(a.second.toString(), b.second.toString()) < 0;
        });
        QStringList lines;
        for (const auto& row : rows) lines << row.first.toString() + QLatin1Char('|') + row.second.toString();
        return lines;
    }
    // "name|unit" of the counted list in the table's order.
    QStringList counted() const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(QStringLiteral("SELECT Name, Unit FROM data2 ORDER BY rowid"))) return {};
        QStringList lines;
        while (query.next()) lines << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString();
        return lines;
    }
    // "rows|sum of Unit" of the counted list, as the counters show it.
    QString counters() const {
        QSqlQuery query(QSqlDatabase::database(name_, false));
        if (!query.exec(QStringLiteral("SELECT count(*), total(Unit) FROM data2")) || !query.next()) return {};
        return query.value(0).toString() + QLatin1Char('|') + QString::number(query.value(1).toLongLong());
    }
    // Another connection's commits move it (the program's own connection asks it too).
    static qint64 dataVersion(const QSqlDatabase& db) {
        QSqlQuery query(db);
        return query.exec(QStringLiteral("PRAGMA data_version")) && query.next() ? query.value(0).toLongLong() : -1;
    }

private:
    static inline std::atomic<int> count_{0};
    QString name_;
};

// What a list shows, row by row, as the check compares it with the file.
QString counters(const Materials& m) { return QString::number(m.ItemCount) + QLatin1Char('|') + QString::number(m.UnitTotal); }

// What a list shows, row by row, as the check compares it with the file: its two fields by
// name ("code|name" of the catalogue, "Name|Unit" of the counted list).
QStringList listed(const DataSource& source) {
    const bool catalogue = source.fieldPosition(kCodeField) >= 0;
    const QString first = catalogue ? kCodeField : kCountedNameField, second = catalogue ? kNameField : kUnitField;
    QStringList lines;
    for (int row = 0; row < source.rowCount(); ++row) {
        if (source.readState(row) != DataSource::RowState::Read) {
            lines << QStringLiteral("(row %1 not read)").arg(row);
            continue;
        }
        lines << source.value(row, first).toString() + QLatin1Char('|') + source.value(row, second).toString();
    }
    return lines;
}

using Window = test::MaterialsWindow;

// A group of catalogue names long enough for several batches of reads, a name in two other
// groups, and a short counted list.
TestDatabase sharedFile() {
    std::vector<TestDatabase::CatalogueRow> catalogue = {{5, padded("ก")}, {1, padded("ซ้ำ")}, {5, padded("ซ้ำ")}};
    for (int i = 0; i < 300; ++i) catalogue.push_back({0, padded(QStringLiteral("วัสดุ %1").arg(i, 3, 10, QLatin1Char('0')))});
    return TestDatabase(catalogue, {{"ปูน", 5}, {"หิน", 7}});
}

// Each rule or change another program makes while the window shows every group: after each
// command of the window, both lists equal a fresh read of the file, and only the messages the
// case calls for are shown.
TEST(SharedFile, AfterEveryCommandTheListsAreWhatTheFileHolds) {
    // The catalogue made again with a rule on its names, every row kept with its rowid (the
    // second "ซ้ำ" renamed first, as the rule would not take it).
    const QString recreate = "UPDATE data1 SET name = 'ซ้ำ ๕' WHERE code = 5 AND name LIKE 'ซ้ำ%';"
                             "CREATE TABLE n (code INTEGER, name TEXT %1);"
                             "INSERT INTO n (rowid, code, name) SELECT rowid, code, name FROM data1;"
                             "DROP TABLE data1; ALTER TABLE n RENAME TO data1; CREATE INDEX data1_code_name ON data1 (code, name)";
    struct Case {
        const char* what;
        QString change;        // made by the sqlite3 tool once the window has read every group
        QString added;         // the name the window then adds to group 0
        QString addMessage;    // a text of the add's message; empty: none
        bool rowGone = false;  // the row "All" shows second now holds another row
        bool tableGone = false;
    };
    const Case cases[] = {
        {"a unique name, others ignored", recreate.arg("UNIQUE ON CONFLICT IGNORE"), "ก", "ไม่ได้บันทึก 'ก'"},
        {"a unique name, others replacing it", recreate.arg("UNIQUE ON CONFLICT REPLACE"), "ก", "ไม่ได้บันทึก 'ก'"},
        {"a trigger that ignores a name",
         "CREATE TRIGGER t BEFORE INSERT ON data1 WHEN NEW.name LIKE 'ห้าม%' BEGIN SELECT RAISE(IGNORE); END", "ห้ามเพิ่ม",
         "ไม่ได้บันทึก 'ห้ามเพิ่ม'"},
        {"a trigger that ignores a name and writes another in its place",
         "CREATE TRIGGER t BEFORE INSERT ON data1 WHEN NEW.name LIKE 'ห้าม%' BEGIN"
         " INSERT INTO data1 VALUES (NEW.code, 'ขอ' || NEW.name); SELECT RAISE(IGNORE); END",
         "ห้ามเพิ่ม", "ไม่ได้บันทึก 'ห้ามเพิ่ม'"},
        {"a trigger that refuses a name",
         "CREATE TRIGGER t BEFORE INSERT ON data1 WHEN NEW.name LIKE 'ห้าม%' BEGIN SELECT RAISE(ABORT, 'ชื่อนี้ใช้ไม่ได้'); END",
         "ห้ามเพิ่ม", "\nชื่อนี้ใช้ไม่ได้\n"},
        {"a trigger that writes other rows",
         "CREATE TRIGGER t AFTER INSERT ON data1 BEGIN INSERT INTO data1 VALUES (1, 'สำเนา ' || NEW.name);"
         " DELETE FROM data1 WHERE code = 5; END",
         "ใหม่", "ไม่ได้บันทึก 'ใหม่'"},
        {"a field added to each table",
         "ALTER TABLE data1 ADD COLUMN price REAL DEFAULT 1.5; ALTER TABLE data2 ADD COLUMN note TEXT DEFAULT 'x'", "ใหม่", ""},
        {"the index dropped", "DROP INDEX data1_code_name", "ใหม่", ""},
        {"the catalogue made again with a key first and its fields the other way round",
         "CREATE TABLE n (id INTEGER PRIMARY KEY, name TEXT, code INTEGER);"
         "INSERT INTO n (id, name, code) SELECT rowid, name, code FROM data1; DROP TABLE data1; ALTER TABLE n RENAME TO data1",
         "ใหม่", ""},
        {"the counted list made again with its fields the other way round",
         "CREATE TABLE n (Unit INTEGER, note TEXT, Name TEXT);"
         "INSERT INTO n (rowid, Unit, Name) SELECT rowid, Unit, Name FROM data2; DROP TABLE data2; ALTER TABLE n RENAME TO data2",
         "ใหม่", ""},
        {"the catalogue's table renamed", "ALTER TABLE data1 RENAME TO data1_old", "ใหม่", "ไม่มีตาราง data1", false, true},
        {"the rows renumbered by VACUUM", "DROP INDEX data1_code_name; DELETE FROM data1 WHERE rowid = 1; VACUUM", "ใหม่", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestDatabase db = sharedFile();
        Window run(db.path);
        Materials& m = run.materials;
        const FreshRead fresh(db.path);
        QStringList messages;
        bool changed = false;
        // Runs a command of the window, then compares both lists with the file.
        auto command = [&](const char* what, const std::function<void()>& body) {
            SCOPED_TRACE(what);
            run.dialogs.calls.clear();
            body();
            messages = run.dialogs.messages();
            EXPECT_TRUE(run.dialogs.handlerFaults().isEmpty());
            if (c.tableGone && changed) {
                EXPECT_EQ(m.dat1.rowCount(), 0);
            } else {
                EXPECT_EQ(listed(m.dat1), fresh.catalogue(m.CurrentGroup));
            }
            EXPECT_EQ(listed(m.dat2), fresh.counted());
            EXPECT_EQ(counters(m), fresh.counters());
        };

        command("All", [&] { m.chooseGroup(kAllGroups); });
        ASSERT_EQ(m.dat1.rowCount(), 303);
        ASSERT_TRUE(messages.isEmpty());
        const QStringList before = fresh.catalogue(kAllGroups);
        // "All" shown afresh: no row read yet when the other program's change lands.
        m.chooseGroup(kAllGroups);
        ASSERT_TRUE(test::sqliteTool(db.path, c.change));
        changed = true;

        // Every row read again, as a scroll does: no message, no crash.
        for (int row = 0; row < m.dat1.rowCount(); ++row) m.dat1.readState(row);
        EXPECT_TRUE(run.dialogs.messages().isEmpty());

        // The second row of "All" as read: group 1's "ซ้ำ". Its delete goes to that row or
        // to none.
        m.dat1.moveTo(1);
        const QStringList fileBefore = fresh.catalogue(kAllGroups);
        run.dialogs.answers = {true};
        command("delete the second name of All", [&] { m.deleteCatalogueName(); });
        if (c.rowGone) {
            EXPECT_EQ(messages, QStringList{mt::kRowGone});
            EXPECT_EQ(fresh.catalogue(kAllGroups), fileBefore) << "the delete reached another row";
        } else if (c.tableGone) {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains("ไม่มีตาราง data1")) << messages[0].toStdString();
        } else {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
            QStringList expected = fileBefore;
            expected.removeOne("1|" + padded("ซ้ำ"));
            EXPECT_EQ(fresh.catalogue(kAllGroups), expected) << "the delete took another row than the one shown";
        }

        command("group 0", [&] { m.chooseGroup(0); });
        run.dialogs.inputs = {c.added};
        command("add a name to group 0", [&] { m.addCatalogueName(); });
        if (c.addMessage.isEmpty()) {
            EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
        } else {
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].contains(c.addMessage)) << messages[0].toStdString();
        }
        command("All again", [&] { m.chooseGroup(kAllGroups); });
        command("count a name", [&] { m.addCounted("ปูน", "2"); });
        command("count another name", [&] { m.addCounted(padded(c.added), "1"); });
        command("delete a counted row", [&] { m.deleteCountedRows({0}); });
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_EQ(before.size(), 303);
    }
}

// A row another program deleted or changed since the list was read is named as no longer in
// the file, never offered for deletion as an empty name; the list is read again, and the
// counters take the counted list as the file holds it.
TEST(SharedFile, ARowGoneSinceTheListWasReadIsNamedAsGone) {
    for (const bool readBefore : {false, true}) {
        SCOPED_TRACE(readBefore ? "the row read before" : "the row not read before");
        // The last name of the group lies beyond the first batch of reads.
        std::vector<TestDatabase::CatalogueRow> catalogue = {{2, padded("ฮาร์ดแวร์")}};
        for (int i = 0; i < 150; ++i) catalogue.push_back({2, padded(QStringLiteral("ไม้ %1").arg(i, 3, 10, QLatin1Char('0')))});
        TestDatabase db(catalogue, {{"ปูน", 5}, {"หิน", 7}});
        Window run(db.path);
        Materials& m = run.materials;
        const FreshRead fresh(db.path);
        m.chooseGroup(2);
        if (readBefore) m.dat1.moveTo(150);
        ASSERT_TRUE(test::sqliteTool(db.path, "UPDATE data1 SET name = 'ฮาร์ดแวร์ ๒' WHERE name LIKE 'ฮาร์ดแวร์%';"
                                              "UPDATE data2 SET Unit = 100 WHERE Name = 'ปูน';"
                                              "INSERT INTO data2 VALUES ('ทราย', 50)"));
        if (!readBefore) {
            // A click on a row gone before it was read: it has no name to give.
            m.dat1.moveTo(150);
            EXPECT_EQ(run.nameBox, "");
        }
        run.dialogs.answers = {true};
        m.deleteCatalogueName();
        EXPECT_EQ(run.dialogs.messages(), QStringList{mt::kRowGone});
        if (readBefore) {
            ASSERT_EQ(run.dialogs.calls.size(), 2u);
            EXPECT_EQ(run.dialogs.calls[0].text, "ต้องการลบ 'ฮาร์ดแวร์' แน่หรือไม่ ?");
        } else {
            EXPECT_EQ(run.dialogs.calls.size(), 1u) << "a gone row was offered for deletion";
        }
        EXPECT_EQ(listed(m.dat1), fresh.catalogue(2));
        EXPECT_EQ(fresh.catalogue(2).size(), 151);

        // The counted list: the merge goes to ปูน as the file holds it now (100), not as read.
        run.dialogs.calls.clear();
        m.addCounted("ปูน", "1");
        EXPECT_TRUE(run.dialogs.messages().isEmpty());
        EXPECT_EQ(fresh.counted(), QStringList({"ปูน|101", "หิน|7", "ทราย|50"}));
        EXPECT_EQ(listed(m.dat2), fresh.counted());
        EXPECT_EQ(counters(m), "3|158");
    }
}

// Another program holds the file locked (a real sqlite3 process in an exclusive transaction)
// while the user scrolls the catalogue to rows not read yet: the scroll returns within one lock
// wait, a further scroll does not wait again, the rows show as not read and no message comes
// from a repaint; a command that needs such a row says that another program holds the file;
// once the lock is gone the next scroll reads them and every row is listed.
TEST(SharedFile, ALockedFileNeverFreezesTheWindow) {
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 2000; ++i) catalogue.push_back({0, padded(QStringLiteral("วัสดุ %1").arg(i, 4, 10, QLatin1Char('0')))});
    TestDatabase db(catalogue);
    test::TestContext t;
    auto order = std::make_unique<Order>(t.context, db.path);
    order->endProgram = [] {};
    order->show();
    DataGrid* grid = order->controls().get<DataGrid>("dbgrd1");
    grid->grab();
    ASSERT_TRUE(t.dialogs.calls.empty());
    QAbstractItemModel* model = grid->model();
    // Brings every row into the grid and lays it out, as it is once the user has scrolled.
    auto fetchAll = [&] {
        while (model->canFetchMore({})) model->fetchMore({});
        QCoreApplication::processEvents();
    };
    auto scrollTo = [&](int row) {
        grid->scrollTo(model->index(row, 0), QAbstractItemView::PositionAtTop);
        EXPECT_EQ(grid->rowAt(1), row) << "the grid did not scroll there";
        QElapsedTimer timer;
        timer.start();
        grid->grab();  // the paint reads the rows that came into view
        return timer.elapsed();
    };
    auto shownAt = [&](int row) { return model->index(row, 0).data().toString(); };

    test::LockedByAnotherProgram lock(db.path);
    ASSERT_TRUE(lock.locked());
    // The grid is given its rows a batch at a time: bring them in before the lock matters.
    fetchAll();
    const qint64 firstScroll = scrollTo(600);
    EXPECT_LT(firstScroll, 5 * Database::kBriefWaitMs) << "a paint waited on the lock";
    EXPECT_EQ(shownAt(600), DataGridModel::kNotReadText);
    const qint64 secondScroll = scrollTo(900);
    EXPECT_LT(secondScroll, 5 * Database::kBriefWaitMs) << "a further scroll waited on the lock again";
    EXPECT_EQ(shownAt(900), DataGridModel::kNotReadText);
    EXPECT_TRUE(t.dialogs.calls.empty()) << "a repaint raised a message";
    order->form()->grab().save(test::outputPath("shared-file-locked.png"));

    // A click on a row not read is a command that needs it: it says why, once.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(model->index(901, 0)).center());
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    const QStringList lines = t.dialogs.messages()[0].split('\n');
    EXPECT_EQ(lines[0], "อ่านฐานข้อมูลไม่สำเร็จ: แฟ้มฐานข้อมูลรายการวัสดุ " + db.path + " ถูกโปรแกรมอื่นล็อกไว้");
    EXPECT_EQ(lines.value(1), "database is locked");
    // The name box gives up the earlier name: an add must not count it for this row.
    EXPECT_EQ(order->controls().get<QLineEdit>("txtName")->text(), "");
    // The catalogue's delete on it asks nothing and deletes nothing.
    t.dialogs.calls.clear();
    order->controls().get<QAbstractButton>("cmdDD")->click();
    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    EXPECT_EQ(t.dialogs.calls[0].kind, "message");
    EXPECT_TRUE(t.dialogs.calls[0].text.contains("ถูกโปรแกรมอื่นล็อกไว้"));

    // A write waits once, then names the lock with the engine's words; nothing changes.
    t.dialogs.calls.clear();
    order->controls().get<QLineEdit>("txtName")->setText("ปูน");
    order->controls().get<QLineEdit>("txtUnit")->setText("3");
    order->controls().get<QAbstractButton>("cmdAdd")->click();
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_EQ(t.dialogs.messages()[0], "บันทึกลงฐานข้อมูลไม่สำเร็จ: แฟ้มฐานข้อมูลรายการวัสดุ " + db.path +
                                           " ถูกโปรแกรมอื่นล็อกไว้\ndatabase is locked\nรายการยังคงเดิม");
    EXPECT_EQ(order->materials().ItemCount, 0);

    lock.release();
    t.dialogs.calls.clear();
    scrollTo(1200);
    EXPECT_EQ(shownAt(1200), padded("วัสดุ 1200"));
    EXPECT_EQ(shownAt(900), padded("วัสดุ 0900"));
    order->controls().get<QAbstractButton>("optCode(0)")->click();
    fetchAll();
    ASSERT_EQ(model->rowCount(), 2000);
    for (int row = 0; row < 2000; row += 97) EXPECT_EQ(shownAt(row), padded(QStringLiteral("วัสดุ %1").arg(row, 4, 10, QLatin1Char('0'))));
    EXPECT_TRUE(t.dialogs.calls.empty());
    EXPECT_EQ(db.rows("data1").size(), 2000u);

    // Rows another program deletes before they come into view show as gone.
    order->controls().get<QAbstractButton>("optCode(0)")->click();
    fetchAll();
    ASSERT_TRUE(test::sqliteTool(db.path, "DELETE FROM data1 WHERE name LIKE 'วัสดุ 150%'"));
    scrollTo(1498);
    EXPECT_EQ(shownAt(1499), padded("วัสดุ 1499"));
    EXPECT_EQ(shownAt(1500), DataGridModel::kGoneText);
    EXPECT_EQ(shownAt(1509), DataGridModel::kGoneText);
    EXPECT_EQ(shownAt(1510), padded("วัสดุ 1510"));
    EXPECT_TRUE(t.dialogs.calls.empty());
    order->form()->grab().save(test::outputPath("shared-file-gone.png"));
    EXPECT_TRUE(db.rows("data2").empty());
}

// Another program re-imports the catalogue again and again (new rows in, the old ones out):
// the program keeps no sort key for a row that is gone, whichever list it shows.
TEST(SharedFile, ReimportsLeaveAKeyForEachRowAndNoMore) {
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 1000; ++i) catalogue.push_back({i % 10, padded(QStringLiteral("วัสดุ %1").arg(i))});
    TestDatabase db(catalogue);
    Window run(db.path);
    Materials& m = run.materials;
    const char* reimport = "BEGIN; CREATE TEMP TABLE old AS SELECT rowid AS id FROM data1;"
                           "INSERT INTO data1 (code, name) SELECT code, name || '.' FROM data1;"
                           "DELETE FROM data1 WHERE rowid IN (SELECT id FROM old); COMMIT";
    for (const int shown : {kAllGroups, 3}) {
        SCOPED_TRACE(shown == kAllGroups ? "All shown" : "group 3 shown");
        m.chooseGroup(kAllGroups);
        for (int i = 0; i < 5; ++i) {
            ASSERT_TRUE(test::sqliteTool(db.path, reimport));
            m.chooseGroup(shown);
            // A group shown keeps the keys of its rows; "All" those of every row.
            EXPECT_EQ(m.database()->thaiOrder().keyCount(), shown == kAllGroups ? 1000u : 100u) << "after re-import " << i + 1;
        }
    }
    EXPECT_TRUE(run.dialogs.messages().isEmpty());
}

// A sqlite3 process writes the file in a loop (adds, changes, deletes in both tables, now and
// then a renumbering VACUUM) while the window lists, adds and deletes. Nothing crashes or
// waits long, a delete goes to the row shown or to none, and after every command that no
// commit of the other program overlapped, both lists equal a fresh read of the file.
TEST(SharedFile, AnotherProgramWritingAllTheTime) {
    std::vector<TestDatabase::CatalogueRow> catalogue;
    for (int i = 0; i < 400; ++i) catalogue.push_back({i % 10, padded(QStringLiteral("s%1").arg(i))});
    TestDatabase db(catalogue, {{"s-ปูน", 5}});
    db.run("DROP INDEX data1_code_name");  // so that VACUUM renumbers the rows

    QString script = ".timeout 10000\n";
    for (int i = 0; i < 400; ++i) {
        script += QStringLiteral("INSERT INTO data1 VALUES (%1, 'w%2');").arg(i % 10).arg(i);
        script += QStringLiteral("UPDATE data1 SET name = name || '.' WHERE rowid = (SELECT max(rowid) FROM data1 WHERE name LIKE 'w%');");
        if (i % 2) script += "DELETE FROM data1 WHERE rowid = (SELECT min(rowid) FROM data1 WHERE name LIKE 'w%');";
        // The counted list stays short of the 200 rows beyond which the window adds no more.
        if (i % 2 == 0) script += QStringLiteral("INSERT INTO data2 VALUES ('w%1', %1);").arg(i);
        else script += "DELETE FROM data2 WHERE rowid = (SELECT min(rowid) FROM data2 WHERE Name LIKE 'w%');";
        if (i % 100 == 50) script += "VACUUM;";
        script += i % 4 == 3 ? "\n.shell sleep 0.005\n" : "\n";
    }
    QProcess writer;
    writer.start(QStringLiteral("sqlite3"), {db.path});
    ASSERT_TRUE(writer.waitForStarted(10000));
    writer.write(script.toUtf8());
    writer.closeWriteChannel();

    Window run(db.path);
    Materials& m = run.materials;
    const FreshRead fresh(db.path);
    const QSqlDatabase own = m.database()->connection();
    QRandomGenerator random(25);
    int checked = 0, commands = 0, added = 0;
    QElapsedTimer slowest;
    qint64 longest = 0;
    // The rows the window itself put there or the file had from the start ("s", "u"): the
    // writer never touches them, so a delete of one of them must take exactly that row.
    auto own_rows = [&] {
        QStringList rows = fresh.catalogue(kAllGroups);
        rows.erase(std::remove_if(rows.begin(), rows.end(), [](const QString& r) { return r.section('|', 1).startsWith('w'); }),
                   rows.end());
        return rows;
    };
    while (writer.state() != QProcess::NotRunning || commands < 40) {
        writer.waitForFinished(0);
        ++commands;
        run.dialogs.calls.clear();
        const qint64 versionBefore = FreshRead::dataVersion(own);
        slowest.start();
        QString deleted;
        QStringList ownBefore;
        // Which lists the command reads again (when it shows no message).
        bool catalogueRead = false, countedRead = false;
        switch (random.bounded(6)) {
        case 0:
            m.chooseGroup(static_cast<int>(random.bounded(11)));
            catalogueRead = true;
            break;
        case 1:
            if (m.CurrentGroup == kAllGroups) m.chooseGroup(static_cast<int>(random.bounded(10)));
            run.dialogs.inputs = {QStringLiteral("u%1").arg(++added)};
            m.addCatalogueName();
            catalogueRead = true;
            break;
        case 2:
            if (m.dat1.rowCount() == 0) break;
            m.dat1.moveTo(static_cast<int>(random.bounded(m.dat1.rowCount())));
            if (m.dat1.readState(m.dat1.currentRow()) == DataSource::RowState::Read)
                deleted = m.dat1.field(kCodeField).toString() + '|' + m.dat1.field(kNameField).toString();
            ownBefore = own_rows();
            run.dialogs.answers = {true};
            m.deleteCatalogueName();
            catalogueRead = true;
            break;
        case 3:
            m.addCounted(QStringLiteral("u-นับ %1").arg(random.bounded(5)), "1");
            countedRead = true;
            break;
        case 4:
            if (m.dat2.rowCount() > 0) m.deleteCountedRows({static_cast<int>(random.bounded(m.dat2.rowCount()))});
            countedRead = m.dat2.rowCount() > 0;
            break;
        default:
            // A scroll: every row of the catalogue read as the grid would.
            for (int row = 0; row < m.dat1.rowCount(); ++row) m.dat1.readState(row);
            m.dat1.retryUnread();
            break;
        }
        longest = std::max(longest, slowest.elapsed());
        const QStringList messages = run.dialogs.messages();
        ASSERT_TRUE(run.dialogs.handlerFaults().isEmpty());
        for (const QString& message : messages)
            EXPECT_TRUE(message == mt::kRowGone || message == mt::kDuplicate) << message.toStdString();
        if (!ownBefore.isEmpty() && messages.isEmpty() && !deleted.isEmpty() && !deleted.section('|', 1).startsWith('w')) {
            ownBefore.removeOne(deleted);
            EXPECT_EQ(own_rows(), ownBefore) << "the delete of " << deleted.toStdString() << " took another row";
        }
        // The rows as the list reads them (as a paint would), then the file, both before the
        // second look at whether the writer committed.
        const QStringList shownCatalogue = listed(m.dat1), shownCounted = listed(m.dat2);
        const QString countersShown = counters(m);
        const QStringList catalogueNow = fresh.catalogue(m.CurrentGroup), countedNow = fresh.counted();
        const QString countersNow = fresh.counters();
        // A list the command did not read again shows what its last read found; a commit of
        // the writer since the command began makes any comparison moot.
        if (FreshRead::dataVersion(own) != versionBefore || !messages.isEmpty()) continue;
        if (catalogueRead) {
            EXPECT_EQ(shownCatalogue, catalogueNow) << "command " << commands;
        }
        if (countedRead) {
            EXPECT_EQ(shownCounted, countedNow) << "command " << commands;
            EXPECT_EQ(countersShown, countersNow) << "command " << commands;
        }
        checked += catalogueRead || countedRead;
    }
    std::cout << "commands " << commands << ", checked " << checked << ", longest " << longest << " ms\n";
    EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    EXPECT_GE(checked, 10) << "too few commands ran between the writer's commits to check them";
    EXPECT_LT(longest, Database::kLockWaitMs + 1000) << "a command waited on the writer's locks more than once";
}

} // namespace
} // namespace vantor
