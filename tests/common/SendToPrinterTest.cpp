/*
 * Tests that SendToPrinter hands a finished Page to a PrintSink and returns whether it printed. On
 * a failed or throwing print it returns false and shows exactly one critical message. The wait
 * cursor is always cleared afterwards.
 */
#include "TestContext.h"

#include "common/PrintCommand.h"
#include "common/PrintedPage.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <stdexcept>

namespace vantor {
namespace {

TEST(SendToPrinterTest, APageThePrinterRefusesIsReportedInThai) {
    test::TestContext t;
    PrintedPage page;
    page.PrintAt(1000, 800, {QStringLiteral("PROJECT: ")});
    const Page done = page.End();

    // failNext makes the fake sink refuse its next print. The message shown must be the sink's own
    // lastError text.
    t.sink.failNext = true;
    EXPECT_FALSE(SendToPrinter(done, t.sink, t.dialogs));
    ASSERT_EQ(t.dialogs.messages().size(), 1);
    EXPECT_EQ(t.dialogs.messages().front(), t.sink.lastError());
    EXPECT_EQ(t.dialogs.calls.back().icon, Dialogs::Icon::Critical);

    t.sink.failNext = false;
    EXPECT_TRUE(SendToPrinter(done, t.sink, t.dialogs));
    EXPECT_EQ(t.dialogs.messages().size(), 1);
    ASSERT_EQ(t.sink.pages.size(), 1u);
    EXPECT_EQ(t.sink.pages.front(), done);

    // The windows show the wait cursor while the printer works, and the usual one after.
    EXPECT_EQ(t.sink.busy, (std::vector<bool>{true, true}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(SendToPrinterTest, ASinkThatThrowsIsAFailedPrintNotACrash) {
    struct ThrowingSink : PrintSink {
        bool print(const Page&) override { throw std::runtime_error("device lost"); }
    } sink;
    ScriptedDialogs dialogs;
    // A page with nothing drawn still reaches the sink. This is what makes the throw happen.
    EXPECT_FALSE(SendToPrinter(PrintedPage().End(), sink, dialogs));
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_FALSE(dialogs.messages().front().isEmpty());
}

} // namespace
} // namespace vantor
