#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <vector>

#include "platform/data/ThaiOrder.h"

class QSqlQuery;

namespace vantor {

class Database;

// A bound data source: a database, a record source (a select text or a table name) and the
// record set that the record source yields, with a current row. Fields are read and written
// by position (0 = the first). A refresh reads the rows again; the writes go to the record
// source's table and take effect in the record set at the next refresh. Every failing read
// or write throws DatabaseError.
//
// A select "select * from <table> [where ...] order by <text field>" yields its rows in Thai
// order (compareThai), whatever collation the file declares, from the order the database
// keeps for the session; their values are read when first asked for. Any other text runs
// as written and is read whole.
class DataSource : public QObject {
    Q_OBJECT
public:
    explicit DataSource(QObject* parent = nullptr) : QObject(parent) {}

    // The database name: the open database the source reads (null: none).
    void setDatabase(const Database* database) { database_ = database; }
    const Database* database() const { return database_; }
    void setRecordSource(const QString& recordSource) { recordSource_ = recordSource; }
    const QString& recordSource() const { return recordSource_; }

    // Runs the record source again and opens its record set: the first row becomes
    // current (none when there are no rows). On a failure the record set is closed.
    void refresh();
    // Closes the record set: no rows, no current row.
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

    // A field of the current row (throws DatabaseError without one) or of any row. A row
    // that another program deleted or changed since the refresh, so that it no longer meets
    // the select or holds another name, reads as NULLs and takes no write.
    QVariant field(int position) const;
    QVariant value(int row, int position) const;

    // The first row of the record set, in its order, whose field at the position holds
    // exactly this text (every character and letter case); -1 when none does.
    int findFirst(int position, const QString& text) const;

    // Computes ahead, in the background, the order of a record source this data source may
    // be given later (an ordered select; any other text is passed over).
    void prepare(const QString& recordSource) const;

    // Adds a row with the given values for the first fields by position, the others at
    // the table's defaults.
    void addRow(const QVariantList& values);
    // Writes the given values into the first fields of a row of the record set.
    void saveRow(int row, const QVariantList& values);
    // Deletes rows of the record set from the table, all of them or none (one transaction).
    void deleteRows(const QList<int>& rows);

signals:
    // The current row changed (a refresh, a move, a close).
    void repositioned();
    // The record set was read again or closed: the bound grids show it anew.
    void rowsReset();

private:
    // The record source as an ordered select of a text field, with the table's fields.
    struct Ordered {
        OrderedSelect select;
        QStringList fields;
    };
    std::optional<Ordered> orderedSelect(const QString& recordSource) const;
    const QVariantList& row(int row) const;
    void setCurrent(int row);
    QString writeTable() const;
    // Finds the table row that holds exactly the values of a record-set row.
    QString rowMatch(const QString& table) const;
    void bindRow(QSqlQuery& query, int row, int firstPlaceholder) const;

    const Database* database_ = nullptr;
    QString recordSource_;
    bool open_ = false;
    QStringList fieldNames_;
    // The record set's rows; an ordered select's are read when first asked for (an empty
    // list: not read yet), each by its rowid, and marked gone when the rowid no longer holds
    // the row placed there.
    mutable std::vector<QVariantList> rows_;
    std::optional<OrderedSelect> ordered_;
    std::vector<OrderedRow> placed_;
    mutable std::vector<bool> gone_;
    int current_ = -1;
};

} // namespace vantor
