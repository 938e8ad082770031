// The page of the six algorithmic reverbs.
#include "pages/fx/FxStandardReverb.h"

#include "gui_modules/Placement.h"
#include "resources/ImageCatalogue.h"

namespace fxreverb
{
namespace
{
// Short alias that keeps the table's columns aligned. It is -1, so it can't be mistaken for a
// parameter index, which starts at 0.
constexpr int e = emptyColumn;
/** Unit parameter of each column by model 2..7 and layer. */
constexpr int layout[lastModel - firstModel + 1][layerCount][columnCount] = {
    /* HALL */ {{0, 1, 2, 3, 4, 9}, {5, 6, e, 7, 8, 10}, {e, e, e, e, e, e}},
    /* ROOM */ {{0, 1, 2, 3, 4, 9}, {5, 6, e, 7, 8, 10}, {11, 12, 13, 14, e, e}},
    /* CHAMBER */ {{0, 1, 2, 3, 4, 9}, {5, 6, e, 7, 8, 10}, {11, 12, 13, 14, e, e}},
    /* PLATE */ {{0, 1, 2, 3, 4, 9}, {5, 6, e, 7, 8, 10}, {11, 12, 13, 14, e, e}},
    /* CONCERT */ {{0, 1, 2, 3, 4, 9}, {5, 6, e, 7, 8, 10}, {11, 12, 13, 14, 15, 16}},
    /* AMBIENCE */ {{0, 1, 2, 3, 4, 5}, {7, 8, e, e, e, 6}, {e, e, e, e, e, e}},
};
} // namespace

// Looks the parameter up in the table, with the model counted from firstModel. Model 3, layer 1,
// column 3 reads layout[1][1][3], which is 7.
int columnParameter(int model, int layer, int column)
{
    // Tested before the lookup, so a model such as 8 or a negative layer yields emptyColumn and
    // never reads outside the table.
    if (model < firstModel || model > lastModel || layer < 0 || layer >= layerCount || column < 0 ||
        column >= columnCount)
        return emptyColumn;
    return layout[model - firstModel][layer][column];
}
} // namespace fxreverb

using L = FxStandardReverb::Layout;

// After the id come x, y, width and height, then for repeated children the count and the step to
// the next one. Fader 5 thus stands at x 72 + 5 * 140 = 772, and layer key 2 at 868 + 2 * 68 =
// 1004. The sizes match those the constructor gives the widgets, so change both together.
constexpr gui_modules::Placement L::placements[L::childCount] = {
    // The model name runs 16 pixels past the page's right edge, blank there: its texts are short.
    {L::modelNameChild, 912, 32, 200, 32},
    {L::layerNameChild, 912, 64, 160, 32},
    {L::layerButtonChild, 868, 256, 64, 64, fxreverb::layerCount, 68, 0},
    {L::labelChild, 34, 32, 140, 32, fxreverb::columnCount, 140, 0},
    {L::valueChild, 34, 64, 140, 32, fxreverb::columnCount, 140, 0},
    {L::faderChild, 72, 114, 64, 204, fxreverb::columnCount, 140, 0},
};

namespace
{

constexpr const char* characters = "Reverb_13Segments_42X7Y8H14_png";
constexpr const char* layerKey = "HallReverbSwitch1_2X33Y22H66_png";
constexpr const char* faderCap = "HallReverbKnob1_1X40Y28H80_png";
constexpr const char* background = "StandardReverbRGB_png";
constexpr int faderMargin = 18;
constexpr int centredAlignment = 1;
constexpr bool invertedKey = true;
constexpr int layerTag = 0;

// In model order from firstModel: HALL is model 2 at index 0, AMBIENCE model 7 at index 5.
constexpr const char* modelTexts[] = {"HALL", "ROOM", "CHAMBER", "PLATE", "CONCERT", "AMBIENCE"};
constexpr const char* layerTexts[] = {"LAYER 1", "LAYER 2", "LAYER 3"};

// The height of 32 is the one all the text rows in the placement table use; only the width varies.
std::unique_ptr<gui_modules::Fx13Segment> display(int width, int source, int alignment)
{
    return std::make_unique<gui_modules::Fx13Segment>(width, 32, resources::getImage(characters), source, alignment);
}
} // namespace

// Builds every widget once. The columns get their parameters only in bind, and a layer change
// gives the same six columns other parameters instead of making new ones.
FxStandardReverb::FxStandardReverb(int modelIn) : model(modelIn)
{
    setSize(pageWidth, pageHeight);
    // The range ends at 2, the last layer, and is set before the keys and the listener below
    // attach to the selector.
    layerSelector.defineInt("", nullptr, 0, 0, fxreverb::layerCount - 1);
    using gui_modules::Fx13Segment;
    modelName = display(200, Fx13Segment::pageSource, Fx13Segment::trimmedAlignment);
    layerName = display(160, Fx13Segment::pageSource, Fx13Segment::trimmedAlignment);
    addAndMakeVisible(*modelName);
    addAndMakeVisible(*layerName);
    for (int i = 0; i < fxreverb::layerCount; ++i)
    {
        auto& key = layerButtons[(size_t) i];
        // Key i carries the value i, so the selector's index is directly the layer number used in
        // the table.
        key = std::make_unique<gui_modules::FxRadioButton>(64, 64, i, resources::getImage(layerKey), invertedKey, true);
        addAndMakeVisible(*key);
        key->setParameter(&layerSelector);
    }
    for (int k = 0; k < fxreverb::columnCount; ++k)
    {
        labels[(size_t) k] = display(140, Fx13Segment::labelSource, centredAlignment);
        values[(size_t) k] = display(140, Fx13Segment::valueSource, centredAlignment);
        faders[(size_t) k] = std::make_unique<gui_modules::FxFader>(64, 204, resources::getImage(faderCap), faderMargin,
                                                                    gui_modules::FxFader::verticalCap, 0, 0, 0);
        addAndMakeVisible(*labels[(size_t) k]);
        addAndMakeVisible(*values[(size_t) k]);
        addAndMakeVisible(*faders[(size_t) k]);
    }
    // Before the first bind there is nothing to rebind: the new layer shows at that bind.
    bindings.bindQuietly(layerTag, &layerSelector,
                         [this]
                         {
                             // Rebinding with the kept array moves the columns to the new layer.
                             // The null first argument does no harm, as bind ignores it.
                             if (params != nullptr)
                                 bind(nullptr, params);
                         });
}

FxStandardReverb::~FxStandardReverb()
{
    // The layer callback captures this page, so it is dropped before the widgets it would rebind
    // are destroyed.
    bindings.unbindAll();
}

// Runs for a new set of unit parameters and again for each layer change after that. A null array
// is allowed: every column then counts as empty.
void FxStandardReverb::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    // Kept for the layer callback, so the caller's array must stay valid until another bind
    // replaces it.
    params = unitParams;
    // A model outside 2..7 gets no name here, and columnParameter leaves all its columns empty.
    if (model >= fxreverb::firstModel && model <= fxreverb::lastModel)
        modelName->setText(modelTexts[model - fxreverb::firstModel]);
    const int layer = layerSelector.getIndex();
    layerName->setText(layerTexts[juce::jlimit(0, fxreverb::layerCount - 1, layer)]);
    constexpr int lastLayer = fxreverb::layerCount - 1;
    for (int k = 0; k < fxreverb::columnCount; ++k)
    {
        const int i = fxreverb::columnParameter(model, layer, k);
        // The emptyColumn test comes first, since -1 must not index the array. HALL's layer 1,
        // column 2 has no parameter and gives null here.
        auto* par = i != fxreverb::emptyColumn && unitParams != nullptr ? unitParams[i] : nullptr;
        // Passed on even when null; skipping the call would leave the column on the previous
        // layer's parameter.
        labels[(size_t) k]->setParameter(par);
        values[(size_t) k]->setParameter(par);
        faders[(size_t) k]->setParameter(par);
        values[(size_t) k]->setVisible(par != nullptr);
        faders[(size_t) k]->setVisible(par != nullptr);
        // The last layer keeps its empty labels standing, blank, so the row does not look cut short.
        labels[(size_t) k]->setVisible(par != nullptr || layer == lastLayer);
        // Clears the text left from the layer shown before. On HALL's last layer all six labels
        // stay visible but blank, while AMBIENCE's layer 1 hides the labels of columns 2 to 4.
        if (par == nullptr)
            labels[(size_t) k]->setText("");
    }
}

// Only the repeated children use n, and it is not checked: it must lie below the count in that
// child's placement row.
juce::Component* FxStandardReverb::childAt(int child, int n) const
{
    switch (child)
    {
        case L::modelNameChild:
            return modelName.get();
        case L::layerNameChild:
            return layerName.get();
        case L::layerButtonChild:
            return layerButtons[(size_t) n].get();
        case L::labelChild:
            return labels[(size_t) n].get();
        case L::valueChild:
            return values[(size_t) n].get();
        case L::faderChild:
            return faders[(size_t) n].get();
        default:
            return nullptr;
    }
}

void FxStandardReverb::resized()
{
    // The table gives the positions and childAt the widgets, so a new kind of child needs an enum
    // entry, a placement row and a case in childAt.
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

void FxStandardReverb::paint(juce::Graphics& g)
{
    g.drawImageAt(resources::getImage(background), 0, 0);
}
