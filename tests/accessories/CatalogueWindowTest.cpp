#include "LabelInk.h"
#include "WindowFixture.h"

#include "accessories/CatalogueContent.h"
#include "accessories/cata.h"
#include "platform/forms/Twips.h"

#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace vantor {
namespace {

struct CataWindow : test::WindowFixture<cata, WindowKind::cata> {
    // The buttons of the bottom row, left to right.
    std::vector<QToolButton*> buttonsLeftToRight() {
        auto buttons = w->form()->findChildren<QToolButton*>();
        std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
        return {buttons.begin(), buttons.end()};
    }

    // The picture and the three lines on show are those of the entry, whole.
    void expectShown(const CatalogueEntry& entry, const std::string& what) {
        auto* image = get<QLabel>("Image1");
        EXPECT_EQ(image->geometry(), QRect(QPoint(8, 8), twipsSize(entry.widthTwips, entry.heightTwips))) << what;
        EXPECT_EQ(image->pixmap().size(), twipsSize(entry.widthTwips, entry.heightTwips)) << what;
        for (int line = 0; line < 3; ++line)
            EXPECT_EQ(text(QStringLiteral("Label%1").arg(line + 1)), entry.lines[line]) << what << " line " << line + 1;
    }
};

TEST_F(CataWindow, OpensOnTheIntroduction) {
    EXPECT_EQ(w->form()->windowTitle(), "SOFTWARE ");
    EXPECT_EQ(w->form()->size(), twipsSize(7485, 5115));
    expectShown(CatalogueIntroduction(), "introduction");
    for (int entry = 1; entry <= kCatalogueEntries; ++entry)
        EXPECT_TRUE(get(QStringLiteral("Picture%1").arg(entry))->isHidden()) << entry;
}

// The row's order is not the buttons' numbers: the sixth shows entry 3, the ninth entry 9.
TEST_F(CataWindow, EachButtonFromLeftToRightShowsItsEntry) {
    const std::vector<std::pair<QString, int>> expected = {
        {"Command1", 1}, {"Command2", 2}, {"Command6", 6}, {"Command4", 4}, {"Command5", 5},
        {"Command3", 3}, {"Command7", 7}, {"Command8", 8}, {"Command10", 9}};
    const auto buttons = buttonsLeftToRight();
    ASSERT_EQ(buttons.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, entry] = expected[i];
        EXPECT_EQ(buttons[i]->objectName(), name);
        EXPECT_EQ(buttons[i]->toolTip(), CatalogueProduct(entry).tooltip);
        EXPECT_FALSE(buttons[i]->icon().isNull());
        // Twice in a row: the second click leaves the same entry.
        for (int click = 0; click < 2; ++click) {
            buttons[i]->click();
            expectShown(CatalogueProduct(entry), name.toStdString());
            EXPECT_EQ(get<QLabel>("Image1")->pixmap().cacheKey(),
                      get<QLabel>(QStringLiteral("Picture%1").arg(entry))->pixmap().cacheKey());
        }
    }
    EXPECT_EQ(buttons.back()->objectName(), "Command9");
    EXPECT_EQ(buttons.back()->toolTip(), "RETURN");
}

// Every entry's lines stay inside the window, one beneath the other, and no product picture
// reaches under them or under the buttons.
TEST_F(CataWindow, EveryEntryFitsItsPlace) {
    const auto buttons = buttonsLeftToRight();
    const int buttonsTop = buttons.front()->y();
    auto linesFit = [&](const std::string& which) {
        const QRect l1 = test::inkOf(get<QLabel>("Label1")), l2 = test::inkOf(get<QLabel>("Label2")),
                    l3 = test::inkOf(get<QLabel>("Label3"));
        for (const QRect& line : {l1, l2, l3}) {
            EXPECT_FALSE(line.isEmpty()) << which;
            EXPECT_TRUE(w->form()->rect().contains(line)) << which;
        }
        EXPECT_LT(l1.bottom(), l2.top()) << which;
        EXPECT_LT(l2.bottom(), l3.top()) << which;
        return std::min({l1.left(), l2.left(), l3.left()});
    };
    linesFit("introduction");  // its picture is wider: the lines stand on its empty corner
    for (std::size_t i = 0; i + 1 < buttons.size(); ++i) {
        buttons[i]->click();
        const std::string which = buttons[i]->objectName().toStdString();
        const int linesLeft = linesFit(which);
        const QRect image = get("Image1")->geometry();
        EXPECT_LT(image.right(), linesLeft) << which;
        EXPECT_LT(image.bottom(), buttonsTop) << which;
    }
}

TEST_F(CataWindow, ReturnClosesAndTheNextOpeningShowsTheIntroduction) {
    click("Command4");
    click("Command9");
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
    open();
    expectShown(CatalogueIntroduction(), "after RETURN");
}

TEST_F(CataWindow, OpeningWhileOpenKeepsTheEntryOnShow) {
    click("Command2");
    QWidget* form = w->form();
    t.context.windows.OpenSingleWindow(WindowKind::cata);
    EXPECT_EQ(w->form(), form);
    expectShown(CatalogueProduct(2), "opened again");
}

} // namespace
} // namespace vantor
