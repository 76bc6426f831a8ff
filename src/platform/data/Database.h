#pragma once

#include "platform/data/ThaiCollation.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QSqlError;
struct sqlite3;

namespace vantor {

class ThaiOrder;

// A database operation that did not succeed. what() carries the engine's own text for a
// person to read; the cause says which fault it was, as far as the program can tell.
class DatabaseError : public std::runtime_error {
public:
    enum class Cause {
        Other,         // a refused write, a failed read, anything not named below
        Missing,       // no file at the path
        Folder,        // the path is a folder
        Empty,         // a file of 0 bytes
        NotADatabase,  // the bytes are no database, or a damaged (truncated) one
        Locked,        // another program holds a lock on the file
        MissingTable,  // table() names it
        MissingField,  // table() and field() name it; an empty field() and fieldNumber(): too few fields
        ReadOnly,      // the file, or its folder, takes no writes
        DiskFull,      // no room left for the write
        Refused,       // the file's own rules refused the write (a constraint, a trigger's RAISE)
        Ignored,       // the file's own rules passed over the write: nothing changed
        Gone,          // the row is no longer in the file as it was read
        NoRowKey,      // table() has no key to find a row by (rowKeyLack() says why): no write is tried
        Replaced,      // the file was moved, removed or replaced under the open connection
        IOFault,       // the engine could not read or write the file's bytes
    };
    // Why a table has no key of its own to find its rows by.
    // Repeated: a read met one key value on two rows (a virtual table, a damaged file).
    enum class KeyLack { None, View, WithoutRowid, Shadowed, Repeated };

    explicit DatabaseError(const std::string& what, Cause cause = Cause::Other, QString engineText = {})
        : std::runtime_error(what), cause_(cause), engineText_(std::move(engineText)) {}
    // A table or field the engine names as missing in its words ("no such table: t").
    static DatabaseError fromEngineWords(const std::string& what, const QString& engineText);
    static DatabaseError missingTable(const QString& table, const QString& engineText);
    // field: the field's name, or empty when the table has too few fields (fieldNumber:
    // the first position it lacks).
    static DatabaseError missingField(const QString& table, const QString& field, int fieldNumber,
                                      const QString& engineText);
    static DatabaseError noRowKey(const QString& table, KeyLack lack);

    Cause cause() const { return cause_; }
    // The engine's own words for the fault; empty when the program found it itself.
    const QString& engineText() const { return engineText_; }
    const QString& table() const { return table_; }
    const QString& field() const { return field_; }
    int fieldNumber() const { return fieldNumber_; }
    KeyLack keyLack() const { return keyLack_; }

private:
    Cause cause_ = Cause::Other;
    QString engineText_, table_, field_;
    int fieldNumber_ = 0;
    KeyLack keyLack_ = KeyLack::None;
};

// How the rows of a table are found: by its rowid, under the first of rowid, _rowid_ and oid
// that no field of the table shadows (every field counts, hidden and generated ones too), or,
// where fields take all three names, under one of them that is the rowid itself (a lone
// INTEGER PRIMARY KEY). A view, a
// WITHOUT ROWID table and a table whose fields shadow all three have none (name empty, lack
// saying why).
struct RowKey {
    QString name;
    DatabaseError::KeyLack lack = DatabaseError::KeyLack::None;
    bool usable() const { return !name.isEmpty(); }
};
RowKey rowKey(sqlite3* db, const QString& table);

// Whether the table's own rules may remove rows that a write does not count: a REPLACE
// conflict clause deletes the rows in the way without the engine counting them.
bool mayReplaceRows(sqlite3* db, const QString& table);
// Whether the file has triggers on the table.
bool hasTriggers(sqlite3* db, const QString& table);

// A table or field name as SQL writes it, in backticks, a backtick inside doubled: the name
// stays one name whatever characters it holds, and one that names no field is named missing
// (in double quotes it would be read as a text, which the connection must allow for the
// triggers and views other programs wrote with such texts).
QString quotedIdentifier(const QString& identifier);

// The fault an engine error stands for (locked, not a database, read-only, disk full, refused,
// a missing table or field, or other), what() giving `what` and the engine's text. code: the
// engine's result code.
DatabaseError databaseError(const QString& what, const QSqlError& error);
DatabaseError databaseError(const QString& what, int code, const QString& engineText);

// The engine's own handle of an open SQLite connection of Qt's; null for any other.
sqlite3* sqliteHandle(const QSqlDatabase& connection);

// Registers the THAI collation (ThaiCollation.h) on an open SQLite connection.
void registerThaiCollation(const QSqlDatabase& connection);

// One SQLite database file, open for reading and writing on its own connection.
class Database {
public:
    struct LockWait;

    // Opens an existing file. An open never creates it: a missing file, a folder, an empty
    // file, one that is not a database, cannot be read or is locked throws DatabaseError
    // with that cause.
    static std::unique_ptr<Database> open(const QString& path);

    // Creates a new database at path from an SQL script (statements separated by ";" at
    // line ends). Throws DatabaseError when path exists or a statement fails; a failed
    // creation leaves no file behind.
    static void createFromScript(const QString& path, const QString& script);

    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& path() const { return path_; }
    QSqlDatabase connection() const;
    // The same connection, for the statements the data layer runs itself.
    sqlite3* handle() const { return handle_; }

    // How long a command waits for another program's lock on the file, all its statements
    // together: once that time has run out, the command's further statements give up at
    // once (after a moment's grace for a write of another program that ends on its own).
    static constexpr int kLockWaitMs = 2000;
    // A user command begins: it may wait for a lock again.
    void newCommand() const;
    // The command's wait for a lock has run out: its further statements give up at once.
    bool lockWaitSpent() const;

    // While one lives, a statement waits for a lock only briefly and takes nothing of the
    // command's wait: what a paint or idle work reads must never hold the window up. Once a
    // brief wait has run out, the next ones give up at once, until a new command or
    // newBriefWait() (a scroll).
    static constexpr int kBriefWaitMs = 100;
    void newBriefWait() const;
    class BriefWaits {
    public:
        explicit BriefWaits(const Database* database);
        ~BriefWaits();
        BriefWaits(const BriefWaits&) = delete;
        BriefWaits& operator=(const BriefWaits&) = delete;

    private:
        LockWait* wait_;
    };

    // Throws DatabaseError (MissingTable, MissingField) unless the table exists with at
    // least `fields` fields, among them every field of `named` (letter case ignored; the
    // program's own names, without "]").
    void requireTable(const QString& table, int fields, const QStringList& named = {}) const;

    // Runs body inside one write scope (WriteScope): committed when body returns, rolled back
    // when it throws (the exception goes on).
    void inTransaction(const std::function<void()>& body) const;

    // Whether the path still names the file this connection opened: another program may have
    // moved, removed or replaced it while it was open.
    bool stillAtPath() const;
    // The file's schema version: it moves whenever another program changes the schema, or
    // restores the file from another one. Throws DatabaseError when the file cannot be read.
    qint64 schemaVersion() const;

    // The Thai order of the ordered record sources read from this file, kept for the session.
    ThaiOrder& thaiOrder() const { return *order_; }

private:
    friend class WriteScope;
    Database(QString path, QString connectionName);

    QString path_;
    QString connectionName_;
    // The opened file's identity (device, inode) as the path named it at the open.
    quint64 device_ = 0, inode_ = 0;
    sqlite3* handle_ = nullptr;
    std::unique_ptr<LockWait> lockWait_;
    std::unique_ptr<ThaiOrder> order_;
    // What the writes of the open transaction did, told to the kept orders at its COMMIT.
    struct Written {
        QString table;
        std::vector<qint64> removed, added;
        bool untold = false;  // rows changed that no key tells
    };
    mutable std::vector<Written> written_;
};

class Statement;

// One write of the program, in a transaction that holds the file for writing from its start
// (BEGIN IMMEDIATE), so that what the write reads is what it writes on; inside another
// transaction, a savepoint of it. The write states what it means to do as counts of rows
// that must move; commit() counts them again and commits only when every count moved as
// meant. Anything else the file's own rules (triggers, conflict clauses) made of the write is
// rolled back whole, their side effects included, and commit() throws Ignored: a message
// that says nothing was stored is then true. A scope that ends without commit() rolls back.
// The kept Thai orders learn what the writes added and removed once, at the outermost COMMIT;
// a rollback makes them forget it.
class WriteScope {
public:
    explicit WriteScope(const Database& database);
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    using Binder = std::function<void(Statement&)>;
    // The rows a count statement ("SELECT count(*) FROM …", its placeholders bound by `bind`)
    // finds must number `change` more (fewer, when negative) at the commit than now.
    void expectChange(const QString& countStatement, const Binder& bind, qint64 change);
    // What the write did to a table, for the kept orders: the rows it removed and added by
    // their keys (a changed row is both), or, untold, rows changed that no key tells.
    void wrote(const QString& table, std::vector<qint64> removed, std::vector<qint64> added);
    void wroteUntold(const QString& table);
    // Checks every count, then commits (or releases the savepoint). A count that moved
    // otherwise rolls back and throws Ignored; a failed COMMIT rolls back and throws its fault.
    void commit();

private:
    struct Expected {
        QString statement;
        Binder bind;
        qint64 before = 0;
        qint64 change = 0;
    };
    qint64 count(const Expected& expected) const;
    void rollBack();

    const Database& database_;
    bool outermost_ = false;
    bool done_ = false;
    size_t writtenBefore_ = 0;
    std::vector<Expected> expected_;
};

} // namespace vantor
