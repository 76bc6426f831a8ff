/*
 * Turns a JSON report template into a ReportTemplate and supplies the text helpers the report code
 * shares. ReadReportTemplate checks the file and reads it. ParseReportTemplate strips a byte-order
 * mark and parses the JSON; LineMap then walks the same bytes once to record the line each key and
 * value starts on, and any key given twice. Reader checks every rule while it builds the
 * structure. Every fault becomes a ReportFault whose Thai message names the file, a line and the
 * dotted place at fault.
 */
#include "platform/report/ReportTemplate.h"

#include "platform/printing/Page.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QSet>
#include <QTextBoundaryFinder>
#include <array>
#include <charconv>
#include <cmath>
#include <map>

namespace vantor {

// Keeps the QString for the Thai messages; what() gets the same text converted to a std::string.
ReportFault::ReportFault(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {}

// Digits of any int64 in plain ASCII, whatever the locale: the 24 bytes hold the 20 characters of
// the most negative value, so to_chars always has room.
QString WholeNumberText(std::int64_t value) {
    std::array<char, 24> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return QString::fromLatin1(buf.data(), static_cast<int>(r.ptr - buf.data()));
}

// Cuts text to at most max grapheme clusters, so a Thai consonant keeps the vowel and tone marks
// written above or below it; text with no more than max clusters comes back whole.
QString CutToCharacters(const QString& text, int max) {
    if (text.size() <= max) return text;  // no character is shorter than a code unit
    // The finder analyses all the text it is given (a whole pasted file takes seconds),
    // and a boundary depends only on the characters around it: look at a head of the text
    // that holds the characters wanted with room to spare, a longer one only when it does
    // not. A boundary at the head's very end is not trusted, as the head cuts its context.
    for (qsizetype head = 8 * static_cast<qsizetype>(max) + 8;; head *= 2) {
        const QString part = text.left(head);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, part);
        int count = 0;
        // Each boundary follows a cluster. Stopping short of part.size() leaves the last, possibly
        // cut, cluster uncounted, and the max-th boundary found is where the text is cut.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < part.size(); at = finder.toNextBoundary())
            if (++count == max) return text.left(at);
        // The head was already the whole text and held fewer than max trusted boundaries, so the
        // text has no more than max clusters.
        if (part.size() == text.size()) return text;
    }
}

// Shortens text for an error message to kShownKeyCharacters clusters, and marks a cut with an
// ellipsis so the reader sees that more followed.
QString ShownInMessage(const QString& text) {
    const QString cut = CutToCharacters(text, kShownKeyCharacters);
    return cut.size() < text.size() ? cut + QStringLiteral("…") : cut;
}

// Accepts only 0, # and comma, with at least one digit place. Each 0 adds a minimum digit, and a
// comma anywhere turns on grouping by thousands, so "#,##0" gives one minimum digit, grouped. On
// rejection *format is left untouched.
bool NumberFormat::parse(const QString& pattern, NumberFormat* format) {
    NumberFormat f;
    bool digits = false;
    for (QChar c : pattern) {
        if (c == QLatin1Char('0')) {
            ++f.minimumDigits;
            digits = true;
        } else if (c == QLatin1Char('#')) {
            digits = true;
        } else if (c == QLatin1Char(',')) {
            f.grouped = true;
        } else {
            return false;
        }
    }
    if (!digits) return false;
    *format = f;
    return true;
}

// With "#,##0", 1234567 gives "1,234,567" and 0 gives "0"; with "#", 0 gives an empty text and -5
// gives "-5".
QString NumberFormat::apply(std::int64_t value) const {
    const bool negative = value < 0;
    // The magnitude as unsigned, so that the most negative value has one too.
    const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::array<char, 24> buf{};
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), magnitude);
    QString digitText = QString::fromLatin1(buf.data(), static_cast<int>(r.ptr - buf.data()));
    if (magnitude == 0) digitText.clear();  // a "#" shows no digit for 0, a "0" does
    while (digitText.size() < minimumDigits) digitText.prepend(QLatin1Char('0'));
    QString text;
    for (qsizetype i = 0; i < digitText.size(); ++i) {
        // A comma goes before each digit that has a multiple of three digits after it: with seven
        // digits, before the second and the fifth.
        if (grouped && i > 0 && (digitText.size() - i) % 3 == 0) text += QLatin1Char(',');
        text += digitText[i];
    }
    if (negative && !text.isEmpty()) text.prepend(QLatin1Char('-'));
    return text;
}

// Every item that names a data field (field, sum and count), in band order page header, detail,
// report footer, then in line and item order. The pointers point into this template's bands and
// stay valid only while it lives unchanged.
std::vector<const ReportItem*> ReportTemplate::fieldItems() const {
    std::vector<const ReportItem*> items;
    for (const ReportBand* band : {&pageHeader, &detail, &reportFooter})
        for (const ReportLine& line : band->lines)
            for (const ReportItem& item : line.items)
                if (item.kind == ReportItem::Kind::Field || item.kind == ReportItem::Kind::Sum ||
                    item.kind == ReportItem::Kind::Count)
                    items.push_back(&item);
    return items;
}

namespace {

// The 1-based line of a byte offset, counted by the newlines before it.
int lineAt(const QByteArray& text, qsizetype offset) {
    return 1 + static_cast<int>(text.left(offset).count('\n'));
}

// The line every key and value of a well-formed JSON text starts on, by its place
// ("detail.lines[1].items[0].field", each key as ShownInMessage() shows it): Qt's reader keeps no
// positions, and a person mending the template needs the line. Also finds the first key
// given twice in one object, of which Qt's reader would quietly keep the last.
class LineMap {
public:
    struct Duplicate {
        QString place;  // empty when no key is given twice
        int line = 0;   // of its second appearance
        int firstLine = 0;
    };

    // The whole text is walked once at construction, starting with the root value at the empty
    // place.
    explicit LineMap(const QByteArray& text) : s_(text) { value(QString()); }

    const Duplicate& duplicate() const { return duplicate_; }

    int lineOf(const QString& key) const {
        // A key that is not written (a missing one) is reported at its object.
        QString place = key;
        for (;;) {
            const auto found = lines_.find(place);
            if (found != lines_.end()) return found->second;
            const qsizetype cut = std::max(place.lastIndexOf(QLatin1Char('.')), place.lastIndexOf(QLatin1Char('[')));
            if (cut <= 0) return 1;
            place = place.left(cut);
        }
    }

private:
    // Giving '\0' past the end lets the callers test characters without a bounds check of their
    // own.
    char at() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

    void blanks() {
        while (pos_ < s_.size() && (at() == ' ' || at() == '\t' || at() == '\r' || at() == '\n')) {
            if (at() == '\n') ++line_;
            ++pos_;
        }
    }

    // Reads a string and gives its text, escapes resolved as the JSON reader resolves them.
    QString string() {
        // Only text that has already parsed as JSON reaches here, so stepping two bytes over each
        // backslash is enough never to stop at an escaped quote.
        ++pos_;  // the opening quote
        const qsizetype start = pos_;
        bool escaped = false;
        while (pos_ < s_.size() && at() != '"') {
            escaped = escaped || at() == '\\';
            pos_ += at() == '\\' ? 2 : 1;
        }
        // raw keeps both quotes, so an escaped string can be wrapped in an array and handed to the
        // JSON reader to resolve.
        const QByteArray raw = s_.mid(start - 1, pos_ - start + 2);
        ++pos_;
        // An unescaped string is just its bytes between the quotes, read as UTF-8.
        if (!escaped) return QString::fromUtf8(raw.mid(1, raw.size() - 2));
        return QJsonDocument::fromJson('[' + raw + ']').array().at(0).toString();
    }

    void value(const QString& place) {
        blanks();
        // emplace keeps the first line recorded for a place, so a duplicate key's second
        // appearance leaves the first one's line in place for the duplicate message.
        lines_.emplace(place, line_);
        if (at() == '{') {
            ++pos_;
            QSet<QString> keys;
            for (;;) {
                blanks();
                // The end-of-text test ends the walk even where a closing brace is never met.
                if (at() == '}' || pos_ >= s_.size()) break;
                const int keyLine = line_;
                const QString key = string();
                const QString child = place.isEmpty() ? ShownInMessage(key) : place + QLatin1Char('.') + ShownInMessage(key);
                // Only the first duplicate is kept. The set holds each full key, while the place
                // uses its shortened form.
                if (keys.contains(key) && duplicate_.place.isEmpty())
                    duplicate_ = Duplicate{child, keyLine, lines_.at(child)};
                keys.insert(key);
                lines_.emplace(child, keyLine);
                blanks();
                // The colon is stepped over unchecked, as the text has already parsed.
                ++pos_;  // ':'
                value(child);
                blanks();
                if (at() == ',') ++pos_;
            }
            ++pos_;
        } else if (at() == '[') {
            ++pos_;
            for (int index = 0;; ++index) {
                blanks();
                if (at() == ']' || pos_ >= s_.size()) break;
                value(place + QLatin1Char('[') + WholeNumberText(index) + QLatin1Char(']'));
                blanks();
                if (at() == ',') ++pos_;
            }
            ++pos_;
        } else if (at() == '"') {
            string();
        } else {
            while (pos_ < s_.size() && !QByteArrayView(",}] \t\r\n").contains(at())) ++pos_;
        }
    }

    const QByteArray& s_;
    qsizetype pos_ = 0;
    int line_ = 1;
    std::map<QString, int> lines_;
    Duplicate duplicate_;
};

// The heading of every template fault: it names the file and says the list cannot be printed; the
// line and place follow it.
QString faultHeading(const QString& path) {
    return QStringLiteral("แบบรายงาน ") + path + QStringLiteral(" ใช้ไม่ได้ จึงพิมพ์รายการข้อมูลไม่ได้\n");
}

QString quoted(const QString& s) { return QLatin1Char('"') + ShownInMessage(s) + QLatin1Char('"'); }

// Reads the template's JSON into its structure, checking every rule on the way.
class Reader {
public:
    // lines must outlive the Reader, which keeps a reference to it.
    Reader(const QString& path, const LineMap& lines) : path_(path), lines_(lines) {}

    ReportTemplate read(const QJsonObject& root) {
        // The reader keeps the last of a key given twice: refuse the template rather
        // than print with one of them quietly dropped.
        const LineMap::Duplicate& twice = lines_.duplicate();
        // Checked before any other rule, so a duplicated key is refused even where its last value
        // would pass.
        if (!twice.place.isEmpty())
            fail(twice.place, QStringLiteral("ชื่อนี้เขียนซ้ำกับบรรทัดที่ ") + WholeNumberText(twice.firstLine), twice.line);
        // Any unknown top-level key is refused here; object() and band() then demand the required
        // keys one by one.
        keys(root, QString(), {"page", "fonts", "data", "pageHeader", "detail", "reportFooter"});
        ReportTemplate t;

        const QJsonObject page = object(root, QString(), "page");
        keys(page, QStringLiteral("page"), {"paper", "orientation", "top", "bottom"});
        const QString paper = string(page, QStringLiteral("page"), "paper");
        // Only A4 is accepted, so t.paper is always A4.
        if (paper != QStringLiteral("A4"))
            fail(QStringLiteral("page.paper"), QStringLiteral("กระดาษที่ใช้ได้มีเพียง \"A4\""));
        t.paper = PageOp::kPaperA4;
        const QString orientation = string(page, QStringLiteral("page"), "orientation");
        if (orientation == QStringLiteral("portrait"))
            t.orientation = PageOp::kPortrait;
        else if (orientation == QStringLiteral("landscape"))
            t.orientation = PageOp::kLandscape;
        else
            fail(QStringLiteral("page.orientation"), QStringLiteral("ต้องเป็น \"portrait\" หรือ \"landscape\""));
        t.top = whole(page, QStringLiteral("page"), "top", 0);
        // bottom must be at least top + 1, so the room between them is never zero or negative.
        t.bottom = whole(page, QStringLiteral("page"), "bottom", t.top + 1);

        const QJsonObject fonts = object(root, QString(), "fonts");
        // Fonts are read before any band, as each line looks its font up in fonts_ by the key it
        // was written under.
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            const QString key = QStringLiteral("fonts.") + ShownInMessage(it.key());
            if (!it.value().isObject()) fail(key, QStringLiteral("ต้องเป็นกลุ่มค่า { }"));
            const QJsonObject font = it.value().toObject();
            keys(font, key, {"name", "size"});
            ReportFont f;
            f.name = string(font, key, "name");
            const QJsonValue size = need(font, key, "size");
            f.size = size.toDouble(0);
            if (!size.isDouble() || !(f.size >= 1 && f.size <= 200))
                fail(key + QStringLiteral(".size"), QStringLiteral("ต้องเป็นขนาดตัวอักษรตั้งแต่ 1 ถึง 200 พอยต์"));
            fonts_[it.key()] = f;
        }

        const QJsonObject data = object(root, QString(), "data");
        keys(data, QStringLiteral("data"), {"table"});
        t.table = string(data, QStringLiteral("data"), "table");

        // The page header and report footer may be left out, giving a default band; detail is
        // required.
        t.pageHeader = band(root, "pageHeader", false);
        t.detail = band(root, "detail", true);
        t.reportFooter = band(root, "reportFooter", false);

        // Together these guarantee that a band placed on a fresh sheet below the page header ends
        // by bottom, so ComposeReport never needs a second new sheet for one band. With top 1440
        // and bottom 16000, room is 14560, and a 2000-high header allows a detail band of up to
        // 12560.
        const int room = t.bottom - t.top;
        if (t.pageHeader.height + t.detail.height > room)
            fail(QStringLiteral("detail.height"),
                 QStringLiteral("หัวหน้ากระดาษกับแถวข้อมูลหนึ่งแถวสูงเกินกว่าหน้ากระดาษ (page.top ถึง page.bottom)"));
        if (t.pageHeader.height + t.reportFooter.height > room)
            fail(QStringLiteral("reportFooter.height"),
                 QStringLiteral("หัวหน้ากระดาษกับส่วนท้ายรายงานสูงเกินกว่าหน้ากระดาษ (page.top ถึง page.bottom)"));
        return t;
    }

private:
    enum class BandKind { PageHeader, Detail, ReportFooter };

    // key is the place at fault as LineMap names it; line, when given, overrides the line
    // found there.
    [[noreturn]] void fail(const QString& key, const QString& problem, int line = 0) const {
        throw ReportFault(faultHeading(path_) + QStringLiteral("บรรทัดที่ ") +
                          WholeNumberText(line > 0 ? line : lines_.lineOf(key)) +
                          QStringLiteral(" (") + (key.isEmpty() ? QStringLiteral("ทั้งแบบ") : key) +
                          QStringLiteral("): ") + problem);
    }

    // The dotted place of a key under its parent, spelt as LineMap records it, so that fail()
    // finds its line.
    static QString place(const QString& parent, const char* key) {
        const QString k = QString::fromLatin1(key);
        return parent.isEmpty() ? k : parent + QLatin1Char('.') + k;
    }

    // Every key of the object is one the format knows: a misspelt key would otherwise
    // quietly drop what it was meant to set.
    void keys(const QJsonObject& object, const QString& where, std::initializer_list<const char*> known) const {
        // Keys are compared exactly, so letter case matters.
        for (const QString& key : object.keys()) {
            bool ok = false;
            for (const char* k : known) ok = ok || key == QLatin1String(k);
            if (!ok)
                fail(where.isEmpty() ? ShownInMessage(key) : where + QLatin1Char('.') + ShownInMessage(key),
                     QStringLiteral("ไม่รู้จักชื่อ ") + quoted(key));
        }
    }

    // Only an absent key fails here; a JSON null counts as present and is left for the typed
    // checks to refuse.
    QJsonValue need(const QJsonObject& parent, const QString& where, const char* key) const {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) fail(place(where, key), QStringLiteral("ขาด ") + quoted(QString::fromLatin1(key)));
        return value;
    }

    QJsonObject object(const QJsonObject& parent, const QString& where, const char* key) const {
        const QJsonValue v = need(parent, where, key);
        if (!v.isObject()) fail(place(where, key), QStringLiteral("ต้องเป็นกลุ่มค่า { }"));
        return v.toObject();
    }

    QString string(const QJsonObject& parent, const QString& where, const char* key) const {
        const QJsonValue v = need(parent, where, key);
        if (!v.isString() || v.toString().isEmpty()) fail(place(where, key), QStringLiteral("ต้องเป็นข้อความที่ไม่ว่าง"));
        return v.toString();
    }

    int whole(const QJsonObject& parent, const QString& where, const char* key, int minimum) const {
        const QJsonValue v = need(parent, where, key);
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d != std::floor(d) || d < minimum || d > 100000)
            fail(place(where, key), QStringLiteral("ต้องเป็นจำนวนเต็มตั้งแต่ ") + WholeNumberText(minimum) +
                                        QStringLiteral(" ถึง 100000"));
        return static_cast<int>(d);
    }

    // An absent key gives fallback; a present one must be a whole number from 0.
    int wholeOr(const QJsonObject& parent, const QString& where, const char* key, int fallback) const {
        return parent.contains(QLatin1String(key)) ? whole(parent, where, key, 0) : fallback;
    }

    // An absent array reads as empty, so a band without lines or rules is allowed; a present one
    // must be an array.
    QJsonArray array(const QJsonObject& parent, const QString& where, const char* key) const {
        if (!parent.contains(QLatin1String(key))) return {};
        const QJsonValue v = need(parent, where, key);
        if (!v.isArray()) fail(place(where, key), QStringLiteral("ต้องเป็นรายการ [ ]"));
        return v.toArray();
    }

    ReportBand band(const QJsonObject& root, const char* name, bool required) {
        ReportBand b;
        if (!required && !root.contains(QLatin1String(name))) return b;
        const QString where = QString::fromLatin1(name);
        // The band's kind decides which value items its lines may hold.
        const BandKind kind = where == QStringLiteral("detail")         ? BandKind::Detail
                              : where == QStringLiteral("reportFooter") ? BandKind::ReportFooter
                                                                        : BandKind::PageHeader;
        const QJsonObject o = object(root, QString(), name);
        keys(o, where, {"height", "lines", "rules"});
        // The height is at least 1, so a line at y 0 always fits below the band's top.
        b.height = whole(o, where, "height", 1);

        const QJsonArray lines = array(o, where, "lines");
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString lw = where + QStringLiteral(".lines[") + WholeNumberText(i) + QLatin1Char(']');
            if (!lines[i].isObject()) fail(lw, QStringLiteral("ต้องเป็นกลุ่มค่า { }"));
            const QJsonObject l = lines[i].toObject();
            keys(l, lw, {"x", "y", "align", "font", "items"});
            ReportLine line;
            line.x = whole(l, lw, "x", 0);
            line.y = wholeOr(l, lw, "y", 0);
            if (l.contains(QStringLiteral("align"))) {
                const QString align = string(l, lw, "align");
                if (align == QStringLiteral("right"))
                    line.align = PageOp::Align::Right;
                else if (align != QStringLiteral("left"))
                    fail(lw + QStringLiteral(".align"), QStringLiteral("ต้องเป็น \"left\" หรือ \"right\""));
            }
            // A line must start inside its band, with y from 0 up to height - 1.
            if (line.y >= b.height) fail(lw + QStringLiteral(".y"), QStringLiteral("ต้องน้อยกว่าความสูงของส่วน (height)"));
            const QString fontName = string(l, lw, "font");
            const auto font = fonts_.find(fontName);
            if (font == fonts_.end())
                fail(lw + QStringLiteral(".font"), QStringLiteral("ไม่มีแบบอักษรชื่อ ") + quoted(fontName) +
                                                       QStringLiteral(" ใน fonts"));
            line.font = font->second;
            const QJsonArray items = array(l, lw, "items");
            // A line needs at least one item; each item gets its place, such as
            // "detail.lines[0].items[2]", for messages.
            if (items.isEmpty()) fail(lw + QStringLiteral(".items"), QStringLiteral("ต้องมีอย่างน้อยหนึ่งรายการ"));
            for (qsizetype k = 0; k < items.size(); ++k)
                line.items.push_back(item(items[k], lw + QStringLiteral(".items[") + WholeNumberText(k) + QLatin1Char(']'), kind));
            b.lines.push_back(line);
        }

        const QJsonArray rules = array(o, where, "rules");
        for (qsizetype i = 0; i < rules.size(); ++i) {
            const QString rw = where + QStringLiteral(".rules[") + WholeNumberText(i) + QLatin1Char(']');
            if (!rules[i].isObject()) fail(rw, QStringLiteral("ต้องเป็นกลุ่มค่า { }"));
            const QJsonObject r = rules[i].toObject();
            keys(r, rw, {"x1", "y1", "x2", "y2"});
            ReportRule rule{whole(r, rw, "x1", 0), whole(r, rw, "y1", 0), whole(r, rw, "x2", 0), whole(r, rw, "y2", 0)};
            // A rule may lie on the band's bottom edge, with y equal to height; its x positions
            // are not tied to the band.
            if (rule.y1 > b.height || rule.y2 > b.height)
                fail(rw, QStringLiteral("เส้นต้องอยู่ภายในความสูงของส่วน (height)"));
            b.rules.push_back(rule);
        }
        return b;
    }

    ReportItem item(const QJsonValue& v, const QString& where, BandKind band) const {
        ReportItem it;
        it.key = where;
        // Set from the item's own place first, so early faults and a bare string item still get a
        // line.
        it.line = lines_.lineOf(where);
        // A bare string is printed as it stands, with no format or limit.
        if (v.isString()) {
            it.text = v.toString();
            return it;
        }
        if (!v.isObject()) fail(where, QStringLiteral("ต้องเป็นข้อความ หรือกลุ่มค่า { } ของ field, sum, count หรือ special"));
        const QJsonObject o = v.toObject();
        keys(o, where, {"field", "sum", "count", "special", "format", "maxChars"});

        // The kinds that name a value, each with the one band it may stand in.
        struct ValueKind {
            const char* name;
            ReportItem::Kind kind;
            BandKind band;
            const char* bandName;
        };
        static constexpr ValueKind kValueKinds[] = {
            {"field", ReportItem::Kind::Field, BandKind::Detail, "detail"},
            {"sum", ReportItem::Kind::Sum, BandKind::ReportFooter, "reportFooter"},
            {"count", ReportItem::Kind::Count, BandKind::ReportFooter, "reportFooter"},
        };
        // Counts how many of field, sum, count and special are given; exactly one must be.
        int kinds = 0;
        for (const ValueKind& value : kValueKinds) {
            const QString name = QString::fromLatin1(value.name);
            if (!o.contains(name)) continue;
            ++kinds;
            it.kind = value.kind;
            // The named field must be non-empty text; the key then points at the value key, so a
            // fault after this names it.
            it.text = string(o, where, value.name);
            it.key = where + QLatin1Char('.') + name;
            // field belongs only in detail, where a row is at hand; sum and count belong only in
            // reportFooter, after all rows.
            if (band != value.band)
                fail(it.key, name + QStringLiteral(" ใช้ได้เฉพาะในส่วน ") + QString::fromLatin1(value.bandName));
        }
        if (o.contains(QStringLiteral("special"))) {
            ++kinds;
            const QString special = string(o, where, "special");
            it.key = where + QStringLiteral(".special");
            if (special == QStringLiteral("printDate"))
                it.kind = ReportItem::Kind::PrintDate;
            else if (special == QStringLiteral("pageNumber"))
                it.kind = ReportItem::Kind::PageNumber;
            else
                fail(it.key, QStringLiteral("ต้องเป็น \"printDate\" หรือ \"pageNumber\""));
        }
        // Zero value keys, or several, are refused at the item's own place.
        if (kinds != 1) fail(where, QStringLiteral("ต้องมี field, sum, count หรือ special อย่างใดอย่างหนึ่งเท่านั้น"));
        // Later faults, and ReportData's message for a field the table lacks, point at the value
        // key's line, such as the line of "field".
        it.line = lines_.lineOf(it.key);

        if (o.contains(QStringLiteral("format"))) {
            const QString pattern = string(o, where, "format");
            // A format applies to field, sum, count and page number items; the print date has its
            // own fixed form.
            if (it.kind == ReportItem::Kind::PrintDate || !NumberFormat::parse(pattern, &it.format))
                fail(where + QStringLiteral(".format"), QStringLiteral("รูปแบบตัวเลข ") + quoted(pattern) +
                                                            QStringLiteral(" ใช้ไม่ได้ (ใช้ได้เฉพาะ # 0 และ , กับตัวเลข)"));
            it.formatted = true;
        }
        if (o.contains(QStringLiteral("maxChars"))) {
            // Only field items may carry a limit; it counts grapheme clusters, through
            // CutToCharacters.
            if (it.kind != ReportItem::Kind::Field)
                fail(where + QStringLiteral(".maxChars"), QStringLiteral("maxChars ใช้ได้เฉพาะกับ field"));
            it.maxChars = whole(o, where, "maxChars", 1);
        }
        return it;
    }

    QString path_;
    const LineMap& lines_;
    std::map<QString, ReportFont> fonts_;
};

} // namespace

// The text is parsed twice. QJsonDocument checks it and builds the values, and LineMap is built
// only once the text is known to be well-formed, so its simple walk can rely on that.
ReportTemplate ParseReportTemplate(const QByteArray& text, const QString& path) {
    // An editor may put a byte-order mark before the text; JSON itself has none.
    const QByteArray json = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    // A syntax error is reported at the line of the reader's offset, counted in the text after the
    // BOM is stripped.
    if (error.error != QJsonParseError::NoError)
        throw ReportFault(faultHeading(path) + QStringLiteral("บรรทัดที่ ") +
                          WholeNumberText(lineAt(json, error.offset)) +
                          QStringLiteral(": เขียนผิดรูปแบบ JSON (") + error.errorString() + QLatin1Char(')'));
    const LineMap lines(json);
    if (!doc.isObject())
        throw ReportFault(faultHeading(path) + QStringLiteral("บรรทัดที่ 1: แบบรายงานต้องเป็นกลุ่มค่า { }"));
    return Reader(path, lines).read(doc.object());
}

ReportTemplate ReadReportTemplate(const QString& path) {
    QFile file(path);
    // Checked before opening, so a missing path or a directory gets its own message, apart from a
    // file that exists but cannot be opened.
    if (!QFileInfo(path).isFile())
        throw ReportFault(QStringLiteral("ไม่พบแบบรายงาน ") + path + QStringLiteral(" จึงพิมพ์รายการข้อมูลไม่ได้"));
    if (!file.open(QIODevice::ReadOnly))
        throw ReportFault(QStringLiteral("เปิดแบบรายงาน ") + path + QStringLiteral(" ไม่ได้ จึงพิมพ์รายการข้อมูลไม่ได้"));
    // The bytes go to ParseReportTemplate as read; the path appears only in messages.
    return ParseReportTemplate(file.readAll(), path);
}

} // namespace vantor
