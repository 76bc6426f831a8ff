#include "platform/forms/StaticPictures.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace vantor {

size_t qHash(const StaticPictureKey& key, size_t seed = 0) {
    return qHashMulti(seed, key.identity, key.size.width(), key.size.height(), key.fill);
}

namespace {

// Painted over an opaque colour the picture has no use for an alpha channel: the formats
// are those a pixmap of the same size and fill takes, so that both paint alike.
QImage paintPicture(const StaticPictureKey& key, const StaticPicturePainter& paint) {
    const bool opaque = qAlpha(key.fill) == 255;
    QImage image(key.size * key.ratio, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(key.ratio);
    image.fill(QColor::fromRgba(key.fill));
    QPainter painter(&image);
    paint(painter);
    painter.end();
    return image;
}

// A picture asked for ahead. Whoever claims it first paints it: the second core in its turn,
// or the window thread when it needs the picture before then, rather than wait for the
// pictures asked for before it.
struct PictureJob {
    explicit PictureJob(std::packaged_task<QImage()> work) : task(std::move(work)), picture(task.get_future().share()) {}
    bool claim() { return !claimed.exchange(true); }

    std::atomic<bool> claimed{false};
    std::packaged_task<QImage()> task;
    std::shared_future<QImage> picture;
};

// The second core's one thread, which makes the pictures asked for in turn. One thread for
// every picture, rather than one each, loads each font it draws with once. It waits for
// work to the end of the process and is never stopped: a thread that ended would release
// its fonts, which may not outlive the application object.
class PictureMaker {
public:
    // Started at the first picture asked for.
    static PictureMaker& instance() {
        static auto& maker = *new PictureMaker;
        started() = true;
        return maker;
    }
    static bool& started() {
        static bool started = false;
        return started;
    }

    // Drops the pictures not begun yet: they are made where they are needed, if they are.
    void dropWaiting() {
        std::deque<std::function<void()>> dropped;
        {
            const std::lock_guard lock(mutex_);
            dropped.swap(queue_);
        }
    }

    std::shared_ptr<PictureJob> make(const StaticPictureKey& key, StaticPicturePainter paint) {
        auto job = std::make_shared<PictureJob>(
            std::packaged_task<QImage()>([key, paint = std::move(paint)] { return paintPicture(key, paint); }));
        {
            const std::lock_guard lock(mutex_);
            queue_.push_back([job] {
                if (job->claim()) job->task();
            });
        }
        ready_.notify_one();
        return job;
    }

private:
    PictureMaker() { std::thread([this] { run(); }).detach(); }

    [[noreturn]] void run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                ready_.wait(lock, [this] { return !queue_.empty(); });
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::function<void()>> queue_;
};

// Both kept to the end of the process (pixmaps may not outlive the application object) and
// used on the window thread alone; the other thread sees only its painter and its key.
QHash<StaticPictureKey, QPixmap>& madePictures() {
    static auto& made = *new QHash<StaticPictureKey, QPixmap>;
    return made;
}
QHash<StaticPictureKey, std::shared_ptr<PictureJob>>& picturesInHand() {
    static auto& pending = *new QHash<StaticPictureKey, std::shared_ptr<PictureJob>>;
    return pending;
}

} // namespace

void prepareStaticPicture(const StaticPictureKey& key, StaticPicturePainter paint) {
    if (madePictures().contains(key) || picturesInHand().contains(key)) return;
    picturesInHand().insert(key, PictureMaker::instance().make(key, std::move(paint)));
}

QPixmap staticPicture(const StaticPictureKey& key, const StaticPicturePainter& paint) {
    auto& made = madePictures();
    if (auto found = made.constFind(key); found != made.constEnd()) return *found;
    QImage image;
    if (auto pending = picturesInHand().find(key); pending != picturesInHand().end()) {
        // Out of hand before it is looked at: a painter that failed is tried afresh next time.
        const std::shared_ptr<PictureJob> job = *pending;
        picturesInHand().erase(pending);
        if (job->claim()) job->task();
        image = job->picture.get();
    } else {
        image = paintPicture(key, paint);
    }
    const QPixmap picture = QPixmap::fromImage(std::move(image));
    made.insert(key, picture);
    return picture;
}

void finishStaticPictures() {
    if (!PictureMaker::started()) return;
    PictureMaker::instance().dropWaiting();
    auto& pending = picturesInHand();
    for (auto job = pending.begin(); job != pending.end();) {
        // Not begun: painted afresh where it is needed, if it is.
        if ((*job)->claim()) {
            job = pending.erase(job);
            continue;
        }
        (*job)->picture.wait();
        try {
            (*job)->picture.get();
            ++job;
        } catch (...) {
            // Failed: painted afresh when it is needed.
            job = pending.erase(job);
        }
    }
}

} // namespace vantor
