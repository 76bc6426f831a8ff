#pragma once

#include "platform/printing/Page.h"

#include <cstddef>
#include <string>
#include <vector>

class QPaintDevice;

namespace vantor::test {

// Where a text line of a page puts its ink on paper, in twips of the printable area: its
// X span (start to end of the text) and the top and bottom of its ink, marks included.
// The line is measured as the renderer draws it on the device: in its font, as far as
// it is printed.
struct LineInk {
    std::size_t op = 0;  // the Text operation in the page
    double left = 0, right = 0;
    double top = 0, bottom = 0;
};

std::vector<LineInk> pageInk(const Page& page, const QPaintDevice* device);

// Fails the test for every text line whose ink reaches down to the ink of a line below it
// on the same sheet that shares some of its width (a lower vowel or a tail touching the
// marks above the next line), measured on the PDF device the printouts are also written
// with. `what` names the printout in the message.
void expectLinesKeepClearOfTheLinesBelow(const Page& page, const std::string& what);

} // namespace vantor::test
