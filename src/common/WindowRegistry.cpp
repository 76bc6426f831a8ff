/*
 * Keeps one SingleWindow per window kind for the whole run, made by the kind's factory at its
 * first opening. The window's widgets are rebuilt at each opening and dropped at each closing.
 * Preparations registered with the factories run in idle time after the first paint, and any
 * opening cuts them short.
 */
#include "common/WindowRegistry.h"

#include "platform/forms/IdleSteps.h"

#include <stdexcept>

namespace vantor {

SingleWindow::~SingleWindow() {
    if (form_) delete form_.data();
}

void SingleWindow::open() {
    if (!form_) {
        FormWindow* form = buildForm();
        form_ = form;
        QObject::connect(form, &FormWindow::closing, form, [this, form] {
            // Only the form still current clears the slot, so a late closing of an older form
            // cannot drop a newer one.
            if (form_ == form) {
                form_.clear();
                formUnloaded();
            }
        });
        try {
            formLoad();
        } catch (...) {
            // A window whose load failed is not open: the next opening builds and loads it anew.
            form->close();
            throw;
        }
    }
    // Shown again in front, brought back from the task bar if it was minimised there.
    form_->setWindowState(form_->windowState() & ~Qt::WindowMinimized);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

void SingleWindow::CloseOwnWindow() {
    if (form_) form_->close();
}

void WindowRegistry::setFactory(WindowKind kind, Factory factory, Preparation preparation) {
    factories_[index(kind)] = std::move(factory);
    preparations_[index(kind)] = preparation;
}

void WindowRegistry::prepareAfterFirstPaint(QWidget* firstWindow) {
    std::vector<std::function<void()>> steps;
    for (Preparation preparation : preparations_)
        if (preparation) steps.emplace_back(preparation);
    preparing_ = runAfterFirstPaint(firstWindow, std::move(steps));
}

void WindowRegistry::OpenSingleWindow(WindowKind kind) {
    // Deleting the preparation runner ends the steps not yet run. Once the runner is gone the
    // QPointer is null, and this deletes nothing.
    delete preparing_.data();
    auto& slot = slots_[index(kind)];
    if (!slot) {
        const Factory& factory = factories_[index(kind)];
        if (!factory) throw std::logic_error("no window registered for this kind");
        slot = factory(context_);
    }
    slot->open();
}

SingleWindow* WindowRegistry::instance(WindowKind kind) const {
    return slots_[index(kind)].get();
}

void WindowRegistry::closeAll() {
    for (auto& slot : slots_)
        if (slot) slot->CloseOwnWindow();
}

} // namespace vantor
