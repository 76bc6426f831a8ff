#pragma once

#include <QLabel>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string>

namespace vantor::test {

// Where a label's caption puts its ink, in its parent's coordinates: what the user reads,
// rather than the label's click area. Measured by drawing the label with its caption and
// without it; empty for a label that draws none.
QRect inkOf(QLabel* label);

// The size of the ink a label's caption would have with nothing to cut it: the caption
// drawn by a label of the same font, colours and format, with room all round.
QSize wholeInkSize(const QLabel* label);

// Fails the test for every label among `labels` whose caption is cut by the label's own
// size, leaves its container's inside, or runs under or over a sibling control it shows
// with: a control's whole place, a captioned label's ink. Hidden labels and siblings are
// left out, as is a label without a caption (a picture, or a click area), which captions
// stand on by design. `what` names the state in the message.
void expectCaptionsShowWhole(const QList<QLabel*>& labels, const std::string& what);

// Fails the test unless the ink of a label's caption lies inside its room (in the label's
// parent's coordinates).
void expectCaptionInside(QLabel* label, const QRectF& room, const std::string& what);

// Fails the test for the pixels of `region` (in the form) outside the ink of the labels and
// the places of the form's other controls, where the form shows other than `sheet`, its
// bare painted background: a label's fill must not hide what is painted beneath it.
void expectSheetShowsAroundCaptions(QWidget* form, const QImage& sheet, const QRect& region,
                                    const QList<QLabel*>& labels, const std::string& what);

// The same for every label of a window's design, on the window and on each of its panels
// (checked against their own controls, whether or not the panel is shown).
void expectEveryCaptionShowsWhole(QWidget* form, const std::string& what);

} // namespace vantor::test
