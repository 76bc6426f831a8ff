#pragma once

#include "common/PrintedPage.h"
#include "platform/printing/Page.h"

#include <string>

namespace vantor::test {

// Every printout is printed in both languages; a test names each in its failure messages.
inline constexpr PrintLanguage kPrintLanguages[] = {PrintLanguage::Thai, PrintLanguage::English};
inline const char* languageName(PrintLanguage language) {
    return language == PrintLanguage::Thai ? "thai" : "english";
}

// Checks, with gtest expectations, that every placed line of a job ends before the next
// column on its line of its sheet (a column of right-aligned lines starts at its widest
// line on the sheet) and inside the printable width, measured on the PDF
// device with the font the line is drawn in, and that no line is condensed below the
// narrowest readable stretch. what names the printout in the failure messages.
void ExpectEveryLineFits(const Page& page, const std::string& what);

} // namespace vantor::test
