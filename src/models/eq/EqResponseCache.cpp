// The equaliser graphs' cached response: publication and interpolation.
#include "models/eq/EqResponseCache.h"

#include <algorithm>

void EqResponseCache::publish(const float* fresh)
{
    const juce::SpinLock::ScopedLockType guard(lock);
    std::copy(fresh, fresh + pointCount, values);
}

float EqResponseCache::point(int k) const
{
    const juce::SpinLock::ScopedLockType guard(lock);
    return values[std::clamp(k, 0, pointCount - 1)];
}

float EqResponseCache::interpolate(float position) const
{
    // A position below the graph, or one that is not a number, reads the first point; past the table nothing is read.
    const float x = (position > 0.0f ? std::min(position, 1.0f) : 0.0f) * (float) pointCount;
    const int i = (int) x;
    const int j = std::clamp(i, 0, pointCount - 1);
    const juce::SpinLock::ScopedLockType guard(lock);
    float r = values[j];
    if (i <= pointCount - 2)
    {
        const float t = x - (float) i;
        r = (1.0f - t) * values[j] + t * values[j + 1];
    }
    return r;
}
