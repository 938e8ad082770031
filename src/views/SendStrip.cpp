// One column of the sends view.
#include "views/SendStrip.h"

#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "strips/StripRules.h"
#include "views/SendOptions.h"

using gui_modules::Placement;
using Layout = SendStrip::Layout;

// Shows one send of the selected strip and is re-targeted in place, not rebuilt. setSend stores
// the strip, send number and destination, then picks the full layout, the simple layout or a
// hidden column from the strip's kind; send() looks the send up from those members at each use.
// Both layouts bind the parameters and then run onChanged, which ends in modeChanged, so one call
// settles the value box, warning mark, captions and fader colour. Later parameter changes enter
// through the same handlers, which return early while send() is null. A press on the upper part
// hands the send to a SendOptions pop-up.
constexpr Placement Layout::placements[Layout::childCount] = {
    {destinationCaption, 0, 8, SendStrip::width, 16},
    {nameCaption, 0, 30, SendStrip::width, 16},
    {groupCaption, 0, 52, SendStrip::width, 16},
    {tapCaption, 3, 52, 28, 16},
    {postCaption, 28, 52, 32, 16},
    {panCircle, 12, 70, 40, 40},
    {panLinkCaption, 0, 108, SendStrip::width, 24},
    {monoCaption, 0, 108, SendStrip::width, 24},
    {preSwitch, 4, 84, SendStrip::width - 8, 36},
    {levelFader, 1, 132, SendStrip::width - 2, 220},
    {onSwitch, 1, 358, SendStrip::width - 2, 28},
    {warningMark, 1, 358, 58, 28},
};

namespace
{
constexpr juce::uint32 nameColour = 0xffcbcbcb;
constexpr juce::uint32 groupColour = 0xff00a5ff;
constexpr juce::uint32 greyedColour = 0xff5f5f5f;
constexpr juce::uint32 postColour = 0xff00bf3f;
constexpr juce::uint32 preColour = 0xffff4343;
constexpr juce::uint32 monoColour = 0xff4175c8;
constexpr juce::uint32 panelColour = 0xff2b2b2b;
constexpr juce::uint32 matrixColour = 0xff4a90e2;
// Taken off both sides of the fader, which is 58 pixels wide in a 60 pixel column: 58 - 26 - 26
// leaves a track of 6 pixels.
constexpr int faderInset = 26;
// These two equal SendOptions::width and SendOptions::height, which that pop-up's own table is
// laid out for, so they have to change together.
constexpr int optionsWidth = 368;
constexpr int optionsHeight = 228;

// Takes the row by position, so the table must follow the Child enum. The text starts empty: the
// constructor sets the fixed words, and the destination's label and name come with its binding.
gui_modules::TextLabel caption(int child, juce::uint32 colour, juce::Justification justification)
{
    const auto& row = Layout::placements[child];
    return {row.w, row.h, 14.0f, juce::Colour(colour), "", justification, juce::Font::plain};
}
} // namespace

SendWarnOvl::SendWarnOvl()
{
    // With both flags off, a press on the mark goes through to whatever lies beneath it.
    setInterceptsMouseClicks(false, false);
    setSize(58, 28);
}

void SendWarnOvl::paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(colour));
    // A 3 pixel line spreads 1.5 pixels to each side of its path, so this inset puts its outer
    // edge exactly on the bounds and nothing is cut off.
    g.drawRoundedRectangle(getLocalBounds().toFloat().reduced(1.5f), 2.0f, 3.0f);
    // The last argument uses the picture's alpha as a mask filled with the current colour, so the
    // picture takes the red of the outline. At a width of 58 it starts at x 38.
    g.drawImageAt(resources::getImage("sendWarningX10Y10_png"), getWidth() - 20, 4, true);
}

// The controls start with null parameters and get real ones from setSend. That call comes last
// because it needs the children, the size and the bindings in place; it starts the column on the
// bus page.
SendStrip::SendStrip(int w, int h, int indexIn, ncl::Cpar& selectionIn)
    : destinationCaption(caption(Layout::destinationCaption, 0xff000000, juce::Justification::centred)),
      nameCaption(caption(Layout::nameCaption, nameColour, juce::Justification::centred)),
      groupCaption(caption(Layout::groupCaption, groupColour, juce::Justification::centred)),
      tapCaption(caption(Layout::tapCaption, preColour, juce::Justification::centredLeft)),
      postCaption(caption(Layout::postCaption, postColour, juce::Justification::centredRight)),
      panLinkCaption(caption(Layout::panLinkCaption, greyedColour, juce::Justification::centred)),
      monoCaption(caption(Layout::monoCaption, monoColour, juce::Justification::centred)),
      pan(40, 40, gui_modules::Pan::thinRing, nullptr, nullptr),
      preSwitch(w - 8, 36, nullptr, "PRE", "", gui_modules::TxtButton::outlinedKey),
      fader(w - 2, 220, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
            gui_modules::Fader::withMouse),
      onSwitch(w - 2, 28, nullptr, "ON", "", gui_modules::TxtButton::filledKey), index(indexIn), selection(selectionIn)
{
    groupCaption.setText("GROUP", juce::dontSendNotification);
    tapCaption.setText("TAP", juce::dontSendNotification);
    postCaption.setText("POST", juce::dontSendNotification);
    panLinkCaption.setText("PAN LINK", juce::dontSendNotification);
    monoCaption.setText("MONO", juce::dontSendNotification);
    // The pan circle is only a display here: a press on it opens the options.
    pan.setInterceptsMouseClicks(false, false);
    preSwitch.onColour = juce::Colour(preColour);
    preSwitch.offColour = juce::Colours::black;
    fader.trackInsetLeft = faderInset;
    fader.trackInsetRight = faderInset;
    fader.backgroundColour = juce::Colour(panelColour);
    fader.fillColour = juce::Colour(preColour);

    // Later children lie on top, so the warning mark, last in the enum, covers the ON switch that
    // shares its place. The loop also makes each child visible, which is why some are hidden only
    // after it.
    for (int child = 0; child < Layout::childCount; ++child)
        addAndMakeVisible(childAt(child));
    monoCaption.setVisible(false);
    preSwitch.setVisible(false);
    warning.setVisible(false);

    bindings.bindQuietly(colourTag, nullptr, [this] { headerColourChanged(); });
    bindings.bindQuietly(nameTag, nullptr, [this] { destinationNameChanged(); });
    bindings.bindQuietly(onTag, nullptr, [this] { onChanged(); });
    bindings.bindQuietly(modeTag, nullptr, [this] { modeChanged(); });
    bindings.bindQuietly(panLinkTag, nullptr, [this] { panLinkChanged(); });
    setSize(w, h);
    setSend(false);
}

// Null without a strip, for a number outside the strip's slots, or where the slot itself holds
// null, so callers test the result before they use it.
ae::Cchsend* SendStrip::send() const
{
    return strip != nullptr && sendNumber >= 0 && sendNumber < ae::Cchannel::sendSlots ? strip->send[sendNumber]
                                                                                       : nullptr;
}

bool SendStrip::inputStrip() const
{
    return strip != nullptr && (strip->kind == ae::stripChannel || strip->kind == ae::stripAux);
}

void SendStrip::setSend(bool matrixPageIn)
{
    matrixPage = matrixPageIn;
    // The selection and the three members after it must be set before a layout is chosen, because
    // inputStrip, send and the handlers all read them. An index that can't be read becomes -1.
    strip = strips::stripAt(ncl::indexOf(&selection, -1));
    sendNumber = strips::sendOfColumn(index, matrixPage);
    destination = strips::destinationOfColumn(index, matrixPage);
    auto* target = strips::destinationAt(destination);
    // Without a strip the kind counts as matrix, which matches neither layout below, so the column
    // ends up hidden.
    const auto kind = strip != nullptr ? strip->kind : (unsigned) ae::stripMatrix;

    // Mains get a simple send on the matrix page only. For bus 3 on the bus page, the column whose
    // send number is 3 is passed as not usable, since it would feed the bus into itself.
    if (inputStrip() && target != nullptr)
        showFullSend(*target);
    else if (target != nullptr && (kind == ae::stripBus || (kind == ae::stripMain && matrixPage)))
        showSimpleSend(*target, !(kind == ae::stripBus && !matrixPage && sendNumber == strip->number));
    else
    {
        // The colour and name bindings are left as they are; their handlers test hasSend before
        // they change anything.
        for (int tag : {onTag, modeTag, panLinkTag})
            bindings.unbind(tag);
        setVisible(false);
    }
}

// Uses bind where the other tags use bindQuietly: neither layout runs the colour and name handlers
// itself, so their first values come through these bindings. target must not be null.
void SendStrip::bindDestination(ae::Cchannel* target)
{
    destinationCaption.setText(strips::labelOf(target), juce::dontSendNotification);
    bindings.bind(colourTag, target->activeCol, [this] { headerColourChanged(); });
    bindings.bind(nameTag, target->activeName, [this] { destinationNameChanged(); });
}

void SendStrip::showFullSend(ae::Cchannel& target)
{
    bindDestination(&target);
    auto* s = send();
    fader.setParameter(s != nullptr ? s->level : nullptr);
    fader.backgroundColour = juce::Colour(panelColour);
    fader.repaint();
    onSwitch.setParameter(s != nullptr ? s->on : nullptr);
    onSwitch.setVisible(true);
    preSwitch.setVisible(false);
    // Only a first setting: with a send present, onChanged reaches modeChanged, which shows MONO
    // or the pan circle with PAN LINK according to the destination.
    monoCaption.setVisible(true);

    bindings.bindQuietly(onTag, s != nullptr ? s->on : nullptr, [this] { onChanged(); });
    // modeChanged depends on several nodes, among them the strip's tap point and the destination's
    // mono switch, so they share one tag and a change in one of them redraws the whole state. Null
    // nodes are left out. strip is not null here, as setSend has tested it.
    std::vector<ncl::Cnode*> modeNodes;
    for (ncl::Cnode* node :
         {(ncl::Cnode*) (s != nullptr ? s->mode : nullptr), (ncl::Cnode*) (s != nullptr ? s->preOn : nullptr),
          (ncl::Cnode*) strip->ptap, (ncl::Cnode*) target.busmono})
        if (node != nullptr)
            modeNodes.push_back(node);
    bindings.bindQuietly(modeTag, modeNodes, [this] { modeChanged(); });
    bindings.bindQuietly(panLinkTag, s != nullptr ? s->panLink : nullptr, [this] { panLinkChanged(); });
    onChanged();
    panLinkChanged();
    setVisible(true);
    repaint();
}

// When not usable, the fader, ON and PRE are hidden but still get their parameters, and onChanged
// still runs, so the warning mark can appear in a bus's own column.
void SendStrip::showSimpleSend(ae::Cchannel& target, bool usable)
{
    bindDestination(&target);
    for (auto* c : std::initializer_list<juce::Component*>{&pan, &panLinkCaption, &groupCaption, &tapCaption,
                                                           &postCaption, &monoCaption})
        c->setVisible(false);
    auto* s = send();
    fader.setParameter(s != nullptr ? s->level : nullptr);
    fader.backgroundColour = juce::Colour(panelColour);
    fader.repaint();
    fader.setVisible(usable);
    onSwitch.setParameter(s != nullptr ? s->on : nullptr);
    preSwitch.setParameter(s != nullptr ? s->pre : nullptr);
    onSwitch.setVisible(usable);
    preSwitch.setVisible(usable);

    bindings.bindQuietly(onTag, s != nullptr ? s->on : nullptr, [this] { onChanged(); });
    // A simple send follows its "pre" switch where a full send follows its mode. This replaces the
    // nodes bound under the same tag for an earlier channel.
    bindings.bindQuietly(modeTag, s != nullptr ? s->pre : nullptr, [this] { modeChanged(); });
    // Drops the link of a channel shown before, which has no caption in this layout.
    bindings.unbind(panLinkTag);
    onChanged();
    setVisible(true);
    repaint();
}

void SendStrip::headerColourChanged()
{
    if (!hasSend())
        return;
    headerColour = strips::colourOf(bindings.parameterOf(colourTag));
    // Only the header band, y 8 to 23, is redrawn; it must match the rectangle filled in paint.
    repaint(0, 8, getWidth(), 16);
}

void SendStrip::destinationNameChanged()
{
    if (hasSend())
        nameCaption.setText(gui_modules::copiedText(bindings.parameterOf(nameTag)), juce::dontSendNotification);
}

void SendStrip::onChanged()
{
    auto* s = send();
    if (s == nullptr)
        return;
    const bool on = ncl::isOn(s->on);
    fader.valueBoxColour = juce::Colour(strips::sendCapColour(on));
    fader.repaint();
    // The range test keeps a matrix send from counting as a send to the bus itself. The mark shows
    // only while such a send is on, and a change of target clears it here too.
    const bool ownBus =
        strip->kind == ae::stripBus && console::sends::buses.contains(sendNumber) && sendNumber == strip->number;
    warning.setVisible(ownBus && on);
    modeChanged();
}

void SendStrip::modeChanged()
{
    auto* s = send();
    if (s == nullptr)
        return;
    const auto state = strips::sendStateOf(*s);
    // -1 stands for a strip without a tap point; the colour rules below receive it as it is.
    const int tapPoint = ncl::indexOf(strip->ptap, -1);
    if (inputStrip())
    {
        const bool tap = state.mode == strips::sendModePre;
        const bool group = state.mode == strips::sendModeGroup;
        // GROUP takes the place of TAP and POST and hides the fader. In the simple layout this
        // branch is skipped, so a fader hidden as not usable stays hidden.
        fader.setVisible(!group);
        tapCaption.setVisible(!group);
        postCaption.setVisible(!group);
        groupCaption.setVisible(group);
        if (!group)
        {
            tapCaption.setColour(juce::Label::textColourId, juce::Colour(strips::tapCaptionColour(state, tapPoint)));
            postCaption.setColour(juce::Label::textColourId,
                                  juce::Colour(state.mode == strips::sendModePost ? postColour : greyedColour));
        }
        auto* target = strips::destinationAt(destination);
        // Read from the destination, not from the send. When it is on, MONO replaces both the pan
        // circle and PAN LINK.
        const bool mono = target != nullptr && ncl::isOn(target->busmono);
        pan.setVisible(!mono);
        panLinkCaption.setVisible(!mono);
        monoCaption.setVisible(mono);
        // In TAP mode the circle shows the width at the tap point, otherwise the strip's own
        // width; the pan is the send's in both cases.
        pan.setParameters(tap ? strip->tapwid : strip->wid, s->pan);
    }
    else
        monoCaption.setVisible(false);
    fader.fillColour = juce::Colour(strips::sendLevelColour(inputStrip(), sendNumber, state, tapPoint));
    fader.repaint();
    repaint();
}

void SendStrip::panLinkChanged()
{
    auto* s = send();
    if (s == nullptr)
        return;
    // The same colour rule paints the segments of the link switch in SendOptions, so the caption
    // and the pop-up agree.
    panLinkCaption.setColour(juce::Label::textColourId, juce::Colour(strips::panLinkColour(ncl::indexOf(s->panLink))));
}

void SendStrip::mouseDown(const juce::MouseEvent& event)
{
    // A press at y 127 still opens the options and one at 128 does not. Buses and mains are turned
    // away, as are strips without this send.
    if (event.y < 0 || event.y > lastOptionsY || !inputStrip() || !hasSend())
        return;
    // The pop-up gets the send and its number as they are now and does not follow a later setSend.
    // It points at the pan circle's place even while a mono destination hides the circle.
    gui_modules::launchCallOut(std::make_unique<SendOptions>(optionsWidth, optionsHeight, send(), sendNumber), pan);
}

void SendStrip::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.setColour(headerColour);
    g.fillRoundedRectangle(0.0f, 8.0f, (float) w, 16.0f, 2.0f);
    g.setColour(juce::Colour(panelColour));
    // Covers y 48 to 127, so the panel ends at the last row where a press opens the options.
    g.fillRect(1, 48, w - 2, 80);
    if (strip != nullptr && !inputStrip())
    {
        // Buses and mains have no tap captions, so the kind of destination is written in that
        // space.
        const bool busSend = console::sends::buses.contains(sendNumber);
        g.setColour(juce::Colour(busSend ? nameColour : matrixColour));
        g.setFont(gui_modules::arialFont(14.0f));
        g.drawText(busSend ? "BUS" : "MATRIX", 0, 56, w, 16, juce::Justification::centred);
    }
}

void SendStrip::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

// The second argument is ignored, because each row here stands for a single child.
juce::Component* SendStrip::childAt(int child, int)
{
    switch (child)
    {
        case Layout::destinationCaption:
            return &destinationCaption;
        case Layout::nameCaption:
            return &nameCaption;
        case Layout::groupCaption:
            return &groupCaption;
        case Layout::tapCaption:
            return &tapCaption;
        case Layout::postCaption:
            return &postCaption;
        case Layout::panCircle:
            return &pan;
        case Layout::panLinkCaption:
            return &panLinkCaption;
        case Layout::monoCaption:
            return &monoCaption;
        case Layout::preSwitch:
            return &preSwitch;
        case Layout::levelFader:
            return &fader;
        case Layout::onSwitch:
            return &onSwitch;
        case Layout::warningMark:
            return &warning;
        default:
            return nullptr;
    }
}
