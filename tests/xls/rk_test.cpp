// The RK number form: integers, doubles scaled by 100 or not, and values that must stay NUMBER.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

#include "xls/rk.h"

namespace {

// The upper 32 bits of a double hold its sign, its exponent and the top 20 bits of the fraction.
// An RK value keeps these except for the lowest two, which become flags.
std::uint32_t UpperHalf(double x) {
  return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32);
}

TEST(RkTest, IntegersAtAndInsideTheLimits) {
  // The integer is shifted left by two and flag 2 is set: 1001 * 4 + 2 = 4006, and -1 gives -4 + 2
  // = -2, or 0xFFFFFFFE. That leaves 30 bits for the signed value.
  const std::pair<std::int32_t, std::uint32_t> cases[] = {{0, 0x00000002u},
                                                          {1, 0x00000006u},
                                                          {1001, 4006u},
                                                          {-1, 0xFFFFFFFEu},
                                                          {kRkIntegerMax, 0x7FFFFFFEu},
                                                          {kRkIntegerMin, 0x80000002u}};
  for (auto [value, rk] : cases) {
    EXPECT_EQ(EncodeRkInteger(value), rk) << value;
    EXPECT_EQ(DecodeRk(EncodeRkInteger(value)), value) << value;
  }
}

struct DoubleCase {
  double value;
  bool rk;        // written as RK (else NUMBER)
  bool scaled;    // when RK: multiplied by 100
  double stored;  // when RK: the double whose upper half is stored
};

void PrintTo(const DoubleCase& c, std::ostream* os) { *os << c.value; }

class RkDoubleTest : public ::testing::TestWithParam<DoubleCase> {};

TEST_P(RkDoubleTest, ChoosesTheFormThatKeepsTheValue) {
  const DoubleCase& c = GetParam();
  EXPECT_EQ(IsRkDouble(c.value), c.rk) << c.value;
  // Values kept as NUMBER have no RK form to inspect, so the other fields of such a case are not
  // read.
  if (!c.rk) return;
  const std::uint32_t rk = EncodeRkDouble(c.value);
  EXPECT_EQ(rk & 2u, 0u) << "integer flag";
  EXPECT_EQ((rk & 1u) != 0, c.scaled);
  // The two flag bits are masked on both sides, because they replace bits of the stored double.
  EXPECT_EQ(rk & ~3u, UpperHalf(c.stored) & ~3u);
  // For 1.5 the stored double is 150.0, and decoding divides by 100 to get 1.5 back exactly.
  EXPECT_EQ(DecodeRk(rk), c.value);
}

// Fractions that fit are scaled, even 0.5, while whole numbers such as 2.0 are stored as they are.
INSTANTIATE_TEST_SUITE_P(
    Values, RkDoubleTest,
    ::testing::Values(DoubleCase{1.5, true, true, 150.0}, DoubleCase{0.1, true, true, 10.0},
                      DoubleCase{-2.25, true, true, -225.0}, DoubleCase{2.0, true, false, 2.0},
                      DoubleCase{0.5, true, true, 50.0}, DoubleCase{-7.0, true, false, -7.0},
                      DoubleCase{0.0, true, false, 0.0}, DoubleCase{3.14159, false, false, 0},
                      // Passes the scaling test, but its upper half decodes to 1234564.0.
                      DoubleCase{1234567.0, false, false, 0},
                      DoubleCase{std::numeric_limits<double>::quiet_NaN(), false, false, 0},
                      DoubleCase{std::numeric_limits<double>::infinity(), false, false, 0},
                      DoubleCase{1e300, false, false, 0}));

// This is just the first half of the decision: 1234567.0 passes here, yet IsRkDouble refuses it.
// 0.123 fails because 12.3 is still not whole.
TEST(RkTest, ScalingTestFollowsThirtyTwoBitArithmetic) {
  EXPECT_TRUE(FitsRkDouble(1.5));
  EXPECT_TRUE(FitsRkDouble(1234567.0));
  EXPECT_FALSE(FitsRkDouble(3.14159));
  EXPECT_FALSE(FitsRkDouble(0.123));
}

}  // namespace
