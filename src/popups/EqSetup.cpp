// The EQ/RTA settings overlay.
#include "popups/EqSetup.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Crtacfg.h"
#include "ce/CcontrolEngine.h"
#include "console/ConsoleLayout.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ZarnListBox.h"
#include "models/eq/Cequalizer.h"
#include "popups/PopupKey.h"
#include "resources/ImageCatalogue.h"

#include <vector>

using gui_modules::paletteColour;
using gui_modules::Placement;
using L = EqSetup::Layout;

namespace
{
// Keys of the two bindings: the strip selection, bound once in the constructor, and the selected
// EQ's model, which showBands binds again on each run because another strip brings another EQ.
enum Binding : int
{
    selectionBinding,
    modelBinding
};

constexpr int channelEqBoxY = 8;
constexpr int otherBoxY = 24;
constexpr int channelEqBoxHeight = 416;
constexpr int otherBoxHeight = 380;
// With this offset the analyser rows start at by + 120 instead of by + 80. That clears the band
// buttons, from by + 56 to by + 96, and the divider paint draws from by + 104 to by + 108, so
// these numbers have to move together.
constexpr int channelEqRowOffset = 40;
constexpr int sourceRowHeight = 48;
constexpr int rowPitch = 48;
constexpr int standardModel = 0;
constexpr int bandListWidth = 216;
constexpr int listRowHeight = 40;
constexpr int bandListRows = 2;
constexpr int colourListRows = 9;

/**
    The Part's rows: title and CLOSE on the box's top band, the band types under it in the channel EQ view, then the
    analyser rows from o = 80 (120 in the channel EQ view), 48 lower again after a tap row.
*/
constexpr L::Form makeForm(bool channelEq, int source)
{
    // An example, the channel EQ view with a tap row: by is 8 and o is 40, so the tap row stands
    // at 128. Then o grows to 88, the range row lands at 176, and the last buttons span 372 to
    // 412, inside a box that ends at 424.
    const int bx = EqSetup::boxX;
    const int bw = EqSetup::boxWidth;
    const int by = channelEq ? channelEqBoxY : otherBoxY;
    const int bands = channelEq ? 1 : 0;
    int o = channelEq ? channelEqRowOffset : 0;
    // Each row sits at the index of its child and repeats that child as its first value. A child
    // added to the enum without a line here would be left with a default row.
    L::Form form{};
    form.rows[L::title] = {L::title, bx + 12, by + 4, 220, 36};
    form.rows[L::closeKey] = {L::closeKey, bx + bw - 100, by + 4, 96, 36};
    form.rows[L::lowBand] = {L::lowBand, bx + 14, by + 56, 192, 40, bands};
    form.rows[L::highBand] = {L::highBand, bx + 254, by + 56, 192, 40, bands};
    // The value after a row's height is its number of copies, so a 0 there leaves the tap or band
    // rows out of a form that has no use for them.
    const int sourceRow = source != L::noSource ? 1 : 0;
    form.rows[L::sourceLabel] = {L::sourceLabel, bx + 12, by + o + 80, 192, 32, sourceRow};
    // Both widths of the tap switch end 12 pixels inside the box's right edge: -204 + 192 and -140
    // + 128 each give -12. At most one of the two rows has a count of 1.
    form.rows[L::sourceSwitchWide] = {
        L::sourceSwitchWide, bx + bw - 204, by + o + 80, 192, 36, source == L::wideSource ? 1 : 0};
    form.rows[L::sourceSwitchNarrow] = {
        L::sourceSwitchNarrow, bx + bw - 140, by + o + 80, 128, 36, source == L::narrowSource ? 1 : 0};
    o += sourceRow * sourceRowHeight;
    form.rows[L::rangeLabel] = {L::rangeLabel, bx + 12, by + o + 80, 192, 32};
    form.rows[L::rangeSwitch] = {L::rangeSwitch, bx + bw - 140, by + o + 80, 128, 36};
    form.rows[L::decayLabel] = {L::decayLabel, bx + 12, by + o + 80 + rowPitch, 192, 32};
    form.rows[L::decaySwitch] = {L::decaySwitch, bx + bw - 204, by + o + 80 + rowPitch, 192, 36};
    form.rows[L::detectorLabel] = {L::detectorLabel, bx + 12, by + o + 80 + 2 * rowPitch, 192, 32};
    form.rows[L::detectorSwitch] = {L::detectorSwitch, bx + bw - 204, by + o + 80 + 2 * rowPitch, 192, 36};
    // The offset 224 is the fourth analyser row, 80 + 3 * 48. The switch starts 2 pixels higher
    // because it is 36 high against the label's 32, which centres the two on one line.
    form.rows[L::autoGainLabel] = {L::autoGainLabel, bx + 12, by + o + 224, 192, 32};
    form.rows[L::autoGainSwitch] = {L::autoGainSwitch, bx + 144, by + o + 222, 64, 36};
    form.rows[L::gainEncoder] = {L::gainEncoder, bx + 252, by + o + 224, 192, 40};
    form.rows[L::sizeModeButton] = {L::sizeModeButton, bx + 14, by + o + 276, 192, 40};
    form.rows[L::colourButton] = {L::colourButton, bx + 254, by + o + 276, 192, 40};
    return form;
}

// All six forms are worked out at compile time, so formOf can hand out references that stay valid
// for the whole run. The first index is the mode, the second the Source value, both in enum order.
constexpr L::Form forms[2][L::sourceKinds] = {
    {makeForm(false, L::noSource), makeForm(false, L::narrowSource), makeForm(false, L::wideSource)},
    {makeForm(true, L::noSource), makeForm(true, L::narrowSource), makeForm(true, L::wideSource)}};

/** Two steps give the narrow switch, three the wide one. */
int sourceKindOf(const ncl::Cpar* tapPar)
{
    if (tapPar == nullptr)
        return L::noSource;
    // Any step count other than 3 ends up narrow, so a list of four items would also get the
    // two-segment switch.
    return tapPar->getSteps() == 3 ? L::wideSource : L::narrowSource;
}

std::unique_ptr<gui_modules::TextLabel> makeRowLabel(const char* text)
{
    return std::make_unique<gui_modules::TextLabel>(192, 32, 18.0f, paletteColour(gui_modules::grey6), text,
                                                    juce::Justification::centredLeft, juce::Font::plain);
}

std::unique_ptr<gui_modules::MultiButton> makeListButton(const char* title)
{
    return std::make_unique<gui_modules::MultiButton>(192, 40, resources::getImage("listboxX4Y16_png"), title,
                                                      gui_modules::MultiButton::iconRight,
                                                      gui_modules::MultiButton::titleAndValue);
}

/** The item names of a list, short, for the segments of a switch. */
std::vector<const char*> shortNames(const ncl::Cpar& par)
{
    constexpr bool shortName = true;
    // This holds the pointers getItemText returns, not copies of the text, so the names must stay
    // alive for as long as the vector is used.
    std::vector<const char*> names;
    for (int i = 0; i < par.getSteps(); ++i)
        names.push_back(par.getItemText(i, shortName));
    return names;
}

// Builds a switch of the 36 pixel height that the layout rows expect. With ownNames the
// parameter's short item names go on the segments; without it, or without a parameter, no labels
// are set here.
std::unique_ptr<gui_modules::MultiSwitch> makeSwitch(int width, int layout, ncl::Cpar* par, bool ownNames)
{
    auto segments = std::make_unique<gui_modules::MultiSwitch>(width, 36, layout, par, nullptr, false);
    // The vector is a temporary that ends with this statement, and no count goes with it. So
    // setLabels must be done with the array when it returns, and the parameter needs a name for
    // each segment.
    if (par != nullptr && ownNames)
        segments->setLabels(shortNames(*par).data());
    return segments;
}

// Gives null while the engine, its configuration or the RTA part is missing. The constructor then
// still builds the analyser controls, on null parameters, so the form keeps its rows.
ae::Crtacfg* analyser()
{
    return audioEngine != nullptr && audioEngine->config != nullptr ? audioEngine->config->rta : nullptr;
}

// Without a control engine the strip is -1, the same value used as the fallback for the selection.
// The range test has to come before the lookup, since the number indexes the strips directly.
ae::Cequalizer* selectedEq()
{
    auto* local = CcontrolEngine::getLocal();
    const int strip = local != nullptr ? ncl::indexOf(local->selectedStrip, -1) : -1;
    if (audioEngine == nullptr || strip < 0 || strip >= console::strips::count)
        return nullptr;
    return audioEngine->strips[strip]->eq;
}

// standardModel is also the fallback handed to indexOf, so an EQ whose model can't be read as an
// index counts as a standard one.
bool runsStandardModel(ae::Cequalizer& eq)
{
    return ncl::indexOf(eq.modelParam(), standardModel) == standardModel;
}
} // namespace

// Accepts any numbers: a mode other than channelEqView takes the first table, and the source is
// limited to 0 to 2, so 5 would give the wide form.
const L::Form& EqSetup::Layout::formOf(int mode, int source)
{
    return forms[mode == channelEqView ? 1 : 0][juce::jlimit(0, (int) sourceKinds - 1, source)];
}

// The title tests modeIn rather than mode because titleLabel is declared first and so is
// initialised before mode has its value. Any mode other than channelEqView is stored as otherView,
// and source is fixed here for the life of the overlay.
EqSetup::EqSetup(ncl::Cpar* displayParIn, ncl::Cpar* colourParIn, ncl::Cpar* tapPar, int modeIn)
    : titleLabel(220, 36, 24.0f, paletteColour(gui_modules::grey6),
                 modeIn == channelEqView ? "EQ/RTA SETTINGS" : "RTA SETTINGS", juce::Justification::centredLeft,
                 juce::Font::plain),
      mode(modeIn == channelEqView ? channelEqView : otherView), source(sourceKindOf(tapPar)), displayPar(displayParIn),
      colourPar(colourParIn)
{
    const auto grey8 = paletteColour(gui_modules::grey8);
    auto* rta = analyser();
    addAndMakeVisible(titleLabel);

    closeKey =
        popups::makeKey(96, 36, "doneButtonX16Y16_png", "CLOSE", gui_modules::IconButton::plainPictureRight, grey8);
    addAndMakeVisible(*closeKey);

    if (mode == channelEqView)
    {
        // Outside the channel EQ view these two stay null, which is why the loops over keys() test
        // each pointer and showBands returns early.
        lowBand = makeListButton("LO BAND");
        highBand = makeListButton("HI BAND");
        addAndMakeVisible(*lowBand);
        addAndMakeVisible(*highBand);
    }
    if (tapPar != nullptr)
    {
        sourceLabel = makeRowLabel("RTA SOURCE");
        const bool wide = source == Layout::wideSource;
        // Width and segment layout must agree with the row that childAt serves for this source:
        // 192 with three segments, or 128 with two.
        sourceSwitch = makeSwitch(
            wide ? 192 : 128, wide ? gui_modules::MultiSwitch::rowOf3 : gui_modules::MultiSwitch::rowOf2, tapPar, true);
        sourceSwitch->setSegmentColours(tapColour);
        addAndMakeVisible(*sourceLabel);
        addAndMakeVisible(*sourceSwitch);
    }
    rangeLabel = makeRowLabel("RTA RANGE");
    // The range switch is the one parameter switch built without the list's own names.
    rangeSwitch = makeSwitch(128, gui_modules::MultiSwitch::rowOf2, rta != nullptr ? rta->range : nullptr, false);
    decayLabel = makeRowLabel("RTA DECAY");
    decaySwitch = makeSwitch(192, gui_modules::MultiSwitch::rowOf3, rta != nullptr ? rta->decay : nullptr, true);
    detectorLabel = makeRowLabel("RTA DETECTOR");
    detectorSwitch = makeSwitch(192, gui_modules::MultiSwitch::rowOf3, rta != nullptr ? rta->detector : nullptr, true);
    autoGainLabel = makeRowLabel("RTA AUTOGAIN");
    autoGainSwitch = std::make_unique<gui_modules::OnOffSwitch>(64, 36, rta != nullptr ? rta->autoGain : nullptr, 0,
                                                                juce::Colour(autoGainColour));
    gainEncoder = std::make_unique<gui_modules::Encoder>(192, 40, gui_modules::Encoder::fromLeft,
                                                         rta != nullptr ? rta->gain : nullptr);
    gainEncoder->valueLabel.setColour(juce::Label::textColourId, paletteColour(gui_modules::grey6));
    sizeModeButton = makeListButton("SIZE/MODE");
    sizeModeButton->setParameter(displayPar);
    colourButton = makeListButton("COLOR");
    colourButton->setParameter(colourPar);
    // This relies on the enum's order: everything from rangeLabel on is built in every mode, while
    // the earlier children are optional and were added above where they exist.
    for (int child = Layout::rangeLabel; child < Layout::childCount; ++child)
        addAndMakeVisible(childAt(child, 0));
    for (auto* button : keys())
        if (button != nullptr)
            button->addListener(this);

    // The callback reaches the band buttons, so the binding has to come after they are built.
    if (auto* local = CcontrolEngine::getLocal(); local != nullptr && mode == channelEqView)
        bindings.bind(selectionBinding, local->selectedStrip, [this] { showBands(); });
    // Last, because setting the size calls resized, which places the children through childAt and
    // so needs them in place.
    setSize(viewWidth, viewHeight);
}

EqSetup::~EqSetup()
{
    for (auto* button : keys())
        if (button != nullptr)
            button->removeListener(this);
}

std::array<juce::Button*, 5> EqSetup::keys() const
{
    return {closeKey.get(), lowBand.get(), highBand.get(), sizeModeButton.get(), colourButton.get()};
}

int EqSetup::getBoxY() const
{
    return mode == channelEqView ? channelEqBoxY : otherBoxY;
}

int EqSetup::getBoxHeight() const
{
    return mode == channelEqView ? channelEqBoxHeight : otherBoxHeight;
}

const L::Form& EqSetup::form() const
{
    return Layout::formOf(mode, source);
}

// Looks the band up afresh on each call, through the selection, the model and the EQ's children. A
// failure at any of these steps gives null, which callers read as "no band type to offer".
ncl::Cpar* EqSetup::bandParameter(const char* key)
{
    auto* eq = selectedEq();
    if (eq == nullptr || !runsStandardModel(*eq))
        return nullptr;
    auto* band = eq->findChild(key);
    return band != nullptr ? band->asPar() : nullptr;
}

void EqSetup::showBands()
{
    if (mode != channelEqView)
        return;
    // A model change re-types the bands, so the buttons follow the selected EQ's model as well as the selection.
    auto* eq = selectedEq();
    // The callback is showBands itself, so a binding that fired at once would recurse here. It
    // also means this binding can be replaced while its own callback is running.
    bindings.bindQuietly(modelBinding, eq != nullptr ? eq->modelParam() : nullptr, [this] { showBands(); });
    auto* low = bandParameter("leq");
    auto* high = bandParameter("heq");
    // The buttons appear as a pair or not at all. When they are hidden they keep their previous
    // parameters until a standard EQ is selected again.
    const bool standard = low != nullptr && high != nullptr;
    if (standard)
    {
        lowBand->setParameter(low);
        highBand->setParameter(high);
    }
    lowBand->setVisible(standard);
    highBand->setVisible(standard);
}

// Asks for the band at the moment of the click instead of using the button's parameter, so the
// list belongs to the strip selected now.
void EqSetup::openBandList(gui_modules::MultiButton& button, const char* key)
{
    openBandTypeList(button, bandParameter(key));
}

void EqSetup::openBandTypeList(juce::Component& button, ncl::Cpar* band)
{
    auto list = std::make_unique<gui_modules::ZarnListBox>(bandListWidth, listRowHeight, bandListRows, nullptr, 0,
                                                           gui_modules::ZarnListBox::byIndex);
    // The list is created without a parameter and gets one row per step here. Without a band it
    // still opens, but empty.
    if (band != nullptr)
        list->setParameter(band, true, band->getSteps(), nullptr);
    gui_modules::openPickList(button, std::move(list));
}

// Nothing is hidden here: the 0 written to toolValue is what makes the view take the overlay away.
// With withPageOverlay, popupIndex goes back to 0 as well. Without a control engine the overlay
// stays as it is.
void EqSetup::closeOverlay(bool withPageOverlay)
{
    auto* local = CcontrolEngine::getLocal();
    if (local == nullptr)
        return;
    local->toolValue->setIndex(0, ncl::noForce, ncl::editorSource);
    if (withPageOverlay)
        local->popupIndex->setIndex(0, ncl::noForce, ncl::editorSource);
}

// Comparing with the band buttons also works where they are null, since a clicked button never is.
// A missing display or colour parameter makes its button do nothing.
void EqSetup::buttonClicked(juce::Button* button)
{
    if (button == closeKey.get())
        closeOverlay(false);
    else if (button == lowBand.get())
        openBandList(*lowBand, "leq");
    else if (button == highBand.get())
        openBandList(*highBand, "heq");
    else if (button == sizeModeButton.get() && displayPar != nullptr)
        gui_modules::openPickList(*sizeModeButton,
                                  std::make_unique<gui_modules::ZarnListBox>(192, listRowHeight, 0, displayPar, 0,
                                                                             gui_modules::ZarnListBox::byIndex));
    else if (button == colourButton.get() && colourPar != nullptr)
        gui_modules::openPickList(
            *colourButton, std::make_unique<gui_modules::ZarnListBox>(112, listRowHeight, colourListRows, colourPar, 0,
                                                                      gui_modules::ZarnListBox::byIndex));
}

void EqSetup::mouseDown(const juce::MouseEvent& event)
{
    // The dimmed area closes the overlay; an empty spot of the box does nothing.
    if (!getBox().contains(event.getPosition()))
        closeOverlay(true);
}

void EqSetup::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey0).withAlpha(0.8f));
    const auto box = getBox();
    g.setColour(paletteColour(gui_modules::grey2));
    g.fillRoundedRectangle(box.toFloat(), 4.0f);
    g.setColour(paletteColour(gui_modules::grey0));
    // The two dividers are 4 pixels high, at 44 and 104 below the box's top: under the title band
    // and under the band buttons, which end at 96.
    g.fillRect(box.getX(), box.getY() + 44, box.getWidth(), 4);
    if (mode == channelEqView)
        g.fillRect(box.getX(), box.getY() + 104, box.getWidth(), 4);
}

void EqSetup::resized()
{
    gui_modules::place(form().rows, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

juce::Component* EqSetup::childAt(int child, int)
{
    switch (child)
    {
        case L::title:
            return &titleLabel;
        case L::closeKey:
            return closeKey.get();
        case L::lowBand:
            return lowBand.get();
        case L::highBand:
            return highBand.get();
        case L::sourceLabel:
            return sourceLabel.get();
        case L::sourceSwitchWide:
            // One switch object answers for two children. Only the child that matches source gets
            // it, so the switch can't be placed twice with different widths.
            return source == L::wideSource ? sourceSwitch.get() : nullptr;
        case L::sourceSwitchNarrow:
            return source == L::narrowSource ? sourceSwitch.get() : nullptr;
        case L::rangeLabel:
            return rangeLabel.get();
        case L::rangeSwitch:
            return rangeSwitch.get();
        case L::decayLabel:
            return decayLabel.get();
        case L::decaySwitch:
            return decaySwitch.get();
        case L::detectorLabel:
            return detectorLabel.get();
        case L::detectorSwitch:
            return detectorSwitch.get();
        case L::autoGainLabel:
            return autoGainLabel.get();
        case L::autoGainSwitch:
            return autoGainSwitch.get();
        case L::gainEncoder:
            return gainEncoder.get();
        case L::sizeModeButton:
            return sizeModeButton.get();
        case L::colourButton:
            return colourButton.get();
        default:
            return nullptr;
    }
}
