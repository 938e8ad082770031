// The CLIP tab page: transport keys, reels, time digits, gain and format boxes over the local audio preview.
#include "library/pages/LibClip.h"

#include "ae/CaudioEngine.h"
#include "ae/Caudioplayer.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "driver/CaudioEngineDriver.h"
#include "library/FileTypes.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"

namespace
{
using gui_modules::Placement;
using Layout = LibClip::Layout;

constexpr int keySize = 48;
constexpr int boxWidth = 48;
constexpr int boxHeight = 32;
constexpr int previewTop = 180;
constexpr int previewHeight = 124;

constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 machineColour = 0xff2b2b2b;
constexpr juce::uint32 captionColour = 0xff5f5f5f;
constexpr juce::uint32 digitColour = 0xfff25056;
constexpr juce::uint32 amber = 0xfffac536;
constexpr float captionPoints = 24.0f;
constexpr float boxPoints = 18.0f;
constexpr float boxCorner = 3.0f;
// The same floor limits the gain parameter and the conversion from the transport's gain at
// construction, so both agree on the bottom of the scale.
constexpr float lowestGain = -60.0f;

const juce::Rectangle<int> machineArea{0, 0, 608, 173};
const juce::Rectangle<int> captionArea{290, 80, 220, 28};
const juce::Rectangle<int> meterPanel{8, 8, 106, 157};
const juce::Rectangle<int> keyPanel{328, 106, 184, 64};
const juce::Point<int> tapePath{138, 131};
const juce::Point<int> leftReel{132, 73};
const juce::Point<int> rightReel{212, 73};
const juce::Rectangle<int> stateIcon{121, 2, 48, 48};
// A tick repaints only this rectangle, so both reels must lie inside it. The left reel at 132, 73
// starts 6 pixels in from its corner at 126, 67.
const juce::Rectangle<int> reelArea{126, 67, 165, 85};
// refreshTime repaints only this rectangle. A digit moved outside it in the two tables below would
// keep showing its old value.
const juce::Rectangle<int> timeArea{178, 10, 108, 56};
// The steps are 26, 18, 26 and 18 pixels, so the five digits read as groups of one, two and two.
constexpr int elapsedX[5] = {181, 207, 225, 251, 269};
constexpr int elapsedY = 12;
// Entry 0 is the place of the sign. The digits start at entry 1, which is why paintDigits adds one
// to the digit number.
constexpr int remainingX[6] = {203, 215, 233, 245, 263, 275};
constexpr int remainingY = 46;

constexpr const char* elapsedFont = "font28_10H16_png";
constexpr const char* remainingFont = "font16_12H10_png";
constexpr const char* reelStrip = "wheelsH72_png";

/** PLAY, PAUSE, STOP: caption and picture. */
struct KeySpec
{
    const char* caption;
    const char* image;
};
// The order must match Layout's play, pause and stop: the constructor fills keys by this index,
// and paint picks the state picture from the same table.
constexpr KeySpec keySpecs[3] = {
    {"PLAY", "playX24Y24_png3"}, {"PAUSE", "pauseX24Y24_png3"}, {"STOP", "stopX24Y24_png3"}};

enum Tag : int
{
    stateTag,
    gainTag,
    timeTag,
    tickTag,
    consoleFileTag
};
} // namespace

// The keys stand 58 pixels apart, which leaves 10 between them. The four boxes form a grid of two
// by two. The preview gives no width of its own and stretches with the page.
constexpr Placement Layout::placements[Layout::childCount] = {
    {Layout::play, 338, 114, keySize, keySize, 1},
    {Layout::pause, 396, 114, keySize, keySize},
    {Layout::stop, 454, 114, keySize, keySize},
    {Layout::gain, 300, 8, 100, 36},
    {Layout::format, 410, 8, boxWidth, boxHeight},
    {Layout::channels, 462, 8, boxWidth, boxHeight},
    {Layout::rate, 410, 44, boxWidth, boxHeight},
    {Layout::bits, 462, 44, boxWidth, boxHeight},
    {Layout::preview, 0, previewTop, 0, previewHeight, 1, 0, 0, Placement::stretchWidth},
};

// The preview comes first, because the gain start value is read from its transport and the bound
// callbacks use it. actState and consolePlayer stay null when their engine is absent, so later
// uses have to allow for that.
LibClip::LibClip(int width, int height, FileBrowser* browserIn)
    : LibraryTabPage("CLIP", width, height), browser(browserIn),
      actState(CcontrolEngine::getLocal() != nullptr ? CcontrolEngine::getLocal()->localState->activeState : nullptr),
      consolePlayer(audioEngine != nullptr ? audioEngine->player : nullptr)
{
    preview = std::make_unique<AudioPlayer>(actState);
    addAndMakeVisible(*preview);
    for (size_t k = 0; k < keys.size(); ++k)
    {
        keys[k] = std::make_unique<gui_modules::IconButton>(
            keySize, keySize, resources::getImage(keySpecs[k].image), keySpecs[k].caption,
            gui_modules::IconButton::captionBesideSquare, juce::Colour(keyOn),
            juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOff));
        keys[k]->addListener(this);
        addAndMakeVisible(*keys[k]);
    }
    // Nothing is loaded yet. PLAY becomes available through loadSelected, or through followState
    // once clipLength is above zero.
    getPlay().setEnabled(false);
    for (auto& box : boxes)
    {
        box = std::make_unique<gui_modules::TextLabel>(boxWidth, boxHeight, boxPoints, juce::Colours::black,
                                                       juce::String(), juce::Justification::centred, 0);
        addAndMakeVisible(*box);
    }
    gain.defineLin("gain", "GAIN", ncl::unitDb, lowestGain, 0.0f, 0.1f, "%.1f", 0.0f);
    // The knob takes over the gain the transport already has, and this happens before the binding
    // below, which works in the other direction, from decibels to gain.
    gain.setValue(clip::decibelsOfGain(preview->getTransport().getGain(), lowestGain), ncl::noForce, ncl::editorSource);
    gainEncoder = std::make_unique<gui_modules::Encoder>(100, 36, gui_modules::Encoder::fromLeft, &gain);
    gainEncoder->setValueColour(amber);
    addAndMakeVisible(*gainEncoder);

    bindings.bind(gainTag, &gain, [this] { preview->getTransport().setGain(clip::gainOfDecibels(gain.getValue())); });
    if (consolePlayer != nullptr)
    {
        // The binding stands in every library mode. refreshTime decides whether the console's
        // player or the preview is shown, so outside MIXER mode a console change does not reach
        // the digits.
        bindings.bind(timeTag, {&consolePlayer->pos, &consolePlayer->total}, [this] { refreshTime(); });
        bindings.bind(consoleFileTag, {&consolePlayer->actfile, &consolePlayer->rate}, [this] { followConsoleRate(); });
    }
    bindings.bind(stateTag, actState, [this] { followState(); });
    // followTick is called directly so that the tick is bound from the start, whatever the state
    // is. If it is already bound for this state, the call returns at once.
    followTick();
    refreshTime();
    // The base class took the size before the children were made.
    setSize(width, height);
    // JUCE calls resized only when the size really changes. The base class already holds this
    // size, so without the direct call the children would stay unplaced.
    resized();
}

// The callbacks capture this page, so they are detached before any member goes away.
LibClip::~LibClip()
{
    bindings.unbindAll();
}

// Maps a Layout child to its component, which the page keeps owning. The offsets rely on the enum
// order: stop gives keys[2], and rate minus format gives boxes[2], the same place as rateBox. An
// unknown child gives null.
juce::Component* LibClip::childAt(int child, int n)
{
    switch (child)
    {
        case Layout::play:
        case Layout::pause:
        case Layout::stop:
            return keys[(size_t) (child - Layout::play + n)].get();
        case Layout::gain:
            return gainEncoder.get();
        case Layout::format:
        case Layout::channels:
        case Layout::rate:
        case Layout::bits:
            return boxes[(size_t) (child - Layout::format)].get();
        case Layout::preview:
            return preview.get();
        default:
            return nullptr;
    }
}

void LibClip::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(), [this](int c, int n) { return childAt(c, n); });
}

void LibClip::setSelection(FileListEntry*, ce::LibraryEntry*, const char* path)
{
    // The path is only remembered here, and loadSelected opens it later. A null path becomes
    // empty, since a std::string must not be assigned from a null pointer.
    selectedPath = path != nullptr ? path : "";
}

void LibClip::loadSelected()
{
    const juce::String path = juce::String::fromUTF8(selectedPath.c_str());
    // A relative or empty path names no file the preview could open.
    const juce::URL url = juce::File::isAbsolutePath(path) ? juce::URL(juce::File(path)) : juce::URL();
    // The path test comes first, so for an empty or relative path the preview is not asked to open
    // anything.
    const bool opened = juce::File::isAbsolutePath(path) && preview->openPreviewFile(url);
    if (opened)
    {
        preview->setCurrentFile(url);
        preview->getZoomSlider().setValue(0.0, juce::dontSendNotification);
        preview->getThumbnail().showFile(url);
        setKeys(true, false, false);
        // The cast drops the fraction, so a clip of 12.9 seconds counts as 12. The time display
        // and the PLAY key work with this whole number.
        clipLength = (int) preview->getTransport().getLengthInSeconds();
    }
    else
    {
        preview->forgetFileProperties();
        setKeys(false, false, false);
        clipLength = 0;
    }
    // The labels are made after the file was opened or its properties forgotten, because they are
    // built from what the preview reports at this moment.
    const auto labels =
        clip::formatLabels(opened, preview->getSampleRate(), preview->getChannelCount(), preview->getBitsPerSample());
    // The order must follow Box, as the loop below pairs texts and boxes by index.
    const std::array<const std::string*, boxCount> texts = {&labels.format, &labels.channels, &labels.rate,
                                                            &labels.bits};
    for (size_t b = 0; b < boxes.size(); ++b)
        boxes[b]->setText(juce::String::fromUTF8(texts[b]->c_str()), juce::dontSendNotification);
    refreshTime();
}

int LibClip::state() const
{
    // Stop is handed over as the fallback, since actState is null without a local engine.
    return ncl::indexOf(actState, clip::previewStop);
}

void LibClip::writeState(int newState)
{
    if (actState != nullptr)
        actState->setIndex(newState, ncl::noForce, ncl::editorSource);
}

void LibClip::setKeys(bool play, bool pause, bool stop)
{
    getPlay().setEnabled(play);
    getPause().setEnabled(pause);
    getStop().setEnabled(stop);
}

// The keys do not touch the transport. The written state comes back through the stateTag binding
// to followState, which does the work. PLAY and STOP first set the console player's libnext to 0,
// while PAUSE leaves it alone.
void LibClip::buttonClicked(juce::Button* button)
{
    const bool stopsConsoleLink = button == &getPlay() || button == &getStop();
    if (stopsConsoleLink && consolePlayer != nullptr)
        consolePlayer->libnext.setIndex(0, ncl::noForce, ncl::editorSource);
    if (button == &getPlay())
        writeState(clip::previewPlay);
    else if (button == &getPause())
        writeState(clip::previewPause);
    else if (button == &getStop())
        writeState(clip::previewStop);
}

// Brings keys, transport, state picture, tick and time in line with the state. Going from play to
// pause, for example, enables PLAY and STOP, halts the transport where it is and moves the tick to
// the binding that runs only while the page shows.
void LibClip::followState()
{
    auto& transport = preview->getTransport();
    switch (state())
    {
        case clip::previewStop:
            setKeys(clipLength > 0, false, false);
            transport.stop();
            // Only stop rewinds. Pause leaves the position, so the next PLAY goes on from there.
            transport.setPosition(0.0);
            break;
        case clip::previewPlay:
            setKeys(false, true, true);
            transport.start();
            break;
        case clip::previewPause:
            setKeys(true, false, true);
            transport.stop();
            break;
        default:
            break;
    }
    preview->getThumbnail().updateTimer();
    repaint(stateIcon);
    followTick();
    refreshTime();
}

void LibClip::followTick()
{
    // Playing, the reels count every tick, shown or not, so that they stand where they would when the page shows.
    // Otherwise the tick only refreshes what the page shows, which it does the moment it is shown.
    const bool turning = state() == clip::previewPlay;
    // The second test matters on the first call: reelsTurning starts false and may already equal
    // turning although no tick is bound yet. Later, a change between stop and pause keeps the
    // binding as it is.
    if (turning == reelsTurning && bindings.nodeOf(tickTag) != nullptr)
        return;
    reelsTurning = turning;
    if (turning)
        bindings.bindQuietly(tickTag, strips::localTick(), [this] { tick(); });
    else
        bindings.bindWhileShowing(tickTag, *this, strips::localTick(), [this] { tick(); });
}

void LibClip::refreshTime()
{
    // Without a console player the preview's position and length are used even in MIXER mode.
    const bool mixer = libraryMode().getIndex() == libraryModeMixer && consolePlayer != nullptr;
    const double elapsed = mixer ? consolePlayer->pos.getValue() : preview->getTransport().getCurrentPosition();
    const double total = mixer ? consolePlayer->total.getValue() : (double) clipLength;
    const auto shown = clip::timeDisplay(elapsed, total);
    // Painted from the cached digits: the 100 ms refresh repaints only when a digit changed.
    if (shown.elapsed == time.elapsed && shown.sign == time.sign && shown.remaining == time.remaining)
        return;
    time = shown;
    repaint(timeArea);
}

void LibClip::tick()
{
    if (state() == clip::previewPlay)
    {
        reel = clip::nextReel(reel);
        repaint(reelArea);
    }
    // The driver's sample rate is a plain atomic value with no binding here, so a change of it is
    // noticed by asking again on a tick.
    followConsoleRate();
    refreshTime();
}

// Compares the rate of the console player's file with the driver's, taking 48000 when there is no
// driver. The result is cached, so the rate box is repainted only when the warning comes or goes.
void LibClip::followConsoleRate()
{
    if (consolePlayer == nullptr)
        return;
    const float fs = audioEngineDriver != nullptr ? audioEngineDriver->sampleRate.load() : 48000.0f;
    const bool warn =
        clip::rateMismatch(!ncl::copiedText(&consolePlayer->actfile).empty(), consolePlayer->rate.getIndex(), fs);
    if (warn == rateWarning)
        return;
    rateWarning = warn;
    if (auto* box = childAt(Layout::rate))
        repaint(box->getBounds());
}

void LibClip::paintDigits(juce::Graphics& g) const
{
    // The last argument of drawImageAt makes JUCE use the picture as a mask for the current
    // colour, so the colour has to be set first. Each cached digit serves directly as the frame
    // number in its font strip.
    g.setColour(juce::Colour(digitColour));
    for (size_t d = 0; d < time.elapsed.size(); ++d)
        g.drawImageAt(resources::getFrame(elapsedFont, time.elapsed[d]), elapsedX[d], elapsedY, true);
    g.drawImageAt(resources::getFrame(remainingFont, time.sign), remainingX[0], remainingY, true);
    for (size_t d = 0; d < time.remaining.size(); ++d)
        g.drawImageAt(resources::getFrame(remainingFont, time.remaining[d]), remainingX[d + 1], remainingY, true);
}

void LibClip::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black);
    g.setColour(juce::Colour(machineColour));
    g.fillRect(machineArea);

    g.setColour(juce::Colour(captionColour));
    g.setFont(juce::Font("Arial", captionPoints, juce::Font::plain));
    g.drawText("4-TRACK PLAYER", captionArea, juce::Justification::centredRight, true);

    g.setColour(juce::Colours::black);
    g.fillRect(meterPanel);
    g.fillRect(keyPanel);

    g.drawImageAt(resources::getImage("tapepath_png"), tapePath.x, tapePath.y);
    // One counter drives both reels; it is split here into a frame number for each.
    const auto frames = clip::reelFramesOf(reel);
    g.drawImageAt(resources::getFrame(reelStrip, frames[0]), leftReel.x, leftReel.y);
    g.drawImageAt(resources::getFrame(reelStrip, frames[1]), rightReel.x, rightReel.y);

    const int s = state();
    // The range check protects the table index below. Stop takes entry 2 and the others s - 1,
    // which fits the table only while play is 1 and pause is 2.
    if (s >= clip::previewStop && s <= clip::previewPause)
    {
        g.setColour(juce::Colour(s == clip::previewStop ? stateStopColour : statePlayColour));
        g.drawImageAt(resources::getImage(keySpecs[s == clip::previewStop ? 2 : s - 1].image), stateIcon.getX(),
                      stateIcon.getY(), true);
    }

    paintDigits(g);

    // The page paints the box backgrounds itself. JUCE draws children after their parent, so the
    // label texts land on top, and a rate warning needs only a repaint of the page under that box.
    for (int b = 0; b < boxCount; ++b)
    {
        const auto* box = boxes[(size_t) b].get();
        const bool warn = b == rateBox && rateWarning;
        g.setColour(juce::Colour(warn ? warningColour : boxColour));
        g.fillRoundedRectangle(box->getBounds().toFloat(), boxCorner);
    }
}
