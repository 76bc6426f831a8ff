#include "platform/data/DataSource.h"

#include "platform/data/Database.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

namespace vantor {

namespace {

QString quoted(const QString& identifier) {
    QString text = identifier;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

bool isTableName(const QString& recordSource) {
    static const QRegularExpression identifier(QStringLiteral("^\\w+$"));
    return identifier.match(recordSource.trimmed()).hasMatch();
}

[[noreturn]] void fail(const QString& what, const QSqlQuery& query) {
    throw DatabaseError((what + QStringLiteral(": ") + query.lastError().text()).toStdString());
}

} // namespace

int DataSource::fieldPosition(const QString& name) const {
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

void DataSource::refresh() {
    close();
    if (!database_) throw DatabaseError("the data source has no database");
    const QString select = isTableName(recordSource_)
                               ? QStringLiteral("SELECT * FROM ") + quoted(recordSource_.trimmed())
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
    open_ = true;
    emit rowsReset();
    setCurrent(rows_.empty() ? -1 : 0);
}

void DataSource::close() {
    const bool wasOpen = open_;
    open_ = false;
    rows_.clear();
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
    return rows_[static_cast<size_t>(row)][position];
}

QString DataSource::writeTable() const {
    if (isTableName(recordSource_)) return recordSource_.trimmed();
    static const QRegularExpression from(QStringLiteral("\\bfrom\\s+(\\w+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = from.match(recordSource_);
    if (!match.hasMatch()) throw DatabaseError("the record source names no table to write");
    return match.captured(1);
}

// The first table row, in the table's order, whose every field equals the record-set
// row's exactly (text compared character for character, whatever the column's collation).
// Rows equal in every field cannot be told apart, so which of them is found matters not.
QString DataSource::rowMatch(const QString& table) const {
    QStringList tests;
    for (const QString& name : fieldNames_) tests.push_back(quoted(name) + QStringLiteral(" IS ? COLLATE BINARY"));
    return QStringLiteral("rowid = (SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1)")
        .arg(quoted(table), tests.join(QStringLiteral(" AND ")));
}

void DataSource::bindRow(QSqlQuery& query, int row, int first) const {
    const QVariantList& values = rows_[static_cast<size_t>(row)];
    for (int i = 0; i < values.size(); ++i) query.bindValue(first + i, values[i]);
}

void DataSource::addRow(const QVariantList& values) {
    if (!open_ || values.size() > fieldCount()) throw DatabaseError("no record set to add a row to");
    const QString table = writeTable();
    QStringList names, marks;
    for (int i = 0; i < values.size(); ++i) {
        names.push_back(quoted(fieldNames_[i]));
        marks.push_back(QStringLiteral("?"));
    }
    QSqlQuery query(database_->connection());
    query.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(quoted(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    if (!query.exec()) fail(QStringLiteral("cannot add to ") + table, query);
}

void DataSource::saveRow(int row, const QVariantList& values) {
    if (!open_ || row < 0 || row >= rowCount() || values.size() > fieldCount())
        throw DatabaseError("no such row to save");
    const QString table = writeTable();
    QStringList sets;
    for (int i = 0; i < values.size(); ++i) sets.push_back(quoted(fieldNames_[i]) + QStringLiteral(" = ?"));
    QSqlQuery query(database_->connection());
    query.prepare(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(quoted(table), sets.join(QLatin1Char(',')), rowMatch(table)));
    for (int i = 0; i < values.size(); ++i) query.bindValue(i, values[i]);
    bindRow(query, row, static_cast<int>(values.size()));
    if (!query.exec()) fail(QStringLiteral("cannot save in ") + table, query);
    if (query.numRowsAffected() != 1) throw DatabaseError("the row is no longer in the table");
}

void DataSource::deleteRows(const QList<int>& rows) {
    if (!open_) throw DatabaseError("no record set to delete from");
    QList<int> unique = rows;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (int row : unique)
        if (row < 0 || row >= rowCount()) throw DatabaseError("no such row to delete");
    const QString table = writeTable();
    database_->inTransaction([&] {
        QSqlQuery query(database_->connection());
        if (!query.prepare(QStringLiteral("DELETE FROM %1 WHERE %2").arg(quoted(table), rowMatch(table))))
            fail(QStringLiteral("cannot delete from ") + table, query);
        for (int row : unique) {
            bindRow(query, row, 0);
            if (!query.exec()) fail(QStringLiteral("cannot delete from ") + table, query);
            if (query.numRowsAffected() != 1) throw DatabaseError("a row is no longer in the table");
        }
    });
}

} // namespace vantor
