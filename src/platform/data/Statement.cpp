#include "platform/data/Statement.h"

#include "platform/data/Database.h"

#include <QByteArray>
#include <QHash>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>

namespace vantor {

Statement::Statement(sqlite3* db, const QString& sql) : db_(db) {
    const int rc = sqlite3_prepare16_v2(db, sql.utf16(), static_cast<int>(sql.size() * 2), &statement_, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

Statement::~Statement() { sqlite3_finalize(statement_); }

void Statement::fail(int rc) const {
    throw databaseError(QStringLiteral("database statement"), rc, QString::fromUtf8(sqlite3_errmsg(db_)));
}

void Statement::bind(int index, qint64 value) { sqlite3_bind_int64(statement_, index, value); }

void Statement::bind(int index, const QVariant& value) {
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
    if (rc != SQLITE_DONE) fail(rc);
    return false;
}

int Statement::columns() const { return sqlite3_data_count(statement_); }

bool Statement::isNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

qint64 Statement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

QStringView Statement::text(int column) const {
    const auto* units = static_cast<const char16_t*>(sqlite3_column_text16(statement_, column));
    return QStringView(units, sqlite3_column_bytes16(statement_, column) / 2);
}

QVariant Statement::value(int column) const {
    switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement_, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(statement_, column));
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        return QVariant(QByteArray(bytes, sqlite3_column_bytes(statement_, column)));
    }
    default: return QVariant(text(column).toString());
    }
}

size_t Statement::valuesHash(int first, int count) const {
    size_t hash = 0;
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
            std::memcpy(&bits, &v, sizeof bits);
            mix(static_cast<size_t>(bits));
            break;
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
            mix(qHash(QByteArrayView(bytes, sqlite3_column_bytes(statement_, column))));
            break;
        }
        default: mix(qHash(text(column))); break;
        }
    }
    return hash;
}

QStringList Statement::columnNames() const {
    QStringList names;
    const int count = sqlite3_column_count(statement_);
    for (int i = 0; i < count; ++i)
        names.push_back(QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(statement_, i))));
    return names;
}

QStringList tableFields(sqlite3* db, const QString& table, QStringList* types) {
    Statement statement(db, QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    statement.bind(1, QVariant(table));
    QStringList fields;
    while (statement.step()) {
        fields.push_back(statement.text(0).toString());
        if (types) types->push_back(statement.text(1).toString());
    }
    return fields;
}

QString quotedList(const QStringList& names) {
    QStringList quoted;
    quoted.reserve(names.size());
    for (const QString& name : names) quoted.push_back(quotedIdentifier(name));
    return quoted.join(QLatin1Char(','));
}

} // namespace vantor
