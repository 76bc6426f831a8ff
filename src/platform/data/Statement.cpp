/*
 * Wraps one prepared SQLite statement on the raw connection. It prepares the SQL as UTF-16, binds
 * values by placeholder index, steps through the result rows and reads columns as integers, text
 * views, stored bytes or typed StoredValues. Every engine failure becomes a DatabaseError through
 * databaseError(). The order of use is prepare, bind, then step until step() returns false,
 * reading columns only after a step returned true. The views from text() and storedBytes() point
 * into the engine's current row and stay valid only until the next step or a conversion of that
 * column.
 */
#include "platform/data/Statement.h"

#include "platform/data/Database.h"

#include <QByteArray>
#include <QHash>
#include <QRegularExpression>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>

namespace vantor {

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    // The length is passed in bytes: each UTF-16 code unit is two bytes. A failure throws from the
    // constructor, so no Statement exists to finalize.
    const int rc = sqlite3_prepare16_v2(db, sql.utf16(), static_cast<int>(sql.size() * 2), &statement_, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::fail(int rc) const {
    // The extended code tells apart what the primary one does not (a file moved under the
    // connection is READONLY_DBMOVED).
    const int extended = sqlite3_extended_errcode(db_);
    // The extended code is used only when its low byte matches rc, which shows it belongs to this
    // failure. For example, READONLY_DBMOVED (1032) has low byte 8, matching SQLITE_READONLY, so
    // it is passed on. A stale extended code from an earlier call would not match, and rc is
    // passed instead.
    throw databaseError(QStringLiteral("database statement"), (extended & 0xff) == (rc & 0xff) ? extended : rc,
                        QString::fromUtf8(sqlite3_errmsg(db_)));
}

QVariant StoredValue::shown() const {
    switch (type) {
    case Type::Null: return {};
    case Type::Integer: return QVariant(static_cast<qlonglong>(integer));
    case Type::Real: return QVariant(real);
    case Type::Text: return QVariant(text);
    // A blob is shown as text decoded from UTF-8, for display only.
    case Type::Blob: return QVariant(QString::fromUtf8(bytes));
    }
    return {};
}

void Statement::bind(int index, const StoredValue& value) {
    using Type = StoredValue::Type;
    switch (value.type) {
    case Type::Null: sqlite3_bind_null(statement_, index); return;
    case Type::Integer: sqlite3_bind_int64(statement_, index, value.integer); return;
    case Type::Real: sqlite3_bind_double(statement_, index, value.real); return;
    // Text is bound as a blob of its stored bytes, so a comparison with CAST(field AS BLOB)
    // matches byte for byte, even where those bytes are no valid text. SQLITE_TRANSIENT makes the
    // engine take its own copy.
    case Type::Text:  // its stored bytes, which CAST(field AS BLOB) gives back
    case Type::Blob:
        sqlite3_bind_blob64(statement_, index, value.bytes.constData(), static_cast<sqlite3_uint64>(value.bytes.size()),
                            SQLITE_TRANSIENT);
        return;
    }
}

void Statement::bind(int index, qint64 value) { sqlite3_bind_int64(statement_, index, value); }

void Statement::bind(int index, const QVariant& value) {
    // A null variant binds NULL whatever type it carries, before the type is looked at.
    if (value.isNull()) {
        sqlite3_bind_null(statement_, index);
        return;
    }
    switch (value.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
        sqlite3_bind_int64(statement_, index, value.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(statement_, index, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray bytes = value.toByteArray();
        sqlite3_bind_blob64(statement_, index, bytes.constData(), static_cast<sqlite3_uint64>(bytes.size()),
                            SQLITE_TRANSIENT);
        return;
    }
    // Any type not listed above is bound as UTF-16 text from toString().
    default: {
        const QString text = value.toString();
        sqlite3_bind_text16(statement_, index, text.utf16(), static_cast<int>(text.size() * 2), SQLITE_TRANSIENT);
        return;
    }
    }
}

bool Statement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    // SQLITE_DONE ends the rows with false. Any other code but a row throws.
    if (rc != SQLITE_DONE) fail(rc);
    return false;
}

// sqlite3_data_count gives 0 when there is no current row, unlike sqlite3_column_count.
int Statement::columns() const { return sqlite3_data_count(statement_); }

bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

qint64 Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

QStringView Statement::text(int column) const {
    // The text is fetched before its byte count, so the count is that of the converted UTF-16
    // value; halving it gives code units.
    const auto* units = static_cast<const char16_t*>(sqlite3_column_text16(statement_, column));
    return QStringView(units, sqlite3_column_bytes16(statement_, column) / 2);
}

QByteArrayView Statement::storedBytes(int column) const {
    // Asked for as bytes first, text comes as the file stores it, in the file's own encoding
    // and unconverted (a conversion would mend bytes that are no valid text).
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
    return QByteArrayView(bytes, sqlite3_column_bytes(statement_, column));
}

StoredValue Statement::stored(int column) const {
    using Type = StoredValue::Type;
    StoredValue value;
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL: break;
    case SQLITE_INTEGER:
        value.type = Type::Integer;
        value.integer = sqlite3_column_int64(statement_, column);
        break;
    case SQLITE_FLOAT:
        value.type = Type::Real;
        value.real = sqlite3_column_double(statement_, column);
        break;
    case SQLITE_BLOB: {
        value.type = Type::Blob;
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        value.bytes = QByteArray(bytes, sqlite3_column_bytes(statement_, column));
        break;
    }
    default:
        value.type = Type::Text;
        // The bytes are copied before text() is called, because the conversion to UTF-16 can
        // invalidate the pointer storedBytes() returned.
        value.bytes = storedBytes(column).toByteArray();
        value.text = this->text(column).toString();
        break;
    }
    return value;
}

size_t Statement::valuesHash(int first, int count) const {
    size_t hash = 0;
    // Each value is mixed into the running hash in column order, so the same values in another
    // order give another hash. The type is mixed first, so the integer 1 and the text "1" hash
    // apart.
    auto mix = [&hash](size_t value) { hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2); };
    for (int column = first; column < first + count; ++column) {
        const int type = sqlite3_column_type(statement_, column);
        mix(static_cast<size_t>(type));
        switch (type) {
        case SQLITE_NULL: break;
        case SQLITE_INTEGER: mix(static_cast<size_t>(sqlite3_column_int64(statement_, column))); break;
        case SQLITE_FLOAT: {
            const double v = sqlite3_column_double(statement_, column);
            std::uint64_t bits = 0;
            // A real is hashed by its bit pattern.
            std::memcpy(&bits, &v, sizeof bits);
            mix(static_cast<size_t>(bits));
            break;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
            mix(qHash(QByteArrayView(bytes, sqlite3_column_bytes(statement_, column))));
            break;
        }
        // The stored bytes, not a decoding of them: two names that differ only in bytes that
        // are no valid text are two names.
        default: mix(qHash(storedBytes(column)) ^ 0x5bd1e995u); break;
        }
    }
    return hash;
}

QStringList Statement::columnNames() const {
    QStringList names;
    // The column count is known from preparation alone, so this works before any step.
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i)
        names.push_back(QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(statement_, i))));
    return names;
}

QVariant asIntegerAffinity(const QVariant& value) {
    // Only a QString is converted; any other variant comes back unchanged.
    if (value.typeId() != QMetaType::QString) return value;
    // The engine's own reading: blanks around, a sign, digits with a point or an exponent.
    static const QRegularExpression number(
        QStringLiteral("^[ \\t\\n\\v\\f\\r]*([+-]?)([0-9]*)(\\.[0-9]*)?([eE][+-]?[0-9]+)?[ \\t\\n\\v\\f\\r]*$"));
    const QString text = value.toString();
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch()) return value;
    const QString digits = match.captured(2), fraction = match.captured(3);
    // A lone "." (fraction of size 1) or an empty text holds no digit and stays text, while ".5"
    // goes on to be read.
    if (digits.isEmpty() && fraction.size() < 2) return value;  // no digit at all
    const QString literal = match.captured(1) + digits + fraction + match.captured(4);
    bool ok = false;
    if (fraction.isEmpty() && match.captured(4).isEmpty()) {
        const qlonglong whole = literal.toLongLong(&ok);
        // A plain whole number such as " 42 " becomes the integer 42. One too long for 64 bits
        // fails here and is read as a real below.
        if (ok) return whole;
    }
    const double real = literal.toDouble(&ok);
    if (!ok) return value;
    // A number the engine can hold as a whole number exactly is stored as one.
    if (std::floor(real) == real && real > -9223372036854775808.0 && real < 9223372036854775808.0)
        return static_cast<qlonglong>(real);
    return real;
}

QStringList tableFields(sqlite3* db, const QString& table, QStringList* types) {
    // The table name is bound rather than written into the SQL, so any name works. A table that
    // does not exist yields no rows and an empty list.
    Statement statement(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    statement.bind(1, QVariant(table));
    QStringList fields;
    while (statement.step()) {
        fields.push_back(statement.text(0).toString());
        // When types is given, it gains each field's declared type in step with the names.
        if (types) types->push_back(statement.text(1).toString());
    }
    return fields;
}

QString quotedList(const QStringList& names) {
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& name : names) quoted.push_back(quotedIdentifier(name));
    // Each name is quoted and the names are joined by commas without spaces. An empty list gives
    // an empty string.
    return quoted.join(QLatin1Char(','));
}

} // namespace vantor
