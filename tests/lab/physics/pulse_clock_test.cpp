#include "lab/physics/pulse_clock.h"

#include <gtest/gtest.h>

#include "lab/physics/animation_speed.h"
#include "lab/physics/pulse_grid.h"

namespace {

using lab::AnimationSpeed;
using lab::PulseClock;

// A whole run takes 160 steps of 1, 2, 4 or 8 ticks, then stops by itself.
TEST(PulseClock, ARunAtEachSpeed) {
    for (const AnimationSpeed speed : {AnimationSpeed::Full, AnimationSpeed::Half,
                                       AnimationSpeed::Quarter, AnimationSpeed::Eighth}) {
        PulseClock clock;
        int nTicks = 0;
        int nSteps = 0;
        while (!clock.AtEnd()) {
            ASSERT_LT(nTicks, 10000);
            ++nTicks;
            if (clock.Tick(speed)) {
                ++nSteps;
                EXPECT_EQ(nTicks % lab::TicksPerTimeStep(speed), 0);
            }
        }
        EXPECT_EQ(nSteps, lab::kLastTimeStep);
        EXPECT_EQ(nTicks, lab::kLastTimeStep * lab::TicksPerTimeStep(speed));
        EXPECT_EQ(clock.TimeStep(), lab::kLastTimeStep);
        EXPECT_FALSE(clock.Tick(speed));
        EXPECT_FALSE(clock.Step());
        EXPECT_EQ(clock.TimeStep(), lab::kLastTimeStep);
    }
}

TEST(PulseClock, StepResetSliderAndSpeedChanges) {
    PulseClock clock;
    EXPECT_TRUE(clock.Step());
    EXPECT_EQ(clock.TimeStep(), 1);
    // Three ticks of eight, then speed 1/2: the count has passed two, so the
    // next tick steps.
    EXPECT_FALSE(clock.Tick(AnimationSpeed::Eighth));
    EXPECT_FALSE(clock.Tick(AnimationSpeed::Eighth));
    EXPECT_TRUE(clock.Tick(AnimationSpeed::Half));
    EXPECT_EQ(clock.TimeStep(), 2);
    // A Step starts the count afresh.
    EXPECT_FALSE(clock.Tick(AnimationSpeed::Half));
    EXPECT_TRUE(clock.Step());
    EXPECT_FALSE(clock.Tick(AnimationSpeed::Half));
    EXPECT_TRUE(clock.Tick(AnimationSpeed::Half));
    EXPECT_EQ(clock.TimeStep(), 4);

    clock.SetTimeStep(500);
    EXPECT_EQ(clock.TimeStep(), 160);
    EXPECT_TRUE(clock.AtEnd());
    clock.SetTimeStep(-3);
    EXPECT_EQ(clock.TimeStep(), 0);
    clock.SetTimeStep(159);
    EXPECT_TRUE(clock.Tick(AnimationSpeed::Full));
    EXPECT_TRUE(clock.AtEnd());
    clock.Reset();
    EXPECT_EQ(clock.TimeStep(), 0);
    EXPECT_FALSE(clock.AtEnd());
}

}  // namespace
