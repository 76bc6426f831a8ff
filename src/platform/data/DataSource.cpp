#include "platform/data/DataSource.h"

#include "platform/data/Database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace vantor {

namespace {

bool isTableName(const QString& recordSource) {
    static const QRegularExpression identifier(QStringLiteral("^\\w+$"));
    return identifier.match(recordSource.trimmed()).hasMatch();
}

// A declared type that gives a field integer or real affinity, by the engine's own rules: the
// field holds numbers and sorts as such. Any other field, a field of no type among them, may
// hold names and sorts in Thai order.
bool numberAffinity(const QString& declaredType) {
    const QString type = declaredType.toUpper();
    const auto has = [&](const char* part) { return type.contains(QLatin1String(part)); };
    if (has("INT")) return true;
    if (has("CHAR") || has("CLOB") || has("TEXT") || has("BLOB")) return false;
    return has("REAL") || has("FLOA") || has("DOUB");
}

[[noreturn]] void fail(const QString& what, const QSqlQuery& query) { throw databaseError(what, query.lastError()); }

} // namespace

int DataSource::fieldPosition(const QString& name) const {
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

std::optional<DataSource::Ordered> DataSource::orderedSelect(const QString& recordSource) const {
    std::optional<OrderedSelect> select = parseOrderedSelect(recordSource);
    if (!select || !database_) return std::nullopt;
    QSqlQuery query(database_->connection());
    query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"));
    query.addBindValue(select->table);
    if (!query.exec()) fail(QStringLiteral("cannot read ") + recordSource, query);
    Ordered ordered{*select, {}};
    bool names = false;
    while (query.next()) {
        const QString name = query.value(0).toString();
        ordered.fields.push_back(name);
        if (name.compare(select->field, Qt::CaseInsensitive) == 0) names = !numberAffinity(query.value(1).toString());
    }
    // No such table or field, or one of numbers: the engine runs the text as written (and
    // says what is missing).
    if (!names) return std::nullopt;
    return ordered;
}

void DataSource::refresh() {
    close();
    if (!database_) throw DatabaseError("the data source has no database");
    if (const std::optional<Ordered> ordered = orderedSelect(recordSource_)) {
        placed_ = database_->thaiOrder().rows(ordered->select);
        rows_.assign(placed_.size(), QVariantList());
        gone_.assign(placed_.size(), false);
        fieldNames_ = ordered->fields;
        ordered_ = ordered->select;
    } else {
        const QString select = isTableName(recordSource_)
                                   ? QStringLiteral("SELECT * FROM ") + quotedIdentifier(recordSource_.trimmed())
                                   : recordSource_;
        QSqlQuery query(database_->connection());
        query.setForwardOnly(true);
        if (!query.exec(select)) fail(QStringLiteral("cannot read ") + recordSource_, query);
        const QSqlRecord record = query.record();
        QStringList names;
        for (int i = 0; i < record.count(); ++i) names.push_back(record.fieldName(i));
        std::vector<QVariantList> rows;
        while (query.next()) {
            QVariantList row;
            row.reserve(record.count());
            for (int i = 0; i < record.count(); ++i) row.push_back(query.value(i));
            rows.push_back(std::move(row));
        }
        if (query.lastError().isValid()) fail(QStringLiteral("cannot read ") + recordSource_, query);
        fieldNames_ = std::move(names);
        rows_ = std::move(rows);
    }
    open_ = true;
    emit rowsReset();
    setCurrent(rows_.empty() ? -1 : 0);
}

void DataSource::prepare(const QString& recordSource) const {
    if (const std::optional<Ordered> ordered = orderedSelect(recordSource))
        database_->thaiOrder().prepare(ordered->select);
}

void DataSource::close() {
    const bool wasOpen = open_;
    open_ = false;
    rows_.clear();
    placed_.clear();
    gone_.clear();
    ordered_.reset();
    fieldNames_.clear();
    if (wasOpen) emit rowsReset();
    if (current_ != -1 || wasOpen) setCurrent(-1);
}

void DataSource::setCurrent(int row) {
    current_ = (row >= 0 && row < rowCount()) ? row : -1;
    emit repositioned();
}

void DataSource::moveFirst() { setCurrent(rows_.empty() ? -1 : 0); }

void DataSource::moveNext() { setCurrent(current_ < 0 ? -1 : current_ + 1); }

void DataSource::moveTo(int row) { setCurrent(row); }

QVariant DataSource::field(int position) const {
    if (current_ < 0) throw DatabaseError("no current row");
    return value(current_, position);
}

QVariant DataSource::value(int row, int position) const {
    if (row < 0 || row >= rowCount() || position < 0 || position >= fieldCount())
        throw DatabaseError("no such row or field");
    return this->row(row)[position];
}

// A row of the record set, read from the table by its rowid the first time it is needed.
// Another program may have given the rowid to another row since (a new row takes the highest
// rowid plus one; VACUUM renumbers): the row read must still meet the select and hold the
// name it was placed by, else it is gone.
const QVariantList& DataSource::row(int row) const {
    QVariantList& values = rows_[static_cast<size_t>(row)];
    if (!values.isEmpty()) return values;
    const OrderedRow& placed = placed_[static_cast<size_t>(row)];
    QSqlQuery query(database_->connection());
    query.setForwardOnly(true);
    // The name also as the engine's text, as the order read it.
    query.prepare(QStringLiteral("SELECT *, CAST(") + quotedIdentifier(ordered_->field) + QStringLiteral(" AS TEXT) FROM ") +
                  quotedIdentifier(ordered_->table) + QStringLiteral(" WHERE rowid = ?") + ordered_->condition(" AND"));
    query.addBindValue(placed.rowid);
    if (!query.exec()) fail(QStringLiteral("cannot read ") + recordSource_, query);
    bool found = query.next();
    if (found) {
        const QVariant name = query.value(fieldCount());
        found = (name.isNull() ? kNoName : nameHash(name.toString())) == placed.nameHash;
    }
    QVariantList read;
    for (int i = 0; i < fieldCount(); ++i) read.push_back(found ? query.value(i) : QVariant());
    if (query.lastError().isValid()) fail(QStringLiteral("cannot read ") + recordSource_, query);
    gone_[static_cast<size_t>(row)] = !found;
    values = std::move(read);
    return values;
}

int DataSource::findFirst(int position, const QString& text) const {
    if (position < 0 || position >= fieldCount()) throw DatabaseError("no such field");
    if (!ordered_) {
        for (int row = 0; row < rowCount(); ++row) {
            const QVariant v = value(row, position);
            if (!v.isNull() && v.toString() == text) return row;
        }
        return -1;
    }
    // A bound query finds the rows; the record set's order says which of them comes first.
    QSqlQuery query(database_->connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT rowid FROM ") + quotedIdentifier(ordered_->table) + QStringLiteral(" WHERE ") +
                  quotedIdentifier(fieldNames_[position]) + QStringLiteral(" = ? COLLATE BINARY") + ordered_->condition(" AND"));
    query.addBindValue(text);
    if (!query.exec()) fail(QStringLiteral("cannot search ") + recordSource_, query);
    std::vector<qint64> found;
    while (query.next()) found.push_back(query.value(0).toLongLong());
    if (query.lastError().isValid()) fail(QStringLiteral("cannot search ") + recordSource_, query);
    if (found.empty()) return -1;
    // A row the rowid no longer holds is passed over: the one found is another.
    for (size_t row = 0; row < placed_.size(); ++row) {
        if (std::find(found.begin(), found.end(), placed_[row].rowid) == found.end()) continue;
        this->row(static_cast<int>(row));
        if (!gone_[row]) return static_cast<int>(row);
    }
    return -1;
}

QString DataSource::writeTable() const {
    if (ordered_) return ordered_->table;
    if (isTableName(recordSource_)) return recordSource_.trimmed();
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+(\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = from.match(recordSource_);
    if (!match.hasMatch()) throw DatabaseError("the record source names no table to write");
    return match.captured(1);
}

// The table row a write goes to: for an ordered select the row itself, by its rowid; else the
// first table row, in the table's order, whose every field equals the record-set row's
// exactly (rows equal in every field cannot be told apart, so which of them is found matters
// not). Either way the row must still hold the values read (text compared character for
// character, whatever the field's collation).
QString DataSource::rowMatch(const QString& table) const {
    QStringList tests;
    for (const QString& name : fieldNames_) tests.push_back(quotedIdentifier(name) + QStringLiteral(" IS ? COLLATE BINARY"));
    if (ordered_) return QStringLiteral("rowid = ? AND ") + tests.join(QStringLiteral(" AND "));
    return QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1)")
        .arg(quotedIdentifier(table), tests.join(QStringLiteral(" AND ")));
}

void DataSource::bindRow(QSqlQuery& query, int row, int first) const {
    const QVariantList& values = this->row(row);
    if (ordered_) {
        if (gone_[static_cast<size_t>(row)]) throw DatabaseError("the row is no longer in the table");
        query.bindValue(first++, placed_[static_cast<size_t>(row)].rowid);
    }
    for (int i = 0; i < values.size(); ++i) query.bindValue(first + i, values[i]);
}

void DataSource::addRow(const QVariantList& values) {
    if (!open_ || values.size() > fieldCount()) throw DatabaseError("no record set to add a row to");
    const QString table = writeTable();
    QStringList names, marks;
    for (int i = 0; i < values.size(); ++i) {
        names.push_back(quotedIdentifier(fieldNames_[i]));
        marks.push_back(QStringLiteral("?"));
    }
    ThaiOrder& order = database_->thaiOrder();
    order.beforeWrite();
    QSqlQuery query(database_->connection());
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quotedIdentifier(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) fail(QStringLiteral("cannot add to ") + table, query);
    order.afterWrite(table, {}, {query.lastInsertId().toLongLong()});
}

void DataSource::saveRow(int row, const QVariantList& values) {
    if (!open_ || row < 0 || row >= rowCount() || values.size() > fieldCount())
        throw DatabaseError("no such row to save");
    const QString table = writeTable();
    QStringList sets;
    for (int i = 0; i < values.size(); ++i) sets.push_back(quotedIdentifier(fieldNames_[i]) + QStringLiteral(" = ?"));
    ThaiOrder& order = database_->thaiOrder();
    order.beforeWrite();
    QSqlQuery query(database_->connection());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quotedIdentifier(table), sets.join(QLatin1Char(',')), rowMatch(table)));
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    bindRow(query, row, static_cast<int>(values.size()));
    if (!query.exec()) fail(QStringLiteral("cannot save in ") + table, query);
    if (query.numRowsAffected() != 1) throw DatabaseError("the row is no longer in the table");
    if (ordered_) {
        const qint64 rowid = placed_[static_cast<size_t>(row)].rowid;
        order.afterWrite(table, {rowid}, {rowid});
    } else {
        order.afterWrite(table, 1);
    }
}

void DataSource::deleteRows(const QList<int>& rows) {
    if (!open_) throw DatabaseError("no record set to delete from");
    QList<int> unique = rows;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (int row : unique)
        if (row < 0 || row >= rowCount()) throw DatabaseError("no such row to delete");
    const QString table = writeTable();
    ThaiOrder& order = database_->thaiOrder();
    order.beforeWrite();
    database_->inTransaction([&] {
        QSqlQuery query(database_->connection());
        if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quotedIdentifier(table), rowMatch(table))))
            fail(QStringLiteral("cannot delete from ") + table, query);
        for (int row : unique) {
            bindRow(query, row, 0);
            if (!query.exec()) fail(QStringLiteral("cannot delete from ") + table, query);
            if (query.numRowsAffected() != 1) throw DatabaseError("a row is no longer in the table");
        }
    });
    if (!ordered_) return order.afterWrite(table, unique.size());
    std::vector<qint64> removed;
    for (int row : unique) removed.push_back(placed_[static_cast<size_t>(row)].rowid);
    order.afterWrite(table, removed, {});
}

} // namespace vantor
