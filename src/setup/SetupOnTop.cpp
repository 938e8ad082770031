// "SET ALWAYS ON TOP": one switch per kind of floating window, two of them for whole groups.
#include "setup/SetupOnTop.h"

#include "ce/CcontrolEngine.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/TextLabel.h"
#include "resources/ImageCatalogue.h"
#include "shell/SetupRules.h"

using gui_modules::Placement;
using Layout = SetupOnTop::Layout;

// Builds a list of captioned switches from two tables: this one says where the children go, and
// rows says what each switch controls. Most switches are bound directly to an entry of the local
// preferences and need no further code here. The two "ALL" switches have no parameter, so the
// constructor sets their state from their group and buttonClicked writes a click back to it. The
// constructor sizes the children for the width and height it is given, and its closing setSize has
// resized place them.
constexpr Placement Layout::placements[Layout::childCount] = {
    {title, 12, 6, -48, 36, 1, 0, 0, Placement::stretchWidth},
    // The labels reach under the switches and past the right edge; their texts stay left.
    {surfaceLabels, 12, 56, 280, 32, 7, 0, 40},
    {recorderLabels, 12, 344, 280, 32, 2, 0, 40},
    {customControlLabel, 12, 432, 280, 32},
    {effectsLabel, 12, 472, 280, 32},
    {dorvikLabel, 12, 520, 280, 32},
    {surfaceSwitches, 56, 56, 44, 36, 7, 0, 40, Placement::fromRight},
    {recorderSwitches, 56, 344, 44, 36, 2, 0, 40, Placement::fromRight},
    {customControlSwitch, 56, 432, 44, 36, 1, 0, 0, Placement::fromRight},
    {effectsSwitch, 56, 472, 44, 36, 1, 0, 0, Placement::fromRight},
    {dorvikSwitch, 56, 520, 44, 36, 1, 0, 0, Placement::fromRight},
};

namespace
{
using gui_modules::paletteColour;

static_assert(setup::rowsInChildOrder(Layout::placements), "a child's row is found by its id");

/** One row of the page: its caption and the "winontop" child its switch shows (0: a group's "ALL" switch). */
struct OnTopRow
{
    Layout::Child labels;
    Layout::Child switches;
    const char* caption;
    int child;
};
constexpr int groupSwitch = 0;
// Order matters among rows that share a placement row, since the nth one added takes the nth
// position. RIGHT SURFACE is the third, so its label and switch both sit at y 56 + 2 * 40 = 136.
constexpr OnTopRow rows[] = {
    {Layout::surfaceLabels, Layout::surfaceSwitches, "LEFT SURFACE", 2},
    {Layout::surfaceLabels, Layout::surfaceSwitches, "CENTER SURFACE", 3},
    {Layout::surfaceLabels, Layout::surfaceSwitches, "RIGHT SURFACE", 4},
    {Layout::surfaceLabels, Layout::surfaceSwitches, "COMPACT SURFACE", 5},
    {Layout::surfaceLabels, Layout::surfaceSwitches, "RACK SURFACE", 6},
    {Layout::surfaceLabels, Layout::surfaceSwitches, "EXTERN SURFACE", 7},
    {Layout::surfaceLabels, Layout::surfaceSwitches, "VIRTUAL SURFACE", 8},
    {Layout::recorderLabels, Layout::recorderSwitches, "SD RECORDER", 9},
    {Layout::recorderLabels, Layout::recorderSwitches, "USB RECORDER", 10},
    {Layout::customControlLabel, Layout::customControlSwitch, "CUSTOM CONTROL 1-4", groupSwitch},
    {Layout::effectsLabel, Layout::effectsSwitch, "FX 1-16", groupSwitch},
    {Layout::dorvikLabel, Layout::dorvikSwitch, "DORVIK CONTROL", 31},
};

constexpr juce::uint32 pinColour = 0xffe7d600;
constexpr int pinFromRight = 48;
constexpr int pinTop = 6;
/** Between the surfaces and the recorders, the recorders and the custom controls, the effects and the Dorvik row. */
constexpr int separatorTops[] = {336, 424, 512};
// Fits the gaps between the groups: the last surface switch ends at 296 + 36 = 332, the bar covers
// 336 to 340, and the recorders start at 344.
constexpr int separatorHeight = 4;
constexpr int inset = 6;
constexpr int titleBarHeight = 36;
constexpr int panelTop = 48;
} // namespace

SetupOnTop::SetupOnTop(int width, int height) : prefs(CcontrolEngine::getLocal()->localPrefs)
{
    setOpaque(true);
    // The page has no size yet, so rows that depend on it are worked out from the arguments. In a
    // page 264 wide, the title's -48 becomes 216.
    const auto sized = [width, height](Layout::Child child)
    { return setup::sizedIn(Layout::placements[child], width, height); };
    children.add(Layout::title, setup::title(sized(Layout::title), "SET ALWAYS ON TOP", setup::titlePoints,
                                             juce::Justification::centredLeft));
    for (const auto& row : rows)
    {
        children.add(row.labels, setup::rowLabel(sized(row.labels), row.caption));
        // Child numbers count from 1 and the array from 0: child 2 is entry 1 and child 31 is
        // entry 30.
        auto* entry = row.child != groupSwitch ? prefs->windowOnTop[row.child - 1] : nullptr;
        auto& onOff = children.add(row.switches, setup::onOffSwitch(sized(row.switches), entry));
        if (row.child != groupSwitch)
            continue;
        const bool custom = row.switches == Layout::customControlSwitch;
        onOff.caption = "ALL";
        // With no parameter to follow, the button must flip its own state on a click, before
        // buttonClicked reads it.
        onOff.setClickingTogglesState(true);
        // Set silently and before the listener is added, so that showing the group's state doesn't
        // write it back to every window.
        onOff.setToggleState(setup::isGroupOnTop(*prefs, custom ? setup::customControlsOnTop : setup::effectsOnTop),
                             juce::dontSendNotification);
        onOff.addListener(this);
        (custom ? customControlSwitch : effectsSwitch) = &onOff;
    }
    // Comes last because it triggers resized, which places the children added above.
    setSize(width, height);
}

SetupOnTop::~SetupOnTop() = default;

// Repeats the constructor's counting to turn a child number into a position in its placement row.
// For child 10, SD RECORDER has already raised the recorder count to 1, so the switch is number 1
// of recorderSwitches. Zero is refused, as both group rows carry it.
gui_modules::OnOffSwitch* SetupOnTop::switchOfChild(int child) const
{
    int n[Layout::childCount] = {};
    for (const auto& row : rows)
    {
        const int position = n[row.switches]++;
        if (row.child == child && child != groupSwitch)
            return dynamic_cast<gui_modules::OnOffSwitch*>(childAt(row.switches, position));
    }
    return nullptr;
}

void SetupOnTop::resized()
{
    children.place(Layout::placements);
}

void SetupOnTop::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(inset, inset, w - 2 * inset, titleBarHeight);
    g.setColour(paletteColour(gui_modules::grey2));
    // Starts 6 below the title bar's foot at 42 and leaves the inset free at the bottom: 568 - 48
    // - 6 = 514 high.
    g.fillRect(inset, panelTop, w - 2 * inset, getHeight() - panelTop - inset);
    g.setColour(juce::Colour(pinColour));
    // The last argument makes the image's alpha a mask for the current colour, so the pin appears
    // in pinColour.
    g.drawImageAt(resources::getImage("pin32_32_png"), w - pinFromRight, pinTop, true);
    // Painted over the panel in the background colour, so the bars look like gaps that divide it.
    g.setColour(paletteColour(gui_modules::grey0));
    for (int top : separatorTops)
        g.fillRect(inset, top, w - 2 * inset, separatorHeight);
}

// Only the two group switches register this listener. The state read here is already the one after
// the click.
void SetupOnTop::buttonClicked(juce::Button* button)
{
    if (button == customControlSwitch)
        setup::setGroupOnTop(*prefs, setup::customControlsOnTop, button->getToggleState());
    else if (button == effectsSwitch)
        setup::setGroupOnTop(*prefs, setup::effectsOnTop, button->getToggleState());
}
