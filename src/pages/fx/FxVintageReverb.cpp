// The page of the VINTAGE REVERB.
#include "pages/fx/FxVintageReverb.h"

#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"
#include "shell/FxReverbPageRules.h"

namespace fxvintage
{
namespace
{
// The room for thresholds in a Ladder; a longer ladder needs this raised. Shorter lists leave
// zeros behind, which thresholdCount keeps out of the search.
constexpr int maxLeds = 16;

/** A ladder: its parameter, LEDs (drawn), strip, first LED's position and pitch, thresholds and repaint area. */
struct Ladder
{
    int unitParam;
    // May be smaller than thresholdCount. A state at or past this number matches no LED, so the
    // whole ladder is drawn dark: MOD SPD has 4 LEDs, and its state 4 lights none.
    int leds;
    bool green;
    int x;
    int y;
    int pitch;
    int thresholdCount;
    // Listed from high to low. Index 0 is the topmost LED, so larger values light higher ones.
    float thresholds[maxLeds];
    // Must reach past the last LED, or a change there would not be redrawn. In the first ladder
    // that LED starts 16 * 15 = 240 below y, inside the height of 272.
    int areaHeight;
};

// In listener-tag order; MOD SPD's fifth threshold lights none of its four LEDs.
constexpr Ladder ladderTable[ladderCount] = {
    {1,
     16,
     false,
     228,
     36,
     16,
     16,
     {4.3f, 3.8f, 3.5f, 3.2f, 2.9f, 2.7f, 2.4f, 2.1f, 1.9f, 1.7f, 1.4f, 1.1f, 0.9f, 0.7f, 0.5f, 0.4f},
     272},
    {0, 13, true, 308, 60, 16, 13, {115, 105, 95, 85, 75, 65, 55, 45, 35, 25, 15, 5, -5}, 220},
    {2, 4, false, 420, 132, 32, 4, {1.75f, 1.25f, 0.75f, 0.5f}, 136},
    {5, 4, true, 500, 132, 32, 4, {160, 80, 40, 20}, 136},
    {3, 4, false, 612, 132, 32, 4, {0.67f, 0.4f, 0.3f, 0.25f}, 136},
    {6, 4, true, 692, 132, 32, 4, {17500, 13000, 8000, 5000}, 136},
    {4, 4, false, 804, 132, 32, 5, {88, 63, 38, 13, -12}, 136},
};
constexpr int ladderWidth = 64;
constexpr int ledSize = 24;

/** A band of the panel that a press chooses a shared fader's parameter in; ladder names the parameter's ladder. */
struct Choice
{
    // Both ends belong to the band. Neighbouring bands therefore meet without sharing a pixel, as
    // 279 and 280 do, and a press chooses at most one parameter.
    int fromX;
    int toX;
    int fader;
    int ladder;
    bool second;
};
constexpr Choice choiceTable[] = {
    {160, 279, 0, 0, false}, {280, 375, 0, 1, true},  {376, 471, 1, 2, false},
    {472, 567, 1, 3, true},  {568, 663, 2, 4, false}, {664, 759, 2, 5, true},
};

struct Bar
{
    int x, y, w, h;
};
// Indexed by shared fader, then by choice: 0 for its first parameter, 1 for its second.
constexpr Bar bars[sharedFaderCount][2] = {
    {{220, 320, 44, 6}, {294, 320, 54, 6}},
    {{408, 320, 50, 6}, {492, 320, 42, 6}},
    {{601, 320, 48, 6}, {686, 320, 40, 6}},
};
} // namespace

// The result indexes the unit's parameter array in bind, so -1 must never be passed on; the loop
// there stays within 0 to 6.
int ladderParameter(int ladder)
{
    return ladder >= 0 && ladder < ladderCount ? ladderTable[ladder].unitParam : -1;
}

// A result of -1 has two causes: a ladder number out of range, or a value that meets no threshold.
int ladderState(int ladder, float value)
{
    if (ladder < 0 || ladder >= ladderCount)
        return -1;
    return ladders::ladderState(ladderTable[ladder].thresholds, ladderTable[ladder].thresholdCount, value);
}

juce::Rectangle<int> ladderArea(int ladder)
{
    if (ladder < 0 || ladder >= ladderCount)
        return {};
    const auto& l = ladderTable[ladder];
    return {l.x, l.y, ladderWidth, l.areaHeight};
}

juce::Rectangle<int> choiceBar(int fader, bool second)
{
    if (fader < 0 || fader >= sharedFaderCount)
        return {};
    const auto& b = bars[fader][second ? 1 : 0];
    return {b.x, b.y, b.w, b.h};
}
} // namespace fxvintage

namespace
{
// The first four values equal the indices of the switches array, and childAt relies on that.
// Inserting or reordering entries there would place the wrong switch.
enum Child
{
    outputAChild,
    outputBChild,
    transformerAChild,
    transformerBChild,
    faderChild,
    sharedFaderChild
};

// The last entry places three faders 192 apart, at x 446, 638 and 830. They are faders 1 to 3,
// which is not the same set as the faders with two parameters: those are 0 to 2.
constexpr gui_modules::Placement placements[] = {
    {outputAChild, 920, 96, 64, 64},       {outputBChild, 984, 96, 64, 64},
    {transformerAChild, 920, 224, 64, 64}, {transformerBChild, 984, 224, 64, 64},
    {faderChild, 254, 34, 54, 268},        {sharedFaderChild, 446, 82, 54, 220, 3, 192, 0},
};

struct SwitchSpec
{
    const char* strip;
    bool invert;
    int index;
    int unitParam;
};
// In Switch order. The two keys of a pair share one parameter and stand for its index 0 and 1; the
// second key of each pair is inverted.
constexpr SwitchSpec switchSpecs[fxvintage::switchCount] = {
    {"VintageReverbSwitch1_2X48Y48H96_png", false, 0, 7},
    {"VintageReverbSwitch2_2X48Y48H96_png", true, 1, 7},
    {"VintageReverbSwitch4_2X48Y48H96_png", false, 0, 8},
    {"VintageReverbSwitch3_2X48Y48H96_png", true, 1, 8},
};

constexpr const char* background = "VintageReverbRGB_png";
constexpr const char* redCap = "VintageReverbKnobRed_1X32Y32H64_png";
constexpr const char* greenCap = "VintageReverbKnobGreen_1X32Y32H64_png";
constexpr const char* greyCap = "VintageReverbKnobGrey_1X32Y32H64_png";
constexpr const char* redLed = "VintageReverbLEDred_2X12Y12H24_png";
constexpr const char* greenLed = "VintageReverbLEDgreen_2X12Y12H24_png";
// The frame order of the LED strips: lit first, dark second.
constexpr int litFrame = 0;
constexpr int darkFrame = 1;
/** The first parameter of each fader, in fader order: DECAY, LO MULT, HI MULT, MOD SPD. */
constexpr int faderParams[fxvintage::faderCount] = {1, 2, 3, 4};
constexpr juce::uint32 firstColour = 0xfff25056;
constexpr juce::uint32 secondColour = 0xff1ed760;
constexpr float secondAlpha = 0.8f;
constexpr float barCorner = 2.0f;
constexpr bool clickable = true;
constexpr bool sideBySide = false;

std::unique_ptr<gui_modules::FxFader> fader(int height, int margin, const char* cap)
{
    return std::make_unique<gui_modules::FxFader>(54, height, resources::getImage(cap), margin,
                                                  gui_modules::FxFader::verticalCap, 0, 0, 0);
}
} // namespace

FxVintageReverb::FxVintageReverb()
{
    setSize(pageWidth, pageHeight);
    for (int i = 0; i < fxvintage::switchCount; ++i)
    {
        const auto& spec = switchSpecs[i];
        auto key = std::make_unique<gui_modules::FxButton>(64, 64, resources::getImage(spec.strip), spec.invert,
                                                           clickable, sideBySide);
        // Both keys of a pair listen to the same parameter, so each is pinned to its own index;
        // that is what tells them apart.
        key->fixedIndexMode = true;
        key->fixedIndex = spec.index;
        key->valueIndex = spec.index;
        addAndMakeVisible(*key);
        switches[(size_t) i] = std::move(key);
    }
    faders[0] = fader(268, 15, redCap);
    faders[1] = fader(220, 18, redCap);
    faders[2] = fader(220, 18, redCap);
    // The grey cap marks the one fader that keeps a single parameter, and choose never touches it.
    faders[3] = fader(220, 18, greyCap);
    for (auto& f : faders)
        addAndMakeVisible(*f);
}

FxVintageReverb::~FxVintageReverb()
{
    // The ladder callbacks capture this page, so they are cut off before its members are
    // destroyed.
    bindings.unbindAll();
}

// The insert switch parameter is left unnamed because no control here shows it. Switches and
// faders are bound first, then the caps and choices are reset to agree with the faders' first
// parameters.
void FxVintageReverb::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    for (int i = 0; i < fxvintage::switchCount; ++i)
        switches[(size_t) i]->setParameter(unitParams[switchSpecs[i].unitParam]);
    for (int i = 0; i < fxvintage::faderCount; ++i)
        faders[(size_t) i]->setParameter(unitParams[faderParams[i]]);
    for (int f = 0; f < fxvintage::sharedFaderCount; ++f)
    {
        // Without this reset a fader last switched to its second parameter would keep its green
        // cap and bar while editing the first one again.
        faders[(size_t) f]->setCapImage(resources::getImage(redCap));
        choices[(size_t) f] = false;
    }
    // The ladder number doubles as the binding's tag, which lets ladderChanged and choose look up
    // the parameter by ladder. It is captured by value, since the loop variable is gone when the
    // callback runs.
    for (int ladder = 0; ladder < fxvintage::ladderCount; ++ladder)
        bindings.bind(ladder, unitParams[fxvintage::ladderParameter(ladder)],
                      [this, ladder] { ladderChanged(ladder); });
    repaint();
}

void FxVintageReverb::ladderChanged(int ladder)
{
    const auto* par = bindings.parameterOf(ladder);
    if (par == nullptr)
        return;
    const int state = fxvintage::ladderState(ladder, par->getValue());
    // A value below every threshold keeps what the ladder showed.
    if (state < 0)
        return;
    // The state may lie beyond the last LED; it is stored all the same, and paint then finds no
    // LED to light.
    ladderStates[(size_t) ladder] = state;
    repaint(fxvintage::ladderArea(ladder));
}

// Expects f from 0 to 2. The first six ladders lie in pairs, two for each shared fader, so f = 1
// with second true gives ladder 3, which is unit parameter 5. Only the fader, its cap and the
// choice change here; the bar is redrawn by the repaint in chooseAt.
void FxVintageReverb::choose(int f, bool second)
{
    const int ladder = 2 * f + (second ? 1 : 0);
    faders[(size_t) f]->setParameter(bindings.parameterOf(ladder));
    faders[(size_t) f]->setCapImage(resources::getImage(second ? greenCap : redCap));
    choices[(size_t) f] = second;
}

void FxVintageReverb::mouseDown(const juce::MouseEvent& e)
{
    chooseAt(e.getPosition().x);
}

void FxVintageReverb::chooseAt(int x)
{
    // Leaves before the repaint, so presses at the far left cost no redraw. To the right of 759 no
    // band matches, but the page is still repainted.
    if (x < fxvintage::firstChoiceX)
        return;
    for (const auto& c : fxvintage::choiceTable)
        if (x >= c.fromX && x <= c.toX)
            choose(c.fader, c.second);
    repaint();
}

juce::Component* FxVintageReverb::childAt(int child, int n) const
{
    switch (child)
    {
        case outputAChild:
        case outputBChild:
        case transformerAChild:
        case transformerBChild:
            return switches[(size_t) child].get();
        case faderChild:
            return faders[0].get();
        case sharedFaderChild:
            // Fader 0 has its own place and size, so the copies n = 0 to 2 are faders 1 to 3.
            return faders[(size_t) n + 1].get();
        default:
            return nullptr;
    }
}

void FxVintageReverb::resized()
{
    gui_modules::place(placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

// Everything is drawn from stored states, without reading a parameter. The states start at 0, so a
// ladder shows its top LED until a value that meets a threshold arrives.
void FxVintageReverb::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
    for (int ladder = 0; ladder < fxvintage::ladderCount; ++ladder)
    {
        const auto& l = fxvintage::ladderTable[ladder];
        const char* strip = l.green ? greenLed : redLed;
        // Each LED is drawn in either its lit or its dark frame, and at most one index equals the
        // state, so no more than one lights in a ladder.
        for (int i = 0; i < l.leds; ++i)
            g.drawImageAt(resources::getFrame(strip, i == ladderStates[(size_t) ladder] ? litFrame : darkFrame), l.x,
                          l.y + l.pitch * i);
    }
    for (int f = 0; f < fxvintage::sharedFaderCount; ++f)
    {
        // The same flag picks the colour and the position of the bar, so the bar agrees with the
        // cap that choose or bind has set.
        const bool second = choices[(size_t) f];
        g.setColour(second ? juce::Colour(secondColour).withAlpha(secondAlpha) : juce::Colour(firstColour));
        g.fillRoundedRectangle(fxvintage::choiceBar(f, second).toFloat(), barCorner);
    }
}
