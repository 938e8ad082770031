// One main send of the channel editor's main sends page.
#include "views/MainStrip.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "strips/ChannelIcon.h"
#include "strips/StripNodes.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using Layout = MainStrip::Layout;

// Shows one send of the selected strip, the one to the main that mainIndex fixes. Two sources feed
// it: the main's colour, name and icon, bound once in the constructor, and the selection, which
// makes refresh() look the send up again through send() and hand its parameters to the fader and
// the two keys. A change of the send's ON or PRE then goes to showSendState(), which recolours the
// fader. While send() finds nothing, the component hides itself.
constexpr Placement Layout::placements[Layout::childCount] = {
    {nameTag, 0, 0, 60, 16},  {mainName, 0, 20, 60, 16},  {preButton, 4, 86, 52, 28},
    {fader, 0, 120, 60, 224}, {onButton, 0, 352, 60, 28},
};

namespace
{
// sendTag is bound again at each refresh that finds a send; the others are bound once, in the
// constructor, because the main and the selection parameter stay the same for the component's
// life.
enum Tag : int
{
    colourTag = 0,
    mainNameTag = 1,
    iconTag = 2,
    sendTag = 3,
    selectionTag = 4
};

constexpr juce::uint32 preKeyColour = 0xffe50041;
/** Leaves the send fader a narrow track in the middle of the strip, as the sends page's columns have. */
constexpr int faderInset = 26;

} // namespace

MainStrip::MainStrip(int w, int h, int mainIndexIn, ncl::Cpar& selectionIn)
    : nameTag(60, 16, 14.0f, paletteColour(gui_modules::grey0), "", juce::Justification::centred, 0),
      mainName(60, 16, 12.0f, paletteColour(gui_modules::grey8), "", juce::Justification::centred, 0),
      preButton(52, 28, nullptr, "PRE", "", false),
      fader(60, 224, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
            gui_modules::Fader::withMouse),
      onButton(60, 28, nullptr, "ON", "OFF", false), mainIndex(mainIndexIn), selection(selectionIn)
{
    preButton.onColour = juce::Colour(preKeyColour);
    fader.trackInsetLeft = faderInset;
    fader.trackInsetRight = faderInset;
    fader.backgroundColour = paletteColour(gui_modules::grey2);
    for (int child = 0; child < Layout::childCount; ++child)
        addAndMakeVisible(childAt(child));

    // The main may be missing: the strip then goes without the three look bindings, and refresh()
    // and paint() make the same null check.
    auto* main = mainNode();
    nameTag.setText(strips::labelOf(main), juce::dontSendNotification);
    if (main != nullptr)
    {
        // A new colour needs refresh() and not just a repaint, because paint() uses the copy in
        // mainColour. The icon is read afresh in paint(), so a repaint is enough for it.
        bindings.bindQuietly(colourTag, main->activeCol, [this] { refresh(); });
        bindings.bind(mainNameTag, main->activeName, [this] { showMainName(); });
        bindings.bindQuietly(iconTag, main->activeIcon, [this] { repaint(); });
    }
    bindings.bindQuietly(selectionTag, &selection, [this] { refresh(); });
    refresh();
    setSize(w, h);
}

// The mains lie one after another in the strip numbering, so mainIndex 2 is the strip at
// mains.first + 2. Callers must expect null.
ae::Cchannel* MainStrip::mainNode() const
{
    return strips::stripAt(console::strips::mains.first + mainIndex);
}

// Looks the send up at each call, so a callback that comes late still reads the strip selected
// now. Null stands for no strip, a main index out of range or an empty entry alike.
ae::Cchmain* MainStrip::send() const
{
    auto* strip = strips::stripAt(ncl::indexOf(&selection, -1));
    return strip != nullptr && mainIndex >= 0 && mainIndex < ae::Cchannel::mainSends ? strip->mainSend[mainIndex]
                                                                                     : nullptr;
}

void MainStrip::refresh()
{
    auto* target = send();
    if (target == nullptr)
    {
        setVisible(false);
        return;
    }
    auto* main = mainNode();
    mainColour = strips::colourOf(main != nullptr ? main->activeCol : nullptr);
    fader.setParameter(target->level);
    onButton.setParameter(target->on);
    preButton.setParameter(target->pre);
    bindings.bindQuietly(sendTag, {target->on, target->pre}, [this] { showSendState(); });
    // Called directly as well as from the binding, so that the fader takes the new send's colours
    // at the moment of selection and not at its next change.
    showSendState();
    setVisible(true);
    repaint();
}

void MainStrip::showMainName()
{
    mainName.setText(gui_modules::copiedText(mainNode() != nullptr ? mainNode()->activeName : nullptr),
                     juce::dontSendNotification);
}

void MainStrip::showSendState()
{
    auto* target = send();
    // PRE counts only while the send is on: off with PRE set still gives the grey fill.
    const bool on = target != nullptr && ncl::isOn(target->on);
    const bool pre = target != nullptr && ncl::isOn(target->pre);
    fader.fillColour = on ? juce::Colour(pre ? preColour : postColour) : paletteColour(gui_modules::grey4);
    fader.valueBoxColour = paletteColour(on ? gui_modules::grey8 : gui_modules::grey5);
    fader.repaint();
}

void MainStrip::paint(juce::Graphics& g)
{
    g.setColour(mainColour);
    g.fillRoundedRectangle(0.0f, 0.0f, (float) getWidth(), 16.0f, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    // The grey field from y 40 to 116 lies behind both the icon and the PRE key, which the layout
    // puts at y 86 to 114.
    g.fillRect(0, 40, getWidth(), 76);
    auto* main = mainNode();
    const int icon = main != nullptr ? ncl::indexOf(main->activeIcon) : 0;
    if (icon != 0)
        strips::drawChannelIconLarge(g, 6, 40, icon, paletteColour(gui_modules::grey5));
}

void MainStrip::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// A new Layout value needs a case here too: the constructor adds the children through this method,
// and resized() places them through it.
juce::Component* MainStrip::childAt(int child, int)
{
    switch (child)
    {
        case Layout::nameTag:
            return &nameTag;
        case Layout::mainName:
            return &mainName;
        case Layout::preButton:
            return &preButton;
        case Layout::fader:
            return &fader;
        case Layout::onButton:
            return &onButton;
        default:
            return nullptr;
    }
}
