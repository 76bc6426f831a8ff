#include "platform/forms/FormWindow.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Icons.h"
#include "platform/forms/SharedIcons.h"
#include "platform/forms/StaticPictures.h"

#include <QImage>
#include <QPainter>
#include <QThread>
#include <atomic>
#include <memory>
#include <stdexcept>
#include <gtest/gtest.h>

namespace vantor {
namespace {

// Text, antialiased shapes and a condensed Thai face: what the windows' backgrounds draw.
void paintSample(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(QColor(20, 40, 120), 1.5));
    p.setBrush(QColor(200, 240, 200));
    p.drawEllipse(QRectF(4.5, 3.25, 60, 30));
    QFont font = screenFont(kDefaultScreenFamily, 8.25, true);
    font.setStretch(90);
    p.setFont(font);
    p.drawText(QPointF(8, 50), QString::fromUtf8("บัญชีแสดงรายการ ที่ 12"));
}

// Each test names its pictures afresh: pictures are kept for the run.
quintptr freshIdentity() {
    static std::atomic<quintptr> next{1};
    return 0x5a000000 + next++;
}

// Keeps the second core on one picture long enough that the window thread, however busy,
// goes on before it ends. The flags are shared with the painter, which may outlive the test.
struct SlowPictureAhead {
    std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
    StaticPictureKey key{freshIdentity(), QSize(20, 20), 1.0, qRgb(255, 255, 255)};

    SlowPictureAhead() {
        auto started = std::make_shared<std::atomic<bool>>(false);
        prepareStaticPicture(key, [started, done = finished](QPainter& p) {
            *started = true;
            QThread::msleep(300);
            paintSample(p);
            *done = true;
        });
        while (!*started) QThread::msleep(1);
    }
};

struct FillCase {
    QRgb fill;
    const char* what;
};

class StaticPictureFill : public ::testing::TestWithParam<FillCase> {};

// A picture made on the other thread is the picture the window thread paints itself, pixel
// for pixel, over an opaque colour and over nothing.
TEST_P(StaticPictureFill, MadeAheadOnAnotherThreadEqualsOnePaintedInPlace) {
    const QRgb fill = GetParam().fill;
    const StaticPictureKey ahead{freshIdentity(), QSize(120, 60), 1.0, fill};
    const StaticPictureKey inPlace{freshIdentity(), QSize(120, 60), 1.0, fill};
    std::atomic<Qt::HANDLE> paintedOn = nullptr;
    prepareStaticPicture(ahead, [&paintedOn](QPainter& p) {
        paintSample(p);
        paintedOn = QThread::currentThreadId();
    });
    while (!paintedOn) QThread::msleep(1);
    const QImage made = staticPicture(ahead, [](QPainter&) { FAIL() << "a prepared picture is painted again"; }).toImage();
    EXPECT_NE(paintedOn, QThread::currentThreadId());
    const QImage painted = staticPicture(inPlace, paintSample).toImage();
    ASSERT_EQ(made.size(), QSize(120, 60));
    EXPECT_EQ(made.format(), painted.format());
    EXPECT_TRUE(made == painted);
}

INSTANTIATE_TEST_SUITE_P(Fills, StaticPictureFill,
                         ::testing::Values(FillCase{qRgb(250, 248, 236), "opaque"}, FillCase{qRgba(0, 0, 0, 0), "clear"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(StaticPicture, IsPaintedOncePerKeyAndAgainForAnotherSizeOrColour) {
    int paintings = 0;
    auto counting = [&paintings](QPainter& p) {
        ++paintings;
        paintSample(p);
    };
    const StaticPictureKey key{freshIdentity(), QSize(80, 40), 1.0, qRgb(255, 255, 255)};
    prepareStaticPicture(key, counting);
    prepareStaticPicture(key, counting);  // already in hand: not started twice
    const qint64 first = staticPicture(key, counting).cacheKey();
    EXPECT_EQ(staticPicture(key, counting).cacheKey(), first);
    prepareStaticPicture(key, counting);  // made: nothing to do
    EXPECT_EQ(paintings, 1);

    StaticPictureKey larger = key;
    larger.size = QSize(81, 40);
    StaticPictureKey grey = key;
    grey.fill = qRgb(192, 192, 192);
    EXPECT_EQ(staticPicture(larger, counting).size(), QSize(81, 40));
    EXPECT_EQ(staticPicture(grey, counting).toImage().pixel(79, 0), qRgb(192, 192, 192));
    EXPECT_EQ(paintings, 3);
}

// A painter that failed on the other thread fails that paint, and is tried afresh at the next.
TEST(StaticPicture, APictureThatFailedAheadIsPaintedAgainNextTime) {
    const StaticPictureKey key{freshIdentity(), QSize(30, 20), 1.0, qRgb(255, 255, 255)};
    prepareStaticPicture(key, [](QPainter&) { throw std::runtime_error("no ink"); });
    EXPECT_THROW(staticPicture(key, paintSample), std::runtime_error);
    QImage expected(30, 20, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter p(&expected);
        paintSample(p);
    }
    EXPECT_TRUE(staticPicture(key, paintSample).toImage() == expected);
}

// A picture needed before its turn on the second core is painted at once where it is needed,
// rather than after the pictures asked for before it, and only there.
TEST(StaticPicture, APictureNeededBeforeItsTurnIsPaintedAtOnceWhereNeeded) {
    const SlowPictureAhead slow;
    std::atomic<int> paintings{0};
    const StaticPictureKey next{freshIdentity(), QSize(20, 20), 1.0, qRgb(255, 255, 255)};
    Qt::HANDLE paintedOn = nullptr;
    prepareStaticPicture(next, [&paintings, &paintedOn](QPainter& p) {
        ++paintings;
        paintedOn = QThread::currentThreadId();
        paintSample(p);
    });
    // Painted by the second core after it has passed the picture taken here.
    auto lastPainted = std::make_shared<std::atomic<bool>>(false);
    prepareStaticPicture({freshIdentity(), QSize(20, 20), 1.0, qRgb(255, 255, 255)},
                         [lastPainted](QPainter&) { *lastPainted = true; });
    staticPicture(next, [](QPainter&) { FAIL() << "the prepared painter paints it"; });
    EXPECT_FALSE(*slow.finished) << "it waited for the picture before it";
    EXPECT_EQ(paintedOn, QThread::currentThreadId());
    while (!*lastPainted) QThread::msleep(1);
    EXPECT_TRUE(*slow.finished);
    EXPECT_EQ(paintings, 1) << "the second core painted it again";
}

// A window closed before its first paint leaves no painting running behind it.
TEST(StaticPicture, AWindowGoingAwayLeavesNoPaintingRunning) {
    static std::atomic<bool> started{false}, finished{false};
    {
        FormWindow window(QStringLiteral("w"), 1500, 900);
        window.setBackgroundPainter(+[](QPainter& p) {
            started = true;
            QThread::msleep(50);
            paintSample(p);
            finished = true;
        });
        while (!started) QThread::msleep(1);
    }
    EXPECT_TRUE(finished);
}

// Going, a window waits for the picture being made and drops those not begun: a picture
// dropped is painted where it is needed after all.
TEST(StaticPicture, PicturesNotBegunAreDroppedAndPaintedWhereNeeded) {
    const SlowPictureAhead slow;
    std::atomic<int> queuedPaintings{0};
    const StaticPictureKey queued{freshIdentity(), QSize(20, 20), 1.0, qRgb(255, 255, 255)};
    prepareStaticPicture(queued, [&queuedPaintings](QPainter& p) {
        ++queuedPaintings;
        paintSample(p);
    });
    finishStaticPictures();
    EXPECT_TRUE(*slow.finished);

    EXPECT_EQ(queuedPaintings, 0) << "a picture not begun when its window went is not made";
    const Qt::HANDLE here = QThread::currentThreadId();
    Qt::HANDLE paintedOn = nullptr;
    staticPicture(queued, [&paintedOn](QPainter& p) {
        paintedOn = QThread::currentThreadId();
        paintSample(p);
    });
    EXPECT_EQ(paintedOn, here);
    EXPECT_EQ(queuedPaintings, 0);
}

// Icons painted ahead on the second core, glyphs included, are the icons painted here.
TEST(StaticPicture, AnIconPaintedAheadIsTheIconPaintedHere) {
    for (IconPainter painter : {icons::printThai, icons::printEnglish, icons::about, icons::exitDoor}) {
        const QSize size(27, 27);
        QImage here(size, QImage::Format_ARGB32_Premultiplied);
        here.fill(Qt::transparent);
        {
            QPainter p(&here);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::TextAntialiasing);
            painter(p, QRectF(0, 0, size.width(), size.height()));
        }
        preparePaintedPixmap(painter, size);
        EXPECT_TRUE(paintedPixmap(painter, size).toImage() == here);
    }
}

} // namespace
} // namespace vantor
