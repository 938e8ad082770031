// The mute groups page's member fields.
#include "routing/MuteGroupAssignField.h"

#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "gui_modules/Palette.h"
#include "shell/MuteGroupRules.h"
#include "strips/StripLayout.h"
#include "strips/StripNodes.h"

#include <iterator>

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = MuteGroupAssignField::Layout;

namespace
{
constexpr int dotSize = 14;
constexpr int dotPitch = 16;
// The placement rows and firstStripOf() both count by this number; if only one of them changed,
// dots would show the wrong strips.
constexpr int perRow = 8;
} // namespace

// The rows stand in the order of Layout::Child, since the code indexes this table by child id. A
// caption with width 0 stretches over the field's width.
constexpr Placement Layout::placements[Layout::childCount] = {
    {channelDots, 2, 20, dotSize, dotSize, perRow, dotPitch, 0},
    {channelDots + 1, 2, 36, dotSize, dotSize, perRow, dotPitch, 0},
    {channelDots + 2, 2, 52, dotSize, dotSize, perRow, dotPitch, 0},
    {channelDots + 3, 2, 68, dotSize, dotSize, perRow, dotPitch, 0},
    {channelDotsLast, 2, 84, dotSize, dotSize, perRow, dotPitch, 0},
    {auxDots, 2, 120, dotSize, dotSize, console::strips::aux.count, dotPitch, 0},
    {busDots, 2, 156, dotSize, dotSize, perRow, dotPitch, 0},
    {busDotsLast, 2, 172, dotSize, dotSize, perRow, dotPitch, 0},
    {mainDots, 34, 208, dotSize, dotSize, console::strips::mains.count, dotPitch, 0},
    {matrixDots, 2, 244, dotSize, dotSize, console::strips::matrices.count, dotPitch, 0},
    {monitorDots, 66, 264, 20, dotSize, 2, 22, 0},
    {sourceCount, 34, 308, 64, dotSize},
    {channelCaption, 0, 0, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {auxCaption, 0, 100, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {busCaption, 0, 136, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {mainCaption, 0, 188, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {matrixCaption, 0, 224, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {sourcesCaption, 0, 288, 0, 20, 1, 0, 0, Placement::stretchWidth},
    {monitorCaption, 0, 264, 66, dotSize},
};

static_assert(strips::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

namespace
{
// Text k belongs to the child channelCaption + k, so the texts keep the order of the caption ids;
// the assertion below compares only their number.
constexpr const char* captionTexts[] = {"CHANNEL", "AUX", "BUS", "MAIN", "MATRIX", "SOURCES", "MONITOR"};
static_assert(std::size(captionTexts) == Layout::childCount - Layout::channelCaption, "a text per caption");

juce::uint32 offColour()
{
    return paletteColour(gui_modules::grey4).getARGB();
}

/** The first strip of a dot row. */
int firstStripOf(int child)
{
    // The tests lean on the order of the ids: a <= also takes in lower ones, which the lines above
    // it have already dealt with. channelDots + 2 gives channels.first + 16, busDotsLast gives
    // buses.first + 8.
    if (child <= Layout::channelDotsLast)
        return console::strips::channels.first + (child - Layout::channelDots) * perRow;
    if (child == Layout::auxDots)
        return console::strips::aux.first;
    if (child <= Layout::busDotsLast)
        return console::strips::buses.first + (child - Layout::busDots) * perRow;
    return child == Layout::mainDots ? console::strips::mains.first : console::strips::matrices.first;
}

/** A strip's 1-based number within its kind. */
int numberOf(int strip)
{
    for (const auto& kind : console::strips::byKind)
        if (kind.contains(strip))
            return kind.offsetOf(strip) + 1;
    return strip + 1;
}
} // namespace

MuteGroupDot::MuteGroupDot(int width, int height, const juce::String& text)
    : fill(offColour()), label(width, height, 12.0f, paletteColour(gui_modules::grey0), text,
                               juce::Justification::centred, juce::Font::plain)
{
    label.setBorderSize({});
    label.setTopLeftPosition(0, 0);
    addAndMakeVisible(label);
    setSize(width, height);
}

void MuteGroupDot::setColour(juce::uint32 argb)
{
    // refresh() sets every dot each time, so this test keeps unchanged dots from being repainted.
    if (argb == fill)
        return;
    fill = argb;
    // The text is grey0 as constructed, which would hardly show on grey1, so it turns to grey4
    // there; any other fill sets grey0 again.
    const bool darkest = argb == paletteColour(gui_modules::grey1).getARGB();
    label.setColour(juce::Label::textColourId, paletteColour(darkest ? gui_modules::grey4 : gui_modules::grey0));
    repaint();
}

void MuteGroupDot::setText(const juce::String& text)
{
    label.setText(text, juce::dontSendNotification);
}

void MuteGroupDot::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(fill));
    g.fillRoundedRectangle(getLocalBounds().toFloat(), 2.0f);
}

MuteGroupMonDot::MuteGroupMonDot(int width, int height, int monitor)
    : MuteGroupDot(width, height, monitor == 0 ? "A" : "B")
{
}

MuteGroupAssignField::MuteGroupAssignField(int width, int height, int groupIn, ncl::Cpar* tick)
    : group(groupIn), node(strips::muteGroupAt(groupIn))
{
    for (int s = 0; s < console::strips::count; ++s)
    {
        dots[(size_t) s] = std::make_unique<MuteGroupDot>(dotSize, dotSize, juce::String(numberOf(s)));
        addAndMakeVisible(*dots[(size_t) s]);
    }
    for (int m = 0; m < 2; ++m)
    {
        monitorDots[(size_t) m] = std::make_unique<MuteGroupMonDot>(20, dotSize, m);
        addAndMakeVisible(*monitorDots[(size_t) m]);
    }
    sourcesDot = std::make_unique<MuteGroupDot>(64, dotSize, "0");
    addAndMakeVisible(*sourcesDot);
    for (int k = 0; k < (int) std::size(captionTexts); ++k)
    {
        const auto& row = Layout::placements[Layout::channelCaption + k];
        auto label = std::make_unique<gui_modules::TextLabel>(row.w > 0 ? row.w : width, row.h, 12.0f,
                                                              paletteColour(gui_modules::grey6), captionTexts[k],
                                                              juce::Justification::centred, juce::Font::bold);
        addAndMakeVisible(*label);
        captions.push_back(std::move(label));
    }
    // Presses go through the field and its dots to the column, whose mouseDown() picks the pop-up
    // from the height of the press.
    setInterceptsMouseClicks(false, false);
    // Setting the size calls resized(), which fetches the children through childAt(), so the dots
    // and captions must all exist by now.
    setSize(width, height);
    // The first tick refreshes at once; the group's own changes (its mute) refresh without waiting. Out of sight
    // the table is not read: the field reads it afresh the moment it shows.
    bindings.bindWhileShowing(
        0, *this, tick, [this] { onTick(); }, [this] { refresh(); });
    bindings.bindQuietly(1, node, [this] { refresh(); });
}

// bindings is declared after the dots and captions and so is destroyed before them, while what its
// callbacks reach is still there.
MuteGroupAssignField::~MuteGroupAssignField() = default;

void MuteGroupAssignField::onTick()
{
    // With refreshTicks at 5, five ticks count from 5 down to 0 and return; the sixth finds 0 and
    // refreshes.
    if (countdown-- > 0)
        return;
    refresh();
}

void MuteGroupAssignField::refresh()
{
    // Set before the null test, so that a missing group also restarts the count instead of letting
    // it fall further with each tick. A refresh caused by the mute or by showing restarts the wait
    // too.
    countdown = refreshTicks;
    if (node == nullptr)
        return;
    std::array<int, console::strips::count> steps{};
    for (int s = 0; s < console::strips::count; ++s)
        if (auto* strip = strips::stripAt(s))
            steps[(size_t) s] = ncl::indexOf(strip->activeCol);
    // The update thread keeps the table meanwhile: the refresh shows one reading of it.
    uint8_t members[ae::Cgroup::memberCount];
    // Copied entry by entry, so that the dots, the monitors and the source count below all come
    // from the same bytes even if the table changes meanwhile.
    for (int k = 0; k < ae::Cgroup::memberCount; ++k)
        members[k] = node->members[k].load(std::memory_order_relaxed);
    const auto shown = mutegroups::shownOf(members, steps);
    const auto off = offColour();
    for (int s = 0; s < console::strips::count; ++s)
    {
        const int step = shown.stripColour[(size_t) s];
        dots[(size_t) s]->setColour(step == mutegroups::notMember ? off : gui_modules::channelColours[step]);
    }
    for (int m = 0; m < 2; ++m)
        monitorDots[(size_t) m]->setColour(shown.monitor[(size_t) m] ? monitorColour : off);
    sourcesDot->setText(juce::String(shown.sources));
    sourcesDot->setColour(shown.sources > 0 ? sourcesColour : off);
    const bool nowMuted = ncl::isOn(node->mute);
    if (nowMuted != muted)
    {
        muted = nowMuted;
        repaint();
    }
}

void MuteGroupAssignField::paint(juce::Graphics& g)
{
    // The base goes first, since the red wash is see-through and tints what lies under it. The
    // dots are children and are painted later, so they keep their own colours.
    g.fillAll(paletteColour(gui_modules::grey2));
    if (muted)
        g.fillAll(juce::Colour(muteRed).withAlpha(0.3f));
    // A bar over the source area. In a field 326 pixels high it covers y 284 to 288, where the
    // sources caption begins, and the column's border between strip and source presses, 40 pixels
    // from the bottom, runs through its middle.
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(0, getHeight() - 42, getWidth(), 4);
}

void MuteGroupAssignField::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

juce::Component* MuteGroupAssignField::childAt(int child, int n)
{
    // The ids from channelDots to matrixDots are dot rows without a gap. Child channelDots + 1
    // with n = 3 gives channels.first + 8 + 3, the dot numbered 12.
    if (child >= Layout::channelDots && child <= Layout::matrixDots)
        return dots[(size_t) (firstStripOf(child) + n)].get();
    if (child == Layout::monitorDots)
        return monitorDots[(size_t) n].get();
    if (child == Layout::sourceCount)
        return sourcesDot.get();
    if (child >= Layout::channelCaption && child < Layout::childCount)
        return captions[(size_t) (child - Layout::channelCaption)].get();
    return nullptr;
}
