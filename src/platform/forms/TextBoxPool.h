#pragma once

class QWidget;

namespace vantor {

class ThaiTextBox;

// Windows are built anew at every opening, and most of what a window with a grid of text
// boxes costs to build is making the boxes. The boxes of a window that has gone are kept,
// made new again, for the next window that is built.

// A text box in the container: one kept, or a new one.
ThaiTextBox* takeTextBox(QWidget* container);

// Keeps the text boxes of a window that is going, up to a bound.
void keepTextBoxes(QWidget* window);

} // namespace vantor
