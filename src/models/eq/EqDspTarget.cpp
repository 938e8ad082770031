// Sections of an equaliser built without a DSP block: they hold the coefficients and reach nowhere.
#include "models/eq/EqDspTarget.h"

#include "models/filters/Biquad.h"

#include <vector>

namespace
{
// Gives a node coefficient storage of its own, so that models can compute and read back sections
// while the write calls do nothing.
class DetachedTarget : public EqDspTarget
{
public:
    // The three listen sections are stored even when withListen is false: a count of 6 takes 45
    // floats, with listening from float 30.
    DetachedTarget(int count, bool withListen) : store((size_t) (count + 3) * 5), count(count), listen(withListen)
    {
        // A section left at zero would silence the chain, so each starts as a pass-through.
        for (int i = 0; i < count + 3; ++i)
            biquadSetIdentity(store.data() + 5 * i, layoutB2B0B1A2A1);
    }
    float* sections() override { return store.data(); }
    const float* sections() const override { return store.data(); }
    int sectionCount() const override { return count; }
    float* listenSections() override { return listen ? store.data() + 5 * count : nullptr; }
    void writeSections(bool, bool) override {}

private:
    std::vector<float> store;
    int count;
    bool listen;
};
} // namespace

std::unique_ptr<EqDspTarget> EqDspTarget::detached(int sectionCount, bool withListen)
{
    return std::make_unique<DetachedTarget>(sectionCount, withListen);
}
