#include "platform/report/ReportData.h"

#include "platform/data/Database.h"
#include "platform/data/Statement.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

namespace vantor {

int ReportData::column(const QString& field) const {
    for (qsizetype i = 0; i < fields.size(); ++i)
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

namespace {

QString cannotPrint() { return QStringLiteral(" จึงพิมพ์รายการข้อมูลไม่ได้"); }

// The table could not be read (`how`: " ไม่ได้", or " ไม่ครบ" for a read that stopped), with the
// engine's reason.
ReportFault tableUnread(const QString& table, const QString& databasePath, const QString& how, const QString& reason) {
    return ReportFault(QStringLiteral("อ่านตาราง ") + ShownInMessage(table) + QStringLiteral(" จากแฟ้มฐานข้อมูล ") + databasePath + how +
                       cannotPrint() + QStringLiteral("\n(") + reason + QLatin1Char(')'));
}

// Reads within one connection of its own, which is gone again when the read ends.
ReportData readFrom(QSqlDatabase& db, const QString& databasePath, const ReportTemplate& report) {
    db.setDatabaseName(databasePath);
    // Read-only: the report never writes, and SQLite then never creates a missing file. A lock
    // of another program is waited for as long as a list command waits.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=") + WholeNumberText(Database::kLockWaitMs));
    if (!db.open())
        throw ReportFault(QStringLiteral("เปิดแฟ้มฐานข้อมูล ") + databasePath + QStringLiteral(" ไม่ได้") + cannotPrint() +
                          QStringLiteral("\n(") + db.lastError().text() + QLatin1Char(')'));

    // One read of the file: a lock of another program is waited for once, at its first statement.
    db.transaction();
    // The table's name as the file spells it; the template's text never goes into SQL. The
    // engine's own list, so that a file it cannot read (locked, say) says why.
    QString table;
    QSqlQuery tables(db);
    if (tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'view')")))
        while (tables.next())
            if (tables.value(0).toString().compare(report.table, Qt::CaseInsensitive) == 0) table = tables.value(0).toString();
    if (tables.lastError().isValid()) {
        const QSqlError error = tables.lastError();
        const bool locked = databaseError(QString(), error).cause() == DatabaseError::Cause::Locked;
        throw ReportFault(QStringLiteral("อ่านแฟ้มฐานข้อมูล ") + databasePath +
                          (locked ? QStringLiteral(" ไม่ได้ เพราะแฟ้มถูกโปรแกรมอื่นล็อกไว้") : QStringLiteral(" ไม่ได้")) +
                          cannotPrint() + QStringLiteral("\n(") + error.text() + QLatin1Char(')'));
    }
    if (table.isEmpty())
        throw ReportFault(QStringLiteral("ไม่พบตาราง ") + ShownInMessage(report.table) + QStringLiteral(" ในแฟ้มฐานข้อมูล ") +
                          databasePath + cannotPrint());

    // The table's fields as the engine lists them; the read then names each field it takes,
    // so that a field another program adds meanwhile changes nothing.
    QStringList present;
    try {
        present = tableFields(sqliteHandle(db), table);
    } catch (const DatabaseError& fault) {
        throw tableUnread(table, databasePath, QStringLiteral(" ไม่ได้"), fault.engineText());
    }
    ReportData data;
    QStringList names;
    for (const ReportItem* item : report.fieldItems()) {
        if (data.column(item->text) >= 0) continue;
        qsizetype position = present.size() - 1;  // without regard to letter case
        while (position >= 0 && present[position].compare(item->text, Qt::CaseInsensitive) != 0) --position;
        if (position < 0)
            throw ReportFault(QStringLiteral("แบบรายงานไม่ตรงกับแฟ้มฐานข้อมูล") + cannotPrint() + QStringLiteral("\nบรรทัดที่ ") +
                              WholeNumberText(item->line) + QStringLiteral(" (") + item->key +
                              QStringLiteral("): ไม่มีช่องข้อมูล \"") + ShownInMessage(item->text) +
                              QStringLiteral("\" ในตาราง ") + ShownInMessage(table));
        data.fields.push_back(item->text);
        names.push_back(quotedIdentifier(present[position]));
    }

    // The key is the order rows were added in: the table's own order. A field named rowid
    // would order by its values instead; a view has no key and lists in its own order.
    const RowKey key = rowKey(sqliteHandle(db), table);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT ") + (names.isEmpty() ? QStringLiteral("1") : names.join(QLatin1Char(','))) +
                    QStringLiteral(" FROM ") + quotedIdentifier(table) +
                    (key.usable() ? QStringLiteral(" ORDER BY ") + key.name : QString())))
        throw tableUnread(table, databasePath, QStringLiteral(" ไม่ได้"), query.lastError().text());

    while (query.next()) {
        std::vector<QVariant> row;
        row.reserve(static_cast<size_t>(names.size()));
        for (int position = 0; position < names.size(); ++position) {
            const QVariant value = query.value(position);
            row.push_back(value.isNull() ? QVariant() : value);
        }
        data.rows.push_back(std::move(row));
    }
    if (query.lastError().type() != QSqlError::NoError)
        throw tableUnread(table, databasePath, QStringLiteral(" ไม่ครบ"), query.lastError().text());
    return data;
}

} // namespace

ReportData ReadReportData(const QString& databasePath, const ReportTemplate& report) {
    if (databasePath.isEmpty())
        throw ReportFault(QStringLiteral("ไม่ได้กำหนดแฟ้มฐานข้อมูลของรายงาน") + cannotPrint());
    if (!QFileInfo(databasePath).isFile())
        throw ReportFault(QStringLiteral("ไม่พบแฟ้มฐานข้อมูล ") + databasePath + cannotPrint());

    // A connection of its own, closed and removed however the read ends.
    struct Connection {
        QString name;
        ~Connection() {
            QSqlDatabase::database(name, false).close();
            QSqlDatabase::removeDatabase(name);
        }
    };
    static std::atomic<int> connections{0};
    const Connection connection{QStringLiteral("vantor-report-") + WholeNumberText(++connections)};
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection.name);
    return readFrom(db, databasePath, report);
}

} // namespace vantor
