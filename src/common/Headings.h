#pragma once

#include <QString>

namespace vantor {

// The only program-wide values: the project and estimator names that head the printed
// documents. Empty until a take-off print (or the print panel's close) first stores them.
struct HeadingValues {
    QString ProjectHeading;
    QString EstimatorHeading;
};

} // namespace vantor
