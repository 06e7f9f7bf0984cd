// FrameStepperTest.cpp: one game frame per 1/60 s of real time at any refresh rate.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/FrameStepper.h"

namespace {

struct RateCase {
    const char* name;
    double hz;
    double jitter;  // seconds added to every other refresh and taken from the next
    int maxInOneCallback;
};

TEST(FrameStepperTest, RunsSixtyFramesASecondAtEveryRefreshRate) {
    const RateCase cases[] = {
        {"60 Hz", 60, 0, 1},   {"60 Hz with 2 ms jitter", 60, 0.002, 1}, {"120 Hz", 120, 0, 1},
        {"144 Hz", 144, 0, 1}, {"30 Hz (busy phone)", 30, 0, 2},         {"59.94 Hz", 59.94, 0, 1},
    };
    for (const RateCase& c : cases) {
        SCOPED_TRACE(c.name);
        FrameStepper s;
        long frames = 0;
        int most = 0;
        const int refreshes = static_cast<int>(std::lround(c.hz * 10));  // ten seconds
        for (int i = 0; i <= refreshes; ++i) {
            double t = 100.0 + i / c.hz + (i % 2 ? c.jitter : 0);
            int n = s.Due(t);
            frames += n;
            if (i > 0 && n > most) most = n;
        }
        EXPECT_NEAR(frames, 601, 2);  // the first call's frame, then 60 a second
        EXPECT_EQ(most, c.maxInOneCallback);
    }
}

TEST(FrameStepperTest, ALongGapIsDroppedNotPlayedBack) {
    FrameStepper s;
    EXPECT_EQ(s.Due(5.0), 1);
    EXPECT_EQ(s.Due(5.0 + 1 / 60.0), 1);
    EXPECT_EQ(s.Due(65.0), 4);             // a minute in a hidden tab: at most four frames
    EXPECT_EQ(s.Due(65.0 + 1 / 60.0), 1);  // and no debt left over
    EXPECT_EQ(s.Due(64.0), 0);             // a clock going back owes nothing
    EXPECT_EQ(s.Due(64.0 + 1 / 60.0), 1);
}

}  // namespace
