#include "hub/AreaVolume.h"

#include "common/Numbers.h"

namespace vantor {

const FactorSetupRow& factorSetup(FactorSetup setup) {
    static const FactorSetupRow area{{true, true, false, false}, {"Text4", "Text5"}, true};
    static const FactorSetupRow volume{{true, true, true, false}, {"Text5"}, true};
    static const FactorSetupRow volumeAndCount{{true, true, true, true}, {"Text4"}, true};
    static const FactorSetupRow cancel{{false, false, false, false}, {}, false};
    switch (setup) {
    case FactorSetup::Area: return area;
    case FactorSetup::Volume: return volume;
    case FactorSetup::VolumeAndCount: return volumeAndCount;
    case FactorSetup::Cancel: break;
    }
    return cancel;
}

FactorProductResult computeFactorProduct(const QString& text2, const QString& text3,
                                         const QString& text4, const QString& text5) {
    FactorProductResult r;
    r.Factor1 = ReadNumber(text2);
    r.Factor2 = ReadNumber(text3);
    r.Factor3 = ReadNumber(text4);
    r.Factor4 = ReadNumber(text5);
    r.FactorProduct = (((Checked(r.Factor1) * r.Factor2) * r.Factor3) * r.Factor4).value();
    return r;
}

} // namespace vantor
