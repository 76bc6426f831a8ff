#include "platform/data/DataSource.h"

#include "platform/data/Database.h"
#include "platform/data/Statement.h"
#include "platform/data/ThaiCollation.h"

#include <QRegularExpression>
#include <algorithm>
#include <sqlite3.h>
#include <unordered_map>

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

DatabaseError gone() { return DatabaseError("the row is no longer in the file", DatabaseError::Cause::Gone); }

// The placeholders of an IN list: "?,?,?".
QString placeholders(int count) {
    QString marks;
    marks.reserve(count * 2);
    for (int i = 0; i < count; ++i) marks += i == 0 ? QStringLiteral("?") : QStringLiteral(",?");
    return marks;
}

} // namespace

int DataSource::fieldPosition(const QString& name) const {
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

std::optional<OrderedSelect> DataSource::orderedSelect(const QString& recordSource) const {
    std::optional<OrderedSelect> select = parseOrderedSelect(recordSource);
    if (!select || !database_) return std::nullopt;
    QStringList types;
    select->fields = tableFields(database_->handle(), select->table, &types);
    // No such table or field, or one of numbers: the engine runs the text as written (and
    // says what is missing).
    const int name = select->fieldPosition();
    if (name < 0 || numberAffinity(types[name])) return std::nullopt;
    select->key = rowKey(database_->handle(), select->table, select->fields).name;
    return select;
}

void DataSource::refresh() {
    close();
    if (!database_) throw DatabaseError("the data source has no database");
    std::optional<OrderedSelect> ordered = orderedSelect(recordSource_);
    if (ordered && ordered->key.isEmpty()) {
        // No key to find the rows by again later: read whole, for reading only.
        readWhole(QStringLiteral("SELECT ") + quotedList(ordered->fields) + QStringLiteral(" FROM ") +
                      quotedIdentifier(ordered->table) + ordered->condition(" WHERE"),
                  false);
        sortWholeRows(ordered->fieldPosition());
    } else if (ordered) {
        placed_ = database_->thaiOrder().rows(*ordered);
        rows_.assign(placed_.size(), {});
        states_.assign(placed_.size(), RowState::NotRead);
        fieldNames_ = ordered->fields;
        ordered_ = std::move(ordered);
    } else if (isTableName(recordSource_)) {
        // The table's fields by name, as they are now: a read that names them reads the same
        // fields whatever another program does to the table meanwhile.
        // Each row with its key, so that a write finds that row and no other.
        const QString table = quotedIdentifier(recordSource_.trimmed());
        const QStringList fields = tableFields(database_->handle(), recordSource_.trimmed());
        const QString key = fields.isEmpty() ? QString() : rowKey(database_->handle(), recordSource_.trimmed(), fields).name;
        const QString named = fields.isEmpty() ? QStringLiteral("*") : quotedList(fields);
        readWhole(QStringLiteral("SELECT ") + (key.isEmpty() ? named : key + QStringLiteral(", ") + named) +
                      QStringLiteral(" FROM ") + table,
                  !key.isEmpty());
    } else {
        readWhole(recordSource_, false);
    }
    for (const QString& required : requiredFields_) {
        if (fieldPosition(required) >= 0) continue;
        const QString table = writeTable();
        close();
        throw DatabaseError::missingField(table, required, 0, QString());
    }
    open_ = true;
    emit rowsReset();
    setCurrent(rows_.empty() ? -1 : 0);
}

void DataSource::readWhole(const QString& select, bool keyed) {
    Statement query(database_->handle(), select);
    const int first = keyed ? 1 : 0;
    std::vector<std::vector<StoredValue>> rows;
    std::vector<OrderedRow> placed;
    while (query.step()) {
        const int columns = query.columns();
        if (keyed) placed.push_back({query.integer(0), query.valuesHash(first, columns - first)});
        std::vector<StoredValue> row;
        row.reserve(static_cast<size_t>(columns - first));
        for (int i = first; i < columns; ++i) row.push_back(query.stored(i));
        rows.push_back(std::move(row));
    }
    // The names as the statement ran: the engine prepares it again when the schema changed.
    fieldNames_ = query.columnNames().mid(first);
    for (std::vector<StoredValue>& row : rows) row.resize(static_cast<size_t>(fieldNames_.size()));
    rows_ = std::move(rows);
    placed_ = std::move(placed);
    states_.assign(rows_.size(), RowState::Read);
}

void DataSource::sortWholeRows(int position) {
    std::vector<size_t> order(rows_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::vector<QString> names(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) names[i] = rows_[i][static_cast<size_t>(position)].shown().toString();
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const bool noA = rows_[a][static_cast<size_t>(position)].isNull(), noB = rows_[b][static_cast<size_t>(position)].isNull();
        if (noA || noB) return noA && !noB;
        return compareThai(names[a], names[b]) < 0;
    });
    std::vector<std::vector<StoredValue>> sorted;
    sorted.reserve(rows_.size());
    for (size_t i : order) sorted.push_back(std::move(rows_[i]));
    rows_ = std::move(sorted);
}

void DataSource::prepare(const QString& recordSource) const {
    const std::optional<OrderedSelect> ordered = orderedSelect(recordSource);
    if (ordered && !ordered->key.isEmpty()) database_->thaiOrder().prepare(*ordered);
}

void DataSource::close() {
    const bool wasOpen = open_;
    open_ = false;
    rows_.clear();
    states_.clear();
    readFailure_.reset();
    placed_.clear();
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

QVariant DataSource::value(int row, int position) const { return stored(row, position).shown(); }

const StoredValue& DataSource::stored(int row, int position) const {
    if (row < 0 || row >= rowCount() || position < 0 || position >= fieldCount())
        throw DatabaseError("no such row or field");
    ensureRead(row);
    return rows_[static_cast<size_t>(row)][static_cast<size_t>(position)];
}

DataSource::RowState DataSource::rowState(int row) const {
    if (row < 0 || row >= rowCount()) return RowState::Gone;
    return states_[static_cast<size_t>(row)];
}

DataSource::RowState DataSource::readState(int row) const {
    if (row < 0 || row >= rowCount()) return RowState::Gone;
    const Database::BriefWaits brief(database_);
    try {
        ensureRead(row);
    } catch (const DatabaseError&) {
    }
    return states_[static_cast<size_t>(row)];
}

void DataSource::beginCommand() {
    if (database_) database_->newCommand();
    retryUnread();
}

void DataSource::retryUnread() {
    if (!readFailure_) return;
    if (database_) database_->newBriefWait();
    std::replace(states_.begin(), states_.end(), RowState::Failed, RowState::NotRead);
    readFailure_.reset();
    emit rowsRetried();
}

// A row's values, read when first needed; throws when the row is gone or cannot be read.
void DataSource::ensureRead(int row) const {
    RowState& state = states_[static_cast<size_t>(row)];
    if (state == RowState::NotRead) readBatch(row);
    switch (state) {
    case RowState::Read: return;
    case RowState::Gone: throw gone();
    default: throw readFailure_.value_or(DatabaseError("the row could not be read"));
    }
}

// Reads the unread rows of the row's batch in one statement, each by the rowid noted at the
// refresh. Another program may have given a rowid to another row since (a new row takes the
// highest rowid plus one; VACUUM renumbers), or changed the row: a row read must still meet
// the select and hold the values it was placed with, group and name alike, else it is gone.
void DataSource::readBatch(int row) const {
    const int first = row - row % kReadBatch;
    const int end = std::min(rowCount(), first + kReadBatch);
    std::vector<int> wanted;
    for (int r = first; r < end; ++r)
        if (states_[static_cast<size_t>(r)] == RowState::NotRead) wanted.push_back(r);
    const int fields = fieldCount();
    try {
        Statement query(database_->handle(), ordered_->rowsQuery(QStringLiteral(" NOT INDEXED WHERE ") + currentKey() +
                                                                 QStringLiteral(" IN (") +
                                                                 placeholders(static_cast<int>(wanted.size())) + QLatin1Char(')')));
        for (size_t i = 0; i < wanted.size(); ++i) query.bind(static_cast<int>(i) + 1, placed_[static_cast<size_t>(wanted[i])].rowid);
        struct Found {
            size_t hash = 0;
            bool twice = false;
            std::vector<StoredValue> values;
        };
        std::unordered_map<qint64, Found> found;
        while (query.step()) {
            Found& f = found[query.integer(0)];
            // A key met twice finds no one row: neither is taken for the row placed there.
            if (!f.values.empty()) {
                f.twice = true;
                continue;
            }
            f.hash = query.valuesHash(1, fields);
            for (int i = 1; i <= fields; ++i) f.values.push_back(query.stored(i));
        }
        for (int r : wanted) {
            const OrderedRow& placed = placed_[static_cast<size_t>(r)];
            const auto it = found.find(placed.rowid);
            const bool same = it != found.end() && !it->second.twice && it->second.hash == placed.rowHash;
            states_[static_cast<size_t>(r)] = same ? RowState::Read : RowState::Gone;
            if (same) rows_[static_cast<size_t>(r)] = std::move(it->second.values);
        }
    } catch (const DatabaseError& failure) {
        for (int r : wanted) states_[static_cast<size_t>(r)] = RowState::Failed;
        readFailure_ = failure;
        throw;
    }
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
    // A bound query finds the rows; the record set's order says which of them comes first. A
    // row found must still hold the values it was placed with: its rowid may hold another row.
    currentKey();
    Statement query(database_->handle(), ordered_->rowsQuery(QStringLiteral(" WHERE ") + quotedIdentifier(fieldNames_[position]) +
                                                             QStringLiteral(" = ? COLLATE BINARY")));
    query.bind(1, QVariant(text));
    std::unordered_map<qint64, size_t> found;
    while (query.step()) found.emplace(query.integer(0), query.valuesHash(1, fieldCount()));
    if (found.empty()) return -1;
    for (size_t row = 0; row < placed_.size(); ++row) {
        const auto it = found.find(placed_[row].rowid);
        if (it != found.end() && it->second == placed_[row].rowHash) return static_cast<int>(row);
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

// The table as a statement names it that finds a row by its key: an index on the field of an
// ordered select's condition would have the engine walk the whole group instead.
QString DataSource::byKey(const QString& table) const {
    return quotedIdentifier(table) + (ordered_ ? QStringLiteral(" NOT INDEXED") : QString());
}

// The ordered select's key as the file defines it now: a field another program has added since
// the refresh may take its name (the key's values stay the same under any of its names).
QString DataSource::currentKey() const {
    ordered_->key = writeKey(ordered_->table);
    return ordered_->key;
}

QString DataSource::writeKey(const QString& table) const {
    const RowKey key = rowKey(database_->handle(), table, tableFields(database_->handle(), table));
    if (!key.usable()) throw DatabaseError::noRowKey(table, key.lack);
    return key.name;
}

// The table row a write goes to: the row itself, by its key, when the rows were read with
// theirs; else the first table row, in the key's order, whose every field equals the record-set
// row's exactly (rows equal in every field cannot be told apart, so which of them is found
// matters not). Either way the row must still hold the values read, each compared as stored.
QString DataSource::rowMatch(const QString& table, const QString& key) const {
    // Each field of the same type and the same value, text by its stored bytes: text that is
    // no valid UTF-8 or UTF-16 would not survive a conversion to compare it as text.
    QStringList tests;
    for (const QString& name : fieldNames_) {
        const QString field = quotedIdentifier(name);
        tests.push_back(QStringLiteral("(typeof(%1) = ? AND iif(typeof(%1) = 'text', CAST(%1 AS BLOB), %1) IS ?)").arg(field));
    }
    const QString all = tests.join(QStringLiteral(" AND "));
    if (!placed_.empty()) return key + QStringLiteral(" = ? AND ") + all + (ordered_ ? ordered_->condition(" AND") : QString());
    return QStringLiteral("%1 = (SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1)").arg(key, quotedIdentifier(table), all);
}

void DataSource::bindRow(Statement& statement, int row, int first) const {
    ensureRead(row);
    const std::vector<StoredValue>& values = rows_[static_cast<size_t>(row)];
    if (!placed_.empty()) statement.bind(first++, placed_[static_cast<size_t>(row)].rowid);
    static const QString kTypes[] = {QStringLiteral("null"), QStringLiteral("integer"), QStringLiteral("real"),
                                     QStringLiteral("text"), QStringLiteral("blob")};
    for (const StoredValue& value : values) {
        statement.bind(first++, QVariant(kTypes[static_cast<int>(value.type)]));
        statement.bind(first++, value);
    }
}

void DataSource::unchanged(const QString& table, const QString& key, int row) const {
    Statement still(database_->handle(), QStringLiteral("SELECT 1 FROM ") + byKey(table) + QStringLiteral(" WHERE ") +
                                             rowMatch(table, key));
    bindRow(still, row, 1);
    if (!still.step()) throw gone();
    throw DatabaseError("the file passed over the write", DatabaseError::Cause::Ignored);
}

// Whether the row of the key is in the table: a write is read back before it counts as made.
bool DataSource::holdsKey(const QString& table, const QString& key, qint64 value) const {
    Statement back(database_->handle(), QStringLiteral("SELECT 1 FROM ") + quotedIdentifier(table) +
                                            QStringLiteral(" NOT INDEXED WHERE ") + key + QStringLiteral(" = ?"));
    back.bind(1, value);
    return back.step();
}

// A write between the kept order's two calls. A write that fails, or that changed no row,
// tells the order that it made no change of its own (the file's rules may have made some).
void DataSource::write(const QString& table, const std::function<void()>& body) const {
    ThaiOrder& order = database_->thaiOrder();
    order.beforeWrite();
    try {
        body();
    } catch (...) {
        order.afterWrite(table, {}, {});
        throw;
    }
}

QStringList DataSource::namedFields(const QStringList& fields) const {
    QStringList named;
    for (const QString& field : fields) {
        const int position = fieldPosition(field);
        if (position < 0) throw DatabaseError::missingField(writeTable(), field, 0, QString());
        named.push_back(fieldNames_[position]);
    }
    return named;
}

void DataSource::addRow(const QVariantList& values) {
    if (values.size() > fieldCount()) throw DatabaseError("no record set to add a row to");
    addRow(fieldNames_.mid(0, values.size()), values);
}

void DataSource::saveRow(int row, const QVariantList& values) {
    if (values.size() > fieldCount()) throw DatabaseError("no such row to save");
    saveRow(row, fieldNames_.mid(0, values.size()), values);
}

void DataSource::addRow(const QStringList& names, const QVariantList& values) {
    if (!open_ || names.size() != values.size()) throw DatabaseError("no record set to add a row to");
    const QStringList fields = namedFields(names);
    const QString table = writeTable();
    const QString key = writeKey(table);
    sqlite3* db = database_->handle();
    qint64 added = 0;
    write(table, [&] {
        database_->inTransaction([&] {
            Statement insert(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(quotedIdentifier(table), quotedList(fields),
                                          placeholders(static_cast<int>(values.size()))));
            for (int i = 0; i < values.size(); ++i) insert.bind(i + 1, values[i]);
            insert.run();
            // The statement's own count: 0 when a rule of the file (OR IGNORE, a trigger's
            // RAISE(IGNORE)) passed the row over, and the last rowid is then another row's.
            if (sqlite3_changes64(db) == 0) throw DatabaseError("the file passed over the new row", DatabaseError::Cause::Ignored);
            added = sqlite3_last_insert_rowid(db);
            // A trigger of the file may have taken the row away again.
            if (!holdsKey(table, key, added)) throw DatabaseError("the file's rules removed the new row", DatabaseError::Cause::Ignored);
        });
    });
    database_->thaiOrder().afterWrite(table, {}, {added});
}

void DataSource::saveRow(int row, const QStringList& names, const QVariantList& values) {
    if (!open_ || row < 0 || row >= rowCount() || names.size() != values.size()) throw DatabaseError("no such row to save");
    const QStringList fields = namedFields(names);
    const QString table = writeTable();
    const QString key = writeKey(table);
    sqlite3* db = database_->handle();
    QStringList sets;
    for (const QString& field : fields) sets.push_back(quotedIdentifier(field) + QStringLiteral(" = ?"));
    write(table, [&] {
        database_->inTransaction([&] {
            Statement update(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(byKey(table), sets.join(QLatin1Char(',')), rowMatch(table, key)));
            for (int i = 0; i < values.size(); ++i) update.bind(i + 1, values[i]);
            bindRow(update, row, static_cast<int>(values.size()) + 1);
            update.run();
            if (sqlite3_changes64(db) != 1) unchanged(table, key, row);
            if (!placed_.empty() && !holdsKey(table, key, placed_[static_cast<size_t>(row)].rowid))
                throw DatabaseError("the file's rules removed the row written", DatabaseError::Cause::Ignored);
        });
    });
    if (placed_.empty()) return database_->thaiOrder().afterWrite(table, 1);
    const qint64 rowid = placed_[static_cast<size_t>(row)].rowid;
    database_->thaiOrder().afterWrite(table, {rowid}, {rowid});
}

void DataSource::deleteRows(const QList<int>& rows) {
    if (!open_) throw DatabaseError("no record set to delete from");
    QList<int> unique = rows;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (int row : unique)
        if (row < 0 || row >= rowCount()) throw DatabaseError("no such row to delete");
    const QString table = writeTable();
    const QString key = writeKey(table);
    sqlite3* db = database_->handle();
    write(table, [&] {
        // Rows the file's rules pass over undo the whole delete: all the rows meant, or none.
        database_->inTransaction(
            [&] {
                Statement remove(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(byKey(table), rowMatch(table, key)));
                for (int row : unique) {
                    sqlite3_reset(remove.handle());
                    bindRow(remove, row, 1);
                    remove.run();
                    if (sqlite3_changes64(db) != 1) unchanged(table, key, row);
                }
            },
            unique.size() > 1);
    });
    ThaiOrder& order = database_->thaiOrder();
    if (placed_.empty()) return order.afterWrite(table, unique.size());
    std::vector<qint64> removed;
    for (int row : unique) removed.push_back(placed_[static_cast<size_t>(row)].rowid);
    order.afterWrite(table, removed, {});
}

} // namespace vantor
