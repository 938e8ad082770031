// Gallery rows of the slider family: the control base, the faders of every type with their scale and bubble, and the
// effects-page fader.
#include "../Gallery.h"
#include "gui_modules/ControlElement.h"
#include "gui_modules/Fader.h"
#include "gui_modules/FaderScale.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::Fader;
using gui_modules::FxFader;

/** A fader with the dB scale at its left, as the strips place them. */
class ScaledFader : public juce::Component
{
public:
    // The scale takes the left 30 pixels and the fader starts at x = 30, so a width of 120 gives a
    // component 150 wide. Both get the same height and track type, which keeps the scale's marks
    // level with the fader's travel.
    ScaledFader(ncl::Cpar& par, int width, int height, bool highlighted)
        : scale(30, height, Fader::roundedTrack),
          fader(width, height, Fader::roundedTrack, &par, Fader::withValueBox, Fader::withMouse)
    {
        // Insets of 50 on each side leave 20 of the 120 pixels used below. A much narrower fader
        // would need smaller insets.
        fader.trackInsetLeft = 50;
        fader.trackInsetRight = 50;
        fader.highlighted = highlighted;
        addAndMakeVisible(scale);
        addAndMakeVisible(fader);
        fader.setTopLeftPosition(30, 0);
        setSize(30 + width, height);
    }

private:
    gui_modules::FaderScale scale;
    Fader fader;
};

/** An effects-page fader on a panel of the light grey the effects pages are drawn on, so its black label shows. */
class PanelPreview : public juce::Component
{
public:
    // Takes ownership of the fader and copies its size. After the move faderIn is null, so the
    // body has to work through the member.
    explicit PanelPreview(std::unique_ptr<gui_modules::FxFader> faderIn) : fader(std::move(faderIn))
    {
        addAndMakeVisible(*fader);
        setSize(fader->getWidth(), fader->getHeight());
    }

    // JUCE paints a parent before its children, so this fill lies behind the fader.
    void paint(juce::Graphics& g) override { g.fillAll(juce::Colour(0xff9ea3aa)); }

private:
    std::unique_ptr<gui_modules::FxFader> fader;
};

/** A compact fader with its bubble shown beside it, inside the cell rather than on the desktop. */
class BubblePreview : public juce::Component
{
public:
    // The fader is 96 wide in a cell of 220, which leaves 124 pixels at its right for the bubble.
    explicit BubblePreview(ncl::Cpar& par)
        : fader(96, 200, Fader::roundedTrack, &par, Fader::withValueBox, Fader::withMouse)
    {
        fader.compact = true;
        fader.trackInsetLeft = 36;
        fader.trackInsetRight = 36;
        fader.highlighted = true;
        addAndMakeVisible(fader);
        setSize(220, 200);

        // The bubble's text is the fader's last drawn value.
        juce::Image scratch(juce::Image::ARGB, 1, 1, true);
        // The one-pixel image is thrown away; painting into it is done only to make the fader fill
        // in valueText. Without this the bubble would be given its text before the fader had drawn
        // any value. The display fields are set earlier so that this paint already sees them.
        juce::Graphics g(scratch);
        fader.paint(g);
        // Adding the bubble as a child keeps it in the cell, and the add does not transfer
        // ownership to the preview.
        auto& bubble = fader.getBubble();
        bubble.setText(fader.valueText);
        bubble.setAllowedPlacement(juce::BubbleComponent::right);
        addAndMakeVisible(bubble);
        // Has to come last. JUCE sizes a bubble from its content and converts the target's area
        // into the parent's coordinates, so text, allowed side and parent must be in place. The
        // numbers are the distance from the fader, 15, and the arrow length, 10.
        bubble.setPosition(&fader, 15, 10);
    }

private:
    Fader fader;
};

// The sheet makes the parameter, so the returned reference can be given to widgets that outlive
// the caller. The definition comes before the value, because the value is read in terms of it.
ncl::Cpar& levelAt(gallery::Sheet& sheet, float dB)
{
    auto& level = sheet.makeParameter();
    level.defineLevel("fdr", "FADER", 0);
    level.setValue(dB);
    return level;
}

// Sets only what the fader types have in common; highlight, quarter mark and background are left
// to the caller. The channel strip's 90 pixels with 38 at each side, for instance, leave 14 for
// the track.
std::unique_ptr<Fader> makeFader(ncl::Cpar& par, Fader::Type type, int width, int height, int insetLeft, int insetRight)
{
    auto fader = std::make_unique<Fader>(width, height, type, &par, Fader::withValueBox, Fader::withMouse);
    fader->trackInsetLeft = insetLeft;
    fader->trackInsetRight = insetRight;
    return fader;
}

void addSliderRows(gallery::Sheet& sheet)
{
    auto base = std::make_unique<gui_modules::ControlElement>(
        120, 32, nullptr, gui_modules::ControlElement::horizontalKnob, gui_modules::ControlElement::withValuePopup);
    // An empty cell is the right picture here, as the caption says; the row shows that the base
    // class adds no drawing of its own.
    sheet.addRow("ControlElement",
                 gallery::cells(gallery::Cell("draws nothing: the base of knobs", std::move(base), true)));

    // These four levels are shared by the rows below, so changing one changes every cell built on
    // it. -200 is the value behind the cells captioned -oo.
    auto& floor = levelAt(sheet, -200.0f);
    auto& minus20 = levelAt(sheet, -20.0f);
    auto& unity = levelAt(sheet, 0.0f);
    auto& top = levelAt(sheet, 10.0f);

    sheet.addRow(
        "Fader type 2 with FaderScale",
        gallery::cells(gallery::Cell("-oo", std::make_unique<ScaledFader>(floor, 120, 280, false)),
                       gallery::Cell("-20 dB", std::make_unique<ScaledFader>(minus20, 120, 280, false)),
                       gallery::Cell("0 dB", std::make_unique<ScaledFader>(unity, 120, 280, false)),
                       gallery::Cell("+10 dB, highlighted", std::make_unique<ScaledFader>(top, 120, 280, true)),
                       gallery::Cell("compact, with bubble", std::make_unique<BubblePreview>(minus20))));

    // Builds the type 3 faders, which carry the quarter mark and keep their default background.
    auto channel = [&](ncl::Cpar& par, bool highlighted)
    {
        auto fader = makeFader(par, Fader::channelStripTrack, 90, 280, 38, 38);
        fader->quarterMark = true;
        fader->highlighted = highlighted;
        return fader;
    };
    // Serves types 4 and 5, which differ here only in the type passed in, so their size, insets
    // and background stay comparable.
    auto send = [&](ncl::Cpar& par, Fader::Type type, bool highlighted)
    {
        auto fader = makeFader(par, type, 96, 280, 36, 36);
        fader->backgroundColour = gui_modules::paletteColour(gui_modules::grey2);
        fader->highlighted = highlighted;
        return fader;
    };
    sheet.addRow("Fader types 3 and 4",
                 gallery::cells(gallery::Cell("3: -20 dB, no unit", channel(minus20, false)),
                                gallery::Cell("3: 0 dB, highlighted", channel(unity, true)),
                                gallery::Cell("4: -oo", send(floor, Fader::trackAboveLit, false)),
                                gallery::Cell("4: -20 dB", send(minus20, Fader::trackAboveLit, false)),
                                gallery::Cell("4: +10 dB, highlighted", send(top, Fader::trackAboveLit, true))));

    // The range runs from -100 to 100 and the format "%.0f" prints no decimals, so -60 appears as
    // "-60".
    auto& pan = sheet.makeParameter();
    pan.defineLin("pan", "PAN", 0, -100.0f, 100.0f, -1.0f, "%.0f", 0.0f);
    pan.setValue(-60.0f);
    auto& right = sheet.makeParameter();
    // Copying the definition gives all three pan faders the same range and format. Each sets its
    // own value afterwards, even the 0, so no cell depends on what the copy brings along.
    right.copyDefinition(pan);
    right.setValue(70.0f);
    auto& centre = sheet.makeParameter();
    centre.copyDefinition(pan);
    centre.setValue(0.0f);
    sheet.addRow("Fader type 5 (centred)",
                 gallery::cells(gallery::Cell("-60", send(pan, Fader::centredTrack, false)),
                                gallery::Cell("0", send(centre, Fader::centredTrack, false)),
                                gallery::Cell("+70, highlighted", send(right, Fader::centredTrack, true))));

    std::vector<gallery::Cell> bars;
    for (auto* par : {&floor, &minus20, &unity, &top})
    {
        auto bar = std::make_unique<Fader>(14, 120, Fader::plainBar, par, Fader::noValueBox, Fader::noMouse);
        bar->quarterMark = true;
        bar->backgroundColour = gui_modules::paletteColour(gui_modules::grey1);
        // Captions are chosen by comparing addresses, and the last branch catches whatever is
        // left. A fifth parameter added to the loop would be captioned "+10 dB" unless it gets a
        // branch of its own.
        bars.emplace_back(par == &floor     ? "-oo"
                          : par == &minus20 ? "-20 dB"
                          : par == &unity   ? "0 dB"
                                            : "+10 dB",
                          std::move(bar));
    }
    sheet.addRow("Fader type 0 (bar, no mouse)", std::move(bars));

    const auto cap = resources::getImage("GEQKnob_1X17Y27_png");
    const auto sideways = resources::getImage("RotaryKnob1_1X12Y16_png");
    // Returns the fader already wrapped in its grey panel. The image is passed by value, which is
    // cheap because juce::Image is a counted handle to shared pixels.
    auto fxFader = [&](ncl::Cpar& par, juce::Image image, int width, int height, FxFader::Orientation orientation,
                       FxFader::LabelMode labelMode, bool highlighted)
    {
        auto fader = std::make_unique<FxFader>(width, height, image, 12, orientation, 0, labelMode, 0);
        fader->setParameter(&par);
        fader->highlighted = highlighted;
        fader->setHighlighted(highlighted);
        return std::make_unique<PanelPreview>(std::move(fader));
    };
    // Some arguments belong together. The horizontal fader swaps its proportions to 200 by 48 and
    // uses the sideways cap, and topWhileHighlighted is paired with a highlighted fader so that
    // its label has a reason to show. The last cell is given a cap image as well, to show that
    // noCap leaves it out.
    sheet.addRow("FxFader",
                 gallery::cells(
                     gallery::Cell("label below",
                                   fxFader(minus20, cap, 72, 200, FxFader::verticalCap, FxFader::bottomAlways, false)),
                     gallery::Cell("highlighted", fxFader(top, cap, 72, 200, FxFader::verticalCap,
                                                          FxFader::topWhileHighlighted, true)),
                     gallery::Cell("horizontal, label above",
                                   fxFader(pan, sideways, 200, 48, FxFader::horizontalCap, FxFader::topAlways, false)),
                     gallery::Cell("no cap", fxFader(unity, cap, 72, 200, FxFader::noCap, FxFader::noLabel, true))));
}
} // namespace

ZARN_GALLERY_SECTION("sliders", 21, addSliderRows);
