/*
 * Runs a list of callbacks one per event-loop turn once a window has first painted. An IdleRunner,
 * a child of the window, watches the window's paint events; the first one starts a zero-interval
 * timer, and each timeout runs and drops the front step. After the last step it stops the timer
 * and deletes itself.
 */
#include "platform/forms/IdleSteps.h"

#include "platform/forms/Handlers.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <deque>

namespace vantor {

namespace {

class IdleRunner : public QObject {
public:
    IdleRunner(QWidget* window, std::vector<std::function<void()>> steps)
        : QObject(window), steps_(steps.begin(), steps.end()) {
        window->installEventFilter(this);
        // A zero timer fires only once the events already waiting have been handled.
        timer_.setInterval(0);
        connect(&timer_, &QTimer::timeout, this, &IdleRunner::runStep);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only paints sent to the window itself are seen. The filter is removed on the first one,
        // so later paints cost nothing.
        if (event->type() == QEvent::Paint && !timer_.isActive()) {
            watched->removeEventFilter(this);
            timer_.start();
        }
        // Returning false lets the paint go on as usual.
        return false;
    }

private:
    void runStep() {
        // The deque is never empty here: the runner is only built with steps, and the timer stops
        // with the last.
        const std::function<void()> step = std::move(steps_.front());
        steps_.pop_front();
        runQuietly(step);
        if (steps_.empty()) {
            timer_.stop();
            deleteLater();
        }
    }

    std::deque<std::function<void()>> steps_;
    QTimer timer_;
};

} // namespace

QObject* runAfterFirstPaint(QWidget* window, std::vector<std::function<void()>> steps) {
    if (steps.empty()) return nullptr;
    return new IdleRunner(window, std::move(steps));
}

} // namespace vantor
