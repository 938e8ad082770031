// The lamps of the dimension and de-esser pages and the double-vocal arc knob's pointer.
#include "models/graphs/FxLampLevels.h"

#include "ncl/Cpar.h"

#include <algorithm>
#include <cmath>

namespace graphs::fxlamps
{
namespace
{
/** A level word below this lies on the ladder's lower, steeper part. */
constexpr int ladderKnee = -3072;
/** The pointer's sweeps in degrees: the arc knob's and the plain one's. */
constexpr int arcSweep = 300;
constexpr int plainSweep = 240;
constexpr int pointerInset = 9;
// Kept as the knob has always computed it, so that its pointer lands on the same pixels.
constexpr double pi = 3.141592654;

struct LampStep
{
    int above;
    int level;
};
// The brightest step whose bound the word passes wins; 11 is the first word that lights the lamp at all.
constexpr LampStep lampSteps[] = {{1000, 255}, {600, 204}, {300, 156}, {150, 128}, {80, 96}, {20, 64}, {10, 32}};
} // namespace

int dimensionLadderLevel(int left, int right)
{
    const int m = std::max(left, right);
    const double level = m < ladderKnee ? (m - ladderKnee) * 14.5 / 18432.0 + 15.5 : m * 4.5 / 3072.0 + 20.0;
    return static_cast<int>(level);
}

int deEsserLampLevel(int word)
{
    for (const auto& step : lampSteps)
        if (word > step.above)
            return step.level;
    return 0;
}

ArcPointer arcPointer(const ncl::Cpar& par, bool arcStyle, int centreY)
{
    ArcPointer p;
    p.angle =
        arcStyle ? par.getIndexScaled(arcSweep) + arcStartAngle : par.getIndexScaled(plainSweep) + sweepStartAngle;
    const double r = centreY - pointerInset;
    const double a = -p.angle * pi / 180.0;
    p.dx = static_cast<int>(std::sin(a) * r);
    p.dy = static_cast<int>(std::cos(a) * r);
    return p;
}
} // namespace graphs::fxlamps
