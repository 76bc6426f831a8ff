#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;

namespace vantor {

// A record source "select * from <table> [where <condition>] order by <field>": the rows of
// the table that meet the condition (every row without one), in the field's order. fields:
// the table's fields as the list reads them, each by its name, the ordering field among them.
struct OrderedSelect {
    QString table, where, field;
    QStringList fields;
    // The name the table's rows are found by (RowKey): rowid, _rowid_ or oid.
    QString key = QStringLiteral("rowid");
    bool operator==(const OrderedSelect&) const = default;
    // The condition as SQL after `joint` (" WHERE", " AND"); empty without one.
    QString condition(const char* joint) const;
    // The statement that reads the rows: the key, then the fields, each named; `restriction`
    // (" WHERE …", " NOT INDEXED WHERE …", or empty) joined by the select's condition.
    QString rowsQuery(const QString& restriction) const;
    // The ordering field's position among the fields (letter case ignored); -1 when absent.
    int fieldPosition() const;
};

// A row of an ordered select: its rowid and the hash of the values it was placed with
// (Statement::valuesHash of its fields), which tells whether the rowid still holds that row,
// group and name alike, when its values are read later.
struct OrderedRow {
    qint64 rowid = 0;
    size_t rowHash = 0;
};

// The hash of a name as an ordered row notes it; a row without a name (NULL) notes kNoName.
inline constexpr size_t kNoName = 0;
size_t nameHash(QStringView name);

// The parts of such a record source, letter case ignored in its keywords; none for any
// other text.
std::optional<OrderedSelect> parseOrderedSelect(const QString& recordSource);

// The rows of ordered selects in Thai order (compareThai; no name before every name, equal
// names in the table's order), for one connection and the whole session. Every name's sort
// key is computed once; a select's order is computed once and then kept as the program's
// own writes change its table, so that showing it again costs no sort. What a write did is
// taken from the engine's counts; a write whose effect they cannot tell (a table with a
// REPLACE rule) drops its table's kept orders. A change that another program or connection
// makes to the file drops the kept orders; the keys stay, each checked against its name,
// and the keys of rows no longer in the file are let go at the next read of the table.
class ThaiOrder {
public:
    ThaiOrder(sqlite3* connection, QString path);
    ~ThaiOrder();
    ThaiOrder(const ThaiOrder&) = delete;
    ThaiOrder& operator=(const ThaiOrder&) = delete;

    // The select's rows, in order. Throws DatabaseError when the engine cannot run it.
    std::vector<OrderedRow> rows(const OrderedSelect& select);

    // Starts computing the select's order on a thread of its own, with a connection of its
    // own; rows() takes it over (waiting for it if need be) unless the file changed since.
    void prepare(const OrderedSelect& select);
    // Runs on the thread of a later prepare() once it has read the file, before the order is
    // handed over: a test holds the work there to change the file meanwhile (through another
    // connection: a write through this one waits for the work to end).
    void setAfterBackgroundRead(std::function<void()> hook) { afterBackgroundRead_ = std::move(hook); }

    // Every write the program makes on the connection lies between these two. The second
    // says, once the write is committed, which rows of which table it removed and added (a
    // changed row is both), or only how many rows it changed (the table's kept orders are
    // then dropped). A write that changed more rows than that (a trigger's) drops them all.
    void beforeWrite();
    void afterWrite(const QString& table, const std::vector<qint64>& removed, const std::vector<qint64>& added);
    void afterWrite(const QString& table, qint64 rowsChanged);
    // A transaction was rolled back: what its writes told the kept orders no longer holds.
    void forgetWrites();

    struct Key {
        size_t nameHash = 0;  // nameHash() of the name the bytes are of
        std::string bytes;    // empty: no name (NULL)
        std::uint32_t pass = 0;  // the last read of the table that met the row
    };
    using Keys = std::unordered_map<qint64, Key>;

    // The number of sort keys kept, of all tables.
    size_t keyCount() const;

private:
    struct Stamp {
        qint64 dataVersion = -1;  // moves when another connection commits a change
        qint64 changes = -1;      // moves with every row this connection changes
        bool operator==(const Stamp&) const = default;
    };
    struct Kept {
        OrderedSelect select;
        std::vector<OrderedRow> rows;
    };
    struct Column {
        QString table, field;
        Keys keys;
        std::uint32_t pass = 0;
        // Another program changed the file since the keys were last matched to its rows.
        bool mayHoldGone = false;
    };
    struct Prepared {
        OrderedSelect select;
        Stamp stamp;
        std::vector<OrderedRow> rows;
        Keys keys;
        bool done = false;
    };

    Stamp currentStamp() const;
    void validate();
    Column& column(const QString& table, const QString& field);
    void adoptPrepared(bool wait);
    bool onlyAnnouncedChanges(qint64 rowsChanged);
    void dropKept(const QString& table);
    void insert(Kept& kept, Column& column, qint64 rowid);
    void letGoneKeysGo(Column& column, const OrderedSelect& select);

    sqlite3* db_;
    QString path_;
    Stamp stamp_;
    std::vector<Column> columns_;
    std::vector<Kept> kept_;
    std::future<Prepared> preparing_;
    OrderedSelect preparingSelect_;
    std::function<void()> afterBackgroundRead_;
};

} // namespace vantor
