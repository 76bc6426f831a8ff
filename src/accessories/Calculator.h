#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <variant>

namespace vantor {

// An operand as the calculator keeps it: empty until first set, a computed number, or a
// display text taken as it stood.
using Operand = std::variant<std::monostate, double, QString>;

// Reads a display text whole and strictly: an optional leading "-", digits with at most one
// "." (a "." at the end allowed: "5." is 5, "05." is 5, "-0." is 0), or the exponent form
// that NumberText writes. The lone "-" that a waiting sign leaves in the display reads as 0,
// as does any other text that holds no number, so the user can always go on. A number beyond
// the double range throws NumberFault (Overflow); one below it reads as 0 or a tiny value.
double ReadDisplayNumber(QStringView text);

// An operand read as a number: empty is 0, a number itself, a text read strictly.
double OperandValue(const Operand& operand);
// What the display shows for an operand: a number's NumberText, a text as it is; an empty
// operand shows as the number 0.
QString OperandText(const Operand& operand);

// The pocket calculator: a small state machine over the display text. The number being typed
// lives only in the display; an operator key stores the display as an operand and computes
// the operator recorded before it. Plain logic: the window passes each key's caption in and
// writes display() back to its read-out.
class Calculator {
public:
    // What the last key asks the window to tell the user.
    enum class Notice { None, DivisionByZero, OutOfRange };

    // What the last key was; only "is it NUMS" and "is it NEG" are ever asked.
    enum class KeyKind { NONE, NUMS, OPS, Ops, NEG, CE };

    // The window's load step: resets the entry, the count and the pending operator, and
    // shows "0."; the operands stay.
    void load();
    void cancel();                                 // C: everything back to zero
    void cancelEntry();                            // CE: only the entry
    void point();                                  // "."
    void digit(const QString& caption);            // a Number key, with its caption
    Notice operatorKey(const QString& caption);    // an Operator key: "/", "+", "X", "-", "="
    Notice percent();                              // "%"

    const QString& display() const { return display_; }

    // The state, for tests.
    const Operand& firstOperand() const { return FirstOperand; }
    const Operand& secondOperand() const { return SecondOperand; }
    std::int16_t operandCount() const { return OperandCount; }
    KeyKind lastKeyKind() const { return LastKeyKind; }
    const QString& pendingOperator() const { return PendingOperator; }

private:
    void countOperand();
    Notice compute();

    // Set at creation only; the load step leaves them, so they outlive a put-away.
    Operand FirstOperand;
    Operand SecondOperand;
    QString DisplayAtKey;

    bool PointEntered = false;
    std::int16_t OperandCount = 0;
    KeyKind LastKeyKind = KeyKind::NONE;
    QString PendingOperator = QStringLiteral(" ");
    QString display_ = QStringLiteral("0.");
};

} // namespace vantor
