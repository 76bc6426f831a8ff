#pragma once

#include "common/WindowRegistry.h"

#include <QString>

namespace vantor {

// An empty window with its caption and client size, standing in for a window kind whose
// contents are not built yet.
class PlaceholderWindow : public SingleWindow {
public:
    PlaceholderWindow(Context& context, QString caption, int widthTwips, int heightTwips)
        : SingleWindow(context), caption_(std::move(caption)), width_(widthTwips), height_(heightTwips) {}

protected:
    FormWindow* buildForm() override { return new FormWindow(caption_, width_, height_); }

private:
    QString caption_;
    int width_;
    int height_;
};

} // namespace vantor
