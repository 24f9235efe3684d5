#include "hydraulics/drop_stepping.h"

#include <gtest/gtest.h>

#include <vector>

namespace quillfen {
namespace {

TEST(SteppedDropText, OneTickAtTheFirstInterval) {
  EXPECT_EQ(SteppedDropText(0.5, true, kFirstStepInterval, '.'), "0.5001");
  EXPECT_EQ(SteppedDropText(0.5, false, kFirstStepInterval, ','), "0,4999");
  // Never below zero, and zero stays zero on further "Reduce" ticks.
  EXPECT_EQ(SteppedDropText(0.00005, false, kFirstStepInterval, '.'), "0.0000");
  EXPECT_EQ(SteppedDropText(0, false, kFastestStepInterval, '.'), "0.0000");
  EXPECT_EQ(SteppedDropText(1.5, true, kFastestStepInterval, '.'), "1.5004");
}

TEST(DropStep, GrowsAsTheIntervalShrinks) {
  const std::pair<int, double> cases[] = {{79, 0.0001}, {21, 0.0001}, {20, 0.0002},
                                          {11, 0.0002}, {10, 0.0004}, {9, 0.0004},
                                          {1, 0.0004},  {0, 0.0001}};
  for (const auto& [interval, step] : cases) EXPECT_EQ(DropStep(interval), step) << interval;
}

TEST(NextStepInterval, RunsFrom79DownTo9AndStays) {
  std::vector<int> intervals{kFirstStepInterval};
  while (intervals.size() < 45) intervals.push_back(NextStepInterval(intervals.back()));
  // 79, 77, ..., 21: 30 ticks of 0.0001; 19 to 11: 5 ticks of 0.0002; then 9.
  EXPECT_EQ(intervals[29], 21);
  EXPECT_EQ(intervals[30], 19);
  EXPECT_EQ(intervals[34], 11);
  for (size_t i = 35; i < intervals.size(); ++i) EXPECT_EQ(intervals[i], 9);

  // After the first 35 ticks (1.575 s) the drop has moved by 0.004.
  double drop = 0.5;
  for (size_t i = 0; i < 35; ++i) drop = SteppedDrop(drop, true, intervals[i]);
  EXPECT_NEAR(drop, 0.504, 1e-12);
  int total = 0;
  for (size_t i = 0; i < 35; ++i) total += intervals[i];
  EXPECT_EQ(total, 1575);
}

}  // namespace
}  // namespace quillfen
