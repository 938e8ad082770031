// What every dynamics, equaliser and effects page builds from: widget rows as data, the one builder that creates,
// places and binds them, and the painting of lamps and needle meters.
#pragma once

#include "models/graphs/DynPageMeters.h"

#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>
#include <vector>

namespace ae
{
class Cdynamics;
}

namespace ncl
{
class Cpar;
}

namespace gui_modules
{
class FxFader;
class FxRotary;
class ZarnButton;
} // namespace gui_modules

namespace dynpages
{
/** The widget a row builds. */
enum class WidgetKind
{
    /** gui_modules::FxRotary: a film-strip knob. */
    rotary,
    /** gui_modules::FxButton: a two-frame switch, or a lamp when not clickable. */
    button,
    /** gui_modules::FxRadioButton: lit at its value or its second value. */
    radio,
    /** gui_modules::FxFader: a vertical cap image riding over its travel. */
    fader
};

/** Whether a two-frame widget shows its first frame while its parameter is on (flag on) or off (flag off). */
constexpr bool flagOn = true;
constexpr bool flagOff = false;
/** Whether a press writes the parameter; a lamp lets the press through to what lies beneath. */
constexpr bool clickable = true;
constexpr bool lampOnly = false;

/**
    One widget of a page: what it is, its size, its film strip (null: draws nothing), its frames, its flags, the
    radio value and second value (a fader's margin in value), the label mode and offset, its top-left position and
    the entry it binds (par[] of a dynamics node; the page's own numbering elsewhere).
*/
struct WidgetRow
{
    WidgetKind kind;
    int w;
    int h;
    const char* image;
    int frames;
    bool inverted;
    bool clickable;
    bool stacked;
    int value;
    int secondValue;
    int labelMode;
    int labelOffset;
    int x;
    int y;
    int par;
};

/** A knob of frames frames, its value label in labelMode at offset 0. */
constexpr WidgetRow knob(int w, int h, const char* image, int frames, int labelMode, int x, int y, int par)
{
    return {WidgetKind::rotary, w, h, image, frames, false, true, false, 0, 0, labelMode, 0, x, y, par};
}

/** A switch or lamp over a strip whose two frames lie side by side. */
constexpr WidgetRow toggle(int w, int h, const char* image, bool flag, bool press, int x, int y, int par)
{
    return {WidgetKind::button, w, h, image, 2, flag, press, false, 0, 0, 0, 0, x, y, par};
}

/** A selector key lit while the parameter stands at value or secondValue. */
constexpr WidgetRow radio(int w, int h, int value, const char* image, bool flag, bool press, int secondValue, int x,
                          int y, int par)
{
    return {WidgetKind::radio, w, h, image, 2, flag, press, false, value, secondValue, 0, 0, x, y, par};
}

/** A vertical fader whose cap travels height - 2 x margin pixels, its value label in labelMode at offset 0. */
constexpr WidgetRow fader(int w, int h, const char* cap, int margin, int labelMode, int x, int y, int par)
{
    return {WidgetKind::fader, w, h, cap, 1, false, true, false, margin, 0, labelMode, 0, x, y, par};
}

/** Entry index of a dynamics node's parameter array: 0 on, 1 mix, 2 gain, 3 model, 4.. the model's own; null past
    the end. */
ncl::Cpar* parameterAt(ae::Cdynamics& node, int index);
/** Entries of that array. */
constexpr int nodeParameterCount = 23;

/**
    The widgets of one page, built from its rows in their order (a later row lies above an earlier one), added to
    the page visible and unbound. The rows must outlive the set (they are constexpr tables).
*/
class PageWidgets
{
public:
    PageWidgets(juce::Component& page, const WidgetRow* rows, int count);

    /** Every widget at its row's position and size. */
    void place();
    /** Every widget to the entry of its row. */
    void bind(ae::Cdynamics& node);
    /**
        Every widget to what parameterOf gives for the entry of its row. A null detaches a switch or lamp; a knob or
        fader keeps its last parameter, since they are never bound to nothing.
    */
    void bind(const std::function<ncl::Cpar*(int entry)>& parameterOf);
    /** The widget of row i to par: null detaches a switch or lamp and leaves a knob or fader as it is. */
    void bindRow(int i, ncl::Cpar* par);
    /** Takes the widgets down, which ends their bindings. */
    void release();

    int size() const { return (int) widgets.size(); }
    const WidgetRow& rowAt(int i) const { return rows[i]; }
    juce::Component* widgetAt(int i) const;
    /** The widget of row i as a knob or a button (null for the other kind, or after release). */
    gui_modules::FxRotary* rotaryAt(int i) const;
    gui_modules::ZarnButton* buttonAt(int i) const;
    gui_modules::FxFader* faderAt(int i) const;
    /** The parameter the widget of row i is bound to, or null. */
    ncl::Cpar* parameterOf(int i) const;

private:
    const WidgetRow* rows;
    std::vector<std::unique_ptr<juce::Component>> widgets;
};

/** Where a container puts every page. */
constexpr juce::Point<int> pageOrigin{24, 44};

/** The frame the dynamics, equaliser and effects containers draw around a shown page: top, left and right pieces. */
void paintPageFrame(juce::Graphics& g);

/** A palette grey or fixed colour of a meter at its alpha. */
juce::Colour colourOf(const graphs::dynmeters::MeterColour& colour);

/** Draws the lit or the dark frame of a two-frame lamp strip (side by side) with its top left at (x, y). */
void drawLamp(juce::Graphics& g, const char* strip, int x, int y, bool lit, bool litFrameSecond = false);

/**
    Draws a needle meter over the page's background: clipped to its window, the two lines in the on-colours while
    on, else the window dimmed and the lines in the off-colours.
*/
void drawNeedleMeter(juce::Graphics& g, const graphs::dynmeters::NeedleMeter& meter, int position, bool on);

/** The window of a needle meter. */
inline juce::Rectangle<int> windowOf(const graphs::dynmeters::NeedleMeter& meter)
{
    return {meter.x, meter.y, meter.w, meter.h};
}
} // namespace dynpages
