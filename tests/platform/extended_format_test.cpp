// The arithmetic is specified in the x87 extended format. The build refuses
// any other long double; this checks at run time that the operations really
// carry 64 significant bits and round to nearest, as a build that bypassed
// that check, or a changed FPU precision setting, would not.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/checked_math.h"

namespace curvefit {
namespace {

TEST(ExtendedFormat, LongDoubleIsTheX87ExtendedFormat) {
    EXPECT_EQ(std::numeric_limits<Extended>::radix, 2);
    EXPECT_EQ(std::numeric_limits<Extended>::digits, 64);
    EXPECT_EQ(std::numeric_limits<Extended>::max_exponent, 16384);
}

TEST(ExtendedFormat, SumsCarry64BitsAndRoundToNearestEven) {
    // volatile: computed by the processor at run time, not by the compiler.
    volatile Extended one = 1;
    volatile Extended lastBit = std::ldexp(Extended{1}, -63);
    volatile Extended halfBit = std::ldexp(Extended{1}, -64);
    EXPECT_NE(Add(one, lastBit), one);                         // the 64th bit is kept
    EXPECT_EQ(Add(one, halfBit), one);                         // a tie rounds to even (down)
    EXPECT_EQ(Add(Add(one, lastBit), halfBit), one + 2 * lastBit);  // a tie rounds to even (up)
    // 1/3 carries 64 bits, more than a double: rounding it changes it.
    volatile Extended three = 3;
    EXPECT_NE(static_cast<Extended>(Store(Div(one, three))), Div(one, three));
}

}  // namespace
}  // namespace curvefit
