/*
 * Builds the controls of a window's heading panel and runs the panel once it is built.
 * headingPanelRows turns a layout into control rows. HeadingPanel then shows, hides and fills
 * those controls through the shared Controls, finding each one by the name the layout gives it.
 */
#include "common/HeadingPanel.h"

#include "platform/forms/SharedIcons.h"

#include <QColor>
#include <QWidget>

namespace vantor {

namespace {
const QColor kPanelBack(255, 224, 192);
constexpr double kCaptionPoints = 12;
} // namespace

std::vector<ControlRow> headingPanelRows(const HeadingPanelLayout& layout) {
    const QString& frame = layout.frame;
    // The frame row comes first and starts hidden, and every other row names it with inFrame.
    // Showing or hiding the frame therefore carries all its controls with it.
    return {
        ControlRow::frame(frame, layout.place).withBack(kPanelBack).hidden(),
        ControlRow::label(layout.projectCaption, layout.projectCaptionPlace)
            .withText(layout.projectCaptionText).withFont(kCaptionPoints).withStretch(layout.captionStretch).inFrame(frame),
        ControlRow::textBox(layout.projectBox, layout.projectBoxPlace).withText(kNewBuilding).withBold().inFrame(frame),
        ControlRow::label(layout.estimatorCaption, layout.estimatorCaptionPlace)
            .withText(layout.estimatorCaptionText).withFont(kCaptionPoints).withStretch(layout.captionStretch).inFrame(frame),
        ControlRow::textBox(layout.estimatorBox, layout.estimatorBoxPlace).withText(kEngineer).withBold().inFrame(frame),
        ControlRow::iconButton(layout.returnButton, layout.returnPlace)
            .withTooltip(QStringLiteral("RETURN")).withIcon(layout.returnIcon ? layout.returnIcon : icons::returnBack).inFrame(frame),
    };
}

void HeadingPanel::show() const {
    controls_.setVisible(layout_.frame, true);
    // Making the frame visible does not change its stacking order, so raise is needed to put it
    // above controls that would otherwise overlap it.
    controls_.widget(layout_.frame)->raise();
}

void HeadingPanel::hide() const { controls_.setVisible(layout_.frame, false); }

// Overwrites whatever the user has typed in either box.
void HeadingPanel::fill(const HeadingValues& values) const {
    controls_.setText(layout_.projectBox, values.ProjectHeading);
    controls_.setText(layout_.estimatorBox, values.EstimatorHeading);
}

} // namespace vantor
