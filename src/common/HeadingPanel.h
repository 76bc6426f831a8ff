#pragma once

#include "common/Headings.h"
#include "platform/forms/ControlTable.h"

#include <QString>
#include <vector>

namespace vantor {

// Where one window puts its heading panel and what it names the panel's controls.
struct HeadingPanelLayout {
    QString frame;
    TwipsRect place;                 // the panel, in the client area
    QString projectCaption;
    TwipsRect projectCaptionPlace;   // the rest within the panel
    QString projectCaptionText;
    QString projectBox;
    TwipsRect projectBoxPlace;
    QString estimatorCaption;
    TwipsRect estimatorCaptionPlace;
    QString estimatorCaptionText;
    QString estimatorBox;
    TwipsRect estimatorBoxPlace;
    QString returnButton;
    TwipsRect returnPlace;
    IconPainter returnIcon = nullptr;  // null: the return arrow
    // The captions' face condensed to this percentage of its width, where the screen face
    // is wider than the design's and a caption would otherwise run under its box.
    int captionStretch = 100;
};

// The heading panel's initial box texts.
inline const QString kNewBuilding = QStringLiteral("NEW BUILDING");
inline const QString kEngineer = QStringLiteral("ENGINEER");

// The panel's rows: hidden, pale orange, the two 12 pt captions, the two bold boxes with
// their initial texts and the RETURN button. A window appends them last, so that the
// panel lies above every other control.
std::vector<ControlRow> headingPanelRows(const HeadingPanelLayout& layout);

// The heading panel of one build of a window: the project and estimator names on a panel
// that one button shows and RETURN hides. The boxes keep their texts while it is hidden.
class HeadingPanel {
public:
    HeadingPanel(const Controls& controls, const HeadingPanelLayout& layout)
        : controls_(controls), layout_(layout) {}

    // Shows the panel above every other control.
    void show() const;
    void hide() const;
    // The project box, then the estimator box, from the program's heading values.
    void fill(const HeadingValues& values) const;
    QString project() const { return controls_.text(layout_.projectBox); }
    QString estimator() const { return controls_.text(layout_.estimatorBox); }

private:
    const Controls& controls_;
    const HeadingPanelLayout& layout_;
};

} // namespace vantor
