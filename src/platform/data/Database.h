#pragma once

#include <QSqlDatabase>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace vantor {

// A database operation that did not succeed: the file is missing, unreadable or not a
// database, a table or field is missing, or a write was refused (locked or read-only
// file, full disk). what() carries the engine's own text for a person to read.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The collation that sorts names as a Thai reader expects: Thai dictionary order, letter
// case ignored. A column declared "COLLATE THAI" sorts with it wherever it is ordered.
inline constexpr const char* kThaiCollation = "THAI";

// Registers the THAI collation on an open SQLite connection. Every connection that orders
// or indexes a THAI column needs it; the engine refuses such a statement otherwise.
void registerThaiCollation(const QSqlDatabase& connection);

// Compares two names by the THAI collation (negative, 0, positive).
int compareThai(QStringView a, QStringView b);

// One SQLite database file, open for reading and writing on its own connection.
class Database {
public:
    // Opens an existing file. An open never creates it: a missing file, one that is not a
    // database or cannot be read throws DatabaseError.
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

    // Throws DatabaseError unless the table exists with at least `fields` fields.
    void requireTable(const QString& table, int fields) const;

    // Runs body inside one transaction: committed when body returns, rolled back when it
    // throws (the exception goes on).
    void inTransaction(const std::function<void()>& body) const;

private:
    Database(QString path, QString connectionName);

    QString path_;
    QString connectionName_;
};

} // namespace vantor
