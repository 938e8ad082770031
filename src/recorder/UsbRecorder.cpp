// The USB player and recorder page: transport keys, counters, reels, meters, file information and the playlist.
#include "recorder/UsbRecorder.h"

#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ae/Caudiorecorder.h"
#include "ae/Csysconfig.h"
#include "driver/CaudioEngineDriver.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "shell/UsbRecorderRules.h"

namespace
{
using gui_modules::Placement;
using L = UsbRecorder::Layout;

// Each registration the constructor makes on the binding set uses a different one of these values.
enum Tag : int
{
    playerStateTag,
    recorderStateTag,
    updatedTag,
    positionTag,
    playlistTag,
    infoTag,
    recorderTimeTag,
    hostSpeedTag,
    meterTickTag,
    fileTag
};

constexpr int keyWidth = 120;
constexpr int keyHeight = 48;
constexpr int stepKeyWidth = 56;
constexpr int boxWidth = 48;
constexpr int boxHeight = 32;
// The meters are 13 pixels wide, so a pitch of 17 leaves 4 between neighbours. Four of them
// starting at x 606 end at 670, inside the meter wells, which run from 572 to 678.
constexpr int meterPitch = 17;
constexpr int meterCount = 4;
/** The console's four "USB PLAYER" input sources and four "RECORDER" outputs. */
constexpr int firstPlayerSource = 385;
// Meter i reads the first index plus i: 385 to 388 for the player and 368 to 371 for the recorder.
constexpr int firstRecorderOutput = 368;

constexpr juce::uint32 panelColour = 0xff2b2b2b;
constexpr juce::uint32 nowPlayingColour = 0xff4a90e2;
constexpr juce::uint32 titleColour = 0xff5f5f5f;
constexpr juce::uint32 boxColour = 0xff8e8e8e;
constexpr juce::uint32 digitColour = 0xfff25056;
constexpr juce::uint32 repeatOn = 0xffcbcbcb;
constexpr juce::uint32 repeatOff = 0xff8e8e8e;
constexpr float titlePoints = 24.0f;
constexpr float corner = 3.0f;

const juce::Rectangle<int> nowPlayingPanel{8, 8, 548, 44};
// The box ends at x 508 while the panel behind it runs on to 556. The strip between them holds the
// repeat key, placed at 512 with a width of 44.
const juce::Rectangle<int> nowPlayingBox{8, 8, 500, 44};
const juce::Rectangle<int> recorderPanel{564, 8, 520, 174};
const juce::Rectangle<int> recorderTitle{850, 148, 224, 28};
const juce::Rectangle<int> recorderMeterWell{572, 16, 106, 157};
const juce::Rectangle<int> recorderKeyStrip{564, 186, 520, 64};
const juce::Rectangle<int> playerPanel{564, 261, 520, 174};
const juce::Rectangle<int> playerTitle{850, 402, 224, 28};
const juce::Rectangle<int> playerMeterWell{572, 269, 106, 157};
const juce::Rectangle<int> playerKeyStrip{564, 438, 520, 64};
const juce::Rectangle<int> timeBarWell{564, 506, 520, 84};
/** Tape path and reels of the recorder; the player's lie playerMachineDrop lower. */
constexpr int tapePathX = 702;
constexpr int tapePathY = 138;
constexpr int leftReelX = 696;
constexpr int rightReelX = 776;
constexpr int reelY = 80;
// Added to every y of the recorder's machine to get the player's: reels at 80 + 254 = 334, tape
// path at 138 + 254 = 392. The reel repaint areas below hold the results as plain numbers, so they
// have to change along with this value.
constexpr int playerMachineDrop = 254;

// Left edges of the five counter cells. The steps are 26, 18, 26 and 18, so the wider gaps set the
// first cell and the two pairs after it apart. paintDigits indexes this array with the cell
// number, so it needs an entry for each cell of a clip::TimeDigits.
constexpr int digitX[5] = {745, 771, 789, 815, 833};
constexpr int recorderDigitY = 20;
constexpr int playerDigitY = 273;
// Slot 0 is for the sign; cell d of the remaining time goes to slot d + 1. That makes one entry
// more than the counter above it needs.
constexpr int remainingX[6] = {767, 779, 797, 809, 827, 839};
constexpr int remainingY = 307;
constexpr const char* digitFont = "font28_10H16_png";
constexpr const char* remainingFont = "font16_12H10_png";
constexpr const char* reelStrip = "wheelsH72_png";

const char* const channelLabels[] = {"2-CH", "4-CH"};
const char* const resolutionLabels[] = {"16 bit", "24 bit"};

// The caption may be null, as it is for the two step keys, which show just their image.
std::unique_ptr<gui_modules::ActionButton> makeKey(int w, const char* image, const char* caption)
{
    return std::make_unique<gui_modules::ActionButton>(w, keyHeight, resources::getImage(image), caption, true);
}

// The label brings the text alone. The rounded plate behind it is drawn by paint(), which lets the
// plate change colour without touching the label.
std::unique_ptr<gui_modules::TextLabel> makeBox()
{
    return std::make_unique<gui_modules::TextLabel>(boxWidth, boxHeight, 16.0f, juce::Colours::black, juce::String(),
                                                    juce::Justification::centred, 0);
}
} // namespace

// Each row gives a child, its x, y, width and height, and for the meters also a count and a pitch,
// so the four player meters start at 606, 623, 640 and 657. The panels and wells in the constants
// above use the same page coordinates, so moving a child usually means moving its background too.
// A new Child needs both a row here and a case in childAt().
constexpr Placement L::placements[L::childCount] = {
    {L::songList, 8, 56, 548, 534},
    {L::repeat, 512, 8, 44, 44},
    {L::play, 572, 446, keyWidth, keyHeight},
    {L::playerPause, 700, 446, keyWidth, keyHeight},
    {L::playerStop, 828, 446, keyWidth, keyHeight},
    {L::previous, 956, 446, stepKeyWidth, keyHeight},
    {L::next, 1020, 446, stepKeyWidth, keyHeight},
    {L::playerScale, 570, 272, 30, 173},
    {L::playerMeters, 606, 277, 13, 180, meterCount, meterPitch},
    {L::formatBox, 966, 279, boxWidth, boxHeight},
    {L::channelsBox, 1018, 279, boxWidth, boxHeight},
    {L::rateBox, 966, 315, boxWidth, boxHeight},
    {L::resolutionBox, 1018, 315, boxWidth, boxHeight},
    {L::timeBar, 572, 514, 504, 68},
    {L::rec, 572, 194, keyWidth, keyHeight},
    {L::recorderPause, 700, 194, keyWidth, keyHeight},
    {L::recorderStop, 828, 194, keyWidth, keyHeight},
    {L::newFile, 956, 194, keyWidth, keyHeight},
    {L::recorderScale, 570, 19, 30, 173},
    {L::recorderMeters, 606, 24, 13, 180, meterCount, meterPitch},
    {L::channelsSwitch, 964, 20, 108, 36},
    {L::resolutionSwitch, 964, 64, 108, 36},
    {L::fileName, 23, 24, 436, 28},
    {L::folder, 24, 8, 436, 20},
};

// The counter areas start at the first digit's position and have to enclose all that their time
// callback changes. The player's is 56 high rather than 32 because it also takes in the remaining
// time drawn at y 307.
const juce::Rectangle<int> UsbRecorder::recorderCounterArea{745, 20, 108, 32};
const juce::Rectangle<int> UsbRecorder::playerCounterArea{745, 273, 108, 56};
const juce::Rectangle<int> UsbRecorder::recorderIconArea{685, 10, 48, 48};
const juce::Rectangle<int> UsbRecorder::playerIconArea{685, 263, 48, 48};
// Covers both reels of one machine, the left starting at x 696 and the right at 776. A reel drawn
// outside this area would leave old pixels behind as it turns.
const juce::Rectangle<int> UsbRecorder::recorderReelArea{696, 80, 165, 85};
const juce::Rectangle<int> UsbRecorder::playerReelArea{696, 334, 165, 85};
// Encloses the four information boxes, which reach from 966, 279 to 1066, 347, so that their
// plates are redrawn together with their texts.
const juce::Rectangle<int> UsbRecorder::infoArea{966, 279, 104, 72};

// The player and the recorder must exist, as both are dereferenced here. The system configuration
// may be missing; hostSpeed is then null and followHostSpeed() leaves the recorder switches
// clickable.
UsbRecorder::Nodes UsbRecorder::Nodes::of(CaudioEngine& engine)
{
    return {*engine.player, *engine.recorder, engine.sysconfig != nullptr ? &engine.sysconfig->usbspdAct : nullptr,
            ae::MeterReadings(&engine)};
}

// The order matters: first the children, then their placement through childAt(), then the
// bindings. Some bindings run their callback at once, and those callbacks use the keys, labels and
// switches without testing for null.
UsbRecorder::UsbRecorder(const Nodes& nodes)
    : player(nodes.player), recorder(nodes.recorder), hostSpeed(nodes.hostSpeed)
{
    playList = std::make_unique<PlayList>(548, 534, player);
    addAndMakeVisible(*playList);

    repeatKey = std::make_unique<gui_modules::IconButton>(
        44, 44, resources::getImage("refreshX24Y24_png"), "REPEAT", gui_modules::IconButton::plainCaptionBelow,
        juce::Colour(repeatOn), juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(repeatOff));
    repeatKey->iconWidth = 28;
    repeatKey->iconHeight = 28;
    repeatKey->iconTop = 1;
    // The key works on the repeat parameter directly, which is why it has no listener and no
    // branch in buttonClicked().
    repeatKey->setParameter(&player.repeat);
    addAndMakeVisible(*repeatKey);

    playKey = makeKey(keyWidth, "playX24Y24_png3", "PLAY");
    playerPauseKey = makeKey(keyWidth, "pauseX24Y24_png3", "PAUSE");
    playerStopKey = makeKey(keyWidth, "stopX24Y24_png3", "STOP");
    previousKey = makeKey(stepKeyWidth, "prevX24Y24_png", nullptr);
    nextKey = makeKey(stepKeyWidth, "nextX24Y24_png", nullptr);
    for (auto* k : {playKey.get(), playerPauseKey.get(), playerStopKey.get(), previousKey.get(), nextKey.get()})
        addAndMakeVisible(*k);

    playerScale = std::make_unique<gui_modules::MeterScale>(30, 173, graphs::meters::level16, false);
    addAndMakeVisible(*playerScale);
    for (int i = 0; i < meterCount; ++i)
    {
        auto& m = playerMeters[(size_t) i];
        m = std::make_unique<gui_modules::Meter>(13, 180, graphs::meters::level16, graphs::meters::inputSource,
                                                 gui_modules::Meter::verticalMeter, nodes.meters);
        m->sourceIndex = firstPlayerSource + i;
        // The sides alternate 0, 1, 0, 1 across the four player meters, while the recorder meters
        // below all use side 0.
        m->side = (uint8_t) (i % 2);
        addAndMakeVisible(*m);
    }
    // The order in this array is format, channels, rate, resolution. childAt() and showInfo() both
    // rely on it.
    for (auto& box : infoBoxes)
    {
        box = makeBox();
        addAndMakeVisible(*box);
    }
    timeBar = std::make_unique<UsbTimeBar>(504, 68, player);
    addAndMakeVisible(*timeBar);

    recKey = makeKey(keyWidth, "recordX24Y24_png2", "REC");
    recorderPauseKey = makeKey(keyWidth, "pauseX24Y24_png3", "PAUSE");
    recorderStopKey = makeKey(keyWidth, "stopX24Y24_png3", "STOP");
    newFileKey = makeKey(keyWidth, "createItemX16Y16_png", "NEW|FILE");
    // These two start disabled and are then governed by showRecorderState(). If the first state
    // has no entry in the key rules, this setting stays in force.
    recorderStopKey->setEnabled(false);
    newFileKey->setEnabled(false);
    for (auto* k : {recKey.get(), recorderPauseKey.get(), recorderStopKey.get(), newFileKey.get()})
        addAndMakeVisible(*k);
    for (auto* k : {playKey.get(), playerPauseKey.get(), playerStopKey.get(), previousKey.get(), nextKey.get(),
                    recKey.get(), recorderPauseKey.get(), recorderStopKey.get(), newFileKey.get()})
        k->addListener(this);

    recorderScale = std::make_unique<gui_modules::MeterScale>(30, 173, graphs::meters::level16, false);
    addAndMakeVisible(*recorderScale);
    for (int i = 0; i < meterCount; ++i)
    {
        auto& m = recorderMeters[(size_t) i];
        m = std::make_unique<gui_modules::Meter>(13, 180, graphs::meters::level16, graphs::meters::outputSignal,
                                                 gui_modules::Meter::verticalMeter, nodes.meters);
        m->sourceIndex = firstRecorderOutput + i;
        m->side = 0;
        addAndMakeVisible(*m);
    }
    // Both switches are handed their recorder parameter, so their clicks do not pass through
    // buttonClicked() either. followHostSpeed() decides whether they take clicks at all.
    channelsSwitch = std::make_unique<gui_modules::MultiSwitch>(108, 36, gui_modules::MultiSwitch::rowOf2,
                                                                &recorder.channels, channelLabels, false);
    resolutionSwitch = std::make_unique<gui_modules::MultiSwitch>(108, 36, gui_modules::MultiSwitch::rowOf2,
                                                                  &recorder.resolution, resolutionLabels, false);
    addAndMakeVisible(*channelsSwitch);
    addAndMakeVisible(*resolutionSwitch);

    fileNameLabel = std::make_unique<gui_modules::TextLabel>(436, 28, 24.0f, juce::Colours::black, juce::String(),
                                                             juce::Justification::centredLeft, 0);
    folderLabel = std::make_unique<gui_modules::TextLabel>(436, 20, 16.0f, juce::Colours::black, juce::String(),
                                                           juce::Justification::centredLeft, 0);
    addAndMakeVisible(*fileNameLabel);
    addAndMakeVisible(*folderLabel);

    // The page has no size of its own until setSize() at the end, so the constants are passed in.
    // The lambda finds each child by row and repeat number, so a child that was not built yet
    // would come back as null.
    gui_modules::place(L::placements, width, height, [this](int child, int n) { return childAt(child, n); });
    // An opaque component has to cover its whole area itself, because JUCE does not draw what lies
    // behind it. paint() does so by filling everything with black first.
    setOpaque(true);

    // The states, the step keys, the boxes and the switches show at once; the file line too, so that a page
    // without a connection shows the hint rather than nothing.
    bindings.bind(playerStateTag, &player.actstate, [this] { showPlayerState(); });
    bindings.bind(recorderStateTag, &recorder.actstate, [this] { showRecorderState(); });
    bindings.bind(updatedTag, &player.updated, [this] { showStepKeys(); });
    bindings.bind(infoTag, {&player.format, &player.channels, &player.resolution, &player.rate},
                  [this] { showInfo(); });
    bindings.bind(hostSpeedTag, hostSpeed, [this] { followHostSpeed(); });
    // The quiet bindings wait for a change. Until then the counters draw their value-initialised
    // cells and the reels stand at their starting frames; the file line is already filled by the
    // other bindings.
    bindings.bindQuietly(positionTag, {&player.pos, &player.total}, [this] { showPlayerTime(); });
    bindings.bindQuietly(playlistTag, &player.actlist, [this] { showFile(); });
    bindings.bindQuietly(recorderTimeTag, &recorder.time, [this] { showRecorderTime(); });
    bindings.bindQuietly(meterTickTag, nodes.meters.tick(), [this] { turnReels(); });
    // The active file drives both displays: showInfo() blanks the boxes when there is none, and
    // showFile() works out the name and folder.
    bindings.bind(fileTag, &player.actfile,
                  [this]
                  {
                      showInfo();
                      showFile();
                  });
    setSize(width, height);
}

UsbRecorder::~UsbRecorder()
{
    bindings.unbindAll();
    // The same nine keys that the constructor registered; a key added to one list belongs in the
    // other as well.
    for (auto* k : {playKey.get(), playerPauseKey.get(), playerStopKey.get(), previousKey.get(), nextKey.get(),
                    recKey.get(), recorderPauseKey.get(), recorderStopKey.get(), newFileKey.get()})
        k->removeListener(this);
}

// Only the two meter rows look at n, and they return null outside 0 to 3; other children ignore
// it. The page keeps ownership of what is returned. The typed accessors in the header dereference
// the result unchecked, so they need a child of the matching type.
juce::Component* UsbRecorder::childAt(int child, int n)
{
    switch (child)
    {
        case L::songList:
            return playList.get();
        case L::repeat:
            return repeatKey.get();
        case L::play:
            return playKey.get();
        case L::playerPause:
            return playerPauseKey.get();
        case L::playerStop:
            return playerStopKey.get();
        case L::previous:
            return previousKey.get();
        case L::next:
            return nextKey.get();
        case L::playerScale:
            return playerScale.get();
        case L::playerMeters:
            return n >= 0 && n < meterCount ? playerMeters[(size_t) n].get() : nullptr;
        case L::formatBox:
            return infoBoxes[0].get();
        case L::channelsBox:
            return infoBoxes[1].get();
        case L::rateBox:
            return infoBoxes[2].get();
        case L::resolutionBox:
            return infoBoxes[3].get();
        case L::timeBar:
            return timeBar.get();
        case L::rec:
            return recKey.get();
        case L::recorderPause:
            return recorderPauseKey.get();
        case L::recorderStop:
            return recorderStopKey.get();
        case L::newFile:
            return newFileKey.get();
        case L::recorderScale:
            return recorderScale.get();
        case L::recorderMeters:
            return n >= 0 && n < meterCount ? recorderMeters[(size_t) n].get() : nullptr;
        case L::channelsSwitch:
            return channelsSwitch.get();
        case L::resolutionSwitch:
            return resolutionSwitch.get();
        case L::fileName:
            return fileNameLabel.get();
        case L::folder:
            return folderLabel.get();
        default:
            return nullptr;
    }
}

// Clicks only write parameters. No key is enabled or disabled here: that happens when actstate
// changes and the bindings call showPlayerState() or showRecorderState().
void UsbRecorder::buttonClicked(juce::Button* button)
{
    using namespace usbrec;
    const auto write = [](ncl::Cpar& par, int index) { par.setIndex(index, ncl::noForce, ncl::editorSource); };
    const int recorderState = recorder.actstate.getIndex();
    if (button == playKey.get())
    {
        // The index is written before the action, so it is already in place when the play action
        // goes out. The browse index is raised by one: the entry at 0 is written as 1.
        write(player.actionidx, player.browseIndex.getIndex() + 1);
        write(player.action, playerActionPlay);
    }
    else if (button == playerPauseKey.get())
        write(player.action, playerActionPause);
    else if (button == playerStopKey.get())
        write(player.action, playerActionStop);
    else if (button == previousKey.get())
        write(player.action, playerActionPrev);
    else if (button == nextKey.get())
        write(player.action, playerActionNext);
    else if (button == recKey.get())
    {
        // The state is tested at the moment of the click, in addition to the enabling done by
        // showRecorderState(). New File gets the same treatment below, whereas Pause and Stop rely
        // on their enabled state alone.
        if (recordAllowed(recorderState))
            write(recorder.action, recorderActionRec);
    }
    else if (button == recorderPauseKey.get())
        write(recorder.action, recorderActionPause);
    else if (button == recorderStopKey.get())
        write(recorder.action, recorderActionStop);
    else if (button == newFileKey.get() && newFileAllowed(recorderState))
        write(recorder.action, recorderActionNewFile);
}

void UsbRecorder::showPlayerState()
{
    // A state without an entry in the rules gives no result, and the keys then stay as they were.
    // Play is not touched here, and the step keys follow the song count in showStepKeys().
    if (const auto keys = usbrec::playerKeys(player.actstate.getIndex()))
    {
        playerPauseKey->setEnabled(keys->pause);
        playerStopKey->setEnabled(keys->stop);
    }
    repaint(playerIconArea);
}

void UsbRecorder::showRecorderState()
{
    if (const auto keys = usbrec::recorderKeys(recorder.actstate.getIndex()))
    {
        recKey->setEnabled(keys->rec);
        recorderPauseKey->setEnabled(keys->pause);
        recorderStopKey->setEnabled(keys->stop);
        newFileKey->setEnabled(keys->newFile);
    }
    // Outside the condition on purpose: paint() picks the icon from the state itself, so it must
    // be redrawn even when the key rules have nothing for that state.
    repaint(recorderIconArea);
}

void UsbRecorder::showStepKeys()
{
    const bool enabled = usbrec::stepKeysEnabled((int) player.getSongCount());
    previousKey->setEnabled(enabled);
    nextKey->setEnabled(enabled);
    // The hint in place of the folder goes once the console has songs, and comes back when it has none.
    showFile();
    repaint();
}

void UsbRecorder::showPlayerTime()
{
    // The cells are worked out once per change and kept, so a repaint for any other reason, such
    // as a turning reel, merely draws them.
    playerCells = clip::timeDisplay(player.pos.getValue(), player.total.getValue());
    repaint(playerCounterArea);
}

void UsbRecorder::showRecorderTime()
{
    // The cast drops the fraction, so 61.9 is shown as 61.
    recorderCells = clip::timeDigits((int) recorder.time.getValue());
    repaint(recorderCounterArea);
}

// The result depends on both the active file and the number of songs, so it is called when either
// the file, the active list or the updated parameter changes. The texts are held as UTF-8 bytes
// and need fromUTF8 to keep accented characters intact.
void UsbRecorder::showFile()
{
    const auto shown = usbrec::fileDisplay(ncl::copiedText(&player.actfile), (int) player.getSongCount());
    fileNameLabel->setText(juce::String::fromUTF8(shown.name.c_str()), juce::dontSendNotification);
    folderLabel->setText(juce::String::fromUTF8(shown.folder.c_str()), juce::dontSendNotification);
}

void UsbRecorder::showInfo()
{
    // Without an active file all four boxes are emptied, whatever values the parameters still
    // hold.
    const bool hasFile = player.actfile.isOn();
    const auto set = [hasFile](gui_modules::TextLabel& box, const char* text)
    { box.setText(hasFile ? juce::String(text) : juce::String(), juce::dontSendNotification); };
    set(*infoBoxes[0], player.format.getText(false));
    set(*infoBoxes[1], player.channels.getText(true));
    set(*infoBoxes[2], player.rate.getText(true));
    set(*infoBoxes[3], player.resolution.getText(true));
    // Setting the texts is not enough: the plates belong to paint(), and the rate plate may have
    // to change colour.
    repaint(infoArea);
}

bool UsbRecorder::rateBoxWarns() const
{
    // Without an engine driver the comparison uses 48000. The rate is read anew on each call, so
    // paint() judges by the value of that moment.
    const float consoleRate = audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : 48000.0f;
    return clip::rateMismatch(player.actfile.isOn(), player.rate.getIndex(), consoleRate);
}

void UsbRecorder::followHostSpeed()
{
    // "FS" (step 0) is too slow to record: the switches keep showing their values but take no clicks.
    const bool highSpeed = hostSpeed == nullptr || hostSpeed->isOn();
    for (auto* s : {channelsSwitch.get(), resolutionSwitch.get()})
        s->setInterceptsMouseClicks(highSpeed, highSpeed);
}

// Runs once per meter tick. The two machines advance independently, one step each and only in a
// state where their reels turn, and each repaints its own area alone.
void UsbRecorder::turnReels()
{
    if (usbrec::recorderReelsTurn(recorder.actstate.getIndex()))
    {
        recorderReel = clip::nextReel(recorderReel);
        repaint(recorderReelArea);
    }
    if (usbrec::playerReelsTurn(player.actstate.getIndex()))
    {
        playerReel = clip::nextReel(playerReel);
        repaint(playerReelArea);
    }
}

// Each cell is a frame number in the digit strip, not a character. The cells are drawn in the
// current colour, so the caller sets it first.
void UsbRecorder::paintDigits(juce::Graphics& g, const clip::TimeDigits& digits, int y) const
{
    for (size_t d = 0; d < digits.size(); ++d)
        g.drawImageAt(resources::getFrame(digitFont, digits[d]), digitX[d], y, true);
}

// Draws either machine: top is 0 for the recorder and playerMachineDrop for the player. One reel
// position yields both frames, with rightLead setting the right reel apart from the left. The tape
// path comes first so that the reels lie over it where they meet.
void UsbRecorder::paintMachine(juce::Graphics& g, int top, int reel, int rightLead) const
{
    g.drawImageAt(resources::getImage("tapepath_png"), tapePathX, tapePathY + top);
    const auto frames = clip::reelFramesOf(reel, rightLead);
    g.drawImageAt(resources::getFrame(reelStrip, frames[0]), leftReelX, reelY + top);
    g.drawImageAt(resources::getFrame(reelStrip, frames[1]), rightReelX, reelY + top);
}

// Paints from back to front: black, panels, wells, machines, icons and digits, then the box
// plates. JUCE draws the child components afterwards, on top. A partial repaint still runs all of
// this, but clipped to the area asked for.
void UsbRecorder::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(panelColour));
    g.fillRect(nowPlayingPanel);
    g.fillRect(recorderPanel);
    g.setColour(juce::Colour(nowPlayingColour));
    g.fillRoundedRectangle(nowPlayingBox.toFloat(), corner);

    const juce::Font titleFont("Arial", titlePoints, juce::Font::plain);
    // Set once for both titles; the drawing between them changes the colour but not the font.
    g.setFont(titleFont);
    g.setColour(juce::Colour(titleColour));
    g.drawText("4-TRACK RECORDER", recorderTitle, juce::Justification::centredRight, true);
    g.setColour(gui_modules::paletteColour(gui_modules::grey1));
    g.fillRect(recorderMeterWell);
    g.setColour(juce::Colour(panelColour));
    g.fillRect(recorderKeyStrip);
    paintMachine(g, 0, recorderReel, usbrec::recorderReelLead);

    g.setColour(juce::Colour(panelColour));
    g.fillRect(playerPanel);
    g.setColour(juce::Colour(titleColour));
    g.drawText("4-TRACK PLAYER", playerTitle, juce::Justification::centredRight, true);
    g.setColour(gui_modules::paletteColour(gui_modules::grey1));
    g.fillRect(playerMeterWell);
    g.setColour(juce::Colour(panelColour));
    g.fillRect(playerKeyStrip);
    paintMachine(g, playerMachineDrop, playerReel, clip::playerReelLead);
    g.setColour(juce::Colour(panelColour));
    g.fillRect(timeBarWell);

    if (const auto icon = usbrec::recorderStatusIcon(recorder.actstate.getIndex()); icon.image != nullptr)
    {
        // With the last argument of drawImageAt true, JUCE uses the image as a mask and fills it
        // with the current colour. The colour therefore has to be set before the icon, and set
        // again for the digits after it.
        g.setColour(juce::Colour(icon.colour));
        g.drawImageAt(resources::getImage(icon.image), recorderIconArea.getX(), recorderIconArea.getY(), true);
    }
    g.setColour(juce::Colour(digitColour));
    paintDigits(g, recorderCells, recorderDigitY);

    if (const auto icon = usbrec::playerStatusIcon(player.actstate.getIndex()); icon.image != nullptr)
    {
        g.setColour(juce::Colour(icon.colour));
        g.drawImageAt(resources::getImage(icon.image), playerIconArea.getX(), playerIconArea.getY(), true);
    }
    g.setColour(juce::Colour(digitColour));
    paintDigits(g, playerCells.elapsed, playerDigitY);
    // The sign is a frame of the same strip as the digits and takes slot 0, so the loop below
    // starts at slot 1.
    g.drawImageAt(resources::getFrame(remainingFont, playerCells.sign), remainingX[0], remainingY, true);
    for (size_t d = 0; d < playerCells.remaining.size(); ++d)
        g.drawImageAt(resources::getFrame(remainingFont, playerCells.remaining[d]), remainingX[d + 1], remainingY,
                      true);

    const bool warn = rateBoxWarns();
    for (int child : {L::formatBox, L::channelsBox, L::rateBox, L::resolutionBox})
    {
        // Takes the bounds from the same rows that placed the labels, so plate and text cannot
        // drift apart. The pointer is used unchecked, which holds as long as these four children
        // keep their rows.
        const auto* row = gui_modules::placementOf(L::placements, child);
        // Only the rate box can turn to the digits' red, and only while its file's rate differs
        // from the console's.
        g.setColour(juce::Colour(child == L::rateBox && warn ? digitColour : boxColour));
        g.fillRoundedRectangle(row->boundsOf(0, width, height).toFloat(), corner);
    }
}
