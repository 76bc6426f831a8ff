#pragma once

#include "platform/forms/FormWindow.h"

#include <QPointer>
#include <array>
#include <functional>
#include <memory>

namespace vantor {

class Context;

// The kinds of window that exist once for the whole run.
enum class WindowKind { KARV1B, EST, KARV03A, fcal, cata, pgm };
inline constexpr int kWindowKindCount = 6;

// One window kind's single instance: it holds the window-level state for the whole run,
// while its widget tree is built from the design at every opening and destroyed at every
// closing (by the window's own command or by its title bar, which take one path).
class SingleWindow {
public:
    explicit SingleWindow(Context& context) : context_(context) {}
    virtual ~SingleWindow();
    SingleWindow(const SingleWindow&) = delete;
    SingleWindow& operator=(const SingleWindow&) = delete;

    bool isLoaded() const { return !form_.isNull(); }
    FormWindow* form() const { return form_.data(); }

    // Loads the window if it is not loaded, then shows it in front and activates it.
    void open();
    // The window closes itself; its state stays. Safe from the window's own click handler:
    // the widgets are deleted once control is back in the event loop.
    void CloseOwnWindow();

protected:
    // Builds the window and its controls from the design and connects the handlers.
    virtual FormWindow* buildForm() = 0;
    // The window's load handler, run after the build and before anything can be clicked.
    virtual void formLoad() {}
    // The controls are gone: forget every pointer to them.
    virtual void formUnloaded() {}

    Context& context() const { return context_; }

private:
    Context& context_;
    QPointer<FormWindow> form_;
};

// The instance slots, one per kind, empty at start and filled by the first opening.
class WindowRegistry {
public:
    using Factory = std::function<std::unique_ptr<SingleWindow>(Context&)>;
    // Makes ahead, out of sight, what a kind's first opening would otherwise make.
    using Preparation = void (*)();

    explicit WindowRegistry(Context& context) : context_(context) {}

    void setFactory(WindowKind kind, Factory factory, Preparation preparation = nullptr);

    // Once the first window has been painted, runs each kind's preparation in the idle
    // moments that follow, so that no kind pays at its first opening for what the program
    // makes only once: text boxes, font faces and glyphs, pictures. A window opened before
    // they are over ends them: it should not wait for windows nobody has asked for.
    void prepareAfterFirstPaint(QWidget* firstWindow);

    // Creates the instance if its slot is empty, loads the window if it is not loaded,
    // and shows it in front.
    void OpenSingleWindow(WindowKind kind);

    // The instance of a kind, or null while its slot is empty.
    SingleWindow* instance(WindowKind kind) const;

    template <typename T>
    T* instanceAs(WindowKind kind) const { return dynamic_cast<T*>(instance(kind)); }

    // Closes every loaded window at once (program end).
    void closeAll();

private:
    static int index(WindowKind kind) { return static_cast<int>(kind); }
    Context& context_;
    std::array<Factory, kWindowKindCount> factories_;
    std::array<Preparation, kWindowKindCount> preparations_{};
    QPointer<QObject> preparing_;
    std::array<std::unique_ptr<SingleWindow>, kWindowKindCount> slots_;
};

} // namespace vantor
