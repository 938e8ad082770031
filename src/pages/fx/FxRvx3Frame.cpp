// The sliding panel of the RVX3 page and its preset browser.
#include "pages/fx/FxRvx3Frame.h"

#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Fonts.h"
#include "gui_modules/Palette.h"
#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"

namespace
{
using gui_modules::paletteColour;

// These ids tie a line of placements to the component that childAt returns. A new id needs both,
// as childAt answers null for an id it doesn't know.
enum Child
{
    screenChild,
    scrollChild,
    loadChild,
    faderChild,
    captionChild,
    presetChild,
    dragChild,
    listChild
};

// Indices into the unit's parameter array, from the left fader to the right. Entry i serves both
// fader i and caption i.
constexpr int faderParams[fxrvx3::faderCount] = {13, 26, 20, 27, 16, 9};
constexpr int faderPitch = 107;
constexpr int captionHeight = 20;

// Repeated children step by faderPitch, so fader n starts at x 79 + 107 n and the last one at 614.
// Captions are wider but share the fader's centre: 61 + 50 and 79 + 32 are both 111. The two keys
// only get their starting spots here; the page moves them when the view changes.
constexpr gui_modules::Placement placements[] = {
    {screenChild, 60, 23, 976, 248},
    {scrollChild, fxrvx3::upperKey.x, fxrvx3::upperKey.y, 88, 56},
    {loadChild, fxrvx3::lowerKey.x, fxrvx3::lowerKey.y, 88, 56},
    {faderChild, 79, 312, 64, 294, fxrvx3::faderCount, faderPitch, 0},
    {captionChild, 61, captionHeight, 100, captionHeight, fxrvx3::faderCount, faderPitch, 0,
     gui_modules::Placement::fromBottom},
    {presetChild, 790, 382, 200, 200},
    {dragChild, 816, 376, 144, 176},
    {listChild, 980, 448, 40, 40},
};

constexpr const char* background = "Rvx3RGB_png";
constexpr const char* scrollStrip = "Rvx3_ScrollButton1_2X37Y20H74_png";
constexpr const char* loadStrip = "Rvx3_LoadButton1_2X37Y20H74_png";
constexpr const char* faderCap = "Rvx3_FaderKnob04X30Y38_png";
constexpr const char* listIcon = "listboxX4Y16_png";
constexpr int faderMargin = 46;
constexpr bool notInverted = false;
constexpr bool inverted = true;
constexpr bool clickable = true;
constexpr bool sideBySide = false;
constexpr int loadTag = 0;
constexpr int viewTag = 1;
constexpr int presetTag = 2;
constexpr int listIconTop = 1;
constexpr float presetFont = 16.0f;
constexpr int presetRowHeight = 20;

// Prefers the label, then the name, then "?", so the result is never null. A label that is present
// but empty still wins over the name.
const char* captionOf(const ncl::Cpar& par)
{
    if (par.getLabel() != nullptr)
        return par.getLabel();
    return par.getName() != nullptr ? par.getName() : "?";
}

// A missing text becomes an empty string, and the bytes are decoded as UTF-8 so that names beyond
// ASCII survive.
juce::String itemText(const ncl::Cpar& par, int i)
{
    const char* text = par.getItemText(i, false);
    return text != nullptr ? juce::String::fromUTF8(text) : juce::String();
}
} // namespace

FxRvx3Preset::FxRvx3Preset()
{
    setSize(200, 200);
    setInterceptsMouseClicks(false, false);
}

FxRvx3Preset::~FxRvx3Preset() = default;

// Only the selection is listened to. The other pointers are kept without ownership and must stay
// valid until they are replaced, and a change of theirs alone repaints nothing here, so the frame
// calls repaint() itself. itemCount is read once, so a change in the number of presets needs
// another call.
void FxRvx3Preset::setParameters(ncl::Cpar* selectionIn, ncl::Cpar* presetIn, ncl::Cpar* loadIn, ncl::Cpar* viewIn)
{
    preset = presetIn;
    load = loadIn;
    view = viewIn;
    itemCount = preset != nullptr ? preset->getSteps() : 0;
    selection.bind(selectionIn);
}

void FxRvx3Preset::listenCallback(int, ncl::Cnode*)
{
    repaint();
}

void FxRvx3Preset::paint(juce::Graphics& g)
{
    const auto* shown = selection.getParameter();
    if (preset == nullptr || shown == nullptr)
        return;
    const int loaded = preset->getIndex();
    rvx3rules::PresetRow rows[rvx3rules::presetRowCount];
    // The rows are laid out around the selection, while amber marks the loaded preset. With item 5
    // selected and item 7 loaded, 5 is in the middle and 7, if its row is shown, is amber. Only
    // the first count entries are used.
    const int count = rvx3rules::presetRows(shown->getIndex(), itemCount, rows);
    for (int r = 0; r < count; ++r)
    {
        const auto& row = rows[r];
        g.setFont(gui_modules::arialFont(row.fontHeight));
        g.setColour(row.item == loaded ? juce::Colour(fxrvx3::loadedColour) : paletteColour(row.grey));
        // The last argument turns off the ellipsis, so a name that is too wide is not shortened
        // with dots.
        g.drawText(itemText(*preset, row.item), 0, row.y, getWidth(), presetRowHeight, juce::Justification::centred,
                   false);
    }
}

PresetListBox::PresetListBox(int columnWidthIn, int rowHeightIn, ncl::Cpar* preset, ncl::Cpar* loadIn)
    : grid(preset != nullptr ? preset->getSteps() : 0, columnWidthIn, rowHeightIn), load(loadIn)
{
    for (int i = 0; i < grid.count; ++i)
    {
        auto label = std::make_unique<juce::Label>();
        label->setFont(gui_modules::arialFont(presetFont));
        label->setJustificationType(juce::Justification::centredLeft);
        label->setBorderSize({});
        label->setColour(juce::Label::textColourId, juce::Colour(plainText));
        label->setBounds(grid.itemX(i), grid.itemY(i), grid.columnWidth, grid.rowHeight);
        label->setText(itemText(*preset, i), juce::dontSendNotification);
        // The labels let the mouse through, so hovering and clicks arrive at the box itself, in
        // the coordinates that grid expects.
        label->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*label);
        items.push_back(std::move(label));
    }
    setSize(grid.width(), grid.height());
    // Bound after the labels exist, because the callback colours them through items.
    presetBinding.bind(preset);
}

// The binding goes first, with the list: a PRESET change queued while the box closes reaches nothing.
PresetListBox::~PresetListBox() = default;

// The loaded preset keeps its amber even under the mouse. A hovered value of -1 matches no item
// and clears the highlight.
void PresetListBox::colourItems(int hovered)
{
    for (int i = 0; i < (int) items.size(); ++i)
    {
        juce::Colour colour(plainText);
        if (i == current)
            colour = juce::Colour(fxrvx3::loadedColour);
        else if (i == hovered)
            colour = paletteColour(gui_modules::grey5);
        items[(size_t) i]->setColour(juce::Label::textColourId, colour);
    }
    repaint();
}

void PresetListBox::listenCallback(int, ncl::Cnode*)
{
    if (const auto* preset = presetBinding.getParameter())
        current = preset->getIndex();
    colourItems(-1);
}

void PresetListBox::paint(juce::Graphics& g)
{
    g.fillAll(paletteColour(gui_modules::grey4));
}

void PresetListBox::mouseMove(const juce::MouseEvent& e)
{
    // mouseDown releases the binding once a preset is picked, so the highlight stays still while
    // the box closes.
    if (!presetBinding.isBound())
        return;
    const auto at = e.getPosition();
    colourItems(at.x < rvx3rules::ListGrid::margin ? -1 : grid.itemAt(at.x, at.y));
}

void PresetListBox::mouseDown(const juce::MouseEvent& e)
{
    if (auto* preset = presetBinding.getParameter())
    {
        const int item = grid.itemAt(e.getPosition().x, e.getPosition().y);
        if (item >= 0)
        {
            // PRESET is written before LOAD, so that LOAD refers to the item just clicked.
            preset->setIndex(item, ncl::noForce, ncl::editorSource);
            if (load != nullptr)
                load->setIndex(1, ncl::noForce, ncl::editorSource);
            // Released only after both writes. From here a second press finds no preset and writes
            // nothing, though it still asks the parent to close.
            presetBinding.bindQuietly(nullptr);
        }
    }
    // Reached by hits and misses alike, which is how a press beside the items closes the list
    // without loading.
    if (auto* parent = getParentComponent())
        parent->exitModalState(0);
}

FxRvx3Frame::FxRvx3Frame(int width, int height, ncl::Cpar* tabIndex)
    : screen(976, 248, tabIndex),
      scrollButton(88, 56, resources::getImage(scrollStrip), notInverted, clickable, sideBySide),
      loadButton(88, 56, resources::getImage(loadStrip), inverted, clickable, sideBySide),
      dragArea(144, 176, juce::Image()),
      listButton(40, 40, resources::getImage(listIcon), nullptr, gui_modules::IconButton::plainCaptionBelow,
                 juce::Colour(0xffcbcbcb), juce::Colour(gui_modules::IconButton::noBackground),
                 juce::Colour(0xff8e8e8e))
{
    // A provisional range of 0 to 1; bind() sets the real one from the number of presets.
    presetSelection.defineInt("", nullptr, 0, 0, 1);
    loadSwitch.defineInt("", nullptr, 0, 0, 1);
    addAndMakeVisible(screen);
    addAndMakeVisible(scrollButton);
    addAndMakeVisible(loadButton);
    for (int i = 0; i < fxrvx3::faderCount; ++i)
    {
        faders[(size_t) i] = std::make_unique<gui_modules::FxFader>(64, 294, resources::getImage(faderCap), faderMargin,
                                                                    gui_modules::FxFader::verticalCap, 0,
                                                                    gui_modules::FxFader::bottomAlways, 0);
        // The text is a placeholder that bind() replaces. A caption whose parameter is null keeps
        // the text it had.
        captions[(size_t) i] =
            std::make_unique<gui_modules::TextLabel>(100, captionHeight, 16.0f, paletteColour(gui_modules::grey0),
                                                     "TEST", juce::Justification::centred, juce::Font::plain);
        addAndMakeVisible(*faders[(size_t) i]);
        addAndMakeVisible(*captions[(size_t) i]);
    }
    addAndMakeVisible(presetDisplay);
    // Added after presetDisplay, which it overlaps, so it lies on top and receives the drags.
    addAndMakeVisible(dragArea);
    listButton.onColour = paletteColour(gui_modules::grey6);
    listButton.offColour = juce::Colour(fxrvx3::loadedColour);
    listButton.iconWidth = 8;
    listButton.iconHeight = 32;
    listButton.iconTop = listIconTop;
    listButton.addListener(this);
    addAndMakeVisible(listButton);
    // Last, because setSize() runs resized() at once and that places the faders and captions,
    // which must exist by then.
    setSize(width, height);
}

FxRvx3Frame::~FxRvx3Frame()
{
    // The callbacks capture this, so they are cut before any member is destroyed.
    bindings.unbindAll();
    listButton.removeListener(this);
}

void FxRvx3Frame::bind(ncl::Cpar** unitParams)
{
    auto* preset = unitParams[fxrvx3::presetParam];
    auto* view = unitParams[fxrvx3::viewParam];
    // The highest index is one less than the number of steps: 40 presets give 0 to 39. No steps
    // give 0 rather than -1, and a null preset gives 1. The range is set before anything copies a
    // PRESET index into the selection.
    presetSelection.defineInt("", nullptr, 0, 0, preset != nullptr ? juce::jmax(0, preset->getSteps() - 1) : 1);
    for (int i = 0; i < fxrvx3::tabCount; ++i)
        screen.getPage(i).bind(unitParams);
    scrollButton.setParameter(view);
    loadButton.setParameter(&loadSwitch);
    // Comes before the bindings below, as loadSwitched() and viewChanged() fetch PRESET, LOAD and
    // the view from the display.
    presetDisplay.setParameters(&presetSelection, preset, unitParams[fxrvx3::loadParam], view);
    dragArea.setParameter(&presetSelection);
    for (int i = 0; i < fxrvx3::faderCount; ++i)
    {
        auto* par = unitParams[faderParams[i]];
        faders[(size_t) i]->setParameter(par);
        if (par != nullptr)
            captions[(size_t) i]->setText(juce::String::fromUTF8(captionOf(*par)), juce::dontSendNotification);
    }
    bindings.bind(loadTag, &loadSwitch, [this] { loadSwitched(); });
    bindings.bind(viewTag, view, [this] { viewChanged(); });
    bindings.bindQuietly(presetTag, preset, [this] { presetChanged(); });
}

// Writes the browsed selection to PRESET and then raises LOAD. Resetting the switch at the end can
// bring the callback back here, and the test for an unlit switch ends that second pass.
void FxRvx3Frame::loadSwitched()
{
    if (!loadSwitch.isOn())
        return;
    if (auto* preset = presetDisplay.getPreset())
    {
        preset->setIndex(presetSelection.getIndex(), ncl::noForce, ncl::editorSource);
        if (auto* load = presetDisplay.getLoad())
            load->setIndex(1, ncl::noForce, ncl::editorSource);
    }
    // The selection already equals the new PRESET and so doesn't move, which means its binding
    // can't be relied on to recolour the loaded row.
    presetDisplay.repaint();
    // The key springs back: it is a command, not a state.
    loadSwitch.setIndex(0, ncl::noForce, ncl::editorSource);
}

// Each change of view returns the selection to the loaded preset, so a preset that was browsed to
// but not loaded is dropped.
void FxRvx3Frame::viewChanged()
{
    const auto* view = presetDisplay.getView();
    // Only the lower view browses by dragging.
    dragArea.setVisible(view != nullptr && !view->isOn());
    if (const auto* preset = presetDisplay.getPreset())
        presetSelection.setIndex(preset->getIndex(), ncl::noForce, ncl::editorSource);
    presetDisplay.repaint();
}

// Keeps the selection on PRESET when it changes elsewhere, such as from the list box. The moved
// selection then repaints the display through its own binding.
void FxRvx3Frame::presetChanged()
{
    const auto* preset = bindings.parameterOf(presetTag);
    presetSelection.setIndex(preset != nullptr ? preset->getIndex() : 0, ncl::noForce, ncl::editorSource);
}

void FxRvx3Frame::buttonClicked(juce::Button* button)
{
    auto* preset = presetDisplay.getPreset();
    if (button != &listButton || preset == nullptr)
        return;
    // The call-out receives ownership of the list, so the frame keeps no pointer to it.
    gui_modules::launchCallOut(std::make_unique<PresetListBox>(PresetListBox::columnWidth, PresetListBox::rowHeight,
                                                               preset, presetDisplay.getLoad()),
                               listButton);
}

// n counts the repeats of a fader or caption and is ignored for single children.
juce::Component* FxRvx3Frame::childAt(int child, int n)
{
    switch (child)
    {
        case screenChild:
            return &screen;
        case scrollChild:
            return &scrollButton;
        case loadChild:
            return &loadButton;
        case faderChild:
            return faders[(size_t) n].get();
        case captionChild:
            return captions[(size_t) n].get();
        case presetChild:
            return &presetDisplay;
        case dragChild:
            return &dragArea;
        case listChild:
            return &listButton;
        default:
            return nullptr;
    }
}

void FxRvx3Frame::resized()
{
    gui_modules::place(placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

void FxRvx3Frame::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
}
