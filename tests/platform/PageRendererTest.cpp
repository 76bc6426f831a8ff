#include "TestContext.h"

#include "platform/printing/PageRenderer.h"
#include "platform/printing/PdfSink.h"
#include "platform/printing/PrintFont.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace vantor {
namespace {

PageOp font(double size) {
    PageOp op;
    op.kind = PageOp::Kind::Font;
    op.fontName = QStringLiteral("CordiaUPC");
    op.fontSize = size;
    return op;
}

PageOp text(int x, int y, const QString& s) {
    PageOp op;
    op.kind = PageOp::Kind::Text;
    op.x = x;
    op.y = y;
    op.items = {s};
    return op;
}

PageOp rule(int x1, int y1, int x2, int y2) {
    PageOp op;
    op.kind = PageOp::Kind::Rule;
    op.x = x1;
    op.y = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

// An image at 288 dpi: a fifth of a pixel per twip.
QImage paper(int widthPx, int heightPx) {
    QImage image(widthPx, heightPx, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = qRound(288 / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
}

bool dark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

TEST(PrintFontTest, CordiaStandInIsAnInstalledFaceWithThaiAndLatin) {
    const PrintFace face = printFace(QStringLiteral("CordiaUPC"));
    const auto systems = QFontDatabase::writingSystems(face.family);
    EXPECT_TRUE(systems.contains(QFontDatabase::Thai)) << face.family.toStdString();
    EXPECT_TRUE(systems.contains(QFontDatabase::Latin)) << face.family.toStdString();
    EXPECT_LT(face.stretch, 100);  // drawn condensed, as narrow as the face it stands for

    const QFont f = printFont(QStringLiteral("CordiaUPC"), 16);
    EXPECT_DOUBLE_EQ(f.pointSizeF(), 16 * face.sizeScale);
    EXPECT_EQ(f.stretch(), face.stretch);
    EXPECT_FALSE(f.bold());
    EXPECT_FALSE(f.italic());
}

TEST(PageRendererTest, TwipsCountFromTheOriginAndTextHangsFromItsTop) {
    Page page;
    page.ops = {font(14), text(1440, 1440, QStringLiteral("H")), rule(0, 2880, 2880, 2880),
                rule(2160, 0, 2160, 720)};
    QImage image = paper(700, 700);
    {
        QPainter painter(&image);
        PageRenderer::draw(page, painter, &image);
    }
    // Rules at 2880 twips = 576 px and at x 2160 twips = 432 px.
    EXPECT_TRUE(dark(image, 300, 576));
    EXPECT_FALSE(dark(image, 300, 590));
    EXPECT_TRUE(dark(image, 432, 50));
    EXPECT_FALSE(dark(image, 432, 200));

    // The H starts near x 288 px and stands on the baseline one ascent below y 288 px.
    int left = image.width(), top = image.height(), bottom = -1;
    for (int y = 0; y < 560; ++y)
        for (int x = 0; x < 420; ++x)
            if (dark(image, x, y)) {
                left = std::min(left, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const QFontMetricsF metrics(printFont(QStringLiteral("CordiaUPC"), 14), &image);
    EXPECT_NEAR(left, 288, 6);
    EXPECT_GT(top, 288);
    EXPECT_NEAR(bottom + 1, 288 + metrics.ascent(), 2);
}

TEST(PageRendererTest, ALineIsCondensedToEndBeforeTheNextColumnOrThePrintableEdge) {
    QImage image = paper(100, 100);
    const QString longLabel = QStringLiteral(" 4.      Lean Concrete Volume, all footings");
    Page page;
    page.ops = {font(14),
                text(1000, 2100, longLabel),
                text(3600, 2100, QStringLiteral("Cu.M.")),
                text(1000, 2400, QStringLiteral("Short")),
                text(1000, 2700, QString(300, QLatin1Char('W')))};
    const double printable = 11000;
    const auto lines = PageRenderer::layout(page, printable, &image);
    ASSERT_EQ(lines.size(), 4u);
    const int base = printFace(QStringLiteral("CordiaUPC")).stretch;

    EXPECT_LT(lines[0].font.stretch(), base);
    EXPECT_EQ(lines[0].limit, 3600);
    EXPECT_LE(1000 + PageRenderer::textWidth(lines[0].font, longLabel, &image),
              3600 - PageRenderer::kColumnGap);

    EXPECT_EQ(lines[1].limit, printable);
    EXPECT_EQ(lines[2].font.stretch(), base);  // what fits keeps the face's own width
    // Beyond the narrowest readable stretch a line runs on rather than shrink away.
    EXPECT_EQ(lines[3].font.stretch(), kMinimumPrintStretch);
}

PageOp rightAligned(int x, int y, const QString& s) {
    PageOp op = text(x, y, s);
    op.align = PageOp::Align::Right;
    return op;
}

PageOp newPage() {
    PageOp op;
    op.kind = PageOp::Kind::NewPage;
    return op;
}

// A right-aligned line ends at its X; its room runs back to the previous column's X, and
// the column before it ends where its text starts.
TEST(PageRendererTest, ARightAlignedLineEndsAtItsXAndBoundsTheLineBeforeIt) {
    QImage image = paper(100, 100);
    const QString longLabel = QStringLiteral(" 4.      Lean Concrete Volume, all footings");
    const QString wide = QString(30, QLatin1Char('8'));
    Page page;
    page.ops = {font(14),
                text(1000, 2100, longLabel),
                rightAligned(4600, 2100, QStringLiteral("1,210,020")),
                rightAligned(9000, 2400, QStringLiteral("75")),
                rightAligned(9000, 2700, QStringLiteral("1,500")),
                text(1000, 3000, QStringLiteral("Total")),
                rightAligned(3000, 3000, wide)};
    const auto lines = PageRenderer::layout(page, 11000, &image);
    ASSERT_EQ(lines.size(), 6u);
    const double numberWidth = PageRenderer::textWidth(lines[1].font, QStringLiteral("1,210,020"), &image);
    EXPECT_DOUBLE_EQ(lines[1].left + numberWidth, 4600);
    EXPECT_EQ(lines[1].font.stretch(), printFace(QStringLiteral("CordiaUPC")).stretch);
    // The label is condensed to end before the number's first digit, not before 4600.
    EXPECT_DOUBLE_EQ(lines[0].limit, lines[1].left);
    EXPECT_LE(1000 + PageRenderer::textWidth(lines[0].font, longLabel, &image), lines[1].left - PageRenderer::kColumnGap);

    // Numbers of one column end at one X whatever their width.
    for (std::size_t i : {2u, 3u})
        EXPECT_NEAR(lines[i].left + PageRenderer::textWidth(lines[i].font, page.ops[lines[i].op].text(), &image), 9000,
                    0.01);
    EXPECT_LT(lines[3].left, lines[2].left);

    // Too wide for its room back to the label's X, the line is condensed into it.
    EXPECT_LT(lines[5].font.stretch(), printFace(QStringLiteral("CordiaUPC")).stretch);
    EXPECT_GE(lines[5].left, 1000 + PageRenderer::kColumnGap);
    EXPECT_NEAR(lines[5].left + PageRenderer::textWidth(lines[5].font, wide, &image), 3000, 0.01);
}

// The right-aligned lines of one X on a sheet are a column: a line before it ends where
// the column's widest line starts, beside a short entry too, on that sheet only.
TEST(PageRendererTest, AColumnBoundsTheLinesBeforeItByItsWidestLineOnItsSheet) {
    QImage image = paper(100, 100);
    const QString longLabel = QString(60, QLatin1Char('W'));
    Page page;
    page.ops = {font(14),
                text(1000, 1000, QStringLiteral("Item")),
                rightAligned(9000, 1000, QStringLiteral("Quantity")),
                text(1000, 1300, longLabel),
                rightAligned(9000, 1300, QStringLiteral("2")),
                text(1000, 1600, QStringLiteral("Sand")),
                rightAligned(9000, 1600, QStringLiteral("1,210,020")),
                newPage(),
                text(1000, 1300, longLabel),
                rightAligned(9000, 1300, QStringLiteral("2"))};
    const auto lines = PageRenderer::layout(page, 11000, &image);
    ASSERT_EQ(lines.size(), 8u);
    const double widest = std::min(lines[1].left, lines[5].left);
    EXPECT_LT(lines[5].left, lines[3].left) << "the long number starts before the short one";
    for (std::size_t i : {0u, 2u, 4u}) {
        EXPECT_DOUBLE_EQ(lines[i].limit, widest) << page.ops[lines[i].op].text().toStdString();
        EXPECT_LE(1000 + PageRenderer::textWidth(lines[i].font, page.ops[lines[i].op].text(), &image),
                  widest - PageRenderer::kColumnGap)
            << page.ops[lines[i].op].text().toStdString();
    }
    // The next sheet's column holds the short entry alone.
    EXPECT_DOUBLE_EQ(lines[6].limit, lines[7].left);
    EXPECT_GT(lines[6].limit, widest);
}

TEST(PageRendererTest, ARightAlignedLineIsDrawnEndingAtItsX) {
    Page page;
    page.ops = {font(14), rightAligned(2880, 1440, QStringLiteral("1,500"))};
    QImage image = paper(700, 700);
    {
        QPainter painter(&image);
        ASSERT_TRUE(PageRenderer::draw(page, painter, &image));
    }
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (dark(image, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // 2880 twips = 576 px; the last digit's ink ends just before its advance does.
    EXPECT_LE(right, 576);
    EXPECT_GE(right, 566);
    EXPECT_LT(left, 576 - 30) << "the text lies to the left of its X";
}

// A column on one sheet does not narrow a line at the same Y of another sheet, and every
// sheet of a job becomes a page of the PDF.
TEST(PageRendererTest, SheetsAreLaidOutApartAndEachBecomesAPage) {
    const QString longLabel = QStringLiteral(" 4.      Lean Concrete Volume, all footings");
    Page page;
    page.ops = {font(14), text(1000, 2100, longLabel), text(3600, 2100, QStringLiteral("Cu.M.")), newPage(),
                text(1000, 2100, longLabel), newPage(), text(1000, 800, QStringLiteral("หน้า ๓"))};
    EXPECT_EQ(page.sheetCount(), 3);

    QImage image = paper(100, 100);
    const auto lines = PageRenderer::layout(page, 11000, &image);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].limit, 3600);
    EXPECT_EQ(lines[2].limit, 11000);
    EXPECT_EQ(lines[2].font.stretch(), printFace(QStringLiteral("CordiaUPC")).stretch);

    // Drawing on a device that cannot start a sheet stops at the first NewPage.
    QPainter painter(&image);
    EXPECT_FALSE(PageRenderer::draw(page, painter, &image));
    painter.end();

    PdfSink sink(test::outputPath(QStringLiteral("pdf-sink-three-sheets.pdf")));
    ASSERT_TRUE(sink.print(page)) << sink.lastError().toStdString();
    QFile file(sink.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), 3)
        << "three sheets, three PDF pages";
}

TEST(PdfSinkTest, WritesAPdfAndReportsAFileItCannotWrite) {
    Page page;
    page.ops = {font(14), text(1000, 800, QStringLiteral("โครงการ: ทดสอบ")), rule(1000, 1650, 11000, 1650)};
    PageOp end;
    end.kind = PageOp::Kind::EndDoc;
    page.ops.push_back(end);

    PdfSink sink(test::outputPath(QStringLiteral("pdf-sink-check.pdf")));
    ASSERT_TRUE(sink.print(page)) << sink.lastError().toStdString();
    QFile file(sink.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << "the document's trailer is written";

    // A folder that is not there, and a device that takes no byte (a full disk): each a
    // failure with the file's name, never a printout that looks written.
    for (const QString& path : {test::outputPath(QStringLiteral("no-such-folder/x/page.pdf")), QStringLiteral("/dev/full")}) {
        if (path.startsWith(QStringLiteral("/dev/")) && !QFile::exists(path)) continue;
        PdfSink nowhere(path);
        EXPECT_FALSE(nowhere.print(page)) << path.toStdString();
        EXPECT_TRUE(nowhere.lastError().contains(path)) << nowhere.lastError().toStdString();
        EXPECT_TRUE(nowhere.lastError().startsWith(QStringLiteral("ไม่สามารถ"))) << nowhere.lastError().toStdString();
    }
}

} // namespace
} // namespace vantor
