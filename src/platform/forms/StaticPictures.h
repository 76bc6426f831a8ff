#pragma once

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <functional>

class QPainter;

namespace vantor {

// A picture that is the same at every opening of its window, a painted background: made
// once per run and then only copied. What it shows, its size, its pixel ratio and the colour
// it is painted over name it.
struct StaticPictureKey {
    quintptr identity = 0;
    QSize size;
    qreal ratio = 1;
    QRgb fill = 0;
    bool operator==(const StaticPictureKey&) const = default;
};

// Paints the picture. It may run on another thread: it must draw with fonts, pens and
// brushes of its own and touch no widget and no pixmap.
using StaticPicturePainter = std::function<void(QPainter&)>;

// Starts making a picture on a second core, unless it is made or being made: a window asks
// for its pictures as it is built, so that they are ready, or nearly, by its first paint.
void prepareStaticPicture(const StaticPictureKey& key, StaticPicturePainter paint);

// The picture: taken when made, awaited while being made, painted here if it was never
// prepared or its turn on the second core has not come.
QPixmap staticPicture(const StaticPictureKey& key, const StaticPicturePainter& paint);

// Drops the pictures asked for and not begun yet (they are painted where they are needed)
// and waits for the one being made. A window calls it as it goes, so that no painting
// outlives the application object that its fonts belong to, and a program that ends before
// its window is first painted does not wait for pictures nobody will see.
void finishStaticPictures();

} // namespace vantor
