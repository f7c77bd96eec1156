/*
 * Tests random draws, weighted picks, portions, wrapping, countdown texts and the conversion of
 * text to whole numbers. Exact draws can be expected because the seeds are fixed: a SeededRandom
 * takes its own, and the shared generator starts again from the seed of the run.
 */
#include <numeric>

#include "core/events/string_to_int_set.h"
#include "core/numbers/number_helper.h"
#include "core/numbers/ranges.h"
#include "core/numbers/time_span_extensions.h"
#include "core/random/random_portion.h"
#include "core/random/weighted_random.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using Numbers = RunTest;

TEST(SeededRandom, ItsDrawsNeverChange) {
  const auto firstDraws = [](int seed) {
    SeededRandom random(seed);
    return std::array{random.Next(), random.Next(), random.Next()};
  };
  EXPECT_THAT(firstDraws(0), ElementsAre(1559595546, 1755192844, 1649316166));
  EXPECT_THAT(firstDraws(42), ElementsAre(1434747710, 302596119, 269548474));
  // The sign of a seed is ignored. The smallest int has no positive counterpart and is treated as
  // the largest.
  EXPECT_EQ(firstDraws(-42), firstDraws(42));
  EXPECT_EQ(firstDraws(std::numeric_limits<int>::min()), firstDraws(std::numeric_limits<int>::max()));
  // The first draw, 1434747710, is about 0.668 of the largest int. Over a span of 100 that is 66,
  // and counted from 10 it gives 76.
  EXPECT_EQ(SeededRandom(42).Next(10, 110), 76);
  EXPECT_THROW(SeededRandom(1).Next(3, 2), std::invalid_argument);
}

TEST_F(Numbers, TheMainThreadsGeneratorFollowsTheRunsSeed) {
  const int first = ThreadSafeRandom::Random().Next();
  // Without the restart the second draw would be the next one of the sequence and not the first
  // again.
  Restart();
  EXPECT_EQ(ThreadSafeRandom::Random().Next(), first);
}

TEST_F(Numbers, OnlyAGivenGeneratorReachesAWholeUpperBound) {
  SeededRandom random(1);
  std::set<int> shared, seeded;
  for (int i = 0; i < 200; ++i) {
    shared.insert(MinMaxExtensions::Random(MinMaxInt{2, 5}));
    seeded.insert(MinMaxExtensions::Random(MinMaxInt{2, 5}, random));
  }
  EXPECT_THAT(shared, ElementsAre(2, 3, 4));
  EXPECT_THAT(seeded, ElementsAre(2, 3, 4, 5));
  // Both ends are divided as whole numbers, so 5 becomes 2 and 11 becomes 5.
  EXPECT_EQ((RangeInt{5, 11} / 2).ToString(), "[Range 2 To 5]");
}

TEST_F(Numbers, AProbabilityListFailsOnlyWhenNothingCanBePicked) {
  // A share of 0 must pass over the entries without weight, though the running sum reaches it at
  // once.
  EXPECT_EQ(ArrayHelper::IndexAtShare(std::array{0.0f, 0.0f, 1.0f}, 0), 2);
  // In single precision these sum to more than they are worth.
  std::vector<float> tenths(10, 0.1f);
  tenths.push_back(0);
  // The whole share belongs to the last entry that has a weight, not to the zero behind it.
  EXPECT_EQ(ArrayHelper::IndexAtShare(tenths, 1), 9);
  EXPECT_THROW(ArrayHelper::GetRandomIndexByProbability(std::array{0.0f, 0.0f}), std::runtime_error);
  EXPECT_THROW(ArrayHelper::SelectRandom(std::vector<int>()), std::out_of_range);
}

TEST_F(Numbers, WeightedRandomMovesWeightAwayFromWhatItDrew) {
  const std::array candidates{10, 20, 30};
  // One weight for three candidates: the others begin at zero, so the first draw is certain.
  WeightedRandom<int> picker(candidates, std::array{1.0f});
  picker.SetReductionFactor(0.25f);
  picker.AvoidIndex(2);
  EXPECT_EQ(picker.Select(), 10);
  // The drawn candidate gives up 0.25. Index 2 is avoided, so all of it goes to index 1.
  EXPECT_THAT(picker.Weights(), ElementsAre(0.75f, 0.25f, 0));

  // All the weight is on the avoided index, so nothing can be drawn. The result is a default value
  // and one error.
  picker.SetWeights(std::array{0.0f, 0.0f, 1.0f});
  EXPECT_EQ(picker.Select(), 0);
  EXPECT_EQ(Console::TakeErrors().size(), 1u);
}

TEST_F(Numbers, PortionsKeepTheirSumAndBounds) {
  for (int i = 0; i < 20; ++i) {
    const auto fractions = RandomPortion::Generate(3, 0.2f, 0.45f);
    EXPECT_NEAR(std::reduce(fractions.begin(), fractions.end()), 0.99f, 1e-5f);
    EXPECT_THAT(fractions, testing::Each(testing::AllOf(testing::Ge(0.2f), testing::Le(0.45f))));
    // Here the total comes first and the count second. A count of zero gives an empty list,
    // although 10 then remains undivided.
    const auto coins = RandomPortion::Generate(10, 3, 0, 10);
    EXPECT_EQ(std::reduce(coins.begin(), coins.end()), 10);
  }
  EXPECT_TRUE(RandomPortion::Generate(10, 0, 0, 10).empty());
}

TEST_F(Numbers, WrappingBearsEmptyRanges) {
  EXPECT_EQ(ArrayHelper::LoopIndex(-1, 4), 3);
  EXPECT_EQ(ArrayHelper::LoopIndex(5, 0), 0);
  // Both ends belong to the range, so 2 to 5 holds four values and -1 + 4 gives 3. In the next
  // line the range is reversed and holds none, and its lower bound comes back.
  EXPECT_EQ(NumberHelper::LoopInt(-1, 2, 5), 3);
  EXPECT_EQ(NumberHelper::LoopInt(7, 3, 2), 3);
  EXPECT_EQ(NumberHelper::LoopFloat(-0.5f, 0, 2), 1.5f);
  EXPECT_EQ(NumberHelper::Map(10, 3, 2, 6), 2.5f);
  EXPECT_EQ(NumberHelper::Map(3, 0), 0);
}

TEST_F(Numbers, CountdownsShowTwoUnits) {
  // Units are cut off and not rounded: 107940 seconds are 1 day, 5 hours and 59 minutes, shown as
  // 01d 05h. Negative time shows as zero, and days may take more than two digits.
  const std::pair<double, const char*> cases[] = {{-4, "00s"},       {59.9, "59s"},       {61, "01m 01s"},
                                                  {7380, "02h 03m"}, {107940, "01d 05h"}, {120 * 86400, "120d 00h"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ToStandardFormat(std::chrono::duration<double>(seconds)), text);
}

TEST_F(Numbers, OnlyWholeNumbersAreConverted) {
  StringToIntSet converter;
  std::vector<int> heard;
  converter.OnSuccessfulConversion.AddListener([&](int value) { heard.push_back(value); });
  // Blanks at the ends and a single sign are accepted. The last text is one above the largest int,
  // and like the other refused ones it calls no listener.
  for (const char* text : {" 42", "4.2", "", "+7 ", "+-7", "-3", "2147483648"}) converter.SetConversionText(text);
  EXPECT_THAT(heard, ElementsAre(42, 7, -3));
}

}  // namespace

}  // namespace tavrin
