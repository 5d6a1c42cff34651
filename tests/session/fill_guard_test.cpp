// The one fill guard of the session and the windows: fills nest, and the state ends with the outermost fill even
// when a fill leaves early.
#include "session/fill_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace pw::test {
namespace {

TEST(FillGuardTest, NestedFillsEndWithTheOutermost) {
  FillState fill;
  EXPECT_FALSE(fill.active());
  {
    const FillGuard outer(fill);
    {
      const FillGuard inner(fill);
      EXPECT_TRUE(fill.active());
    }
    EXPECT_TRUE(fill.active());
  }
  EXPECT_FALSE(fill.active());
}

TEST(FillGuardTest, AFillThatThrowsStillEnds) {
  FillState fill;
  EXPECT_THROW(
      {
        const FillGuard guard(fill);
        throw std::runtime_error("damaged record");
      },
      std::runtime_error);
  EXPECT_FALSE(fill.active());
}

}  // namespace
}  // namespace pw::test
