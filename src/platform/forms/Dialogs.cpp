#include "platform/forms/Dialogs.h"

#include "platform/ThaiEra.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QInputDialog>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QSplitter>
#include <QTreeView>
#include <charconv>

namespace vantor {

namespace {

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information: return QMessageBox::Information;
    case Dialogs::Icon::Warning: return QMessageBox::Warning;
    case Dialogs::Icon::Critical: return QMessageBox::Critical;
    case Dialogs::Icon::Question: return QMessageBox::Question;
    case Dialogs::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString titleOr(const QString& title) { return title.isEmpty() ? kDefaultMessageTitle : title; }

// Application-modal: no window of the program takes input until the box is answered.
int runBox(QMessageBox& box) {
    box.setWindowModality(Qt::ApplicationModal);
    return box.exec();
}

// The file dialog's list with its sizes and dates in Thai: the file system model writes
// them in the system's language, whatever the program's.
class ThaiFileDetailsModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        if (index.column() == kDateColumn) return thaiDate(files->lastModified(source));
        // "1.5 KB", "3 ไบต์": the Thai locale writes "." as its decimal point too.
        if (index.column() == kSizeColumn && !files->isDir(source))
            return QLocale(QLocale::Thai, QLocale::Thailand).formattedDataSize(files->size(source));
        return QIdentityProxyModel::data(index, role);
    }

    // "15 มี.ค. 2567 10:30": Thai month names and the Buddhist era's year, as a Thai
    // reader writes a date.
    static QString thaiDate(const QDateTime& time) {
        if (!time.isValid()) return QString();
        const QLocale thai(QLocale::Thai, QLocale::Thailand);
        char year[16];
        const auto end = std::to_chars(year, year + sizeof year, time.date().year() + kBuddhistEraOffset).ptr;
        return thai.toString(time, QStringLiteral("d MMM ")) + QString::fromLatin1(year, end - year) +
               thai.toString(time, QStringLiteral(" HH:mm"));
    }

private:
    static constexpr int kSizeColumn = 1;  // name, size, type, date
    static constexpr int kDateColumn = 3;
};

// Qt's own file dialog in Thai: its dates in Thai, its size, its list's columns and its
// side bar wide enough for their Thai words (a column or entry the user may not widen
// would otherwise end in "...").
QString runFileDialog(QFileDialog::AcceptMode mode, const QString& filter) {
    QFileDialog dialog(nullptr, QString(), QString(), filter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Nothing is written to the file the save dialog names: a question whether to overwrite
    // it would tell the user otherwise.
    if (mode == QFileDialog::AcceptSave) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setProxyModel(new ThaiFileDetailsModel(&dialog));
    dialog.setWindowModality(Qt::ApplicationModal);
    QHeaderView* header = nullptr;
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    dialog.resize(dialog.size().expandedTo(QSize(twipsToPixels(11400), twipsToPixels(6600))));
    if (sidebar && splitter && splitter->count() == 2) {
        const int entries = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() + 4;
        const QList<int> sizes = splitter->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (sizes.value(0) < entries) splitter->setSizes({entries, total - entries});
    }
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // The dialog saves its list's header for every Qt program of the user when it goes: it
    // leaves the columns as any file dialog keeps them, not fitted as here.
    if (header) header->setSectionResizeMode(QHeaderView::Interactive);
    return accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

bool QtDialogs::confirm(const QString& prompt, const QString& title) {
    QMessageBox box(QMessageBox::Critical, titleOr(title), prompt, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return runBox(box) == QMessageBox::Ok;
}

bool QtDialogs::ask(const QString& prompt, const QString& title, Icon icon) {
    QMessageBox box(boxIcon(icon), titleOr(title), prompt, QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return runBox(box) == QMessageBox::Yes;
}

void QtDialogs::message(const QString& text, Icon icon, const QString& title) {
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok);
    runBox(box);
}

bool QtDialogs::question(const QString& prompt, const QString& title) {
    QMessageBox box(QMessageBox::Question, titleOr(title), prompt, QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    return runBox(box) == QMessageBox::Ok;
}

std::optional<QString> QtDialogs::inputAt(const QString& prompt, const QString& title, const QString& initial,
                                          QPoint screenTwips) {
    QInputDialog box;
    box.setWindowTitle(titleOr(title));
    box.setLabelText(prompt);
    box.setTextValue(initial);
    // The placed box's prompt tells the user to click 'Cancel' by that very caption, so its
    // cancel button carries it whatever language Qt's own texts are shown in. OK keeps the
    // caption every other box of the program gives it.
    box.setCancelButtonText(QStringLiteral("Cancel"));
    box.setWindowModality(Qt::ApplicationModal);
    box.move(twipsToPixels(screenTwips.x()), twipsToPixels(screenTwips.y()));
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.textValue();
}

std::optional<QString> QtDialogs::input(const QString& prompt, const QString& title,
                                        const QString& initial) {
    bool ok = false;
    QString text = QInputDialog::getText(nullptr, titleOr(title), prompt, QLineEdit::Normal, initial, &ok);
    if (!ok) return std::nullopt;
    return text;
}

QString QtDialogs::openFile(const QString& filter) { return runFileDialog(QFileDialog::AcceptOpen, filter); }

QString QtDialogs::saveFile(const QString& filter) { return runFileDialog(QFileDialog::AcceptSave, filter); }

bool ScriptedDialogs::confirm(const QString& prompt, const QString& title) {
    calls.push_back({"confirm", prompt, title, Icon::Critical});
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDialogs::ask(const QString& prompt, const QString& title, Icon icon) {
    calls.push_back({"ask", prompt, title, icon});
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

void ScriptedDialogs::message(const QString& text, Icon icon, const QString& title) {
    calls.push_back({"message", text, titleOr(title), icon});
}

bool ScriptedDialogs::question(const QString& prompt, const QString& title) {
    calls.push_back({"question", prompt, titleOr(title), Icon::Question});
    if (answers.empty()) return false;
    bool answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedDialogs::inputAt(const QString& prompt, const QString& title,
                                                const QString& initial, QPoint screenTwips) {
    std::optional<QString> answer = input(prompt, title, initial);
    calls.back().place = screenTwips;
    return answer;
}

std::optional<QString> ScriptedDialogs::input(const QString& prompt, const QString& title,
                                              const QString&) {
    calls.push_back({"input", prompt, title, Icon::None});
    if (inputs.empty() || !inputs.front()) {
        if (!inputs.empty()) inputs.pop_front();
        return std::nullopt;
    }
    QString answer = *inputs.front();
    inputs.pop_front();
    return answer;
}

QString ScriptedDialogs::openFile(const QString& filter) {
    calls.push_back({"open", filter, QString(), Icon::None});
    if (files.empty()) return QString();
    QString file = files.front();
    files.pop_front();
    return file;
}

QString ScriptedDialogs::saveFile(const QString& filter) {
    calls.push_back({"save", filter, QString(), Icon::None});
    if (files.empty()) return QString();
    QString file = files.front();
    files.pop_front();
    return file;
}

QStringList ScriptedDialogs::messages() const {
    QStringList texts;
    for (const Call& call : calls)
        if (call.kind == "message") texts << call.text;
    return texts;
}

QStringList ScriptedDialogs::handlerFaults() const {
    QStringList faults;
    for (const QString& text : messages())
        if (text.startsWith(kHandlerFaultText)) faults << text;
    return faults;
}

} // namespace vantor
