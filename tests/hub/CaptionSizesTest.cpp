#include "TestContext.h"
#include "TestDatabase.h"

#include "common/WindowRegistry.h"
#include "hub/Order.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Fonts.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// Every plain caption is sized by one layout of its text: the size must be the one the
// label's own size hint gives, or captions would be cut or overlap their neighbours.
void expectCaptionsSizedAsTheirHint(const QWidget* form, const std::string& what) {
    int plain = 0;
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (!isPlainCaption(*label)) continue;
        ++plain;
        EXPECT_EQ(plainCaptionSize(*label), label->sizeHint())
            << what << " " << label->objectName().toStdString() << " \"" << label->text().toStdString() << "\"";
    }
    EXPECT_GT(plain, 0) << what;
}

TEST(CaptionSizes, EveryPlainCaptionOfEveryWindowIsSizedAsItsLabelHintsIt) {
    test::TestContext t;
    for (int k = 0; k < kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        t.context.windows.OpenSingleWindow(kind);
        expectCaptionsSizedAsTheirHint(t.context.windows.instance(kind)->form(), "window kind " + std::to_string(k));
    }
    t.context.windows.closeAll();

    const test::TestDatabase db;
    Order order(t.context, db.path);
    order.show();
    expectCaptionsSizedAsTheirHint(order.form(), "Order");
}

struct CaptionCase {
    const char* text;
    double points;
    bool bold;
    int stretch;
    Qt::Alignment alignment;
    bool selectable;
};

// Captions the windows do not show today: marks piled high, blanks at either end, a tab, two
// lines, an ampersand, wide and condensed faces, every alignment, and a caption that can be
// selected (which its label lays out as a document).
TEST(CaptionSizes, ACaptionOfAnyTextFontAndAlignmentIsSizedAsItsLabelHintsIt) {
    const CaptionCase cases[] = {
        {"ปั้นจั่น ฤๅษี กุ๊ก", 8.25, false, 100, Qt::AlignLeft, false},
        {"  ค่าแรง  ", 12, true, 100, Qt::AlignRight | Qt::AlignVCenter, false},
        {"A & B", 8.25, false, 100, Qt::AlignCenter, false},
        {"เหล็ก\t12 มม.", 8.25, false, 100, Qt::AlignLeft, false},
        {"ค่าแรง\nต่อหน่วย", 8.25, true, 100, Qt::AlignHCenter, false},
        {"รวมเป็นเงินทั้งสิ้น 12,345,678.90 บาท", 7, true, 80, Qt::AlignHCenter | Qt::AlignBottom, false},
        {"gjpqy ÅÉ", 14.25, false, 100, Qt::AlignLeft | Qt::AlignTop, false},
        {"ผู้ประมาณราคา\tก", 8.25, false, 100, Qt::AlignLeft, true},
    };
    QWidget form;
    for (const CaptionCase& c : cases) {
        FormLabel label(&form);
        QFont font = screenFont(kDefaultScreenFamily, c.points, c.bold);
        font.setStretch(c.stretch);
        label.setFont(font);
        label.setAlignment(c.alignment);
        if (c.selectable) label.setTextInteractionFlags(Qt::TextSelectableByMouse);
        label.setCaption(QString::fromUtf8(c.text));
        ASSERT_EQ(isPlainCaption(label), !c.selectable) << c.text;
        if (!c.selectable) {
            EXPECT_EQ(plainCaptionSize(label), label.sizeHint()) << c.text;
        }
        EXPECT_EQ(label.size(), label.sizeHint()) << c.text;
    }
}

} // namespace
} // namespace vantor
