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
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"

#include <iterator>

using gui_modules::Placement;
using Layout = DcaAssignField::Layout;

// Four dots a row under each kind's caption, the monitors side by side at the bottom.
constexpr Placement Layout::placements[Layout::childCount] = {
    {channelDots, 1, 20, 15, 15, console::strips::channels.count, 16, 16, Placement::wrapEvery4},
    {auxDots, 1, 200, 15, 15, console::strips::aux.count, 16, 16, Placement::wrapEvery4},
    {busDots, 1, 252, 15, 15, console::strips::buses.count, 16, 16, Placement::wrapEvery4},
    {mainDots, 1, 336, 15, 15, console::strips::mains.count, 16, 16, Placement::wrapEvery4},
    {matrixDots, 1, 372, 15, 15, console::strips::matrices.count, 16, 16, Placement::wrapEvery4},
    {phonesDot, 8, 420, 24, 12},
    {speakersDot, 33, 420, 24, 12},
    {channelCaption, 0, 0, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {auxCaption, 0, 180, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {busCaption, 0, 232, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {mainCaption, 0, 316, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {matrixCaption, 0, 352, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {monitorCaption, 0, 404, 0, 16, 1, 0, 0, Placement::stretchWidth},
};

namespace
{
static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

constexpr float dotFont = 12.0f;
constexpr float dotCorner = 3.0f;
/** The phones and speaker monitors' dot colour (palette entry 17). */
constexpr int monitorColourEntry = 17;
/** The captions' texts, in the order of their rows. */
constexpr const char* captions[] = {"CHANNEL", "AUX", "BUS", "MAIN", "MATRIX", "MONITOR"};
// The constructor builds one caption label per text and childAt finds it by row id, so a missing
// text would leave the last caption ids pointing past sectionLabels.
static_assert(std::size(captions) == Layout::childCount - Layout::channelCaption, "a text per caption");

/** The row of dot i (strip-table order): its kind's run, or a monitor's. */
const Placement& rowOfDot(int i)
{
    // The monitors are no strips and must be sorted out before kindOfStrip is asked. Dot 77
    // (speakers) gives row 5 + 77 - 76 = 6, which is Layout::speakersDot; the two phonesDot
    // constants differ, one being a row id and the other a strip index.
    if (i == DcaDot::phonesDot || i == DcaDot::speakersDot)
        return Layout::placements[Layout::phonesDot + i - DcaDot::phonesDot];
    // Relies on strips::Kind counting in the same order as the dot rows. Strip 45 lies among the
    // aux strips 40..47, so it gets row 1, shared by the whole aux run.
    return Layout::placements[Layout::channelDots + (int) strips::kindOfStrip(i)];
}

/** A strip's number within its kind, 0-based: the dots are numbered 1..40, 1..8, 1..16, 1..4, 1..8. */
int numberWithinKind(int strip)
{
    // Strip 45 gives 45 - 40 = 5, which DcaDot shows as "6". Valid for strips only, not for the
    // two monitor dots.
    return strip - ae::Cchannel::firstStripOf((unsigned) strips::kindOfStrip(strip));
}

/** The "tags" a dot's Ctrl click edits: the strip's, or the phones or speaker monitor's. */
ae::CparTag* tagsOf(int stripIndex)
{
    // The monitor indices lie past the last strip, so they find no strip here and go on to the
    // monitor lookup below.
    if (auto* strip = strips::stripAt(stripIndex))
        return strip->tags;
    auto* engine = strips::engine();
    const int monitor = stripIndex - DcaDot::phonesDot;
    // A strip index whose lookup found nothing also arrives here; its monitor number is negative,
    // so it ends as null instead of indexing the monitor array.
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
    // Drops the label's margins, so that a two-digit number has the dot's whole 15 pixels of
    // width.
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
    // A popup click ends here even when the member has no tags, so it never opens the picker as
    // well. While the dot has no DCA, it is passed on like a plain click.
    if (strips::isPopupClick(e.mods) && dca != nullptr)
    {
        // This edits the member's tag text, not the DCA's member flags. The dot changes colour
        // only when a later refresh reads flags that have followed the text.
        if (auto* tags = tagsOf(stripIndex))
            tags->toggleGroupTag(dca->tagHash, dca->tagText.getText(), true, true);
        return;
    }
    if (auto* parent = getParentComponent())
        parent->mouseDown(e.getEventRelativeTo(parent));
}

DcaAssignField::DcaAssignField(int width, int height)
{
    // Dots are created in strip order, so dots[i] is the dot of member i; refresh and childAt both
    // depend on that.
    for (int i = 0; i < dotCount; ++i)
    {
        const auto& row = rowOfDot(i);
        // The monitors are captioned by their text, so the number passed with them goes unused.
        if (i == DcaDot::phonesDot)
            dots[(size_t) i] = std::make_unique<DcaDot>(row.w, row.h, i, i, "PH");
        else if (i == DcaDot::speakersDot)
            dots[(size_t) i] = std::make_unique<DcaDot>(row.w, row.h, i, i, "SPK");
        else
            dots[(size_t) i] = std::make_unique<DcaDot>(row.w, row.h, numberWithinKind(i), i);
        addAndMakeVisible(*dots[(size_t) i]);
    }
    for (int k = 0; k < (int) std::size(captions); ++k)
    {
        // The caption rows have width 0 and stretchWidth; widthIn turns that into a real width
        // from the field's own, which is not set yet and so is passed in.
        const auto& row = Layout::placements[Layout::channelCaption + k];
        auto label = std::make_unique<gui_modules::TextLabel>(
            strips::widthIn(row, width), row.h, dotFont, gui_modules::paletteColour(gui_modules::grey6), captions[k],
            juce::Justification::centred, juce::Font::plain);
        addAndMakeVisible(*label);
        sectionLabels.push_back(std::move(label));
    }
    // Gives the field a DCA to read before the first setDca call. The dots get their own pointer
    // only in setDca.
    dca = strips::dcaAt(0);
    // Out of sight the field reads nothing; it reads the flags afresh the moment it shows.
    ticks.bindWhileShowing(
        tickTag, *this, strips::localTick(), [this] { listenCallback(tickTag, nullptr); },
        [this] { listenCallback(dcaTag, nullptr); });
    // Comes last because setSize triggers resized, which places the dots and captions and needs
    // them all built.
    setSize(width, height);
}

DcaAssignField::~DcaAssignField() = default;

void DcaAssignField::setDca(int index)
{
    // The pointer is replaced first, since the dcaTag call reads the new DCA's flags. That tag
    // skips the countdown, so the dots are recoloured without waiting for a tick; afterwards each
    // dot gets the DCA its popup click will toggle.
    dca = strips::dcaAt(index);
    listenCallback(dcaTag, nullptr);
    for (auto& dot : dots)
        dot->dca = dca;
}

void DcaAssignField::listenCallback(int tag, ncl::Cnode*)
{
    if (dca == nullptr)
        return;
    // Only ticks count down, as the tag is tested first. From 5, five ticks return while the count
    // falls to 0; the sixth finds 0 and refreshes. The count starts at 0, so the very first tick
    // refreshes at once.
    if (tag == tickTag && refreshCountdown-- > 0)
        return;
    // Restarted after a direct refresh too, so the next one driven by ticks is again six ticks
    // away.
    refreshCountdown = refreshTicks;
    refresh();
}

// A field shown again before a tick found it hidden never slept, yet it may have missed changes meanwhile.
void DcaAssignField::visibilityChanged()
{
    // JUCE also calls this when the field is hidden, hence the visibility test.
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
        // Strips use their own number as index into members; the monitors' flags start at
        // memberBase. Dot 76 (phones) reads memberBase + 0 and dot 77 (speakers) memberBase + 1.
        if (k < console::strips::count)
        {
            // A flagged member whose strip cannot be found keeps the grey of a non-member.
            if (dca->members[k] != 0)
                if (auto* strip = strips::stripAt(k))
                    colour = strips::colourOf(strip->activeCol);
        }
        else if (dca->members[ae::Cmoncfg::memberBase + k - DcaDot::phonesDot] != 0)
        {
            colour = gui_modules::paletteColour(monitorColourEntry);
        }
        auto& dot = *dots[(size_t) k];
        // Repaints only dots whose colour changed, so a regular refresh of all 78 dots usually
        // costs no drawing.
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
    strips::placeChildren(Layout::placements, *this);
}

juce::Component* DcaAssignField::childAt(int child, int n)
{
    // Bus dot n = 3 is strip 48 + 3 = 51. n has to stay below the row's count, or the result is a
    // dot of the next kind.
    if (child >= Layout::channelDots && child <= Layout::matrixDots)
        return dots[(size_t) (console::strips::byKind[child - Layout::channelDots].first + n)].get();
    if (child == Layout::phonesDot || child == Layout::speakersDot)
        return dots[(size_t) (DcaDot::phonesDot + child - Layout::phonesDot)].get();
    // Captions are single children, so n plays no part; the labels were stored in row order, which
    // makes the offset from channelCaption their index.
    if (child >= Layout::channelCaption && child < Layout::childCount)
        return sectionLabels[(size_t) (child - Layout::channelCaption)].get();
    return nullptr;
}

void DcaAssignField::mouseDown(const juce::MouseEvent&)
{
    if (dca != nullptr)
        strips::openChannelSelect(*this, *dca);
}
