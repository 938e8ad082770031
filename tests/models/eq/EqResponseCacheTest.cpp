// Tests of the equaliser graphs' response cache: point frequencies, interpolation, the ends, and that a reader never
// sees a curve half replaced by a recomputation running on another thread.
#include "models/eq/EqResponseCache.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <thread>

namespace
{
TEST(EqResponseCacheTest, PointsInterpolateBetweenTheirFrequencies)
{
    EqResponseCache cache;
    int evaluations = 0;
    auto frequency = [&](float f)
    {
        ++evaluations;
        return f;
    };
    EXPECT_FLOAT_EQ(cache.valueAt(0.0f, frequency), 20.0f);
    EXPECT_EQ(evaluations, EqResponseCache::pointCount);
    // Between points 10 and 11, and beyond the last point.
    EXPECT_FLOAT_EQ(cache.valueAt(10.5f / 500.0f, frequency), 0.5f * (cache.point(10) + cache.point(11)));
    EXPECT_NEAR(cache.point(499), 20.0f * std::pow(1.0139114f, 499.0f), 5.0f);
    EXPECT_FLOAT_EQ(cache.valueAt(1.0f, frequency), cache.point(499));
    EXPECT_FLOAT_EQ(cache.valueAt(499.5f / 500.0f, frequency), cache.point(499));
    EXPECT_FLOAT_EQ(cache.valueAt(3.0f, frequency), cache.point(499));
    EXPECT_EQ(evaluations, EqResponseCache::pointCount);

    cache.markDirty();
    EXPECT_TRUE(cache.isDirty());
    cache.valueAt(0.5f, frequency);
    EXPECT_FALSE(cache.isDirty());
    EXPECT_EQ(evaluations, 2 * EqResponseCache::pointCount);
}

TEST(EqResponseCacheTest, PositionsOffTheGraphReadTheNearerEndAndNeverPastTheTable)
{
    EqResponseCache cache;
    auto frequency = [](float f) { return f; };
    cache.valueAt(0.0f, frequency);
    const float first = cache.point(0);
    const float last = cache.point(EqResponseCache::pointCount - 1);
    const struct
    {
        float position;
        float expected;
    } cases[] = {{-0.5f, first}, {-1.0e30f, first}, {-INFINITY, first},
                 {NAN, first},   {1.0e30f, last},   {INFINITY, last}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(cache.valueAt(c.position, frequency), c.expected) << c.position;
}

TEST(EqResponseCacheTest, ReaderNeverSeesAHalfWrittenCurve)
{
    EqResponseCache cache;
    std::atomic<int> generation{0};
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};

    // Marks new generations dirty, as the update thread does after rewriting the sections.
    std::thread updater(
        [&]
        {
            while (!stop)
            {
                ++generation;
                cache.markDirty();
                std::this_thread::yield();
            }
        });
    // The graph: recomputes slowly, one generation per curve.
    std::thread graph(
        [&]
        {
            while (!stop)
            {
                int captured = -1;
                cache.valueAt(0.5f,
                              [&](float)
                              {
                                  if (captured < 0)
                                      captured = generation.load();
                                  for (volatile int spin = 0; spin < 50; ++spin)
                                  {
                                  }
                                  return (float) captured;
                              });
            }
        });
    // Another reader: the first point is published no later than the last, so it can never be the newer one.
    std::thread reader(
        [&]
        {
            while (!stop)
            {
                const float first = cache.point(0);
                const float last = cache.point(EqResponseCache::pointCount - 1);
                if (first > last)
                    ++torn;
            }
        });

    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    stop = true;
    updater.join();
    graph.join();
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(cache.point(0), 0.0f);
}
} // namespace
