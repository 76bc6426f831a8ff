#include "platform/data/Database.h"

#include <QCollator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <atomic>
#include <sqlite3.h>

namespace vantor {

namespace {

QString newConnectionName() {
    static std::atomic<int> counter{0};
    return QStringLiteral("vantor-db-%1").arg(++counter);
}

const QCollator& thaiCollator() {
    static const QCollator collator = [] {
        QCollator c(QLocale(QLocale::Thai, QLocale::Thailand));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

int thaiCollationCallback(void*, int lengthA, const void* a, int lengthB, const void* b) {
    const QStringView viewA(static_cast<const char16_t*>(a), lengthA / 2);
    const QStringView viewB(static_cast<const char16_t*>(b), lengthB / 2);
    return compareThai(viewA, viewB);
}

sqlite3* handleOf(const QSqlDatabase& connection) {
    const QVariant handle = connection.driver() ? connection.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(handle.data());
}

std::string describe(const QString& what, const QSqlError& error) {
    QString text = what;
    if (error.isValid()) text += QStringLiteral(": ") + error.text();
    return text.toStdString();
}

} // namespace

int compareThai(QStringView a, QStringView b) { return thaiCollator().compare(a, b); }

void registerThaiCollation(const QSqlDatabase& connection) {
    sqlite3* handle = handleOf(connection);
    if (!handle) throw DatabaseError("no SQLite connection to register the THAI collation on");
    if (sqlite3_create_collation(handle, kThaiCollation, SQLITE_UTF16, nullptr, thaiCollationCallback) != SQLITE_OK)
        throw DatabaseError(std::string("THAI collation: ") + sqlite3_errmsg(handle));
}

Database::Database(QString path, QString connectionName)
    : path_(std::move(path)), connectionName_(std::move(connectionName)) {}

Database::~Database() {
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        if (db.isValid()) db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase Database::connection() const { return QSqlDatabase::database(connectionName_, false); }

std::unique_ptr<Database> Database::open(const QString& path) {
    const QString name = newConnectionName();
    std::unique_ptr<Database> database(new Database(path, name));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    // The URI form with mode=rw opens for reading and writing and never creates the file.
    const QString uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded);
    db.setDatabaseName(uri + QStringLiteral("?mode=rw"));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db.open()) throw DatabaseError(describe(QStringLiteral("cannot open ") + path, db.lastError()));
    registerThaiCollation(db);
    // The file is read only when first needed: read its schema now, so that a file that is
    // not a database fails here and not at the first list.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        throw DatabaseError(describe(QStringLiteral("cannot read ") + path, probe.lastError()));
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
            registerThaiCollation(db);
            char* error = nullptr;
            const QByteArray utf8 = script.toUtf8();
            if (sqlite3_exec(handleOf(db), utf8.constData(), nullptr, nullptr, &error) != SQLITE_OK) {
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

void Database::requireTable(const QString& table, int fields) const {
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT count(*) FROM pragma_table_info(?)"));
    query.addBindValue(table);
    if (!query.exec() || !query.next())
        throw DatabaseError(describe(QStringLiteral("cannot read table ") + table, query.lastError()));
    const int found = query.value(0).toInt();
    if (found == 0) throw DatabaseError((QStringLiteral("no table ") + table).toStdString());
    if (found < fields) throw DatabaseError((QStringLiteral("too few fields in table ") + table).toStdString());
}

void Database::inTransaction(const std::function<void()>& body) const {
    QSqlDatabase db = connection();
    if (!db.transaction()) throw DatabaseError(describe(QStringLiteral("cannot begin a transaction"), db.lastError()));
    try {
        body();
    } catch (...) {
        db.rollback();
        throw;
    }
    if (!db.commit()) {
        const QSqlError error = db.lastError();
        db.rollback();
        throw DatabaseError(describe(QStringLiteral("cannot commit"), error));
    }
}

} // namespace vantor
