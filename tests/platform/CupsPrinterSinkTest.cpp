#include "PrivateCupsServer.h"
#include "TestContext.h"

#include "common/PrintCommand.h"
#include "common/PrintedPage.h"
#include "platform/printing/CupsPrinterSink.h"
#include "platform/report/ReportTemplate.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <cups/cups.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <pwd.h>
#include <unistd.h>

namespace vantor {
namespace {

// A job of the given number of sheets, Thai on each, with this many lines a sheet.
Page job(int sheets, int linesPerSheet = 1) {
    auto op = [](PageOp::Kind kind) {
        PageOp o;
        o.kind = kind;
        return o;
    };
    Page page;
    PageOp font = op(PageOp::Kind::Font);
    font.fontName = kPrintFontName;
    font.fontSize = 14;
    page.ops.push_back(font);
    for (int s = 0; s < sheets; ++s) {
        if (s > 0) page.ops.push_back(op(PageOp::Kind::NewPage));
        for (int l = 0; l < linesPerSheet; ++l) {
            PageOp line = op(PageOp::Kind::Text);
            line.x = 1000;
            line.y = 800 + 300 * l;
            line.items = QStringList{QStringLiteral("โครงการ: ทดสอบเครื่องพิมพ์ แผ่นที่ "), WholeNumberText(s + 1),
                                     QStringLiteral(" บรรทัดที่ "), WholeNumberText(l + 1)};
            page.ops.push_back(line);
        }
    }
    page.ops.push_back(op(PageOp::Kind::EndDoc));
    return page;
}

// A PDF written whole: its header, its trailer, and its pages.
void expectWholePdf(const QByteArray& pdf, int pages, const std::string& what) {
    EXPECT_TRUE(pdf.startsWith("%PDF-")) << what;
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF")) << what << ": " << pdf.size() << " bytes without the trailer";
    EXPECT_EQ(pdf.count("/Type /Page") - pdf.count("/Type /Pages"), pages) << what;
}

// The print system's library takes a default printer from the settings in HOME
// (~/.cups/lpoptions): the tests must never see the one of the person running them.
TEST(PrintSettingsTest, TheTestsReadNoPersonalPrintSettings) {
    const passwd* account = ::getpwuid(::getuid());
    ASSERT_NE(account, nullptr);
    const QString home = QString::fromLocal8Bit(qgetenv("HOME"));
    EXPECT_FALSE(home.isEmpty());
    EXPECT_NE(QDir(home).canonicalPath(), QDir(QString::fromLocal8Bit(account->pw_dir)).canonicalPath());
}

// Each test runs its own print server. Only a machine without the print system's daemon
// skips the tests; a server that is there and does not start is a failure.
struct CupsSinkFixture : ::testing::Test {
    std::unique_ptr<test::PrivateCupsServer> server;
    test::TestContext t;

    void SetUp() override {
        if (!test::PrivateCupsServer::installed()) GTEST_SKIP() << "the print system's daemon is not installed here";
        server = std::make_unique<test::PrivateCupsServer>();
        ASSERT_TRUE(server->running()) << "the print server did not start: " << server->why().toStdString();
    }

    // The message of a failed print: exactly one, an error.
    QString onlyMessage() {
        EXPECT_EQ(t.dialogs.calls.size(), 1u);
        if (t.dialogs.calls.empty()) return QString();
        EXPECT_EQ(t.dialogs.calls[0].icon, Dialogs::Icon::Critical);
        return t.dialogs.calls[0].text;
    }
};

TEST_F(CupsSinkFixture, WithoutADefaultPrinterNothingPrintsAndTodaysMessageShows) {
    CupsPrinterSink sink;
    EXPECT_FALSE(SendToPrinter(job(1), sink, t.dialogs));
    EXPECT_EQ(onlyMessage(), CupsPrinterSink::noDefaultPrinterMessage());
    EXPECT_TRUE(server->jobStates().empty());
    t.dialogs.calls.clear();
}

TEST_F(CupsSinkFixture, WithoutAPrintServerNothingPrintsAndTheMessageSaysSo) {
    server->stop();
    CupsPrinterSink sink;
    EXPECT_FALSE(SendToPrinter(job(1), sink, t.dialogs));
    const QStringList lines = onlyMessage().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(lines.mid(0, 2).join(QLatin1Char('\n')), CupsPrinterSink::unreachableServerMessage());
    EXPECT_FALSE(lines[2].trimmed().isEmpty()) << "the library's reason";
    t.dialogs.calls.clear();
}

TEST_F(CupsSinkFixture, AQueueThatRejectsJobsGetsNoneAndTheServersReasonIsShown) {
    ASSERT_TRUE(server->addDefaultQueue()) << server->why().toStdString();
    ASSERT_TRUE(server->admin(QStringLiteral("cupsreject"), {QString::fromLatin1(test::PrivateCupsServer::kQueue)}))
        << server->why().toStdString();
    CupsPrinterSink sink;
    EXPECT_FALSE(SendToPrinter(job(1), sink, t.dialogs));
    const QStringList lines = onlyMessage().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("การพิมพ์ไม่สำเร็จ"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains(QStringLiteral("accepting"))) << "the server's reason: " << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(QString::fromLatin1(test::PrivateCupsServer::kQueue)));
    EXPECT_TRUE(server->jobStates().empty()) << "no job";
    EXPECT_TRUE(server->keptDocuments().empty());
    t.dialogs.calls.clear();
}

TEST_F(CupsSinkFixture, EachPrintCommandGivesTheQueueOneWholePdf) {
    ASSERT_TRUE(server->addDefaultQueue()) << server->why().toStdString();
    CupsPrinterSink sink;
    const int sheets[] = {1, 3};
    for (int n : sheets) EXPECT_TRUE(SendToPrinter(job(n), sink, t.dialogs)) << sink.lastError().toStdString();
    EXPECT_TRUE(t.dialogs.calls.empty());
    ASSERT_TRUE(server->waitUntilIdle());

    const QList<QByteArray> documents = server->keptDocuments();
    ASSERT_EQ(documents.size(), 2);
    for (int i = 0; i < 2; ++i) expectWholePdf(documents[i], sheets[i], "job " + std::to_string(i + 1));
    EXPECT_EQ(server->jobStates(), (std::vector<int>{IPP_JSTATE_COMPLETED, IPP_JSTATE_COMPLETED}));
}

// The queue or the server goes while the job is under way, or the server cannot take the
// whole document: the print is a failure with the server's reason, and nothing of it prints.
TEST_F(CupsSinkFixture, AJobLostOnTheWayIsAFailureAndPrintsNothing) {
    using Step = std::function<void(test::PrivateCupsServer&)>;
    struct Case {
        const char* what;
        QStringList settings;
        Step jobCreated;    // once the server has given the job its id
        Step documentSent;  // once the whole document is written, before the answer
    };
    const Case cases[] = {
        {"the queue is deleted", {},
         [](test::PrivateCupsServer& s) {
             EXPECT_TRUE(s.admin(QStringLiteral("lpadmin"), {QStringLiteral("-x"), QString::fromLatin1(test::PrivateCupsServer::kQueue)}));
         },
         nullptr},
        // Frozen before it reads the document, gone before it answers: no answer ever comes.
        {"the server dies once the document is written", {}, [](test::PrivateCupsServer& s) { s.pause(); },
         [](test::PrivateCupsServer& s) { s.kill(); }},
        {"the server takes 4 kB of a request at most", {QStringLiteral("MaxRequestSize 4k")}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        server = std::make_unique<test::PrivateCupsServer>(c.settings);
        ASSERT_TRUE(server->running()) << c.what << ": " << server->why().toStdString();
        ASSERT_TRUE(server->addDefaultQueue()) << server->why().toStdString();
        auto run = [&](const Step& step) {
            return [&] {
                if (step) step(*server);
            };
        };
        CupsPrinterSink sink(run(c.jobCreated), run(c.documentSent));
        EXPECT_FALSE(SendToPrinter(job(2), sink, t.dialogs)) << c.what;
        const QStringList lines = onlyMessage().split(QLatin1Char('\n'));
        ASSERT_EQ(lines.size(), 3) << c.what << ": " << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("การพิมพ์ไม่สำเร็จ"))) << c.what;
        EXPECT_FALSE(lines[1].trimmed().isEmpty()) << c.what << ": the server's reason";
        // Not the status of an earlier answer, nor of a connection that had nothing wrong.
        for (const QString& success : {QStringLiteral("successful"), QString::fromLocal8Bit(std::strerror(0))})
            EXPECT_FALSE(lines[1].contains(success)) << c.what << ": " << lines[1].toStdString();
        EXPECT_TRUE(server->keptDocuments().empty()) << c.what;
        if (server->running()) {
            EXPECT_TRUE(server->waitUntilIdle()) << c.what;
            for (int state : server->jobStates()) EXPECT_NE(state, IPP_JSTATE_COMPLETED) << c.what;
        }
        t.dialogs.calls.clear();
    }
}

// A server that hangs (frozen, never answering again) ends the print after one wait, with
// a message that says the connection timed out, not that the job was printed or that
// there is no default printer.
TEST_F(CupsSinkFixture, AHungServerEndsThePrintWithAMessageNamingIt) {
    const QString timedOut = QString::fromLocal8Bit(std::strerror(ETIMEDOUT));
    struct Case {
        const char* what;
        bool beforeThePrint;  // else once the job is created
        Page page;
        QString firstLine;
    };
    const QString failed = QStringLiteral("การพิมพ์ไม่สำเร็จ");
    const Case cases[] = {
        {"before the print", true, job(1), CupsPrinterSink::unreachableServerMessage().split(QLatin1Char('\n'))[0]},
        {"once the job is created", false, job(1), failed},
        // Far more than the connection holds unread: the writing itself stalls.
        {"while a long document is written", false, job(400, 40), failed},
    };
    for (const Case& c : cases) {
        server = std::make_unique<test::PrivateCupsServer>();
        ASSERT_TRUE(server->running()) << c.what << ": " << server->why().toStdString();
        ASSERT_TRUE(server->addDefaultQueue()) << server->why().toStdString();
        if (c.beforeThePrint) server->pause();
        CupsPrinterSink sink([&] { server->pause(); });
        EXPECT_FALSE(SendToPrinter(c.page, sink, t.dialogs)) << c.what;
        const QString message = onlyMessage(); 
        EXPECT_TRUE(message.startsWith(c.firstLine)) << c.what << ": " << message.toStdString();
        EXPECT_TRUE(message.contains(timedOut)) << c.what << ": " << message.toStdString();
        t.dialogs.calls.clear();
    }
}

// The printout is laid out on A4, and the job asks for A4 whatever paper the queue
// defaults to.
TEST_F(CupsSinkFixture, TheJobAsksForA4OnAQueueThatDefaultsToLetter) {
    ASSERT_TRUE(server->addDefaultQueue({QStringLiteral("media-default=na_letter_8.5x11in")})) << server->why().toStdString();
    CupsPrinterSink sink;
    EXPECT_TRUE(SendToPrinter(job(1), sink, t.dialogs)) << sink.lastError().toStdString();
    ASSERT_TRUE(server->waitUntilIdle());
    EXPECT_EQ(server->jobValues("media").join(QLatin1Char(',')).toStdString(), std::string(CUPS_MEDIA_A4));
}

} // namespace
} // namespace vantor
