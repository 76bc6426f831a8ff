#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace vantor {

// The main window's area and volume panel: four factor boxes whose product becomes the
// counted quantity. A set-up shows the boxes it needs and presets others to "1", so the
// computation, which always multiplies all four, gives an area, a volume or a volume
// times a count.
enum class FactorSetup { Area, Volume, VolumeAndCount, Cancel };

struct FactorSetupRow {
    // Visibility of Text2, Text3, Text4, Text5, in that order.
    std::array<bool, 4> shown;
    // The boxes set to "1", in this order.
    QStringList presetToOne;
    bool computeShown;
};

// The factor boxes, in the order of the computation's factors.
inline const QStringList kFactorBoxes{"Text2", "Text3", "Text4", "Text5"};

const FactorSetupRow& factorSetup(FactorSetup setup);

struct FactorProductResult {
    double Factor1 = 0, Factor2 = 0, Factor3 = 0, Factor4 = 0;
    double FactorProduct = 0;
};

// Reads the four texts and multiplies them left to right. Throws NumberFault when a
// factor or the product is beyond the double range.
FactorProductResult computeFactorProduct(const QString& text2, const QString& text3,
                                         const QString& text4, const QString& text5);

} // namespace vantor
