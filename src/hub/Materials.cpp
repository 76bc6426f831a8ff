#include "hub/Materials.h"

#include "platform/forms/Handlers.h"

#include "common/Numbers.h"
#include "platform/data/Database.h"
#include "platform/forms/Dialogs.h"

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

} // namespace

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
QString deleteQuestion(const QString& name) {
    return QStringLiteral("ต้องการลบ '") + trimBlanks(name) + QStringLiteral("' แน่หรือไม่ ?");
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
    case Cause::Refused:
    case Cause::Ignored: return QStringLiteral("กฎของ") + file + QStringLiteral(" ไม่รับการเปลี่ยนแปลงนี้");
    case Cause::Gone: return QStringLiteral("รายการไม่มีอยู่ใน") + file + QStringLiteral("แล้ว");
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
QString notStored(const QString& name, const QString& path, const DatabaseError& fault) {
    return QStringLiteral("ไม่ได้บันทึก '") + trimBlanks(name) + QStringLiteral("' เพราะกฎของ") + fileOf(path) +
           QStringLiteral(" ไม่รับรายการนี้") + engineLine(fault) + QStringLiteral("\nรายการยังคงเดิม");
}
} // namespace materials_texts

namespace mt = materials_texts;

Materials::Materials(Dialogs& dialogs) : dialogs_(dialogs) {
    // dat1_Reposition: a handler like a click, under the same guard.
    QObject::connect(&dat1, &DataSource::repositioned, &dat1, guarded(dialogs_, [this] { dat1_Reposition(); }));
}

Materials::~Materials() = default;

void Materials::error(const QString& text) { dialogs_.message(text, Dialogs::Icon::Information, mt::kErrorTitle); }

void Materials::load(const QString& databasePath) {
    path_ = databasePath;
    open();
    ShowCounters();
}

bool Materials::open() {
    try {
        database_ = Database::open(path_);
        database_->requireTable(QStringLiteral("data1"), 2, {kCodeField, kNameField});
        database_->requireTable(QStringLiteral("data2"), 2, {kCountedNameField, kUnitField});
        // Every read names the fields it takes, whatever order another program gives them.
        dat1.setRequiredFields({kCodeField, kNameField});
        dat2.setRequiredFields({kCountedNameField, kUnitField});
        dat1.setDatabase(database_.get());
        dat1.setRecordSource(CurrentGroup == 0 ? kLoadRecordSource : catalogueRecordSource(CurrentGroup));
        dat1.refresh();
        dat2.setDatabase(database_.get());
        dat2.setRecordSource(kCountedRecordSource);
        dat2.refresh();
        // The count walks the list to its end, which leaves no current counted row.
        const auto [count, total] = countedRows();
        dat2.moveTo(-1);
        setCounters(ItemCount + count, UnitTotal + total);
        openAgain_ = false;
        return true;
    } catch (const DatabaseError& fault) {
        dat1.close();
        dat2.close();
        dat1.setDatabase(nullptr);
        dat2.setDatabase(nullptr);
        database_.reset();
        openAgain_ = fault.cause() == DatabaseError::Cause::Locked;
        dialogs_.message(mt::openFailed(path_, fault), Dialogs::Icon::Critical, QString());
        return false;
    }
}

bool Materials::opened() {
    if (isOpen()) {
        beginCommand();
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
    return true;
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

std::pair<std::int64_t, std::int64_t> Materials::countedRows() const {
    std::int64_t count = 0, total = 0;
    for (int row = 0; row < dat2.rowCount(); ++row) {
        total += unitOf(row);
        ++count;
    }
    return {count, total};
}

std::int64_t Materials::unitOf(int row) const {
    const QVariant unit = dat2.value(row, kUnitField);
    if (unit.isNull()) return 0;
    bool ok = false;
    const qlonglong value = unit.toLongLong(&ok);
    return ok ? value : 0;
}

void Materials::setCounters(std::int64_t count, std::int64_t total) {
    shownCount_ = count;
    shownTotal_ = total;
    if (count < 0 || count > kInt16Max || total < kInt32Min || total > kInt32Max) {
        if (countersValid_) error(mt::kCountersTooLarge);
        countersValid_ = false;
        return;
    }
    ItemCount = static_cast<std::int16_t>(count);
    UnitTotal = static_cast<std::int32_t>(total);
    countersValid_ = true;
}

void Materials::ShowCounters() {
    if (countersValid_) {
        shownCount_ = ItemCount;
        shownTotal_ = UnitTotal;
    }
    if (showCounters) showCounters(GroupedNumberText(shownCount_), GroupedNumberText(shownTotal_));
}

void Materials::beginCommand() {
    dat1.beginCommand();
    dat2.retryUnread();
}

void Materials::readFault(const DatabaseError& fault) { error(mt::readFailed(path_, fault)); }

void Materials::writeFault(DataSource& source, const DatabaseError& fault, const QString& name) {
    using Cause = DatabaseError::Cause;
    switch (fault.cause()) {
    case Cause::Gone: error(mt::kRowGone); break;
    case Cause::Refused:
    case Cause::Ignored: error(name.isNull() ? mt::writeFailed(path_, fault) : mt::notStored(name, path_, fault)); break;
    default: error(mt::writeFailed(path_, fault));
    }
    // The list is read again as the file now is: the row that went, what the file's own rules
    // wrote while they passed over or refused the write, a table another program changed (a
    // list that cannot be read closes, without a second message for the same fault).
    const bool schema = fault.cause() == Cause::MissingTable || fault.cause() == Cause::MissingField;
    if (schema || fault.cause() == Cause::Gone || fault.cause() == Cause::Refused || fault.cause() == Cause::Ignored)
        reread(source, schema);
}

bool Materials::reread(DataSource& source, bool quiet) {
    try {
        source.refresh();
    } catch (const DatabaseError& fault) {
        if (!quiet) readFault(fault);
        return false;
    }
    // The counted list as read gives the same figures as the window's adds and deletes made
    // them, unless another program changed it meanwhile: the counters then take the file's.
    if (&source == &dat2) {
        const auto [count, total] = countedRows();
        setCounters(count, total);
        ShowCounters();
    }
    return true;
}

void Materials::countedWritten(std::int64_t count, std::int64_t total) {
    if (reread(dat2)) return;
    setCounters(count, total);
    ShowCounters();
}

bool Materials::listReady(DataSource& source) { return source.isOpen() || reread(source); }

void Materials::dat1_Reposition() {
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
    if (!opened()) return;
    dat1.setRecordSource(catalogueRecordSource(index));
    reread(dat1);
}

void Materials::addCatalogueName() {
    if (!opened() || !listReady(dat1)) return;
    if (CurrentGroup == kAllGroups) return error(mt::kChooseGroup);
    for (;;) {
        const std::optional<QString> answer = dialogs_.inputAt(mt::kAddPrompt, mt::kAddTitle, QString(), kAddNamePlace);
        const QString name = catalogueName(answer.value_or(QString()));
        if (trimBlanks(name).isEmpty()) return;
        // The answer was awaited: another program may have held the file meanwhile.
        beginCommand();
        int duplicate = -1;
        try {
            duplicate = dat1.findFirst(kNameField, name);
        } catch (const DatabaseError& fault) {
            return readFault(fault);
        }
        if (duplicate >= 0) {
            dat1.moveTo(duplicate);
            error(mt::kDuplicate);
            continue;
        }
        try {
            dat1.addRow({kCodeField, kNameField}, {static_cast<int>(CurrentGroup), name});
        } catch (const DatabaseError& fault) {
            return writeFault(dat1, fault, name);
        }
        reread(dat1);
        return;
    }
}

void Materials::deleteCatalogueName() {
    if (!opened() || !listReady(dat1)) return;
    if (!dat1.hasCurrent()) return error(mt::kNoCatalogueItem);
    QString name;
    try {
        name = dat1.field(kNameField).toString();
    } catch (const DatabaseError& fault) {
        return fault.cause() == DatabaseError::Cause::Gone ? writeFault(dat1, fault) : readFault(fault);
    }
    if (!dialogs_.question(mt::deleteQuestion(name), mt::kConfirmTitle)) return;
    beginCommand();
    try {
        dat1.deleteRows({dat1.currentRow()});
    } catch (const DatabaseError& fault) {
        return writeFault(dat1, fault);
    }
    reread(dat1);
}

bool Materials::countedListUsable() {
    if (!opened()) return false;
    // Counters beyond their widths: the list as the file holds it now may fit them again.
    if (!countersValid_ && dat2.isOpen()) reread(dat2);
    if (!countersValid_) {
        error(mt::kCountersTooLarge);
        return false;
    }
    return listReady(dat2);
}

void Materials::addCounted(const QString& name, const QString& quantityText) {
    if (!countedListUsable()) return;
    if (ItemCount > kCountedRowLimit) return error(mt::kListFull);
    if (trimBlanks(name).isEmpty()) return error(mt::kNoItem);
    double quantity = 0;
    try {
        quantity = ReadNumber(quantityText);
    } catch (const NumberFault&) {
        return error(mt::kQuantityRange);  // beyond any double: beyond 9999 too
    }
    if (!(quantity >= kLeastQuantity && quantity <= kGreatestQuantity)) return error(mt::kQuantityRange);
    const auto q = static_cast<std::int32_t>(std::floor(quantity));

    const int found = ItemCount > 0 ? dat2.findFirst(kCountedNameField, name) : -1;

    const std::int64_t unit = (found >= 0 ? unitOf(found) : 0) + q;
    if (unit > kInt32Max || std::int64_t{UnitTotal} + q > kInt32Max) return error(mt::kTotalTooLarge);
    try {
        const QStringList fields = {kCountedNameField, kUnitField};
        if (found >= 0) dat2.saveRow(found, fields, {name, static_cast<qint32>(unit)});
        else dat2.addRow(fields, {name, static_cast<qint32>(unit)});
    } catch (const DatabaseError& fault) {
        return writeFault(dat2, fault, name);
    }
    countedWritten(ItemCount + (found >= 0 ? 0 : 1), std::int64_t{UnitTotal} + q);
}

void Materials::deleteCurrentCounted() {
    if (!countedListUsable()) return;
    if (ItemCount < 1 || !dat2.hasCurrent()) return error(mt::kNoItemToDelete);
    if (!dialogs_.question(mt::deleteQuestion(dat2.field(kCountedNameField).toString()), mt::kConfirmTitle)) return;
    deleteCountedRows({dat2.currentRow()});
}

void Materials::deleteCountedRows(const QList<int>& selected) {
    QList<int> rows = selected;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty() || !countedListUsable()) return;
    std::int64_t units = 0;
    for (int row : rows) units += unitOf(row);
    try {
        dat2.deleteRows(rows);
    } catch (const DatabaseError& fault) {
        return writeFault(dat2, fault);
    }
    countedWritten(ItemCount - rows.size(), UnitTotal - units);
}

} // namespace vantor
