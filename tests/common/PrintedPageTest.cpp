/*
 * Tests that a PrintedPage records each drawing call as one PageOp, in call order, and that End()
 * hands back the finished Page. A new page always starts with three ops: orientation, paper size
 * and a 14-point font. Each print, rule or font call appends one op after those three, so a test's
 * first own op sits at index 3. End() appends a single EndDoc op.
 */
#include "common/PrintedPage.h"

#include <gtest/gtest.h>
#include <tuple>
#include <vector>

namespace vantor {
namespace {

using Kind = PageOp::Kind;

TEST(PrintedPageTest, StartsPortraitA4In14PointPrintFontAndEndsOnce) {
    PrintedPage page;
    page.SetPrintFont(20);
    page.SetPrintFont(14);
    const Page done = page.End();

    // Six ops in all: the three opening ops, one for each of the two SetPrintFont calls, and
    // EndDoc. Setting 14 again after 20 still records an op.
    ASSERT_EQ(done.ops.size(), 6u);
    EXPECT_EQ(done.ops[0].kind, Kind::Orientation);
    EXPECT_EQ(done.ops[0].value, 1);
    EXPECT_EQ(done.ops[1].kind, Kind::PaperSize);
    EXPECT_EQ(done.ops[1].value, 9);
    // Every font setting names the font, also when only the size changes.
    for (std::size_t i : {2u, 3u, 4u}) {
        EXPECT_EQ(done.ops[i].kind, Kind::Font);
        EXPECT_EQ(done.ops[i].fontName, QStringLiteral("CordiaUPC"));
    }
    EXPECT_EQ(done.ops[2].fontSize, 14);
    EXPECT_EQ(done.ops[3].fontSize, 20);
    EXPECT_EQ(done.ops[4].fontSize, 14);
    EXPECT_EQ(done.ops[5].kind, Kind::EndDoc);
}

TEST(PrintedPageTest, LineItemsPrintInTheirPrintFormsWithNothingBetween) {
    struct Case {
        const char* what;
        std::vector<PrintItem> items;
        QStringList printed;
    };
    // Each item becomes exactly one string in the printed list. A number keeps a leading sign
    // place and a trailing blank, as in " 0 " and "-.75 ". An empty StoredNumber or an empty
    // QString prints as an empty string, so no separator is ever inserted.
    const std::vector<Case> cases{
        {"empty stored number leaves the literals side by side",
         {QStringLiteral("Sand Volume="), StoredNumber(), QStringLiteral(" Cu.M.")},
         {QStringLiteral("Sand Volume="), QString(), QStringLiteral(" Cu.M.")}},
        {"a whole 0 brings its own blanks",
         {QStringLiteral("Use Pile ="), std::int16_t{0}, QStringLiteral(" No.")},
         {QStringLiteral("Use Pile ="), QStringLiteral(" 0 "), QStringLiteral(" No.")}},
        {"a fraction loses its 0, a negative one takes the minus in the sign place",
         {StoredNumber(0.75), StoredNumber(-0.75)},
         {QStringLiteral(" .75 "), QStringLiteral("-.75 ")}},
        {"an empty box prints nothing after its label",
         {QStringLiteral("PROJECT: "), QString()},
         {QStringLiteral("PROJECT: "), QString()}},
    };
    for (const Case& c : cases) {
        PrintedPage page;
        page.PrintAt(PrintLine{3000, 1900, c.items});
        const Page done = page.End();
        // Index 3 skips the three opening ops, so this is the PrintAt line.
        const PageOp& line = done.ops[3];
        EXPECT_EQ(line.kind, Kind::Text) << c.what;
        EXPECT_EQ(line.x, 3000) << c.what;
        EXPECT_EQ(line.y, 1900) << c.what;
        EXPECT_EQ(line.items, c.printed) << c.what;
    }
}

TEST(PrintedPageTest, RuleKeepsBothPoints) {
    PrintedPage page;
    page.DrawRule(7930, 1650, 7930, 9300);
    const PageOp rule = page.End().ops[3];
    EXPECT_EQ(rule.kind, Kind::Rule);
    // std::tie checks all four coordinates in one comparison, so a failure shows every one of
    // them.
    EXPECT_EQ(std::tie(rule.x, rule.y, rule.x2, rule.y2), std::make_tuple(7930, 1650, 7930, 9300));
}

} // namespace
} // namespace vantor
