// The column at the right edge of the main window.
#include "app/MasterSection.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cgroup.h"
#include "ae/Cmetercfg.h"
#include "ae/Cmoncfg.h"
#include "ae/Csolocfg.h"
#include "ae/Cstat.h"
#include "ae/Ctalkback.h"
#include "app/CommandTargets.h"
#include "app/FloatingWindowSlots.h"
#include "app/PopupLaunchers.h"
#include "ce/CcontrolEngine.h"
#include "ce/MainFader.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "resources/ImageCatalogue.h"
#include "routing/TalkButton.h"
#include "shell/GuiScale.h"
#include "strips/ChannelStrip.h"
#include "strips/FaderChannelStrip.h"

/*
    Bindings (tags 0..8 by notice: each step runs once after start, in this order):

    tag  node
    0    "guiscale" of "_guiprefs"
    1    "maincompact" of "_guiprefs"
    2    "busmaster" of "_local"
    3    "mfdr" of the console mirror's "cfg"
    4    "selidx" of the editor-local engine
    5    "mainmtr", "mainpos" and "mtrsfc" of the audio engine's "cfg"."mtr", and "solo" of its "$stat"
    6    "assign" of the talkback "cfg"."talk"
    7    "zarnModel" of "_guiprefs"
    8    "busbtnnames" of "_guiprefs"
    9    "name" of mains 1..4; 10 of matrices 1..8; 11 of buses 1..16
    12   "col" of each main, matrix and bus
    13   "actpage" of the custom-control windows' states
*/

using gui_modules::Placement;
using Layout = MasterSection::Layout;

// The columns after the child are x, y, width, height, then the number of keys and the step from
// one to the next: the monitor-bus keys stand at y 228, 260 and 292. Mains, matrices and buses are
// split into a left and a right row of half the count each, so their counts must be even.
// speakerLevel and talkKeys overlap at y 330; that works because the speaker level shows only on
// the RACK model, where rackRows moves the talk keys away.
constexpr Layout::Table Layout::full{{
    {loadButton, 10, 10, 52, 32},
    {saveButton, 70, 10, 52, 32},
    {resizeButton, 130, 10, 60, 32},
    {speakerLevel, 4, 330, 120, 36},
    {monitorBusKeys, 8, 228, 112, 32, 3, 0, 32},
    {customControlKeys, 14, 90, 56, 28, customControlCount, 0, 32},
    {meters, 100, 94, 8, 112, 2, 10, 0},
    {meterScale, 72, 88, 30, 120},
    {meterCaption, 92, 208, 32, 16},
    // Over the meters and the scale, as high as the scale.
    {meterClickArea, 72, 88, 56, 120},
    {talkKeys, 22, 330, 36, 36, 2, 50, 0},
    {listIcon, 96, 376, 24, 28},
    {mainLrKey, 8, 376, 87, 28},
    {mainKeysLeft, 8, 438, 54, 28, console::strips::mains.count / 2, 0, 32},
    {mainKeysRight, 66, 438, 54, 28, console::strips::mains.count / 2, 0, 32},
    {matrixKeysLeft, 8, 514, 54, 28, console::strips::matrices.count / 2, 0, 32},
    {matrixKeysRight, 66, 514, 54, 28, console::strips::matrices.count / 2, 0, 32},
    {busKeysLeft, 8, 654, 54, 28, console::strips::buses.count / 2, 0, 32},
    {busKeysRight, 66, 654, 54, 28, console::strips::buses.count / 2, 0, 32},
    {muteKeys, 10, 930, 24, 24, console::muteGroupCount, 28, 28, Placement::wrapEvery4},
    {strip, 128, 52, 64, 432},
    {fader, 128, 492, 64, 488},
}};

namespace
{
using gui_modules::paletteColour;

// On the RACK model the monitor-bus keys are narrower and the talk keys stand in a column beside them.
constexpr Placement rackRows[] = {
    {Layout::monitorBusKeys, 8, 228, 68, 32, 3, 0, 32},
    {Layout::talkKeys, 82, 236, 36, 36, 2, 0, 44},
};

/** base with each of rows in place of the row of its child. */
template <size_t N> constexpr Layout::Table withRows(const Layout::Table& base, const Placement (&rows)[N])
{
    // Works on a copy, row by row, so the order and number of rows stay those of base. A changed
    // row whose child base doesn't have is dropped without notice.
    Layout::Table table = base;
    for (auto& row : table.rows)
        for (const auto& changed : rows)
            if (changed.child == row.child)
                row = changed;
    return table;
}

/** The child's row of the full section, moved with the right edge to the compact width. */
constexpr Placement atCompactWidth(Layout::Child child)
{
    Placement row = *gui_modules::placementOf(Layout::full.rows, child);
    // Moving the row left by the width that is lost keeps its distance from the right edge the
    // same in both forms.
    row.x -= MasterSection::fullWidth - MasterSection::compactWidth;
    return row;
}

/** Where the full section on the full-size models places the child (the size it is built in). */
constexpr const Placement& placed(Layout::Child child)
{
    // The child must have a row in the full table, as the result is dereferenced unchecked. The
    // build methods take only the size and the count from it; the positions are set by resized.
    return *gui_modules::placementOf(Layout::full.rows, child);
}

constexpr juce::uint32 amber = 0xfffac536;
constexpr juce::uint32 keyGrey = 0xff8e8e8e;
constexpr juce::uint32 lightKey = 0xffcbcbcb;
constexpr juce::uint32 darkKey = 0xff1b1b1b;
constexpr juce::uint32 listBackground = 0xff545454;
constexpr juce::uint32 muteRed = 0xfff25056;
constexpr juce::uint32 monitorGreen = 0xff96cc00;
constexpr juce::uint32 speakerGreen = 0xff1ed760;
// All bus-sends keys and the main LR key share this group, so lighting one puts out the one lit
// before.
constexpr int sendsRadioGroup = 1;
// The bus-sends keys' captions without names: "M1", "MX1", "B1".
constexpr const char* mainPrefix = "M";
constexpr const char* matrixPrefix = "MX";
constexpr const char* busPrefix = "B";
/** "busmaster" past the destinations: the main LR, no sends on the faders. */
constexpr int mainLrValue = console::destinations::count;
/** selectMain past the mains: the strip or DCA of "mfdr". */
constexpr int mainLrTarget = console::strips::mains.count;
// "mfdr" main 2 (2) is strip 65; the master strip keeps that shift for every later entry.
constexpr int mainFaderToStrip = console::strips::mains.first - 1;
// Custom control n, counted from 0, belongs to the window state at this index plus n.
constexpr int firstCustomControlWindow = 10;
// In pixels, and exceeded rather than reached: a drag counts from the fourth pixel on.
constexpr int dragThreshold = 3;
constexpr int captionInsetNamed = 1;
constexpr int captionInsetDefault = 4;
constexpr int meterSlotOfSolo = graphs::meters::soloBus;
// Values of "mainmtr": below 12 they count strips from main 1 on, 12 and 13 are the monitor pair A
// and B, and 14 is the selected channel.
constexpr int monitorChoices = 12;
constexpr int selectedChannelChoice = 14;
// The strips are built on a channel and re-pointed at main 1 before they show.
constexpr int stripChannelAtStart = 60;
constexpr bool sectionStrip = false;
// The master fader never turns into a send while sends are on the faders.
constexpr bool fixedFader = true;

// Dereferenced without a check, here and in prefs(), so the editor-local engine must exist before
// the section is built and as long as it lives.
CcontrolEngine& local()
{
    return *CcontrolEngine::getLocal();
}

Clocalprefs& prefs()
{
    return *local().localPrefs;
}

// Null while there is no console mirror; the callers pass that on instead of testing it.
ncl::CparEnum* mainFader()
{
    auto* mirror = CcontrolEngine::getMirror();
    return mirror != nullptr ? mirror->config->mainFader : nullptr;
}

int mainFaderIndex()
{
    auto* entry = mainFader();
    return ncl::indexOf(entry);
}

ae::Cchannel* stripAt(int strip)
{
    // Takes any number, so callers may pass a computed strip or the current selection as it is.
    // They have to test the result for null.
    if (audioEngine == nullptr || strip < 0 || strip >= console::strips::count)
        return nullptr;
    return audioEngine->strips[strip];
}

bool isRack()
{
    // Read afresh at each call, so a change of model takes effect at the next compactStep or
    // resized without a stored copy to keep in step.
    return prefs().consoleModel->getIndex() == modelRack;
}

void styleSendsKey(gui_modules::TxtButton& key)
{
    // The on and off colours are exchanged between key and text, so a lit key is light with dark
    // text and an unlit one dark with light text.
    key.onColour = juce::Colour(lightKey);
    key.offColour = juce::Colour(darkKey);
    key.setTextColours(juce::Colour(darkKey), juce::Colour(lightKey));
    key.setRadioGroupId(sendsRadioGroup);
}

/** The button's caption: the strip or DCA name while "busbtnnames" asks for names and one is set. */
void showCaption(gui_modules::TxtButton& key, const ncl::Cpar* name, const juce::String& fallback)
{
    // The text is a copy, so the emptiness test and the caption see the same name. An empty name
    // falls back to the numbered caption even while names are asked for.
    const juce::String text = gui_modules::copiedText(name);
    if (prefs().busButtonNames->isOn() && text.isNotEmpty())
        key.setText(text, captionInsetNamed);
    else
        key.setText(fallback, captionInsetDefault);
}

/** The node that pick chooses of every strip of the ranges the engine has. */
std::vector<ncl::Cnode*> nodesOfStrips(std::initializer_list<console::Range> ranges, ncl::Cpar* ae::Cchannel::*pick)
{
    // Strips the engine doesn't have are left out, so the list may be shorter than the ranges, or
    // empty without an audio engine, and its positions can't be used as strip offsets.
    std::vector<ncl::Cnode*> nodes;
    for (const auto& range : ranges)
        for (int n = range.first; n < range.end(); ++n)
            if (auto* s = stripAt(n))
                nodes.push_back(s->*pick);
    return nodes;
}

/** One side of the main meters on the given slot, in the size the table gives them; the clicks go to the area over
    them. */
std::unique_ptr<gui_modules::Meter> sideMeter(int slot, int side)
{
    const auto& at = placed(Layout::meters);
    auto meter =
        std::make_unique<gui_modules::Meter>(at.w, at.h, graphs::meters::level37Slim, slot,
                                             gui_modules::Meter::verticalMeter, ae::MeterReadings(audioEngine));
    // Side 0 is the left meter and 1 the right one. followMeterSource sets the side again together
    // with the source.
    meter->side = (uint8_t) side;
    meter->setInterceptsMouseClicks(false, false);
    return meter;
}

void clearAllSolos()
{
    if (audioEngine != nullptr)
        audioEngine->config->solo->clearAllSolos();
}

/** A custom-control key: its caption at the left, the pan picture in (24, 4, 30, 20) at the right. */
class CustomControlKey final : public gui_modules::IconButton
{
public:
    CustomControlKey(int n, const Placement& at)
        : IconButton(at.w, at.h, juce::Image(), ("CC" + juce::String(n + 1)).toRawUTF8(), plainCaptionBeside,
                     juce::Colour(amber), paletteColour(gui_modules::grey3), juce::Colour(keyGrey)),
          picture(resources::getImage("pan_SX16Y16LA_png"))
    {
        // While the base constructor runs, a virtual call doesn't reach this class's resized, so
        // the caption is placed once more from here.
        resized();
    }

    void resized() override { caption.setBounds(2, 0, 24, getHeight()); }

protected:
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override
    {
        // The base paints the key first, then the picture goes over it. The last argument of
        // drawImage uses the picture as a mask for the current colour, which is why the colour is
        // chosen by the toggle state just before.
        IconButton::paintButton(g, highlighted, down);
        g.setColour(getToggleState() ? paletteColour(gui_modules::grey0) : offColour);
        g.drawImage(picture, juce::Rectangle<float>(24.0f, 4.0f, 30.0f, 20.0f), juce::RectanglePlacement::centred,
                    true);
    }

private:
    const juce::Image picture;
};

} // namespace

// Differs from the full table only in the monitor-bus and talk keys, so any other change to the
// full table carries over to the RACK model by itself.
constexpr Layout::Table Layout::rack = withRows(Layout::full, rackRows);
// This list decides two things: where the compact form places its children, and, through
// compactStep, which children stay visible in it. A child added here shows in both forms.
constexpr Placement Layout::compact[] = {atCompactWidth(resizeButton), atCompactWidth(strip), atCompactWidth(fader)};

namespace master
{
juce::String mainFaderCaption(int mfdr)
{
    // 0 and 1 both stand for main 1.
    const int g = mfdr < 2 ? 1 : mfdr;
    struct Block
    {
        int count;
        const char* prefix;
    };
    // The entries from 1 on, block by block in the order of "mfdr".
    constexpr Block blocks[] = {{console::strips::mains.count, "MAIN."},
                                {console::strips::matrices.count, "MTX."},
                                {console::dcaCount, "DCA."},
                                {console::strips::channels.count, "CH."},
                                {console::strips::aux.count, "AUX."},
                                {console::strips::buses.count, "BUS."}};
    // first is the entry at which the current block begins. For 7, the four mains cover 1 to 4, so
    // first becomes 5; the matrices cover 5 to 12, and 7 - 5 + 1 gives "MTX.3".
    int first = 1;
    for (const auto& b : blocks)
    {
        if (g >= first && g < first + b.count)
            return b.prefix + juce::String(g - first + 1);
        first += b.count;
    }
    // Reached only by an entry past the last block.
    return "MAIN.1";
}

int masterStripOfMainFader(int mfdr)
{
    // 2 gives strip 65 and 5 gives 68, while anything below 2 gives main 1, strip 64. selectMain
    // uses the number as masterStrip, but points the strips at what ce::mainFaderTarget names.
    return mfdr >= 2 ? mfdr + mainFaderToStrip : console::strips::mains.first;
}
} // namespace master

// The children come first, because compactStep reaches every child of the table through childAt
// and would dereference a null pointer for one not yet built. The section then puts itself on main
// 1 without waiting for the notices of its bindings, and takes its size last, so that the layout
// runs with the form already known.
MasterSection::MasterSection(juce::Component& ownerIn) : owner(ownerIn)
{
    setOpaque(true);
    // applyGuiScale computes the new size from this value to the current one, so it has to hold
    // the scale in force before the first notice of the scale binding arrives.
    app::previousGuiScale = prefs().guiScale->getValue();

    buildSnapshotKeys();
    buildMonitor();
    buildCustomControlKeys();
    buildMeters();
    buildTalkKeys();
    buildSendsSelector();
    buildMuteKeys();
    buildStrips();
    bindStartUpSteps();

    compactStep();
    masterStrip = console::strips::mains.first;
    mainButtons[0]->setToggleState(true, juce::dontSendNotification);
    // Replaces the channel the strips were built on.
    pointStripsAt(masterStrip);
    repaint();
    // Shows all captions at once and, while no sends are on the faders, already moves the strips
    // on to the target of "mfdr".
    followBusButtonNames();
    bindCaptions();
    setSize(fullWidth, height);
}

MasterSection::~MasterSection() = default;

// ---- building -------------------------------------------------------------------------------------------------

void MasterSection::buildSnapshotKeys()
{
    // The visibility given here is only the starting one: the constructor's compactStep shows LOAD
    // and SAVE in the full form and hides them in the compact one.
    auto addKey =
        [this](std::unique_ptr<gui_modules::TxtButton>& key, Layout::Child child, const char* caption, bool visible)
    {
        key = std::make_unique<gui_modules::TxtButton>(placed(child).w, placed(child).h, caption,
                                                       gui_modules::TxtButton::outlinedKey);
        key->addListener(this);
        if (visible)
            addAndMakeVisible(*key);
        else
            addChildComponent(*key);
    };
    addKey(loadButton, Layout::loadButton, "LOAD", false);
    addKey(saveButton, Layout::saveButton, "SAVE", false);
    addKey(resizeButton, Layout::resizeButton, "RESIZE", true);
}

void MasterSection::buildMonitor()
{
    // Entry 1 of the monitor settings is the speakers. Without an audio engine the encoder is
    // built all the same, with no parameter, so that childAt has something to return.
    auto* speakers = audioEngine != nullptr ? audioEngine->config->monitor[1] : nullptr;
    const auto& level = placed(Layout::speakerLevel);
    speakerLevel = std::make_unique<gui_modules::Encoder>(level.w, level.h, gui_modules::Encoder::fromLeft, nullptr);
    speakerLevel->setParameter(speakers != nullptr ? speakers->level : nullptr, gui_modules::Encoder::fromLeft, false,
                               "Speaker");
    speakerLevel->setValueColour(speakerGreen);
    speakerLevel->setGesturePreferences(gui_modules::GesturePreferences::of(&local()));
    speakerLevel->titleLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey6));
    addChildComponent(*speakerLevel);

    // One picture for each key of the table's row; a higher count there needs more entries here
    // and more captions in compactStep.
    const char* monitorImages[] = {"headphonesX24Y24_png", "monitorX24Y24_png", "monitorABX24Y24_png"};
    const auto& keys = placed(Layout::monitorBusKeys);
    for (int i = 0; i < keys.count; ++i)
    {
        auto& key = monitorBusButtons[(size_t) i];
        key = std::make_unique<gui_modules::RadioButton>(keys.w, keys.h, i, nullptr, "", true);
        // The three keys share one parameter, the solo settings' monitor bus, and each stands for
        // the value equal to its own position.
        key->fixedIndexMode = true;
        key->fixedIndex = i;
        key->onColour = juce::Colour(monitorGreen);
        key->offColour = paletteColour(gui_modules::grey2);
        key->textColour = paletteColour(gui_modules::grey5);
        key->caption.setColour(juce::Label::textColourId, key->textColour);
        if (audioEngine != nullptr)
            key->setParameter(audioEngine->config->solo->monitorBus);
        addChildComponent(*key);
    }
    for (int i = 0; i < keys.count; ++i)
        monitorBusButtons[(size_t) i]->icon = resources::getImage(monitorImages[i]);
}

void MasterSection::buildCustomControlKeys()
{
    for (int n = 0; n < customControlCount; ++n)
    {
        auto& key = customControlButtons[(size_t) n];
        key = std::make_unique<CustomControlKey>(n, placed(Layout::customControlKeys));
        // The key has flipped its state before buttonClicked runs, so the state read there is the
        // one wanted for the window. followCustomWindows later sets it to what the window state
        // says.
        key->setClickingTogglesState(true);
        key->addListener(this);
        addAndMakeVisible(*key);
    }
}

void MasterSection::buildMeters()
{
    for (int side = 0; side < 2; ++side)
    {
        // The slot is only a start: followMeterSource exchanges both meters when the source needs
        // another one.
        meters[(size_t) side] = sideMeter(graphs::meters::stripOutput, side);
        addAndMakeVisible(*meters[(size_t) side]);
    }
    const auto& scale = placed(Layout::meterScale);
    meterScale = std::make_unique<gui_modules::MeterScale>(scale.w, scale.h, graphs::meters::level37Slim, false);
    meterScale->setTextColour(paletteColour(gui_modules::grey6));
    meterScale->setInterceptsMouseClicks(false, false);
    addAndMakeVisible(*meterScale);
    const auto& caption = placed(Layout::meterCaption);
    meterCaption =
        std::make_unique<gui_modules::TextLabel>(caption.w, caption.h, 12.0f, paletteColour(gui_modules::grey6), "SOLO",
                                                 juce::Justification::centred, juce::Font::plain);
    addAndMakeVisible(*meterCaption);
    // Added after the meters and the scale, so it lies above them and takes the clicks for the
    // whole area. useMeterSlot has to keep that order when it puts in new meters.
    meterClickArea.addListener(this);
    addAndMakeVisible(meterClickArea);
}

void MasterSection::buildTalkKeys()
{
    // One picture for each of the two keys. The section doesn't listen to these keys, so
    // buttonClicked has no case for them.
    const char* talkImages[] = {"talkA_png", "talkB_png"};
    const auto& keys = placed(Layout::talkKeys);
    for (int n = 0; n < keys.count; ++n)
    {
        auto& talk = talkButtons[(size_t) n];
        talk = std::make_unique<TalkButton>(keys.w, keys.h, n, resources::getImage(talkImages[n]), juce::String());
        talk->onColour = juce::Colour(amber);
        talk->offColour = juce::Colour(keyGrey);
        addAndMakeVisible(*talk);
    }
}

void MasterSection::buildSendsSelector()
{
    const auto& list = placed(Layout::listIcon);
    listIcon = std::make_unique<gui_modules::IconButton>(
        list.w, list.h, resources::getImage("listboxX4Y16_png"), nullptr, gui_modules::IconButton::plainCaptionCentred,
        juce::Colours::black, juce::Colour(listBackground), juce::Colour(lightKey));
    listIcon->iconWidth = 6;
    listIcon->iconHeight = 24;
    listIcon->iconTop = 1;
    listIcon->addListener(this);
    addChildComponent(*listIcon);

    auto addKey = [this](Layout::Child child, const juce::String& caption)
    {
        // Only the size is taken from the row. The position follows in resized, which finds the
        // key through childAt.
        auto key = std::make_unique<gui_modules::TxtButton>(placed(child).w, placed(child).h, caption,
                                                            gui_modules::TxtButton::filledKey);
        styleSendsKey(*key);
        key->addListener(this);
        addChildComponent(*key);
        return key;
    };
    mainButton = addKey(Layout::mainLrKey, juce::String());
    // The keys are kept in strip order in one list although they show in two columns; the left
    // column's row serves for the size of both, so the two must stay equally large.
    auto addKeys = [&](std::vector<std::unique_ptr<gui_modules::TxtButton>>& keys, Layout::Child column, int count,
                       const char* prefix)
    {
        for (int n = 0; n < count; ++n)
            keys.push_back(addKey(column, prefix + juce::String(n + 1)));
    };
    addKeys(mainButtons, Layout::mainKeysLeft, console::strips::mains.count, mainPrefix);
    addKeys(matrixButtons, Layout::matrixKeysLeft, console::strips::matrices.count, matrixPrefix);
    addKeys(busButtons, Layout::busKeysLeft, console::strips::buses.count, busPrefix);
}

void MasterSection::buildMuteKeys()
{
    // The table row holds the size and the wrapping after every fourth key. The keys themselves
    // are numbered from 1, the groups from 0.
    const auto& keys = placed(Layout::muteKeys);
    for (int n = 0; n < console::muteGroupCount; ++n)
    {
        auto* group = audioEngine != nullptr ? audioEngine->muteGroups[n] : nullptr;
        auto& key = muteButtons[(size_t) n];
        key = std::make_unique<gui_modules::TxtButton>(keys.w, keys.h, nullptr, juce::String(n + 1), juce::String(),
                                                       gui_modules::TxtButton::filledKey);
        // What a click does is decided in buttonClicked, which either switches the mute or opens
        // the group's name, icon and colour.
        key->clickable = false;
        key->onColour = juce::Colour(muteRed);
        key->offColour = juce::Colour(darkKey);
        key->setTextColours(juce::Colour(darkKey), juce::Colour(keyGrey));
        // A key without a group gets no parameter; buttonClicked finds null there and leaves a
        // plain click without effect.
        if (group != nullptr)
            key->setParameter(group->mute);
        key->addListener(this);
        addChildComponent(*key);
    }
}

void MasterSection::buildStrips()
{
    strip = std::make_unique<ChannelStrip>(placed(Layout::strip).w, placed(Layout::strip).h, stripChannelAtStart,
                                           sectionStrip);
    addAndMakeVisible(*strip);
    fader = std::make_unique<FaderChannelStrip>(placed(Layout::fader).w, placed(Layout::fader).h, stripChannelAtStart,
                                                fixedFader);
    addAndMakeVisible(*fader);
}

// The handlers take no values: each one reads the current state again, so it may run at any time
// and more than once. Form, talkback assignment and model all lead to the same compactStep. The
// tags are those of the table at the top, and the order of the calls follows it.
void MasterSection::bindStartUpSteps()
{
    bindings.bindByNotice(scaleTag, prefs().guiScale, [this] { applyGuiScale(); });
    bindings.bindByNotice(compactTag, prefs().mainCompact, [this] { compactStep(); });
    bindings.bindByNotice(busMasterTag, local().localState->busMaster, [this] { followBusMaster(); });
    bindings.bindByNotice(mainFaderTag, mainFader(), [this] { followMainFader(); });
    bindings.bindByNotice(selectionTag, local().selectedStrip, [this] { followSelection(); });
    // The meter and talkback nodes belong to the audio engine; without one these two steps are not
    // bound, and followMeterSource also returns at once.
    if (audioEngine != nullptr)
    {
        auto& meter = *audioEngine->config->meter;
        // One handler for all four nodes, since each of them can change which source the two
        // meters show.
        bindings.bindByNotice(meterSourceTag,
                              {meter.mainMeter, meter.mainPosition, meter.surfaceMetering, audioEngine->stat->solo},
                              [this] { followMeterSource(); });
        bindings.bindByNotice(talkbackTag, audioEngine->config->talkback->assign, [this] { compactStep(); });
    }
    bindings.bindByNotice(modelTag, prefs().consoleModel, [this] { compactStep(); });
    bindings.bindByNotice(busNamesTag, prefs().busButtonNames, [this] { followBusButtonNames(); });
}

void MasterSection::bindCaptions()
{
    using namespace console::strips;
    // Each kind of strip has its own tag and handler, so renaming a bus rewrites only the bus
    // captions.
    bindings.bind(mainNameTag, nodesOfStrips({mains}, &ae::Cchannel::name), [this] { showMainCaptions(); });
    bindings.bind(matrixNameTag, nodesOfStrips({matrices}, &ae::Cchannel::name), [this] { showMatrixCaptions(); });
    bindings.bind(busNameTag, nodesOfStrips({buses}, &ae::Cchannel::name), [this] { showBusCaptions(); });
    bindings.bind(colourTag, nodesOfStrips({mains, matrices, buses}, &ae::Cchannel::col),
                  [this]
                  {
                      // The strip colours appear only in the frames around the sends keys, which
                      // the compact form doesn't paint.
                      if (!compact)
                          repaint();
                  });
    // The windows' states, not the clicks, drive the keys, so a key also follows when its window
    // is opened or closed from elsewhere.
    std::vector<ncl::Cnode*> windowPages;
    for (int n = 0; n < customControlCount; ++n)
        windowPages.push_back(prefs().windows[firstCustomControlWindow + n]->activePage);
    bindings.bind(customWindowTag, windowPages, [this] { followCustomWindows(); });
}

// ---- the form and the layout ----------------------------------------------------------------------------------

void MasterSection::compactStep()
{
    // Stored for paint, resized and the colour binding, so that they agree on one form until the
    // next step.
    compact = prefs().mainCompact->isOn();
    const bool rack = isRack();
    const char* rackCaptions[] = {"P", "S", "PS"};
    const char* fullCaptions[] = {"PHONES", "SPEAKER", "PH+SPK"};
    // The RACK model's keys are 68 pixels wide instead of 112, hence the short captions.
    for (int i = 0; i < 3; ++i)
        monitorBusButtons[(size_t) i]->caption.setText(rack ? rackCaptions[i] : fullCaptions[i],
                                                       juce::dontSendNotification);

    // Only what the compact form places shows in both forms.
    for (const auto& row : Layout::full.rows)
        if (gui_modules::placementOf(Layout::compact, row.child) == nullptr)
            for (int n = 0; n < row.count; ++n)
                childAt(row.child, n)->setVisible(!compact);
    // Must come after the loop, which has just shown the speaker level in every full form. On the
    // other models it would lie over the talk keys.
    speakerLevel->setVisible(!compact && rack);
    // Called directly because a change of form or model need not change the section's size, and
    // then no layout would follow by itself.
    resized();
}

// Translates a table row and the position within it into the component, for the layout as well as
// for compactStep. n isn't checked, so the table's counts must not exceed the number of keys
// built. An unknown child gives null.
juce::Component* MasterSection::childAt(int child, int n)
{
    const auto i = (size_t) n;
    switch (child)
    {
        case Layout::loadButton:
            return loadButton.get();
        case Layout::saveButton:
            return saveButton.get();
        case Layout::resizeButton:
            return resizeButton.get();
        case Layout::speakerLevel:
            return speakerLevel.get();
        case Layout::monitorBusKeys:
            return monitorBusButtons[i].get();
        case Layout::customControlKeys:
            return customControlButtons[i].get();
        case Layout::meters:
            return meters[i].get();
        case Layout::meterScale:
            return meterScale.get();
        case Layout::meterCaption:
            return meterCaption.get();
        case Layout::meterClickArea:
            return &meterClickArea;
        case Layout::talkKeys:
            return talkButtons[i].get();
        case Layout::listIcon:
            return listIcon.get();
        case Layout::mainLrKey:
            return mainButton.get();
        case Layout::mainKeysLeft:
            // The left column takes the even entries and the right one the odd ones, so the
            // numbers run across. Bus 4 is entry 3, that is 2 * 1 + 1: right column, second row,
            // at y 686.
            return mainButtons[2 * i].get();
        case Layout::mainKeysRight:
            return mainButtons[2 * i + 1].get();
        case Layout::matrixKeysLeft:
            return matrixButtons[2 * i].get();
        case Layout::matrixKeysRight:
            return matrixButtons[2 * i + 1].get();
        case Layout::busKeysLeft:
            return busButtons[2 * i].get();
        case Layout::busKeysRight:
            return busButtons[2 * i + 1].get();
        case Layout::muteKeys:
            return muteButtons[i].get();
        case Layout::strip:
            return strip.get();
        case Layout::fader:
            return fader.get();
        default:
            return nullptr;
    }
}

void MasterSection::resized()
{
    const auto childOf = [this](int child, int n) { return childAt(child, n); };
    // The rack table matters only in the full form; the compact one is the same on every model.
    if (compact)
        gui_modules::place(Layout::compact, getWidth(), getHeight(), childOf);
    else
        gui_modules::place(isRack() ? Layout::rack.rows : Layout::full.rows, getWidth(), getHeight(), childOf);
}

void MasterSection::paint(juce::Graphics& g)
{
    const int w = getWidth();
    const int h = getHeight();
    // The section is opaque, so each paint has to cover its whole area.
    g.fillAll(paletteColour(gui_modules::grey3));
    g.setColour(paletteColour(gui_modules::grey5));
    g.fillRect(0, 0, 4, h);
    g.setColour(paletteColour(gui_modules::grey0));
    g.fillRect(4, 0, w - 4, 48);

    // Marks the master strip as the selected one, in both forms. The frame runs from y 48 to 984,
    // four pixels beyond the strip's top at 52 and the fader's bottom at 980. It needs a repaint
    // whenever either number changes, which selectMain, selectSendsStrip and followSelection ask
    // for.
    if (masterStrip == local().selectedStrip->getIndex())
    {
        g.setColour(juce::Colour(amber));
        g.drawRect(w - 72, 48, 72, 936, 2);
    }
    // Everything below belongs to parts that only the full form shows.
    if (compact || w < 53)
        return;

    g.setColour(paletteColour(gui_modules::grey1));
    g.fillRect(4, 48, w - 76, 354);
    g.setColour(paletteColour(gui_modules::grey3));
    g.fillRect(6, 48, w - 80, 32);
    g.fillRect(6, 372, w - 80, 32);
    // The meters repaint parts of the section many times a second: a rounded shape costs its whole outline even
    // where a repaint does not reach it, so each is filled only where one does.
    auto fillRounded = [&g](juce::Rectangle<float> area, float corner)
    {
        if (g.clipRegionIntersects(area.getSmallestIntegerContainer()))
            g.fillRoundedRectangle(area, corner);
    };
    g.setColour(paletteColour(gui_modules::grey2));
    fillRounded({8.0f, 84.0f, 68.0f, 136.0f}, 3.0f);

    // The dividing bands follow the first key of each block, so they move with the table. For the
    // matrices, at y 514, the band covers 502 to 510 and the fine line in it 505 to 507.
    for (int top : {matrixButtons[0]->getY(), busButtons[0]->getY()})
    {
        g.setColour(paletteColour(gui_modules::grey1));
        g.fillRect(6, top - 12, w - 80, 8);
        g.setColour(paletteColour(gui_modules::grey4));
        fillRounded({14.0f, (float) top - 9.0f, (float) w - 96.0f, 2.0f}, 2.0f);
    }

    // Laying out a text costs the same wherever the clip lies, and so does each frame's outline: the meters'
    // repaints reach few of them.
    g.setColour(paletteColour(gui_modules::grey6));
    g.setFont(gui_modules::arialFont(16.0f));
    auto title = [&g](const char* text, juce::Rectangle<int> area)
    {
        // A glyph's smoothed edge may stand a pixel outside its box.
        if (g.clipRegionIntersects(area.expanded(2)))
            g.drawText(text, area, juce::Justification::centred);
    };
    title("CC / MONITOR", {4, 48, w - 70, 32});
    title("BUS SENDS", {4, 404, w - 72, 32});
    title("MUTE GROUPS", {0, 910, w - 66, 18});

    auto frame = [&g](juce::Component& key, int stripNumber)
    {
        auto* s = stripAt(stripNumber);
        // The margin of two pixels is the frame itself: drawRect draws inwards from the expanded
        // bounds, so the frame lies just outside the key and is not covered by it.
        if (s == nullptr || !g.clipRegionIntersects(key.getBounds().expanded(2)))
            return;
        g.setColour(gui_modules::channelColour(s->col->getIndex()));
        g.drawRect(key.getBounds().expanded(2), 2);
    };
    // The keys' position equals the strip's offset in its range, here and in the two loops that
    // follow.
    for (int n = 0; n < console::strips::mains.count; ++n)
        frame(*mainButtons[(size_t) n], console::strips::mains.first + n);
    for (int n = 0; n < console::strips::matrices.count; ++n)
        frame(*matrixButtons[(size_t) n], console::strips::matrices.first + n);
    for (int n = 0; n < console::strips::buses.count; ++n)
        frame(*busButtons[(size_t) n], console::strips::buses.first + n);

    // Joins the main LR key and the list icon into one control: the key ends at x 95, where the
    // one pixel line stands, the icon covers 96 to 120, and the common frame runs from 7 to 121.
    const auto mainBounds = mainButton->getBounds();
    g.setColour(juce::Colour(keyGrey));
    g.fillRect(mainBounds.getRight(), mainBounds.getY(), 1, mainBounds.getHeight());
    g.drawRect(mainBounds.getX() - 1, mainBounds.getY() - 1, 114, mainBounds.getHeight() + 2, 2);
}

void MasterSection::mouseDrag(const juce::MouseEvent& event)
{
    // The distance counts from the start of the drag. To the right asks for the compact form, to
    // the left for the full one, and up to three pixels either way do nothing. Only the preference
    // is written; its binding runs compactStep.
    const int distance = event.getDistanceFromDragStartX();
    if (distance > dragThreshold)
        prefs().mainCompact->setIndex(1, ncl::noForce, ncl::editorSource);
    else if (distance < -dragThreshold)
        prefs().mainCompact->setIndex(0, ncl::noForce, ncl::editorSource);
}

// The channel strip and the fader below it must show the same strip, so the two are moved
// together.
void MasterSection::pointStripsAt(int stripNumber)
{
    strip->setChannel(stripNumber);
    fader->setChannel(stripNumber);
}

// Strip 65, for example, gives the key of main 2. Strips that can't be a sends destination, such
// as input channels, give null.
juce::Button* MasterSection::sendsButtonOf(int stripNumber)
{
    using namespace console::strips;
    if (buses.contains(stripNumber))
        return busButtons[(size_t) buses.offsetOf(stripNumber)].get();
    if (mains.contains(stripNumber))
        return mainButtons[(size_t) mains.offsetOf(stripNumber)].get();
    if (matrices.contains(stripNumber))
        return matrixButtons[(size_t) matrices.offsetOf(stripNumber)].get();
    return nullptr;
}

// t is 0..3 for a main as sends destination; from mainLrTarget on it means the main LR, whose
// strip or DCA "mfdr" names.
void MasterSection::selectMain(int t)
{
    // Holds for the mains only; the other branch replaces it.
    masterStrip = console::strips::mains.first + t % console::strips::mains.count;
    if (t < console::strips::mains.count)
    {
        // No notification, as this follows "busmaster": a click reported from here would run
        // sendsToggle and change that value again. The radio group still puts out the other keys.
        mainButtons[(size_t) t]->setToggleState(true, juce::dontSendNotification);
        pointStripsAt(masterStrip);
    }
    else
    {
        const int g = mainFaderIndex();
        masterStrip = master::masterStripOfMainFader(g);
        const auto target = ce::mainFaderTarget(g);
        // A DCA is no strip of the engine, so it is set by its own index through setDca instead of
        // pointStripsAt.
        if (target.dca)
        {
            strip->setDca(target.index);
            fader->setDca(target.index);
        }
        else
            pointStripsAt(target.index);
        mainButton->setToggleState(true, juce::dontSendNotification);
    }
    repaint();
}

// For buses and matrices alike. n must be a valid position in keys, and keys must stand in strip
// order from firstStrip on, since the same n picks the key and the strip.
void MasterSection::selectSendsStrip(std::vector<std::unique_ptr<gui_modules::TxtButton>>& keys, int firstStrip, int n)
{
    masterStrip = firstStrip + n;
    keys[(size_t) n]->setToggleState(true, juce::dontSendNotification);
    pointStripsAt(masterStrip);
    repaint();
}

// value is the destination in "busmaster", stripNumber the same bus, main or matrix in the strip
// numbering. Only parameters are written here; followBusMaster lights the key and moves the
// strips.
void MasterSection::sendsToggle(int value, int stripNumber)
{
    auto& busMaster = *local().localState->busMaster;
    const bool soloFollows = local().config->busSofSolo->isOn();
    // A second click on the active destination ends the sends on the faders and goes back to the
    // main LR.
    if (busMaster.getIndex() == value)
    {
        busMaster.setIndex(mainLrValue, ncl::noForce, ncl::editorSource);
        if (soloFollows)
            clearAllSolos();
        return;
    }
    busMaster.setIndex(value, ncl::noForce, ncl::editorSource);
    if (soloFollows)
    {
        // The old solos go first; the other way round the new destination's solo would be cleared
        // as well.
        clearAllSolos();
        if (auto* s = stripAt(stripNumber))
            s->solo->setIndex(1, ncl::noForce, ncl::editorSource);
    }
}

void MasterSection::buttonClicked(juce::Button* button)
{
    auto& selected = *local().selectedStrip;
    // Taken before any branch writes the selection or "busmaster", so it tells whether the master
    // strip was the selected one at the time of the click.
    const bool masterSelected = masterStrip == selected.getIndex();
    if (button == loadButton.get())
        openSnapshotLoadDialog();
    else if (button == saveButton.get())
        openSnapshotSaveDialog();
    else if (button == resizeButton.get())
        showGuiScaleSelect(*resizeButton, owner);
    else if (button == &meterClickArea)
        showMeterSourceList(meterClickArea);
    else if (button == listIcon.get())
        showMainFaderSelect(*listIcon);
    else if (button == mainButton.get())
    {
        // The main LR key only ends the sends on the faders. If solo follows them, the solos end
        // as well.
        local().localState->busMaster->setIndex(mainLrValue, ncl::noForce, ncl::editorSource);
        if (local().config->busSofSolo->isOn())
            clearAllSolos();
    }
    for (int n = 0; n < customControlCount; ++n)
        if (button == customControlButtons[(size_t) n].get())
            toggleCustomControlWindow(n, button->getToggleState());
    for (int n = 0; n < console::strips::mains.count; ++n)
        if (button == mainButtons[(size_t) n].get())
        {
            // A main's key always selects its strip, whereas matrix and bus keys do so only if the
            // master strip was selected already, so that a selected input channel stays selected
            // while its sends are chosen.
            selected.setIndex(console::strips::mains.first + n, ncl::noForce, ncl::editorSource);
            sendsToggle(console::destinations::mains.first + n, console::strips::mains.first + n);
        }
    for (int n = 0; n < console::strips::matrices.count; ++n)
        if (button == matrixButtons[(size_t) n].get())
        {
            if (masterSelected)
                selected.setIndex(console::strips::matrices.first + n, ncl::noForce, ncl::editorSource);
            sendsToggle(console::destinations::matrices.first + n, console::strips::matrices.first + n);
        }
    for (int n = 0; n < console::strips::buses.count; ++n)
        if (button == busButtons[(size_t) n].get())
        {
            if (masterSelected)
                selected.setIndex(console::strips::buses.first + n, ncl::noForce, ncl::editorSource);
            // The buses stand first in "busmaster", so the key's position is already the
            // destination.
            sendsToggle(n, console::strips::buses.first + n);
        }
    for (int n = 0; n < console::muteGroupCount; ++n)
        if (button == muteButtons[(size_t) n].get())
        {
            // The listener's call carries no mouse event, so the modifiers and the button are read
            // from the current state.
            const auto mods = juce::ModifierKeys::getCurrentModifiers();
            if (mods.isCtrlDown() || mods.isRightButtonDown())
                showMuteGroupNameIconColour(*button, n);
            else if (auto* mute = muteButtons[(size_t) n]->getParameter())
                mute->selectNext();
        }
}

void MasterSection::showMainFaderCaption()
{
    // Raised to 1 so that caption and target agree on main 1 for an unset entry too.
    const int g = mainFaderIndex() < 2 ? 1 : mainFaderIndex();
    const auto target = ce::mainFaderTarget(g);
    const ncl::Cpar* name = nullptr;
    // Strips and DCAs are separate lists, and target.index counts within the one that target.dca
    // names.
    if (audioEngine != nullptr)
        name = target.dca ? audioEngine->dcas[target.index]->name : audioEngine->strips[target.index]->name;
    showCaption(*mainButton, name, master::mainFaderCaption(g));
}

void MasterSection::showSendCaptions(std::vector<std::unique_ptr<gui_modules::TxtButton>>& keys, int firstStrip,
                                     const char* prefix)
{
    for (size_t n = 0; n < keys.size(); ++n)
    {
        auto* s = stripAt(firstStrip + (int) n);
        // A strip that is missing has no name, so its key keeps the numbered caption: entry 2 with
        // the prefix "MX" reads "MX3".
        showCaption(*keys[n], s != nullptr ? s->name : nullptr, prefix + juce::String((int) n + 1));
    }
}

void MasterSection::useMeterSlot(int slot)
{
    // Both sides are always exchanged together, so the left one speaks for both. Leaving early
    // also saves rebuilding at each change of source within the same kind.
    if (meters[0]->getMeterSlot() == slot)
        return;
    // A meter's slot is fixed when it is built: a new source kind needs new meters in the same places.
    for (int side = 0; side < 2; ++side)
    {
        auto& meter = meters[(size_t) side];
        // Bounds and visibility are read before the assignment below deletes the old meter, which
        // also leaves the section then.
        const auto bounds = meter->getBounds();
        const bool visible = meter->isVisible();
        meter = sideMeter(slot, side);
        meter->setBounds(bounds);
        addChildComponent(*meter);
        meter->setVisible(visible);
        // A new child goes on top of its siblings, so it is put back under the click area.
        meter->toBehind(&meterClickArea);
    }
}

// Picks the source in order of rank: an active solo first, then the monitor pair, then a strip.
// Each case sets slot, source and caption together.
void MasterSection::followMeterSource()
{
    if (audioEngine == nullptr)
        return;
    auto setSource = [this](int slot, int source, const juce::String& caption)
    {
        // First the slot, because it may replace the meters, and the new ones need their source
        // set.
        useMeterSlot(slot);
        for (int side = 0; side < 2; ++side)
        {
            meters[(size_t) side]->sourceIndex = source;
            meters[(size_t) side]->side = (uint8_t) side;
        }
        meterCaption->setText(caption, juce::dontSendNotification);
    };
    if (audioEngine->stat->solo->isOn())
    {
        setSource(meterSlotOfSolo, 0, "SOLO");
        return;
    }
    auto& meter = *audioEngine->config->meter;
    const int m = meter.mainMeter->getIndex();
    // 12 gives source 0 of the monitor slot with "MON.A", 13 gives source 1 with "MON.B".
    if (m == monitorChoices || m == monitorChoices + 1)
    {
        setSource(graphs::meters::monitorPair, m - monitorChoices, m == monitorChoices ? "MON.A" : "MON.B");
        return;
    }
    // 14 follows the selection, which is why followSelection calls this method. Any other value
    // counts from main 1: 1 is strip 65.
    const int s = m == selectedChannelChoice ? local().selectedStrip->getIndex() : console::strips::mains.first + m;
    auto* shown = stripAt(s);
    // With no such strip the meters and their caption keep the last source.
    if (shown == nullptr)
        return;
    const int position = meter.mainPosition->getIndex();
    // Position 1 becomes tap 0 and position 2 becomes tap 1, the output. Position 0 is AUTO and
    // gets its tap below.
    int tap = position - 1;
    if (position == 0)
    {
        // AUTO takes the surface meters' tap of the strip's kind: aux channels meter as inputs.
        const int kindTap[] = {0, 0, 1, 2, 3};
        // The limit keeps the kind within the five entries. Kinds 0 and 1 share the first surface
        // tap, and kinds 2, 3 and 4 use the second, third and fourth.
        tap = meter.surfaceMetering->taps[kindTap[juce::jlimit(0, 4, (int) shown->kind)]]->getIndex();
    }
    // The label goes before the name, and a strip with neither shows a question mark.
    const char* label = shown->getLabel() != nullptr ? shown->getLabel() : shown->getName();
    // Only tap 1 reads the strip's output; every other tap is shown from the input slot.
    setSource(tap == 1 ? graphs::meters::stripOutput : graphs::meters::stripInput, s,
              label != nullptr ? juce::String::fromUTF8(label) : juce::String("?"));
}

void MasterSection::followCustomWindows()
{
    for (int n = 0; n < customControlCount; ++n)
    {
        auto& key = *customControlButtons[(size_t) n];
        // Without notification, or setting the key would count as a click and switch the window
        // again.
        key.setToggleState(prefs().windows[firstCustomControlWindow + n]->activePage->isOn(),
                           juce::dontSendNotification);
        key.listenCallback(0, nullptr);
        key.repaint();
    }
}

// Passes the sends destination on to the first MIDI node, and only while MIDI is enabled and
// "faderLayer1" stands at 0.
void MasterSection::followMidiSends(int busMaster)
{
    auto& p = prefs();
    if (!p.midiEnabled->isOn() || p.faderLayer1->getIndex() != 0)
        return;
    auto* midi = local().localState->midiNodes[0];
    if (midi == nullptr)
        return;
    midi->sendsToFader->setIndex(busMaster < mainLrValue ? 1 : 0, ncl::noForce, ncl::editorSource);
    // Written only for a real destination, so the node keeps its last one when the sends end.
    if (busMaster < mainLrValue)
        midi->sofMaster->setInt(busMaster, ncl::noForce, ncl::editorSource);
}

// The one place where a change of "busmaster" reaches the keys and strips, whether it came from a
// click here or from elsewhere. The tests rely on the order buses, mains, matrices, main LR: 2
// lights the key of bus 3 and shows its strip.
void MasterSection::followBusMaster()
{
    const int b = local().localState->busMaster->getIndex();
    if (b < console::destinations::mains.first)
        selectSendsStrip(busButtons, console::strips::buses.first, b);
    else if (b < console::destinations::matrices.first)
        selectMain(b - console::destinations::mains.first);
    else if (b < mainLrValue)
        selectSendsStrip(matrixButtons, console::strips::matrices.first, b - console::destinations::matrices.first);
    else
        selectMain(mainLrTarget);
    followMidiSends(b);
}

void MasterSection::followMainFader()
{
    showMainFaderCaption();
    // While sends are on the faders the strips show the destination, so a new main fader changes
    // only the caption. followBusMaster picks it up when the sends end.
    if (local().localState->busMaster->getIndex() == mainLrValue)
        selectMain(mainLrTarget);
}

// Rewrites every caption that showCaption chooses, because the preference decides between name and
// number for all of them.
void MasterSection::followBusButtonNames()
{
    followMainFader();
    showMainCaptions();
    showMatrixCaptions();
    showBusCaptions();
}

void MasterSection::followSelection()
{
    // The Dorvik surfaces' selection lights follow here when the MIDI bridge comes.
    repaint();
    // Matters when the meters are set to the selected channel; otherwise it finds the same source
    // again.
    followMeterSource();
}

void MasterSection::showMainCaptions()
{
    showSendCaptions(mainButtons, console::strips::mains.first, mainPrefix);
}

void MasterSection::showMatrixCaptions()
{
    showSendCaptions(matrixButtons, console::strips::matrices.first, matrixPrefix);
}

void MasterSection::showBusCaptions()
{
    showSendCaptions(busButtons, console::strips::buses.first, busPrefix);
}

// The order matters: the scale goes back to 1 and full screen is left before the owner's width is
// read, so the new size is computed from an unscaled, ordinary window. The new scale is set only
// after the resizing, and full screen is restored last.
void MasterSection::applyGuiScale()
{
    const float x = prefs().guiScale->getValue();
    auto& desktop = juce::Desktop::getInstance();
    desktop.setGlobalScaleFactor(1.0f);
    // Null when the owner isn't inside a resizable window; fullScreen is then false, which also
    // guards the use of the pointer further down.
    auto* window = dynamic_cast<juce::ResizableWindow*>(owner.getTopLevelComponent());
    const bool fullScreen = window != nullptr && window->isFullScreen();
    if (fullScreen)
        window->setFullScreen(false);
    closeAllWindows();
    const auto size = app::rescaledMainSize(owner.getWidth(), app::previousGuiScale, x);
    owner.setSize(size.width, size.height);
    desktop.setGlobalScaleFactor(x);
    // Stored only after the computation above has used the old value; the next change starts from
    // here.
    app::previousGuiScale = x;
    // setSize does nothing when the size stays the same, so the layout is run explicitly.
    owner.resized();
    if (fullScreen)
        window->setFullScreen(true);
    resizeButton->setToggleState(app::isScaled(x), juce::dontSendNotification);
}
