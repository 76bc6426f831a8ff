#pragma once

#include "TestContext.h"

#include "common/WindowRegistry.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringList>
#include <gtest/gtest.h>

namespace vantor::test {

// Everything the named controls of a window show, a line each in name order, to compare
// two states of the window: shown or hidden, enabled or not, texts, captions, a list's
// selection.
inline QStringList controlStates(QWidget* form) {
    QStringList lines;
    for (QWidget* widget : form->findChildren<QWidget*>()) {
        const QString name = widget->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))) continue;
        QString line = name + (widget->isHidden() ? QStringLiteral(" hidden") : QStringLiteral(" shown")) +
                       (widget->isEnabled() ? QStringLiteral(" enabled") : QStringLiteral(" disabled"));
        if (auto* box = qobject_cast<QLineEdit*>(widget)) line += QStringLiteral(" text=") + box->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) line += QStringLiteral(" caption=") + label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) line += QStringLiteral(" caption=") + button->text();
        if (auto* list = qobject_cast<QListWidget*>(widget))
            for (QListWidgetItem* item : list->selectedItems()) line += QStringLiteral(" selected=") + item->text();
        lines << line;
    }
    lines.sort();
    return lines;
}

// A test with one window opened through the registry, as its openers open it.
template <typename Window, WindowKind Kind>
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { open(); }

    void open() {
        t.context.windows.OpenSingleWindow(Kind);
        w = t.context.windows.instanceAs<Window>(Kind);
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->isLoaded());
    }

    // Closes the window as its own exit does and opens it again.
    void reopen() {
        w->CloseOwnWindow();
        processEvents();
        open();
    }

    // A control of the open window by its design name; fails the test when it is missing.
    template <typename T = QWidget>
    T* get(const QString& name) {
        T* widget = control<T>(w->form(), name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    void click(const QString& name) {
        auto* button = get<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        button->click();
    }

    void type(const QString& box, const QString& text) {
        auto* edit = get<QLineEdit>(box);
        ASSERT_NE(edit, nullptr) << box.toStdString();
        edit->setText(text);
    }

    // A box's text, a label's or a button's caption.
    QString text(const QString& name) {
        QWidget* widget = get(name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
        ADD_FAILURE() << name.toStdString() << " shows no text";
        return QString();
    }

    TestContext t;
    Window* w = nullptr;
};

} // namespace vantor::test
