#include "PictureRules.h"
#include "TestContext.h"
#include "WindowFixture.h"

#include "platform/forms/Twips.h"
#include "quotation/EST.h"
#include "quotation/ESTBackground.h"
#include "quotation/ESTLayout.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vantor {
namespace {

QRectF pixels(const TwipsRect& r) {
    return QRectF(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width), twipsToPixels(r.height));
}

const PictureCaption* find(const std::vector<PictureCaption>& captions, const QString& text) {
    for (const PictureCaption& caption : captions)
        if (caption.text == text) return &caption;
    return nullptr;
}

class ESTBackground : public test::WindowFixture<EST, WindowKind::EST> {};

// Every caption is Thai, lies inside the picture, apart from the others, and no control
// of the open window covers it. The heading panel, hidden at opening, may.
TEST_F(ESTBackground, EveryCaptionIsReadableAndNoControlHidesIt) {
    const ESTLayout& layout = estLayout();
    const std::vector<PictureCaption> captions = estCaptions(layout);
    EXPECT_EQ(captions.size(), 13u);  // seven headings, title, project, estimator, sheet number, remark, total
    const QRectF picture = pixels(layout.picture);
    static const QRegularExpression thai(QStringLiteral("[\\x{0E01}-\\x{0E5B}]"));

    QList<QWidget*> controls;
    for (QWidget* widget : w->form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!widget->objectName().isEmpty() && widget->objectName() != "Image1" && !widget->isHidden())
            controls << widget;
    ASSERT_GT(controls.size(), 170);

    for (std::size_t i = 0; i < captions.size(); ++i) {
        const PictureCaption& caption = captions[i];
        const QRectF box = caption.bounds();
        const std::string what = caption.text.toStdString();
        EXPECT_TRUE(caption.text.contains(thai)) << what;
        EXPECT_TRUE(picture.contains(box)) << what;
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_FALSE(box.intersects(captions[j].bounds())) << what << " / " << captions[j].text.toStdString();
        for (QWidget* control : controls)
            EXPECT_FALSE(box.intersects(QRectF(control->geometry()))) << what << " under "
                                                                     << control->objectName().toStdString();
    }
}

// Each box stands on its painted cell: the grid's boxes on their green rows, the sheet
// number on its cyan cell, the sheet total on its pink one.
TEST_F(ESTBackground, EveryControlStandsOnItsPaintedCell) {
    const ESTLayout& layout = estLayout();
    const std::vector<ESTCell> cells = estCells(layout);
    ASSERT_EQ(cells.size(), static_cast<std::size_t>(kQuotationRowCount + 2));
    for (int r = 0; r < kQuotationRowCount; ++r) {
        for (int k = 0; k < kESTColumnCount; ++k) {
            const QRect control = get(layout.controlName(k, r))->geometry();
            const QRectF band = cells[static_cast<std::size_t>(r)].rect;
            EXPECT_GE(control.left(), band.left()) << layout.controlName(k, r).toStdString();
            EXPECT_LE(control.left() + (k == TotalColumn ? 0 : control.width()), band.right());
            EXPECT_NEAR(control.top(), band.top(), 1) << layout.controlName(k, r).toStdString();
        }
    }
    EXPECT_TRUE(cells[kQuotationRowCount].rect.contains(QRectF(get("Text145")->geometry())));
    EXPECT_TRUE(cells[kQuotationRowCount + 1].rect.contains(QPointF(get("Label25")->geometry().topLeft())));
}

// The captions take their places from the design table: move a control and its caption
// follows.
TEST(ESTBackgroundLayout, ACaptionMovesWithItsControl) {
    const ESTLayout& design = estLayout();
    ESTLayout moved = design;
    for (int k = 0; k < TotalColumn; ++k) moved.columns[k].left += 150;  // the boxes 10 pixels right
    moved.boxTops[0] += 150;                     // the first row 10 pixels down
    moved.sheetNumber.left -= 300;               // 20 pixels left
    moved.sheetTotal.top += 150;                 // 10 pixels down, with the last row above it
    moved.boxTops[kQuotationRowCount - 1] += 150;

    struct Case {
        QString caption;
        QPointF shift;
    };
    const Case cases[] = {
        {QStringLiteral("จำนวน"), {10, 10}},
        {QStringLiteral("หน่วย"), {10, 10}},
        {QStringLiteral("แผ่นที่"), {-20, 0}},
        {QStringLiteral("รวมเป็นเงินทั้งสิ้น"), {0, 10}},
        {QStringLiteral("บัญชีแสดงรายการประมาณราคาค่าก่อสร้าง"), {10, 0}},
    };
    const auto before = estCaptions(design);
    const auto after = estCaptions(moved);
    for (const Case& c : cases) {
        const PictureCaption* a = find(before, c.caption);
        const PictureCaption* b = find(after, c.caption);
        ASSERT_TRUE(a && b) << c.caption.toStdString();
        EXPECT_NEAR(b->origin.x() - a->origin.x(), c.shift.x(), 0.51) << c.caption.toStdString();
        EXPECT_NEAR(b->origin.y() - a->origin.y(), c.shift.y(), 0.51) << c.caption.toStdString();
    }
    EXPECT_EQ(estCells(moved)[kQuotationRowCount].rect.left(), estCells(design)[kQuotationRowCount].rect.left() - 20);
}

// No rule of the painted sheet (its edge, the rows' and the columns' lines) runs through a
// caption's ink.
TEST(ESTBackgroundLayout, NoRuleCrossesACaption) {
    const ESTLayout& layout = estLayout();
    test::expectNoRuleCrossesACaption(
        twipsSize(layout.clientWidth, layout.clientHeight), [&layout](QPainter& p) { paintESTRules(p, layout); },
        estCaptions(layout), "EST");
}

} // namespace
} // namespace vantor
