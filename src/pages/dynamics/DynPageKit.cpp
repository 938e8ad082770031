// What every dynamics, equaliser and effects page builds from: the widget builder and the painting of lamps and needle
// meters.
#include "pages/dynamics/DynPageKit.h"

#include "gui_modules/FxButton.h"
#include "gui_modules/FxFader.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/Palette.h"
#include "models/dynamics/Cdynamics.h"
#include "resources/ImageCatalogue.h"

namespace dynpages
{
namespace
{
// A row without an image name yields an invalid juce::Image, with no catalogue lookup.
juce::Image imageOf(const WidgetRow& row)
{
    return row.image != nullptr ? resources::getImage(row.image) : juce::Image();
}

// Turns a row into its widget, unbound. The same field can mean different things by kind: value is
// the lit value of a radio key but the margin of a fader.
std::unique_ptr<juce::Component> makeWidget(const WidgetRow& row)
{
    switch (row.kind)
    {
        case WidgetKind::rotary:
            return std::make_unique<gui_modules::FxRotary>(row.w, row.h, imageOf(row), row.frames, nullptr,
                                                           row.labelMode, row.labelOffset);
        case WidgetKind::button:
            return std::make_unique<gui_modules::FxButton>(row.w, row.h, imageOf(row), row.inverted, row.clickable,
                                                           row.stacked);
        case WidgetKind::radio:
        {
            auto key = std::make_unique<gui_modules::FxRadioButton>(row.w, row.h, row.value, imageOf(row), row.inverted,
                                                                    row.clickable);
            // The second lit value is no constructor argument, so it is set before the key is
            // handed over.
            key->ownValueIndex = row.secondValue;
            return key;
        }
        case WidgetKind::fader:
            // A fader row marked stacked rides horizontally, as a stacked strip's frames turn the other way.
            return std::make_unique<gui_modules::FxFader>(row.w, row.h, imageOf(row), row.value,
                                                          row.stacked ? gui_modules::FxFader::horizontalCap
                                                                      : gui_modules::FxFader::verticalCap,
                                                          0, row.labelMode, row.labelOffset);
    }
    return nullptr;
}
} // namespace

// Entries 0 to 3 are the node's common parameters, and the rest are shifted by four: entry 4 gives
// getParam(0) and entry 22, the last, gives getParam(18). Entry 23 gives null.
ncl::Cpar* parameterAt(ae::Cdynamics& node, int index)
{
    switch (index)
    {
        case 0:
            return &node.getOn();
        case 1:
            return &node.getMix();
        case 2:
            return &node.getGain();
        case 3:
            return &node.getModel();
        default:
            // The lower bound matters because negative entries land here too: a page may use -1
            // for a widget it binds itself, and that must give null, not getParam(-5).
            return index > 3 && index < nodeParameterCount ? &node.getParam(index - 4) : nullptr;
    }
}

// Keeps the pointer to the rows without copying them. Widget i belongs to row i throughout the
// class, so neither list may be reordered alone.
PageWidgets::PageWidgets(juce::Component& page, const WidgetRow* rowsIn, int count) : rows(rowsIn)
{
    widgets.reserve((size_t) count);
    for (int i = 0; i < count; ++i)
    {
        widgets.push_back(makeWidget(rows[i]));
        // Children added later lie on top, so the row order is also the stacking order. The page
        // only refers to the widgets; this set owns them.
        page.addAndMakeVisible(*widgets.back());
    }
}

void PageWidgets::place()
{
    for (size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i] != nullptr)
            widgets[i]->setBounds(rows[i].x, rows[i].y, rows[i].w, rows[i].h);
}

void PageWidgets::bind(ae::Cdynamics& node)
{
    // The node is captured by reference, which is enough because the lambda is used only during
    // this call.
    bind([&node](int entry) { return parameterAt(node, entry); });
}

void PageWidgets::bind(const std::function<ncl::Cpar*(int entry)>& parameterOf)
{
    // The loop runs over the widgets, not the rows, so after release it does nothing.
    for (int i = 0; i < size(); ++i)
        bindRow(i, parameterOf(rows[i].par));
}

void PageWidgets::bindRow(int i, ncl::Cpar* par)
{
    // Buttons are tried before the null test because a null has a meaning for them: it detaches.
    // For the other kinds it ends the call and their last parameter stays. A row index out of
    // range matches no branch and changes nothing.
    if (auto* button = buttonAt(i))
        button->setParameter(par);
    else if (par == nullptr)
        return;
    else if (auto* knobWidget = rotaryAt(i))
        knobWidget->setParameter(par);
    else if (auto* faderWidget = faderAt(i))
        faderWidget->setParameter(par);
}

void PageWidgets::release()
{
    // Every button lets go of its parameter before the first widget is destroyed. Clearing the
    // list then brings size() to 0, so widgetAt and the lookups built on it return null from here
    // on.
    for (auto& w : widgets)
        if (auto* button = dynamic_cast<gui_modules::ZarnButton*>(w.get()))
            button->setParameter(nullptr);
    widgets.clear();
}

juce::Component* PageWidgets::widgetAt(int i) const
{
    // The one bounds check for all the typed lookups below.
    return i >= 0 && i < size() ? widgets[(size_t) i].get() : nullptr;
}

gui_modules::FxRotary* PageWidgets::rotaryAt(int i) const
{
    // A dynamic_cast of null gives null, so a bad index and a widget of another kind look the same
    // to the caller.
    return dynamic_cast<gui_modules::FxRotary*>(widgetAt(i));
}

gui_modules::ZarnButton* PageWidgets::buttonAt(int i) const
{
    return dynamic_cast<gui_modules::ZarnButton*>(widgetAt(i));
}

gui_modules::FxFader* PageWidgets::faderAt(int i) const
{
    return dynamic_cast<gui_modules::FxFader*>(widgetAt(i));
}

ncl::Cpar* PageWidgets::parameterOf(int i) const
{
    // Tries the kinds in turn; at most one lookup is expected to match, and none does after
    // release.
    if (auto* button = buttonAt(i))
        return button->getParameter();
    if (auto* knobWidget = rotaryAt(i))
        return knobWidget->getParameter();
    if (auto* faderWidget = faderAt(i))
        return faderWidget->getParameter();
    return nullptr;
}

void paintPageFrame(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage("fxBackgroundTRGBKEEP_png"), -8, -10);
    g.drawImageAt(resources::getImage("fxBackgroundLRGBKEEP_png"), -8, 56);
    // The right piece starts where the page ends: pageOrigin.x 24 plus the page width 1096 makes
    // 1120.
    g.drawImageAt(resources::getImage("fxBackgroundRRGBKEEP_png"), 1120, 56);
}

juce::Colour colourOf(const graphs::dynmeters::MeterColour& colour)
{
    // A grey of 0 or more is a palette index; a negative one selects the fixed argb value. Either
    // way the alpha set below replaces the one the base colour carries.
    const auto base = colour.grey >= 0 ? gui_modules::paletteColour(colour.grey) : juce::Colour(colour.argb);
    return base.withAlpha(colour.alpha);
}

void drawLamp(juce::Graphics& g, const char* strip, int x, int y, bool lit, bool litFrameSecond)
{
    const auto image = resources::getImage(strip);
    const auto source =
        gui_modules::twoFrameStripFrame(image, graphs::dynmeters::lampFrame(lit, litFrameSecond), false);
    // The target takes the size of the source frame, so the lamp is drawn unscaled and its size
    // follows the strip.
    g.drawImage(image, x, y, source.getWidth(), source.getHeight(), source.getX(), source.getY(), source.getWidth(),
                source.getHeight());
}

void drawNeedleMeter(juce::Graphics& g, const graphs::dynmeters::NeedleMeter& meter, int position, bool on)
{
    // The tip is an offset from the pivot, not a position in the page; the pivot is added when the
    // lines are drawn.
    const auto tip = graphs::dynmeters::needleTip(position, meter.centre, meter.divisor, meter.radius);
    // Restores the caller's clip region on return, so that what is painted after the meter is not
    // cut to its window.
    juce::Graphics::ScopedSaveState saved(g);
    g.reduceClipRegion(windowOf(meter));
    // The dim colours are laid over one another in table order, and all of them before the needle,
    // which therefore is not dimmed by them.
    if (!on)
        for (int i = 0; i < meter.dimCount; ++i)
        {
            g.setColour(colourOf(meter.dim[i]));
            g.fillRect(windowOf(meter));
        }
    const auto* colours = on ? meter.on : meter.off;
    const auto px = (float) meter.pivotX;
    const auto py = (float) meter.pivotY;
    g.setColour(colourOf(colours[0]));
    // The first line runs one pixel right of and below the second and is drawn before it, so it
    // shows only along the needle's edge, like a shadow.
    g.drawLine(px + 1.0f + (float) tip.dx, py + 1.0f + (float) tip.dy, px + 1.0f, py + 1.0f, 2.0f);
    g.setColour(colourOf(colours[1]));
    g.drawLine(px + (float) tip.dx, py + (float) tip.dy, px, py, 2.0f);
}
} // namespace dynpages
