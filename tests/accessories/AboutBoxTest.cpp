#include "LabelInk.h"
#include "WindowFixture.h"

#include "accessories/pgm.h"
#include "platform/forms/Twips.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

using PgmWindow = test::WindowFixture<pgm, WindowKind::pgm>;


// Six lines of text and EXIT: each line inside the window, clear of EXIT and of each other.
TEST_F(PgmWindow, EveryLineIsReadableInItsPlace) {
    EXPECT_EQ(w->form()->windowTitle(), "PROGRAM EDITOR");
    EXPECT_EQ(w->form()->size(), twipsSize(3975, 1515));
    EXPECT_EQ(text("Command1"), "EXIT");
    const QStringList lines{"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
    const QRect exit = get("Command1")->geometry();
    const QRect window = w->form()->rect();
    for (const QString& name : lines) {
        auto* label = get<QLabel>(name);
        EXPECT_FALSE(label->text().isEmpty()) << name.toStdString();
        // The glyphs' own extent, not the label's click area.
        const QRect ink = test::inkOf(label);
        EXPECT_FALSE(ink.isEmpty()) << name.toStdString();
        EXPECT_TRUE(window.contains(ink)) << name.toStdString();
        EXPECT_FALSE(ink.intersects(exit)) << name.toStdString();
        for (const QString& other : lines) {
            if (other == name) continue;
            EXPECT_FALSE(ink.intersects(test::inkOf(get<QLabel>(other)))) << name.toStdString() << " and " << other.toStdString();
        }
    }
    EXPECT_FALSE(get<QLabel>("Image1")->pixmap().isNull());
}

TEST_F(PgmWindow, ExitClosesIt) {
    click("Command1");
    test::processEvents();
    EXPECT_FALSE(w->isLoaded());
    open();
    EXPECT_EQ(text("Command1"), "EXIT");
}

} // namespace
} // namespace vantor
