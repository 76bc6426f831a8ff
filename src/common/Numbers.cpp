#include "common/Numbers.h"
namespace vantor {
NumberFault::NumberFault(Kind kind) : std::runtime_error("number fault"), kind_(kind) {}
}
