// The MANYTAP DELAY page.
#include "pages/fx/FxManytapDelay.h"

#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "ncl/Cpar.h"
#include "resources/ImageCatalogue.h"

#include <vector>

namespace
{
using namespace dynpages;
using namespace fxpages;

constexpr const char* knob1 = "ManytapKnob1_65X36Y36H72_png";
constexpr const char* knob2 = "ManytapKnob2_65X36Y36H72_png";
constexpr const char* knob6 = "ManytapKnob6_65X44Y44H88_png";
constexpr const char* knob8 = "ManytapKnob8_65X52Y52H104_png";

// The values are the indices into the unit's parameter array, and bind walks them as an unbroken
// range, so neither their order nor their numbering can change freely.
enum Param
{
    timeParam,
    repeatsParam,
    slopeParam,
    factorParam,
    preDelayParam,
    modeParam,
    widthParam
};
constexpr int tapsTag = 0;

constexpr WidgetRow rows[] = {
    // Bound to nothing: it shows its first frame and a press writes nothing.
    toggle(64, 92, "ManytapSwitch1_2X46Y46H92_png", flagOff, clickable, 32, 69, noEntry),
    knob(112, 112, knob8, knobFrames, noLabel, 152, 194, timeParam),
    knob(128, 128, knob8, knobFrames, noLabel, 612, 186, repeatsParam),
    knob(128, 128, knob6, knobFrames, bottomLabel, 922, 184, slopeParam),
    knob(128, 128, knob8, knobFrames, noLabel, 294, 186, factorParam),
    knob(128, 128, knob6, knobFrames, bottomLabel, 430, 184, preDelayParam),
    knob(140, 140, "ManytapKnob7_4X44Y44H88_png", 4, noLabel, 768, 178, modeParam),
    knob(128, 128, knob1, knobFrames, bottomLabel, 124, 20, widthParam),
    knob(128, 128, knob1, knobFrames, bottomLabel, 228, 20, 7),
    knob(128, 128, knob2, knobFrames, bottomLabel, 348, 20, 8),
    knob(128, 128, knob2, knobFrames, bottomLabel, 446, 20, 9),
};

constexpr int displayChild = 0;
constexpr gui_modules::Placement placements[] = {{displayChild, 172, 172, 128, 24}};
// The small digit strip packs its digits tighter than the display's usual layout.
constexpr int firstDigitX = 24;
constexpr int digitPitch = 12;

constexpr juce::uint32 tapColour = 0xffe7d600;
constexpr int axisY = 99;
} // namespace

FxManytapDelay::FxManytapDelay() : FxTablePage("ManytapDelayRGB_png", rows)
{
    using gui_modules::Fx7Segment;
    timeDisplay = std::make_unique<Fx7Segment>(128, 24, resources::getImage("Manytap_7Segments_11X5Y8H10_png"),
                                               Fx7Segment::integer, nullptr);
    timeDisplay->firstDigitX = firstDigitX;
    timeDisplay->digitPitch = digitPitch;
    addAndMakeVisible(*timeDisplay);
}

FxManytapDelay::~FxManytapDelay()
{
    // The callback captures this page, so it is cut off before any member it writes to is
    // destroyed.
    bindings.unbindAll();
}

void FxManytapDelay::bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams)
{
    timeDisplay->setParameter(unitParams[timeParam], gui_modules::Fx7Segment::integer);
    // The rows are bound before the callback is set up, because layOutTaps runs at once and reads
    // the parameters through params, not through the argument.
    FxTablePage::bind(insertOn, unitParams);
    std::vector<ncl::Cnode*> watched;
    // Parameters 0 to 6 are the ones the diagram is worked from; the knobs on 7, 8 and 9 do not
    // alter it and so are not watched.
    for (int i = timeParam; i <= widthParam; ++i)
        watched.push_back(unitParams[i]);
    bindings.bind(tapsTag, watched, [this] { layOutTaps(); });
}

void FxManytapDelay::placeOthers()
{
    gui_modules::place(placements, getWidth(), getHeight(),
                       [this](int, int) -> juce::Component* { return timeDisplay.get(); });
}

void FxManytapDelay::layOutTaps()
{
    // Before the first bind there are no parameters to read, and the diagram stays as it was.
    if (params == nullptr)
        return;
    // SLOPE goes in as its value, while the other six go in as step indices.
    taps = graphs::fxneedles::tapDiagram({params[timeParam]->getIndex(), params[repeatsParam]->getIndex(),
                                          params[slopeParam]->getValue(), params[factorParam]->getIndex(),
                                          params[preDelayParam]->getIndex(), params[modeParam]->getIndex(),
                                          params[widthParam]->getIndex()});
    // A tap's circle covers y from offset + 95 to offset + 104, so the area, y 36 to 156, holds
    // offsets from -59 to 52; a larger one would leave marks outside what is repainted.
    repaint(diagramArea());
}

void FxManytapDelay::paintOver(juce::Graphics& g)
{
    const auto grey = gui_modules::paletteColour(5);
    g.setColour(grey);
    g.fillRect(axisX, axisY, 418, 1);
    g.fillRect(axisX, 93, 1, 13);
    // Entries with x at 0 or below are skipped and the loop goes on, so used entries need not be
    // packed at the front.
    for (int i = 0; i < graphs::fxneedles::maxTaps; ++i)
    {
        const int x = taps.x[i];
        if (x <= 0)
            continue;
        // The stem runs from the axis to the tap. An offset of 20 fills y 99 to 118; an offset of
        // -20 starts at 79 and ends at 98, just above the axis, since a rectangle needs a positive
        // height.
        const int offset = taps.offset[i];
        g.setColour(grey);
        if (offset > 0)
            g.fillRect(x + axisX, axisY, 1, offset);
        else if (offset < 0)
            g.fillRect(x + axisX, axisY + offset, 1, -offset);
        // Brightness sets only the circle's opacity, 0 leaving it invisible and 255 solid; the
        // grey stem is drawn in full either way. The circle is 9 pixels wide, so starting 4 pixels
        // left of and above the tap centres it on that pixel.
        g.setColour(juce::Colour(tapColour).withAlpha((float) taps.brightness[i] / 255.0f));
        g.fillEllipse((float) (x + axisX - 4), (float) (offset + 95), 9.0f, 9.0f);
    }
}
