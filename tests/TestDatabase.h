#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>
#include <optional>
#include <utility>
#include <vector>

namespace vantor::test {

// A materials database of the program's schema, made afresh in a temporary folder for one
// test (never the shipped one), with the rows given.
struct TestDatabase {
    struct CatalogueRow {
        int code;
        QString name;
    };
    struct CountedRow {
        QString name;
        qint64 unit;
    };

    explicit TestDatabase(const std::vector<CatalogueRow>& catalogue = {}, const std::vector<CountedRow>& counted = {});

    // A further SQL script run on the file (e.g. to drop a table).
    void run(const QString& sql) const;
    // The rows of a table in its own order, the first fields.
    std::vector<QVariantList> rows(const QString& table) const;

    QTemporaryDir dir;
    QString path;
};

// Makes a file read-only for as long as it lives: its permissions first, and for a user
// whom permissions do not stop (root) the immutable attribute where the file system has it.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile() { undo(); }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    // False when the file could not be made read-only here (the test has nothing to show).
    bool made() const { return made_; }
    void undo();

private:
    QString path_;
    bool immutable_ = false;
    bool made_ = false;
};

// Another program holding a database file locked: the sqlite3 tool inside an exclusive
// transaction (or, with a reader's begin, inside a read), until released (or destroyed).
class LockedByAnotherProgram {
public:
    static constexpr const char* kExclusive = "BEGIN EXCLUSIVE;";
    static constexpr const char* kReader = "BEGIN; SELECT count(*) FROM sqlite_master;";
    explicit LockedByAnotherProgram(const QString& path, const char* begin = kExclusive);
    ~LockedByAnotherProgram() { release(); }
    LockedByAnotherProgram(const LockedByAnotherProgram&) = delete;
    LockedByAnotherProgram& operator=(const LockedByAnotherProgram&) = delete;
    // The tool holds the lock now.
    bool locked() const { return locked_; }
    void release();

private:
    QProcess tool_;
    bool locked_ = false;
};

// Runs the sqlite3 tool on a file with the given SQL; its output, or an empty optional
// when it failed (its error then goes to the test's failures).
std::optional<QString> sqliteTool(const QString& path, const QString& sql);

// The bytes of a file, to show that something left it as it was.
QByteArray fileBytes(const QString& path);

// The schema and the starter catalogue the build places beside the program.
QString schemaScript();
QString starterCatalogueScript();

} // namespace vantor::test
