#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

struct sqlite3;
struct sqlite3_stmt;

namespace vantor {

// A value as the engine stored it: its type and its bytes. Text keeps the file's own bytes,
// valid text or not (a name a program of the old single-byte Thai encoding wrote), so that a
// write that compares the value compares exactly what was read.
struct StoredValue {
    enum class Type : quint8 { Null, Integer, Real, Text, Blob };
    Type type = Type::Null;
    qint64 integer = 0;
    double real = 0;
    QByteArray bytes;  // Blob; Text: its bytes as the file stores them, in the file's encoding
    QString text;      // Text as the engine reads it (its own reading of bytes that are no valid text)

    bool isNull() const { return type == Type::Null; }
    // The value as the program shows and compares it: no value, a whole number, a number, or
    // text (a BLOB's bytes read as UTF-8, bytes that are no UTF-8 as replacement marks).
    QVariant shown() const;
    bool operator==(const StoredValue&) const = default;
};

// A value as a field of INTEGER affinity would store it: a text that the engine itself takes
// for a number there (" 12 ", "+7", "3.0", "1e3") becomes that number, a whole one as a
// whole number; any other value, and any other text ("abc", "2.5" stays 2.5 as a number,
// "" and "0x10" stay text), is returned as it is.
QVariant asIntegerAffinity(const QVariant& value);

// One statement on a raw connection. The data layer reads through it rather than through
// QSqlQuery: rows are read without a value object per field where that matters, and the
// columns of a row are counted at every row, so that a statement the engine prepares again
// under a schema another program changed is read as it now is.
class Statement {
public:
    // Throws DatabaseError (with the engine's words) when the text cannot be prepared.
    Statement(sqlite3* db, const QString& sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, qint64 value);
    // Binds a value as the program holds it: NULL, a whole number, a number, text or bytes.
    void bind(int index, const QVariant& value);
    // Binds a value as it was read: a number or no value as such, text and bytes as the bytes
    // stored (to compare with CAST(field AS BLOB)).
    void bind(int index, const StoredValue& value);

    // Steps to the next row: true on a row, false at the end; a fault throws DatabaseError.
    bool step();
    // Runs a statement that returns no rows.
    void run() { while (step()) {} }

    int columns() const;
    bool isNull(int column) const;
    qint64 integer(int column) const;
    QStringView text(int column) const;  // valid until the next step
    // A text's or BLOB's bytes as the file stores them (valid until the next step).
    QByteArrayView storedBytes(int column) const;
    QVariant value(int column) const { return stored(column).shown(); }
    StoredValue stored(int column) const;
    // The hash of the values of `count` columns from `first`, their types included: a row
    // read again holds the same values exactly when its hash is the same (as far as a hash
    // can tell). Takes each value as the engine holds it, before any conversion.
    size_t valuesHash(int first, int count) const;

    // The column names of the statement, in order.
    QStringList columnNames() const;

    sqlite3_stmt* handle() const { return statement_; }

private:
    [[noreturn]] void fail(int rc) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// The names of a table's fields in their order (no table: none), and with types their
// declared types. Throws DatabaseError when the file cannot be read.
QStringList tableFields(sqlite3* db, const QString& table, QStringList* types = nullptr);

// A list of column names as SQL writes them, each in double quotes, separated by commas.
QString quotedList(const QStringList& names);

} // namespace vantor
