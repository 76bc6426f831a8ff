/*
 * Makes throw-away SQLite databases for tests and sets up hard conditions on their files.
 * TestDatabase builds its file from the schema script and adds the given rows in one transaction;
 * run and rows open the file anew on each call. ReadOnlyFile, LockedByAnotherProgram and
 * sqliteTool rely on the chattr and sqlite3 command-line tools; failures are mostly recorded as
 * gtest failures rather than thrown.
 */
#include "TestDatabase.h"

#include "platform/data/Database.h"

#include <QFile>
#include <QProcess>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

namespace vantor::test {

namespace {

// A missing resource records a failure but goes on, giving empty text from the unopened file.
QString readResource(const char* name) {
    QFile file(QStringLiteral(VANTOR_RESOURCE_DIR "/") + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly)) ADD_FAILURE() << "cannot read " << name;
    return QString::fromUtf8(file.readAll());
}

} // namespace

QString schemaScript() { return readResource("vantor-schema.sql"); }
QString starterCatalogueScript() { return readResource("vantor-catalogue.sql"); }

// dir is declared before path, so it exists when path is built from it.
TestDatabase::TestDatabase(const std::vector<CatalogueRow>& catalogue, const std::vector<CountedRow>& counted)
    : path(dir.filePath(QStringLiteral("vantor.db"))) {
    Database::createFromScript(path, schemaScript());
    auto db = Database::open(path);
    // The rows go in within one transaction; the first rejected row throws DatabaseError.
    db->inTransaction([&] {
        QSqlQuery query(db->connection());
        query.prepare(QStringLiteral("INSERT INTO data1 (code, name) VALUES (?, ?)"));
        for (const CatalogueRow& row : catalogue) {
            query.bindValue(0, row.code);
            query.bindValue(1, row.name);
            if (!query.exec()) throw DatabaseError("test catalogue row");
        }
        // The same query object is prepared again for the second table, with its column names
        // spelled as that table has them.
        query.prepare(QStringLiteral("INSERT INTO data2 (Name, Unit) VALUES (?, ?)"));
        for (const CountedRow& row : counted) {
            query.bindValue(0, row.name);
            query.bindValue(1, row.unit);
            if (!query.exec()) throw DatabaseError("test counted row");
        }
    });
}

void TestDatabase::run(const QString& sql) const {
    auto db = Database::open(path);
    // Each ';' ends a statement, so a script runs as separate statements; blank pieces are
    // skipped, and a failing statement records a failure while the rest still run.
    for (const QString& statement : sql.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (statement.trimmed().isEmpty()) continue;
        QSqlQuery query(db->connection());
        if (!query.exec(statement)) ADD_FAILURE() << "cannot run " << statement.toStdString();
    }
}

namespace {
// Opening for read and write is the test of whether the write block holds; the file closes when
// the temporary QFile goes.
bool writable(const QString& path) { return QFile(path).open(QIODevice::ReadWrite); }
bool chattr(const QString& flag, const QString& path) {
    return QProcess::execute(QStringLiteral("chattr"), {flag, path}) == 0;
}
} // namespace

// Permissions come first; only when the file is still writable (as for root) is the immutable
// attribute tried, and made_ comes from a final check, so it is false when chattr is absent or
// unsupported.
ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther);
    if (writable(path)) immutable_ = chattr(QStringLiteral("+i"), path);
    made_ = !writable(path);
}

// The attribute is cleared before the permissions change, since an immutable file refuses a change
// of mode; the owner gets read and write back, and undo may run twice (explicitly and from the
// destructor).
void ReadOnlyFile::undo() {
    if (immutable_) chattr(QStringLiteral("-i"), path_);
    immutable_ = false;
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
}

LockedByAnotherProgram::LockedByAnotherProgram(const QString& path, const char* begin) {
    tool_.start(QStringLiteral("sqlite3"), {path});
    if (!tool_.waitForStarted(10000)) {
        ADD_FAILURE() << "the sqlite3 tool does not start";
        return;
    }
    // Output appears only after the begin statements ran, so seeing the marker means the lock is
    // already held.
    tool_.write(QByteArray(begin) + "\nSELECT 'locked';\n");
    QByteArray said;
    while (!said.contains("locked") && tool_.waitForReadyRead(10000)) said += tool_.readAllStandardOutput();
    locked_ = said.contains("locked");
    if (!locked_) ADD_FAILURE() << "the sqlite3 tool holds no lock: " << tool_.readAllStandardError().toStdString();
}

void LockedByAnotherProgram::release() {
    if (tool_.state() == QProcess::NotRunning) return;
    tool_.closeWriteChannel();  // the tool ends, its transaction rolled back
    // A tool still running after 10 s is killed, then waited for again.
    if (!tool_.waitForFinished(10000)) tool_.kill();
    tool_.waitForFinished(10000);
    locked_ = false;
}

// The SQL goes as one argument; a timeout after 30 s, a crash or a nonzero exit each count as
// failure.
std::optional<QString> sqliteTool(const QString& path, const QString& sql) {
    QProcess tool;
    tool.start(QStringLiteral("sqlite3"), {path, sql});
    if (!tool.waitForFinished(30000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << "sqlite3 " << sql.toStdString() << ": " << tool.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// An unreadable file gives the same empty array as an empty file.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QVariantList> TestDatabase::rows(const QString& table) const {
    auto db = Database::open(path);
    QSqlQuery query(db->connection());
    std::vector<QVariantList> result;
    // Rows come in rowid order, each holding every column of its record; a query that fails (a
    // table without rowid, or no such table) records a failure and returns no rows.
    if (!query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY rowid"))) {
        ADD_FAILURE() << "cannot read " << table.toStdString();
        return result;
    }
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i) row.push_back(query.value(i));
        result.push_back(row);
    }
    return result;
}

} // namespace vantor::test
