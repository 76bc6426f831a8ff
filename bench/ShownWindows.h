#pragma once

// What the benchmarks that show the program's windows share: Qt started as the program
// starts it, the program after start-up, and a watch for a window's paint.

#include "common/Context.h"
#include "hub/Order.h"
#include "hub/Windows.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/ScreenStyle.h"
#include "platform/printing/RecordingSink.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QObject>

namespace vantor::bench {

// Says when a widget has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) painted = true;
        return false;
    }
};

// The offscreen platform says at every opening that it cannot raise a window.
inline QtMessageHandler gStandardHandler = nullptr;

inline void quietRaise(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("does not support raise"))) return;
    gStandardHandler(type, context, message);
}

// The application object, on the offscreen platform unless another is asked for, with the
// fonts, Thai text and style the program sets up at start.
class ShownApplication {
    // Before the application object, made first as the first member.
    struct Platform {
        Platform() {
            gStandardHandler = qInstallMessageHandler(quietRaise);
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    } platform_;
    QApplication app_;

public:
    ShownApplication(int& argc, char** argv) : app_(argc, argv) {
        QApplication::setQuitOnLastWindowClosed(false);
        installFontSubstitutions();
        prepareThaiText();
        installScreenStyle();
    }
};

// Lets what was deleted go and what was posted happen.
inline void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program as it stands after start-up: the main window shown, every window kind
// registered. Made after the application object.
struct StartedProgram {
    ScriptedDialogs dialogs;
    RecordingSink sink;
    Context context{dialogs, sink};
    // The default database the build places beside the program.
    Order order{context, QDir(QCoreApplication::applicationDirPath()).filePath("../src/app/vantor.db")};

    StartedProgram() {
        registerWindows(context);
        order.endProgram = [] {};
        order.show();
    }
    ~StartedProgram() {
        context.windows.closeAll();
        settle();
    }
};

} // namespace vantor::bench
