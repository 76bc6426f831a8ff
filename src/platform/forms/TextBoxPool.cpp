#include "platform/forms/TextBoxPool.h"

#include "platform/forms/ThaiTextBox.h"

#include <QList>
#include <QWidget>

namespace vantor {

namespace {

// More than the largest window holds; past it, a going window's boxes go with it.
constexpr qsizetype kMostKept = 400;

// The kept boxes wait in a widget that is never shown. It is kept to the end of the process,
// as widgets may not be deleted after the application object.
QWidget& keeper() {
    static QWidget* const keeper = new QWidget;
    return *keeper;
}

QList<ThaiTextBox*>& kept() {
    static auto& boxes = *new QList<ThaiTextBox*>;
    return boxes;
}

} // namespace

ThaiTextBox* takeTextBox(QWidget* container) {
    if (kept().isEmpty()) return new ThaiTextBox(container);
    ThaiTextBox* box = kept().takeLast();
    box->setParent(container);
    // A box shows with its window, as a new one does, unless its row hides it; like a new
    // one, it is not shown at once in a window already on the screen.
    if (box->isHidden() && !container->isVisible()) box->setVisible(true);
    return box;
}

void keepTextBoxes(QWidget* window) {
    for (ThaiTextBox* box : window->findChildren<ThaiTextBox*>()) {
        if (kept().size() >= kMostKept) return;
        box->makeNew();
        box->setParent(&keeper());
        kept().append(box);
    }
}

} // namespace vantor
