#include "platform/data/ThaiOrder.h"

#include "platform/data/Database.h"
#include "platform/data/Statement.h"
#include "platform/data/ThaiCollation.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <sqlite3.h>

namespace vantor {

namespace {

// Whether key holds the name key of the statement's column already (a row without a name
// gets its key at once); if not, name and hash say what to compute it from.
// A name stored as bytes (a BLOB) is read as UTF-8 into `decoded`, as the lists show it.
bool keyCurrent(const Statement& statement, int column, ThaiOrder::Key& key, QStringView& name, size_t& hash,
                QString& decoded) {
    if (statement.isNull(column)) {
        key.bytes.clear();
        key.nameHash = kNoName;
        return true;
    }
    if (sqlite3_column_type(statement.handle(), column) == SQLITE_BLOB) {
        decoded = statement.value(column).toString();
        name = decoded;
    } else {
        name = statement.text(column);
    }
    hash = nameHash(name);
    return !key.bytes.empty() && key.nameHash == hash;
}

// The ordering field's column in the select's rows statement.
int nameColumn(const OrderedSelect& select) {
    const int position = select.fieldPosition();
    if (position < 0) throw DatabaseError(("the list's fields lack " + select.field).toStdString());
    return position + 1;
}

// Keys to compute: the names are copied out of the engine's rows into one buffer.
struct PendingKeys {
    struct Item {
        ThaiOrder::Key* key;
        size_t hash, offset, length;
    };
    std::vector<Item> items;
    std::u16string names;

    void add(ThaiOrder::Key& key, QStringView name, size_t hash) {
        items.push_back({&key, hash, names.size(), static_cast<size_t>(name.size())});
        names.append(name.utf16(), static_cast<size_t>(name.size()));
    }

    // Computes every key, a large number of them on several threads (each key is a separate
    // object, written by one thread only).
    void compute() {
        const size_t count = items.size();
        const size_t threads = count < 4096 ? 1 : std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
        const size_t chunk = (count + threads - 1) / threads;
        std::atomic<bool> failed{false};
        auto work = [&](size_t from, size_t to) {
            try {
                for (size_t i = from; i < to; ++i) {
                    const Item& item = items[i];
                    thaiSortKey(QStringView(names.data() + item.offset, static_cast<qsizetype>(item.length)), item.key->bytes);
                    item.key->nameHash = item.hash;
                }
            } catch (...) {
                failed = true;
            }
        };
        std::vector<std::thread> helpers;
        for (size_t t = 1; t < threads; ++t) helpers.emplace_back(work, t * chunk, std::min(count, (t + 1) * chunk));
        work(0, std::min(count, chunk));
        for (std::thread& helper : helpers) helper.join();
        if (failed) throw DatabaseError("no Thai collation to order the names with");
    }
};

// The first eight bytes of a key, zero-filled, as a number that orders as they do: where two
// heads differ, so do the keys, the same way.
std::uint64_t keyHead(const std::string& key) {
    std::uint64_t head = 0;
    for (size_t i = 0; i < 8; ++i) head = (head << 8) | (i < key.size() ? static_cast<unsigned char>(key[i]) : 0u);
    return head;
}

// A number no earlier read of any table was given: a key marked with it was met by this read.
std::uint32_t newPass() {
    static std::atomic<std::uint32_t> last{0};
    return ++last;
}

// Reads the select's rows, finds their keys in `keys` or computes them there (marking each
// with `pass`), and returns the rows in order: no name first, then by key, equal keys by rowid.
// A key value met twice finds no one row, and two of the threads would write one sort key:
// such a table throws NoRowKey (Repeated) before any key is computed.
std::vector<OrderedRow> orderRows(sqlite3* db, const OrderedSelect& select, ThaiOrder::Keys& keys, std::uint32_t pass) {
    Statement statement(db, select.rowsQuery(QString()));
    const int fields = static_cast<int>(select.fields.size());
    const int nameAt = nameColumn(select);
    struct Entry {
        const ThaiOrder::Key* key;  // keys stay where they are while the map grows
        qint64 rowid;
        size_t rowHash;
        std::uint64_t head = 0;
    };
    std::vector<Entry> entries;
    PendingKeys pending;
    QStringView name;
    QString decoded;
    size_t hash = 0;
    while (statement.step()) {
        const qint64 rowid = statement.integer(0);
        // The values first, as the engine holds them, before the name is read as text.
        const size_t rowHash = statement.valuesHash(1, fields);
        ThaiOrder::Key& key = keys[rowid];
        if (key.pass == pass) throw DatabaseError::noRowKey(select.table, DatabaseError::KeyLack::Repeated);
        key.pass = pass;
        if (!keyCurrent(statement, nameAt, key, name, hash, decoded)) pending.add(key, name, hash);
        entries.push_back({&key, rowid, rowHash, 0});
    }
    pending.compute();
    // The keys' first eight bytes as one number decide most comparisons without reaching the
    // keys themselves; equal heads are decided by the whole keys.
    for (Entry& entry : entries) entry.head = keyHead(entry.key->bytes);
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.head != b.head) return a.head < b.head;
        const int c = a.key->bytes.compare(b.key->bytes);
        return c != 0 ? c < 0 : a.rowid < b.rowid;
    });
    std::vector<OrderedRow> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries) rows.push_back({entry.rowid, entry.rowHash});
    return rows;
}

bool sameTable(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString OrderedSelect::condition(const char* joint) const {
    return where.isEmpty() ? QString() : QLatin1String(joint) + QStringLiteral(" (") + where + QLatin1Char(')');
}

int OrderedSelect::fieldPosition() const {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].compare(field, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString OrderedSelect::rowsQuery(const QString& restriction) const {
    return QStringLiteral("SELECT ") + key + QStringLiteral(", ") + quotedList(fields) + QStringLiteral(" FROM ") + quotedIdentifier(table) + restriction +
           condition(restriction.isEmpty() ? " WHERE" : " AND");
}

size_t nameHash(QStringView name) {
    const size_t hash = qHash(name);
    return hash == kNoName ? kNoName + 1 : hash;
}

std::optional<OrderedSelect> parseOrderedSelect(const QString& recordSource) {
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*select\\s+\\*\\s+from\\s+(\\w+)(?:\\s+where\\s+(.+?))?\\s+order\\s+by\\s+(\\w+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = pattern.match(recordSource);
    if (!match.hasMatch()) return std::nullopt;
    return OrderedSelect{match.captured(1), match.captured(2).trimmed(), match.captured(3), {}};
}

ThaiOrder::ThaiOrder(sqlite3* connection, QString path) : db_(connection), path_(std::move(path)) {}

ThaiOrder::~ThaiOrder() {
    if (preparing_.valid()) preparing_.wait();
}

ThaiOrder::Stamp ThaiOrder::currentStamp() const {
    Statement version(db_, QStringLiteral("PRAGMA data_version"));
    return {version.step() ? version.integer(0) : -1, sqlite3_total_changes64(db_)};
}

// Drops the kept orders when the file changed otherwise than through the program's writes.
void ThaiOrder::validate() {
    const Stamp now = currentStamp();
    if (now == stamp_) return;
    kept_.clear();
    if (now.dataVersion != stamp_.dataVersion)
        for (Column& c : columns_) c.mayHoldGone = true;
    stamp_ = now;
}

size_t ThaiOrder::keyCount() const {
    size_t count = 0;
    for (const Column& c : columns_) count += c.keys.size();
    return count;
}

// After another program's change, the keys of rows no longer in the table go: those the read
// of every row did not meet, or after a read of some rows, those of rowids the table lacks.
void ThaiOrder::letGoneKeysGo(Column& c, const OrderedSelect& select) {
    if (!c.mayHoldGone) return;
    if (select.where.isEmpty()) {
        std::erase_if(c.keys, [&](const auto& entry) { return entry.second.pass != c.pass; });
    } else {
        Statement statement(db_, QStringLiteral("SELECT ") + select.key + QStringLiteral(" FROM ") + quotedIdentifier(select.table));
        c.pass = newPass();
        size_t present = 0;
        while (statement.step()) {
            const auto found = c.keys.find(statement.integer(0));
            if (found == c.keys.end()) continue;
            found->second.pass = c.pass;
            ++present;
        }
        if (present < c.keys.size())
            std::erase_if(c.keys, [&](const auto& entry) { return entry.second.pass != c.pass; });
    }
    c.mayHoldGone = false;
}

ThaiOrder::Column& ThaiOrder::column(const QString& table, const QString& field) {
    for (Column& c : columns_)
        if (sameTable(c.table, table) && c.field.compare(field, Qt::CaseInsensitive) == 0) return c;
    columns_.push_back({table, field, {}});
    return columns_.back();
}

std::vector<OrderedRow> ThaiOrder::rows(const OrderedSelect& select) {
    adoptPrepared(preparing_.valid() && preparingSelect_ == select);
    validate();
    for (const Kept& kept : kept_)
        if (kept.select == select) return kept.rows;
    Column& c = column(select.table, select.field);
    std::vector<OrderedRow> rows = orderRows(db_, select, c.keys, c.pass = newPass());
    letGoneKeysGo(c, select);
    kept_.push_back({select, rows});
    return rows;
}

void ThaiOrder::prepare(const OrderedSelect& select) {
    adoptPrepared(true);
    validate();
    for (const Kept& kept : kept_)
        if (kept.select == select) return;
    preparingSelect_ = select;
    preparing_ = std::async(std::launch::async, [path = path_, select, stamp = stamp_, hook = afterBackgroundRead_] {
        Prepared prepared{select, stamp, {}, {}, false};
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            // A lock makes it give up soon: the list is then ordered when first shown, and only
            // the command that shows it waits for the lock.
            sqlite3_busy_timeout(db, 100);
            registerThaiCollation(db);
            try {
                prepared.rows = orderRows(db, select, prepared.keys, newPass());
                prepared.done = true;
            } catch (const std::exception&) {
                // The order is then computed when it is first shown, and any fault told there.
            }
        }
        sqlite3_close(db);
        if (hook) hook();
        return prepared;
    });
}

// Takes over the order computed ahead when it is done (or once done, with wait), unless the
// file changed since it began.
void ThaiOrder::adoptPrepared(bool wait) {
    if (!preparing_.valid()) return;
    if (!wait && preparing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    Prepared prepared = preparing_.get();
    if (!prepared.done) return;
    validate();
    if (!(prepared.stamp == stamp_)) return;
    Column& c = column(prepared.select.table, prepared.select.field);
    // A read of every row brings the keys of every row and no other. Otherwise the keys
    // already known join the new ones: they are of the same names, the file being unchanged.
    if (prepared.select.where.isEmpty()) {
        c.mayHoldGone = false;
    } else {
        prepared.keys.merge(c.keys);
    }
    for (auto& entry : prepared.keys) entry.second.pass = c.pass;
    c.keys.swap(prepared.keys);
    for (const Kept& kept : kept_)
        if (kept.select == prepared.select) return;
    kept_.push_back({prepared.select, std::move(prepared.rows)});
}

void ThaiOrder::beforeWrite() {
    // The order computed ahead holds a read of the file while it reads: the write would wait
    // on the program's own reader and take it for another program's lock.
    adoptPrepared(true);
    validate();
}

// Whether the write just made changed no more rows than it said. A trigger's changes are
// not told: every kept order is then dropped, as after another program's change.
bool ThaiOrder::onlyAnnouncedChanges(qint64 rowsChanged) {
    const qint64 total = sqlite3_total_changes64(db_);
    const bool announced = total - stamp_.changes <= rowsChanged;
    if (!announced) {
        kept_.clear();
        for (Column& c : columns_) c.mayHoldGone = true;
    }
    stamp_.changes = total;
    return announced;
}

void ThaiOrder::forgetWrites() {
    kept_.clear();
    for (Column& c : columns_) c.mayHoldGone = true;
    stamp_.changes = sqlite3_total_changes64(db_);
}

void ThaiOrder::dropKept(const QString& table) {
    std::erase_if(kept_, [&](const Kept& kept) { return sameTable(kept.select.table, table); });
}

void ThaiOrder::afterWrite(const QString& table, qint64 rowsChanged) {
    dropKept(table);
    onlyAnnouncedChanges(rowsChanged);
}

namespace {
template <typename Columns>
void forgetKeys(Columns& columns, const QString& table, const std::vector<qint64>& rowids) {
    for (auto& c : columns)
        if (sameTable(c.table, table))
            for (qint64 rowid : rowids) c.keys.erase(rowid);
}
} // namespace

void ThaiOrder::afterWrite(const QString& table, const std::vector<qint64>& removed, const std::vector<qint64>& added) {
    std::vector<qint64> changed = removed;
    changed.insert(changed.end(), added.begin(), added.end());
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    std::vector<qint64> gone = removed;
    std::sort(gone.begin(), gone.end());
    // A row the write removed keeps no key; one it changed gets its key again when next read.
    forgetKeys(columns_, table, gone);
    if (!onlyAnnouncedChanges(static_cast<qint64>(changed.size()))) return;
    try {
        if (mayReplaceRows(db_, table)) {
            for (Column& c : columns_)
                if (sameTable(c.table, table)) c.mayHoldGone = true;
            return dropKept(table);
        }
        for (Kept& kept : kept_) {
            if (!sameTable(kept.select.table, table)) continue;
            Column& c = column(kept.select.table, kept.select.field);
            std::erase_if(kept.rows, [&](const OrderedRow& row) { return std::binary_search(gone.begin(), gone.end(), row.rowid); });
            for (qint64 rowid : added) insert(kept, c, rowid);
        }
    } catch (const std::exception&) {
        // The write stands; the orders it touched are computed again when next shown.
        dropKept(table);
    }
}

// Puts a row into a kept order in its place, if the row meets the select's condition. The row
// is found by its rowid (NOT INDEXED: not by walking an index on the condition's field).
void ThaiOrder::insert(Kept& kept, Column& c, qint64 rowid) {
    Statement statement(db_, kept.select.rowsQuery(QStringLiteral(" NOT INDEXED WHERE ") + kept.select.key + QStringLiteral(" = ?")));
    statement.bind(1, rowid);
    if (!statement.step()) return;
    const size_t rowHash = statement.valuesHash(1, static_cast<int>(kept.select.fields.size()));
    Key& key = c.keys[rowid];
    key.pass = c.pass;
    QStringView name;
    QString decoded;
    size_t hash = 0;
    if (!keyCurrent(statement, nameColumn(kept.select), key, name, hash, decoded)) {
        thaiSortKey(name, key.bytes);
        key.nameHash = hash;
    }
    const auto before = [&](const OrderedRow& row, qint64 b) {
        const int order = c.keys[row.rowid].bytes.compare(key.bytes);
        return order != 0 ? order < 0 : row.rowid < b;
    };
    kept.rows.insert(std::lower_bound(kept.rows.begin(), kept.rows.end(), rowid, before), OrderedRow{rowid, rowHash});
}

} // namespace vantor
