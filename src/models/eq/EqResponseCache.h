// The 500-point magnitude response that the equaliser graphs draw, recomputed at most once per change.
#pragma once

#include <atomic>
#include <juce_core/juce_core.h>

/**
    The update thread marks the cache dirty after it rewrote the sections; a reader (the graphs, on the message
    thread) recomputes it on its next read. The fresh curve is computed aside and published under a short lock, so
    a reader never sees half of an old and half of a new curve.
*/
class EqResponseCache
{
public:
    static constexpr int pointCount = 500;
    /** Point k lies at 20 * ratio^k Hz, by repeated single-precision multiplication. */
    static constexpr float firstFrequency = 20.0f;
    static constexpr float frequencyRatio = 1.0139114f;

    /** Asks for a recomputation at the next read; any thread. */
    void markDirty() { dirty.store(true, std::memory_order_release); }
    bool isDirty() const { return dirty.load(std::memory_order_acquire); }

    /**
        The response at a graph position 0..1 (frequency 20 * 1000^position Hz), linearly interpolated between the
        points; positions from 499/500 on give the last point, positions below 0 and positions that are not numbers
        the first. When dirty, evaluate(freqHz) -> dB is called once per point first.
    */
    template <typename Evaluate> float valueAt(float position, Evaluate&& evaluate)
    {
        if (dirty.exchange(false, std::memory_order_acq_rel))
        {
            float fresh[pointCount];
            float f = firstFrequency;
            for (int k = 0; k < pointCount; ++k)
            {
                fresh[k] = evaluate(f);
                f *= frequencyRatio;
            }
            publish(fresh);
        }
        return interpolate(position);
    }

    /** The current point k without recomputation. */
    float point(int k) const;

private:
    void publish(const float* fresh);
    float interpolate(float position) const;

    std::atomic<bool> dirty{true};
    mutable juce::SpinLock lock;
    float values[pointCount] = {};
};
