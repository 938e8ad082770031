// The SUB MONSTER page.
#include "pages/fx/FxSubMonster.h"

#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "models/fx/Cfxunit.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace dynpages;
using namespace fxpages;
namespace meters = graphs::insertmeters;

// Shows two knobs, five band faders, a text for each value and a level bar per band. The knobs and
// faders come from the row table, while the texts and bars are handled here. A bind first hands
// the unit's parameters to the base and then attaches the mix and frequency listeners, whose
// notices refill the texts through onListen. Meter ticks take a separate path: they store pixel
// heights and repaint the bar strips, so painting reads only kept integers and never the unit.
constexpr const char* knobStrip = "MerroKnob2_65X36Y36H72_png";
constexpr const char* faderCap = "SubMonsterFaderCapX52Y16_png";
constexpr int faderMargin = 36;

// Band k binds unit parameter 2 + k, after mix at 0 and frequency at 1, so the five faders cover 2
// to 6. The step of 125 has to equal barPitch, or the faders drift away from their bars and texts.
constexpr WidgetRow bandFader(int k)
{
    return fader(104, 238, faderCap, faderMargin, topLabel, 88 + 125 * k, 49, 2 + k);
}

// The order follows the header's Row enum, not the parameter numbers: the frequency knob comes
// first although it binds parameter 1.
constexpr WidgetRow rows[] = {
    knob(128, 128, knobStrip, knobFrames, noLabel, 750, 163, FxSubMonster::frequencyParam),
    knob(128, 128, knobStrip, knobFrames, noLabel, 888, 163, FxSubMonster::mixParam),
    bandFader(0),
    bandFader(1),
    bandFader(2),
    bandFader(3),
    bandFader(4),
};

constexpr int textWidth = 64;
constexpr int textHeight = 24;
constexpr float textFont = 16.0f;
constexpr const char* unfilled = "8";
constexpr juce::Point<int> frequencyTextAt{782, 284};
constexpr juce::Point<int> mixTextAt{920, 284};
// Centres each text under its bar: 108 plus half of 64 is 140, and the bar at 138 is 4 wide.
constexpr int bandTextX = 108;
constexpr int textY = 284;
/** The text fields' capacity. */
constexpr int textChars = 15;
constexpr bool withUnit = true;
constexpr juce::uint32 barColour = 0xff01b23e;
constexpr float barCorner = 3.0f;

std::unique_ptr<gui_modules::TextLabel> makeText()
{
    return std::make_unique<gui_modules::TextLabel>(textWidth, textHeight, textFont,
                                                    gui_modules::paletteColour(gui_modules::grey0), unfilled,
                                                    juce::Justification::centred, 0);
}
} // namespace

FxSubMonster::FxSubMonster() : FxTablePage("SubMonsterRGB_png", rows), frequencyText(makeText()), mixText(makeText())
{
    addAndMakeVisible(*frequencyText);
    addAndMakeVisible(*mixText);
    for (auto& text : bandTexts)
    {
        text = makeText();
        addAndMakeVisible(*text);
    }
    // Comes after the loop because placing dereferences every text pointer.
    placeOthers();
    listenToMeterTick();
}

FxSubMonster::~FxSubMonster()
{
    mixListener.bind(nullptr);
    frequencyListener.bind(nullptr);
}

juce::Rectangle<int> FxSubMonster::barArea(int k)
{
    // Spans the full bar height whatever the current level, so a falling bar's old pixels are
    // cleared too. Band 2 starts at x = 138 + 250 = 388.
    return {barX + barPitch * k, barBottom - meters::barFullHeight, barWidth, meters::barFullHeight};
}

void FxSubMonster::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    // The base stores params first, since onListen returns early without them and the texts would
    // stay unfilled. Both listeners index unitParams, so it must not be null.
    FxTablePage::bind(insertOn, unitParams);
    mixListener.bind(unitParams[mixParam]);
    frequencyListener.bind(unitParams[frequencyParam]);
}

void FxSubMonster::onListen(int tag)
{
    if (params == nullptr)
        return;
    if (tag == mixTag)
    {
        mixText->setText(gui_modules::plainValue(*params[mixParam], withUnit, textChars), juce::dontSendNotification);
        return;
    }
    if (tag != frequencyTag)
        return;
    const auto& frequency = *params[frequencyParam];
    frequencyText->setText(gui_modules::plainValue(frequency, withUnit, textChars), juce::dontSendNotification);
    // One frequency value yields all the band frequencies, so no band text needs a listener of its
    // own.
    const auto bandsHz = meters::bandFrequencies(frequency.getValue());
    for (int k = 0; k < bands; ++k)
        bandTexts[(size_t) k]->setText(juce::String::formatted("%.1f Hz", bandsHz[(size_t) k]).substring(0, textChars),
                                       juce::dontSendNotification);
}

void FxSubMonster::onMeterTick(ae::Cfxunit& unit)
{
    // Every band on every tick: the bars move together and each repaint is a 4-pixel strip.
    for (int k = 0; k < bands; ++k)
    {
        // Dividing by a double keeps the fraction: a reading of 1024 gives 0.5.
        heights[(size_t) k] = meters::barHeight(unit.getExtraMeter(k) / 2048.0);
        repaint(barArea(k));
    }
}

void FxSubMonster::paintOver(juce::Graphics& g)
{
    g.setColour(juce::Colour(barColour));
    // Bars grow upwards from barBottom: a height of 40 puts the top at 220. A height of zero draws
    // nothing.
    for (int k = 0; k < bands; ++k)
        if (heights[(size_t) k] > 0)
            g.fillRoundedRectangle(juce::Rectangle<int>(barX + barPitch * k, barBottom - heights[(size_t) k], barWidth,
                                                        heights[(size_t) k])
                                       .toFloat(),
                                   barCorner);
}

void FxSubMonster::placeOthers()
{
    frequencyText->setTopLeftPosition(frequencyTextAt);
    mixText->setTopLeftPosition(mixTextAt);
    for (int k = 0; k < bands; ++k)
        bandTexts[(size_t) k]->setTopLeftPosition(bandTextX + barPitch * k, textY);
}
