// The effects model chooser and its tiles.
#include "views/FxSelect.h"

#include "ae/CaudioEngine.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "gui_modules/TabButton.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "ncl/KeptUntilShutdown.h"
#include "resources/ImageCatalogue.h"

using gui_modules::Placement;

namespace
{
// Lets the user pick an effects unit's model from tabs of picture tiles. FxSelect works out which
// tab suits its unit, and showTab hands each FxFrame the model step it stands for; a click on a
// tile writes that step into the unit's model parameter and ends the surrounding box. Tiles keep
// just a slot and a step and look the unit up when needed, so the outline of the current model is
// right after a plain repaint. Slots up to lastFullTableSlot have a longer model list than the
// rest, which affects both the tabs and the steps.
constexpr const char* previewImage = "fxpreviewV48RGB_png";
constexpr const char* tabIcons[fxslots::tabCount] = {"fxselPremiumTabX24Y24_png", "fxselStandardTabX24Y24_png",
                                                     "fxselChannelTabX24Y24_png"};
constexpr uint32_t currentOutline = 0xfffac536;
/** Units 1 to 8 run the full model table. */
constexpr int lastFullTableSlot = 7;

// Null for a slot out of range or while the audio engine or its effects are absent; callers have
// to check before use.
ae::Cfxunit* unitOf(int slot)
{
    if (slot < 0 || slot >= console::fxUnitCount || audioEngine == nullptr || audioEngine->fx == nullptr)
        return nullptr;
    return &audioEngine->fx->unit(slot);
}

/** How many more models units 1 to 8 offer than units 9 to 16, as their "mdl" lists stand. */
int tableShift()
{
    // Slot 0 stands for the full-table units and slot 8 for the others. If their lists had 60 and
    // 50 steps, the shift would be 10; it is 0 when either unit is missing.
    auto* full = unitOf(0);
    auto* reduced = unitOf(lastFullTableSlot + 1);
    return full != nullptr && reduced != nullptr ? full->model().getSteps() - reduced->model().getSteps() : 0;
}
} // namespace

ncl::Cpar& fxChooserTab()
{
    // Created on the first call and then shared by every caller, so the chosen tab outlasts a
    // single chooser. The caller gets a reference and must not delete it.
    static auto& tab = ncl::keepUntilShutdown(
        []
        {
            auto parameter = std::make_unique<ncl::CparInt>(nullptr);
            parameter->defineInt("", nullptr, 0, 0, fxslots::tabCount - 1);
            return parameter;
        }());
    return tab;
}

FxFrame::FxFrame(int w, int h, int tileIndexIn, int slotIn)
    : tileIndex(tileIndexIn), slot(slotIn),
      nameLabel(w, 24, 16.0f, gui_modules::paletteColour(gui_modules::grey6), {}, juce::Justification::centred, 0)
{
    nameLabel.setTopLeftPosition(0, 60);
    addAndMakeVisible(nameLabel);
    setSize(w, h);
}

ae::Cfxunit* FxFrame::unit() const
{
    return unitOf(slot);
}

// Compares with the model parameter at the time of the call; a tile without a step is never
// current.
bool FxFrame::isCurrent() const
{
    auto* fx = unit();
    return fx != nullptr && step >= 0 && fx->model().getIndex() == step;
}

// A negative step, or a missing unit, hides the tile; this is how places beyond a tab's models
// stay empty.
void FxFrame::setModel(int stepIn)
{
    step = stepIn;
    auto* fx = unit();
    if (step < 0 || fx == nullptr)
    {
        setVisible(false);
        return;
    }
    nameLabel.setText(fx->model().getItemText(step, false), juce::dontSendNotification);
    setVisible(true);
    repaint();
}

void FxFrame::paint(juce::Graphics& g)
{
    g.fillAll(gui_modules::paletteColour(gui_modules::grey1));
    const bool current = isCurrent();
    g.setColour(current ? juce::Colour(currentOutline) : gui_modules::paletteColour(gui_modules::grey0));
    g.drawRect(juce::Rectangle<float>(2.0f, 2.0f, (float) getWidth() - 4.0f, (float) getHeight() - 4.0f), 4.0f);
    // The picture is chosen by model id rather than by step, since the same step can mean
    // different models on full and reduced units. A negative frame leaves the tile with its name
    // alone.
    if (auto* fx = unit(); fx != nullptr && step >= 0)
        if (const int frame = fxslots::previewFrame(fx->modelId(step)); frame >= 0)
            g.drawImageAt(resources::getFrame(previewImage, frame), 8, 8);
}

void FxFrame::mouseDown(const juce::MouseEvent&)
{
    auto* fx = unit();
    if (fx == nullptr || step < 0)
        return;
    // Written before the box is closed, while the tile and its chooser are still in place.
    fx->model().setIndex(step, ncl::noForce, ncl::editorSource);
    // The chooser's parent, the call-out box, closes when it leaves its modal state.
    if (auto* chooser = getParentComponent())
        if (auto* box = chooser->getParentComponent())
            box->exitModalState(0);
}

// Tile rows lie 100 apart, from y 10 to y 610. The tabs stand at x 1094, just right of the panel
// that paint draws up to x 1090.
constexpr Placement FxSelect::Layout::placements[FxSelect::Layout::childCount] = {
    {Layout::tabs, 1094, 2, 48, 48, fxslots::tabCount, 0, 56},
    {Layout::tileRow0, 10, 10, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
    {Layout::tileRow1, 10, 110, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
    {Layout::tileRow2, 10, 210, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
    {Layout::tileRow3, 10, 310, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
    {Layout::tileRow4, 10, 410, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
    {Layout::tileRow5, 10, 510, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
    {Layout::tileRow6, 10, 610, FxFrame::width, FxFrame::height, fxslots::tileColumns, 180},
};

FxSelect::FxSelect(ncl::Cpar* tabParameterIn, int slotIn) : tabParameter(tabParameterIn), slot(slotIn)
{
    for (int t = 0; t < fxslots::tabCount; ++t)
    {
        auto& button = tabButtons[(size_t) t];
        // Button t stands for value t of the shared tab parameter.
        button = std::make_unique<gui_modules::TabButton>(48, 48, t, resources::getImage(tabIcons[t]), nullptr, nullptr,
                                                          false);
        button->setParameter(tabParameter);
        button->onColour = gui_modules::paletteColour(gui_modules::grey6);
        button->offColour = gui_modules::paletteColour(gui_modules::grey2);
        button->textColour = gui_modules::paletteColour(gui_modules::grey6);
        addAndMakeVisible(*button);
    }
    for (int i = 0; i < fxslots::tileCount; ++i)
    {
        auto& tile = tiles[(size_t) i];
        tile = std::make_unique<FxFrame>(FxFrame::width, FxFrame::height, i, slot);
        // Tiles start hidden and appear when showTab gives them a valid step.
        addChildComponent(*tile);
    }
    setSize(width, height);
    // Needs the finished tabs and tiles, as it dereferences both.
    followSlot();
    if (tabParameter != nullptr)
        bindings.bindQuietly(tabTag, tabParameter, [this] { showTab(); });
    // Not redundant: followSlot returns before its own showTab when there is no unit or no tab
    // parameter.
    showTab();
}

FxSelect::~FxSelect() = default;

ae::Cfxunit* FxSelect::unit() const
{
    return unitOf(slot);
}

int FxSelect::getTab() const
{
    return tabParameter != nullptr ? tabParameter->getIndex() : 0;
}

void FxSelect::followSlot()
{
    if (slot < 0)
        if (auto* engine = CcontrolEngine::getLocal())
        {
            slot = engine->selectedFxUnit->getIndex();
            bindings.bindQuietly(slotTag, engine->selectedFxUnit, [this] { followSlot(); });
        }
    auto* fx = unit();
    // Done ahead of the null check, so the tiles never keep a slot that differs from the
    // chooser's.
    for (auto& tile : tiles)
        tile->setSlot(slot);
    if (fx == nullptr)
        return;
    // Tiles read the current model while painting, so repainting the chooser with its children is
    // enough to move the outline.
    bindings.bindQuietly(modelTag, &fx->model(), [this] { repaint(); });

    auto& first = *tabButtons[0];
    // Slot 7 still has the full table; from slot 8 on the first tab is disabled, with the same
    // grey for its on and off colours so that it never looks selected.
    const bool fullTable = slot <= lastFullTableSlot;
    first.setEnabled(fullTable);
    first.onColour = gui_modules::paletteColour(fullTable ? gui_modules::grey6 : gui_modules::grey1);
    first.offColour = gui_modules::paletteColour(fullTable ? gui_modules::grey2 : gui_modules::grey1);
    first.repaint();
    if (tabParameter == nullptr)
        return;
    // A full unit opens on the tab that holds its current model; a reduced unit keeps the present
    // tab as far as reducedUnitTab allows.
    const int tab = fullTable ? fxslots::tabOfModel(fx->modelId()) : fxslots::reducedUnitTab(getTab());
    tabParameter->setIndex(tab, ncl::noForce, ncl::editorSource);
    showTab();
}

void FxSelect::showTab()
{
    auto* fx = unit();
    const bool fullTable = slot >= 0 && slot <= lastFullTableSlot;
    const int shift = tableShift();
    const int count = fx != nullptr ? fx->model().getSteps() : 0;
    // Every tile is visited, including those past the end of the tab, so that leftovers of the
    // previous tab are hidden. Without a unit, setModel hides them all.
    for (int i = 0; i < fxslots::tileCount; ++i)
        tiles[(size_t) i]->setModel(fxslots::stepOfTile(getTab(), i, fullTable, shift, count));
    repaint();
}

juce::Component* FxSelect::childAt(int child, int n) const
{
    if (child == Layout::tabs)
        return tabButtons[(size_t) n].get();
    // Relies on the tile rows being numbered in sequence: column 1 of tileRow2 is tile 2 *
    // tileColumns + 1. n is not checked; the repeat counts in the placement table keep it in
    // range.
    if (child >= Layout::tileRow0 && child <= Layout::tileRow6)
        return tiles[(size_t) ((child - Layout::tileRow0) * fxslots::tileColumns + n)].get();
    return nullptr;
}

void FxSelect::resized()
{
    gui_modules::place(Layout::placements, getWidth(), getHeight(),
                       [this](int child, int n) { return childAt(child, n); });
}

void FxSelect::paint(juce::Graphics& g)
{
    // The background is partly transparent, while the panel behind the tiles is filled with solid
    // grey 3.
    g.fillAll(gui_modules::paletteColour(gui_modules::grey0).withAlpha(0.8f));
    g.setColour(gui_modules::paletteColour(gui_modules::grey3));
    g.fillRoundedRectangle(2.0f, 2.0f, 1088.0f, 708.0f, 4.0f);
}
