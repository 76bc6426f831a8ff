#include "platform/forms/ScreenStyle.h"

#include "platform/forms/ThaiTextBox.h"

#include <QApplication>
#include <QCache>
#include <QProxyStyle>
#include <QStyleOption>

#include <vector>

namespace vantor {

namespace {

// The style keeps the faces it paints for buttons, boxes and frames in the global pixmap
// cache, under a name that holds the palette's identity. A widget with colours of its own
// gets a palette of its own, a new one at every opening of its window; so every opening
// painted its faces anew and left the old ones (and their names) in the cache, where
// nothing looked them up again. Drawn with the run's one palette of the same colours, a
// reopened window finds the faces it painted before.
class ScreenStyle : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        // A frameless box paints its own colour over the panel's: the grid of a quotation
        // sheet has a hundred and more of them.
        if (element == PE_PanelLineEdit)
            if (const auto* box = qobject_cast<const ThaiTextBox*>(widget); box && box->coversItsPanel()) return;
        SharedColours shared(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        SharedColours shared(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        SharedColours shared(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // Puts the shared palette of the option's colours into the option for the time of one
    // drawing call, and the option's own back afterwards. The options a style draws are the
    // callers' own objects, made for the call.
    class SharedColours {
    public:
        explicit SharedColours(const QStyleOption* option) : option_(const_cast<QStyleOption*>(option)) {
            if (!option_) return;
            own_ = option_->palette;
            option_->palette = sharedPalette(own_);
            option_->palette.setCurrentColorGroup(own_.currentColorGroup());
        }
        ~SharedColours() {
            if (option_) option_->palette = own_;
        }
        SharedColours(const SharedColours&) = delete;
        SharedColours& operator=(const SharedColours&) = delete;

    private:
        QStyleOption* option_;
        QPalette own_;
    };

    static QPalette sharedPalette(const QPalette& palette) {
        // Palettes already matched, by identity; bounded, as identities come and go.
        static auto& matched = *new QCache<qint64, qsizetype>(1024);
        // One palette per set of colours: a handful in the whole program.
        static auto& shared = *new std::vector<QPalette>;
        const qint64 identity = palette.cacheKey();
        if (const qsizetype* index = matched.object(identity)) return shared[*index];
        qsizetype index = 0;
        while (index < qsizetype(shared.size()) && !(shared[index] == palette)) ++index;
        if (index == qsizetype(shared.size())) {
            // Past any sensible number of colour schemes, draw with the palette as it is.
            if (shared.size() >= 256) return palette;
            shared.push_back(palette);
        }
        matched.insert(identity, new qsizetype(index));
        return shared[index];
    }
};

} // namespace

void installScreenStyle() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    QApplication::setStyle(new ScreenStyle);
}

} // namespace vantor
