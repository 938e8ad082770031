// The content of a surface window: a replica of one fader section of the console's surface.
#include "app/ZarnSurface.h"

#include "app/FloatingWindow.h"
#include "app/FloatingWindowSlots.h"
#include "ce/CcontrolEngine.h"
#include "gui_modules/Palette.h"
#include "gui_modules/ParameterText.h"
#include "library/pages/FaderLayerDocumentDialogs.h"
#include "popups/NameEditor.h"
#include "resources/ImageCatalogue.h"
#include "shell/FaderLayerMath.h"
#include "strips/FaderChannelStrip.h"

using gui_modules::IconButton;
using gui_modules::paletteColour;
using gui_modules::Placement;
using L = ZarnSurface::Layout;

// Strips in groups of four (app::surfaceStripX); the layer keys one under the other, the scroll keys below them.
constexpr Placement L::placements[] = {
    {onTop, 8, 8, 44, 50},
    {edit, 52, 8, 44, 50},
    {layerKeys, 8, 64, 80, 32, ZarnSurface::maxLayers, 0, 40},
    {wideLeftKey, 8, 424, 38, 32},
    {wideRightKey, 52, 424, 36, 32},
    {narrowLeftKey, 8, 464, 38, 32},
    {narrowRightKey, 52, 464, 36, 32},
    {strips0, 100, 12, 64, 488, 4, 69},
    {strips4, 392, 12, 64, 488, 4, 69},
    {strips8, 684, 12, 64, 488, 4, 69},
};

namespace
{
constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 darkKey = 0xff1b1b1b;
constexpr juce::uint32 smallConsole = 0xff5f5f5f;
constexpr int layerRadioGroup = 1;
constexpr int stripsPerGroup = 4;
constexpr int narrowStep = 4;

// Checks at compile time that the placement table agrees with app::surfaceStripX: groups 0, 1 and
// 2 have to start at the x of strips 0, 4 and 8, so 100, 392 and 684. It steps through the rows as
// strips0 + g, so the three strip rows must stay next to each other in the enum. The spacing of 69
// is compared for the first row only.
constexpr bool tableMatchesTheRules()
{
    for (int g = 0; g < 3; ++g)
        if (L::placements[L::strips0 + g].x != app::surfaceStripX(stripsPerGroup * g))
            return false;
    return L::placements[L::strips0].dx == app::surfaceStripX(1) - app::surfaceStripX(0);
}
static_assert(tableMatchesTheRules(), "the strips stand where the surface rules put them");

enum Binding : int
{
    selectionBinding,
    layerPreferenceBinding,
    onTopBinding,
    layerBinding,
    areaBinding
};

CcontrolEngine* local()
{
    return CcontrolEngine::getLocal();
}

// Null without a local engine, so callers test the result or hand it on as null. The kind is used
// as an index unchecked; the constructor has already put it in range.
ncl::CparInt* layerPreference(int kind)
{
    auto* engine = local();
    return engine != nullptr ? engine->localPrefs->surfaces[kind]->layer : nullptr;
}

// Entry 0 of windowOnTop is not a surface's: kind 0 reads entry 1, kind 1 entry 2.
ncl::CparBool* onTopPreference(int kind)
{
    auto* engine = local();
    return engine != nullptr ? engine->localPrefs->windowOnTop[kind + 1] : nullptr;
}

// Takes either engine: the local one supplies the scroll offset of a layer, the mirror its name
// and fader assignments.
ce::CfaderArea* areaOf(CcontrolEngine* engine, int kind)
{
    return engine != nullptr ? engine->getArea(app::surfaceKinds[kind].area) : nullptr;
}

/** OnTop and Edit: a picture over a caption, the picture's square lit in amber while on. */
std::unique_ptr<IconButton> makeToolKey(const char* image, const char* caption, int iconSize)
{
    auto key =
        std::make_unique<IconButton>(44, 50, resources::getImage(image), caption, IconButton::plainCaptionBelow,
                                     juce::Colour(keyOn), juce::Colour(IconButton::noBackground), juce::Colour(keyOff));
    key->onColour = juce::Colour(ZarnSurface::amber);
    key->offColour = paletteColour(gui_modules::grey1);
    key->iconWidth = iconSize;
    key->iconHeight = iconSize;
    key->iconTop = 1;
    // Centred across the key: 7 + 30 + 7 makes the 44 pixels of its width.
    key->iconArea = juce::Rectangle<float>(7.0f, 0.0f, 30.0f, 30.0f);
    key->listenCallback(0, nullptr);
    return key;
}

std::unique_ptr<gui_modules::TxtButton> makeScrollKey(int w, const juce::String& text)
{
    auto key = std::make_unique<gui_modules::TxtButton>(w, 32, text, gui_modules::TxtButton::filledKey);
    key->onColour = juce::Colour(ZarnSurface::amber);
    // Only a starting colour; refresh sets it again from the scroll position.
    key->offColour = paletteColour(gui_modules::grey7);
    key->setTextColours(juce::Colour(darkKey), juce::Colour(darkKey));
    return key;
}

juce::Colour shadeColour(app::ScrollShade shade)
{
    switch (shade)
    {
        case app::ScrollShade::active:
            return juce::Colour(ZarnSurface::amber);
        case app::ScrollShade::open:
            return paletteColour(gui_modules::grey7);
        case app::ScrollShade::idle:
        default:
            return paletteColour(gui_modules::grey4);
    }
}
} // namespace

// A kind out of range, such as -1, becomes 0, because the member indexes the preference and kind
// tables from here on. Children are built first, then sized, then bound, since the callbacks reach
// into the keys and strips.
ZarnSurface::ZarnSurface(int kindIn) : kind(kindIn >= 0 && kindIn < app::surfaceKindCount ? kindIn : 0)
{
    setOpaque(true);
    const auto& info = getKindInfo();

    onTopKey = makeToolKey("pin32_32_png", "OnTop", 28);
    onTopKey->setParameter(onTopPreference(kind));
    addAndMakeVisible(*onTopKey);
    editKey = makeToolKey("layerconfigX24Y24_png", "Edit", 32);
    editKey->addListener(this);
    addAndMakeVisible(*editKey);

    // Only the layers this kind has get a key; later entries stay null, and the other loops over
    // the keys stop at the same count.
    for (int i = 0; i < info.layers; ++i)
    {
        auto& key = layerKeys[(size_t) i];
        key = std::make_unique<gui_modules::TxtButton>(80, 32, juce::String(), gui_modules::TxtButton::filledKey);
        // Keys of one radio group under the same parent switch each other off, so lighting the
        // shown layer's key is enough to clear the previous one.
        key->setRadioGroupId(layerRadioGroup);
        key->onColour = juce::Colour(amber);
        key->offColour = juce::Colour(darkKey);
        key->setTextColours(juce::Colour(darkKey), juce::Colour(keyOn));
        key->addListener(this);
        addAndMakeVisible(*key);
    }

    const juce::String wide(info.strips);
    // With four strips a wide step would equal the narrow one, so the two wide keys are not made
    // and their entries stay null.
    if (info.strips > stripsPerGroup)
    {
        scrollKeys[wideLeft] = makeScrollKey(38, "< " + wide);
        scrollKeys[wideRight] = makeScrollKey(36, wide + " >");
    }
    scrollKeys[narrowLeft] = makeScrollKey(38, "< 4");
    scrollKeys[narrowRight] = makeScrollKey(36, "4 >");
    for (auto& key : scrollKeys)
        if (key != nullptr)
        {
            key->addListener(this);
            addAndMakeVisible(*key);
        }

    for (int i = 0; i < info.strips; ++i)
    {
        auto& strip = strips[(size_t) i];
        strip = std::make_unique<FaderChannelStrip>(64, 488, i, false);
        strip->showEmpty(i);
        addAndMakeVisible(*strip);
    }
    // Runs resized at once, which looks the children up through childAt, so it has to follow their
    // creation.
    setSize(info.width, app::surfaceHeight);

    auto* engine = local();
    auto* mirror = CcontrolEngine::getMirror();
    bindings.bindQuietly(onTopBinding, onTopPreference(kind), [this] { followLayerOrOnTop(); });
    // The selection changes nothing but the amber frame, which paint works out itself, so a
    // repaint will do.
    bindings.bind(selectionBinding, engine != nullptr ? engine->selectedStrip : nullptr, [this] { repaint(); });
    bindings.bind(layerPreferenceBinding, layerPreference(kind), [this] { followSelectedLayer(); });
    bindings.bind(areaBinding, areaOf(mirror, kind),
                  [this]
                  {
                      relabel();
                      refresh();
                  });
}

ZarnSurface::~ZarnSurface()
{
    // The callbacks capture this object and use its keys and strips, so they are cut off before
    // those members are destroyed.
    bindings.unbindAll();
}

// Turns a table row and a count into a child. The scroll rows map by their distance from
// wideLeftKey, so both enums must keep the same order. For strips, row strips8 with n = 2 gives 2
// * 4 + 2 = strip 10. Null stands for a child this kind does not have.
juce::Component* ZarnSurface::childAt(int child, int n)
{
    switch (child)
    {
        case L::onTop:
            return onTopKey.get();
        case L::edit:
            return editKey.get();
        case L::layerKeys:
            return layerKeys[(size_t) n].get();
        case L::wideLeftKey:
        case L::wideRightKey:
        case L::narrowLeftKey:
        case L::narrowRightKey:
            return scrollKeys[(size_t) (child - L::wideLeftKey)].get();
        case L::strips0:
        case L::strips4:
        case L::strips8:
            return strips[(size_t) ((child - L::strips0) * stripsPerGroup + n)].get();
        default:
            return nullptr;
    }
}

void ZarnSurface::resized()
{
    gui_modules::place(L::placements, getWidth(), getHeight(), [this](int child, int n) { return childAt(child, n); });
}

int ZarnSurface::shownLayer() const
{
    return app::shownSurfaceLayer(ncl::indexOf(layerPreference(kind)), getKindInfo().layers);
}

// Belongs to the layer that followSelectedLayer took up last, as that is where offsetParameter is
// set.
int ZarnSurface::offset() const
{
    return ncl::indexOf(offsetParameter);
}

// The layer's number comes from the local preference, the layer itself from the mirror. Null while
// the mirror or its area is absent.
ce::CfaderLayer* ZarnSurface::mirrorLayer() const
{
    auto* area = areaOf(CcontrolEngine::getMirror(), kind);
    return area != nullptr ? area->getLayer(shownLayer()) : nullptr;
}

// One entry per fader in layer order, so a position in the list is a fader position and can be
// compared with the scroll offset. Empty without a layer.
std::vector<int> ZarnSurface::faderTypes() const
{
    std::vector<int> types;
    if (auto* layer = mirrorLayer())
        for (int p = 0; p < layer->getFaderCount(); ++p)
            types.push_back(layer->getFader(p)->type->getIndex());
    return types;
}

bool ZarnSurface::assignmentPageShowsArea() const
{
    auto* engine = local();
    return engine != nullptr && engine->localState->areaId->getIndex() == kind &&
           engine->pageIndex->getIndex() == assignmentPage;
}

// Strip i stands for fader offset + i: with offset 4, strip 2 is compared by fader 6. The fader's
// type and index are turned into a strip number to match the selection.
bool ZarnSurface::framesStrip(int i) const
{
    auto* engine = local();
    auto* layer = mirrorLayer();
    if (engine == nullptr || layer == nullptr || i < 0 || i >= getKindInfo().strips)
        return false;
    auto* fader = layer->getFader(offset() + i);
    return fader != nullptr && app::stripOfLayerEntry(fader->type->getIndex(), fader->index->getIndex()) ==
                                   engine->selectedStrip->getIndex();
}

void ZarnSurface::followSelectedLayer()
{
    const int layer = shownLayer();
    // Set without notification, so that following the preference does not come back as a click and
    // write it again.
    if (layerKeys[(size_t) layer] != nullptr)
        layerKeys[(size_t) layer]->setToggleState(true, juce::dontSendNotification);
    auto* localArea = areaOf(local(), kind);
    auto* localLayer = localArea != nullptr ? localArea->getLayer(layer) : nullptr;
    // Must be replaced before refresh, which reads the offset of the newly shown layer through it.
    offsetParameter = localLayer != nullptr ? localLayer->offset : nullptr;
    if (auto* engine = local())
        engine->localState->layerId->notifyChange();
    refresh();
}

void ZarnSurface::followLayerOrOnTop()
{
    if (auto* window = getFloatingWindow(firstSurfaceSlot + kind))
        window->setAlwaysOnTop(ncl::isOn(onTopPreference(kind)));
    else
        relabel();
    refresh();
}

void ZarnSurface::relabel()
{
    auto* area = areaOf(CcontrolEngine::getMirror(), kind);
    for (int i = 0; i < getKindInfo().layers; ++i)
    {
        auto* layer = area != nullptr ? area->getLayer(i) : nullptr;
        layerKeys[(size_t) i]->setText(gui_modules::copiedText(layer != nullptr ? layer->name : nullptr), 4);
    }
}

// Brings strips, scroll keys and frame in line with the shown layer and offset. With offset 8 and
// 12 strips it shows faders 8 to 19; a position without a fader gets an empty strip that still
// carries its position.
void ZarnSurface::refresh()
{
    auto* layer = mirrorLayer();
    // Bound anew each time because the shown layer may be a different one. The callback leads back
    // here, so a binding that ran it immediately would never end.
    bindings.bindQuietly(layerBinding, layer, [this] { followLayerOrOnTop(); });
    const int o = offset();
    const int s = getKindInfo().strips;
    for (int i = 0; i < s; ++i)
    {
        auto* fader = layer != nullptr ? layer->getFader(o + i) : nullptr;
        if (fader != nullptr)
            strips[(size_t) i]->setAssignment(fader, -1, o + i);
        else
            strips[(size_t) i]->showEmpty(o + i);
    }

    const bool page = assignmentPageShowsArea();
    // Looks beyond the last shown fader: with offset 8 and 12 strips the search starts at 20.
    const bool more = app::anyAssignedFrom(faderTypes(), o + s);
    const auto left = shadeColour(app::leftKeyShade(o, more, page));
    const auto right = shadeColour(app::rightKeyShade(o, more, page));
    for (int k = 0; k < scrollKeyCount; ++k)
        if (auto* key = scrollKeys[(size_t) k].get())
        {
            // The condition covers both left keys, so the wide and narrow key of one direction
            // share a shade.
            key->offColour = k == wideLeft || k == narrowLeft ? left : right;
            key->repaint();
        }
    repaint();
}

void ZarnSurface::scroll(int step, bool right)
{
    if (offsetParameter == nullptr)
        return;
    const int o = offset();
    // A negative result means there is nowhere to go, and the offset is left alone.
    const int next =
        right ? app::scrolledRight(o, step, faderTypes(), assignmentPageShowsArea()) : app::scrolledLeft(o, step);
    if (next >= 0)
    {
        offsetParameter->setIndex(next, ncl::noForce, ncl::editorSource);
        // The assignment page scrolls along while it shows this area and layer.
        auto* engine = local();
        // The value is read back from the parameter, so the page gets what was stored there.
        if (engine != nullptr && engine->localState->areaId->getIndex() == kind &&
            engine->localState->layerId->getIndex() == shownLayer())
            engine->layerOffset->setIndex(offsetParameter->getIndex(), ncl::noForce, ncl::editorSource);
    }
    // No binding here watches the offset, so the surface has to bring itself up to date.
    followSelectedLayer();
}

void ZarnSurface::openNameEditor()
{
    // Without a mirrored layer there is no name to edit, and the key does nothing.
    if (auto* layer = mirrorLayer())
        NameEditor::launchLayerName(*editKey, layer->name, this, getKindInfo().area, shownLayer(),
                                    {&loadFaderLayer, &saveFaderLayer});
}

void ZarnSurface::buttonClicked(juce::Button* button)
{
    const int wideStep = getKindInfo().strips;
    if (button == editKey.get())
        openNameEditor();
    else if (button == scrollKeys[narrowLeft].get() || button == scrollKeys[wideLeft].get())
        scroll(button == scrollKeys[narrowLeft].get() ? narrowStep : wideStep, false);
    else if (button == scrollKeys[narrowRight].get() || button == scrollKeys[wideRight].get())
        scroll(button == scrollKeys[narrowRight].get() ? narrowStep : wideStep, true);
    else
        for (int i = 0; i < getKindInfo().layers; ++i)
            if (button == layerKeys[(size_t) i].get())
            {
                // Only the preference is written; its binding then runs followSelectedLayer, the
                // same way as for a change from elsewhere.
                if (auto* preference = layerPreference(kind))
                    preference->setIndex(i, ncl::noForce, ncl::editorSource);
                return;
            }
}

void ZarnSurface::paint(juce::Graphics& g)
{
    auto* engine = local();
    const bool full = engine == nullptr || engine->localPrefs->consoleModel->getIndex() == modelFull;
    // Covers the whole area first, as an opaque component must. A missing engine counts as the
    // full model.
    g.fillAll(full ? paletteColour(gui_modules::grey5) : juce::Colour(smallConsole));
    const int s = getKindInfo().strips;
    for (int first = 0; first < s; first += stripsPerGroup)
    {
        const int x = app::surfaceStripX(first);
        g.setColour(paletteColour(gui_modules::grey0));
        // Four strips span 3 * 69 + 64 = 271 pixels; the panel adds 5 on the left and 4 on the
        // right.
        g.fillRoundedRectangle((float) (x - 5), 7.0f, 280.0f, 58.0f, 5.0f);
        if (first > 0)
        {
            g.setColour(paletteColour(gui_modules::grey2));
            // Midway between panels: the first ends at 375, the line fills 380 to 382 and the next
            // panel starts at 387.
            g.fillRect(x - 12, 8, 2, getHeight() - 16);
        }
    }
    g.setColour(juce::Colour(amber));
    for (int i = 0; i < s; ++i)
        if (framesStrip(i))
            g.drawRoundedRectangle(strips[(size_t) i]->getBounds().toFloat().expanded(2.0f), 2.0f, 2.0f);
}
