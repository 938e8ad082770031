// The DCA member field of the section strips.
#include "strips/DcaAssignField.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "gui_modules/Palette.h"
#include "strips/StripActions.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

namespace
{
constexpr int dotSize = 15;
constexpr int monitorDotWidth = 24;
constexpr int monitorDotHeight = 12;
constexpr float dotFont = 12.0f;
constexpr float dotCorner = 3.0f;
/** The phones and speaker monitors' dot colour (palette entry 17). */
constexpr int monitorColourEntry = 17;
constexpr int columns[4] = {1, 17, 33, 49};

/** Where dot i (strip-table order) lies: its row's y and its column. */
juce::Point<int> dotPosition(int i)
{
    namespace layout = console::strips;
    const int column = columns[i % 4];
    if (layout::channels.contains(i))
        return {column, 20 + 16 * (layout::channels.offsetOf(i) / 4)};
    if (layout::aux.contains(i))
        return {column, 200 + 16 * (layout::aux.offsetOf(i) / 4)};
    if (layout::buses.contains(i))
        return {column, 252 + 16 * (layout::buses.offsetOf(i) / 4)};
    if (layout::mains.contains(i))
        return {column, 336};
    return {column, 372 + 16 * (layout::matrices.offsetOf(i) / 4)};
}

/** A strip's number within its kind, 0-based: the dots are numbered 1..40, 1..8, 1..16, 1..4, 1..8. */
int numberWithinKind(int strip)
{
    return strip - ae::Cchannel::firstStripOf((unsigned) strips::kindOfStrip(strip));
}

/** The "tags" a dot's Ctrl click edits: the strip's, or the phones or speaker monitor's. */
ae::CparTag* tagsOf(int stripIndex)
{
    if (auto* strip = strips::stripAt(stripIndex))
        return strip->tags;
    auto* engine = strips::engine();
    const int monitor = stripIndex - DcaDot::phonesDot;
    if (engine == nullptr || engine->config == nullptr || monitor < 0 || monitor > 1)
        return nullptr;
    auto* config = engine->config->monitor[monitor];
    return config != nullptr ? config->tags : nullptr;
}
} // namespace

DcaDot::DcaDot(int width, int height, int number, int stripIndexIn, const char* text)
    : colour(gui_modules::paletteColour(gui_modules::grey4)),
      numberLabel(width, height, dotFont, gui_modules::paletteColour(gui_modules::grey0),
                  text != nullptr ? juce::String(text) : juce::String(number + 1), juce::Justification::centred,
                  juce::Font::plain),
      stripIndex(stripIndexIn)
{
    numberLabel.setBorderSize({});
    numberLabel.setTopLeftPosition(0, 0);
    addAndMakeVisible(numberLabel);
    setSize(width, height);
}

void DcaDot::paint(juce::Graphics& g)
{
    g.setColour(colour);
    g.fillRoundedRectangle(getLocalBounds().toFloat(), dotCorner);
}

void DcaDot::mouseDown(const juce::MouseEvent& e)
{
    if (strips::isPopupClick(e.mods) && dca != nullptr)
    {
        if (auto* tags = tagsOf(stripIndex))
            tags->toggleGroupTag(dca->tagHash, dca->tagText.getText(), true, true);
        return;
    }
    if (auto* parent = getParentComponent())
        parent->mouseDown(e.getEventRelativeTo(parent));
}

DcaAssignField::DcaAssignField(int width, int height)
{
    for (int i = 0; i < dotCount; ++i)
    {
        if (i == DcaDot::phonesDot)
            dots[(size_t) i] = std::make_unique<DcaDot>(monitorDotWidth, monitorDotHeight, i, i, "PH");
        else if (i == DcaDot::speakersDot)
            dots[(size_t) i] = std::make_unique<DcaDot>(monitorDotWidth, monitorDotHeight, i, i, "SPK");
        else
            dots[(size_t) i] = std::make_unique<DcaDot>(dotSize, dotSize, numberWithinKind(i), i);
        addAndMakeVisible(*dots[(size_t) i]);
    }
    for (const char* text : {"CHANNEL", "AUX", "BUS", "MAIN", "MATRIX", "MONITOR"})
    {
        const int h = juce::String(text) == "MONITOR" ? 16 : 20;
        auto label =
            std::make_unique<gui_modules::TextLabel>(width, h, dotFont, gui_modules::paletteColour(gui_modules::grey6),
                                                     text, juce::Justification::centred, juce::Font::plain);
        addAndMakeVisible(*label);
        sectionLabels.push_back(std::move(label));
    }
    dca = strips::dcaAt(0);
    tickBinding.bindQuietly(strips::localTick());
    setSize(width, height);
}

DcaAssignField::~DcaAssignField() = default;

void DcaAssignField::setDca(int index)
{
    dca = strips::dcaAt(index);
    listenCallback(dcaTag, nullptr);
    for (auto& dot : dots)
        dot->dca = dca;
}

void DcaAssignField::listenCallback(int tag, ncl::Cnode*)
{
    if (dca == nullptr)
        return;
    if (tag == tickTag)
    {
        // Hidden fields (strips not standing for a DCA) catch up when they are shown again.
        if (!isVisible() || refreshCountdown-- > 0)
            return;
    }
    refreshCountdown = refreshTicks;
    refresh();
}

void DcaAssignField::visibilityChanged()
{
    if (isVisible() && dca != nullptr)
    {
        refreshCountdown = refreshTicks;
        refresh();
    }
}

void DcaAssignField::refresh()
{
    const auto off = gui_modules::paletteColour(gui_modules::grey4);
    for (int k = 0; k < dotCount; ++k)
    {
        juce::Colour colour = off;
        if (k < console::strips::count)
        {
            if (dca->members[k] != 0)
                if (auto* strip = strips::stripAt(k))
                    colour = strips::colourOf(strip->activeCol);
        }
        else if (dca->members[ae::Cmoncfg::memberBase + k - DcaDot::phonesDot] != 0)
        {
            colour = gui_modules::paletteColour(monitorColourEntry);
        }
        auto& dot = *dots[(size_t) k];
        if (dot.colour != colour)
        {
            dot.colour = colour;
            dot.repaint();
        }
    }
}

void DcaAssignField::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey2));
}

void DcaAssignField::resized()
{
    for (int i = 0; i < console::strips::count; ++i)
        dots[(size_t) i]->setTopLeftPosition(dotPosition(i));
    dots[DcaDot::phonesDot]->setTopLeftPosition(8, 420);
    dots[DcaDot::speakersDot]->setTopLeftPosition(33, 420);
    const int tops[] = {0, 180, 232, 316, 352, 404};
    for (size_t k = 0; k < sectionLabels.size(); ++k)
        sectionLabels[k]->setTopLeftPosition(0, tops[k]);
}

void DcaAssignField::mouseDown(const juce::MouseEvent&)
{
    if (dca != nullptr)
        strips::openChannelSelect(*this, *dca);
}
