#pragma once

#include "platform/printing/Page.h"

#include <string>

namespace vantor::test {

// Checks, with gtest expectations, that every placed line of a job ends before the next
// column's X on its line of its sheet and inside the printable width, measured on the PDF
// device with the font the line is drawn in, and that no line is condensed below the
// narrowest readable stretch. what names the printout in the failure messages.
void ExpectEveryLineFits(const Page& page, const std::string& what);

} // namespace vantor::test
