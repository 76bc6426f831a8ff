#include "TestContext.h"

#include <gtest/gtest.h>

namespace vantor {
namespace {

TEST(WindowRegistry, SlotsStartEmpty) {
    test::TestContext t;
    EXPECT_EQ(t.context.windows.instance(WindowKind::KARV1B), nullptr);
}

} // namespace
} // namespace vantor
