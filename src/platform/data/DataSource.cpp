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
    select->key = rowKey(database_->handle(), select->table).name;
    return select;
}

void DataSource::readRows() {
    close();
    if (!database_) throw DatabaseError("the data source has no database");
    std::optional<OrderedSelect> ordered = orderedSelect(recordSource_);
    if (ordered && !ordered->key.isEmpty()) {
        try {
            placed_ = database_->thaiOrder().rows(*ordered);
        } catch (const DatabaseError& fault) {
            // A key met on two rows finds no one row: the list is read whole, for reading only.
            if (fault.cause() != DatabaseError::Cause::NoRowKey) throw;
            ordered->key.clear();
        }
    }
    if (ordered && ordered->key.isEmpty()) {
        // No key to find the rows by again later: read whole, for reading only.
        readWhole(QStringLiteral("SELECT ") + quotedList(ordered->fields) + QStringLiteral(" FROM ") +
                      quotedIdentifier(ordered->table) + ordered->condition(" WHERE"),
                  false);
        sortWholeRows(ordered->fieldPosition());
    } else if (ordered) {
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
        const QString key = fields.isEmpty() ? QString() : rowKey(database_->handle(), recordSource_.trimmed()).name;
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
}

void DataSource::setRecordSource(const QString& recordSource) {
    if (recordSource == recordSource_) return;
    recordSource_ = recordSource;
    currentPick_.reset();
    selectedPicks_.clear();
    currentLost_ = false;
}

void DataSource::refresh() {
    selectedPicks_.clear();
    readRows();
    setCurrent(rows_.empty() ? -1 : 0);
}

void DataSource::reread() {
    rereading_ = true;
    try {
        const bool picked = currentPick_.has_value();
        readRows();
        // The selection first: the grids show it again as the list is placed anew.
        std::erase_if(selectedPicks_, [&](const Pick& p) { return find(p) < 0; });
        const int row = picked ? find(*currentPick_) : -1;
        place(row);
        currentLost_ = picked && row < 0;
        if (currentLost_) currentPick_.reset();
    } catch (...) {
        rereading_ = false;
        throw;
    }
    rereading_ = false;
}

DataSource::Pick DataSource::pick(int row) const {
    Pick p;
    if (row < 0 || row >= rowCount()) return p;
    p.fields = fieldNames_;
    if (!placed_.empty()) {
        p.keyed = true;
        p.key = placed_[static_cast<size_t>(row)].rowid;
        p.hash = placed_[static_cast<size_t>(row)].rowHash;
    }
    if (states_[static_cast<size_t>(row)] == RowState::Read) p.values = rows_[static_cast<size_t>(row)];
    return p;
}

bool DataSource::holdsPicked(const Pick& p, int row) const {
    const std::vector<StoredValue>& values = rows_[static_cast<size_t>(row)];
    if (p.fields == fieldNames_) return values == p.values;
    // Another program added or dropped fields since: the fields both have decide.
    for (int i = 0; i < p.fields.size(); ++i) {
        const int position = fieldPosition(p.fields[i]);
        if (position >= 0 && !(values[static_cast<size_t>(position)] == p.values[static_cast<size_t>(i)])) return false;
    }
    return true;
}

int DataSource::find(const Pick& p) const {
    const bool sameFields = p.fields == fieldNames_;
    for (int row = 0; row < rowCount(); ++row) {
        const auto r = static_cast<size_t>(row);
        if (p.keyed && !placed_.empty()) {
            if (placed_[r].rowid != p.key) continue;
            if (sameFields) {
                if (placed_[r].rowHash != p.hash) continue;
                // Where both are read, the values decide, not their hash alone.
                if (p.values.empty() || states_[r] != RowState::Read || rows_[r] == p.values) return row;
                continue;
            }
            if (!p.values.empty() && readState(row) == RowState::Read && holdsPicked(p, row)) return row;
            continue;
        }
        // Without keys the values alone tell the row: the first one holding them.
        if (!p.values.empty() && states_[r] == RowState::Read && holdsPicked(p, row)) return row;
    }
    return -1;
}

void DataSource::setSelectedRows(const QList<int>& rows) {
    selectedPicks_.clear();
    for (int row : rows)
        if (row >= 0 && row < rowCount()) selectedPicks_.push_back(pick(row));
}

QList<int> DataSource::selectedRows() const {
    QList<int> rows;
    for (const Pick& p : selectedPicks_)
        if (const int row = find(p); row >= 0) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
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
    if (current_ != -1 || wasOpen) place(-1);
}

void DataSource::place(int row) {
    current_ = (row >= 0 && row < rowCount()) ? row : -1;
    emit repositioned();
}

void DataSource::setCurrent(int row) {
    currentLost_ = false;
    currentPick_.reset();
    if (row >= 0 && row < rowCount()) currentPick_ = pick(row);
    place(row);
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
        // The current row's pick takes its values, found again by them after a change of fields.
        if (currentPick_ && currentPick_->values.empty() && current_ >= first && current_ < end &&
            states_[static_cast<size_t>(current_)] == RowState::Read && placed_[static_cast<size_t>(current_)].rowid == currentPick_->key)
            currentPick_->values = rows_[static_cast<size_t>(current_)];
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
    const RowKey key = rowKey(database_->handle(), table);
    if (!key.usable()) throw DatabaseError::noRowKey(table, key.lack);
    return key.name;
}

// The table row a write goes to: the row itself, by its key, when the rows were read with
// theirs; else the first table row, in the key's order, whose every field equals the record-set
// row's exactly (rows equal in every field cannot be told apart, so which of them is found
// matters not). Either way the row must still hold the values read, each compared as stored.
QString DataSource::rowMatch(const QString& table, const QString& key) const {
    const QString all = valuesCondition();
    if (!placed_.empty()) return key + QStringLiteral(" = ? AND ") + all + (ordered_ ? ordered_->condition(" AND") : QString());
    return QStringLiteral("%1 = (SELECT %1 FROM %2 WHERE %3 ORDER BY %1 LIMIT 1)").arg(key, quotedIdentifier(table), all);
}

QString DataSource::valuesCondition(const QStringList& written, bool required) const {
    // Each field of the same type and the same value, text by its stored bytes: text that is
    // no valid UTF-8 or UTF-16 would not survive a conversion to compare it as text. A value
    // written is compared as the field takes it (a number written into a field of text holds
    // its digits), every character counting whatever collation the field declares.
    QStringList tests;
    for (const QString& name : fieldNames_) {
        if (required && !isRequired(name) && !written.contains(name)) continue;
        const QString field = quotedIdentifier(name);
        if (written.contains(name)) tests.push_back(field + QStringLiteral(" IS ? COLLATE BINARY"));
        else tests.push_back(QStringLiteral("(typeof(%1) = ? AND iif(typeof(%1) = 'text', CAST(%1 AS BLOB), %1) IS ?)").arg(field));
    }
    return tests.join(QStringLiteral(" AND "));
}

bool DataSource::isRequired(const QString& field) const {
    return requiredFields_.isEmpty() || requiredFields_.contains(field, Qt::CaseInsensitive);
}

int DataSource::bindValues(Statement& statement, int first, const std::vector<StoredValue>& values, const QStringList& written,
                           const QVariantList& writtenValues, bool required) const {
    static const QString kTypes[] = {QStringLiteral("null"), QStringLiteral("integer"), QStringLiteral("real"),
                                     QStringLiteral("text"), QStringLiteral("blob")};
    for (int i = 0; i < fieldNames_.size(); ++i) {
        if (required && !isRequired(fieldNames_[i]) && !written.contains(fieldNames_[i])) continue;
        if (const qsizetype at = written.indexOf(fieldNames_[i]); at >= 0) {
            statement.bind(first++, writtenValues[at]);
            continue;
        }
        const StoredValue& value = values[static_cast<size_t>(i)];
        statement.bind(first++, QVariant(kTypes[static_cast<int>(value.type)]));
        statement.bind(first++, value);
    }
    return first;
}

void DataSource::bindRow(Statement& statement, int row, int first) const {
    ensureRead(row);
    if (!placed_.empty()) statement.bind(first++, placed_[static_cast<size_t>(row)].rowid);
    bindValues(statement, first, rows_[static_cast<size_t>(row)]);
}

void DataSource::unchanged(const QString& table, const QString& key, int row) const {
    Statement still(database_->handle(), QStringLiteral("SELECT 1 FROM ") + byKey(table) + QStringLiteral(" WHERE ") +
                                             rowMatch(table, key));
    bindRow(still, row, 1);
    if (!still.step()) throw gone();
    throw DatabaseError("the file passed over the write", DatabaseError::Cause::Ignored);
}

bool DataSource::hasOwnRules(const QString& table) const {
    return hasTriggers(database_->handle(), table) || mayReplaceRows(database_->handle(), table);
}

namespace {
// The statement that counts a table's rows, all of them or those meeting a condition.
QString countOf(const QString& table, const QString& condition = {}) {
    return QStringLiteral("SELECT count(*) FROM ") + quotedIdentifier(table) +
           (condition.isEmpty() ? QString() : QStringLiteral(" WHERE ") + condition);
}
} // namespace

// Whether the row under the key holds the values meant (bound from placeholder 2 on): where
// it does, the kept orders learn the write by that key; where the file's rules moved the row
// to another key, they are told of rows changed untold.
bool DataSource::holdsKey(const QString& table, const QString& key, qint64 value, const QString& condition,
                          const std::function<void(Statement&)>& bind) const {
    Statement back(database_->handle(), QStringLiteral("SELECT 1 FROM ") + quotedIdentifier(table) +
                                            QStringLiteral(" NOT INDEXED WHERE ") + key + QStringLiteral(" = ? AND ") + condition);
    back.bind(1, value);
    bind(back);
    return back.step();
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
    sqlite3* db = database_->handle();
    WriteScope scope(*database_);
    const QString key = writeKey(table);
    // The rows holding the values written, as the table takes them.
    QStringList holding;
    for (const QString& field : fields) holding.push_back(quotedIdentifier(field) + QStringLiteral(" IS ? COLLATE BINARY"));
    const QString condition = holding.join(QStringLiteral(" AND "));
    const auto bindValues = [&values](int first) {
        return [&values, first](Statement& s) {
            for (int i = 0; i < values.size(); ++i) s.bind(first + i, values[i]);
        };
    };
    // A table without rules of its own takes the row as the statement says; with them, the
    // rows in all and those holding its values are counted.
    const bool rules = hasOwnRules(table);
    if (rules) {
        scope.expectChange(countOf(table), {}, 1);
        scope.expectChange(countOf(table, condition), bindValues(1), 1);
    }
    Statement insert(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(quotedIdentifier(table), quotedList(fields), placeholders(static_cast<int>(values.size()))));
    for (int i = 0; i < values.size(); ++i) insert.bind(i + 1, values[i]);
    insert.run();
    // The statement's own count: 0 when a rule of the file (OR IGNORE, a trigger's
    // RAISE(IGNORE)) passed the row over, and the last rowid is then another row's.
    if (sqlite3_changes64(db) == 0) throw DatabaseError("the file passed over the new row", DatabaseError::Cause::Ignored);
    const qint64 added = sqlite3_last_insert_rowid(db);
    if (holdsKey(table, key, added, condition, bindValues(2))) scope.wrote(table, {}, {added});
    else scope.wroteUntold(table);
    scope.commit();
}

void DataSource::saveRow(int row, const QStringList& names, const QVariantList& values) {
    if (!open_ || row < 0 || row >= rowCount() || names.size() != values.size()) throw DatabaseError("no such row to save");
    const QStringList fields = namedFields(names);
    const QString table = writeTable();
    sqlite3* db = database_->handle();
    ensureRead(row);
    const std::vector<StoredValue>& was = rows_[static_cast<size_t>(row)];
    WriteScope scope(*database_);
    const QString key = writeKey(table);
    // As many rows in all; one fewer holding the row as read and one more holding it as
    // saved, unless the values saved are those it holds.
    bool same = true;
    for (int i = 0; i < fields.size(); ++i)
        same = same && was[static_cast<size_t>(fieldPosition(fields[i]))].shown() == values[i];
    // The rows are told by the fields the list is about: a file that keeps a history may move
    // the row under a new key of its own.
    const QString saved = valuesCondition(fields, true);
    const auto bindSaved = [&](int first) {
        return [this, &was, &fields, &values, first](Statement& s) { bindValues(s, first, was, fields, values, true); };
    };
    if (hasOwnRules(table)) {
        scope.expectChange(countOf(table), {}, 0);
        if (!same) {
            scope.expectChange(countOf(table, valuesCondition({}, true)),
                               [this, &was](Statement& s) { bindValues(s, 1, was, {}, {}, true); }, -1);
            scope.expectChange(countOf(table, saved), bindSaved(1), 1);
        }
    }
    QStringList sets;
    for (const QString& field : fields) sets.push_back(quotedIdentifier(field) + QStringLiteral(" = ?"));
    Statement update(db, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(byKey(table), sets.join(QLatin1Char(',')), rowMatch(table, key)));
    for (int i = 0; i < values.size(); ++i) update.bind(i + 1, values[i]);
    bindRow(update, row, static_cast<int>(values.size()) + 1);
    update.run();
    if (sqlite3_changes64(db) != 1) unchanged(table, key, row);
    const qint64 rowid = placed_.empty() ? 0 : placed_[static_cast<size_t>(row)].rowid;
    if (!placed_.empty() && holdsKey(table, key, rowid, saved, bindSaved(2))) scope.wrote(table, {rowid}, {rowid});
    else scope.wroteUntold(table);
    scope.commit();
}

void DataSource::deleteRows(const QList<int>& rows) {
    if (!open_) throw DatabaseError("no record set to delete from");
    QList<int> unique = rows;
    std::sort(unique.begin(), unique.end());
    unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
    for (int row : unique)
        if (row < 0 || row >= rowCount()) throw DatabaseError("no such row to delete");
    const QString table = writeTable();
    sqlite3* db = database_->handle();
    // All the rows meant, or none: a row the file's rules pass over undoes the whole delete.
    WriteScope scope(*database_);
    const QString key = writeKey(table);
    // Where the table has rules of its own: k rows fewer in all, and each row as read gone, by
    // its key, or, for rows read without one, as many fewer rows holding its values as rows of
    // those values are deleted.
    const bool rules = hasOwnRules(table);
    if (rules) scope.expectChange(countOf(table), {}, -static_cast<qint64>(unique.size()));
    if (rules && !placed_.empty()) {
        std::vector<qint64> keys;
        for (int row : unique) keys.push_back(placed_[static_cast<size_t>(row)].rowid);
        scope.expectChange(countOf(table, key + QStringLiteral(" IN (") + placeholders(static_cast<int>(keys.size())) + QLatin1Char(')')),
                           [keys](Statement& s) {
                               for (size_t i = 0; i < keys.size(); ++i) s.bind(static_cast<int>(i) + 1, keys[i]);
                           },
                           -static_cast<qint64>(keys.size()));
    } else if (rules) {
        std::vector<std::pair<int, qint64>> alike;  // a row of each set of equal values, and how many
        for (int row : unique) {
            ensureRead(row);
            const auto same = std::find_if(alike.begin(), alike.end(), [&](const auto& a) {
                return rows_[static_cast<size_t>(a.first)] == rows_[static_cast<size_t>(row)];
            });
            if (same != alike.end()) ++same->second;
            else alike.emplace_back(row, 1);
        }
        for (const auto& [row, count] : alike)
            scope.expectChange(countOf(table, valuesCondition()),
                               [this, row = row](Statement& s) { bindValues(s, 1, rows_[static_cast<size_t>(row)]); }, -count);
    }
    Statement remove(db, QStringLiteral("DELETE FROM %1 WHERE %2").arg(byKey(table), rowMatch(table, key)));
    for (int row : unique) {
        sqlite3_reset(remove.handle());
        bindRow(remove, row, 1);
        remove.run();
        if (sqlite3_changes64(db) != 1) unchanged(table, key, row);
    }
    if (placed_.empty()) {
        scope.wroteUntold(table);
    } else {
        std::vector<qint64> removed;
        for (int row : unique) removed.push_back(placed_[static_cast<size_t>(row)].rowid);
        scope.wrote(table, removed, {});
    }
    scope.commit();
}

} // namespace vantor
