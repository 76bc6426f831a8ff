#include "takeoff/KARV1B.h"

#include "common/Context.h"
#include "platform/forms/FormLabel.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vantor {

KARV1B::KARV1B(Context& context) : SingleWindow(context) {}

FormWindow* KARV1B::buildForm() {
    auto* form = new FormWindow(QStringLiteral("โปรแกรมถอดแบบโครงสร้าง คสล. KARV-01C(PART 1 OF 3)"), 9480, 6795);
    std::vector<ControlRow> rows = mainRows();
    for (auto&& more : {summaryPanelRows(), printPanelRows()})
        rows.insert(rows.end(), more.begin(), more.end());
    controls_ = buildControls(form, rows);
    connectMain();
    connectSummaryPanels();
    connectPrintPanel();
    return form;
}

void KARV1B::formUnloaded() { controls_ = Controls(); }

std::vector<ControlRow> KARV1B::mainRows() { return {}; }
void KARV1B::connectMain() {}

QString KARV1B::text(const QString& name) const {
    if (auto* box = qobject_cast<QLineEdit*>(controls_.find(name))) return box->text();
    return QString();
}

void KARV1B::setText(const QString& name, const QString& text) {
    if (auto* box = qobject_cast<QLineEdit*>(controls_.find(name))) box->setText(text);
}

QString KARV1B::caption(const QString& name) const {
    if (auto* label = qobject_cast<FormLabel*>(controls_.find(name))) return label->caption();
    if (auto* button = qobject_cast<QAbstractButton*>(controls_.find(name))) return button->text();
    return QString();
}

void KARV1B::setCaption(const QString& name, const QString& caption) {
    if (auto* label = qobject_cast<FormLabel*>(controls_.find(name))) label->setCaption(caption);
}

void KARV1B::setVisible(const QString& name, bool visible) {
    if (QWidget* widget = controls_.find(name)) widget->setVisible(visible);
}

bool KARV1B::isVisible(const QString& name) const {
    QWidget* widget = controls_.find(name);
    return widget && !widget->isHidden();
}

void KARV1B::Command8_Click() {}
void KARV1B::Command5_Click() {}
void KARV1B::Command9_Click() {}
void KARV1B::Command11_Click() {}
void KARV1B::Command19_Click() {}
void KARV1B::Command12_Click() {}
void KARV1B::Command13_Click() {}
void KARV1B::Command14_Click() {}
void KARV1B::Command15_Click() {}
void KARV1B::Command16_Click() {}
void KARV1B::Command17_Click() {}
void KARV1B::Command18_Click() {}

} // namespace vantor
