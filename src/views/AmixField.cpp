// One automix column of the post-insert page.
#include "views/AmixField.h"

#include "ae/Cchannel.h"
#include "ae/Cinsert.h"
#include "gui_modules/Palette.h"
#include "shell/InsertViewRules.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = AmixField::Layout;

// The fader's height of -128 is relative to the column: at 380 pixels it is 252 high and ends at
// 378. The constructor and paint use the same 128, so the three must change together.
constexpr Placement L::placements[L::childCount] = {
    {numberLabel, 2, 2, 60, 16},
    {nameLabel, 2, 50, 60, 16},
    // The fader fills the column below the header, down to 2 pixels above its bottom.
    {weightFader, 2, 126, 60, -128, 1, 0, 0, Placement::stretchHeight},
    {groupIndicator, 8, 80, 20, 32},
    {levelMeter, 38, 80, 8, 36},
    {gainMeter, 48, 80, 8, 34},
};

namespace
{
// Each tag names one slot in bindings. The first four follow the channel and are released together
// in bindStrip; enablesTag stays bound for the column's whole life.
enum Tag : int
{
    colourTag = 0,
    nameTag = 1,
    iconTag = 2,
    insertTag = 3,
    enablesTag = 4
};

// X comes before Y, the order in which showLook passes the two segment colours.
constexpr const char* groupLabels[] = {"X", "Y"};
constexpr int faderTrackMargin = 26;
constexpr int nameCapacity = 17;
constexpr uint32_t gainMeterColour = 0xffe7d600;
constexpr float outlineCorner = 2.0f;
constexpr float outlineThickness = 4.0f;
constexpr int iconX = 16;
constexpr int iconY = 18;
} // namespace

// The meters take nodesIn.readings and not nodes.readings, because members are initialised in
// declaration order and nodes is declared after the widgets.
AmixField::AmixField(int w, int h, int columnIn, ae::Cchannel* firstStrip, const Nodes& nodesIn)
    : numberLabel(60, 16, 12.0f, paletteColour(gui_modules::grey0), "NONE", juce::Justification::centred, 0),
      nameLabel(60, 16, 12.0f, paletteColour(gui_modules::grey8), "", juce::Justification::centred, 0),
      weightFader(60, h - 128, gui_modules::Fader::centredTrack, nullptr, gui_modules::Fader::withValueBox,
                  gui_modules::Fader::withMouse),
      groupIndicator(20, 32, gui_modules::MultiSwitch::stackOf2, nullptr, groupLabels, false),
      levelMeter(8, 36, graphs::meters::level11, graphs::meters::stripOutput, gui_modules::Meter::verticalMeter,
                 nodesIn.readings),
      gainMeter(8, 34, graphs::meters::gain, graphs::meters::insertGain, gui_modules::Meter::verticalMeter,
                nodesIn.readings),
      column(columnIn), nodes(nodesIn), columnColour(paletteColour(gui_modules::grey5))
{
    weightFader.trackInsetLeft = faderTrackMargin;
    weightFader.trackInsetRight = faderTrackMargin;
    weightFader.fillColour = juce::Colour(xColour);
    // Fully transparent, so that the panel painted behind the fader in paint shows through.
    weightFader.backgroundColour = juce::Colour(0x00000000);
    // The group shows which of X and Y the channel is in; only the post insert's "mode" changes it.
    groupIndicator.setInterceptsMouseClicks(false, false);
    gainMeter.onColour = juce::Colour(gainMeterColour);
    for (auto* c : std::initializer_list<juce::Component*>{&numberLabel, &nameLabel, &weightFader, &groupIndicator,
                                                           &levelMeter, &gainMeter})
        addAndMakeVisible(*c);

    // Either enable may be missing; only those present are listened to.
    std::vector<ncl::Cnode*> enables;
    for (auto* par : {nodes.xEnable, nodes.yEnable})
        if (par != nullptr)
            enables.push_back(par);
    bindings.bindQuietly(enablesTag, enables, [this] { showActivity(); });

    // Runs resized at once, which places the children, so they have to be added before this.
    setSize(w, h);
    bindStrip(firstStrip);
    setChannel(-1);
}

AmixField::~AmixField() = default;

void AmixField::setChannel(int stripIndex)
{
    bindStrip(stripIndex >= 0 ? strips::stripAt(stripIndex) : nullptr);
}

void AmixField::bindStrip(ae::Cchannel* newStrip)
{
    // A strip without a post insert is treated as no strip at all. That lets the rest of the class
    // use strip->postInsert without a check whenever strip is not null.
    if (newStrip != nullptr && newStrip->postInsert == nullptr)
        newStrip = nullptr;
    strip = newStrip;
    if (strip == nullptr)
    {
        // The old channel's callbacks must stop here, or a later change of its name or colour
        // would write into an empty column. enablesTag is left out on purpose: it does not depend
        // on the channel.
        for (int tag : {colourTag, nameTag, iconTag, insertTag})
            bindings.unbind(tag);
        columnColour = paletteColour(gui_modules::grey5);
        iconId = 0;
        nameLabel.setText("", juce::dontSendNotification);
        numberLabel.setText("NONE", juce::dontSendNotification);
        weightFader.setParameter(nullptr);
        // Mode 0 with an inactive look greys the fader and both group segments.
        showLook(false, 0);
        levelMeter.sourceIndex = -1;
        gainMeter.sourceIndex = -1;
        repaint();
        return;
    }
    bindings.bind(colourTag, strip->activeCol, [this] { showColour(); });
    bindings.bind(nameTag, strip->activeName, [this] { showName(); });
    bindings.bind(iconTag, strip->activeIcon, [this] { showIcon(); });
    bindings.bind(insertTag, strip->postInsert, [this] { showActivity(); });
    numberLabel.setText(strips::labelOf(strip), juce::dontSendNotification);
    groupIndicator.selected = insertview::automixGroup(ncl::indexOf(strip->postInsert->mode));
    groupIndicator.listenCallback(0, nullptr);
    weightFader.setParameter(strip->postInsert->weight);
    // Both meters draw from the shared readings, so moving them to another channel takes only a
    // new index, with no rebinding.
    for (auto* meter : {&levelMeter, &gainMeter})
    {
        meter->sourceIndex = strip->number;
        meter->side = 0;
    }
    repaint();
}

void AmixField::showColour()
{
    columnColour = strips::colourOf(strip != nullptr ? strip->activeCol : nullptr);
    repaint();
}

void AmixField::showName()
{
    // Zero-filled, so a missing strip or name clears the label instead of leaving the previous
    // text.
    char name[nameCapacity] = {};
    if (strip != nullptr && strip->activeName != nullptr)
        strip->activeName->copyString(name, nameCapacity);
    nameLabel.setText(name, juce::dontSendNotification);
}

void AmixField::showIcon()
{
    iconId = ncl::indexOf(strip != nullptr ? strip->activeIcon : nullptr);
    repaint();
}

void AmixField::showActivity()
{
    // The group enables can change while the column is unbound; bindStrip has already given it the
    // empty look.
    if (strip == nullptr)
        return;
    auto& insert = *strip->postInsert;
    const int mode = ncl::indexOf(insert.mode);
    // Recomputed from all four inputs on each call, so one callback serves both the post insert
    // and the enables.
    showLook(insertview::automixActive(ncl::isOn(insert.on), mode, ncl::isOn(nodes.xEnable), ncl::isOn(nodes.yEnable)),
             mode);
}

// Stores the active state and pushes it with the mode into the fader and the group indicator. The
// selected segment is set even for an inactive column, so only the colours tell whether the group
// is enabled.
void AmixField::showLook(bool activeIn, int mode)
{
    active = activeIn;
    groupIndicator.selected = insertview::automixGroup(mode);
    const auto grey4 = paletteColour(gui_modules::grey4).getARGB();
    // Only mode 2 takes the Y colour; an active column in any other mode takes the X colour.
    weightFader.fillColour = active ? juce::Colour(mode == 2 ? yColour : xColour) : juce::Colour(grey4);
    weightFader.valueBoxColour = paletteColour(active ? gui_modules::grey8 : gui_modules::grey5);
    if (active)
        groupIndicator.setSegmentColours(xColour, yColour);
    else
        groupIndicator.setSegmentColours(grey4, grey4);
    groupIndicator.listenCallback(0, nullptr);
    weightFader.repaint();
}

bool AmixField::isSelectedStrip() const
{
    // The selection is compared with stripNumber, whereas the meters are indexed by number; the
    // two fields are not interchangeable here.
    return strip != nullptr && nodes.selection != nullptr && nodes.selection->getIndex() == strip->stripNumber;
}

// Layers are painted back to front: background, the two panels, then the colour bar over the top
// of the upper panel. An unbound column stops there. The child components are drawn afterwards, on
// top of all this.
void AmixField::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(2, 2, 64, 116);
    g.fillRect(2, 126, 64, getHeight() - 128);
    g.setColour(columnColour);
    g.fillRect(2, 2, 64, 16);
    if (strip == nullptr)
        return;
    strips::drawChannelIcon(g, iconX, iconY, iconId, paletteColour(gui_modules::grey8));
    if (isSelectedStrip())
    {
        g.setColour(juce::Colour(outlineColour));
        // A stroke is centred on its path, so the rectangle is drawn in by half the thickness, 2
        // pixels, to keep all 4 inside the column.
        g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(outlineThickness / 2), outlineCorner,
                               outlineThickness);
    }
}

juce::Component* AmixField::childAt(int child, int) const
{
    // Lets a const lookup hand out a child the caller can change; resized needs that to place it.
    auto* self = const_cast<AmixField*>(this);
    switch (child)
    {
        case L::numberLabel:
            return &self->numberLabel;
        case L::nameLabel:
            return &self->nameLabel;
        case L::weightFader:
            return &self->weightFader;
        case L::groupIndicator:
            return &self->groupIndicator;
        case L::levelMeter:
            return &self->levelMeter;
        case L::gainMeter:
            return &self->gainMeter;
        default:
            return nullptr;
    }
}

void AmixField::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}
