#pragma once

#include "common/PrintedPage.h"
#include "platform/printing/Page.h"

#include <QString>
#include <string>

namespace vantor::test {

// Every printout is printed in both languages; a test names each in its failure messages.
inline constexpr PrintLanguage kPrintLanguages[] = {PrintLanguage::Thai, PrintLanguage::English};
inline const char* languageName(PrintLanguage language) {
    return language == PrintLanguage::Thai ? "thai" : "english";
}

// A Thai text of exactly the given number of characters, of words a description holds, as
// a user types or pastes a long one; one blank between the words.
QString thaiTextOfLength(int characters);

// The widest amount the quotation windows print: the total of a row whose quantity and
// unit costs are typed with nine digits each, 999999999 x (999999999 + 999999999).
inline constexpr double kNineDigitRowTotal = 999999999.0 * (999999999.0 + 999999999.0);

// Whether a line's item is a stored number as a printout writes it: a blank or a minus
// sign, the digits, a blank.
bool isPrintedNumber(const QString& item);

// Checks, with gtest expectations, measured on the PDF device with the font each line is
// drawn in, that every placed line of a job
// - ends before the next column on its line of its sheet (a column of right-aligned lines
//   starts at its widest line on the sheet) and inside the printable width;
// - has no word across a vertical rule, and no horizontal rule through its ink;
// - is not condensed below the narrowest readable stretch, and, where it is cut short, is
//   cut at that stretch, ends with the cut mark and keeps every item but its last whole,
//   which is no number.
// what names the printout in the failure messages.
void ExpectEveryLineFits(const Page& page, const std::string& what);

} // namespace vantor::test
