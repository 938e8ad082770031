// The COMBINATOR page's drawing of its five bands as plain arithmetic.
#include "models/graphs/CombinatorCurves.h"

#include "models/fx/MultibandCompressorModel.h"

#include <algorithm>

namespace graphs::combinator
{
namespace
{
// Lays out five bands across the display and turns a selected one into outline segments and fill
// columns. The widths become crossovers, which serve both to find the pressed band and to place
// each band's edges. bandShape combines those edges with a level, and its result goes to
// bandOutline and bandFill. All three must be given the same run, or the skirts will not meet the
// flat top.
constexpr float pixelsPerDb = 105.0f / 15.0f;
/** A skirt falls over 30 dB of run; a flat top is never drawn narrower than 6 pixels. */
constexpr float skirtDb = 30.0f;
constexpr float narrowestTop = 6.0f;
constexpr float footDrop = 211.0f;
/** The curves' press area in page coordinates, and where band 0's crossover offsets start. */
constexpr int pressLeft = 84;
constexpr int pressRight = 443;
constexpr int pressTop = 62;
constexpr int pressBottom = 272;
constexpr int crossoverOrigin = 85;

void addColumn(std::vector<FillColumn>& fill, float x, float top, float foot)
{
    const int column = static_cast<int>(x);
    // Clips to the display, so callers may pass shapes that reach past its edges; a column left
    // with no height is dropped.
    const int from = std::max(0, static_cast<int>(top));
    const int to = std::min(displayHeight, static_cast<int>(foot));
    if (column >= 0 && column < displayWidth && from < to)
        fill.push_back({column, from, to});
}
} // namespace

Crossovers crossoverPositions(const std::array<float, bandCount>& widths)
{
    std::array<double, bandCount> weights{};
    double total = 0.0;
    for (int k = 0; k < bandCount; ++k)
    {
        weights[(size_t) k] = ae::fxmodels::multibandCompressorModel::widthFactor(widths[(size_t) k]);
        total += weights[(size_t) k];
    }
    Crossovers positions{};
    double below = 0.0;
    // Each crossover is the running sum of the weights up to its band, scaled to 360 pixels. Five
    // equal widths give 72, 144, 216 and 288; the last band ends at the display's edge and needs
    // none.
    for (int k = 0; k < crossoverCount; ++k)
    {
        below += weights[(size_t) k];
        positions[(size_t) k] = static_cast<float>(below * displayWidth / total);
    }
    return positions;
}

int clampBand(int index)
{
    return std::clamp(index, 0, bandCount - 1);
}

int pressedBand(int x, int y, const Crossovers& crossovers)
{
    if (y < pressTop || y > pressBottom || x < pressLeft || x > pressRight)
        return -1;
    const auto offset = static_cast<float>(x - crossoverOrigin);
    int band = 0;
    // The strict comparison gives a press exactly on a crossover to the band on its left. With
    // crossovers at 72 and 144, x = 200 has offset 115 and picks band 1.
    while (band < crossoverCount && offset > crossovers[(size_t) band])
        ++band;
    return band;
}

float bandDb(int extraMeter, float gain)
{
    return std::clamp(static_cast<float>(extraMeter) * 6.0f / 2048.0f + gain, -maxBandDb, maxBandDb);
}

float levelLineY(float dB)
{
    return dB * 105.0f / -15.0f + static_cast<float>(zeroDbY);
}

float skirtRun(bool steepSlope)
{
    return steepSlope ? 0.752575f : 1.50515f;
}

BandShape bandShape(int band, const Crossovers& crossovers, float run, float dB)
{
    BandShape s{};
    // Moving the edge in by 6 dB of run makes the skirt cross the crossover about 6 dB below the
    // top, where a neighbour of equal level meets it. The outer bands end 5 pixels outside the
    // display instead.
    s.L = band == 0 ? -5.0f : crossovers[(size_t) band - 1] + narrowestTop * run;
    s.R = band == bandCount - 1 ? static_cast<float>(displayWidth) + 5.0f
                                : crossovers[(size_t) band] - narrowestTop * run;
    s.D = s.R - s.L;
    if (s.D < narrowestTop)
    {
        // D can even be negative when crossovers lie close together; widening by d on both sides
        // still yields 6 pixels. P lowers the top by what the skirt falls over d, keeping the
        // corners on the skirts' lines: D = 2 at run 1.50515 gives d = 2 and P of about 9.3.
        s.d = (narrowestTop - s.D) / 2.0f;
        s.P = s.d / run * pixelsPerDb;
    }
    s.Y = levelLineY(dB);
    s.B = s.Y + footDrop;
    return s;
}

std::array<Segment, 3> bandOutline(const BandShape& s, float run)
{
    const float skirt = skirtDb * run;
    const float top = s.Y + s.P;
    return {Segment{s.L - skirt, s.B, s.L - s.d, top}, Segment{s.L - s.d, top, s.R + s.d, top},
            Segment{s.R + s.d, top, s.R + skirt, s.B}};
}

std::vector<FillColumn> bandFill(const BandShape& s, float run)
{
    std::vector<FillColumn> fill;
    const float skirt = skirtDb * run;
    const float fall = 1.0f / run * pixelsPerDb;
    const float skirtColumns = skirt - s.d;
    // Carried through all three loops: it climbs from the foot on the left, is left alone by the
    // flat top and descends on the right.
    float top = s.B;
    for (int j = 0; static_cast<float>(j) < skirtColumns; ++j, top -= fall)
        addColumn(fill, s.L - skirt + static_cast<float>(j), top, s.B);
    const float flatColumns = (s.R + s.d) - (s.L - s.d);
    for (int j = 0; static_cast<float>(j) < flatColumns; ++j)
        addColumn(fill, static_cast<float>(j) + s.L - s.d, s.Y + s.P, s.B);
    // The right skirt climbs down from where the left one ended.
    for (int j = 0; static_cast<float>(j) < skirtColumns; ++j, top += fall)
        addColumn(fill, static_cast<float>(j) + s.R + s.d, top, s.B);
    return fill;
}
} // namespace graphs::combinator
