// The channel editor's input page.
#include "views/InputView.h"

#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchfilter.h"
#include "ae/Cchinput.h"
#include "ae/Cchsend.h"
#include "ae/Cio.h"
#include "ae/Cmtxdirect.h"
#include "ae/Coutdly.h"
#include "ae/Csource.h"
#include "ae/MeterReadings.h"
#include "ae/SourceLookup.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/GesturePreferences.h"
#include "gui_modules/Palette.h"
#include "resources/ImageCatalogue.h"
#include "strips/StripNodes.h"
#include "views/ChannelViews.h"
#include "views/DelayBlock.h"
#include "views/SetupMixAssignSelect.h"

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = InputView::Layout;

// The meters and their scale stand where a stereo input puts them; the meter layout moves them for a mono one.
constexpr Placement L::placements[L::childCount] = {
    {channelInputCaption, 2, 6, 340, 36},
    {mainTile, 28, 132, SourceBox::size, SourceBox::size},
    {altTile, 202, 132, SourceBox::size, SourceBox::size},
    {mainArea, 28, 132, SourceBox::size, SourceBox::size},
    {altArea, 202, 132, SourceBox::size, SourceBox::size},
    {sourceSwitch, 92, 56, 156, 36},
    {inputSelectCaption, 175, 279, 167, 36},
    {autoSwitch, 202, 340, 112, 72},
    {gain, 30, 260, 56, 160},
    {phantom, 96, 280, 48, 88},
    {aesLabel, 96, 260, 48, 16},
    {trimBalance, 356, 56, 276, 366},
    {trimCaption, 348, 6, 420, 36},
    {meterScale, 662, 58, 30, 264},
    {meterLeft, 700, 62, 13, 256},
    {meterRight, 718, 62, 13, 256},
    {inCaption, 700, 320, 32, 16},
    {stereoCaption, 700, 320, 32, 16},
    {mono, 640, 348, 56, 64},
    {invert, 704, 348, 56, 64},
    {filterKey, 774, 6, 256, 36},
    {lowCut, 788, 60, 64, 64},
    {highCut, 866, 60, 64, 64},
    {filterTool, 944, 60, 64, 64},
    {delayCaption, 774, 136, 256, 36},
    {delaySwitch, 928, 360, 64, 64},
    {delayFader, 824, 188, 64, 236},
    {unitSwitch, 912, 188, 96, 160},
    {scaleLabels, 780, 187, 40, 24, delaytexts::scaleLabelCount, 0, 42},
    {channelCaption, 64, 54, 214, 16},
    {auxCaption, 64, 166, 214, 16},
    {busCaption, 64, 206, 214, 16},
    {mainCaption, 64, 264, 144, 16},
    {channelDots1, 100, sendDotRowY(0), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots2, 100, sendDotRowY(1), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots3, 100, sendDotRowY(2), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots4, 100, sendDotRowY(3), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {channelDots5, 100, sendDotRowY(4), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {auxDots, 100, sendDotRowY(5), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {busDots1, 100, sendDotRowY(6), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {busDots2, 100, sendDotRowY(7), SetupViewSendDot::size, SetupViewSendDot::size, 8, sendDotPitch, 0},
    {mainDots, 100, sendDotRowY(8), SetupViewSendDot::size, SetupViewSendDot::size, 4, sendDotPitch, 0},
    {feedArea, 64, 48, 214, 264},
    {enableCaption, 784, 60, 120, 36},
    {directSwitch, 860, 60, 44, 36},
    {directLevel, 822, 112, 64, 298},
    {directScale, 793, 113, 30, 298},
    {directInvert, 936, 348, 56, 64},
    {directTiles, 924, 64, MtxDirectSource::width, MtxDirectSource::height, InputView::directTileCount, 0, 68},
    {overlay, 0, 0, 0, 0, 1, 0, 0, Placement::stretchWidth | Placement::stretchHeight},
};

namespace
{
// Slots of the binding set. rebind uses the same tags again for the next selected strip, and
// nodeOf, parameterOf and unbind find a binding by its tag alone, so two bindings that live at the
// same time need different values.
enum Tag : int
{
    selectionTag = 0,
    popupTag = 1,
    delayTag = 2,
    mainSourceTag = 3,
    altSourceTag = 4,
    toolTypeTag = 5,
    headampTag = 6,
    altSelectTag = 8,
    directTag = 9,
    tickTag = 10,
    modeTag = 11,
    unitTag = 12
};

// The kinds are compared by order as well as by equality: kind >= busKind stands for the strips
// that have a feed panel, and channelKind to busKind for those with a delay panel. Renumbering the
// strip kinds would change what those tests let through.
constexpr int channelKind = ae::stripChannel;
constexpr int auxKind = ae::stripAux;
constexpr int busKind = ae::stripBus;

constexpr juce::uint32 captionGrey = 0xffcbcbcb;
constexpr juce::uint32 panel = 0xff2b2b2b;
constexpr juce::uint32 delayYellow = 0xffe7d600;
constexpr juce::uint32 filterBlue = 0xff4a90e2;
// Values of the pop-up index: followPopup opens the overlay for anything above closedPopup and
// edits the main source for mainPopup, the alternative one for any other. The two tiles are
// constructed with the same numbers.
constexpr int mainPopup = 1;
constexpr int altPopup = 2;
constexpr int closedPopup = 0;
constexpr int filterPage = 13;
// The head amp type that still shows gain and phantom, but greyed. A type below it hides them, and
// a higher one makes them active unless remote control is on.
constexpr int headampNone = 1;
constexpr int fullLook = 1;
constexpr int mainKind = ae::stripMain;
constexpr int matrixKind = ae::stripMatrix;
constexpr juce::uint32 directOnColour = 0xfff0cb5c;
constexpr juce::uint32 directLevelOn = 0xff4a90e2;
constexpr juce::uint32 directLevelOff = 0xff8e8e8e;
/** The first AES/EBU input, which the first direct-input tile offers. */
constexpr int firstAesInput = 389;
// Margin in pixels around a direct-input tile. paintFeed fills this far beyond the tile and
// followDirect repaints the same margin, so both have to use this one value or stale edges of the
// frame remain.
constexpr int tileOutline = 4;

/** The direct-input tiles: number ("dir" "in" step), colour, icon, title, short text. */
struct DirectTile
{
    juce::uint32 colour;
    int icon;
    const char* title;
    const char* shortText;
};
// Entry t becomes the tile with number t + 1, which is compared with the index of the direct
// input's "in" parameter. Reordering the rows would therefore make a tile select another input.
constexpr DirectTile directTileTable[] = {
    {0xff829900, 0, "AES", "AES"},
    {0xff829900, 602, "PHONES", "PH"},
    {0xff829900, 503, "SPEAKERS", "SPK"},
    {0xffe7e600, 12, "SOLO BUS", "S"},
};
// In the order of the caption children channelCaption to mainCaption, because childAt finds a
// caption by its distance from channelCaption. bindFeed also counts on MAIN being the last, index
// 3.
constexpr const char* const feedCaptionTexts[] = {"CHANNEL", "AUX", "BUS", "MAIN"};

constexpr const char* const sourceLabels[] = {"MAIN", "ALT"};
constexpr const char* const autoLabels[] = {"INDIVIDUAL", "GLOBAL"};

/** The filter tool's look by tool type ("TILT", "MAX", "AP1", "AP2"). */
struct ToolLook
{
    const char* icon;
    juce::uint32 colour;
};
// Indexed directly by the tool type, so the rows follow the parameter's order. The first row also
// supplies the colour the tool key is constructed with, before a type is known.
constexpr ToolLook toolLooks[] = {
    {"inputTiltX16Y16_png", 0xff4cf0fa},
    {"inputMaxerX16Y16_png", 0xfffac536},
    {"inputAllPass90X16Y16_png", 0xffe7e600},
    {"inputAllPass180X16Y16_png", 0xffe7e600},
};

// Returns the label as a temporary that is built straight into the member it initialises. That
// matters because a juce::Component can be neither copied nor moved.
gui_modules::TextLabel caption(int width, int height, float points, const char* text,
                               juce::Justification justification = juce::Justification::centred)
{
    return {width, height, points, juce::Colour(captionGrey), text, justification, 0};
}

constexpr int smallIcon = 32;
constexpr int largeIcon = 36;

/** The page's picture keys: caption below in the lightest grey, off in grey 5. */
void styleKey(gui_modules::IconButton& key, int iconSize)
{
    // This is only the default for the page: a key that needs another caption colour has to set it
    // after this call, as directInvert does.
    key.captionOnColour = paletteColour(gui_modules::grey8);
    key.iconWidth = iconSize;
    key.iconHeight = iconSize;
}

} // namespace

// The controls start without a parameter, since the strip they belong to can change: rebind hands
// them their parameters. The three index nodes are kept by reference and so must outlive the view;
// the overlay gets the same selection and pop-up nodes, which keeps it and the page in step.
InputView::InputView(int width, int height, ncl::Cpar& selectionIn, ncl::Cpar& popupIndexIn, ncl::Cpar& pageIndexIn)
    : channelInputCaption(caption(340, 36, 18.0f, "CHANNEL INPUT")),
      mainTile(mainPopup, SourceBox::withAddSymbol, RoutingTileNodes::ofProgram()),
      altTile(altPopup, SourceBox::withAddSymbol, RoutingTileNodes::ofProgram()),
      sourceSwitch(156, 36, gui_modules::MultiSwitch::rowOf2, nullptr, sourceLabels, false),
      inputSelectCaption(caption(167, 36, 18.0f, "INPUT SELECT")),
      autoSwitch(112, 72, gui_modules::MultiSwitch::stackOf2, nullptr, autoLabels, false),
      gain(56, 160, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
           gui_modules::Fader::withMouse),
      phantom(48, 88, strips::localTick()),
      aesLabel(48, 16, 14.0f, juce::Colours::black, "", juce::Justification::centred, 0),
      trimBalance(276, 366, nullptr), trimCaption(caption(420, 36, 18.0f, "TRIM & BALANCE")),
      meterScale(30, 264, graphs::meters::level37, false),
      meterLeft(13, 256, graphs::meters::level37, graphs::meters::stripInput, gui_modules::Meter::verticalMeter,
                ae::MeterReadings(strips::engine())),
      meterRight(13, 256, graphs::meters::level37, graphs::meters::stripInput, gui_modules::Meter::verticalMeter,
                 ae::MeterReadings(strips::engine())),
      inCaption(caption(32, 16, 12.0f, "IN")), stereoCaption(caption(32, 16, 12.0f, "L    R")),
      mono(56, 64, resources::getImage("inputMonoX24Y24_png"), "MONO", gui_modules::IconButton::captionBelow,
           juce::Colour(0xff4175c8), juce::Colour(gui_modules::IconButton::noBackground),
           paletteColour(gui_modules::grey5)),
      invert(56, 64, resources::getImage("inputInvertX24Y24_png"), "INVERT", gui_modules::IconButton::captionBelow,
             juce::Colour(0xff1ed760), juce::Colour(gui_modules::IconButton::noBackground),
             paletteColour(gui_modules::grey5)),
      filterKey(256, 36, "FILTER", true),
      lowCut(64, 64, resources::getImage("inputLowCutX16Y16_png"), "LOCUT", gui_modules::IconButton::captionBelow,
             juce::Colour(filterBlue), juce::Colour(gui_modules::IconButton::noBackground),
             paletteColour(gui_modules::grey5)),
      highCut(64, 64, resources::getImage("inputHighCutX16Y16_png"), "HICUT", gui_modules::IconButton::captionBelow,
              juce::Colour(filterBlue), juce::Colour(gui_modules::IconButton::noBackground),
              paletteColour(gui_modules::grey5)),
      filterTool(64, 64, resources::getImage("inputFavouriteX16Y16_png"), "TOOL", gui_modules::IconButton::captionBelow,
                 juce::Colour(toolLooks[0].colour), juce::Colour(gui_modules::IconButton::noBackground),
                 paletteColour(gui_modules::grey5)),
      delayCaption(caption(256, 36, 18.0f, "DELAY (POST)")),
      delaySwitch(64, 64, resources::getImage("inputDelayX24Y24_png"), "DELAY", gui_modules::IconButton::captionBelow,
                  juce::Colour(delayYellow), juce::Colour(gui_modules::IconButton::noBackground),
                  paletteColour(gui_modules::grey5)),
      delayFader(64, 236, gui_modules::Fader::trackAboveLit, nullptr, gui_modules::Fader::withValueBox,
                 gui_modules::Fader::withMouse),
      unitSwitch(96, 160, gui_modules::MultiSwitch::stackOf4, nullptr, nullptr, true),
      feedCaptions{caption(214, 16, 14.0f, feedCaptionTexts[0]), caption(214, 16, 14.0f, feedCaptionTexts[1]),
                   caption(214, 16, 14.0f, feedCaptionTexts[2]), caption(144, 16, 14.0f, feedCaptionTexts[3])},
      feedDots(makeSendDots()), enableCaption(caption(120, 36, 18.0f, "ENABLE", juce::Justification::centredLeft)),
      directSwitch(44, 36, nullptr, 0, juce::Colour(directOnColour)),
      directLevel(64, 298, gui_modules::Fader::roundedTrack, nullptr, gui_modules::Fader::withValueBox,
                  gui_modules::Fader::withMouse),
      directScale(30, 298, gui_modules::Fader::roundedTrack),
      directInvert(56, 64, resources::getImage("inputInvertX24Y24_png"), "INVERT",
                   gui_modules::IconButton::captionBelow, juce::Colour(0xff1ee760),
                   juce::Colour(gui_modules::IconButton::noBackground), paletteColour(gui_modules::grey5)),
      overlay(width, height, InputSourceSelect::besideEachOther, selectionIn, popupIndexIn,
              RoutingTileNodes::ofProgram()),
      selection(selectionIn), popupIndex(popupIndexIn), pageIndex(pageIndexIn)
{
    setName(channelViewTitle(1));
    // Holds because paint begins by filling the whole area. Without that fill, JUCE would leave
    // old pixels in the gaps between the panels, as it does not paint what lies behind an opaque
    // component.
    setOpaque(true);
    for (auto* key : {&mono, &invert, &delaySwitch})
        styleKey(*key, largeIcon);
    // filterTool starts with the small icon and changes to the large one once followToolType has
    // put a tool's own icon on it.
    for (auto* key : {&lowCut, &highCut, &filterTool})
        styleKey(*key, smallIcon);
    sourceSwitch.setSegmentColours(0xff4a90e2, 0xffbd631a);
    autoSwitch.setSegmentColours(0xff4175c8, 0xfff0cb5c);
    unitSwitch.setSegmentColours(0xff3e63cc);
    gain.trackInsetLeft = 26;
    gain.trackInsetRight = 26;
    gain.fillColour = juce::Colour(0xfffac536);
    gain.backgroundColour = paletteColour(gui_modules::grey1);
    delayFader.trackInsetLeft = 28;
    delayFader.trackInsetRight = 28;
    delayFader.fillColour = juce::Colour(delayYellow);
    delayFader.backgroundColour = paletteColour(gui_modules::grey1);
    meterScale.setTextColour(paletteColour(gui_modules::grey6));
    // Both meters are given the same strip number in rebind; this side index is what makes the
    // second one differ from the first.
    meterRight.side = 1;
    trimBalance.setGesturePreferences(gui_modules::GesturePreferences::of(strips::localEngine()));
    filterKey.setTextColours(juce::Colour(0xfff0f0f0), juce::Colour(inactive));
    // The labels must exist before the loop that adds the children, because childAt hands out the
    // raw pointers held here.
    for (auto& label : scaleLabels)
        label = std::make_unique<gui_modules::TextLabel>(40, 24, 12.0f, juce::Colour(captionGrey), "",
                                                         juce::Justification::centredRight, 0);
    for (auto& c : feedCaptions)
        c.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey6));
    directLevel.trackInsetLeft = 26;
    directLevel.trackInsetRight = 26;
    directLevel.fillColour = juce::Colour(0xfffac536);
    directLevel.backgroundColour = paletteColour(gui_modules::grey1);
    directScale.setTextColour(juce::Colour(captionGrey));
    styleKey(directInvert, largeIcon);
    // Has to come after styleKey, which sets the same field to the lightest grey.
    directInvert.captionOnColour = juce::Colour(captionGrey);
    auto* engine = strips::engine();
    // Without an engine or its io part the pointer stays null, and the first tile is then built
    // without a source, like the other tiles.
    auto* aes = engine != nullptr && engine->io != nullptr ? engine->io->source(firstAesInput) : nullptr;
    // The tile numbers start at 1, so an "in" index of 0 matches no tile and leaves them all
    // unselected.
    for (int t = 0; t < directTileCount; ++t)
    {
        const auto& tile = directTileTable[t];
        directTiles[(size_t) t] = std::make_unique<MtxDirectSource>(
            t + 1, tile.colour, tile.icon, tile.title, tile.shortText, t == 0 ? aes : nullptr, selectionIn);
    }

    // Built hidden: the rebinding shows what the selected strip has.
    for (int child = 0; child < L::childCount; ++child)
        for (int n = 0; n < L::placements[child].count; ++n)
            addChildComponent(childAt(child, n));
    // These five are shown whatever the kind of strip. The second meter and the captions under the
    // meters are left out because layOutMeters decides on them.
    for (auto* always :
         std::initializer_list<juce::Component*>{&trimBalance, &trimCaption, &meterScale, &meterLeft, &invert})
        always->setVisible(true);
    for (auto* button : std::initializer_list<juce::Button*>{&mainArea, &altArea, &filterKey, &feedArea})
        button->addListener(this);
    overlay.toFront(false);

    // The two nodes are bound before the first rebind, which is called by hand below. setSize
    // comes before it and runs resized, so the children already have their places when rebind
    // moves the meters for a mono input.
    bindings.bindQuietly(selectionTag, &selection, [this] { rebind(); });
    bindings.bindQuietly(popupTag, &popupIndex, [this] { followPopup(); });
    setSize(width, height);
    rebind();
    showScaleTexts(false);
}

// The list matches the one in the constructor. A button added there must be removed here too, so
// that no button keeps a pointer to a view that is going away.
InputView::~InputView()
{
    for (auto* button : std::initializer_list<juce::Button*>{&mainArea, &altArea, &filterKey, &feedArea})
        button->removeListener(this);
}

// Tells by kind alone. rebind additionally asks for a main source parameter before it shows the
// source controls.
bool InputView::selectsSources() const
{
    return kind == channelKind || kind == auxKind;
}

// Looked up anew on every call instead of being stored, so a callback that arrives after a change
// of selection works on the strip selected now. The result can be null.
ae::Cchannel* InputView::selectedStrip() const
{
    return strips::stripAt(ncl::indexOf(&selection, -1));
}

// Points the whole page at the selected strip. The steps depend on each other: kind is set first
// because the bind functions and layOutMeters choose by it, the delay texts are written after
// bindDelay has bound their parameters, and the pop-up is followed last, when it is settled
// whether the strip has sources.
void InputView::rebind()
{
    auto* strip = selectedStrip();
    // -1 equals none of the kinds, so without a strip selectsSources is false and the comparisons
    // by order in paint and layOutMeters fail as well.
    kind = strip != nullptr ? (int) strip->kind : -1;
    if (strip == nullptr || strip->input == nullptr)
        return;
    auto& input = *strip->input;
    const bool sources = selectsSources() && input.mainId != nullptr;
    if (!sources)
    {
        // Moving from a channel to, say, a bus while the pop-up is open closes it by writing the
        // index, so that other followers of the node learn of it too. The test before it avoids a
        // write when it is already 0.
        if (ncl::indexOf(&popupIndex) != closedPopup)
            popupIndex.setIndex(closedPopup, ncl::noForce, ncl::editorSource);
        // Ends the callbacks of the strip shown before. Otherwise a change of its source or its
        // mode would still alter a page that now shows another strip.
        for (int tag : {mainSourceTag, altSourceTag, headampTag, altSelectTag, modeTag})
            bindings.unbind(tag);
        // A strip without sources has the mono key instead of the source controls; its visibility
        // below is the exact opposite of theirs.
        mono.setParameter(strip->busmono);
    }
    else
    {
        // Nothing else calls followMainSource, so the main tile and the preamp controls are
        // brought up to date through this binding alone.
        bindings.bind(mainSourceTag, input.mainId, [this] { followMainSource(); });
        bindings.bind(altSourceTag, input.altId,
                      [this] { altTile.setSource(ncl::indexOf(selectedStrip()->input->altId), nullptr); });
        sourceSwitch.setParameter(input.altsrc);
        // The frame drawn by paint jumps between the two source panels when the switch changes.
        // The area reaches from x = 2 to 342 and y = 106 to 432, which takes in the main panel (2,
        // 106, 167, 326) and the alternative one (175, 106, 167, 167).
        bindings.bindQuietly(altSelectTag, input.altsrc, [this] { repaint(2, 106, 340, 326); });
        // The mode decides between one meter and two, so a change while the strip is selected has
        // to lay them out again.
        bindings.bindQuietly(modeTag, input.mode, [this] { layOutMeters(); });
        autoSwitch.setParameter(input.srcauto);
    }
    for (auto* child : std::initializer_list<juce::Component*>{&mainTile, &altTile, &mainArea, &altArea, &sourceSwitch,
                                                               &autoSwitch, &inputSelectCaption, &channelInputCaption})
        child->setVisible(sources);
    // The controls are only hidden here, not shown: for a strip with sources followHeadamp
    // decides, since that depends on the type of the connected source.
    if (!sources)
        for (auto* headamp : std::initializer_list<juce::Component*>{&gain, &phantom, &aesLabel})
            headamp->setVisible(false);
    mono.setVisible(!sources);

    invert.setParameter(input.invert);
    trimBalance.setChannel(strip);
    bindDelay(*strip);
    bindFilter(*strip);
    bindDirect(*strip);
    bindFeed();

    meterLeft.sourceIndex = strip->stripNumber;
    meterRight.sourceIndex = strip->stripNumber;
    // The whole view, because paint draws different panels for different kinds of strip.
    repaint();

    showDelayTexts();
    showScaleTexts(false);
    layOutMeters();
    followPopup();
}

// Finds the delay in one of two places: in the strip's input if that has one, else in the output
// delay, which is used for a bus only. Other strips leave all three pointers null.
void InputView::bindDelay(ae::Cchannel& strip)
{
    ncl::Cpar* amount = nullptr;
    ncl::Cpar* on = nullptr;
    ncl::Cpar* unit = nullptr;
    if (strip.input->delay != nullptr)
    {
        amount = strip.input->delay;
        on = strip.input->delayOn;
        unit = strip.input->delayMode;
    }
    else if (kind == busKind && strip.outputDelay != nullptr)
    {
        amount = strip.outputDelay->dly;
        on = strip.outputDelay->on;
        unit = strip.outputDelay->mode;
    }
    // Called with null pointers as well, so the block is also told when the strip has no delay.
    delayblock::bind({delayCaption, delayFader, delaySwitch, unitSwitch, scaleLabels}, amount, on, unit);
    if (amount == nullptr)
    {
        // Both tags are released because showDelayTexts and showScaleTexts ask for their
        // parameters by tag; a leftover binding would give them those of the previous strip.
        bindings.unbind(delayTag);
        bindings.unbind(unitTag);
        return;
    }
    // One tag for two nodes, so a change of the time or of the switch rewrites the texts. The
    // amount is listed first, as showDelayTexts takes what it gets back for this tag to be the
    // amount.
    bindings.bindQuietly(delayTag, {amount, on}, [this] { showDelayTexts(); });
    // A changed unit passes true, whereas rebind passes false; this is how the scale code tells a
    // new unit on the same strip from a mere change of strip.
    bindings.bindQuietly(unitTag, unit, [this] { showScaleTexts(true); });
    delayCaption.setText(kind == auxKind ? "DELAY (PRE)" : "DELAY (POST)", juce::dontSendNotification);
}

// Only a channel shows the filter keys. An aux keeps them hidden even if it should have a filter
// object, which matches paint, where their panel is drawn for channels alone.
void InputView::bindFilter(ae::Cchannel& strip)
{
    const bool shown = kind == channelKind && strip.filter != nullptr;
    if (shown)
    {
        lowCut.setParameter(strip.filter->lc);
        highCut.setParameter(strip.filter->hc);
        filterTool.setParameter(strip.filter->tf);
        // This binding is the only way to followToolType, and so the only thing that gives the
        // tool key its caption, icon and colour for the new strip.
        bindings.bind(toolTypeTag, strip.filter->mdl, [this] { followToolType(); });
    }
    else
        bindings.unbind(toolTypeTag);
    for (auto* child : std::initializer_list<juce::Component*>{&filterKey, &lowCut, &highCut, &filterTool})
        child->setVisible(shown);
}

// Takes the caption from the parameter's own text but icon and colour from the table, so the two
// sources must agree on the order of the types.
void InputView::followToolType()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || strip->filter == nullptr)
        return;
    const int type = ncl::indexOf(strip->filter->mdl, -1);
    // Guards the table access: with four looks the valid types are 0 to 3, and for a type of 4 the
    // key keeps the look it had.
    if (type < 0 || type >= (int) std::size(toolLooks))
        return;
    filterTool.caption.setText(ncl::textOf(strip->filter->mdl, true), juce::dontSendNotification);
    filterTool.onColour = juce::Colour(toolLooks[type].colour);
    // The tool's own icon is drawn larger than the favourite it replaces and the cut keys beside it.
    filterTool.iconWidth = largeIcon;
    filterTool.iconHeight = largeIcon;
    filterTool.setIcon(resources::getImage(toolLooks[type].icon));
}

// Turns the strip's main source number into the tile's content and then looks for a preamp behind
// it. A source with one is bound under headampTag, and followHeadamp picks it up from there.
void InputView::followMainSource()
{
    auto* strip = selectedStrip();
    auto* engine = strips::engine();
    if (strip == nullptr || strip->input == nullptr || engine == nullptr)
        return;
    const int entry = ncl::indexOf(strip->input->mainId);
    mainTile.setSource(entry, nullptr);
    // The cast gives null both when no source has this number and when the entry is of another
    // type; either way the strip is treated as having no preamp.
    auto* source = dynamic_cast<ae::Csource*>(ae::findInputSource(*engine, entry));
    // Unbinding is what tells followHeadamp that there is no preamp: it then finds no node under
    // the tag and hides the controls.
    if (source == nullptr || !source->hasPreamp())
        bindings.unbind(headampTag);
    else
    {
        // The gain belongs to the strip's input, not to the source, so the fader has to be set
        // from the strip although the source decides whether it is shown.
        gain.setParameter(strip->input->gain);
        bindings.bindQuietly(headampTag, source, [this] { followHeadamp(); });
    }
    // Called in both cases, to hide the controls after the unbinding or to bring them up to date
    // with the new source.
    followHeadamp();
}

// Works from the source bound under headampTag. Type 0 hides gain, phantom and the label; type 1
// shows gain and phantom greyed; type 2 with remote off shows them active, and with remote on
// greyed again.
void InputView::followHeadamp()
{
    auto* source = dynamic_cast<ae::Csource*>(bindings.nodeOf(headampTag));
    auto* strip = selectedStrip();
    if (source == nullptr || strip == nullptr || ncl::indexOf(source->headampType) < 1)
    {
        for (auto* headamp : std::initializer_list<juce::Component*>{&gain, &phantom, &aesLabel})
            headamp->setVisible(false);
        // The coloured field behind the label is painted by this view and not by the label, so its
        // place must be repainted here, and likewise when the label is shown or changes colour.
        repaint(aesLabel.getBounds());
        return;
    }
    const bool remoteOn = ncl::isOn(source->remoteActive);
    const bool active = ncl::indexOf(source->headampType) != headampNone && !remoteOn;
    gain.setVisible(true);
    phantom.setVisible(true);
    phantom.setParameter(strip->input->phantom);
    // Set after the parameter and followed by an explicit repaint, as it is a plain field that
    // announces no change itself.
    phantom.active = active;
    phantom.repaint();
    gain.fillColour = juce::Colour(active ? activeGain : inactive);
    gain.valueBoxColour = juce::Colour(active ? 0xffffffff : inactive);
    gain.repaint();

    // The label depends on the remote setting alone: it stays visible while remote control is
    // inactive and then only changes its colour.
    const bool remoteShown = source->remote != nullptr && ncl::indexOf(source->remote) > 0;
    if (remoteShown)
    {
        aesLabel.setText(ncl::textOf(source->remote, true), juce::dontSendNotification);
        aesColour = juce::Colour(remoteOn ? remoteActive : remoteInactive);
    }
    aesLabel.setVisible(remoteShown);
    repaint(aesLabel.getBounds());
}

// The one place that shows or hides the overlay. Index 1 opens it for the main source and 2 for
// the alternative one, while 0 hides it. The side is set before it becomes visible, so it never
// appears with the previous one.
void InputView::followPopup()
{
    const int index = ncl::indexOf(&popupIndex);
    if (selectsSources() && index > closedPopup)
    {
        overlay.setAlternative(index != mainPopup);
        overlay.setVisible(true);
        overlay.toFront(false);
    }
    else
        overlay.setVisible(false);
}

// Outputs show the captions for channel, aux and bus; the fourth, for the mains, appears for a
// matrix only. The click area follows the captions, so a channel or aux cannot open the assign
// pop-up.
void InputView::bindFeed()
{
    const bool outputs = kind >= busKind;
    const bool withMains = kind == matrixKind;
    showSendDotsFor(feedDots, kind);
    for (int c = 0; c < 3; ++c)
        feedCaptions[(size_t) c].setVisible(outputs);
    feedCaptions[3].setVisible(withMains);
    feedArea.setVisible(outputs);
    // Out of sight the dots follow nothing; they are recoloured the moment the view shows.
    if (outputs)
        bindings.bindWhileShowing(
            tickTag, *this, strips::localTick(), [this] { followTick(); }, [this] { restartFeed(); });
    else
        bindings.unbind(tickTag);
    // Colours the dots at once for the newly selected strip instead of leaving those of the
    // previous one until a tick is due.
    restartFeed();
}

// Used on a change of strip and when the view comes into sight. Restarting the count first makes
// the next refresh a full interval away from this one.
void InputView::restartFeed()
{
    feedTicks.restart();
    showFeed();
}

void InputView::followTick()
{
    // Thins out the ticks: the dots are recoloured only on those that feedTicks reports as due.
    if (feedTicks.due())
        showFeed();
}

void InputView::showFeed()
{
    if (auto* strip = selectedStrip())
        ::showFeed(feedDots, *strip);
}

// Only a matrix with a direct input gets these controls. For other strips the binding is dropped,
// so the previous matrix cannot go on recolouring hidden tiles.
void InputView::bindDirect(ae::Cchannel& strip)
{
    const bool matrix = kind == matrixKind && strip.direct != nullptr;
    if (matrix)
    {
        auto& direct = *strip.direct;
        directSwitch.setParameter(direct.on);
        directInvert.setParameter(direct.inv);
        directLevel.setParameter(direct.lvl);
        // Input and switch share one tag because followDirect needs both values whichever of them
        // changed.
        bindings.bind(directTag, {direct.in, direct.on}, [this] { followDirect(); });
    }
    else
        bindings.unbind(directTag);
    for (auto* child : std::initializer_list<juce::Component*>{&enableCaption, &directSwitch, &directInvert,
                                                               &directLevel, &directScale})
        child->setVisible(matrix);
    for (auto& tile : directTiles)
        tile->setVisible(matrix);
}

// Lights a tile only when the direct input is on and the tile's number is the chosen one. With
// "in" at 2 and the switch on, the second tile is active; switched off, none is, though paintFeed
// still frames the second.
void InputView::followDirect()
{
    auto* strip = selectedStrip();
    if (strip == nullptr || strip->direct == nullptr)
        return;
    const bool on = ncl::isOn(strip->direct->on);
    const int in = ncl::indexOf(strip->direct->in);
    for (auto& tile : directTiles)
        tile->setActive(on && in == tile->getNumber());
    directLevel.valueBoxColour = juce::Colour(on ? 0xffffffff : directLevelOff);
    directLevel.fillColour = juce::Colour(on ? directLevelOn : directLevelOff);
    directLevel.repaint();
    // The frames are painted by the view around the tiles, so the whole column is repainted with
    // its margin. It starts at 924 - 4 = 920 and 64 - 4 = 60, and its height is the steps of 68
    // between the tiles plus one tile and the margin at both ends.
    const auto& first = L::placements[L::directTiles];
    repaint(first.x - tileOutline, first.y - tileOutline, first.w + 2 * tileOutline,
            first.dy * (directTileCount - 1) + first.h + 2 * tileOutline);
}

// Draws what lies behind the feed and direct-input controls. The children are painted afterwards
// on top, so the fills here may run under the dots and tiles.
void InputView::paintFeed(juce::Graphics& g)
{
    if (kind < busKind)
        return;
    g.setColour(juce::Colour(panel));
    g.fillRect(64, 6, 214, 36);
    g.fillRect(64, 48, 214, 264);
    g.setColour(juce::Colour(captionGrey));
    g.setFont(juce::Font("Arial", 24.0f, juce::Font::plain));
    const char* title = kind == busKind ? "BUS FEED" : kind == mainKind ? "MAIN FEED" : "MATRIX FEED";
    g.drawText(title, 64, 6, 214, 36, juce::Justification::centred, true);
    auto* strip = selectedStrip();
    // Buses and mains end here, with the feed panel alone; the right-hand panel is for a matrix
    // that has a direct input.
    if (kind != matrixKind || strip == nullptr || strip->direct == nullptr)
        return;
    g.setColour(juce::Colour(panel));
    g.fillRect(774, 6, 256, 36);
    g.fillRect(774, 48, 256, 382);
    g.setColour(juce::Colour(captionGrey));
    g.drawText("DIRECT INPUT", 774, 6, 256, 36, juce::Justification::centred, true);
    const int in = ncl::indexOf(strip->direct->in);
    for (auto& tile : directTiles)
    {
        const auto b = tile->getBounds();
        g.setColour(paletteColour(gui_modules::grey0));
        g.fillRoundedRectangle(b.expanded(tileOutline).toFloat(), 2.0f);
        // The chosen tile keeps its frame when the direct input is off, only in the other colour,
        // so the choice stays visible. Its line is 2 wide and centred 2 pixels outside the tile,
        // which keeps it within the margin of 4 filled before it.
        if (in > 0 && in == tile->getNumber())
        {
            g.setColour(juce::Colour(ncl::isOn(strip->direct->on) ? directOnOutline : directOffOutline));
            g.drawRoundedRectangle(b.expanded(2).toFloat(), 2.0f, 2.0f);
        }
    }
}

void InputView::showDelayTexts()
{
    // A hidden fader means there is no delay to describe, so the amount is treated as missing and
    // nothing is written.
    auto* amount = delayFader.isVisible() ? bindings.parameterOf(delayTag) : nullptr;
    auto* unit = bindings.parameterOf(unitTag);
    if (amount != nullptr && unit != nullptr)
        delayblock::showUnitLines(delayFader, unitSwitch, delaySwitch.getParameter(), *amount, *unit);
}

// Takes the unit from the binding and the amount from the fader itself, and does nothing unless
// both are there, as for a main strip.
void InputView::showScaleTexts(bool unitChanged)
{
    auto* unit = bindings.parameterOf(unitTag);
    auto* amount = delayFader.getParameter();
    if (unit != nullptr && amount != nullptr)
        delayblock::showScale(delayFader, scaleLabels, *amount, *unit, unitChanged);
}

// Buses, mains and matrices count as stereo whatever their input says; a channel or aux does so
// when its mode is not 0. Only the caption that fits is shown, as both occupy the same place.
void InputView::layOutMeters()
{
    auto* strip = selectedStrip();
    const bool stereo =
        kind >= busKind || (strip != nullptr && strip->input != nullptr && ncl::indexOf(strip->input->mode) != 0);
    stereoCaption.setVisible(stereo);
    inCaption.setVisible(!stereo);
    meterRight.setVisible(stereo);
    // A mono input's one meter moves to the middle of the pair's place.
    const int shift = stereo ? 0 : 10;
    const auto& left = L::placements[L::meterLeft];
    const auto& scale = L::placements[L::meterScale];
    // Computed from the table and not from the present position, so repeated calls do not push the
    // meter further to the right.
    meterLeft.setTopLeftPosition(left.x + shift, left.y);
    meterScale.setTopLeftPosition(scale.x + shift, scale.y);
}

void InputView::buttonClicked(juce::Button* button)
{
    // The areas over the tiles only write the pop-up index. The overlay opens through followPopup,
    // just as it does when something else sets the index.
    if (button == &mainArea)
        popupIndex.setIndex(mainPopup, ncl::noForce, ncl::editorSource);
    else if (button == &altArea)
        popupIndex.setIndex(altPopup, ncl::noForce, ncl::editorSource);
    else if (button == &feedArea)
    {
        // The selector is owned by the pointer until it is moved into the call-out, so it must be
        // sized and reset before that; afterwards the pointer is empty.
        auto selector = std::make_unique<SetupMixAssignSelect>(selection, viewParameters());
        selector->setSize(SetupMixAssignSelect::width, SetupMixAssignSelect::height);
        selector->reset();
        gui_modules::launchCallOut(std::move(selector), feedArea);
    }
    else if (button == &filterKey)
    {
        auto* local = strips::localEngine();
        // The current page is stored before the index is overwritten, since reading it later would
        // give the filter page itself. If there is no place to store it, the page still changes.
        if (local != nullptr && local->localState != nullptr && local->localState->oldPage != nullptr)
            local->localState->oldPage->setIndex(pageIndex.getIndex(), ncl::noForce, ncl::editorSource);
        pageIndex.setIndex(filterPage, ncl::noForce, ncl::editorSource);
    }
}

// Paints only the panels that belong to the kind of strip, so their conditions have to match those
// by which the bind functions show the controls on them.
void InputView::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0));
    auto* strip = selectedStrip();
    const juce::Colour panelColour(panel);
    if (selectsSources())
    {
        g.setColour(panelColour);
        g.fillRect(2, 6, 340, 36);
        g.fillRect(2, 48, 340, 52);
        g.setColour(paletteColour(gui_modules::grey5));
        g.fillRect(32, 74, 52, 2);
        g.fillRect(32, 74, 2, 20);
        g.fillRect(258, 74, 52, 2);
        g.fillRect(308, 74, 2, 20);
        g.setColour(paletteColour(gui_modules::grey2));
        g.fillRect(2, 106, 167, 326);
        g.fillRect(175, 106, 167, 167);
        // The frame marks the source in use, which the switch decides; it is independent of the
        // one being edited in the pop-up.
        const bool onAlt = strip != nullptr && strip->input != nullptr && ncl::isOn(strip->input->altsrc);
        g.setColour(paletteColour(gui_modules::grey5));
        g.drawRect(onAlt ? juce::Rectangle<int>(175, 106, 167, 167) : juce::Rectangle<int>(2, 106, 167, 326), 4);
        g.setColour(panelColour);
        g.fillRect(175, 279, 167, 36);
        g.fillRect(175, 321, 167, 110);
        // Relies on followHeadamp having set both the label's visibility and the colour, which it
        // changes together with a repaint of this place.
        if (aesLabel.isVisible())
        {
            g.setColour(aesColour);
            g.fillRoundedRectangle(aesLabel.getBounds().toFloat(), 7.0f);
        }
    }
    // This colour stays in force for the filter and delay panels below, so a colour change in
    // between would affect them as well.
    g.setColour(panelColour);
    g.fillRect(348, 6, 420, 36);
    g.fillRect(348, 48, 420, 382);
    if (kind == channelKind)
    {
        g.fillRect(774, 6, 256, 36);
        g.fillRect(774, 48, 256, 82);
    }
    // The delay panel is for channel, aux and bus, the kinds for which bindDelay can find a delay.
    if (kind >= channelKind && kind <= busKind)
    {
        g.fillRect(774, 136, 256, 36);
        g.fillRect(774, 178, 256, 252);
    }
    paintFeed(g);
}

// The table puts the meters where a stereo input has them, so the meter layout must run afterwards
// or a mono strip would lose its shift on a change of size.
void InputView::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
    layOutMeters();
}

// Maps a table row and its repeat number to the control. The constructor adds the children through
// it and resized places them through it, so a new child needs a case here as well as a row in the
// table.
juce::Component* InputView::childAt(int child, int n)
{
    switch (child)
    {
        case L::channelInputCaption:
            return &channelInputCaption;
        case L::mainTile:
            return &mainTile;
        case L::altTile:
            return &altTile;
        case L::mainArea:
            return &mainArea;
        case L::altArea:
            return &altArea;
        case L::sourceSwitch:
            return &sourceSwitch;
        case L::inputSelectCaption:
            return &inputSelectCaption;
        case L::autoSwitch:
            return &autoSwitch;
        case L::gain:
            return &gain;
        case L::phantom:
            return &phantom;
        case L::aesLabel:
            return &aesLabel;
        case L::trimBalance:
            return &trimBalance;
        case L::trimCaption:
            return &trimCaption;
        case L::meterScale:
            return &meterScale;
        case L::meterLeft:
            return &meterLeft;
        case L::meterRight:
            return &meterRight;
        case L::inCaption:
            return &inCaption;
        case L::stereoCaption:
            return &stereoCaption;
        case L::mono:
            return &mono;
        case L::invert:
            return &invert;
        case L::filterKey:
            return &filterKey;
        case L::lowCut:
            return &lowCut;
        case L::highCut:
            return &highCut;
        case L::filterTool:
            return &filterTool;
        case L::delayCaption:
            return &delayCaption;
        case L::delaySwitch:
            return &delaySwitch;
        case L::delayFader:
            return &delayFader;
        case L::unitSwitch:
            return &unitSwitch;
        case L::scaleLabels:
            // The range is checked first, so a repeat number outside the array gives null instead
            // of reading beyond it.
            return n >= 0 && n < delaytexts::scaleLabelCount ? scaleLabels[(size_t) n].get() : nullptr;
        case L::channelCaption:
        case L::auxCaption:
        case L::busCaption:
        case L::mainCaption:
            // Needs the four captions to follow one another in the enumeration: auxCaption, for
            // instance, gives 1 and so the second label.
            return &feedCaptions[(size_t) (child - L::channelCaption)];
        case L::channelDots1:
        case L::channelDots2:
        case L::channelDots3:
        case L::channelDots4:
        case L::channelDots5:
        case L::auxDots:
        case L::busDots1:
        case L::busDots2:
        case L::mainDots:
            // The row is the distance from channelDots1, so these nine must stay consecutive and
            // in this order. It gives 0 for channelDots1, 5 for auxDots and 8 for mainDots, the
            // same rows the table passes to sendDotRowY.
            return sendDotOfRow(feedDots, child - L::channelDots1, n);
        case L::feedArea:
            return &feedArea;
        case L::enableCaption:
            return &enableCaption;
        case L::directSwitch:
            return &directSwitch;
        case L::directLevel:
            return &directLevel;
        case L::directScale:
            return &directScale;
        case L::directInvert:
            return &directInvert;
        case L::directTiles:
            return n >= 0 && n < directTileCount ? directTiles[(size_t) n].get() : nullptr;
        case L::overlay:
            return &overlay;
        default:
            return nullptr;
    }
}
