#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>
#include <vector>

#include "platform/data/Database.h"
#include "platform/data/Statement.h"
#include "platform/data/ThaiOrder.h"

namespace vantor {

// A bound data source: a database, a record source (a select text or a table name) and the
// record set that the record source yields, with a current row. Fields are read and written
// by position (0 = the first); every statement names the fields it reads and writes, so that
// a field another program adds to the table changes nothing. A refresh reads the rows again;
// the writes go to the record source's table and take effect in the record set at the next
// refresh. Every failing read or write throws DatabaseError with its cause; a write that the
// file's own rules passed over throws Ignored, one they refused Refused.
//
// A select "select * from <table> [where ...] order by <text field>" yields its rows in Thai
// order (compareThai), whatever collation the file declares, from the order the database
// keeps for the session; their values are read when first asked for, a batch of rows at a
// time. A row that another program deleted or changed since the refresh (so that its rowid
// no longer holds the values it was placed with) is gone: it reads as no row and takes no
// write. A batch that could not be read (the file locked, say) stays unread, and is not tried
// again until retryUnread(), so that showing the list again does not wait on the lock again.
// Any other text runs as written and is read whole.
class DataSource : public QObject {
    Q_OBJECT
public:
    enum class RowState : quint8 {
        NotRead,  // not asked for yet
        Read,
        Gone,     // no longer in the file as it was placed
        Failed,   // the read failed; tried again after retryUnread()
    };
    static constexpr int kReadBatch = 128;

    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}

    // The database name: the open database the source reads (null: none).
    void setDatabase(const Database* database) { database_ = database; }
    const Database* database() const { return database_; }
    // A record source other than the one read makes a new list: nothing of it is picked yet.
    void setRecordSource(const QString& recordSource);
    const QString& recordSource() const { return recordSource_; }
    // Fields (by name, letter case ignored) the record set must have: a refresh that finds one
    // missing throws MissingField and leaves the record set closed.
    void setRequiredFields(const QStringList& fields) { requiredFields_ = fields; }

    // A row as the list showed it when it was picked: its key and the hash of its values, and
    // the values themselves where they were read. Found again in a list read anew only where
    // the file still holds exactly that row.
    struct Pick {
        bool keyed = false;
        qint64 key = 0;
        size_t hash = 0;                  // of the values of `fields`
        QStringList fields;               // the list's fields when it was picked
        std::vector<StoredValue> values;  // of `fields`; empty until the row is read
    };

    // Runs the record source again and opens its record set: the first row becomes
    // current (none when there are no rows), nothing is selected. On a failure the record
    // set is closed.
    void refresh();
    // Runs the record source again as refresh() does, but keeps what was picked: the current
    // row and the selected rows are found again by their picks and stay picked there; a
    // picked row the file no longer holds as it was is dropped (currentLost() then tells of
    // the current row). The current row stays none when it was none.
    void reread();
    // A reread() is under way: the current row moves with the list, not by the user.
    bool rereading() const { return rereading_; }
    // Closes the record set: no rows, no current row. What was picked stays, to be found
    // again when the list is read again.
    void close();
    bool isOpen() const { return open_; }

    int rowCount() const { return static_cast<int>(rows_.size()); }
    int fieldCount() const { return static_cast<int>(fieldNames_.size()); }
    const QStringList& fieldNames() const { return fieldNames_; }
    // The position of a field by its name, letter case ignored; -1 when there is none.
    int fieldPosition(const QString& name) const;

    // The current row's index, or -1 when there is none (an empty set, or past the end).
    int currentRow() const { return current_; }
    bool hasCurrent() const { return current_ >= 0; }
    bool pastTheEnd() const { return current_ < 0; }

    // Moves; each notifies through repositioned(). moveNext from the last row passes the
    // end (no current row). moveTo takes -1 for none; an index outside the rows is none.
    void moveFirst();
    void moveNext();
    void moveTo(int row);

    // A field of the current row (throws DatabaseError without one) or of any row, as the
    // program shows it (StoredValue::shown). A row that is gone throws with the cause Gone;
    // one that cannot be read throws why.
    QVariant field(int position) const;
    QVariant value(int row, int position) const;
    // The value exactly as the file stores it.
    const StoredValue& stored(int row, int position) const;
    // The same by the field's name (letter case ignored).
    QVariant field(const QString& name) const { return field(fieldPosition(name)); }
    QVariant value(int row, const QString& name) const { return value(row, fieldPosition(name)); }
    // The row's state as far as it is known, without reading it.
    RowState rowState(int row) const;
    // The row's state once a read has been tried where none was, as a paint tries it: a lock
    // is waited for only briefly, and no fault is thrown.
    RowState readState(int row) const;

    // The pick of a row of the list as it is now, and where that row is in the list as it is
    // now (-1 when the file no longer holds it as picked).
    Pick pick(int row) const;
    int find(const Pick& pick) const;
    // The rows selected whole (the bound grid tells them), kept as picks across a reread().
    void setSelectedRows(const QList<int>& rows);
    QList<int> selectedRows() const;
    // The current row was picked, and the last reread() found it no longer in the file.
    bool currentLost() const { return currentLost_; }
    // The current row's pick: the row the user (or the program) made current, as it was
    // then, whether or not the list is open now. None when no row is current.
    const std::optional<Pick>& currentPick() const { return currentPick_; }

    // A user command begins: the database may wait for a lock again, and unread rows are
    // tried again.
    void beginCommand();
    // The rows whose read failed are tried again when next asked for (rowsRetried()).
    void retryUnread();

    // The first row of the record set, in its order, whose field at the position holds
    // exactly this text (every character and letter case); -1 when none does.
    int findFirst(int position, const QString& text) const;
    int findFirst(const QString& name, const QString& text) const { return findFirst(fieldPosition(name), text); }

    // Computes ahead, in the background, the order of a record source this data source may
    // be given later (an ordered select; any other text is passed over).
    void prepare(const QString& recordSource) const;

    // Writes go to the record source's table, each row found by the table's own key (RowKey,
    // chosen inside the write's transaction) and only while it still holds exactly the values
    // read; a table without a key throws NoRowKey and nothing is tried. Each write runs in a
    // WriteScope (a savepoint of one the caller began) and commits only when the table moved
    // as meant: each statement changed its one row, and where the table has rules of its own,
    // an add left one row more in all and one more holding its values; a save the same number
    // in all, one fewer holding the row's values as read and one more holding the values saved
    // (told by the fields the list requires); a delete of k rows k fewer in all, each row as
    // read gone. Anything else the file's rules made of it is rolled back and throws Ignored.
    //
    // Adds a row with the given values for the first fields by position, or for the named
    // fields, the others at the table's defaults.
    void addRow(const QVariantList& values);
    // Throws NoRowKey when the record source's table has no key to write by.
    void requireWritable() const { writeKey(writeTable()); }
    void addRow(const QStringList& fields, const QVariantList& values);
    // Writes the given values into the first fields of a row of the record set, or into the
    // named fields.
    void saveRow(int row, const QVariantList& values);
    void saveRow(int row, const QStringList& fields, const QVariantList& values);
    // Deletes rows of the record set from the table, all of them or none (one transaction).
    void deleteRows(const QList<int>& rows);

signals:
    // The current row changed (a refresh, a move, a close).
    void repositioned();
    // The record set was read again or closed: the bound grids show it anew.
    void rowsReset();
    // Rows whose read had failed may be read now: the bound grids ask for them again.
    void rowsRetried();

private:
    // The record source as an ordered select of a text field, with the table's fields and
    // its key (empty when the table has none).
    std::optional<OrderedSelect> orderedSelect(const QString& recordSource) const;
    // Reads the record source into the record set, its current row none.
    void readRows();
    // Reads every row of the select; with `keyed`, its first column is the row's key.
    void readWhole(const QString& select, bool keyed);
    // A table without a key, read whole: its rows in Thai order of the field at the position.
    void sortWholeRows(int position);
    // The table's key as the file defines it now; throws NoRowKey without one.
    QString writeKey(const QString& table) const;
    QString currentKey() const;
    void ensureRead(int row) const;
    void readBatch(int row) const;
    // Makes the row current; setCurrent() also picks it, place() keeps the pick as it is.
    void setCurrent(int row);
    void place(int row);
    QString writeTable() const;
    QString byKey(const QString& table) const;
    // The condition that finds the table row holding exactly the values of a record-set row.
    QString rowMatch(const QString& table, const QString& key) const;
    void bindRow(Statement& statement, int row, int firstPlaceholder) const;
    // The condition that the record set's fields (with `required`, only the fields required
    // and those written) hold exactly the given stored values, a field of `written` instead
    // the value bound for it (compared as the field's own type takes it, text by every
    // character); and its binding, from the placeholder `first`.
    QString valuesCondition(const QStringList& written = {}, bool required = false) const;
    int bindValues(Statement& statement, int first, const std::vector<StoredValue>& values, const QStringList& written = {},
                   const QVariantList& writtenValues = {}, bool required = false) const;
    // Whether a field is one the list requires (every field, where it requires none).
    bool isRequired(const QString& field) const;
    // Whether the row holds the pick's values in every field both have.
    bool holdsPicked(const Pick& pick, int row) const;
    // Whether the file has rules of its own on the table (a trigger, a REPLACE conflict
    // clause) that may make a write change other rows than its statement does, unseen by the
    // statement's own count of rows changed. Without them the statement is taken at its word.
    bool hasOwnRules(const QString& table) const;
    // The named fields of the record set, as the table spells them; throws when one is missing.
    QStringList namedFields(const QStringList& fields) const;
    // After a write that changed no row: why (the row is gone, or the file passed it over).
    [[noreturn]] void unchanged(const QString& table, const QString& key, int row) const;
    bool holdsKey(const QString& table, const QString& key, qint64 value, const QString& condition,
                  const std::function<void(Statement&)>& bind) const;

    const Database* database_ = nullptr;
    QString recordSource_;
    QStringList requiredFields_;
    bool open_ = false;
    QStringList fieldNames_;
    // The record set's rows; an ordered select's are read when first asked for.
    mutable std::vector<std::vector<StoredValue>> rows_;
    mutable std::vector<RowState> states_;
    mutable std::optional<DatabaseError> readFailure_;
    mutable std::optional<OrderedSelect> ordered_;
    // Each row's key and the hash of the values it was read or placed with; empty when the
    // rows were read without a key.
    std::vector<OrderedRow> placed_;
    int current_ = -1;
    // What the user picked: the current row and the rows selected whole. The current row's
    // pick takes its values once the row is read.
    mutable std::optional<Pick> currentPick_;
    std::vector<Pick> selectedPicks_;
    bool currentLost_ = false;
    bool rereading_ = false;
};

} // namespace vantor
