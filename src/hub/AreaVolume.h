#pragma once

#include <QString>
#include <array>
#include <vector>

namespace vantor {

// The main window's area and volume panel: four factors whose product becomes the counted
// quantity. A set-up shows the factors it needs and presets others to "1", so the
// computation, which always multiplies all four, gives an area, a volume or a volume
// times a count. The window maps each factor to its box.
enum class FactorSetup { Area, Volume, VolumeAndCount, Cancel };

// The factors, by index in the order of the computation: two sides of an area, the third
// side of a volume, and the count of such volumes.
inline constexpr int kFactorCount = 4;
enum Factor : int { FactorWidth = 0, FactorLength = 1, FactorHeight = 2, FactorCount = 3 };

struct FactorSetupRow {
    // Whether each factor is shown, by factor index (applied in index order).
    std::array<bool, kFactorCount> shown;
    // The factors whose text becomes "1", in this order.
    std::vector<int> presetToOne;
    bool computeShown;
};

const FactorSetupRow& factorSetup(FactorSetup setup);

struct FactorProductResult {
    double Factor1 = 0, Factor2 = 0, Factor3 = 0, Factor4 = 0;
    double FactorProduct = 0;
};

// Reads the four factors' texts, by factor index, and multiplies them left to right.
// Throws NumberFault when a factor or the product is beyond the double range.
FactorProductResult computeFactorProduct(const std::array<QString, kFactorCount>& texts);

} // namespace vantor
