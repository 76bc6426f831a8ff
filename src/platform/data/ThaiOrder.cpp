#include "platform/data/ThaiOrder.h"

#include "platform/data/Database.h"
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

// One statement on a raw connection: rows are read without a value object per field, which
// matters at a hundred thousand names.
class Statement {
public:
    Statement(sqlite3* db, const QString& sql) : db_(db) {
        const int rc = sqlite3_prepare16_v2(db, sql.utf16(), static_cast<int>(sql.size() * 2), &statement_, nullptr);
        if (rc != SQLITE_OK) fail(rc);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void bind(int index, qint64 value) { sqlite3_bind_int64(statement_, index, value); }
    bool step() {
        const int rc = sqlite3_step(statement_);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) fail(rc);
        return false;
    }
    qint64 integer(int column) const { return sqlite3_column_int64(statement_, column); }
    qint64 firstInteger() { return step() ? integer(0) : -1; }

    // Whether key holds the column's name key already (a row without a name gets its key
    // at once); if not, name and hash say what to compute it from.
    bool keyCurrent(int column, ThaiOrder::Key& key, QStringView& name, size_t& hash) const {
        if (sqlite3_column_type(statement_, column) == SQLITE_NULL) {
            key.bytes.clear();
            key.nameHash = kNoName;
            return true;
        }
        const auto* units = static_cast<const char16_t*>(sqlite3_column_text16(statement_, column));
        name = QStringView(units, sqlite3_column_bytes16(statement_, column) / 2);
        hash = nameHash(name);
        return !key.bytes.empty() && key.nameHash == hash;
    }

private:
    [[noreturn]] void fail(int rc) const {
        throw databaseError(QStringLiteral("cannot order the rows"), rc, QString::fromUtf8(sqlite3_errmsg(db_)));
    }

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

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

// Reads the select's rows, finds their keys in `keys` or computes them there, and returns the
// rows in order: no name first, then by key, equal keys by rowid.
std::vector<OrderedRow> orderRows(sqlite3* db, const OrderedSelect& select, ThaiOrder::Keys& keys) {
    Statement statement(db, QStringLiteral("SELECT rowid, ") + quotedIdentifier(select.field) + QStringLiteral(" FROM ") +
                                quotedIdentifier(select.table) + select.condition(" WHERE"));
    // Keys stay where they are while the map grows, so the entries may point at them.
    std::vector<std::pair<const ThaiOrder::Key*, qint64>> entries;
    PendingKeys pending;
    QStringView name;
    size_t hash = 0;
    while (statement.step()) {
        const qint64 rowid = statement.integer(0);
        ThaiOrder::Key& key = keys[rowid];
        if (!statement.keyCurrent(1, key, name, hash)) pending.add(key, name, hash);
        entries.emplace_back(&key, rowid);
    }
    pending.compute();
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        const int c = a.first->bytes.compare(b.first->bytes);
        return c != 0 ? c < 0 : a.second < b.second;
    });
    std::vector<OrderedRow> rows;
    rows.reserve(entries.size());
    for (const auto& entry : entries) rows.push_back({entry.second, entry.first->nameHash});
    return rows;
}

bool sameTable(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

} // namespace

QString OrderedSelect::condition(const char* joint) const {
    return where.isEmpty() ? QString() : QLatin1String(joint) + QStringLiteral(" (") + where + QLatin1Char(')');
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
    return OrderedSelect{match.captured(1), match.captured(2).trimmed(), match.captured(3)};
}

ThaiOrder::ThaiOrder(sqlite3* connection, QString path) : db_(connection), path_(std::move(path)) {}

ThaiOrder::~ThaiOrder() {
    if (preparing_.valid()) preparing_.wait();
}

ThaiOrder::Stamp ThaiOrder::currentStamp() const {
    Statement version(db_, QStringLiteral("PRAGMA data_version"));
    return {version.firstInteger(), sqlite3_total_changes64(db_)};
}

// Drops the kept orders when the file changed otherwise than through the program's writes.
void ThaiOrder::validate() {
    const Stamp now = currentStamp();
    if (now == stamp_) return;
    kept_.clear();
    stamp_ = now;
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
    std::vector<OrderedRow> rows = orderRows(db_, select, column(select.table, select.field).keys);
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
            sqlite3_busy_timeout(db, 2000);
            registerThaiCollation(db);
            try {
                prepared.rows = orderRows(db, select, prepared.keys);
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
    // The keys already known join the new ones: they are of the same names, the file being
    // unchanged.
    prepared.keys.merge(c.keys);
    c.keys.swap(prepared.keys);
    for (const Kept& kept : kept_)
        if (kept.select == prepared.select) return;
    kept_.push_back({prepared.select, std::move(prepared.rows)});
}

void ThaiOrder::beforeWrite() {
    adoptPrepared(false);
    validate();
}

// Whether the write just made changed no more rows than it said. A trigger's changes are
// not told: every kept order is then dropped, as after another program's change.
bool ThaiOrder::onlyAnnouncedChanges(qint64 rowsChanged) {
    const qint64 total = sqlite3_total_changes64(db_);
    const bool announced = total - stamp_.changes <= rowsChanged;
    if (!announced) kept_.clear();
    stamp_.changes = total;
    return announced;
}

void ThaiOrder::dropKept(const QString& table) {
    std::erase_if(kept_, [&](const Kept& kept) { return sameTable(kept.select.table, table); });
}

void ThaiOrder::afterWrite(const QString& table, qint64 rowsChanged) {
    dropKept(table);
    onlyAnnouncedChanges(rowsChanged);
}

void ThaiOrder::afterWrite(const QString& table, const std::vector<qint64>& removed, const std::vector<qint64>& added) {
    std::vector<qint64> changed = removed;
    changed.insert(changed.end(), added.begin(), added.end());
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    if (!onlyAnnouncedChanges(static_cast<qint64>(changed.size()))) return;
    std::vector<qint64> gone = removed;
    std::sort(gone.begin(), gone.end());
    try {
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

// Puts a row into a kept order in its place, if the row meets the select's condition.
void ThaiOrder::insert(Kept& kept, Column& c, qint64 rowid) {
    Statement statement(db_, QStringLiteral("SELECT ") + quotedIdentifier(kept.select.field) + QStringLiteral(" FROM ") +
                                 quotedIdentifier(kept.select.table) + QStringLiteral(" WHERE rowid = ?") +
                                 kept.select.condition(" AND"));
    statement.bind(1, rowid);
    if (!statement.step()) return;
    Key& key = c.keys[rowid];
    QStringView name;
    size_t hash = 0;
    if (!statement.keyCurrent(0, key, name, hash)) {
        thaiSortKey(name, key.bytes);
        key.nameHash = hash;
    }
    const auto before = [&](const OrderedRow& row, qint64 b) {
        const int order = c.keys[row.rowid].bytes.compare(key.bytes);
        return order != 0 ? order < 0 : row.rowid < b;
    };
    kept.rows.insert(std::lower_bound(kept.rows.begin(), kept.rows.end(), rowid, before), OrderedRow{rowid, key.nameHash});
}

} // namespace vantor
