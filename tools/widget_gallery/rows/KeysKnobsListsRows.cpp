// Gallery rows of the radio, tab, icon, action, mute/solo, special and effects-page keys, the knobs, encoders and
// segment displays, the pick list, the list scroll bar and the drag-scrolling viewport.
#include "../Gallery.h"
#include "gui_modules/ActionButton.h"
#include "gui_modules/AssignButton.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/Fx13Segment.h"
#include "gui_modules/Fx7Segment.h"
#include "gui_modules/FxActiveButton.h"
#include "gui_modules/FxButton.h"
#include "gui_modules/FxRotary.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/IconSwitch.h"
#include "gui_modules/MuteSoloButton.h"
#include "gui_modules/MyViewport.h"
#include "gui_modules/Palette.h"
#include "gui_modules/PhantomButton.h"
#include "gui_modules/QuadSwitch.h"
#include "gui_modules/RadioButton.h"
#include "gui_modules/RadioSwitch.h"
#include "gui_modules/Rotary.h"
#include "gui_modules/ScopeSwitch.h"
#include "gui_modules/SquaredButton.h"
#include "gui_modules/TabButton.h"
#include "gui_modules/TabField.h"
#include "gui_modules/TextStatusBox.h"
#include "gui_modules/ZarnListBox.h"
#include "gui_modules/ZarnScrollBar.h"
#include "resources/ImageCatalogue.h"

namespace
{
using namespace gui_modules;
using gallery::Cell;
using resources::getImage;

// Names for bare true arguments, so that the RadioButton and ActionButton calls below can be read
// without looking up their constructors.
constexpr bool inset = true;
constexpr bool outlined = true;
const juce::Colour lightGrey(0xffcbcbcb);
const juce::Colour midGrey(0xff8e8e8e);
const juce::Colour noFill(IconButton::noBackground);
const juce::Colour lime(0xff96cc00);
const juce::Colour muteRed(0xfff25056);
const juce::Colour soloYellow(0xffe7d600);
const juce::Colour blue(0xff4175c8);

// The entry counts are passed to defineEnum by hand, 4 for this list and 8 for the next, so a
// change to either list must be matched at its call.
const char* const filterNames[] = {"FLAT", "LC", "HC", "BP"};
const char* const sourceNames[] = {"INPUT", "FILTER", "TAP 3", "TAP 4", "TAP 5", "PRE FDR", "POST FDR", "POST PROC"};

/** A parentless parameter of the sheet: an integer 0..max at step. */
ncl::Cpar& integer(gallery::Sheet& sheet, const char* key, const char* label, int max, int step)
{
    // Every call makes a new parameter, even for a key used before: two calls with "off" give two
    // independent values. Widgets share a value only when they are handed the same reference.
    auto& par = sheet.makeParameter();
    par.defineInt(key, label, 0, 0, max);
    // The index is set after defineInt has laid down the range, and step is expected to lie in
    // 0..max.
    par.setIndex(step);
    return par;
}

// Returns the concrete widget type, so callers can still set its fields before handing it to a
// Cell. Arguments are deduced and forwarded, so a missing pointer has to be written nullptr; a
// plain 0 would arrive as an int.
template <typename Widget, typename... Args> std::unique_ptr<Widget> make(Args&&... args)
{
    return std::make_unique<Widget>(std::forward<Args>(args)...);
}

/** A flat backdrop for keys whose look shows against the page colour. */
class Backdrop : public juce::Component
{
public:
    // The child must already have its final size, because the backdrop measures it once here: a 48
    // by 88 key with the margin of 6 gives a backdrop of 60 by 100. The body uses the member,
    // since childIn is empty after the move.
    Backdrop(std::unique_ptr<juce::Component> childIn, juce::Colour colourIn, int margin = 6)
        : child(std::move(childIn)), colour(colourIn)
    {
        setSize(child->getWidth() + 2 * margin, child->getHeight() + 2 * margin);
        child->setTopLeftPosition(margin, margin);
        // This adds the child to the component tree without passing ownership; the unique_ptr
        // member keeps it alive as long as the backdrop.
        addAndMakeVisible(*child);
    }

    void paint(juce::Graphics& g) override { g.fillAll(colour); }

private:
    std::unique_ptr<juce::Component> child;
    juce::Colour colour;
};

// The result is a plain Component, so the widget's own fields are out of reach afterwards. Finish
// its set-up before wrapping it.
std::unique_ptr<juce::Component> onPage(std::unique_ptr<juce::Component> child)
{
    return std::make_unique<Backdrop>(std::move(child), paletteColour(grey1));
}

/** The hold-to-confirm frame as its owner's timer leaves it after some ticks. */
template <typename Key> std::unique_ptr<Key> holding(std::unique_ptr<Key> key, int segments)
{
    // Sets the progress directly, so the frame can be shown at a chosen segment with no press and
    // no timer running. The key is taken and returned by value, which lets the call sit inside a
    // Cell.
    key->setHoldProgress(true, segments);
    return key;
}

void addRadioAndTabRows(gallery::Sheet& sheet)
{
    auto& filter = sheet.makeParameter();
    filter.defineEnum("type", "TYPE", 0, 4, filterNames, false);
    // The keys of this row share this parameter. Index 1 is "LC", which is why the loop writes
    // "(on)" on key 1 by hand; a change here must be carried over to that test.
    filter.setIndex(1);

    std::vector<Cell> radios;
    for (int i = 0; i < 3; ++i)
    {
        auto key = make<RadioButton>(96, 32, i, nullptr, filterNames[i], inset);
        key->onColour = lime;
        key->fixedIndexMode = true;
        key->fixedIndex = i;
        key->icon = getImage(i == 1 ? "sdLinkX24Y24_png" : "panX24Y24_png");
        key->setParameter(&filter);
        radios.emplace_back(juce::String(filterNames[i]) + (i == 1 ? " (on)" : ""), std::move(key));
    }
    // Its value 3 differs from the parameter's 1, so this key shows the side caption in its
    // unselected state.
    auto banded = make<RadioButton>(96, 32, 3, "8", "BAND", inset);
    banded->onColour = lime;
    banded->setParameter(&filter);
    radios.emplace_back("side caption", std::move(banded));
    auto held = make<RadioButton>(96, 32, 0, nullptr, "RESET", inset);
    held->setParameter(&filter);
    radios.emplace_back("hold, 5 segments", holding(std::move(held), 5));
    sheet.addRow("RadioButton", std::move(radios));

    // Stays at 0 for both the tab and the field rows, so the widgets built with value 0 are the
    // ones captioned as selected.
    auto& page = integer(sheet, "page", "PAGE", 3, 0);
    // Captures page by reference, which is fine because the lambda is called only inside this
    // function. A null icon name becomes an empty Image, so getImage is not asked for a null name.
    auto tab = [&](int value, int height, const char* icon, const char* text)
    {
        auto t =
            make<TabButton>(120, height, value, icon != nullptr ? getImage(icon) : juce::Image(), text, nullptr, false);
        // The text takes the same palette entry as the selected fill, so it contrasts with the off
        // colour in the plain tabs.
        t->onColour = paletteColour(grey6);
        t->offColour = paletteColour(grey0);
        t->textColour = paletteColour(grey6);
        t->setParameter(&page);
        return t;
    };
    sheet.addRow("TabButton", gallery::cells(Cell("selected", tab(0, 48, nullptr, "HOME")),
                                             Cell("plain", tab(1, 48, nullptr, "SENDS")),
                                             Cell("60 high, 28 points", tab(2, 60, nullptr, "MAIN")),
                                             Cell("with picture", tab(3, 48, "monitorX24Y24_png", ""))));

    const auto amber = paletteColour(paletteAmber);
    // The last field is given no parameter at all, to show how the widget draws when nothing is
    // bound to it.
    sheet.addRow("TabField",
                 gallery::cells(Cell("selected", make<TabField>(160, 56, &page, 0, "GATE", juce::Image(), amber)),
                                Cell("plain", make<TabField>(160, 56, &page, 1, "DYNAMICS", juce::Image(), amber)),
                                Cell("with picture, selected",
                                     make<TabField>(180, 56, &page, 0, "EQ", getImage("fadersX24Y24_png"), amber)),
                                Cell("unbound", make<TabField>(160, 56, nullptr, 0, "INSERT", juce::Image(), amber))));

    // Value 1 is the current one, which the "on" and "off" captions below repeat by hand. The blue
    // switch also stands for 1, so it is on together with the middle key of the loop.
    auto& scope = integer(sheet, "scope", "SCOPE", 2, 1);
    const char* const scopes[] = {"USER", "GPIO", "L + R"};
    std::vector<Cell> switches;
    for (int i = 0; i < 3; ++i)
        switches.emplace_back(i == 1 ? "on" : "off",
                              make<RadioSwitch>(80, 36, i, scopes[i], &scope, juce::Colour(0xfff0cb5c), false));
    switches.emplace_back("blue, on", make<RadioSwitch>(80, 36, 1, "MATRIX", &scope, blue, false));
    // Passes a null caption on purpose, beside switches that have one, so that the row covers a
    // switch without text.
    switches.emplace_back("null text", make<RadioSwitch>(48, 36, 0, nullptr, &scope, lightGrey, false));
    sheet.addRow("RadioSwitch", std::move(switches));
}

void addIconRows(gallery::Sheet& sheet)
{
    // One parameter resting at 0 and one at 1 serve the two-state keys of this function. A key is
    // shown on or off by choosing which of them it is bound to.
    auto& off = integer(sheet, "off", "OFF", 1, 0);
    auto& on = integer(sheet, "on", "ON", 1, 1);
    const auto a = getImage("talkbackAX24Y24_png");
    const auto b = getImage("talkbackBX24Y24_png");

    // Sets the colours first and binds the parameter last, so the switch already has its look when
    // it first meets the value. The green flag goes through setOnColour, which replaces the light
    // grey.
    auto iconSwitch = [&](IconSwitch::Mode mode, ncl::Cpar& par, bool green)
    {
        auto s = make<IconSwitch>(96, 48, a, b, mode);
        s->onColour = lightGrey;
        s->offColour = midGrey;
        if (green)
            s->setOnColour(juce::Colour(0xff01b23e));
        s->setParameter(&par);
        return s;
    };
    std::vector<Cell> twoState;
    // The captions print the enumerator's number, and the row title names modes 0 to 2, so this
    // list and the title have to change together.
    for (const auto mode : {IconSwitch::plainMode, IconSwitch::dimFirstHalfMode, IconSwitch::outlinedMode})
    {
        twoState.emplace_back("mode " + juce::String((int) mode) + ", off", iconSwitch(mode, off, false));
        // Only the plain mode asks for green, so the other two modes show their on state in light
        // grey.
        twoState.emplace_back("mode " + juce::String((int) mode) + ", on",
                              iconSwitch(mode, on, mode == IconSwitch::plainMode));
    }
    sheet.addRow("IconSwitch (modes 0 to 2)", std::move(twoState));

    std::vector<Cell> threeState;
    for (int step = 0; step < 3; ++step)
    {
        // Each step needs a parameter of its own: the three switches stand side by side, and one
        // shared parameter could hold only one of the values 0, 1 and 2.
        auto& par = integer(sheet, "ab", "A/B", 2, step);
        auto s = iconSwitch(IconSwitch::threeStateMode, par, false);
        // Replaces the light grey set inside the lambda, after the parameter has been bound there.
        s->onColour = juce::Colour(0xff01b23e);
        threeState.emplace_back("step " + juce::String(step) + (step == 2 ? " (both)" : ""), std::move(s));
    }
    sheet.addRow("IconSwitch (mode 3)", std::move(threeState));

    // A null icon gives an empty picture and a null par leaves the key unbound, which the disabled
    // key and the film strip below rely on.
    auto key = [&](int w, int h, const char* icon, const char* text, IconButton::Style style, ncl::Cpar* par)
    {
        auto k = make<IconButton>(w, h, icon != nullptr ? getImage(icon) : juce::Image(), text, style, lightGrey,
                                  noFill, midGrey);
        if (par != nullptr)
            k->setParameter(par);
        return k;
    };
    // Styles 1, 6 and 7 take their picture in a fixed box above or beside the caption, as their pages set it.
    auto boxed = [](std::unique_ptr<IconButton> k, int side, int top)
    {
        k->iconWidth = side;
        k->iconHeight = side;
        k->iconTop = top;
        return k;
    };
    // The number at the start of a caption is the style as the comment above counts it, and "on"
    // or "off" tells which of the two parameters the key is bound to.
    sheet.addRow(
        "IconButton styles",
        gallery::cells(
            Cell("0, off", key(160, 40, "lockX24Y24_png", "LOCK", IconButton::captionBesideSquare, &off)),
            Cell("0, on", key(160, 40, "lockX24Y24_png", "LOCK", IconButton::captionBesideSquare, &on)),
            Cell("1, picture box", boxed(key(64, 80, "saveX24Y24_png", "SAVE", IconButton::captionBelow, &off), 40, 8)),
            Cell("4, on", key(160, 40, "folderX20Y20_png", "FOLDER", IconButton::plainCaptionBeside, &on)),
            Cell("5", key(160, 40, "loadX24Y24_png", "LOAD", IconButton::plainPictureRight, &off)),
            Cell("6, picture box",
                 boxed(key(72, 72, "keyboardX24Y24_png", "KEYS", IconButton::plainCaptionBelow, &off), 40, 6)),
            Cell("7, caption only", key(160, 40, nullptr, "REFRESH", IconButton::plainCaptionCentred, &off)),
            Cell("no caption", key(48, 48, "playX24Y24_png", nullptr, IconButton::captionRight, &off))));

    auto accent = key(160, 40, "recordX24Y24_png", "RECORD", IconButton::plainCaptionBeside, &off);
    accent->onColour = muteRed;
    accent->background = juce::Colour(0xff3c1415);
    accent->accent = true;
    // The key lambda bound the parameter before these colours and the accent flag were set, so the
    // callback is run by hand to let the key react once more with its final look. The coloured key
    // below does the same.
    accent->listenCallback(ParameterBinding::mainTag, &off);
    auto disabled = key(48, 48, "stopX24Y24_png", nullptr, IconButton::captionBelow, nullptr);
    disabled->setEnabled(false);
    auto coloured = key(160, 40, "monitorX24Y24_png", "MONITOR", IconButton::captionBesideSquare, &on);
    coloured->onColour = juce::Colour(0xff829900);
    coloured->background = juce::Colour(0xff202600);
    coloured->listenCallback(ParameterBinding::mainTag, &on);
    // Starts without picture, caption or parameter; the strip drawn below is its whole content.
    auto strip = key(64, 64, nullptr, nullptr, IconButton::captionRight, nullptr);
    // A strip of four lamps stacked, each 64 rows high: frame 1 is lit.
    juce::Image lamps(juce::Image::ARGB, 64, 256, true);
    for (int k = 0; k < 4; ++k)
    {
        juce::Graphics g(lamps);
        // Frame 0 of the source is the lit lamp and goes into cell 1, while the other cells get
        // frame 1. With 64 rows per cell and an inset of 8, the lamps start at rows 8, 72, 136 and
        // 200.
        g.drawImageAt(resources::getFrame("CORVIN_LED2_2X24Y24H48_png", k == 1 ? 0 : 1), 8, 64 * k + 8);
    }
    strip->icon = lamps;
    // The frame is chosen by hand because no parameter is bound. The icon height of 64 has to
    // equal the cell height used above, so that frame 1 covers rows 64 to 127 of the 256.
    strip->frameIndex = 1;
    strip->iconHeight = 64;
    sheet.addRow(
        "IconButton looks",
        gallery::cells(
            Cell("accent", std::move(accent)), Cell("disabled", std::move(disabled)),
            Cell("coloured key", std::move(coloured)), Cell("film strip, frame 1", std::move(strip)),
            Cell("hold, 7 segments",
                 holding(key(160, 40, "dangerX24Y24_png", "DELETE", IconButton::captionBesideSquare, &off), 7))));
}

void addActionAndMuteRows(gallery::Sheet& sheet)
{
    auto& on = integer(sheet, "on", "ON", 1, 1);
    // The icon offset is set for every key, including those without a picture, so the row has one
    // common layout.
    auto action = [](const char* text, const char* icon)
    {
        auto k = make<ActionButton>(160, 48, icon != nullptr ? getImage(icon) : juce::Image(), text, outlined);
        k->iconX = 8;
        return k;
    };
    auto inactive = action("UNASSIGN", nullptr);
    inactive->clickable = false;
    // As clickable is changed after construction and no parameter is bound, the callback is run by
    // hand with a null parameter to let the key take up its new state.
    inactive->listenCallback(ParameterBinding::mainTag, nullptr);
    auto toggled = action("CLEAR ALL", "closeX24Y24_png");
    toggled->setParameter(&on);
    auto bare = action("CLOSE", nullptr);
    bare->backgroundColour = juce::Colour(ActionButton::noBackground);
    // A lamp strip with its frames stacked, each as high as the key: frame 0 lit.
    juce::Image lampStrip(juce::Image::ARGB, 48, 96, true);
    {
        // The inner block ends the Graphics before the image is handed to the key, so the drawing
        // is complete by then. Each frame starts at a multiple of 48, the key's height.
        juce::Graphics g(lampStrip);
        g.drawImageAt(resources::getFrame("CORVIN_LED2_2X24Y24H48_png", 0), 0, 0);
        g.drawImageAt(resources::getFrame("CORVIN_LED2_2X24Y24H48_png", 1), 0, 48);
    }
    auto keyFrame = make<ActionButton>(160, 48, lampStrip, "ACTIVE", outlined);
    keyFrame->frameIndex = 0;
    // The bar in "LOAD|FOCUS" separates the two lines of the caption. Keys that need more than the
    // lambda offers are built above and moved in here, after which their local pointers are empty.
    sheet.addRow("ActionButton", gallery::cells(Cell("one line", action("OPEN", nullptr)),
                                                Cell("two lines", action("LOAD|FOCUS", nullptr)),
                                                Cell("with icon", action("CREATE", "openX24Y24_png")),
                                                Cell("not clickable", std::move(inactive)),
                                                Cell("on", std::move(toggled)), Cell("no background", std::move(bare)),
                                                Cell("film strip, frame 0", std::move(keyFrame))));

    // This one stays at 1 for all four mute keys, even the one captioned "mute off". What differs
    // between them is the second parameter, with 0 for off, 1 for muted and 2 for muted through a
    // group, and the marked flag.
    auto& mute = integer(sheet, "mute", "MUTE", 1, 1);
    auto muteKey = [&](int state, bool marked)
    {
        auto& s = integer(sheet, "$mute", nullptr, 2, state);
        auto k = make<MuteSoloButton>(64, 40, &mute, &s, "MUTE");
        // Hands over the same two parameters as the constructor, because this call is the one that
        // also carries the marked flag.
        k->setParameters(&mute, &s, nullptr, marked);
        k->setColours(muteRed, juce::Colour());
        return k;
    };
    // Reuses the mute parameter simply because it rests at 1. With no second parameter given, the
    // on state comes from that value alone, and the dark key next to it needs its own parameter at
    // 0.
    auto solo = make<MuteSoloButton>(64, 40, &mute, nullptr, "SOLO");
    solo->setColours(soloYellow, juce::Colour());
    auto& soloOff = integer(sheet, "solo", "SOLO", 1, 0);
    auto soloDark = make<MuteSoloButton>(64, 40, &soloOff, nullptr, "SOLO");
    soloDark->setColours(soloYellow, juce::Colour());
    sheet.addRow("MuteSoloButton",
                 gallery::cells(Cell("mute off", muteKey(0, false)), Cell("muted", muteKey(1, false)),
                                Cell("through a group", muteKey(2, false)), Cell("muted, marked", muteKey(1, true)),
                                Cell("solo on", std::move(solo)), Cell("solo off", std::move(soloDark))));
}

void addSpecialRows(gallery::Sheet& sheet)
{
    // The custom colour is paired with a flag, and both are set here; the plain grey key beside it
    // leaves both untouched.
    auto custom = make<AssignButton>(48, 48);
    custom->useCustomColour = true;
    custom->customColour = juce::Colour(0xfffac536);
    sheet.addRow("AssignButton",
                 gallery::cells(Cell("grey", make<AssignButton>(48, 48)), Cell("custom colour", std::move(custom))));

    std::vector<Cell> quads;
    const char* const sorts[] = {"name", "type", "date up", "date down"};
    for (int step = 0; step < 4; ++step)
    {
        auto q = make<QuadSwitch>(96, 48, getImage("sortNameX24Y24_png"), getImage("sortTypeX24Y24_png"),
                                  getImage("sortDateUpX24Y24_png"), getImage("sortDateDownX24Y24_png"));
        // On and off share one colour, so the steps are told apart by their picture and not by the
        // fill.
        q->onColour = q->offColour = blue;
        q->setParameter(&integer(sheet, "sort", "SORT", 3, step));
        quads.emplace_back(juce::String(step) + ": " + sorts[step], std::move(q));
    }
    sheet.addRow("QuadSwitch", std::move(quads));

    const juce::Colour byDefault(TextStatusBox::defaultColour);
    std::vector<Cell> boxes;
    for (int state = 0; state < 4; ++state)
    {
        // The first two of the four colours are left at the box's default and the last two are
        // given, so running through states 0 to 3 shows both kinds.
        auto box = make<TextStatusBox>(64, 30, "DLY", byDefault, byDefault, juce::Colour(0xff01b23e), muteRed);
        box->setState(state);
        boxes.emplace_back("state " + juce::String(state), std::move(box));
    }
    auto small = make<TextStatusBox>(30, 12, "S/C", byDefault, byDefault, byDefault, byDefault);
    small->setState(1);
    auto clear = make<TextStatusBox>(64, 30, "X/O", byDefault, byDefault, byDefault, byDefault);
    clear->setTextColour(lightGrey);
    // A state outside the 0 to 3 of the loop above, used to show the box without a fill; the text
    // colour is set explicitly for it.
    clear->setState(7);
    boxes.emplace_back("12 high", std::move(small));
    boxes.emplace_back("state 7: no fill", std::move(clear));
    sheet.addRow("TextStatusBox", std::move(boxes));

    auto& phantomOff = integer(sheet, "vph", "PHANTOM", 1, 0);
    auto& phantomOn = integer(sheet, "vph", "PHANTOM", 1, 1);
    // Puts the key into a moment of its hold gesture without a press. Any angle above 0 also
    // counts as holding, so the four resting cells pass 0 and the half-way cell passes 180 of a
    // full 360.
    auto phantom = [&](ncl::Cpar& par, bool active, int angle)
    {
        auto p = make<PhantomButton>(48, 88, nullptr);
        p->setParameter(&par);
        p->active = active;
        p->holding = angle > 0;
        p->holdAngle = angle;
        return p;
    };
    sheet.addRow("PhantomButton", gallery::cells(Cell("off", onPage(phantom(phantomOff, false, 0))),
                                                 Cell("off, active", onPage(phantom(phantomOff, true, 0))),
                                                 Cell("on", onPage(phantom(phantomOn, false, 0))),
                                                 Cell("on, active", onPage(phantom(phantomOn, true, 0))),
                                                 Cell("held half-way", onPage(phantom(phantomOff, true, 180)))));

    std::vector<Cell> dcas;
    for (int i = 0; i < 6; ++i)
    {
        // The labels run from 1 to 6, and doubling the index spreads the colours over channel
        // colours 0, 2, 4, 6, 8 and 10.
        auto k = make<SquaredButton>(juce::String(i + 1), channelColour(i * 2));
        k->setSize(32, 24);
        k->setColour(juce::TextButton::buttonColourId, paletteColour(grey2));
        k->setColour(juce::TextButton::textColourOnId, juce::Colours::black);
        k->setColour(juce::TextButton::textColourOffId, lightGrey);
        // Even positions are switched on, matching the caption test below. The state is set
        // without a notification, so no click handler or listener runs while the sheet is being
        // built.
        k->setToggleState(i % 2 == 0, juce::dontSendNotification);
        dcas.emplace_back(i % 2 == 0 ? "assigned" : "not", std::move(k));
    }
    sheet.addRow("SquaredButton", std::move(dcas));

    // Two pairs of fixed values, one at 1 and one at 0 in each, let the switches below combine
    // being included with being in scope. The cells show three of the four combinations; excluded
    // and unscoped is left out.
    auto& scope = integer(sheet, "scope", "SCOPE", 1, 1);
    auto& noScope = integer(sheet, "scope", "SCOPE", 1, 0);
    auto& included = integer(sheet, "incl", "IN", 1, 1);
    auto& excluded = integer(sheet, "incl", "IN", 1, 0);
    auto round = make<RoundButton>();
    round->setButtonText("A");
    round->setSize(36, 36);
    round->setColour(juce::TextButton::buttonColourId, paletteColour(grey2));
    round->setColour(juce::TextButton::textColourOffId, lightGrey);
    sheet.addRow(
        "ScopeSwitch, RoundButton",
        gallery::cells(
            Cell("in scope", make<ScopeSwitch>(64, 64, "EQ", getImage("editscopeX24Y24_png"), &included, &scope)),
            Cell("in, unscoped", make<ScopeSwitch>(64, 64, "EQ", getImage("editscopeX24Y24_png"), &included, &noScope)),
            Cell("out", make<ScopeSwitch>(64, 64, "EQ", getImage("editscopeX24Y24_png"), &excluded, &scope)),
            Cell("round", std::move(round))));
}

void addEffectKeyRows(gallery::Sheet& sheet)
{
    auto& off = integer(sheet, "off", "OFF", 1, 0);
    auto& on = integer(sheet, "on", "ON", 1, 1);
    // The final false marks a strip whose frames lie side by side; the vertical key below passes
    // true there. The captions call the keys that are not clickable lamps.
    auto fxKey = [](const char* strip, int w, int h, ncl::Cpar& par, bool invert, bool clickable)
    {
        auto k = make<FxButton>(w, h, getImage(strip), invert, clickable, false);
        k->setParameter(&par);
        return k;
    };
    // The same key as a vertical strip: frame 1 under frame 0.
    const auto horizontal = getImage("BrisaSwitch7_2X36Y24H72_png");
    // Halving the width and doubling the height turns two frames side by side into two stacked
    // ones: a strip of 72 by 24 would become 36 by 48, with the second frame starting at row 24.
    juce::Image stacked(juce::Image::ARGB, horizontal.getWidth() / 2, horizontal.getHeight() * 2, true);
    {
        juce::Graphics g(stacked);
        g.drawImageAt(resources::getFrame("BrisaSwitch7_2X36Y24H72_png", 0), 0, 0);
        g.drawImageAt(resources::getFrame("BrisaSwitch7_2X36Y24H72_png", 1), 0, horizontal.getHeight());
    }
    auto vertical = make<FxButton>(88, 64, stacked, false, true, true);
    vertical->setParameter(&on);
    sheet.addRow("FxButton",
                 gallery::cells(Cell("key off", fxKey("BrisaSwitch1_2X44Y32H88_png", 88, 64, off, false, true)),
                                Cell("key on", fxKey("BrisaSwitch1_2X44Y32H88_png", 88, 64, on, false, true)),
                                Cell("inverted, off", fxKey("CrestSwitch1_2X36Y36H72_png", 88, 88, off, true, true)),
                                Cell("lamp off", fxKey("ONCbuttonledX7Y7H14_png", 24, 24, off, false, false)),
                                Cell("lamp on", fxKey("ONCbuttonledX7Y7H14_png", 24, 24, on, false, false)),
                                Cell("vertical strip, on", std::move(vertical))));

    // Shared by the three radio keys and the push key. It rests at 1, so the key with value 1 is
    // the selected one.
    auto& mode = integer(sheet, "mode", "MODE", 2, 1);
    std::vector<Cell> radios;
    for (int i = 0; i < 3; ++i)
    {
        auto k = make<FxRadioButton>(96, 64, i, getImage("DelaySwitch1_2X44Y28H88_png"), false, true);
        k->setParameter(&mode);
        radios.emplace_back(i == 1 ? "selected" : "value " + juce::String(i), std::move(k));
    }
    auto push = make<FxPushButton>(64, 64, resources::getFrame("CirraAmpSwitch1_2X9Y18H18_png", 0), 1);
    // The push key gets the parameter as the one it steps, not through setParameter as the radio
    // keys do; the 1 in its constructor is the step named in the caption.
    push->stepPar = &mode;
    radios.emplace_back("push, +1", std::move(push));
    sheet.addRow("FxRadioButton, FxPushButton", std::move(radios));
}

void addKnobRows(gallery::Sheet& sheet)
{
    std::vector<Cell> rotaries;
    // The two ends and the middle of the 0 to 100 range, each with its own parameter, show the arc
    // empty, half full and full.
    for (int step : {0, 50, 100})
        rotaries.emplace_back("step " + juce::String(step),
                              make<Rotary>(200, 80, &integer(sheet, "gain", "GAIN", 100, step), nullptr,
                                           Rotary::labelledArc, Rotary::withValuePopup, Rotary::labelsBeside));
    // Without a parameter there is no value to read, so the label is given as text, the value
    // popup is turned off and the arc gets an explicit colour.
    auto ring =
        make<Rotary>(200, 80, nullptr, "LAYER 3", Rotary::labelledArc, Rotary::noValuePopup, Rotary::labelsBeside);
    ring->arcColour = juce::Colour(0xff01b23e);
    rotaries.emplace_back("unbound ring", std::move(ring));
    sheet.addRow("Rotary", std::move(rotaries));

    // Both arrays are indexed by the mode number and hold 11 entries, for modes 0 to 10. A new
    // Encoder mode inside the loop's range needs an entry at the same place in each, or the loop
    // would read past their ends.
    const char* const modeNames[] = {"0 from left", "1 to right", "2 centre",    "3 spread",   "4 width", "5 dot, tick",
                                     "6 dot",       "7 dot",      "8 mark 77 %", "9 segments", "10 bare"};
    const int steps[] = {60, 60, 30, 35, 70, 60, 25, 80, 60, 5, 60};
    std::vector<Cell> encoders;
    for (int mode = Encoder::fromLeft; mode <= Encoder::bareFromLeftWithMark; ++mode)
    {
        // Segments get a range of 0 to 15 instead of 0 to 100, which is why their entry in steps
        // is only 5. The width mode differs just in its label.
        auto& par = mode == Encoder::segments
                        ? integer(sheet, "type", "TYPE", 15, steps[mode])
                        : integer(sheet, "lvl", mode == Encoder::widthDisplay ? "WIDTH" : "LEVEL", 100, steps[mode]);
        auto e = make<Encoder>(170, 40, mode, &par);
        if (mode == Encoder::spread)
            e->setValueColour(0xff4cf0fa);
        encoders.emplace_back(modeNames[mode], onPage(std::move(e)));
    }
    auto custom = make<Encoder>(170, 120, Encoder::fromLeft, &integer(sheet, "cc", "CUSTOM 1", 100, 40));
    custom->customControl = true;
    // Setting the field does not change the component's size, so JUCE would not call resized by
    // itself. The direct call lays the encoder out again with customControl in force.
    custom->resized();
    custom->highlighted = true;
    encoders.emplace_back("custom control, highlighted", onPage(std::move(custom)));
    sheet.addRow("Encoder", std::move(encoders));

    const char* knob = "CrestKnob1_65X48Y48H96_png";
    std::vector<Cell> fxKnobs;
    for (int step : {0, 50, 100})
    {
        auto k = make<FxRotary>(120, 120, getImage(knob), 65, nullptr, FxRotary::bottomAlways, 0);
        k->setParameter(&integer(sheet, "mix", "MIX", 100, step));
        fxKnobs.emplace_back("step " + juce::String(step), onPage(std::move(k)));
    }
    auto lit = make<FxRotary>(120, 120, getImage(knob), 65, nullptr, FxRotary::topWhileHighlighted, 0);
    lit->setParameter(&integer(sheet, "mix", "MIX", 100, 75));
    // Hovering is imitated by a direct call, since no pointer visits the sheet. The event is
    // filled with neutral values and names the knob as both source and origin. This must come
    // before the move below, after which lit.get() would be null.
    lit->mouseEnter(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                     0.0f, lit.get(), lit.get(), juce::Time(), {}, juce::Time(), 0, false));
    fxKnobs.emplace_back("highlighted, top label", onPage(std::move(lit)));
    // Shows the sliding cap at both ends of its travel. Its component is tall and narrow, 80 by
    // 200, to leave room for the movement.
    for (int step : {0, 100})
    {
        auto cap =
            make<FxRotary>(80, 200, getImage("HallReverbKnob1_1X40Y28H80_png"), 0, nullptr, FxRotary::noLabel, 0);
        cap->setParameter(&integer(sheet, "lvl", "LEVEL", 100, step));
        fxKnobs.emplace_back("sliding, step " + juce::String(step), onPage(std::move(cap)));
    }
    sheet.addRow("FxRotary", std::move(fxKnobs));
}

void addDisplayRows(gallery::Sheet& sheet)
{
    auto& shared = integer(sheet, "rt", "DECAY", 100, 40);
    auto unlit = make<FxActiveButton>(96, 96, getImage("DimensionButtonGreen_1X44Y44H88_png"));
    unlit->setParameter(&shared);
    auto selected = make<FxActiveButton>(96, 96, getImage("DimensionButtonGreen_1X44Y44H88_png"));
    selected->setParameter(&integer(sheet, "sel", "SELECTED", 100, 0));
    // The last control the user touched: it stays selected while the sheet is drawn.
    ControlElement::selectElement(selected.get());
    sheet.addRow("FxActiveButton", gallery::cells(Cell("unlit", onPage(std::move(unlit))),
                                                  Cell("selected: lit, marked", onPage(std::move(selected)))));

    struct Reading
    {
        const char* caption;
        float value;
        int format, digits, pitch;
        const char* strip;
    };
    // Chosen to cover a fraction, a negative value, a value large enough for the kilo format, a
    // zero, and a number with fewer figures than the display has digits.
    const Reading readings[] = {
        {"1.5, two decimals", 1.5f, Fx7Segment::twoDecimals, 4, 40, "Reverb_7SegmentsLarge_11X16Y28H32_png"},
        {"-3.2, two decimals", -3.2f, Fx7Segment::twoDecimals, 4, 40, "Reverb_7SegmentsLarge_11X16Y28H32_png"},
        {"12500, kilo", 12500.0f, Fx7Segment::kilo, 4, 40, "Reverb_7SegmentsLarge_11X16Y28H32_png"},
        {"0, integer, 3 digits", 0.0f, Fx7Segment::integer, 3, 18, "VintageRoom_7Segment_11X8Y14H16_png"},
        {"250, integer", 250.0f, Fx7Segment::integer, 4, 18, "VintageRoom_7Segment_11X8Y14H16_png"},
    };
    std::vector<Cell> digits;
    for (const auto& r : readings)
    {
        auto& par = sheet.makeParameter();
        // One range serves every reading, so it has to take in both -3.2 and 12500, and the step
        // of 0.01 is fine enough for the two-decimal ones.
        par.defineLin("val", "VALUE", 0, -20000.0f, 20000.0f, 0.01f, "%.2f");
        par.setValue(r.value);
        // A fixed 26 before and 12 after the digits: four digits at a pitch of 40 give 26 + 160 +
        // 12 = 198, and three at 18 give 92.
        const int width = 26 + r.pitch * r.digits + 12;
        auto d = make<Fx7Segment>(width, 64, getImage(r.strip), r.format, nullptr);
        d->digitPitch = r.pitch;
        d->digitCount = r.digits;
        // Pitch and count are set first, so the display already knows its digits when the
        // parameter arrives. The format is the same one the constructor was given.
        d->setParameter(&par, r.format);
        digits.emplace_back(r.caption, onPage(std::move(d)));
    }
    sheet.addRow("Fx7Segment", std::move(digits));

    std::vector<Cell> texts;
    // The samples include outer blanks, which matter for the trimmed alignment, as well as lower
    // case letters, digits and punctuation. The quotes in the captions keep those blanks visible.
    for (const char* text : {"HALL REVERB", "  pre delay  ", "MIX 100%", "-> 2.5"})
    {
        auto t = make<Fx13Segment>(168, 24, getImage("Reverb_13Segments_42X7Y8H14_png"), Fx13Segment::pageSource,
                                   Fx13Segment::trimmedAlignment);
        t->setText(text);
        texts.emplace_back(juce::String("\"") + text + "\"", onPage(std::move(t)));
    }
    auto& delay = sheet.makeParameter();
    delay.defineLin("dly", "DELAY", ncl::unitMs, 0.0f, 500.0f, 1.0f, "%.0f");
    // Unlike the boxes above, this one gets no setText: with unitSource its text comes from the
    // bound parameter, whose unit is given in defineLin.
    auto unit = make<Fx13Segment>(84, 24, getImage("Reverb_13Segments_42X7Y8H14_png"), Fx13Segment::unitSource,
                                  Fx13Segment::trimmedAlignment);
    unit->setParameter(&delay);
    texts.emplace_back("unit of a bound parameter", onPage(std::move(unit)));
    sheet.addRow("Fx13Segment", std::move(texts));
}

/** A content that shows where it is: a grid of numbered cells. */
class GridContent : public juce::Component
{
public:
    // Larger than the 280 by 200 viewports in addListRows in both directions, so there is
    // something to scroll either way.
    GridContent() { setSize(640, 400); }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(paletteColour(grey1));
        g.setFont(juce::Font(13.0f));
        for (int y = 0; y < getHeight(); y += 50)
            for (int x = 0; x < getWidth(); x += 80)
            {
                // Column plus row decides the shade, giving a chessboard: the cell at 80, 0 has
                // sum 1 and takes grey3, the one at 80, 50 has sum 2 and takes grey2.
                g.setColour(((x / 80 + y / 50) % 2) == 0 ? paletteColour(grey2) : paletteColour(grey3));
                // Fills 78 by 48 of each 80 by 50 cell, so two pixels of background separate
                // neighbours.
                g.fillRect(x + 1, y + 1, 78, 48);
                g.setColour(paletteColour(grey7));
                // The label is the cell's own top left corner in content pixels, so a scrolled
                // view can be checked against the position it was given.
                g.drawText(juce::String(x) + ", " + juce::String(y), x, y, 80, 50, juce::Justification::centred);
            }
    }
};

void addListRows(gallery::Sheet& sheet)
{
    auto& source = sheet.makeParameter();
    source.defineEnum("ptap", "TAP POINT", 0, 8, sourceNames, false);
    // Shared by the first list and the IconBox, so both show the same choice, index 5 of the eight
    // names.
    source.setIndex(5);
    auto byIndex = make<ZarnListBox>(180, 32, 0, &source, 0, ZarnListBox::byIndex);
    byIndex->setRowEnabled(2, false);
    auto& device = sheet.makeParameter();
    device.defineString("dev", "DEVICE", 0, 31);
    // The text has to match one of the items given to setItems below, as this list finds its
    // current row by text and not by number.
    device.setFromText("DANTE");
    auto byText = make<ZarnListBox>(200, 40, 6, &device, 0, ZarnListBox::byText);
    byText->setItems({"USB AUDIO", "DANTE", "MADI", "AES50 A"});
    auto icons = make<IconBox>(180, 240, 4, &source, nullptr, 3);
    sheet.addRow("ZarnListBox, IconBox",
                 gallery::cells(Cell("by step, row 2 disabled", std::move(byIndex)), Cell("by text", std::move(byText)),
                                Cell("IconBox", onPage(std::move(icons)))));

    std::vector<Cell> bars;
    // Start, middle and end of the travel: 15 is 20 items less the 5 passed to the constructor,
    // the last position from which five items still follow.
    const int positions[] = {0, 7, 15};
    for (int position : positions)
    {
        auto& par = integer(sheet, "pos", nullptr, 100, position);
        auto bar = make<ZarnScrollBar>(28, 282, &par, 20, 1, 5);
        // The position is also given to the bar directly, with the same number the parameter
        // already holds, so the two agree.
        bar->setPosition(position);
        bars.emplace_back("20 items, at " + juce::String(position), onPage(std::move(bar)));
    }
    auto& fits = integer(sheet, "pos", nullptr, 100, 0);
    auto all = make<ZarnScrollBar>(28, 282, &fits, 4, 1, 5);
    // Four items are fewer than the 5 passed to the constructor, so there is nothing to scroll and
    // the position is 0.
    all->setContent(4, 0);
    bars.emplace_back("all fit", onPage(std::move(all)));

    auto both = make<juce::MyViewport>();
    both->setScrollBarThickness(12);
    both->setSize(280, 200);
    // With juce::Viewport's default for the second argument the viewport takes ownership and
    // deletes the content, so the bare new needs no matching delete here.
    both->setViewedComponent(new GridContent());
    // Comes after the size and the content are set, because a viewport limits its position to what
    // the content allows. The grid's labels then show the offset of 120, 90.
    both->setViewPosition(120, 90);
    auto pageArea = make<juce::MyViewport>();
    // The first flag is the vertical bar and the second the horizontal one, so this area shows
    // only the bar along the bottom and is scrolled sideways to 200.
    pageArea->setScrollBarsShown(false, true);
    pageArea->setScrollBarThickness(15);
    pageArea->setSize(280, 200);
    pageArea->setViewedComponent(new GridContent());
    pageArea->setViewPosition(200, 0);
    bars.emplace_back("MyViewport, both bars", std::move(both));
    bars.emplace_back("MyViewport, page area", std::move(pageArea));
    sheet.addRow("ZarnScrollBar, MyViewport", std::move(bars));
}

void addControlRows(gallery::Sheet& sheet)
{
    // The calls run in the order in which the rows are added to the sheet. Each function makes its
    // own parameters, so the groups can be moved without breaking a value another one needs.
    addRadioAndTabRows(sheet);
    addIconRows(sheet);
    addActionAndMuteRows(sheet);
    addSpecialRows(sheet);
    addEffectKeyRows(sheet);
    addKnobRows(sheet);
    addDisplayRows(sheet);
    addListRows(sheet);
}
} // namespace

// addControlRows has internal linkage, so it is reached through this registration and a new group
// of rows belongs inside it.
ZARN_GALLERY_SECTION("controls", 22, addControlRows);
