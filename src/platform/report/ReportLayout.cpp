#include "platform/report/ReportLayout.h"

#include "platform/ThaiEra.h"
#include "platform/data/Statement.h"

#include <cmath>
#include <limits>
#include <optional>

namespace vantor {

namespace {

QString twoDigits(int value) {
    QString text = WholeNumberText(value);
    if (text.size() < 2) text.prepend(QLatin1Char('0'));
    return text;
}

// A whole number held by a value, if it holds one: SQLite hands integers as qlonglong,
// and a REAL column may hold a whole number too. With textCounts, a text the engine would
// store as a whole number in a field of whole numbers counts as that number (a list loaded
// from a text file keeps its numbers as text).
std::optional<std::int64_t> wholeValue(const QVariant& stored, bool textCounts) {
    const QVariant value = textCounts ? asIntegerAffinity(stored) : stored;
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        if (value.toULongLong() <= static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max()))
            return static_cast<std::int64_t>(value.toULongLong());
        return std::nullopt;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<std::int64_t>(d);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

QString numberText(const ReportItem& item, std::int64_t value) {
    return item.formatted ? item.format.apply(value) : WholeNumberText(value);
}

QString fieldText(const ReportItem& item, const QVariant& value) {
    if (!value.isValid()) return QString();
    // A field printed in a number format is a number: its text in such a form prints as one.
    if (const auto whole = wholeValue(value, item.formatted)) return numberText(item, *whole);
    QString text = value.toString();
    // Trailing blanks print as nothing; left on, they would only narrow the line.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace()) --end;
    text.truncate(end);
    return item.maxChars > 0 ? CutToCharacters(text, item.maxChars) : text;
}

class Composer {
public:
    Composer(const ReportTemplate& report, const ReportData& data, const QDate& printDate)
        : report_(report), data_(data), date_(PrintDateText(printDate)) {}

    Page compose() {
        add(PageOp::Kind::Orientation).value = report_.orientation;
        add(PageOp::Kind::PaperSize).value = report_.paper;
        startSheet();
        for (std::size_t row = 0; row < data_.rows.size(); ++row) {
            makeRoom(report_.detail.height);
            placeBand(report_.detail, &data_.rows[row]);
        }
        makeRoom(report_.reportFooter.height);
        placeBand(report_.reportFooter, nullptr);
        add(PageOp::Kind::EndDoc);
        return std::move(page_);
    }

private:
    PageOp& add(PageOp::Kind kind) {
        page_.ops.emplace_back();
        page_.ops.back().kind = kind;
        return page_.ops.back();
    }

    void startSheet() {
        ++sheet_;
        y_ = report_.top;
        placeBand(report_.pageHeader, nullptr);
    }

    void makeRoom(int height) {
        if (y_ + height <= report_.bottom) return;
        add(PageOp::Kind::NewPage);
        startSheet();
    }

    void placeBand(const ReportBand& band, const std::vector<QVariant>* row) {
        for (const ReportRule& r : band.rules) {
            PageOp& op = add(PageOp::Kind::Rule);
            op.x = r.x1;
            op.y = y_ + r.y1;
            op.x2 = r.x2;
            op.y2 = y_ + r.y2;
        }
        for (const ReportLine& line : band.lines) {
            if (line.font.name != fontName_ || line.font.size != fontSize_) {
                PageOp& font = add(PageOp::Kind::Font);
                font.fontName = fontName_ = line.font.name;
                font.fontSize = fontSize_ = line.font.size;
            }
            QStringList items;
            for (const ReportItem& item : line.items) items.push_back(itemText(item, row));
            PageOp& text = add(PageOp::Kind::Text);
            text.x = line.x;
            text.align = line.align;
            text.y = y_ + line.y;
            text.items = items;
        }
        y_ += band.height;
    }

    QString itemText(const ReportItem& item, const std::vector<QVariant>* row) const {
        switch (item.kind) {
        case ReportItem::Kind::Text: return item.text;
        case ReportItem::Kind::Field: return fieldText(item, row->at(data_.column(item.text)));
        case ReportItem::Kind::Sum: return numberText(item, sum(item));
        case ReportItem::Kind::Count: return numberText(item, count(item));
        case ReportItem::Kind::PrintDate: return date_;
        case ReportItem::Kind::PageNumber: return numberText(item, sheet_);
        }
        return QString();
    }

    std::int64_t count(const ReportItem& item) const {
        const int column = data_.column(item.text);
        std::int64_t n = 0;
        for (const auto& row : data_.rows) n += row[column].isValid();
        return n;
    }

    // An empty value counts as nothing; a value that is not a whole number stops the report
    // rather than print a total that leaves it out.
    std::int64_t sum(const ReportItem& item) const {
        const int column = data_.column(item.text);
        std::int64_t total = 0;
        for (std::size_t r = 0; r < data_.rows.size(); ++r) {
            const QVariant& value = data_.rows[r][column];
            if (!value.isValid()) continue;
            const auto whole = wholeValue(value, true);
            if (!whole || __builtin_add_overflow(total, *whole, &total))
                throw ReportFault(QStringLiteral("ช่องข้อมูล ") + item.text + QStringLiteral(" ของแถวที่ ") +
                                  WholeNumberText(static_cast<std::int64_t>(r) + 1) + QStringLiteral(" (\"") +
                                  ShownInMessage(value.toString()) + QStringLiteral("\") ไม่ใช่จำนวนเต็มที่รวมได้ จึงพิมพ์รายการข้อมูลไม่ได้"));
        }
        return total;
    }

    const ReportTemplate& report_;
    const ReportData& data_;
    const QString date_;
    Page page_;
    int sheet_ = 0;
    int y_ = 0;
    QString fontName_;
    double fontSize_ = 0;
};

} // namespace

QString PrintDateText(const QDate& date) {
    return twoDigits(date.day()) + QLatin1Char('/') + twoDigits(date.month()) + QLatin1Char('/') +
           WholeNumberText(date.year() + kBuddhistEraOffset);
}

Page ComposeReport(const ReportTemplate& report, const ReportData& data, const QDate& printDate) {
    return Composer(report, data, printDate).compose();
}

} // namespace vantor
