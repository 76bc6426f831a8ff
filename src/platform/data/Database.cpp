#include "platform/data/Database.h"

#include "platform/data/Statement.h"
#include "platform/data/ThaiOrder.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

namespace vantor {

namespace {

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("vantor-db-%1").arg(++counter);
}

} // namespace

sqlite3* sqliteHandle(const QSqlDatabase& connection) {
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

namespace {

// The engine's result code without its extended part; -1 when the error carries none.
int engineCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

} // namespace

DatabaseError DatabaseError::missingTable(const QString& table, const QString& engineText) {
    DatabaseError error(("no table " + table + ": " + engineText).toStdString(), Cause::MissingTable, engineText);
    error.table_ = table;
    return error;
}

DatabaseError DatabaseError::missingField(const QString& table, const QString& field, int fieldNumber,
                                          const QString& engineText) {
    DatabaseError error(("a field missing in " + table + ": " + engineText).toStdString(), Cause::MissingField,
                        engineText);
    error.table_ = table;
    error.field_ = field;
    error.fieldNumber_ = fieldNumber;
    return error;
}

DatabaseError DatabaseError::noRowKey(const QString& table, KeyLack lack) {
    DatabaseError error(("table " + table + " has no key to find its rows by").toStdString(), Cause::NoRowKey);
    error.table_ = table;
    error.keyLack_ = lack;
    return error;
}

RowKey rowKey(sqlite3* db, const QString& table) {
    using Lack = DatabaseError::KeyLack;
    Statement kind(db, QStringLiteral("SELECT type, wr FROM pragma_table_list(?)"));
    kind.bind(1, QVariant(table));
    if (kind.step()) {
        if (kind.text(0) == u"view") return {QString(), Lack::View};
        if (kind.integer(1) != 0) return {QString(), Lack::WithoutRowid};
    }
    // Every field, generated and hidden ones too: a generated field named rowid shadows the
    // rowid as any other does. A lone INTEGER PRIMARY KEY is the rowid under its own name.
    Statement fields(db, QStringLiteral("SELECT name, upper(type), pk FROM pragma_table_xinfo(?)"));
    fields.bind(1, QVariant(table));
    QStringList names;
    QString primary;
    int primaryParts = 0;
    while (fields.step()) {
        names.push_back(fields.text(0).toString());
        if (fields.integer(2) == 0) continue;
        ++primaryParts;
        if (fields.text(1) == u"INTEGER") primary = names.back();
    }
    static const char* const kNames[] = {"rowid", "_rowid_", "oid"};
    for (const char* name : kNames)
        if (!names.contains(QLatin1String(name), Qt::CaseInsensitive)) return {QLatin1String(name), Lack::None};
    for (const char* name : kNames)
        if (primaryParts == 1 && primary.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return {primary, Lack::None};
    return {QString(), Lack::Shadowed};
}

bool mayReplaceRows(sqlite3* db, const QString& table) {
    Statement statement(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE "
                                           "AND sql LIKE '%REPLACE%'"));
    statement.bind(1, QVariant(table));
    return statement.step();
}

bool hasTriggers(sqlite3* db, const QString& table) {
    Statement statement(db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? COLLATE NOCASE"));
    statement.bind(1, QVariant(table));
    return statement.step();
}

DatabaseError DatabaseError::fromEngineWords(const std::string& what, const QString& engineText) {
    // The engine's words for a missing table or field: "no such table: t", "no such column: f",
    // "table t has no column named f".
    static const QLatin1String noTable("no such table: "), noColumn("no such column: "), noNamed(" has no column named ");
    if (engineText.startsWith(noTable)) {
        QString table = engineText.mid(noTable.size());
        if (const qsizetype dot = table.indexOf(QLatin1Char('.')); dot >= 0) table = table.mid(dot + 1);
        return missingTable(table, engineText);
    }
    if (engineText.startsWith(noColumn)) return missingField(QString(), engineText.mid(noColumn.size()), 0, engineText);
    if (const qsizetype at = engineText.indexOf(noNamed); engineText.startsWith(QLatin1String("table ")) && at > 0)
        return missingField(engineText.mid(6, at - 6), engineText.mid(at + noNamed.size()), 0, engineText);
    return DatabaseError(what, Cause::Other, engineText);
}

DatabaseError databaseError(const QString& what, int code, const QString& engineText) {
    using Cause = DatabaseError::Cause;
    const std::string text = (what + QStringLiteral(": ") + engineText).toStdString();
    // A file moved or removed under the connection; one replaced by a file of another text
    // encoding, which the engine meets as if it were attached.
    if (code == SQLITE_READONLY_DBMOVED || (code & 0xff) == SQLITE_SCHEMA ||
        engineText.contains(QLatin1String("must use the same text encoding")))
        return DatabaseError(text, Cause::Replaced, engineText);
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return DatabaseError(text, Cause::Locked, engineText);
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT: return DatabaseError(text, Cause::NotADatabase, engineText);
    case SQLITE_READONLY: return DatabaseError(text, Cause::ReadOnly, engineText);
    case SQLITE_FULL: return DatabaseError(text, Cause::DiskFull, engineText);
    case SQLITE_IOERR: return DatabaseError(text, Cause::IOFault, engineText);
    case SQLITE_CONSTRAINT: return DatabaseError(text, Cause::Refused, engineText);
    case SQLITE_ERROR: return DatabaseError::fromEngineWords(text, engineText);
    default: return DatabaseError(text, Cause::Other, engineText);
    }
}

// The lock wait of one connection, across the statements of one user command. A command's
// budget counts the time actually spent waiting, not the time since its first lock: a message
// the user reads meanwhile takes nothing of it.
struct Database::LockWait {
    using Clock = std::chrono::steady_clock;
    static constexpr auto kGrace = std::chrono::milliseconds(50);
    bool spent = false;
    Clock::duration waited{};   // of the command's budget
    int brief = 0;             // BriefWaits alive
    bool briefSpent = false;   // a brief wait ran out: the next ones give up at once
    Clock::time_point graceEnd;

    // The engine's busy handler: 1 to try again, 0 to give up. count is 0 at the first call
    // for a lock met by a statement.
    static int onBusy(void* self, int count) {
        auto& wait = *static_cast<LockWait*>(self);
        const Clock::time_point now = Clock::now();
        Clock::duration left;
        if (wait.brief > 0) {
            if (wait.briefSpent) return 0;
            if (count == 0) wait.graceEnd = now + std::chrono::milliseconds(kBriefWaitMs);
            if (now >= wait.graceEnd) {
                wait.briefSpent = true;
                return 0;
            }
            left = wait.graceEnd - now;
        } else if (wait.spent) {
            if (count == 0) wait.graceEnd = now + kGrace;
            left = wait.graceEnd - now;
        } else {
            left = std::chrono::milliseconds(kLockWaitMs) - wait.waited;
        }
        if (left <= Clock::duration::zero()) {
            wait.spent = true;
            return 0;
        }
        // Short sleeps first, as the engine's own handler does: most locks last a moment.
        static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50};
        const auto step = std::chrono::milliseconds(kSteps[std::min<size_t>(static_cast<size_t>(count), std::size(kSteps) - 1)]);
        std::this_thread::sleep_for(std::min<Clock::duration>(step, left));
        if (wait.brief == 0 && !wait.spent) wait.waited += Clock::now() - now;
        return 1;
    }
};

QString quotedIdentifier(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('`'), QStringLiteral("``"));
    return QLatin1Char('`') + text + QLatin1Char('`');
}

DatabaseError databaseError(const QString& what, const QSqlError& error) {
    return databaseError(what, engineCode(error), error.databaseText().isEmpty() ? error.text() : error.databaseText());
}

void registerThaiCollation(const QSqlDatabase& connection) {
    sqlite3* handle = sqliteHandle(connection);
    if (!handle) throw DatabaseError("no SQLite connection to register the THAI collation on");
    if (!registerThaiCollation(handle)) throw DatabaseError(std::string("THAI collation: ") + sqlite3_errmsg(handle));
}

Database::Database(QString path, QString connectionName)
    : path_(std::move(path)), connectionName_(std::move(connectionName)), lockWait_(std::make_unique<LockWait>()) {}

Database::BriefWaits::BriefWaits(const Database* database) : wait_(database ? database->lockWait_.get() : nullptr) {
    if (wait_) ++wait_->brief;
}

Database::BriefWaits::~BriefWaits() {
    if (wait_) --wait_->brief;
}

void Database::newCommand() const {
    lockWait_->waited = {};
    lockWait_->spent = false;
    lockWait_->briefSpent = false;
}

bool Database::lockWaitSpent() const { return lockWait_->spent; }

void Database::newBriefWait() const { lockWait_->briefSpent = false; }

Database::~Database() {
    order_.reset();
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Database::connection() const { return QSqlDatabase::database(connectionName_, false); }

std::unique_ptr<Database> Database::open(const QString& path) {
    using Cause = DatabaseError::Cause;
    const QString name = newConnectionName();
    std::unique_ptr<Database> database(new Database(path, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The URI form with mode=rw opens for reading and writing and never creates the file.
    const QFileInfo file(path);
    const QString uri = QUrl::fromLocalFile(file.absoluteFilePath()).toString(QUrl::FullyEncoded);
    db.setDatabaseName(uri + QStringLiteral("?mode=rw"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI"));
    if (!db.open()) {
        // The engine says only that it cannot open the file; the file says why.
        const QString engine = db.lastError().databaseText();
        if (!file.exists()) throw DatabaseError(("no file " + path).toStdString(), Cause::Missing, engine);
        if (file.isDir()) throw DatabaseError((path + " is a folder").toStdString(), Cause::Folder, engine);
        throw databaseError(QStringLiteral("cannot open ") + path, db.lastError());
    }
    database->handle_ = sqliteHandle(db);
    sqlite3_busy_handler(database->handle_, &LockWait::onBusy, database->lockWait_.get());
    registerThaiCollation(db);
    // The file is read only when first needed: read its schema now, so that a file that is
    // not a database, or a locked one, fails here and not at the first list.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        throw databaseError(QStringLiteral("cannot read ") + path, probe.lastError());
    probe.finish();
    // To the engine a file of no bytes is an empty database; to the user it is no database.
    if (file.size() == 0) throw DatabaseError((path + " is empty").toStdString(), Cause::Empty);
    struct stat identity {};
    if (::stat(QFile::encodeName(file.absoluteFilePath()).constData(), &identity) == 0) {
        database->device_ = static_cast<quint64>(identity.st_dev);
        database->inode_ = static_cast<quint64>(identity.st_ino);
    }
    database->order_ = std::make_unique<ThaiOrder>(database->handle_, file.absoluteFilePath());
    return database;
}

void Database::createFromScript(const QString& path, const QString& script) {
    if (QFileInfo::exists(path)) throw DatabaseError((path + QStringLiteral(" already exists")).toStdString());
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    const QString name = newConnectionName();
    QString failure;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(part);
        if (!db.open()) {
            failure = QStringLiteral("cannot create ") + part + QStringLiteral(": ") + db.lastError().text();
        } else {
            // A script may still make a file of the earlier form, which declares the collation.
            registerThaiCollation(db);
            char* error = nullptr;
            const QByteArray utf8 = script.toUtf8();
            if (sqlite3_exec(sqliteHandle(db), utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
                failure = QStringLiteral("script: ") + QString::fromUtf8(error ? error : "failed");
                sqlite3_free(error);
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    // A rename never replaces an existing file: a database that appeared meanwhile stays.
    if (failure.isEmpty() && !QFile::rename(part, path)) failure = QStringLiteral("cannot place ") + path;
    if (!failure.isEmpty()) {
        QFile::remove(part);
        throw DatabaseError(failure.toStdString());
    }
}

void Database::requireTable(const QString& table, int fields, const QStringList& named) const {
    // The table's fields from the engine's own list; the engine's words for what is missing.
    const QStringList present = tableFields(handle_, table);
    if (present.isEmpty()) {
        try {
            Statement probe(handle_, QStringLiteral("SELECT 1 FROM ") + quotedIdentifier(table));
        } catch (const DatabaseError& error) {
            if (error.cause() == DatabaseError::Cause::MissingTable) throw DatabaseError::missingTable(table, error.engineText());
            throw;
        }
        throw DatabaseError::missingTable(table, QString());
    }
    for (const QString& field : named) {
        if (present.contains(field, Qt::CaseInsensitive)) continue;
        // In brackets: a name in double quotes that names no field would be read as a text.
        QString engineText;
        try {
            Statement probe(handle_, QStringLiteral("SELECT [") + field + QStringLiteral("] FROM ") + quotedIdentifier(table));
        } catch (const DatabaseError& error) {
            engineText = error.engineText();
        }
        throw DatabaseError::missingField(table, field, 0, engineText);
    }
    if (present.size() < fields) throw DatabaseError::missingField(table, QString(), static_cast<int>(present.size()) + 1, QString());
}

namespace {
void execute(sqlite3* db, const char* sql) { Statement(db, QString::fromLatin1(sql)).run(); }
} // namespace

void Database::inTransaction(const std::function<void()>& body) const {
    WriteScope scope(*this);
    body();
    scope.commit();
}

WriteScope::WriteScope(const Database& database)
    : database_(database), outermost_(sqlite3_get_autocommit(database.handle_) != 0), writtenBefore_(database.written_.size()) {
    // The order computed ahead reads the file on a connection of its own: a transaction that
    // holds the file for writing would wait on it at its commit, and it on a test's writer.
    if (outermost_) {
        database_.order_->beforeWrite();
        database_.written_.clear();
        writtenBefore_ = 0;
    }
    execute(database_.handle_, outermost_ ? "BEGIN IMMEDIATE" : "SAVEPOINT vantor_write");
}

WriteScope::~WriteScope() {
    if (!done_) rollBack();
}

void WriteScope::rollBack() {
    done_ = true;
    sqlite3* db = database_.handle_;
    try {
        if (outermost_) {
            execute(db, "ROLLBACK");
        } else {
            execute(db, "ROLLBACK TO vantor_write");
            execute(db, "RELEASE vantor_write");
        }
    } catch (const DatabaseError&) {
        // The engine rolls back by itself after the faults that end a transaction.
    }
    if (outermost_ && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    database_.written_.resize(std::min(database_.written_.size(), writtenBefore_));
    // The kept orders may hold a row the rollback took away again.
    database_.order_->forgetWrites();
}

qint64 WriteScope::count(const Expected& expected) const {
    Statement statement(database_.handle_, expected.statement);
    if (expected.bind) expected.bind(statement);
    return statement.step() ? statement.integer(0) : 0;
}

void WriteScope::expectChange(const QString& countStatement, const Binder& bind, qint64 change) {
    Expected expected{countStatement, bind, 0, change};
    expected.before = count(expected);
    expected_.push_back(std::move(expected));
}

void WriteScope::wrote(const QString& table, std::vector<qint64> removed, std::vector<qint64> added) {
    database_.written_.push_back({table, std::move(removed), std::move(added), false});
}

void WriteScope::wroteUntold(const QString& table) { database_.written_.push_back({table, {}, {}, true}); }

void WriteScope::commit() {
    sqlite3* db = database_.handle_;
    try {
        for (const Expected& expected : expected_)
            if (count(expected) != expected.before + expected.change)
                throw DatabaseError("the file's own rules made the write change other rows than meant", DatabaseError::Cause::Ignored);
        execute(db, outermost_ ? "COMMIT" : "RELEASE vantor_write");
    } catch (const DatabaseError&) {
        rollBack();
        throw;
    }
    done_ = true;
    if (!outermost_) return;
    std::vector<Database::Written> written;
    written.swap(database_.written_);
    ThaiOrder& order = *database_.order_;
    for (const Database::Written& w : written) {
        if (w.untold) {
            order.forgetWrites();
            continue;
        }
        order.afterWrite(w.table, w.removed, w.added);
    }
}

qint64 Database::schemaVersion() const {
    Statement version(handle_, QStringLiteral("PRAGMA schema_version"));
    return version.step() ? version.integer(0) : -1;
}

bool Database::stillAtPath() const {
    struct stat identity {};
    if (::stat(QFile::encodeName(QFileInfo(path_).absoluteFilePath()).constData(), &identity) != 0) return false;
    return static_cast<quint64>(identity.st_dev) == device_ && static_cast<quint64>(identity.st_ino) == inode_;
}

} // namespace vantor
