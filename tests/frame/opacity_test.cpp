/*
 * opacityFromStep truncates step × 25.5: step 3 gives 76.5, so 76; step 10 gives 255.
 */
#include "core/windowkeys.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(Opacity, StepIsTruncatedFrom25Point5PerStep) {
    const int expected[] = {25, 51, 76, 102, 127, 153, 178, 204, 229, 255};
    for (int step = 1; step <= 10; ++step) EXPECT_EQ(opacityFromStep(step), expected[step - 1]) << step;
}

} // namespace
} // namespace tlv
