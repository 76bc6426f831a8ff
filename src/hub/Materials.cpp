#include "hub/Materials.h"

#include "platform/forms/Handlers.h"

#include "common/Numbers.h"
#include "platform/data/Database.h"
#include "platform/data/Statement.h"
#include "platform/forms/Dialogs.h"
#include "platform/report/ReportTemplate.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace vantor {

namespace {

// The name without its leading and trailing blanks (spaces; nothing else counts as one).
QString trimBlanks(const QString& text) {
    qsizetype first = 0, end = text.size();
    while (first < end && text[first] == QLatin1Char(' ')) ++first;
    while (end > first && text[end - 1] == QLatin1Char(' ')) --end;
    return text.mid(first, end - first);
}

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();

// A stored quantity as the counters count it: no value counts 0; a whole number within 64
// bits counts as itself; a whole number beyond them cannot be counted, nor can a fraction,
// text or bytes.
struct Quantity {
    enum Kind { Whole, TooLarge, NotWhole } kind = Whole;
    std::int64_t value = 0;
};
Quantity quantityOf(const QVariant& stored) {
    // A text the engine would store as a number in a field of whole numbers counts as that
    // number: a list loaded from a text file keeps its quantities as text.
    const QVariant quantity = asIntegerAffinity(stored);
    if (quantity.isNull()) return {};
    if (quantity.typeId() == QMetaType::LongLong) return {Quantity::Whole, quantity.toLongLong()};
    if (quantity.typeId() != QMetaType::Double) return {Quantity::NotWhole};
    const double value = quantity.toDouble();
    if (std::floor(value) != value) return {Quantity::NotWhole};
    // 2^63 is the first double beyond a 64-bit integer.
    if (value < -9223372036854775808.0 || value >= 9223372036854775808.0) return {Quantity::TooLarge};
    return {Quantity::Whole, static_cast<std::int64_t>(value)};
}

// A whole number of any size the counters can meet, grouped by thousands.
QString groupedText(__int128 value) {
    if (value >= std::numeric_limits<std::int64_t>::min() && value <= std::numeric_limits<std::int64_t>::max())
        return GroupedNumberText(static_cast<std::int64_t>(value));
    const bool negative = value < 0;
    unsigned __int128 rest = negative ? -static_cast<unsigned __int128>(value) : static_cast<unsigned __int128>(value);
    QString text;
    for (int digits = 0; rest > 0; ++digits, rest /= 10) {
        if (digits > 0 && digits % 3 == 0) text.prepend(QLatin1Char(','));
        text.prepend(QLatin1Char(static_cast<char>('0' + static_cast<int>(rest % 10))));
    }
    return negative ? QLatin1Char('-') + text : text;
}

} // namespace

QString quantityText(const QVariant& stored) {
    const QVariant quantity = asIntegerAffinity(stored);
    if (quantity.isNull()) return {};
    if (quantity.typeId() == QMetaType::LongLong) return GroupedNumberText(quantity.toLongLong());
    if (quantity.typeId() == QMetaType::Double) {
        // A whole number as a double shows grouped while every digit of it is exact.
        const double value = quantity.toDouble();
        if (std::floor(value) == value && std::fabs(value) < 9007199254740992.0) return GroupedNumberText(static_cast<std::int64_t>(value));
        return NumberText(value);
    }
    // Any other text by its start: a value another program stored may be megabytes long.
    return ShownInMessage(quantity.toString());
}

QString catalogueRecordSource(int group) {
    if (group == kAllGroups) return QStringLiteral("select * from data1 order by name");
    return QStringLiteral("select * from data1 where code = ") + QChar(u'0' + group) + QStringLiteral(" order by name");
}

QString catalogueName(const QString& answer) {
    // A character written as two UTF-16 units (an emoji, say) that the cut would split goes
    // whole: half of it would be stored as a replacement character.
    qsizetype cut = std::min(answer.size(), qsizetype{kCatalogueNameLength});
    if (cut < answer.size() && answer[cut - 1].isHighSurrogate() && answer[cut].isLowSurrogate()) --cut;
    return answer.left(cut).leftJustified(kCatalogueNameLength, QLatin1Char(' '));
}

namespace materials_texts {
// A name as a message quotes it: without its blanks, a long one by its start.
QString quoted(const QString& name) { return ShownInMessage(trimBlanks(name)); }

QString deleteQuestion(const QString& name) {
    return QStringLiteral("ต้องการลบ '") + quoted(name) + QStringLiteral("' แน่หรือไม่ ?");
}
namespace {
using Cause = DatabaseError::Cause;

QString fileOf(const QString& path) { return QStringLiteral("แฟ้มฐานข้อมูลรายการวัสดุ ") + path; }

// The cause of a fault as a phrase naming the file; empty where the engine told no cause.
QString causeText(const QString& path, const DatabaseError& fault) {
    const QString file = fileOf(path);
    switch (fault.cause()) {
    case Cause::Missing: return QStringLiteral("ไม่พบ") + file;
    case Cause::Folder: return path + QStringLiteral(" เป็นโฟลเดอร์ ไม่ใช่แฟ้มฐานข้อมูลรายการวัสดุ");
    case Cause::Empty: return file + QStringLiteral(" เป็นแฟ้มว่าง (0 ไบต์) ไม่ใช่ฐานข้อมูล");
    case Cause::NotADatabase:
        return QStringLiteral("แฟ้ม ") + path + QStringLiteral(" ไม่ใช่ฐานข้อมูล หรือเป็นฐานข้อมูลที่เสียหาย");
    case Cause::MissingTable: return file + QStringLiteral(" ไม่มีตาราง ") + fault.table();
    case Cause::MissingField: {
        const QString missing = fault.field().isEmpty() ? QStringLiteral(" ไม่มีช่องข้อมูลที่ ") + GroupedNumberText(fault.fieldNumber())
                                                        : QStringLiteral(" ไม่มีช่องข้อมูล ") + fault.field();
        if (fault.table().isEmpty()) return file + missing;
        return QStringLiteral("ตาราง ") + fault.table() + QStringLiteral(" ใน") + file + missing;
    }
    case Cause::Locked: return file + QStringLiteral(" ถูกโปรแกรมอื่นล็อกไว้");
    case Cause::ReadOnly: return file + QStringLiteral(" เป็นแบบอ่านอย่างเดียว (หรืออยู่ในโฟลเดอร์ที่เขียนไม่ได้)");
    case Cause::DiskFull: return QStringLiteral("ดิสก์ที่เก็บ") + file + QStringLiteral(" เต็ม");
    case Cause::IOFault: return QStringLiteral("อ่านหรือเขียน") + file + QStringLiteral(" ไม่ได้ (ดิสก์หรือแฟ้มมีข้อผิดพลาด)");
    case Cause::Refused:
    case Cause::Ignored: return QStringLiteral("กฎของ") + file + QStringLiteral(" ไม่รับการเปลี่ยนแปลงนี้");
    case Cause::Gone: return QStringLiteral("รายการไม่มีอยู่ใน") + file + QStringLiteral("แล้ว");
    case Cause::NoRowKey: {
        const QString table = QStringLiteral("ตาราง ") + fault.table() + QStringLiteral(" ใน") + file;
        QString why;
        switch (fault.keyLack()) {
        case DatabaseError::KeyLack::View: why = QStringLiteral(" เป็นวิว (view) ไม่ใช่ตาราง"); break;
        case DatabaseError::KeyLack::WithoutRowid: why = QStringLiteral(" เป็นตารางแบบ WITHOUT ROWID"); break;
        case DatabaseError::KeyLack::Repeated: why = QStringLiteral(" มีรหัสแถวเดียวกันหลายแถว"); break;
        default: why = QStringLiteral(" มีช่องข้อมูลชื่อ rowid, _rowid_ และ oid ครบทั้งสามชื่อ"); break;
        }
        return table + why + QStringLiteral(" จึงไม่มีรหัสแถวที่ใช้หารายการได้ โปรแกรมจึงแสดงรายการในตารางนี้ได้อย่างเดียว ไม่บันทึกหรือลบ");
    }
    case Cause::Replaced: return file + QStringLiteral(" ถูกย้าย ลบ หรือแทนที่ด้วยแฟ้มอื่น ขณะที่โปรแกรมเปิดอยู่");
    case Cause::Other: break;
    }
    return {};
}

// The engine's words on a line of their own, where it gave any.
QString engineLine(const DatabaseError& fault) {
    return fault.engineText().isEmpty() ? QString() : QLatin1Char('\n') + fault.engineText();
}

// "<what>: <cause>", the engine's words, then the outcome.
QString failed(const QString& what, const QString& path, const DatabaseError& fault, const QString& outcome) {
    const QString cause = causeText(path, fault);
    return what + QStringLiteral(": ") + (cause.isEmpty() ? fileOf(path) : cause) + engineLine(fault) + QLatin1Char('\n') + outcome;
}
} // namespace

QString openFailed(const QString& path, const DatabaseError& fault) {
    QString cause = causeText(path, fault);
    if (cause.isEmpty() || fault.cause() == Cause::Gone || fault.cause() == Cause::Refused || fault.cause() == Cause::Ignored)
        cause = QStringLiteral("เปิด") + fileOf(path) + QStringLiteral(" ไม่ได้");
    const QString outcome =
        fault.cause() == Cause::Locked
            ? QStringLiteral("เมื่อโปรแกรมนั้นปล่อยแฟ้มแล้ว คำสั่งรายการวัสดุครั้งถัดไปจะเปิดแฟ้มอีกครั้ง "
                             "ส่วนอื่นของโปรแกรมใช้ได้ตามปกติ")
            : QStringLiteral("รายการวัสดุจึงใช้ไม่ได้ ส่วนอื่นของโปรแกรมยังใช้ได้ตามปกติ");
    return cause + engineLine(fault) + QLatin1Char('\n') + outcome;
}
QString writeFailed(const QString& path, const DatabaseError& fault) {
    return failed(QStringLiteral("บันทึกลงฐานข้อมูลไม่สำเร็จ"), path, fault, QStringLiteral("รายการยังคงเดิม"));
}
QString readFailed(const QString& path, const DatabaseError& fault) {
    const QString outcome = fault.cause() == Cause::Locked
                                ? QStringLiteral("เมื่อโปรแกรมนั้นปล่อยแฟ้มแล้ว คำสั่งหรือการเลื่อนรายการครั้งถัดไปจะอ่านแฟ้มอีกครั้ง")
                                : QStringLiteral("รายการที่แสดงอาจไม่ครบ");
    return failed(QStringLiteral("อ่านฐานข้อมูลไม่สำเร็จ"), path, fault, outcome);
}
QString storedQuantityText(const QVariant& stored) {
    if (stored.isNull()) return QStringLiteral("ค่าว่าง");
    const QVariant quantity = asIntegerAffinity(stored);
    if (quantity.typeId() == QMetaType::LongLong || quantity.typeId() == QMetaType::Double) return quantityText(quantity);
    return QLatin1Char('\'') + ShownInMessage(quantity.toString()) + QLatin1Char('\'');
}
namespace {
QString quantityIn(const QString& name, const QVariant& quantity) {
    return QStringLiteral("จำนวนของ '") + quoted(name) + QStringLiteral("' ในแฟ้มคือ ") + storedQuantityText(quantity);
}
} // namespace
QString totalUncountable(const QString& name, const QVariant& quantity) {
    const bool whole = quantityOf(quantity).kind == Quantity::TooLarge;
    return QStringLiteral("รวมจำนวนไม่ได้ เพราะ") + quantityIn(name, quantity) +
           (whole ? QStringLiteral(" ซึ่งเกินกว่าที่โปรแกรมนับได้") : QStringLiteral(" ซึ่งไม่ใช่จำนวนเต็ม")) +
           QStringLiteral("\nจึงไม่แสดงจำนวนรวม จนกว่าจำนวนทุกรายการในแฟ้มจะเป็นจำนวนเต็ม");
}
QString notWholeQuantity(const QString& name, const QVariant& quantity) {
    return QStringLiteral("เพิ่มไม่ได้ เพราะ") + quantityIn(name, quantity) + QStringLiteral(" ซึ่งไม่ใช่จำนวนเต็ม\nรายการยังคงเดิม");
}
QString rowTooLarge(const QString& name, const QVariant& quantity) {
    return QStringLiteral("เพิ่มไม่ได้ เพราะ") + quantityIn(name, quantity) +
           QStringLiteral(" เมื่อรวมแล้วจะเกิน 2,147,483,647\nรายการยังคงเดิม");
}
QString fileClosed(const QString& path, const DatabaseError& fault) {
    QString cause = causeText(path, fault);
    if (cause.isEmpty()) cause = causeText(path, DatabaseError(std::string(), Cause::Replaced));
    return cause + engineLine(fault) +
           QStringLiteral("\nคำสั่งรายการวัสดุครั้งถัดไปจะเปิดแฟ้มที่ตำแหน่งนี้ใหม่ และอ่านรายการทั้งสองอีกครั้ง");
}
QString notStored(const QString& name, const QString& path, const DatabaseError& fault) {
    return QStringLiteral("ไม่ได้บันทึก '") + quoted(name) + QStringLiteral("' เพราะกฎของ") + fileOf(path) +
           QStringLiteral(" ไม่รับรายการนี้") + engineLine(fault) + QStringLiteral("\nรายการยังคงเดิม");
}
} // namespace materials_texts

namespace mt = materials_texts;

Materials::Materials(Dialogs& dialogs) : dialogs_(dialogs) {
    // dat1_Reposition: a handler like a click, under the same guard.
    QObject::connect(&dat1, &DataSource::repositioned, &dat1, guarded(dialogs_, [this] { dat1_Reposition(); }));
}

Materials::~Materials() = default;

void Materials::error(const QString& text) {
    told_ = true;
    dialogs_.message(text, Dialogs::Icon::Information, mt::kErrorTitle);
}

void Materials::command(const std::function<void()>& body) {
    reachedFile_ = told_ = wrote_ = false;
    readNow_ = 0;
    // A list a failed read closed was named then: read again here, it fails without a word.
    const bool wasOpen[] = {dat1.isOpen(), dat2.isOpen()};
    body();
    // A command that ran out of its wait for another program's lock has said so: its lists
    // stay as they were shown, their rows read again at the next scroll or command.
    if (!reachedFile_ || !isOpen() || database_->lockWaitSpent()) return;
    for (DataSource* source : {&dat1, &dat2}) {
        const unsigned index = source == &dat1 ? 0 : 1;
        if (!isOpen()) return;
        if (!(readNow_ & (1u << index))) reread(*source, told_ || !wasOpen[index]);
    }
}

void Materials::load(const QString& databasePath) {
    path_ = databasePath;
    open();
    ShowCounters();
}

bool Materials::open() {
    const bool mayPass = openAgain_ || openedOnce_;
    try {
        database_ = Database::open(path_);
        database_->requireTable(QStringLiteral("data1"), 2, {kCodeField, kNameField});
        database_->requireTable(QStringLiteral("data2"), 2, {kCountedNameField, kUnitField});
        // Every read names the fields it takes, whatever order another program gives them.
        dat1.setRequiredFields({kCodeField, kNameField});
        dat2.setRequiredFields({kCountedNameField, kUnitField});
        dat1.setDatabase(database_.get());
        // Opened afresh, the group shown stays the list it was, its pick with it.
        if (!openedOnce_) dat1.setRecordSource(CurrentGroup == 0 ? kLoadRecordSource : catalogueRecordSource(CurrentGroup));
        dat2.setDatabase(database_.get());
        dat2.setRecordSource(kCountedRecordSource);
        if (openedOnce_) {
            // Opened afresh within a command: what the user picked stays picked where the file
            // still holds it, and the name box keeps its name.
            dat1.reread();
            dat2.reread();
        } else {
            dat1.refresh();
            dat2.refresh();
            // The count walks the list to its end, which leaves no current counted row.
            dat2.moveTo(-1);
        }
        readNow_ |= 3u;
        setCounters(countedRows());
        schemaSeen_ = database_->schemaVersion();
        openAgain_ = false;
        openedOnce_ = true;
        return true;
    } catch (const DatabaseError& fault) {
        closeDatabase();
        // At the start only a lock is waited out; once the file has served, whatever keeps it
        // from opening (a table renamed away and back, a file being replaced) may pass too.
        openAgain_ = mayPass || fault.cause() == DatabaseError::Cause::Locked;
        told_ = true;
        dialogs_.message(mt::openFailed(path_, fault), Dialogs::Icon::Critical, QString());
        return false;
    }
}

void Materials::closeDatabase() {
    dat1.close();
    dat2.close();
    dat1.setDatabase(nullptr);
    dat2.setDatabase(nullptr);
    database_.reset();
}

namespace {
// Faults after which the connection cannot be trusted to see the file as it is: its pages
// may be of a file no longer there, or of bytes since rewritten in place. A write's I/O fault
// is the file refusing the write (a file made read-only under the program), told as such.
bool connectionBroken(const DatabaseError& fault, bool writing = false) {
    using Cause = DatabaseError::Cause;
    return fault.cause() == Cause::Replaced || fault.cause() == Cause::NotADatabase || fault.cause() == Cause::Empty ||
           (fault.cause() == Cause::IOFault && !writing);
}
} // namespace

void Materials::closeForReopen(const DatabaseError& fault, bool quiet) {
    closeDatabase();
    // No file, no counted list: the counters show none.
    setCounters({});
    ShowCounters();
    openAgain_ = true;
    if (!quiet) error(mt::fileClosed(path_, fault));
}

bool Materials::opened() {
    if (isOpen()) {
        // Another program may have moved, removed, replaced or emptied the file since the last
        // command: the window would go on showing, and writing into, a file that is no longer
        // there, or take an emptied file for one without tables.
        if (!database_->stillAtPath()) {
            closeForReopen(DatabaseError("the file at the path is another", DatabaseError::Cause::Replaced));
            return false;
        }
        if (QFileInfo(path_).size() == 0) {
            closeForReopen(DatabaseError("the file was emptied", DatabaseError::Cause::Empty));
            return false;
        }
        beginCommand();
        reachedFile_ = true;
        return true;
    }
    if (!openAgain_) {
        error(mt::kNotOpen);
        return false;
    }
    // The open's wait on the new connection is this command's one wait.
    if (!open()) return false;
    ShowCounters();
    prepareAllGroups();
    reachedFile_ = true;
    return true;
}

// Another program changed the schema, or restored the file from another one: neither list
// as read may still stand, so a command that works on no row the user picked reads both again
// before it goes on (a command on a picked row finds that row again, or names it gone).
// False when one cannot be read (after its message).
bool Materials::readBothIfSchemaMoved() {
    qint64 version = -1;
    try {
        // A lock is left to the command's own reads, which wait for it and name it.
        const Database::BriefWaits brief(database_.get());
        version = database_->schemaVersion();
    } catch (const DatabaseError&) {
        return true;  // the command's own read names what keeps the file from being read
    }
    if (version == schemaSeen_) return true;
    schemaSeen_ = version;
    return (!dat1.isOpen() || reread(dat1)) && isOpen() && (!dat2.isOpen() || reread(dat2)) && isOpen();
}

void Materials::prepareAllGroups() {
    if (!isOpen()) return;
    // Work ahead of the user: a lock makes it give up at once, and the order is then computed
    // when first shown.
    const Database::BriefWaits brief(database_.get());
    try {
        dat1.prepare(catalogueRecordSource(kAllGroups));
    } catch (const DatabaseError&) {
    }
}

void Materials::close() {
    dat1.close();
    dat2.close();
}

Materials::Figures Materials::countedRows() const {
    Figures figures;
    const int unit = dat2.fieldPosition(kUnitField);
    for (int row = 0; row < dat2.rowCount(); ++row) {
        ++figures.count;
        const Quantity quantity = unit < 0 ? Quantity{} : quantityOf(dat2.value(row, unit));
        if (quantity.kind == Quantity::Whole) figures.total += quantity.value;
        else if (figures.uncountable < 0) figures.uncountable = row;
    }
    return figures;
}

void Materials::setCounters(const Figures& figures) {
    shownCount_ = figures.count;
    shownTotal_ = figures.total;
    const bool uncountable = figures.uncountable >= 0;
    if (uncountable && !totalUncountable_) {
        const int row = figures.uncountable;
        error(mt::totalUncountable(dat2.value(row, kCountedNameField).toString(), dat2.value(row, kUnitField)));
    }
    totalUncountable_ = uncountable;
    if (figures.count > kInt16Max || (!uncountable && (figures.total < kInt32Min || figures.total > kInt32Max))) {
        // After a write that went through, a message that rows cannot be added or deleted would
        // be untrue of it: the next counted-list command says so.
        if (countersValid_ && !wrote_) error(mt::kCountersTooLarge);
        countersValid_ = false;
        return;
    }
    ItemCount = static_cast<std::int16_t>(figures.count);
    if (!uncountable) UnitTotal = static_cast<std::int32_t>(figures.total);
    countersValid_ = true;
}

void Materials::ShowCounters() {
    if (countersValid_) {
        shownCount_ = ItemCount;
        if (!totalUncountable_) shownTotal_ = UnitTotal;
    }
    if (showCounters) showCounters(GroupedNumberText(shownCount_), totalUncountable_ ? QStringLiteral(" ") : groupedText(shownTotal_));
}

void Materials::beginCommand() {
    dat1.beginCommand();
    dat2.retryUnread();
}

void Materials::readFault(const DatabaseError& fault) {
    if (connectionBroken(fault)) return closeForReopen(fault);
    error(mt::readFailed(path_, fault));
}

void Materials::writeFault(DataSource& source, const DatabaseError& fault, const QString& name) {
    using Cause = DatabaseError::Cause;
    if (connectionBroken(fault, true)) return closeForReopen(fault);
    switch (fault.cause()) {
    case Cause::Gone: error(mt::kRowGone); break;
    case Cause::Refused:
    case Cause::Ignored: error(name.isNull() ? mt::writeFailed(path_, fault) : mt::notStored(name, path_, fault)); break;
    default: error(mt::writeFailed(path_, fault));
    }
    // The list is read again as the file now is: the row that went, a table another program
    // changed (a list that cannot be read closes, without a second message for the same
    // fault). The message was read meanwhile: the read may wait for a lock afresh.
    const bool schema = fault.cause() == Cause::MissingTable || fault.cause() == Cause::MissingField;
    if (schema || fault.cause() == Cause::Gone || fault.cause() == Cause::Refused || fault.cause() == Cause::Ignored) {
        beginCommand();
        reread(source, schema);
    }
}

bool Materials::reread(DataSource& source, bool quiet, bool first) {
    readNow_ |= &source == &dat1 ? 1u : 2u;
    try {
        first ? source.refresh() : source.reread();
    } catch (const DatabaseError& fault) {
        if (connectionBroken(fault)) {
            closeForReopen(fault, quiet);
            return false;
        }
        // A counted list that is no longer in the file counts nothing.
        const bool missing = fault.cause() == DatabaseError::Cause::MissingTable || fault.cause() == DatabaseError::Cause::MissingField;
        if (&source == &dat2 && missing) {
            setCounters({});
            ShowCounters();
        }
        if (!quiet) readFault(fault);
        return false;
    }
    // The counted list as read gives the same figures as the window's adds and deletes made
    // them, unless another program changed it meanwhile: the counters then take the file's.
    if (&source == &dat2) {
        setCounters(countedRows());
        ShowCounters();
    }
    return true;
}

void Materials::countedWritten(const Figures& figures) {
    wrote_ = true;
    // The list read anew after the user's own write, its first row current.
    if (reread(dat2, false, true)) return;
    setCounters(figures);
    ShowCounters();
}

bool Materials::listReady(DataSource& source) { return source.isOpen() || reread(source); }

bool Materials::writable(DataSource& source) {
    try {
        source.requireWritable();
        return true;
    } catch (const DatabaseError& fault) {
        writeFault(source, fault);
        return false;
    }
}

std::optional<DataSource::Pick> Materials::confirmDelete(DataSource& source, const std::optional<DataSource::Pick>& picked,
                                                         const QString& nameField, const QString& none) {
    const int row = picked ? source.find(*picked) : -1;
    if (row < 0) {
        // Nothing picked, or what was picked is no longer in the file as it was shown.
        error(picked || source.currentLost() ? mt::kRowGone : none);
        return std::nullopt;
    }
    QString name;
    try {
        name = source.value(row, nameField).toString();
    } catch (const DatabaseError& fault) {
        fault.cause() == DatabaseError::Cause::Gone ? writeFault(source, fault) : readFault(fault);
        return std::nullopt;
    }
    if (!writable(source) || !dialogs_.question(mt::deleteQuestion(name), mt::kConfirmTitle)) return std::nullopt;
    return source.pick(row);
}

void Materials::dat1_Reposition() {
    // A re-read the user did not ask for leaves the name box as it is.
    if (dat1.rereading()) return;
    // A catalogue without its name field is refused by the read that would show it.
    if (!dat1.hasCurrent() || dat1.fieldPosition(kNameField) < 0 || !showName) return;
    QString name;
    try {
        name = dat1.field(kNameField).toString();
    } catch (const DatabaseError& fault) {
        // A row that is gone shows so in the grid and has no name to give; one that cannot be
        // read now gives none either, so that no earlier name is counted in its place.
        showName(QString());
        if (fault.cause() == DatabaseError::Cause::Gone) return;
        return readFault(fault);
    }
    showName(name);
}

void Materials::chooseGroup(int index) {
    CurrentGroup = static_cast<std::int16_t>(index);
    dat1.setRecordSource(catalogueRecordSource(index));
    command([&] {
        if (!opened() || !readBothIfSchemaMoved()) return;
        reread(dat1, false, true);
    });
}

void Materials::showFile() {
    // With no file to show, the command that printed has said why already.
    if (!isOpen() && !openAgain_) return;
    command([&] { opened(); });
}

void Materials::addCatalogueName() {
    command([&] {
        if (!opened() || !readBothIfSchemaMoved() || !listReady(dat1)) return;
        if (CurrentGroup == kAllGroups) return error(mt::kChooseGroup);
        if (!writable(dat1)) return;
        for (;;) {
            const std::optional<QString> answer = dialogs_.inputAt(mt::kAddPrompt, mt::kAddTitle, QString(), kAddNamePlace);
            const QString name = catalogueName(answer.value_or(QString()));
            if (trimBlanks(name).isEmpty()) return;
            // The answer was awaited: another program may have held or changed the file meanwhile.
            if (!opened()) return;
            int duplicate = -1;
            try {
                // The duplicate test and the add see the file as one: the group is read again
                // inside the write's own transaction, so a name another program has just added
                // is found, and nothing can come between the test and the add.
                database_->inTransaction([&] {
                    dat1.reread();
                    duplicate = dat1.findFirst(kNameField, name);
                    if (duplicate < 0) dat1.addRow({kCodeField, kNameField}, {static_cast<int>(CurrentGroup), name});
                });
            } catch (const DatabaseError& fault) {
                return writeFault(dat1, fault, name);
            }
            if (duplicate >= 0) {
                dat1.moveTo(duplicate);
                error(mt::kDuplicate);
                continue;
            }
            wrote_ = true;
            reread(dat1, false, true);
            return;
        }
    });
}

void Materials::deleteCatalogueName() {
    command([&] {
        const std::optional<DataSource::Pick> picked = dat1.currentPick();
        if (!opened() || !listReady(dat1)) return;
        const std::optional<DataSource::Pick> confirmed = confirmDelete(dat1, picked, kNameField, mt::kNoCatalogueItem);
        if (!confirmed || !opened()) return;
        const int row = dat1.find(*confirmed);
        if (row < 0) return error(mt::kRowGone);
        try {
            dat1.deleteRows({row});
        } catch (const DatabaseError& fault) {
            return writeFault(dat1, fault);
        }
        wrote_ = true;
        reread(dat1, false, true);
    });
}

bool Materials::countedListUsable(bool readBoth) {
    if (!opened() || (readBoth && !readBothIfSchemaMoved())) return false;
    // Counters beyond their widths: the list as the file holds it now may fit them again.
    if (!countersValid_ && dat2.isOpen() && !reread(dat2)) return false;
    if (!countersValid_) {
        error(mt::kCountersTooLarge);
        return false;
    }
    return listReady(dat2);
}

void Materials::addCounted(const QString& name, const QString& quantityText) {
    command([&] {
        // The checks in their order. Those of the boxes need no file; which of their messages
        // comes first depends on the limit, which the list as the file holds it now decides.
        double quantity = 0;
        bool quantityOk = false;
        try {
            quantity = ReadNumber(quantityText);
            quantityOk = quantity >= kLeastQuantity && quantity <= kGreatestQuantity;
        } catch (const NumberFault&) {
            // beyond any double: beyond 9999 too
        }
        const bool nameOk = !trimBlanks(name).isEmpty();
        if (!isOpen() && !openAgain_) return error(mt::kNotOpen);
        if (!nameOk || !quantityOk) {
            if (dat2.rowCount() > kCountedRowLimit) {
                if (!countedListUsable() || !reread(dat2)) return;
                if (dat2.rowCount() > kCountedRowLimit) return error(mt::kListFull);
            }
            return error(nameOk ? mt::kQuantityRange : mt::kNoItem);
        }
        if (!countedListUsable(true) || !writable(dat2)) return;
        const auto q = static_cast<std::int64_t>(std::floor(quantity));
        QString refused;  // a check's message, shown once the file is let go
        Figures figures;
        bool added = false;
        try {
            // Every check reads the list as the file holds it inside the write's own
            // transaction: a row another program has just counted is merged into, a list it
            // has emptied takes rows again, and nothing can come between the checks and the
            // write.
            database_->inTransaction([&] {
                dat2.reread();
                figures = countedRows();
                if (figures.count > kCountedRowLimit) return void(refused = mt::kListFull);
                const int found = figures.count > 0 ? dat2.findFirst(kCountedNameField, name) : -1;
                std::int64_t unit = q;
                if (found >= 0) {
                    const QVariant stored = dat2.value(found, kUnitField);
                    const Quantity was = quantityOf(stored);
                    if (was.kind == Quantity::NotWhole) return void(refused = mt::notWholeQuantity(name, stored));
                    // A quantity beyond what the program writes came from another program: the
                    // message names it, as a sum past 64 bits could not be stored at all.
                    if (was.kind == Quantity::TooLarge || __builtin_add_overflow(was.value, q, &unit) || was.value > kInt32Max ||
                        was.value < kInt32Min)
                        return void(refused = mt::rowTooLarge(name, stored));
                    if (unit > kInt32Max) return void(refused = mt::kTotalTooLarge);
                }
                // The whole quantities' sum, even while some other quantity keeps the total
                // from being shown: the list must not grow past what the counters hold once it is.
                if (figures.total + q > kInt32Max) return void(refused = mt::kTotalTooLarge);
                // A row found already holds the name as the list shows it: only its quantity
                // changes, and a name stored in other bytes keeps them.
                if (found >= 0) dat2.saveRow(found, {kUnitField}, {static_cast<qlonglong>(unit)});
                else dat2.addRow({kCountedNameField, kUnitField}, {name, static_cast<qlonglong>(unit)});
                added = found < 0;
                figures.total += q;
            });
        } catch (const DatabaseError& fault) {
            // The list was read again inside the transaction: the counters follow it.
            if (dat2.isOpen()) {
                setCounters(countedRows());
                ShowCounters();
            }
            return writeFault(dat2, fault, name);
        }
        if (!refused.isEmpty()) {
            setCounters(countedRows());
            ShowCounters();
            return error(refused);
        }
        if (added) ++figures.count;
        countedWritten(figures);
    });
}

void Materials::deleteCurrentCounted() {
    command([&] {
        const std::optional<DataSource::Pick> picked = dat2.currentPick();
        if (!countedListUsable()) return;
        if (ItemCount < 1) return error(mt::kNoItemToDelete);
        const std::optional<DataSource::Pick> confirmed = confirmDelete(dat2, picked, kCountedNameField, mt::kNoItemToDelete);
        if (confirmed) removeCounted({*confirmed});
    });
}

void Materials::deleteCountedRows(const QList<int>& selected) {
    command([&] {
        // The rows as the list showed them when the user asked: the list may be read again
        // before the delete.
        std::vector<DataSource::Pick> picks;
        for (int row : selected)
            if (row >= 0 && row < dat2.rowCount()) picks.push_back(dat2.pick(row));
        if (!selected.isEmpty()) removeCounted(picks);
    });
}

void Materials::removeCounted(const std::vector<DataSource::Pick>& picks) {
    if (!countedListUsable() || picks.empty()) return;
    QList<int> rows;
    for (const DataSource::Pick& pick : picks) {
        const int row = dat2.find(pick);
        // All the rows picked or none: one no longer in the file as shown stops the delete.
        if (row < 0) return error(mt::kRowGone);
        rows.push_back(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Figures figures = countedRows();
    try {
        dat2.deleteRows(rows);
        for (int row : rows) {
            const Quantity quantity = quantityOf(dat2.value(row, kUnitField));
            if (quantity.kind == Quantity::Whole) figures.total -= quantity.value;
        }
    } catch (const DatabaseError& fault) {
        return writeFault(dat2, fault);
    }
    figures.count -= rows.size();
    countedWritten(figures);
}

} // namespace vantor
