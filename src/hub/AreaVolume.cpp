/*
 * Maps each factor set-up to the boxes it shows and the texts it presets to "1", and multiplies
 * the four factor texts.
 */
#include "hub/AreaVolume.h"

#include "common/Numbers.h"

namespace vantor {

const FactorSetupRow& factorSetup(FactorSetup setup) {
    static const FactorSetupRow area{{true, true, false, false}, {FactorHeight, FactorCount}, true};
    static const FactorSetupRow volume{{true, true, true, false}, {FactorCount}, true};
    static const FactorSetupRow volumeAndCount{{true, true, true, true}, {FactorHeight}, true};
    static const FactorSetupRow cancel{{false, false, false, false}, {}, false};
    switch (setup) {
    case FactorSetup::Area: return area;
    case FactorSetup::Volume: return volume;
    case FactorSetup::VolumeAndCount: return volumeAndCount;
    case FactorSetup::Cancel: break;
    }
    return cancel;
}

FactorProductResult computeFactorProduct(const std::array<QString, kFactorCount>& texts) {
    FactorProductResult r;
    r.Factor1 = ReadNumber(texts[FactorWidth]);
    r.Factor2 = ReadNumber(texts[FactorLength]);
    r.Factor3 = ReadNumber(texts[FactorHeight]);
    r.Factor4 = ReadNumber(texts[FactorCount]);
    // Example: Volume shows width, length and height and presets count to 1, so the texts "2",
    // "3", "4", "1" give 24. Checked carries the product through each multiplication, so a step
    // beyond the double range throws NumberFault.
    r.FactorProduct = (((Checked(r.Factor1) * r.Factor2) * r.Factor3) * r.Factor4).value();
    return r;
}

} // namespace vantor
