/*
 * Checks that Random::restart makes Rnd replay the same sequence, with every value in [0, 1), and
 * that a scripted source answers Rnd instead.
 */
#include "platform/Random.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Random, SameSequenceFromEveryStartAndAlwaysBelowOne) {
    Random::restart();
    std::vector<float> first;
    for (int i = 0; i < 10000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        first.push_back(r);
    }
    Random::restart();
    for (float expected : first)
        ASSERT_EQ(Rnd(), expected);
}

TEST(Random, ASourceCanBeScriptedForTests) {
    Random::setSource([] { return 0.25f; });
    EXPECT_EQ(Rnd(), 0.25f);
    // Clearing the source and restarting brings back the restarted sequence, whose first value is
    // not 0.25.
    Random::setSource({});
    Random::restart();
    EXPECT_NE(Rnd(), 0.25f);
}
