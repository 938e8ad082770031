// The channel picker and its boxes.
#include "popups/ChannelSelect.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchinput.h"
#include "ae/Cgroup.h"
#include "ae/Cmoncfg.h"
#include "ae/CparTag.h"
#include "ce/CcontrolEngine.h"
#include "ce/MainFader.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "popups/AlertWin.h"
#include "resources/ImageCatalogue.h"
#include "strips/ChannelIcon.h"

namespace
{
using gui_modules::paletteColour;

// Lays out strips, and in one mode DCAs, as a grid of boxes and turns a click into a value written
// to a parameter, a toggled group tag or a report to a host. ChannelSelect builds the grid and
// holds the target; a strip box finds its enclosing picker and calls choose(), which writes the
// value and closes. With a group, clicks flip tags on strips or monitors instead, and the picker
// stays open and redraws its amber frames from those tags. A strip's box sits in the array at its
// strip number, a DCA's from firstDcaBox on.
constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 keyGrey = 0xff8e8e8e;
constexpr juce::uint32 monitorGreen = 0xff96cc00;
constexpr int pickerWidth = 840;
constexpr int pickerHeight = 720;
constexpr int mainFaderPickerHeight = 872;
constexpr int boxPitchX = 104;
constexpr int unassignCode = 1;
constexpr int tickRepaintEvery = 5;
constexpr int firstSelfPage = 14;
constexpr int libraryPage = 20;

/** What a strip's box binds: its look, its source and the alternative source's switch. */
enum BoxBinding : int
{
    colourBinding,
    nameBinding,
    iconBinding,
    sourceBinding,
    altSourceBinding
};

// The three binding enums all count from 0; they do not clash because each component passes them
// to its own bindings member.
enum DcaBinding : int
{
    dcaColourBinding,
    dcaNameBinding,
    dcaIconBinding
};

enum PickerBinding : int
{
    targetBinding,
    tickBinding
};

// Gives null without an engine or for a number outside the strip range, so callers test the result
// before use.
ae::Cchannel* stripAt(int strip)
{
    if (audioEngine == nullptr || strip < 0 || strip >= console::strips::count)
        return nullptr;
    return audioEngine->strips[strip];
}

/** Where the box of strip 0..75 lies: eight to a row, channels in five rows, then aux, buses, mains, matrices. */
juce::Point<int> stripBoxPosition(int i)
{
    using namespace console::strips;
    // The remainder gives the column and the quotient the row: strip 13 lands in column 5 of row
    // 1, at 528, 72.
    if (channels.contains(i))
        return {8 + boxPitchX * (i % 8), 8 + 64 * (i / 8)};
    if (aux.contains(i))
        return {8 + boxPitchX * aux.offsetOf(i), 352};
    // Buses wrap after eight: offset 9 is column 1 of the second row, at 112, 504.
    if (buses.contains(i))
        return {8 + boxPitchX * (buses.offsetOf(i) % 8), buses.offsetOf(i) < 8 ? 440 : 504};
    if (mains.contains(i))
        return {8 + boxPitchX * mains.offsetOf(i), 592};
    return {8 + boxPitchX * matrices.offsetOf(i), 656};
}

juce::Point<int> dcaBoxPosition(int dca)
{
    // DCA 9 lands at 112, 808. Both rows start below 720, so they fit only the taller main fader
    // picker.
    return {8 + boxPitchX * (dca % 8), dca < 8 ? 744 : 808};
}

// False when either side is missing. Membership is decided by the group's hash alone, not by its
// text.
bool holdsGroup(const ae::CparTag* tags, const ae::Cgroup* group)
{
    return tags != nullptr && group != nullptr && tags->hasTag(group->tagHash);
}

// Flips membership in either direction, so a caller that means only to remove must ask
// holdsGroup() first.
void toggleMembership(ae::CparTag* tags, ae::Cgroup& group)
{
    if (tags != nullptr)
        tags->toggleGroupTag(group.tagHash, group.tagText.getText(), true, true);
}

// Searches up the chain of parents, so a box placed outside a picker closes nothing.
void closeEnclosingPicker(juce::Component& c)
{
    if (auto* picker = c.findParentComponentOfClass<ChannelSelect>())
        picker->close();
}

/** The meter pair of a box without host: two meters of the slot at its right edge, which let clicks pass. */
void addMeterPair(juce::Component& box, std::unique_ptr<gui_modules::Meter>& left,
                  std::unique_ptr<gui_modules::Meter>& right, int meterSlot)
{
    // The loop runs over addresses so that the new meters end up in the caller's own pointers. The
    // channel they show is not chosen here; sourceIndex is set afterwards.
    for (auto* meter : {&left, &right})
    {
        *meter =
            std::make_unique<gui_modules::Meter>(6, 34, graphs::meters::level11, meterSlot,
                                                 gui_modules::Meter::verticalMeter, ae::MeterReadings(audioEngine));
        (*meter)->setInterceptsMouseClicks(false, false);
        box.addAndMakeVisible(**meter);
    }
    right->side = 1;
    left->setTopLeftPosition(ChannelSelBox::width - 18, 22);
    right->setTopLeftPosition(ChannelSelBox::width - 10, 22);
}

void styleLabel(gui_modules::TextLabel& label, juce::Component& owner, int x, int y)
{
    label.setTopLeftPosition(x, y);
    owner.addAndMakeVisible(label);
}
} // namespace

// ---------------------------------------------------------------------------------------------------------------

ChannelSelBox::ChannelSelBox(int stripIndexIn, ae::Cgroup* groupIn, int modeIn, ChannelSelectHost* hostIn)
    : nameLabel(96, 18, 16.0f, paletteColour(gui_modules::grey0), {}, juce::Justification::centred, juce::Font::plain),
      numberLabel(36, 24, 20.0f, paletteColour(gui_modules::grey5), {}, juce::Justification::centred,
                  juce::Font::plain),
      host(hostIn), group(groupIn), mode(modeIn)
{
    styleLabel(nameLabel, *this, 0, 0);
    styleLabel(numberLabel, *this, 0, 27);
    // The meters must exist before setChannel() runs below, as it gives them their source index. A
    // box with a host has none, which is why setChannel() tests the pointer.
    if (host == nullptr)
        addMeterPair(*this, meterL, meterR, graphs::meters::stripOutput);
    setSize(width, height);
    setChannel(stripIndexIn);
}

ChannelSelBox::~ChannelSelBox() = default;

// Points the box at another strip. All five slots are bound again, with null where the strip or
// its input is missing, so no slot keeps a parameter of the previous strip. The show functions
// read their values through the bindings and therefore have to run after them.
void ChannelSelBox::setChannel(int stripIndexIn)
{
    stripIndex = stripIndexIn;
    strip = stripAt(stripIndex);
    auto* input = strip != nullptr ? strip->input : nullptr;
    bindings.bindQuietly(colourBinding, strip != nullptr ? strip->activeCol : nullptr, [this] { showColour(); });
    bindings.bindQuietly(nameBinding, strip != nullptr ? strip->activeName : nullptr, [this] { showName(); });
    bindings.bindQuietly(iconBinding, strip != nullptr ? strip->activeIcon : nullptr, [this] { showIcon(); });
    // The source affects only the dimming, which paint() works out afresh, so a repaint is enough.
    bindings.bindQuietly(sourceBinding, input != nullptr ? input->mainId : nullptr, [this] { repaint(); });
    bindings.bindQuietly(altSourceBinding, input != nullptr ? input->altsrc : nullptr, [this] { showAltSource(); });
    showAltSource();
    if (meterL != nullptr)
    {
        // A box without a strip gives its meters -1. The two meters are made together, so testing
        // the left one covers both.
        meterL->sourceIndex = strip != nullptr ? stripIndex : -1;
        meterR->sourceIndex = meterL->sourceIndex;
    }
    // The label wins over the name; a question mark appears when there is no strip or it has
    // neither text.
    const char* number =
        strip == nullptr ? nullptr : (strip->getLabel() != nullptr ? strip->getLabel() : strip->getName());
    numberLabel.setText(number != nullptr ? juce::String::fromUTF8(number) : juce::String("?"),
                        juce::dontSendNotification);
    showName();
    showIcon();
    showColour();
}

// Index 0 counts as no source. A box without a strip, or a strip without an input, answers false
// and keeps its full colour.
bool ChannelSelBox::hasNoSource() const
{
    return strip != nullptr && strip->input != nullptr && ncl::indexOf(strip->input->mainId, -1) == 0;
}

void ChannelSelBox::showColour()
{
    colour = gui_modules::channelColour(ncl::indexOf(bindings.parameterOf(colourBinding)));
    repaint();
}

void ChannelSelBox::showName()
{
    nameLabel.setText(gui_modules::copiedText(bindings.parameterOf(nameBinding)), juce::dontSendNotification);
}

void ChannelSelBox::showIcon()
{
    icon = ncl::indexOf(bindings.parameterOf(iconBinding));
    repaint();
}

// One parameter gives three looks: missing means no badge, off a filled badge, on an outlined one.
// The number turns grey0 on the filled badge because the fill is grey5, the number's usual colour,
// and would swallow it.
void ChannelSelBox::showAltSource()
{
    const auto* par = bindings.parameterOf(altSourceBinding);
    altPresent = par != nullptr;
    altOn = ncl::isOn(par);
    numberLabel.setColour(juce::Label::textColourId,
                          paletteColour(altPresent && !altOn ? gui_modules::grey0 : gui_modules::grey5));
    repaint();
}

// The order of the tests sets the precedence: a host takes the click and nothing else happens,
// then a group, which leaves the picker open, and only a box with neither makes a choice.
void ChannelSelBox::mouseDown(const juce::MouseEvent&)
{
    if (host != nullptr)
    {
        selected = !selected;
        host->channelToggled(stripIndex, selected);
        return;
    }
    if (group != nullptr)
    {
        if (strip != nullptr)
            toggleMembership(strip->tags, *group);
        // The amber frame is drawn by the picker outside the box's bounds, so repainting the box
        // alone would leave it stale.
        if (auto* parent = getParentComponent())
            parent->repaint();
        return;
    }
    auto* picker = findParentComponentOfClass<ChannelSelect>();
    if (picker == nullptr)
        return;
    switch (mode)
    {
        case ChannelSelect::mainFader:
            picker->choose(ce::mainFaderOfStrip(stripIndex));
            return;
        case ChannelSelect::directInput:
            // Direct input uses 0 for off, so strips are stored one higher: strip 0 writes 1, and
            // currentChoice() takes the 1 off again.
            picker->choose(stripIndex + 1);
            return;
        case ChannelSelect::selectChannel:
        {
            auto* engine = CcontrolEngine::getLocal();
            picker->choose(stripIndex);
            // A page of its own (effects, meters, routing ...) gives way to the channel that was chosen.
            if (engine != nullptr)
            {
                const int page = engine->pageIndex->getIndex();
                // From page 16, for example, the console goes to page 0; pages below 14 and page
                // 20 stay as they are.
                if (page >= firstSelfPage && page != libraryPage)
                    engine->pageIndex->setIndex(0, ncl::noForce, ncl::editorSource);
            }
            return;
        }
        default:
            picker->choose(stripIndex);
            return;
    }
}

void ChannelSelBox::paint(juce::Graphics& g)
{
    const float w = (float) width;
    g.setColour(colour);
    g.fillRoundedRectangle(0.0f, 0.0f, w, 18.0f, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, 18, width, 38);
    g.setColour(paletteColour(gui_modules::grey5));
    const float badge = (float) numberLabel.getWidth();
    // With a number label 36 wide, the fill runs from x 3 to 33 and the outline from 2 to 34.
    if (altPresent && !altOn)
        g.fillRoundedRectangle(3.0f, 27.0f, badge - 6.0f, 24.0f, 3.0f);
    else if (altPresent)
        g.drawRoundedRectangle(2.0f, 26.0f, badge - 4.0f, 26.0f, 3.0f, 2.0f);
    if (icon != 0)
        strips::drawChannelIcon(g, width / 2 - 6, 24, icon, paletteColour(gui_modules::grey5));
    if (hasNoSource())
    {
        // This veil covers only the colour strip: the name label is a child component and is drawn
        // afterwards, on top of it.
        g.setColour(paletteColour(gui_modules::grey0).withAlpha(0.75f));
        g.fillRoundedRectangle(0.0f, 0.0f, w, 18.0f, 2.0f);
    }
}

// ---------------------------------------------------------------------------------------------------------------

DcaSelBox::DcaSelBox(int dcaIn, ChannelSelectHost* hostIn, bool directWriteIn)
    : nameLabel(96, 18, 16.0f, paletteColour(gui_modules::grey0), {}, juce::Justification::centred, juce::Font::plain),
      numberLabel(48, 24, 20.0f, paletteColour(gui_modules::grey5), "D" + juce::String(dcaIn + 1),
                  juce::Justification::centred, juce::Font::plain),
      dca(dcaIn), host(hostIn), directWrite(directWriteIn)
{
    styleLabel(nameLabel, *this, 0, 0);
    styleLabel(numberLabel, *this, 0, 27);
    if (host == nullptr)
    {
        addMeterPair(*this, meterL, meterR, graphs::meters::dcaOutput);
        // Set once here, since a DCA box keeps its DCA for life, unlike a strip box that
        // setChannel() can move.
        meterL->sourceIndex = dca;
        meterR->sourceIndex = dca;
    }
    setSize(ChannelSelBox::width, ChannelSelBox::height);
    // A missing engine or a number out of range leaves all three slots unbound and the name empty.
    auto* group = audioEngine != nullptr && dca >= 0 && dca < console::dcaCount ? audioEngine->dcas[dca] : nullptr;
    if (group != nullptr)
    {
        bindings.bind(dcaColourBinding, group->col, [this] { repaint(); });
        bindings.bind(dcaNameBinding, group->name,
                      [this]
                      {
                          nameLabel.setText(gui_modules::copiedText(bindings.parameterOf(dcaNameBinding)),
                                            juce::dontSendNotification);
                          repaint();
                      });
        bindings.bind(dcaIconBinding, group->icon, [this] { repaint(); });
    }
}

DcaSelBox::~DcaSelBox() = default;

void DcaSelBox::mouseDown(const juce::MouseEvent&)
{
    if (host != nullptr)
    {
        selected = !selected;
        // Shifted by firstDcaBox so that a host can tell DCAs from strips in the same callback.
        host->channelToggled(ChannelSelect::firstDcaBox + dca, selected);
        return;
    }
    if (!directWrite)
        return;
    // Goes straight to the mirror engine's main fader instead of through choose(), so the picker's
    // target plays no part in a DCA click; the picker is only closed.
    if (auto* mirror = CcontrolEngine::getMirror())
        mirror->config->mainFader->setIndex(ce::mainFaderOfDca(dca), ncl::noForce, ncl::editorSource);
    closeEnclosingPicker(*this);
}

void DcaSelBox::paint(juce::Graphics& g)
{
    const auto* colourPar = bindings.parameterOf(dcaColourBinding);
    const auto* iconPar = bindings.parameterOf(dcaIconBinding);
    g.setColour(gui_modules::channelColour(ncl::indexOf(colourPar)));
    g.fillRoundedRectangle(0.0f, 0.0f, (float) getWidth(), 18.0f, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(0, 18, getWidth(), getHeight() - 18);
    const int iconNumber = ncl::indexOf(iconPar);
    if (iconNumber != 0)
        strips::drawChannelIcon(g, getWidth() / 2 - 6, 24, iconNumber, paletteColour(gui_modules::grey5));
}

// ---------------------------------------------------------------------------------------------------------------

GAspecialElement::GAspecialElement(ae::CparTag* tagsIn, ae::Cgroup* groupIn, const char* captionIn,
                                   const char* subCaptionIn, juce::Colour colourIn)
    : tags(tagsIn), group(groupIn), caption(captionIn), subCaption(subCaptionIn), colour(colourIn)
{
    setSize(64, 48);
    binding.bind(tags);
}

GAspecialElement::~GAspecialElement() = default;

// Compares the tags with the remembered membership and repaints only when that changed, so edits
// to other groups' tags cost no redraw. Both arguments are ignored, which lets mouseDown() call it
// directly.
void GAspecialElement::listenCallback(int, ncl::Cnode*)
{
    if (group == nullptr)
        return;
    const bool now = holdsGroup(tags, group);
    if (now == member)
        return;
    member = now;
    repaint();
}

void GAspecialElement::mouseDown(const juce::MouseEvent&)
{
    if (group == nullptr)
        return;
    toggleMembership(tags, *group);
    // Called by hand so the frame is right at once; if the toggle has already led here, nothing
    // differs and it returns.
    listenCallback(0, tags);
    if (auto* parent = getParentComponent())
        parent->repaint();
}

void GAspecialElement::paint(juce::Graphics& g)
{
    const float w = (float) getWidth();
    const float h = (float) getHeight();
    g.setColour(colour);
    g.fillRoundedRectangle(3.0f, 3.0f, w - 6.0f, 18.0f, 2.0f);
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRect(3.0f, 21.0f, w - 6.0f, h - 24.0f);
    g.setColour(paletteColour(gui_modules::grey0));
    g.setFont(gui_modules::arialFont(16.0f));
    g.drawText(caption, juce::Rectangle<float>(3.0f, 3.0f, w - 6.0f, 18.0f), juce::Justification::centred);
    g.setColour(paletteColour(gui_modules::grey5));
    g.setFont(gui_modules::arialFont(18.0f));
    g.drawText(subCaption, juce::Rectangle<float>(3.0f, h - 25.0f, w - 6.0f, 22.0f), juce::Justification::centred);
    // The fills keep 3 pixels away from the edge to leave room for this frame, whose 2 pixel
    // stroke is centred 1 pixel in and so covers 0 to 2.
    if (member)
    {
        g.setColour(juce::Colour(amber));
        g.drawRoundedRectangle(1.0f, 1.0f, w - 2.0f, h - 2.0f, 3.0f, 2.0f);
    }
}

// ---------------------------------------------------------------------------------------------------------------

ChannelSelect::ChannelSelect(ae::Cgroup* group, int modeIn) : ownerGroup(group), mode(modeIn)
{
    auto* local = CcontrolEngine::getLocal();
    if (local != nullptr)
    {
        // The selected strip is only the starting target; setTarget() binds another parameter to
        // the same slot.
        bindings.bindQuietly(targetBinding, local->selectedStrip, [this] { showTarget(); });
        bindings.bindQuietly(tickBinding, local->tickTrigger, [this] { followTick(); });
    }

    for (int i = 0; i < console::strips::count; ++i)
    {
        auto box = std::make_unique<ChannelSelBox>(i, group, mode, nullptr);
        box->setTopLeftPosition(stripBoxPosition(i));
        addAndMakeVisible(*box);
        // Position and strip number must stay equal: paint() uses the strip number to find the box
        // it frames.
        boxes[(size_t) i] = std::move(box);
    }

    closeButton = std::make_unique<gui_modules::IconButton>(
        100, 36, resources::getImage("doneButtonX16Y16_png"), "CLOSE", gui_modules::IconButton::plainPictureRight,
        juce::Colour(0xffcbcbcb), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyGrey));
    closeButton->onColour = paletteColour(gui_modules::grey6);
    closeButton->offColour = paletteColour(gui_modules::grey6);
    closeButton->captionOnColour = paletteColour(gui_modules::grey6);
    closeButton->caption.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey6));
    closeButton->addListener(this);
    closeButton->setTopLeftPosition(732, 600);
    addAndMakeVisible(*closeButton);

    auto makeOffButton = [this](int w, const char* text)
    {
        offButton = std::make_unique<gui_modules::TxtButton>(w, 44, text, gui_modules::TxtButton::outlinedKey);
        offButton->onColour = juce::Colour(amber);
        offButton->offColour = paletteColour(gui_modules::grey6);
        offButton->setTextColours(paletteColour(gui_modules::grey0), juce::Colour(keyGrey));
        offButton->addListener(this);
        offButton->setTopLeftPosition(612, 596);
        addAndMakeVisible(*offButton);
    };

    // A group outranks the mode: its picker gets the monitor elements and UNASSIGN, and no off key
    // or DCA boxes, whatever mode was passed.
    if (group != nullptr)
    {
        auto* monitors = audioEngine != nullptr ? audioEngine->config->monitor : nullptr;
        phonesElement = std::make_unique<GAspecialElement>(monitors != nullptr ? monitors[0]->tags : nullptr, group,
                                                           "M PH", "LEVEL", juce::Colour(monitorGreen));
        phonesElement->setTopLeftPosition(442, 594);
        addAndMakeVisible(*phonesElement);
        speakersElement = std::make_unique<GAspecialElement>(monitors != nullptr ? monitors[1]->tags : nullptr, group,
                                                             "M SPK", "LEVEL", juce::Colour(monitorGreen));
        speakersElement->setTopLeftPosition(510, 594);
        addAndMakeVisible(*speakersElement);

        unassignButton = std::make_unique<gui_modules::ActionButton>(
            128, 44, resources::getImage("clearIconX16Y16_png"), "UNASSIGN", true);
        unassignButton->addListener(this);
        unassignButton->setTopLeftPosition(596, 596);
        addAndMakeVisible(*unassignButton);

        groupAlert = std::make_unique<AlertWin>(AlertWin::alert);
        // A confirm alert has two buttons, so auto-close does not hide it and buttonClicked() has
        // to. The message must follow this call, which empties the lines.
        groupAlert->setKind(AlertWin::confirm, true);
        groupAlert->setMessage("UNASSIGN GROUP?", "Remove all selected channels?");
        addChildComponent(*groupAlert);
        setSize(pickerWidth, pickerHeight);
    }
    else if (mode == directInput)
    {
        makeOffButton(64, "OFF");
        setSize(pickerWidth, pickerHeight);
    }
    else if (mode == mainFader)
    {
        for (int j = 0; j < console::dcaCount; ++j)
        {
            auto box = std::make_unique<DcaSelBox>(j, nullptr, true);
            box->setTopLeftPosition(dcaBoxPosition(j));
            addAndMakeVisible(*box);
            boxes[(size_t) (firstDcaBox + j)] = std::move(box);
        }
        // In this mode only the compact model gets an off key; otherwise offButton stays null,
        // which showOffChoice() allows for.
        if (local != nullptr && local->localPrefs->consoleModel->getIndex() == modelCompact)
        {
            makeOffButton(112, "SOURCE OFF (MIXER ONLY)");
        }
        setSize(pickerWidth, mainFaderPickerHeight);
    }
    else
        setSize(pickerWidth, pickerHeight);
    // Comes last because it returns at once while offButton is still null, and the key would then
    // open without its state.
    showOffChoice();
}

ChannelSelect::~ChannelSelect()
{
    // The alert holds a plain pointer to this picker as the question's owner, so the question is
    // withdrawn before the picker goes.
    if (groupAlert != nullptr)
        groupAlert->withdrawQuestion(this);
}

// Also refreshes the off key and the frame by hand, as the slot is bound quietly.
void ChannelSelect::setTarget(ncl::Cpar* target)
{
    bindings.bindQuietly(targetBinding, target, [this] { showTarget(); });
    showTarget();
}

ncl::Cpar* ChannelSelect::getTarget() const
{
    return bindings.parameterOf(targetBinding);
}

void ChannelSelect::showTarget()
{
    showOffChoice();
    repaint();
}

// Without a target nothing is written, but the picker still closes. The index must already be in
// the target's own numbering, which the caller works out from the mode.
void ChannelSelect::choose(int index)
{
    if (auto* target = getTarget())
        target->setIndex(index, ncl::noForce, ncl::editorSource);
    close();
}

// Ends the modal state of the parent, not of the picker, so it takes effect only inside a parent
// that was opened modally. The picker is neither hidden nor deleted here.
void ChannelSelect::close()
{
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

// Turns the target's value back into a position in boxes, reversing what a click writes. The
// result is -1 with a group, without a target, or when direct input holds 0.
int ChannelSelect::currentChoice() const
{
    const auto* target = getTarget();
    if (ownerGroup != nullptr || target == nullptr)
        return -1;
    const int v = target->getIndex();
    if (mode == directInput)
        return v - 1;
    if (mode == mainFader)
    {
        const auto shown = ce::mainFaderTarget(v);
        // A DCA's index starts at 0 like a strip's, so it is moved by firstDcaBox to where the
        // constructor stored its box.
        return shown.dca ? firstDcaBox + shown.index : shown.index;
    }
    return v;
}

void ChannelSelect::paint(juce::Graphics& g)
{
    const int w = getWidth();
    g.fillAll(paletteColour(gui_modules::grey0));
    g.setColour(paletteColour(gui_modules::grey4));
    // The dividers fall between the blocks: 336, for instance, lies between the last channel row,
    // which starts at 264, and the aux row at 352.
    for (int y : {336, 424, 576})
        g.fillRoundedRectangle(8.0f, (float) y, (float) w - 16.0f, 3.0f, 2.0f);
    if (mode >= mainFader)
        g.fillRoundedRectangle(8.0f, 728.0f, (float) w - 16.0f, 3.0f, 2.0f);

    if ((mode == mainFader || mode == directInput) && ownerGroup == nullptr)
    {
        g.setColour(paletteColour(gui_modules::grey2));
        g.fillRoundedRectangle(424.0f, 588.0f, 624.0f, 60.0f, 2.0f);
        g.setColour(paletteColour(gui_modules::grey6));
        g.setFont(gui_modules::arialFont(24.0f));
        g.drawText(mode == mainFader ? "MAIN FADER" : "DIRECT IN", juce::Rectangle<int>(416, 596, 200, 46),
                   juce::Justification::centred);
    }

    g.setColour(juce::Colour(amber));
    if (ownerGroup != nullptr)
    {
        for (int i = 0; i < console::strips::count; ++i)
        {
            auto* s = stripAt(i);
            // Membership is read from the tags at each paint and not cached, so a plain repaint
            // brings the frames up to date.
            if (s != nullptr && holdsGroup(s->tags, ownerGroup))
            {
                const auto b = boxes[(size_t) i]->getBounds().toFloat().expanded(2.0f);
                g.drawRoundedRectangle(b, 3.0f, 2.0f);
            }
        }
        g.setColour(paletteColour(gui_modules::grey4));
        // Encloses both monitor elements: they span x 442 to 574 and y 594 to 642, and this frame
        // runs from 436 to 580 and from 589 to 647.
        g.drawRect(436, 589, 144, 58, 3);
        return;
    }

    const int e = currentChoice();
    // The null test matters because the DCA positions are filled only in main fader mode.
    if (e >= 0 && e < (int) boxes.size() && boxes[(size_t) e] != nullptr)
        g.drawRoundedRectangle(boxes[(size_t) e]->getBounds().toFloat().expanded(4.0f), 3.0f, 3.0f);
}

void ChannelSelect::showOffChoice()
{
    const auto* target = getTarget();
    if (offButton == nullptr || target == nullptr)
        return;
    // Direct input holding 0 gives -1 and lights the key; the main fader compares the raw value,
    // not a box position.
    const bool off = mode == directInput ? currentChoice() < 0 : target->getIndex() == ce::mainFaderOff;
    offButton->setToggleState(off, juce::dontSendNotification);
}

// Catches tag changes made elsewhere, since the picker does not listen to the strips' tags. After
// a repaint five ticks count 5 down to 0 and the sixth repaints again. Without a group there is
// nothing to poll.
void ChannelSelect::followTick()
{
    if (ownerGroup == nullptr)
        return;
    if (tickCountdown > 0)
        --tickCountdown;
    else
    {
        tickCountdown = tickRepaintEvery;
        repaint();
    }
}

// Takes the group off strips and monitors alike. Each toggle is guarded by holdsGroup(), because
// flipping a strip that is not a member would add it.
void ChannelSelect::removeGroupEverywhere()
{
    if (ownerGroup == nullptr || audioEngine == nullptr)
        return;
    for (int i = 0; i < console::strips::count; ++i)
        if (auto* s = stripAt(i); s != nullptr && holdsGroup(s->tags, ownerGroup))
            toggleMembership(s->tags, *ownerGroup);
    for (auto* monitor : audioEngine->config->monitor)
        if (monitor != nullptr && holdsGroup(monitor->tags, ownerGroup))
            toggleMembership(monitor->tags, *ownerGroup);
}

void ChannelSelect::buttonClicked(juce::Button* button)
{
    if (button == closeButton.get())
    {
        close();
        return;
    }
    if (button == offButton.get())
    {
        // The 0 is written without the shift by one that strips get; direct input reads it back as
        // no strip.
        choose(0);
        return;
    }
    // The clicks handled below come from UNASSIGN and its alert, which exist only in a picker with
    // a group.
    if (groupAlert == nullptr)
        return;
    if (button == unassignButton.get())
    {
        // Sized at the click so that it covers the whole picker. The question is set before the
        // alert shows, as its answers go only to the question's owner.
        groupAlert->setBounds(getLocalBounds());
        groupAlert->setQuestion(this, unassignCode);
        groupAlert->setVisible(true);
        groupAlert->toFront(false);
        return;
    }
    if (button == groupAlert->button1.get())
    {
        removeGroupEverywhere();
        repaint();
    }
    // Both answers arrive here: CANCEL only hides the alert, CONFIRM does so after the group has
    // been removed.
    groupAlert->setVisible(false);
}
