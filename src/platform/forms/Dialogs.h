#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace vantor {

// The common dialogs, as a service: the program uses Qt's, tests script the answers.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Critical, Question };

    virtual ~Dialogs() = default;

    // OK/Cancel with the critical icon and OK as default; true only for OK.
    virtual bool confirm(const QString& prompt, const QString& title) = 0;
    // Yes/No question; true only for Yes.
    virtual bool ask(const QString& prompt, const QString& title, Icon icon) = 0;
    // A message with an OK button.
    virtual void message(const QString& text, Icon icon, const QString& title) = 0;
    // OK/Cancel with the question icon and Cancel as default; true only for OK.
    virtual bool question(const QString& prompt, const QString& title) = 0;
    // A line of input; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& initial) = 0;
    // The same, the box's top-left corner at a place on the screen, in twips.
    virtual std::optional<QString> inputAt(const QString& prompt, const QString& title,
                                           const QString& initial, QPoint screenTwips) = 0;
    // Open and save file dialogs; the empty text when cancelled. Choosing a file that is
    // there asks nothing in either.
    virtual QString openFile(const QString& filter) = 0;
    virtual QString saveFile(const QString& filter) = 0;
};

// What the user reads when an event handler meets a fault nobody foresaw; the detail
// follows on the next line (see Handlers.h).
inline const QString kHandlerFaultText = QStringLiteral("เกิดข้อผิดพลาด ไม่สามารถทำคำสั่งนี้ได้");

// Message boxes without a title of their own carry the program's name.
inline const QString kDefaultMessageTitle = QStringLiteral("Vantor");

class QtDialogs : public Dialogs {
public:
    bool confirm(const QString& prompt, const QString& title) override;
    bool ask(const QString& prompt, const QString& title, Icon icon) override;
    void message(const QString& text, Icon icon, const QString& title) override;
    bool question(const QString& prompt, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    std::optional<QString> inputAt(const QString& prompt, const QString& title,
                                   const QString& initial, QPoint screenTwips) override;
    QString openFile(const QString& filter) override;
    QString saveFile(const QString& filter) override;
};

// Answers from a script, recording every call, for tests. With nothing scripted,
// confirm and ask answer false, input answers nullopt, the file dialogs the empty text.
class ScriptedDialogs : public Dialogs {
public:
    struct Call {
        QString kind;    // "confirm", "ask", "message", "question", "input", "open", "save"
        QString text;    // prompt, message text or filter
        QString title;
        Icon icon = Icon::None;
        std::optional<QPoint> place{};  // an input box's place on the screen, in twips
    };

    std::deque<bool> answers;                       // for confirm, ask and question
    std::deque<std::optional<QString>> inputs;      // for input
    std::deque<QString> files;                      // for openFile and saveFile
    std::vector<Call> calls;

    bool confirm(const QString& prompt, const QString& title) override;
    bool ask(const QString& prompt, const QString& title, Icon icon) override;
    void message(const QString& text, Icon icon, const QString& title) override;
    bool question(const QString& prompt, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& initial) override;
    std::optional<QString> inputAt(const QString& prompt, const QString& title,
                                   const QString& initial, QPoint screenTwips) override;
    QString openFile(const QString& filter) override;
    QString saveFile(const QString& filter) override;

    // The texts of the messages shown so far.
    QStringList messages() const;
    // The messages of handler faults nobody foresaw (see Handlers.h): a test that sees one
    // has found a fault.
    QStringList handlerFaults() const;
};

} // namespace vantor
