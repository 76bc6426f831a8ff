/*
 * Tests the take-off window as a user meets it: its opening state, tab order and stacking, the
 * exit prompt, reopening, the windows it opens, the value pickers, and how the background captions
 * sit against the controls. The TakeoffWindow fixture opens the window through the registry and
 * drives it with real mouse and key events. Each test queues answers and file names in the test
 * context's dialogs before the click that asks, then reads the recorded calls back. A Snapshot of
 * control states and the background picture lets a test show that an action changed nothing. Some
 * layout tests save the window as a picture in the output folder.
 */
#include "LabelInk.h"
#include "PictureRules.h"
#include "TestContext.h"
#include "takeoff/TakeoffWindowFixture.h"
#include "common/ConfirmPrompt.h"
#include "platform/forms/FormLabel.h"
#include "platform/forms/Twips.h"
#include "takeoff/KARV1B.h"
#include "takeoff/StructureTypes.h"
#include "takeoff/TakeoffBackground.h"
#include "takeoff/TakeoffLayout.h"
#include "takeoff/ValuePickers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

// Readable failures for texts.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace vantor {
namespace {

// Builds a QString from a UTF-8 literal, so the Thai captions and prompts in the tables below
// compare exactly.
QString u(const char* text) { return QString::fromUtf8(text); }

// Everything the controls show, to compare two states of the window.
struct Snapshot {
    // One entry per control, as test::controlStates reports it, so any change in text, visibility
    // or enabling shows up here.
    QStringList lines;
    // Stays a null image when the form has no Picture1 label; two null images compare equal.
    QImage picture;
    // The defaulted comparison needs both members equal, so a change to a control or to the
    // picture makes two snapshots differ.
    bool operator==(const Snapshot&) const = default;
};

// Takes the control states first, then copies Picture1's pixmap only if that label exists.
Snapshot snapshot(QWidget* form) {
    Snapshot s{test::controlStates(form), {}};
    if (auto* picture = form->findChild<QLabel*>(u("Picture1"))) s.picture = picture->pixmap().toImage();
    return s;
}

// Fixture whose helpers go through the mouse, so the window's own event routing chooses the
// handler.
class TakeoffWindow : public test::TakeoffWindowFixture {
protected:
    // The default point (4, 4) lies just inside a label's top-left corner, where its text starts.
    void clickLabel(const char* name, QPoint at = QPoint(4, 4)) {
        QTest::mouseClick(get<QLabel>(u(name)), Qt::LeftButton, {}, at);
    }
    QListWidget* list(const char* name) { return get<QListWidget>(u(name)); }
    // Scrolls before clicking: an item outside the view has a rectangle outside the viewport, and
    // the click would miss it. The click goes to the viewport, which receives the list's mouse
    // events.
    void clickItem(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    }
};

// ---- the window as designed ---------------------------------------------------------------

TEST_F(TakeoffWindow, OpensWithTheDesignState) {
    EXPECT_EQ(w->form()->windowTitle(), u("โปรแกรมถอดแบบโครงสร้าง คสล. KARV-01C(PART 1 OF 3)"));
    // The design size in twips divided by 15: 9480 / 15 = 632 and 6795 / 15 = 453.
    EXPECT_EQ(w->form()->size(), QSize(632, 453));  // 9480 x 6795 twips
    // No structure type is chosen until a type button is pressed.
    EXPECT_EQ(w->state().StructureType, NoStructure);

    // Each box's name and the text it opens with.
    const std::vector<std::pair<const char*, const char*>> boxes{
        {"Text11", "?"}, {"Text1", "0.20"}, {"Text2", "0.40"}, {"Text3", "4.00"}, {"Text4", "1"},
        {"Text5", "4"}, {"Text6", "12"}, {"Text7", "2"}, {"Text8", "15"}, {"Text9", "0.15"}, {"Text10", "6"},
        {"Text13", "0"}, {"Text14", "0"}, {"Text15", "0"}, {"Text31", "0"}};
    for (const auto& [name, text] : boxes) {
        EXPECT_EQ(w->text(u(name)), u(text)) << name;
        EXPECT_TRUE(w->isVisible(u(name))) << name;
        // Only the three bar-size boxes are disabled; they are filled through their pickers.
        const bool barSize = u(name) == "Text6" || u(name) == "Text8" || u(name) == "Text10";
        EXPECT_EQ(get(u(name))->isEnabled(), !barSize) << name;
    }
    const std::vector<std::pair<const char*, const char*>> prompts{
        {"Label11", "ชื่อ"}, {"Label1", "กว้าง(ม.)"}, {"Label2", "ลึก(ม.)"}, {"Label3", "ยาว(ม.)"},
        {"Label4", "จํานวน"}, {"Label5", "จํานวนเส้นเหล็กนอน"}, {"Label6", "ขนาดเหล็กนอน(มม.)"},
        {"Label7", "จํานวนเส้นเหล็กเสริม"}, {"Label8", "ขนาดเหล็กเสริม(มม.)"}, {"Label9", "ระยะปลอก(ม.)"},
        {"Label10", "ขนาดเหล็กปลอก(มม.)"}, {"Label57", "คอนกรีตหยาบหนา(ม.)"}, {"Label58", "ทรายหยาบหนา(ม.)"},
        {"Label59", "จำนวนเข็ม(ต้น)/ 1 หลุม"}, {"Label44", "ขุดดินลึก"},
        {"Label63", "เหล็กไม่ได้คิดเผื่อเศษ"}};
    for (const auto& [name, caption] : prompts) EXPECT_EQ(w->caption(u(name)), u(caption)) << name;
    // The three bar-size prompts tell the user that clicking them changes the bar size.
    for (const char* name : {"Label6", "Label8", "Label10"})
        EXPECT_EQ(get(u(name))->toolTip(), u("กดเพื่อเปลี่ยนขนาดเหล็ก")) << name;

    // Every result and summary label starts at "0".
    for (const char* name : {"Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label45", "Label13",
                             "Label12", "Label55", "Label54", "Label56", "Label20", "Label29", "Label46", "Label48",
                             "Label34", "Label43", "Label60", "Label62", "Label33", "Label30", "Label51", "Label31",
                             "Label52", "Label32", "Label53", "Label50", "Label49"})
        EXPECT_EQ(w->caption(u(name)), u("0")) << name;

    // Buttons: all shown and enabled but the add button, which hides until a calculation.
    for (const char* name : {"Command1", "Command3", "Command5", "Command6", "Command7", "Command8", "Command9",
                             "Command11", "Command12", "Command13", "Command14", "Command15", "Command16",
                             "Command17", "Command18", "Command19", "Command25"}) {
        EXPECT_TRUE(w->isVisible(u(name))) << name;
        EXPECT_TRUE(get(u(name))->isEnabled()) << name;
    }
    // The add button stays hidden until a calculation shows it.
    EXPECT_FALSE(w->isVisible("Command2"));
    EXPECT_EQ(w->caption("Command1"), u("คำนวณ"));
    EXPECT_EQ(get("Command1")->toolTip(), u("คำนวณถอดแบบ"));
    EXPECT_EQ(get("Command8")->toolTip(), u("ออกจากโปรแกรม"));

    // Each picker's list starts hidden with nothing selected, and holds exactly the items of the
    // design table, in order.
    for (const ValuePickerDesign& picker : ValuePickers()) {
        QListWidget* pickerList = list(picker.list);
        EXPECT_FALSE(w->isVisible(u(picker.list))) << picker.list;
        EXPECT_TRUE(pickerList->selectedItems().isEmpty()) << picker.list;
        QStringList items;
        for (int i = 0; i < pickerList->count(); ++i) items << pickerList->item(i)->text();
        EXPECT_EQ(items, picker.items) << picker.list;
    }
    // Command1 holds the focus when the window opens.
    EXPECT_EQ(w->form()->focusWidget(), get("Command1"));
}

TEST_F(TakeoffWindow, TabVisitsTheShownControlsInDesignOrder) {
    // The expected chain starts after Command1, which is where the walk begins and ends.
    QStringList expected{"Command1", "Command3", "Command5", "Command6", "Command7", "Command8", "Command9"};
    // Adds Command11 to Command19.
    for (int i = 11; i <= 19; ++i) expected << QStringLiteral("Command%1").arg(i);
    // The bar-size boxes are disabled, the lists and panels hidden.
    expected << "Text1" << "Text2" << "Text3" << "Text4" << "Text5" << "Text7" << "Text9" << "Text11" << "Text13"
             << "Text14" << "Text15" << "Picture1" << "Text31" << "Command25";
    // Command26 is expected only if the form has it, so the test holds either way.
    if (test::control<QWidget>(w->form(), u("Command26"))) expected << "Command26";

    QWidget* focus = w->form()->focusWidget();
    ASSERT_NE(focus, nullptr);
    QStringList visited{focus->objectName()};
    // At most 80 presses, so a chain that never returns to Command1 fails instead of looping
    // forever; reaching Command1 again closes the cycle.
    for (int step = 0; step < 80; ++step) {
        QTest::keyClick(focus, Qt::Key_Tab);
        focus = w->form()->focusWidget();
        ASSERT_NE(focus, nullptr);
        if (focus->objectName() == u("Command1")) break;
        visited << focus->objectName();
    }
    EXPECT_EQ(visited, expected);
}

// Checks that panels and pop-up lists lie above the controls they cover.
TEST_F(TakeoffWindow, PanelsAndPopUpsStackAsDesigned) {
    // Raised bottom-up, so a later sibling lies above an earlier one.
    const QObjectList order = w->form()->children();
    // A sibling's place in the parent's children list is its stacking order, since raising a
    // widget moves it to the end of that list.
    auto index = [&](const char* name) { return order.indexOf(test::control<QWidget>(w->form(), u(name))); };
    const std::vector<const char*> bottomUp{"Label1", "List5", "Command8", "Text1", "Picture1", "List1", "List2",
                                            "List3", "List4", "List6", "Text31", "Frame2", "Frame1",
                                            "Command25", "Frame4", "Frame3"};
    // Each pair in turn must rise, so the whole list is strictly bottom-up.
    for (std::size_t i = 1; i < bottomUp.size(); ++i)
        EXPECT_LT(index(bottomUp[i - 1]), index(bottomUp[i])) << bottomUp[i - 1] << " under " << bottomUp[i];
}

// ---- leaving, reopening --------------------------------------------------------------------

TEST_F(TakeoffWindow, ExitAsksAndCancelKeepsEverything) {
    // Chooses a type, edits a box and opens a list, so there is state for the cancel to keep.
    click("Command16");
    w->setText("Text1", u("2.5"));
    clickLabel("Label2");
    const Snapshot before = snapshot(w->form());

    // The queued false answers the exit confirmation that the next click raises.
    t.dialogs.answers.push_back(false);
    click("Command8");
    // Lets any queued close run before the checks.
    test::processEvents();

    ASSERT_EQ(t.dialogs.calls.size(), 1u);
    EXPECT_EQ(t.dialogs.calls[0].kind, u("confirm"));
    EXPECT_EQ(t.dialogs.calls[0].text, prompts::kExitTakeoff.prompt);
    EXPECT_EQ(t.dialogs.calls[0].title, prompts::kExitTakeoff.title);
    ASSERT_TRUE(w->isLoaded());
    // Cancelling must leave every control and the picture as they were.
    EXPECT_EQ(snapshot(w->form()), before);
}

TEST_F(TakeoffWindow, ExitWithOkClosesAndTitleBarCloseAsksNothing) {
    t.dialogs.answers.push_back(true);
    click("Command8");
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
    // A closed window no longer lists its controls.
    EXPECT_FALSE(w->controls().contains(u("Command1")));

    // Reopens through the fixture; closing from the title bar then asks no question, so the count
    // stays at the single exit-button call.
    open();
    w->form()->close();
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
    EXPECT_EQ(t.dialogs.calls.size(), 1u);  // only the exit button asked
}

// Reopening shows the design again but keeps the window's state and instance.
TEST_F(TakeoffWindow, ReopeningRestoresTheDesignAndKeepsTheState) {
    const Snapshot design = snapshot(w->form());

    // Change what the controls show, and what the window keeps.
    click("Command15");
    w->setText("Text11", u("S1"));
    clickLabel("Label6");
    clickItem(list("List2"), 8);
    clickLabel("Label1");
    w->setVisible("Command2", true);
    w->setCaption("Label14", u("25"));
    w->setCaption("Label63", u("x"));
    // Sets a summary total directly, to see it survive the close.
    w->state().Summary.ConcreteTotal = 7.5;
    // Guards the test: the changes above must show, or the later equality proves nothing.
    ASSERT_NE(snapshot(w->form()), design);

    // Either way of closing.
    for (bool titleBar : {false, true}) {
        SCOPED_TRACE(titleBar ? "title bar" : "exit button");
        if (titleBar) {
            w->form()->close();
        } else {
            t.dialogs.answers.push_back(true);
            click("Command8");
        }
        test::processEvents();
        ASSERT_FALSE(w->isLoaded());
        open();
        // Every control and the picture are back as designed.
        EXPECT_EQ(snapshot(w->form()), design);
        EXPECT_EQ(w->state().StructureType, Slab);
        EXPECT_EQ(w->state().Summary.ConcreteTotal.value(), 7.5);
        // The registry still hands out the same object, so the state is kept in that one instance.
        EXPECT_EQ(t.context.windows.instanceAs<KARV1B>(WindowKind::KARV1B), w);  // the one instance
    }
}

// ---- the other windows, open and save ---------------------------------------------------------

TEST_F(TakeoffWindow, CatalogueAndCalculatorOpenBesideTheWindow) {
    // Command5 and Command9 open the catalogue and the calculator windows.
    click("Command5");
    click("Command9");
    for (WindowKind kind : {WindowKind::cata, WindowKind::fcal}) {
        ASSERT_NE(t.context.windows.instance(kind), nullptr);
        EXPECT_TRUE(t.context.windows.instance(kind)->isLoaded());
    }
    EXPECT_TRUE(w->isLoaded());
    // Neither opens a dialog, and the take-off window stays open.
    EXPECT_TRUE(t.dialogs.calls.empty());
}

// Command13 chooses the ground-beam type; opening and saving must leave it and every control
// unchanged.
TEST_F(TakeoffWindow, OpenAndSaveShowTheDialogsAndUseNothing) {
    click("Command13");
    const Snapshot before = snapshot(w->form());
    // The file is removed first, so its absence at the end shows the save wrote nothing.
    const QString chosen = test::outputPath(u("chosen-by-save.EST"));
    QFile::remove(chosen);

    // Queued names are handed to the file dialogs in order: the first open, the save, then the
    // second open.
    t.dialogs.files.push_back(test::outputPath(u("chosen-by-open.EST")));
    click("Command11");
    t.dialogs.files.push_back(chosen);
    click("Command19");
    t.dialogs.files.push_back(QString());  // cancelled
    click("Command11");

    // The third call is the second open; only the first two kinds are checked.
    ASSERT_EQ(t.dialogs.calls.size(), 3u);
    EXPECT_EQ(t.dialogs.calls[0].kind, u("open"));
    EXPECT_EQ(t.dialogs.calls[1].kind, u("save"));
    // Every dialog filters for the same two spellings of the extension.
    for (const auto& call : t.dialogs.calls) EXPECT_EQ(call.text, u("*.EST *.est"));
    EXPECT_EQ(snapshot(w->form()), before);
    EXPECT_EQ(w->state().StructureType, GroundBeam);
    EXPECT_FALSE(QFile::exists(chosen));
}

// ---- value pickers ---------------------------------------------------------------------------

TEST(ValuePickerTable, ListsAndTheTextsTheyWrite) {
    // Each case holds a list, a row, the text the list shows and the text a choice writes into its
    // box.
    struct Case {
        const char* list;
        int row;
        const char* item;
        const char* written;
    };
    // The shown item and the written text can differ: List5 row 0 shows "0.10" and writes "0.1",
    // and List2 row 0 shows "6 mm." and writes "6".
    const std::vector<Case> cases{
        {"List5", 0, "0.10", "0.1"},     {"List5", 2, "0.20", "0.2"},      {"List5", 14, "0.80", "0.8"},
        {"List1", 5, "0.35", "0.35"},    {"List2", 0, "6 mm.", "6"},       {"List3", 4, "15 mm.", "15"},
        {"List4", 12, "40 mm.", "40"},   {"List6", 0, "ไม่มีเข็ม", "0"},   {"List6", 1, "1 ต้น", "1"},
        {"List6", 20, "20 ต้น", "20"}};
    for (const Case& c : cases) {
        const ValuePickerDesign* picker = findPickerByList(u(c.list));
        ASSERT_NE(picker, nullptr) << c.list;
        EXPECT_EQ(picker->items.value(c.row), u(c.item)) << c.list << " " << c.row;
        // pickedText gives the written text as an optional, empty for a row the picker lacks.
        EXPECT_EQ(pickedText(*picker, c.row), std::optional<QString>(u(c.written))) << c.list << " " << c.row;
    }
    // Each list's item count, which the written texts must match one for one.
    const std::vector<std::pair<const char*, int>> counts{{"List5", 15}, {"List1", 15}, {"List2", 13},
                                                          {"List3", 13}, {"List4", 13}, {"List6", 21}};
    for (const auto& [name, count] : counts) {
        const ValuePickerDesign& picker = *findPickerByList(u(name));
        EXPECT_EQ(picker.items.size(), count) << name;
        EXPECT_EQ(picker.texts.size(), count) << name;
        // Rows just outside the range, -1 and count, give no text.
        EXPECT_EQ(pickedText(picker, -1), std::nullopt) << name;
        EXPECT_EQ(pickedText(picker, count), std::nullopt) << name;
    }
    // Label59's picker writes Text15; Label3 opens no picker.
    EXPECT_EQ(findPickerByLabel(u("Label59"))->box, std::string("Text15"));
    EXPECT_EQ(findPickerByLabel(u("Label3")), nullptr);
}

// Showing a list writes nothing, and a choice writes the box and hides the list.
TEST_F(TakeoffWindow, LabelShowsItsListAndAChoiceFillsTheBox) {
    struct Case {
        const char* label;
        const char* list;
        const char* box;
        int row;
        const char* written;
    };
    const std::vector<Case> cases{{"Label1", "List5", "Text1", 0, "0.1"},   {"Label2", "List1", "Text2", 14, "0.8"},
                                  {"Label6", "List2", "Text6", 12, "40"},   {"Label8", "List3", "Text8", 4, "15"},
                                  {"Label10", "List4", "Text10", 12, "40"}, {"Label59", "List6", "Text15", 0, "0"},
                                  {"Label59", "List6", "Text15", 20, "20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // A marker text, so that a write when the list opens would show.
        w->setText(u(c.box), u("typed 9"));
        clickLabel(c.label);
        ASSERT_TRUE(w->isVisible(u(c.list)));
        EXPECT_EQ(w->text(u(c.box)), u("typed 9"));  // showing the list writes nothing
        clickItem(list(c.list), c.row);
        EXPECT_EQ(w->text(u(c.box)), u(c.written));
        EXPECT_FALSE(w->isVisible(u(c.list)));
    }
}

// Moving focus into a list makes an item current without choosing it; a key press chooses.
TEST_F(TakeoffWindow, FocusAloneChoosesNothingTheKeyboardDoes) {
    clickLabel("Label1");
    QListWidget* dimensions = list("List5");
    // Records every move of the current row.
    QSignalSpy currentMoves(dimensions, &QListWidget::currentRowChanged);
    dimensions->setFocus(Qt::TabFocusReason);
    QApplication::sendPostedEvents();
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus-in is also sent by hand, so the list reacts to focus whatever the offscreen
    // platform delivered.
    QApplication::sendEvent(dimensions, &focusIn);
    ASSERT_FALSE(currentMoves.isEmpty());  // the focus made an item current ...
    // Text1 keeps its design value although an item became current.
    EXPECT_EQ(w->text("Text1"), u("0.20"));  // ... which is no choice
    EXPECT_TRUE(w->isVisible("List5"));

    // Down selects the next row, which counts as a choice: Text1 gets that row's written text and
    // the list closes.
    QTest::keyClick(dimensions, Qt::Key_Down);
    ASSERT_FALSE(dimensions->selectedItems().isEmpty());
    EXPECT_EQ(w->text("Text1"), findPickerByList(u("List5"))->texts.value(dimensions->currentRow()));
    EXPECT_FALSE(w->isVisible("List5"));
}

TEST_F(TakeoffWindow, AChoiceWithoutASelectedItemDoesNothing) {
    clickLabel("Label59");
    // Called without a selected item; Text15 keeps "0" and List6 stays shown.
    w->List6_Click();
    EXPECT_EQ(w->text("Text15"), u("0"));
    EXPECT_TRUE(w->isVisible("List6"));
}

TEST_F(TakeoffWindow, ListsStayOpenTogetherAndTheSelectedItemCanBeChosenAgain) {
    // Opening a second list leaves the first shown, and a second click on Label2 does not hide
    // List1.
    clickLabel("Label1");
    clickLabel("Label2");
    clickLabel("Label2");
    EXPECT_TRUE(w->isVisible("List5"));
    EXPECT_TRUE(w->isVisible("List1"));
    // Row 3 of List1 is "0.25"; choosing it closes only List1.
    clickItem(list("List1"), 3);
    EXPECT_TRUE(w->isVisible("List5"));
    EXPECT_FALSE(w->isVisible("List1"));

    // The list keeps its item; choosing it again writes it again.
    w->setText("Text2", u("1.5"));
    clickLabel("Label2");
    // The list still holds the earlier selection when shown again.
    EXPECT_EQ(list("List1")->selectedItems().value(0)->text(), u("0.25"));
    clickItem(list("List1"), 3);
    EXPECT_EQ(w->text("Text2"), u("0.25"));
    EXPECT_FALSE(w->isVisible("List1"));
}

TEST_F(TakeoffWindow, ABlankedPromptStillOpensItsListForTheHiddenBox) {
    // The hidden box and blank prompt make this the case to test.
    click("Command15");  // slab: row 10's prompt is empty and its box hidden
    ASSERT_EQ(w->caption("Label10"), QString());
    ASSERT_FALSE(w->isVisible("Text10"));
    // The design area is 1500 x 210 twips, 100 x 14 pixels, and the point lies inside it though
    // the label shows no text.
    clickLabel("Label10", QPoint(90, 6));  // inside the 1500 x 210 design area
    ASSERT_TRUE(w->isVisible("List4"));
    clickItem(list("List4"), 12);
    EXPECT_EQ(w->text("Text10"), u("40"));
    // The pick is written though the box stays hidden.
    EXPECT_FALSE(w->isVisible("Text10"));

    // Command12's default for the box replaces the picked 40 with 6.
    click("Command12");  // a type overwrites the pick with its default
    EXPECT_EQ(w->text("Text10"), u("6"));
}

// ---- the background picture --------------------------------------------------------------------

// What a control covers: a label's glyphs (labels of neighbouring rows overlap a little
// in their blank margins), any other control's whole place.
QRect inkOf(const QWidget* control) {
    // A text label without a pixmap counts only its glyphs: tightBoundingRect is measured from the
    // baseline, so it is moved down by the ascent from the label's top.
    if (auto* label = qobject_cast<const QLabel*>(control); label && label->pixmap().isNull()) {
        const QFontMetrics metrics(label->font());
        return metrics.tightBoundingRect(label->text()).translated(label->x(), label->y() + metrics.ascent());
    }
    // Any other control counts by its full geometry.
    return control->geometry();
}

// Every value label shows its whole text for long values: inside its container, not cut,
// and no sibling over or under it (the price grid beneath the price panel's labels is what
// they stand on). The price panel is saved as a picture, to be looked at.
TEST_F(TakeoffWindow, LongValuesShowWhole) {
    // At start the value labels are those showing "0".
    QList<QLabel*> values;
    for (FormLabel* label : w->form()->findChildren<FormLabel*>())
        if (label->text() == u("0")) values << label;
    ASSERT_FALSE(values.isEmpty());
    // Strips the five letters of "Label"; Label105 to Label126 get the longest amount text, e.g.
    // "Label110" gives 110.
    auto amountNumber = [](const QString& name) {
        const int number = name.mid(5).toInt();
        return number >= 105 && number <= 126;
    };
    for (QLabel* label : values) {
        const QString name = label->objectName();
        // The three bar-size labels get two digits, "40"; the others get long numbers.
        const bool barSize = name == u("Label14") || name == u("Label15") || name == u("Label16");
        static_cast<FormLabel*>(label)->setCaption(barSize ? u("40") : amountNumber(name) ? u("123456.7891") : u("108.25164"));
    }
    // Each value label must lie wholly inside its parent's rectangle.
    for (QLabel* label : values)
        EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()))
            << label->objectName().toStdString() << " leaves its container";
    test::expectCaptionsShowWhole(values, "long values");
    // Shows the price panel so the saved picture includes it.
    w->setVisible("Frame4", true);
    w->form()->grab().save(test::outputPath(u("takeoff-prices-long.png")));
}

// The price grid's column heads keep off their cells' lines: next to every rule of the
// head row lies a pixel of the row's fill.
TEST_F(TakeoffWindow, PriceGridHeadsKeepOffTheirCellsLines) {
    // Shows the price panel before its grid picture is read.
    w->setVisible("Frame4", true);
    // Converted to RGB32 so each pixel compares exactly with the two colours below.
    const QImage grid = get<QLabel>(u("Image1"))->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(grid.isNull());
    const QRgb rule = qRgb(96, 64, 32), fill = qRgb(255, 240, 200);
    // The head row: between the table's first two rules across its width, right of its left
    // rule.
    int left = 0;
    while (left < grid.width() && grid.pixel(left, grid.height() / 2) != rule) ++left;
    // A rule pixel on the middle row marks the table's left rule.
    ASSERT_LT(left, grid.width());
    // A row is a horizontal rule if more than 90% of the pixels from left onwards have the rule
    // colour; with width 400 and left 10 that is over 351 pixels.
    auto ruledAcross = [&](int y) {
        int ruled = 0;
        for (int x = left; x < grid.width(); ++x) ruled += grid.pixel(x, y) == rule;
        return ruled > (grid.width() - left) * 9 / 10;
    };
    // Keeps the first two such rows from the top, which bound the head row.
    std::vector<int> across;
    for (int y = 0; y < grid.height() && across.size() < 2; ++y)
        if (ruledAcross(y)) across.push_back(y);
    ASSERT_EQ(across.size(), 2u);
    // The head row's inside, one pixel in from each rule.
    const int top = across[0] + 1, bottom = across[1] - 1;
    // Needs more than 10 pixels between them, or the table has no head row at its top.
    ASSERT_GT(bottom - top, 10) << "no head row at the table's top";
    const int middle = (top + bottom) / 2;
    // Vertical rules are columns with the rule colour on both the middle and the top rows of the
    // head.
    std::vector<int> rules;
    for (int x = left; x < grid.width(); ++x)
        if (grid.pixel(x, middle) == rule && grid.pixel(x, top) == rule) rules.push_back(x);
    // The table's left rule and the six between its columns; the picture's right edge
    // closes the last column.
    ASSERT_EQ(rules.size(), 7u) << ::testing::PrintToString(rules);
    // The picture's width serves as a last rule, so the last column's inside is checked too.
    rules.push_back(grid.width());
    for (int y = top; y <= bottom; ++y)
        for (int x : rules) {
            // Left of the table's left rule lies outside the table, so only later rules are
            // checked there.
            if (x > left) {
                EXPECT_EQ(grid.pixel(x - 1, y), fill) << "ink left of the rule at " << x << ", row " << y;
            }
            // Skips the right side of the added edge, which lies outside the picture.
            if (x < rules.back()) {
                EXPECT_EQ(grid.pixel(x + 1, y), fill) << "ink right of the rule at " << x << ", row " << y;
            }
        }
    // The head's first and last inner rows must be fill everywhere between the vertical rules.
    for (int x = left + 1; x < rules.back(); ++x) {
        if (std::find(rules.begin(), rules.end(), x) != rules.end()) continue;
        EXPECT_EQ(grid.pixel(x, top), fill) << "ink under the top rule at " << x;
        EXPECT_EQ(grid.pixel(x, bottom), fill) << "ink over the rule under the heads at " << x;
    }
}

// Each type's prompts and boxes stand inside the input area's drawn panel, off its border.
TEST_F(TakeoffWindow, InputAreaKeepsInsideItsPanel) {
    // Shrunk by a pixel on each side, so a control touching the border fails.
    const QRectF area = takeoffInputArea().adjusted(1, 1, -1, -1);
    QStringList names{u("Label11"), u("Text11")};
    for (const char* prompt : kRowPrompts) names << u(prompt);
    for (const char* box : kRowBoxes) names << u(box);
    for (const FootingGroupRow& row : kFootingGroup) names << u(row.prompt) << u(row.box);
    // Command12 to Command18 each choose a type, which rearranges the prompts and boxes.
    for (int i = 12; i <= 18; ++i) {
        get<QAbstractButton>(QStringLiteral("Command%1").arg(i))->click();
        for (const QString& name : names) {
            QWidget* control = get<QWidget>(name);
            auto* label = qobject_cast<QLabel*>(control);
            // Hidden controls and blanked prompts are not drawn, so they are skipped.
            if (control->isHidden() || (label && label->text().isEmpty())) continue;
            EXPECT_TRUE(area.contains(QRectF(inkOf(control))))
                << "type " << i << ": " << name.toStdString() << " crosses the input panel's border";
        }
    }
}

// A caption that names a value stands against the label as the window placed it: ending just
// left of it on its baseline, or over its left end. Captions and labels take their places
// from one table, so moving a label moves its caption.
TEST_F(TakeoffWindow, EachValueCaptionStandsAgainstItsLabel) {
    // Collects the labels that have captions, to check some must-have ones at the end.
    QStringList named;
    for (const PictureCaption& caption : takeoffCaptions()) {
        // Captions not tied to a control have no label to stand against.
        if (caption.control.isEmpty()) continue;
        named << caption.control;
        const QRect label = get<QWidget>(caption.control)->geometry();
        const QRectF box = caption.bounds();
        // Before: the caption ends at most 8 pixels left of the label, with its baseline within
        // the label's height.
        const bool before = box.right() <= label.left() && box.right() >= label.left() - 8 &&
                            caption.origin.y() > label.top() && caption.origin.y() < label.bottom();
        // Above: left ends within 2 pixels, and the caption's bottom between 10 pixels above the
        // label's top and 2 pixels inside it.
        const bool above = std::abs(box.left() - label.left()) <= 2 && box.bottom() <= label.top() + 2 &&
                           box.bottom() >= label.top() - 10;
        EXPECT_TRUE(before || above) << caption.text.toStdString() << " at " << box.x() << "," << box.y()
                                     << " for " << caption.control.toStdString() << " at " << label.x() << ","
                                     << label.y();
    }
    // These value labels must each have a caption.
    for (const char* name : {"Label30", "Label33", "Label49", "Label20", "Label34", "Label14", "Label17", "Label56"})
        EXPECT_TRUE(named.contains(u(name))) << name;
}

// No static caption may lie under a control or a value, whatever the values show. The
// window is saved as a picture at start and after each type button, to be looked at.
TEST_F(TakeoffWindow, CaptionsKeepClearOfEveryControlAndValue) {
    const std::vector<PictureCaption> captions = takeoffCaptions();
    ASSERT_FALSE(captions.empty());
    const QRect client = w->form()->rect();
    // Each caption lies inside the client area, and each pair of captions is compared once for
    // overlap.
    for (std::size_t i = 0; i < captions.size(); ++i) {
        EXPECT_TRUE(client.contains(captions[i].bounds().toAlignedRect())) << captions[i].text.toStdString();
        for (std::size_t j = i + 1; j < captions.size(); ++j)
            EXPECT_FALSE(captions[i].bounds().intersects(captions[j].bounds()))
                << captions[i].text.toStdString() << " / " << captions[j].text.toStdString();
    }

    // Saves the window, then checks every direct child but the panels against every caption.
    auto check = [&](const QString& state) {
        w->form()->grab().save(test::outputPath(u("takeoff-") + state + u(".png")));
        for (QWidget* widget : w->form()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (widget->objectName().startsWith(u("Frame"))) continue;  // panels cover by design
            for (const PictureCaption& caption : captions)
                EXPECT_FALSE(caption.bounds().intersects(QRectF(widget->geometry())))
                    << state.toStdString() << ": " << caption.text.toStdString() << " under "
                    << widget->objectName().toStdString();
        }
    };
    // Long values in every result and summary label; bar sizes have two digits.
    for (FormLabel* label : w->form()->findChildren<FormLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->text() != u("0")) continue;
        const QString name = label->objectName();
        label->setCaption(name == u("Label14") || name == u("Label15") || name == u("Label16") ? u("40")
                                                                                                : u("12345.678"));
    }
    // The add button is shown, so its place is checked too.
    w->setVisible("Command2", true);
    check(u("start"));
    // Each type button changes which controls show, so every type is checked and saved.
    for (int i = 12; i <= 18; ++i) {
        get<QAbstractButton>(QStringLiteral("Command%1").arg(i))->click();
        check(QStringLiteral("type-%1").arg(i));
    }
}

// No edge of the background's areas and no rule of the price panel's grid runs through a
// caption's ink.
TEST(TakeoffPictures, NoRuleCrossesACaption) {
    // Checks the background's area edges against its captions at the full take-off size.
    test::expectNoRuleCrossesACaption(twipsSize(kTakeoffWidth, kTakeoffHeight), paintTakeoffRules, takeoffCaptions(),
                                      "take-off background");
    // The price grid's picture box shows it two pixels inside its edge.
    const QSize grid = twipsSize(7335, 6315) - QSize(4, 4);
    const QRectF box(QPointF(0, 0), grid);
    // The price grid's rules and captions are laid out in the same box, so both are measured
    // alike.
    test::expectNoRuleCrossesACaption(grid, [&box](QPainter& p) { paintPriceGridRules(p, box); },
                                      priceGridCaptions(box), "price grid");
}

} // namespace
} // namespace vantor
