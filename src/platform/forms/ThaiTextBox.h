#pragma once

#include <QLineEdit>

namespace vantor {

// Makes a text box keep Thai with its marks stacked above and below inside its frame, with
// a pixel to spare at the top and at the bottom. The design's boxes are low for the Thai
// faces installed here (a 255-twip box has 15 pixel rows inside its frame; a vowel and a
// tone mark above a consonant and a lower vowel below it reach one and a third ems), so
// where the design's font does not fit, the box's font is made just small enough, and the
// line is placed so that the marks keep the same room above and below. The box's
// geometry stays as designed; a box that is high enough keeps its font and placement.
void fitThaiMarks(QLineEdit& box);

} // namespace vantor
