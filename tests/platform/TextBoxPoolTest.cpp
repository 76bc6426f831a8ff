#include "platform/forms/ControlTable.h"
#include "platform/forms/FormWindow.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/ThaiTextBox.h"

#include <QIntValidator>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace vantor {
namespace {

// Boxes as the windows have them: with and without a frame, in a frame, coloured, bold,
// condensed, disabled, hidden, with a tooltip, with Thai text and without text.
std::vector<ControlRow> boxRows() {
    return {
        ControlRow::frame("Frame1", {3000, 150, 3000, 1500}),
        ControlRow::textBox("Text1", {150, 150, 1500, 255}).withText("12.50"),
        ControlRow::textBox("Text2", {150, 500, 1500, 255}).withText(QString::fromUtf8("คอนกรีต")).frameless()
            .withBack(QColor(200, 240, 200)).withFore(QColor(160, 0, 0)),
        ControlRow::textBox("Text3", {150, 850, 1500, 300}).withBold().withStretch(90).withTooltip("t"),
        ControlRow::textBox("Text4", {150, 150, 1500, 255}).inFrame("Frame1").withText("?").disabled(),
        ControlRow::textBox("Text5", {150, 500, 1500, 255}).inFrame("Frame1").hidden(),
    };
}

// Everything a box shows of itself: its properties, and what no property holds.
std::map<QString, QVariant> stateOf(const ThaiTextBox& box) {
    std::map<QString, QVariant> state;
    const QMetaObject* meta = box.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Cursor shapes and icons compare by identity only.
        if (qstrcmp(property.name(), "cursor") == 0 || qstrcmp(property.name(), "windowIcon") == 0) continue;
        state[QString::fromLatin1(property.name())] = property.read(&box);
    }
    state["(hidden)"] = box.isHidden();
    state["(undo)"] = box.isUndoAvailable();
    state["(redo)"] = box.isRedoAvailable();
    state["(margins)"] = QVariant::fromValue(box.textMargins().top() * 1000 + box.textMargins().bottom());
    state["(own font)"] = box.testAttribute(Qt::WA_SetFont);
    state["(own palette)"] = box.testAttribute(Qt::WA_SetPalette);
    state["(design font)"] = box.designFont();
    state["(validator)"] = box.validator() != nullptr;
    state["(parent)"] = box.parentWidget()->objectName();
    return state;
}

struct Build {
    std::unique_ptr<FormWindow> form = std::make_unique<FormWindow>(QStringLiteral("w"), 6600, 2400);
    Controls controls = buildControls(form.get(), boxRows());

    ThaiTextBox* box(const char* name) const { return controls.get<ThaiTextBox>(QString::fromLatin1(name)); }
    std::map<QString, std::map<QString, QVariant>> states() const {
        std::map<QString, std::map<QString, QVariant>> all;
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) all[name] = stateOf(*box(name));
        return all;
    }
};

// A window's boxes outlive it for the next window built: whatever the user and the window
// did to them, the next window gets them as new boxes are, and nothing of the old one
// reaches it.
TEST(TextBoxPool, ABoxKeptFromAGoneWindowIsBuiltAsANewOne) {
    auto first = std::make_unique<Build>();
    const auto asNew = first->states();
    QSet<ThaiTextBox*> firstBoxes;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) firstBoxes.insert(first->box(name));

    int heardByTheOldWindow = 0;
    bool sawItGo = false;
    ThaiTextBox* watched = first->box("Text1");
    QObject::connect(watched, &QObject::destroyed, [&sawItGo] { sawItGo = true; });
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) {
        ThaiTextBox* box = first->box(name);
        QObject::connect(box, &QLineEdit::textChanged, [&heardByTheOldWindow] { ++heardByTheOldWindow; });
        QObject::connect(box, &QLineEdit::editingFinished, [&heardByTheOldWindow] { ++heardByTheOldWindow; });
        QObject::connect(box, &QLineEdit::returnPressed, [&heardByTheOldWindow] { ++heardByTheOldWindow; });
        box->setEnabled(true);
        box->setVisible(true);
        box->setText("typed over");
        box->setSelection(1, 3);
        box->setReadOnly(true);
        box->setMaxLength(4);
        box->setAlignment(Qt::AlignRight);
        box->setValidator(new QIntValidator(box));
        box->setPlaceholderText("p");
        box->setEchoMode(QLineEdit::Password);
        box->setInputMask("");
        box->setFrame(!box->hasFrame());
        box->setFont(screenFont(kDefaultScreenFamily, 14, true));
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, Qt::yellow);
        box->setPalette(palette);
        box->setTextMargins(0, 3, 0, 3);
        box->setToolTip("old");
        box->setObjectName("old");
    }
    first->form->show();
    QTest::keyClicks(first->box("Text1"), "99");
    first->box("Text2")->setVisible(false);
    first->box("Text1")->setEnabled(false);
    first.reset();
    const int heardBefore = heardByTheOldWindow;

    const Build second;
    int reused = 0;
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) reused += firstBoxes.contains(second.box(name));
    EXPECT_EQ(reused, 5) << "the second window should be built of the first one's boxes";

    const auto again = second.states();
    for (const auto& [name, state] : asNew) {
        for (const auto& [what, value] : state)
            EXPECT_EQ(again.at(name).at(what), value) << name.toStdString() << " " << what.toStdString();
    }

    second.box("Text1")->setText("new");
    QTest::keyClick(second.box("Text2"), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(second.box("Text2"), Qt::Key_Return);
    EXPECT_EQ(heardByTheOldWindow, heardBefore);
    EXPECT_EQ(second.box("Text2")->text(), QString::fromUtf8("คอนกรีต"));

    // Shown, the hidden row stays hidden and every other box shows, as in a new window.
    second.form->show();
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) EXPECT_TRUE(second.box(name)->isVisible()) << name;
    EXPECT_FALSE(second.box("Text5")->isVisible());

    // What watched for a box's going still does.
    delete watched;
    EXPECT_TRUE(sawItGo);
}

// A box put into a window already on the screen waits to be shown, as a new one does.
TEST(TextBoxPool, ABoxTakenIntoAShownWindowIsNotShownAtOnce) {
    QSet<ThaiTextBox*> kept;
    {
        const Build gone;
        gone.form->show();
        for (const char* name : {"Text1", "Text2", "Text3", "Text4", "Text5"}) kept.insert(gone.box(name));
    }
    FormWindow shown(QStringLiteral("w"), 3000, 1500);
    shown.show();
    const std::vector<ControlRow> rows{ControlRow::textBox("Text1", {150, 150, 1500, 255})};
    auto* taken = buildControls(&shown, rows).get<ThaiTextBox>("Text1");
    ASSERT_TRUE(kept.contains(taken));
    const auto fresh = std::make_unique<ThaiTextBox>(&shown);
    EXPECT_EQ(taken->isVisible(), fresh->isVisible());
    EXPECT_EQ(taken->isHidden(), fresh->isHidden());
}

} // namespace
} // namespace vantor
