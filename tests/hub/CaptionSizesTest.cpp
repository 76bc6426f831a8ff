#include "LabelInk.h"
#include "TestContext.h"
#include "TestDatabase.h"

#include "common/WindowRegistry.h"
#include "hub/Order.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Fonts.h"

#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <functional>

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

// Opens every window of the program, the main window last, and hands each form to look.
void forEveryWindow(const std::function<void(QWidget* form, const std::string& what)>& look) {
    test::TestContext t;
    for (int k = 0; k < kWindowKindCount; ++k) {
        const auto kind = static_cast<WindowKind>(k);
        t.context.windows.OpenSingleWindow(kind);
        look(t.context.windows.instance(kind)->form(), "window kind " + std::to_string(k));
    }
    t.context.windows.closeAll();

    const test::TestDatabase db;
    Order order(t.context, db.path);
    order.show();
    look(order.form(), "Order");
}

TEST(CaptionSizes, EveryPlainCaptionOfEveryWindowIsSizedAsItsLabelHintsIt) {
    forEveryWindow(expectCaptionsSizedAsTheirHint);
}

// What a user reads of every caption of every window and panel: not cut by its label, not
// under or over another control. The take-off window's prompts change with the structure
// type, so it is looked at after each type button too.
TEST(CaptionSizes, EveryCaptionOfEveryWindowAndPanelShowsWhole) {
    forEveryWindow([](QWidget* form, const std::string& what) { test::expectEveryCaptionShowsWhole(form, what); });

    test::TestContext t;
    t.context.windows.OpenSingleWindow(WindowKind::KARV1B);
    QWidget* takeoff = t.context.windows.instance(WindowKind::KARV1B)->form();
    for (int i = 12; i <= 18; ++i) {
        const QString button = QStringLiteral("Command%1").arg(i);
        auto* type = takeoff->findChild<QAbstractButton*>(button);
        ASSERT_NE(type, nullptr) << button.toStdString();
        type->click();
        test::expectEveryCaptionShowsWhole(takeoff, "take-off window after " + button.toStdString());
    }
}

// The look above on a small form of each fault it must find, and of what it must let be:
// a box in the blanks of a caption, a caption on a background picture.
TEST(CaptionSizes, TheLookFindsCutAndCoveredCaptions) {
    struct Case {
        const char* name;
        const char* caption;
        QRect label;           // in the frame; a width or height of 0 keeps the caption's
        const char* sibling;   // a control beside it, if any
        QRect siblingPlace;
        const char* fault;     // the words of the failure it must give, or none
    };
    const Case cases[] = {
        {"cut by its width", "ผู้ประมาณการ", {10, 10, 40, 20}, nullptr, {}, "is cut"},
        {"cut by its height", "ผู้ประมาณการ", {10, 10, 0, 8}, nullptr, {}, "is cut"},
        {"under a box", "ผู้ประมาณการ", {10, 10, 0, 0}, "Text1", {50, 5, 80, 24}, "meets Text1"},
        {"beyond its panel", "ผู้ประมาณการ", {170, 10, 0, 0}, nullptr, {}, "leaves"},
        {"a box in its blanks", "ใช้ลวด                    กก.", {10, 10, 0, 0}, "Text1", {60, 5, 40, 24}, nullptr},
        {"on a picture", "ผู้ประมาณการ", {10, 10, 0, 0}, "Image1", {0, 0, 200, 60}, nullptr},
        {"whole and alone", "ผู้ประมาณการ", {10, 10, 0, 0}, nullptr, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFrame panel;
        panel.setObjectName(QStringLiteral("Frame1"));
        panel.setFrameShape(QFrame::Box);
        panel.resize(200, 60);
        if (c.sibling) {
            QWidget* sibling = QString::fromLatin1(c.sibling).startsWith(QLatin1String("Image"))
                                   ? new QWidget(&panel) : new QLineEdit(&panel);
            sibling->setObjectName(QString::fromLatin1(c.sibling));
            sibling->setGeometry(c.siblingPlace);
        }
        auto* label = new FormLabel(&panel);
        label->setObjectName(QStringLiteral("Label1"));
        label->setFont(screenFont(kDefaultScreenFamily, 12, false));
        label->setCaption(QString::fromUtf8(c.caption));
        label->move(c.label.topLeft());
        if (c.label.width() > 0 || c.label.height() > 0) {
            label->setAutoSize(false);
            label->resize(c.label.width() > 0 ? c.label.width() : label->width(),
                          c.label.height() > 0 ? c.label.height() : label->height());
        }

        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter intercept(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            test::expectCaptionsShowWhole({label}, "panel");
        }
        if (!c.fault) {
            EXPECT_EQ(failures.size(), 0) << (failures.size() ? failures.GetTestPartResult(0).message() : "");
            continue;
        }
        ASSERT_GT(failures.size(), 0);
        EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find(c.fault), std::string::npos)
            << failures.GetTestPartResult(0).message();
    }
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
