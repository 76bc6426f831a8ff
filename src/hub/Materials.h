#pragma once

#include "platform/data/DataSource.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <utility>

namespace vantor {

class Database;
class DatabaseError;
class Dialogs;

// The materials database beside the program.
inline const QString kDatabaseFileName = QStringLiteral("vantor.db");

// The fields the lists read and write, by name.
inline const QString kCodeField = QStringLiteral("code");
inline const QString kNameField = QStringLiteral("name");
inline const QString kCountedNameField = QStringLiteral("Name");
inline const QString kUnitField = QStringLiteral("Unit");

// The catalogue's record sources: the load's text, a group's (0 to 9) and all groups'.
inline constexpr int kAllGroups = 10;
inline const QString kLoadRecordSource = QStringLiteral("select * from data1 where code=0 order by name");
QString catalogueRecordSource(int group);
// The counted list's record source: its table, in the table's own order.
inline const QString kCountedRecordSource = QStringLiteral("data2");

// A catalogue name as it is stored: cut after the 30th character (before it when that
// character is the first half of a pair of UTF-16 units) or filled up with blanks.
inline constexpr int kCatalogueNameLength = 30;
QString catalogueName(const QString& answer);

// The counted list's limits: adding stops once the list holds more than 200 rows; one add
// takes 1 to 9999.
inline constexpr int kCountedRowLimit = 200;
inline constexpr double kLeastQuantity = 1;
inline constexpr double kGreatestQuantity = 9999;
// Where the catalogue's input box stands on the screen, in twips.
inline constexpr QPoint kAddNamePlace{3200, 3000};

// A counted quantity as the list shows it: as stored, a whole number grouped ("1,502"), any
// other number in the program's plain number text ("2.5", "9.3E+18"), text as text.
QString quantityText(const QVariant& quantity);

namespace materials_texts {
inline const QString kErrorTitle = QStringLiteral("เงื่อนไขผิดพลาด");
inline const QString kConfirmTitle = QStringLiteral("กรุณายืนยัน");
inline const QString kChooseGroup = QStringLiteral("กรุณาเลือกกลุ่ม 0 - 9");
inline const QString kAddPrompt = QStringLiteral("คลิก 'Cancel' ยกเลิกรายการ");
inline const QString kAddTitle = QStringLiteral("เพิ่มข้อมูลใหม่");
inline const QString kDuplicate = QStringLiteral("รหัสข้อมูลซ้ำ");
inline const QString kNoCatalogueItem = QStringLiteral("ไม่มีรายการฐานข้อมูลให้ลบ");
inline const QString kListFull = QStringLiteral("ไม่สามารถเพิ่มรายการได้อีก");
inline const QString kNoItem = QStringLiteral("ไม่มีรายการข้อมูล");
inline const QString kQuantityRange = QStringLiteral("จำนวนสามารถบันทึกได้ 1 - 9999");
inline const QString kNoItemToDelete = QStringLiteral("ไม่มีรายการข้อมูลให้ลบ");
// "Really delete '<name>'?", the name without its leading and trailing blanks.
QString deleteQuestion(const QString& name);

// The database's own faults. Each names its cause as far as the engine tells it, with the
// engine's own words on the second line where it has any, and what became of the lists last.
QString openFailed(const QString& path, const DatabaseError& fault);
inline const QString kNotOpen = QStringLiteral("ฐานข้อมูลรายการวัสดุไม่ได้เปิดอยู่ จึงทำคำสั่งนี้ไม่ได้");
QString writeFailed(const QString& path, const DatabaseError& fault);
QString readFailed(const QString& path, const DatabaseError& fault);
// An add or a change of a name that the file's own rules passed over or refused.
QString notStored(const QString& name, const QString& path, const DatabaseError& fault);
// The row a command acts on was deleted or changed by another program since the list was read.
inline const QString kRowGone = QStringLiteral(
    "รายการนี้ไม่มีอยู่ในแฟ้มฐานข้อมูลแล้ว เพราะโปรแกรมอื่นลบหรือแก้ไขไปแล้ว\nจึงแสดงรายการใหม่ตามที่มีในแฟ้ม");
inline const QString kTotalTooLarge =
    QStringLiteral("เพิ่มไม่ได้ เพราะจำนวนของรายการหรือจำนวนรวมจะเกิน 2,147,483,647");
inline const QString kCountersTooLarge = QStringLiteral(
    "รายการนับในฐานข้อมูลเกินกว่าที่โปรแกรมนับได้ (ไม่เกิน 32,767 รายการ และจำนวนรวมไม่เกิน 2,147,483,647) "
    "จึงเพิ่มหรือลบรายการนับไม่ได้");
// A quantity as the file stores it, for a message: a number as the list shows it, text in
// quotes, no value as such.
QString storedQuantityText(const QVariant& quantity);
// The counted list holds a quantity that is no whole number: the total cannot be counted.
QString totalUncountable(const QString& name, const QVariant& quantity);
// An add onto a row whose stored quantity is no whole number, or would pass the row's limit.
QString notWholeQuantity(const QString& name, const QVariant& quantity);
QString rowTooLarge(const QString& name, const QVariant& quantity);
// The connection to the file was closed, to be opened afresh at the next command: the file
// was moved, removed or replaced while it was open, emptied, or met as no database, damaged
// or unreadable.
QString fileClosed(const QString& path, const DatabaseError& fault);
} // namespace materials_texts

// The main window's materials: the catalogue (dat1, the groups 0 to 9 of table data1) and
// the counted list (dat2, table data2) with their counters. Plain logic: the window hands
// it the boxes' texts and shows what it reports through showName and showCounters.
class Materials {
public:
    explicit Materials(Dialogs& dialogs);
    ~Materials();
    Materials(const Materials&) = delete;
    Materials& operator=(const Materials&) = delete;

    // The window's name box takes a name; the counter labels take their texts.
    std::function<void(const QString& name)> showName;
    std::function<void(const QString& count, const QString& total)> showCounters;

    DataSource dat1;
    DataSource dat2;

    // The window-level state: 0 when created, never reset.
    std::int16_t ItemCount = 0;
    std::int32_t UnitTotal = 0;
    std::int16_t CurrentGroup = 0;

    // Opens the database, shows group 0 and counts the list. A database that cannot be
    // opened or lacks a table or field gives one message naming the file and the cause; the
    // lists stay empty and their commands say the database is not open. A file locked by
    // another program is opened again by the next list command instead.
    void load(const QString& databasePath);
    // Computes ahead the order of all groups, so that the first "All" is quick.
    void prepareAllGroups();
    // Closes the record sets, dat1 then dat2 (the program's exit).
    void close();
    bool isOpen() const { return database_ != nullptr; }
    const Database* database() const { return database_.get(); }

    // The catalogue.
    void chooseGroup(int index);
    void dat1_Reposition();
    void addCatalogueName();
    void deleteCatalogueName();

    // The counted list. A delete goes to the rows the user picked (the current row, or the
    // rows given, as the list showed them), found again in the list as the file holds it now.
    void addCounted(const QString& name, const QString& quantityText);
    void deleteCurrentCounted();
    void deleteCountedRows(const QList<int>& rows);

    // A list command that changes nothing (the list printout): both lists and the counters
    // show the file as it is now.
    void showFile();

    void ShowCounters();

private:
    // Runs a list command. One that reached the file ends with both lists and the counters as
    // the file holds them: each list not read since the command's writes is read again, with
    // no second message where the command told one already.
    void command(const std::function<void()>& body);
    void error(const QString& text);
    // A user command begins: it may wait once for another program's lock, and rows that
    // could not be read are tried again.
    void beginCommand();
    // The message for a failed read or write, by its cause; a row that is gone re-reads its
    // list.
    void readFault(const DatabaseError& fault);
    void writeFault(DataSource& source, const DatabaseError& fault, const QString& name = {});
    // The list's record set is open, or opens now (a list a failed read closed is read
    // again); otherwise says why (false).
    bool listReady(DataSource& source);
    // The open's work: open, read both lists, count. False (after its message) on a fault.
    bool open();
    void closeDatabase();
    bool readBothIfSchemaMoved();
    // The source's table takes writes; otherwise says why (false).
    bool writable(DataSource& source);
    // The picked row found again in its list, its name read, its table writable and its
    // delete confirmed by the user: its pick as the question named it; otherwise none (after
    // any message). `none`: the message when nothing is picked.
    std::optional<DataSource::Pick> confirmDelete(DataSource& source, const std::optional<DataSource::Pick>& picked,
                                                  const QString& nameField, const QString& none);
    // Deletes the picked counted rows, each found again in the list as the file holds it.
    void removeCounted(const std::vector<DataSource::Pick>& picks);
    // The database is open, or was locked and opens now; otherwise says so (false).
    bool opened();
    // The database is open, the counters hold the list and its record set was read (a
    // failed re-read closes it, and the commands then say so rather than fail on it).
    // With readBoth, both lists are read again first when another program changed the schema.
    bool countedListUsable(bool readBoth = false);
    // The counted list as read: its rows, the sum of their quantities where every one is a
    // whole number (none counting 0), else the first row whose quantity is not.
    struct Figures {
        std::int64_t count = 0;
        __int128 total = 0;
        int uncountable = -1;
    };
    Figures countedRows() const;
    // Sets the counters; a list beyond their widths makes them unusable, one whose total cannot
    // be counted shows no total (each says so once).
    void setCounters(const Figures& figures);
    // The connection can no longer serve (the file at the path is another, or emptied, or
    // the engine met no database, damage or an I/O fault): the lists close, the message (if
    // any) says so, and the next list command opens the path afresh.
    void closeForReopen(const DatabaseError& fault, bool quiet = false);
    // Reads a list again, keeping what the user picked (with first: a new list, its first row
    // current); the counted list's counters then take its figures. False when it cannot be
    // read (after a message unless quiet).
    bool reread(DataSource& source, bool quiet = false, bool first = false);
    // After a write of the counted list: the list read again gives the counters, or, when it
    // cannot be read, the figures the write made them.
    void countedWritten(const Figures& figures);

    Dialogs& dialogs_;
    std::unique_ptr<Database> database_;
    QString path_;
    // False while the list as last counted is beyond what the counters hold: the labels then
    // show the true figures and the counted list takes no changes.
    bool countersValid_ = true;
    // The last open failed in a way that may pass (a lock, a table renamed away, a file being
    // replaced): the next command tries again.
    bool openAgain_ = false;
    // The file was open once this run: any later failure to open it may pass.
    bool openedOnce_ = false;
    // The counted list holds a quantity that is no whole number: no total is shown.
    bool totalUncountable_ = false;
    // The file's schema version when both lists were last read whole.
    qint64 schemaSeen_ = -1;
    std::int64_t shownCount_ = 0;
    __int128 shownTotal_ = 0;
    // The command under way: whether it reached the file, told a message, wrote, and which
    // lists it read since its last write (1: the catalogue, 2: the counted list).
    bool reachedFile_ = false;
    bool told_ = false;
    bool wrote_ = false;
    unsigned readNow_ = 0;
};

} // namespace vantor
