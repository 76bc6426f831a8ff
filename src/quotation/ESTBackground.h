#pragma once

#include "platform/forms/PictureCaption.h"
#include "platform/forms/StaticPictures.h"

#include "quotation/ESTLayout.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;

namespace vantor {

// A coloured cell of the picture, in pixels of the client area.
struct ESTCell {
    QRectF rect;
    QColor fill;
};

// Every static text of the sheet, in Thai, placed by the design's controls: the title, the
// project and estimator captions, the sheet-number caption before its cell, the column
// headings above their columns, the remark and the sheet-total caption before its cell.
std::vector<PictureCaption> estCaptions(const ESTLayout& layout);

// The cells the controls stand on: a pale green ruled row under each grid row, the
// sheet number's cyan cell and the sheet total's pink cell.
std::vector<ESTCell> estCells(const ESTLayout& layout);

// The picture's rules: the paper's edge, each grid row ruled below and the first above, the columns parted by
// lines in the gaps between them, in pixels of the client area.
void paintESTRules(QPainter& painter, const ESTLayout& layout);

// Paints the picture in pixels of the client area.
void paintESTBackground(QPainter& painter, const ESTLayout& layout);

// Image1: the picture as a control beneath every other, at its design place.
class ESTPicture : public QWidget {
public:
    ESTPicture(QWidget* parent, const ESTLayout& layout);
    ~ESTPicture() override { finishStaticPictures(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    StaticPictureKey pictureKey() const;
    StaticPicturePainter picturePainter() const;
    const ESTLayout& layout_;
};

} // namespace vantor
