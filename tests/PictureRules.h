#pragma once

#include "platform/forms/PictureCaption.h"

#include <QSize>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace vantor::test {

// Fails the test for every caption of a painted picture whose ink box (the pixels its
// glyphs ink, drawn alone) holds a pixel of the picture's rules (drawn alone), and for a
// caption that inks nothing. Both are painted as the window paints them, antialiased, on
// a picture of the given size in pixels. `what` names the picture in the messages.
void expectNoRuleCrossesACaption(QSize size, const std::function<void(QPainter&)>& paintRules,
                                 const std::vector<PictureCaption>& captions, const std::string& what);

} // namespace vantor::test
