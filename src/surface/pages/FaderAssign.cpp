// The "LAYER EDIT" page.
#include "surface/pages/FaderAssign.h"

#include "ce/CcontrolEngine.h"
#include "ce/Clocal.h"
#include "ce/Clocalprefs.h"
#include "gui_modules/CallOutLauncher.h"
#include "gui_modules/Palette.h"
#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"
#include "shell/FaderAssignLayout.h"
#include "strips/StripNodes.h"
#include "surface/pages/ChnSelect.h"
#include "surface/pages/FxParSelect.h"
#include "surface/pages/MidiSelect.h"
#include "surface/pages/SendSelect.h"

#include <cstdio>

namespace
{
using gui_modules::Placement;
using L = FaderAssign::Layout;
namespace le = app::layeredit;
namespace lp = app::layerpage;

// Keys of the page's bindings. The effects units take fxModelTag + u, so unit 3 uses 15; a new tag
// must stay below fxModelTag or it collides with a unit's.
enum Tag : int
{
    areaTag = 0,
    layerTag = 1,
    sourcePageTag = 2,
    offsetTag = 3,
    rememberedTag = 4,
    choiceTag = 11,
    /** One per effects unit, from here. */
    fxModelTag = 12
};

constexpr int initQuestion = 1;
constexpr juce::uint32 keyOn = 0xffcbcbcb;
constexpr juce::uint32 keyOff = 0xff8e8e8e;
constexpr juce::uint32 greyedArea = 0xff5f5f5f;
/** The panel behind the keys, the three group bands and the scroll track. */
struct Box
{
    int x, y, w, h;
};
constexpr Box keyPanel{6, 2, 116, 344};
// Each band starts 350 after the one before, which leaves a gap of 6: the first ends at 42 + 344 =
// 386 and the next starts at 392.
constexpr int bandX[] = {42, 392, 742};
constexpr int bandY = 350;
constexpr int bandWidth = 344;
constexpr int bandHeight = 60;
constexpr int trackLeft = 5;
constexpr int trackY = 414;
constexpr int trackHeight = 26;
constexpr int bankY = 417;
constexpr int bankHeight = 20;
using Page = FaderAssign::SelectorPage;

std::unique_ptr<gui_modules::MultiButton> makeListKey(const char* title)
{
    return std::make_unique<gui_modules::MultiButton>(104, 40, resources::getImage("listboxX4Y16_png"), title,
                                                      gui_modules::MultiButton::iconRight,
                                                      gui_modules::MultiButton::titleAndValue);
}

std::unique_ptr<gui_modules::IconButton> makeIconKey(const char* image, const char* caption)
{
    return std::make_unique<gui_modules::IconButton>(
        44, 48, resources::getImage(image), caption, gui_modules::IconButton::plainCaptionBelow, juce::Colour(keyOn),
        juce::Colour(gui_modules::IconButton::noBackground), juce::Colour(keyOff));
}

/** Half of each colour channel, opaque: the group bands' blue. */
juce::Colour halved(juce::Colour c)
{
    return juce::Colour((juce::uint8)(c.getRed() >> 1), (juce::uint8)(c.getGreen() >> 1),
                        (juce::uint8)(c.getBlue() >> 1));
}
} // namespace

// Each entry is child number, x, y, width and height. The thumb's x and width are provisional:
// scrollTo() computes them and keeps the y and height given here.
const Placement FaderAssign::Layout::placements[13] = {
    {L::sectionKey, 12, 8, 104, 40}, {L::initAllKey, 120, 2, 44, 48},    {L::layerKey, 12, 52, 104, 40},
    {L::editKey, 120, 48, 44, 48},   {L::channelsTab, 12, 100, 104, 32}, {L::busTab, 12, 136, 50, 32},
    {L::dcaTab, 66, 136, 50, 32},    {L::busSendsKey, 12, 172, 104, 40}, {L::busToBusKey, 12, 216, 104, 40},
    {L::fxKey, 12, 260, 104, 40},    {L::midiKey, 12, 304, 104, 40},     {L::pageToggle, 8, 360, 32, 40},
    {L::thumb, 0, 414, 1, 26},
};

// Builds all children first, then places them, and binds last, so that every handler finds the
// components it touches. The selectors are left out and are made when first shown.
FaderAssign::FaderAssign(const Sources& sourcesIn) : sources(sourcesIn), question([this](int) { initAllLayers(); })
{
    // The MIDI channel choice belongs to the page itself, unlike the page, unit and send choices,
    // which live in the shared selectors.
    midiChannelPar.defineEnum("", nullptr, 0, le::midiChannelCount, le::midiChannelNames, false);
    auto& sel = sources.selectors;
    auto& local = *sources.local.localState;

    sectionKey = makeListKey("SECTION");
    sectionKey->setParameter(local.areaId);
    initAllKey = makeIconKey("resetX24Y24_png", "Init All");
    layerKey = makeListKey("LAYER");
    layerKey->setParameter(local.layerId);
    editKey = makeIconKey("layerconfigX24Y24_png", "Edit");
    const char* tabNames[] = {"CHANNELS", "BUS", "DCA"};
    const int tabWidths[] = {104, 50, 50};
    for (int t = 0; t < (int) tabs.size(); ++t)
    {
        auto& tab = tabs[(size_t) t];
        tab = std::make_unique<gui_modules::TabButton>(tabWidths[t], 32, t, juce::Image(), tabNames[t], nullptr, false);
        tab->onColour = gui_modules::paletteColour(gui_modules::grey6);
        tab->offColour = gui_modules::paletteColour(gui_modules::grey0);
        tab->textColour = gui_modules::paletteColour(gui_modules::grey6);
        // Bound after the colours: binding colours the caption.
        tab->setParameter(&sel.sourcePage);
    }
    // Both send keys show the same destination parameter, so a choice made under one also changes
    // the other. They differ in the selector page they stand for.
    busSendsKey = makeListKey("BUS SENDS");
    busSendsKey->setParameter(&sel.sendDest);
    busSendsKey->setSelectParameter(&sel.sourcePage, Page::busSendsPage);
    busToBusKey = makeListKey("BUS -> BUS");
    busToBusKey->setParameter(&sel.sendDest);
    busToBusKey->setSelectParameter(&sel.sourcePage, Page::busToBusPage);
    fxKey = makeListKey("FX");
    fxKey->setParameter(&sel.fxUnit);
    fxKey->setSelectParameter(&sel.sourcePage, Page::fxPage);
    midiKey = makeListKey("MIDI CC");
    midiKey->setParameter(&midiChannelPar);
    midiKey->setSelectParameter(&sel.sourcePage, Page::midiPage);
    pageToggle = std::make_unique<gui_modules::TxtButton>(32, 40, nullptr, "49.. 96", "1.. 56",
                                                          gui_modules::TxtButton::filledKey);
    // The state has already flipped when buttonClicked() runs, which reads it to pick the half to
    // show.
    pageToggle->setClickingTogglesState(true);
    pageToggle->onColour = gui_modules::paletteColour(gui_modules::paletteAmber);
    pageToggle->offColour = gui_modules::paletteColour(gui_modules::grey7);
    pageToggle->setTextColours(juce::Colours::black, juce::Colours::black);
    thumb = std::make_unique<FrameSlots>([this](int x) { scrollTo(x); });

    for (auto* key : {static_cast<juce::Component*>(sectionKey.get()), static_cast<juce::Component*>(layerKey.get()),
                      static_cast<juce::Component*>(editKey.get())})
        addAndMakeVisible(*key);
    // Added hidden, like the page toggle below; scrollTo() shows both for the edit area.
    addChildComponent(*initAllKey);
    for (auto& tab : tabs)
        addAndMakeVisible(*tab);
    for (auto* key : {busSendsKey.get(), busToBusKey.get(), fxKey.get(), midiKey.get()})
        addAndMakeVisible(*key);
    addChildComponent(*pageToggle);
    addAndMakeVisible(*thumb);
    for (int i = 0; i < slotCount; ++i)
    {
        slots[(size_t) i] = std::make_unique<FaderSlot>(80, 48, i, this);
        addAndMakeVisible(*slots[(size_t) i]);
        slots[(size_t) i]->setTopLeftPosition(lp::columnX(i), lp::slotY);
    }
    // Tiles are added in rising order, so later ones lie in front. scrollTo() relies on this when
    // it lays the second half over the first.
    for (int i = 0; i < slotCount; ++i)
    {
        miniSlots[(size_t) i] = std::make_unique<SmallSlot>(i);
        addChildComponent(*miniSlots[(size_t) i]);
        miniSlots[(size_t) i]->setTopLeftPosition(lp::miniSlotX(i), lp::miniY);
    }
    // The tabs are missing from this list because they act through their parameter. The destructor
    // removes the listener from the same keys, so both lists must change together.
    for (juce::Button* key : {static_cast<juce::Button*>(sectionKey.get()), static_cast<juce::Button*>(layerKey.get()),
                              static_cast<juce::Button*>(initAllKey.get()), static_cast<juce::Button*>(editKey.get()),
                              static_cast<juce::Button*>(busSendsKey.get()),
                              static_cast<juce::Button*>(busToBusKey.get()), static_cast<juce::Button*>(fxKey.get()),
                              static_cast<juce::Button*>(midiKey.get()), static_cast<juce::Button*>(pageToggle.get())})
        key->addListener(this);
    placeChildren();
    setSize(width, height);

    bindings.bindQuietly(areaTag, local.areaId, [this] { areaChanged(); });
    bindings.bindQuietly(layerTag, {local.layerId, sources.local.layerOffset}, [this] { updateSlots(true); });
    bindings.bindQuietly(sourcePageTag, &sel.sourcePage, [this] { selectionReset(); });
    // Without preferences or an entry for the edit area there is no remembered layer to follow.
    if (auto* prefs = sources.local.localPrefs; prefs != nullptr && prefs->surfaces[ce::editArea] != nullptr)
        bindings.bindQuietly(rememberedTag, prefs->surfaces[ce::editArea]->layer,
                             [this] { rememberedEditLayerChanged(); });
    bindings.bindQuietly(choiceTag, {&sel.fxUnit, &sel.sendDest}, [this] { choiceChanged(); });
    // A unit that does not exist gets no binding. The unit number is captured by value, so each
    // handler keeps its own.
    for (int u = 0; u < app::selectors::fxUnitCount; ++u)
        if (auto* unit = strips::fxUnitAt(u))
            bindings.bindQuietly(fxModelTag + u, &unit->model(), [this, u] { fxModelChanged(u); });
}

FaderAssign::~FaderAssign()
{
    // Comes first, so that no parameter notice reaches the page while it is being taken apart.
    bindings.unbindAll();
    for (juce::Button* key : {static_cast<juce::Button*>(sectionKey.get()), static_cast<juce::Button*>(layerKey.get()),
                              static_cast<juce::Button*>(initAllKey.get()), static_cast<juce::Button*>(editKey.get()),
                              static_cast<juce::Button*>(busSendsKey.get()),
                              static_cast<juce::Button*>(busToBusKey.get()), static_cast<juce::Button*>(fxKey.get()),
                              static_cast<juce::Button*>(midiKey.get()), static_cast<juce::Button*>(pageToggle.get())})
        key->removeListener(this);
}

// Maps a layout number to its component, which the page keeps owning. The three tabs share one
// expression that needs their numbers to be consecutive; n counts on from the given child.
juce::Component* FaderAssign::childAt(int child, int n)
{
    switch (child)
    {
        case L::sectionKey:
            return sectionKey.get();
        case L::initAllKey:
            return initAllKey.get();
        case L::layerKey:
            return layerKey.get();
        case L::editKey:
            return editKey.get();
        case L::channelsTab:
        case L::busTab:
        case L::dcaTab:
            return tabs[(size_t) (child - L::channelsTab + n)].get();
        case L::busSendsKey:
            return busSendsKey.get();
        case L::busToBusKey:
            return busToBusKey.get();
        case L::fxKey:
            return fxKey.get();
        case L::midiKey:
            return midiKey.get();
        case L::pageToggle:
            return pageToggle.get();
        case L::thumb:
            return thumb.get();
        default:
            return nullptr;
    }
}

void FaderAssign::placeChildren()
{
    gui_modules::place(Layout::placements, width, height, [this](int child, int n) { return childAt(child, n); });
}

// The number must be that of a button, because the result of the cast is dereferenced directly.
juce::Button& FaderAssign::getKey(int child)
{
    return *dynamic_cast<juce::Button*>(childAt(child, 0));
}

// Null when the area index is out of range or the mirror has no such area; callers must handle
// both alike.
ce::CfaderArea* FaderAssign::shownArea() const
{
    const int a = sources.local.localState->areaId->getIndex();
    return a >= 0 && a < ce::areaCount ? sources.mirror.getArea(a) : nullptr;
}

ce::CfaderLayer* FaderAssign::shownLayer() const
{
    auto* area = shownArea();
    if (area == nullptr)
        return nullptr;
    // The local layer index may exceed what this area has, so it goes through shownLayerOf()
    // together with the area's layer count.
    return area->getLayer(lp::shownLayerOf(sources.local.localState->layerId->getIndex(), area->getLayerCount()));
}

int FaderAssign::stripsShown() const
{
    // The fallback gives the layout and scroll calculations a strip count even when no area is
    // shown.
    const auto* area = shownArea();
    return area != nullptr ? area->getVisibleCount() : le::stripsWithoutArea;
}

// Brings the whole page in line with the shown area and layer. Fader count and bindings come
// first, since the layout, the scroll range and the selector all follow from them. With
// applySelection false, the current scroll row is kept as far as the new range allows.
void FaderAssign::updateSlots(bool applySelection)
{
    auto* area = shownArea();
    auto* layer = shownLayer();
    if (area != nullptr && layer != nullptr)
    {
        if (applySelection)
        {
            // The page opens at the console's bank of the layer.
            sources.local.layerOffset->setIndex(layer->offset->getIndex(), ncl::noForce, ncl::editorSource);
            firstRow = lp::firstRowOfOffset(sources.local.layerOffset->getIndex());
        }
        for (int l = 0; l < ce::layersPerArea; ++l)
        {
            // The key and the layer list are given raw pointers, so the strings live in a member
            // and the pointers are taken again after every copy, which may have moved the text.
            layerNameTexts[(size_t) l] = area->copiedLayerName(l);
            layerNames[l] = layerNameTexts[(size_t) l].c_str();
        }
        layerKey->setParameter(sources.local.localState->layerId, layerNames, ce::layersPerArea);
        faderCount = layer->getFaderCount();
        // The tag moves along with the shown layer, so a bank change on a layer no longer shown
        // does not clear the marks. Without a layer it is released.
        bindings.bind(offsetTag, layer->offset, [this] { selectionReset(); });
    }
    else
    {
        faderCount = le::stripsWithoutArea;
        bindings.unbind(offsetTag);
    }
    for (int i = 0; i < slotCount; ++i)
    {
        // Slots past the layer's fader count are bound to null, which also keeps getFader() within
        // its range.
        slots[(size_t) i]->bind(layer != nullptr && i < faderCount ? layer->getFader(i) : nullptr);
        miniSlots[(size_t) i]->setVisible(layer != nullptr && i < faderCount);
    }
    // The new layer may be shorter than the last one, so the row is limited before the slots are
    // laid out from it.
    firstRow = std::min(firstRow, lp::lastFirstRow(faderCount, stripsShown()));
    layoutSlots();
    // Needed even when the row stays the same, because the keys for the edit area and the thumb
    // width depend on the area.
    scrollTo(lp::refreshOnlyX);
    selectionReset();
    repaint();
}

// Scrolling moves and hides slots and leaves their fader bindings alone. A slot's column is its
// number less the first fader in view: with first fader 8, slot 10 goes to column 2 and slot 7 is
// hidden.
void FaderAssign::layoutSlots()
{
    const int shown = std::min(stripsShown(), lp::maxColumns);
    const int first = lp::fadersPerRow * firstRow;
    for (int i = 0; i < slotCount; ++i)
    {
        auto& s = *slots[(size_t) i];
        const int c = i - first;
        if (c >= 0 && c < shown)
        {
            s.setTopLeftPosition(lp::columnX(c), lp::slotY);
            s.setVisible(true);
        }
        else
        {
            s.setVisible(false);
        }
    }
}

// Turns a track position into a fader row, then brings thumb, tiles and edit area keys up to date.
// The thumb, the page toggle and updateSlots() all go through here.
void FaderAssign::scrollTo(int trackX)
{
    const int strips = stripsShown();
    // While the second half is shown its tiles sit at the first half's places, so the same x
    // stands for a point further along the full track.
    if (secondHalfShown)
        trackX += lp::halfTrackShift;
    // At or below refreshOnlyX the row is left alone and the rest of the method just refreshes.
    if (trackX > lp::refreshOnlyX)
    {
        const int row = lp::rowAtTrackX(trackX, faderCount, strips);
        if (row != firstRow)
        {
            firstRow = row;
            layoutSlots();
        }
    }
    thumb->setBounds(lp::thumbX(firstRow), thumb->getY(), lp::thumbWidth(strips), thumb->getHeight());
    // Tiles are moved when the half changes and not on every scroll step.
    const bool second = firstRow >= lp::rowsPerHalf;
    if (second != secondHalfShown)
    {
        // The second half's tiles take the places of the first half's and cover them.
        const int half = lp::rowsPerHalf * lp::fadersPerRow;
        // The first tile of the second half goes to place 0, the next to place 1, and so on;
        // switching back returns them to their own places.
        for (int i = half; i < slotCount; ++i)
            miniSlots[(size_t) i]->setTopLeftPosition(lp::miniSlotX(second ? i - half : i), lp::miniY);
        secondHalfShown = second;
    }
    const auto* area = shownArea();
    const bool editArea = area != nullptr && area->getArea() == ce::editArea;
    initAllKey->setVisible(editArea);
    pageToggle->setVisible(editArea);
    // Set without notification, since a click handler calling scrollTo() must not be triggered
    // again from here.
    pageToggle->setToggleState(secondHalfShown, juce::dontSendNotification);
    repaint();
}

// Picks the layer remembered for the new area, then refreshes the page.
void FaderAssign::areaChanged()
{
    auto* area = shownArea();
    auto* prefs = sources.local.localPrefs;
    if (area != nullptr && prefs != nullptr && prefs->surfaces[area->getArea()] != nullptr)
    {
        // The layer last used on that surface section, held within the layers the console has.
        const int remembered = prefs->surfaces[area->getArea()]->layer->getIndex();
        sources.local.localState->layerId->setIndex(lp::shownLayerOf(remembered, area->getLayerCount()), ncl::noForce,
                                                    ncl::editorSource);
    }
    // Called directly because both areas may use the same layer index, in which case the write
    // above changes nothing and the layer binding stays silent.
    updateSlots(true);
}

// Follows a change of the remembered edit layer, but ignores it while another area is shown. The
// slots are refreshed through the binding on the layer index.
void FaderAssign::rememberedEditLayerChanged()
{
    auto* area = shownArea();
    auto* prefs = sources.local.localPrefs;
    if (area == nullptr || area->getArea() != ce::editArea || prefs == nullptr)
        return;
    // The surface entry is not tested because the constructor binds this handler only when that
    // entry exists.
    const int remembered = prefs->surfaces[ce::editArea]->layer->getIndex();
    sources.local.localState->layerId->setIndex(lp::shownLayerOf(remembered, area->getLayerCount()), ncl::noForce,
                                                ncl::editorSource);
}

// Marks are plain source numbers without their page, so they must be cleared before another
// selector is shown, or number 5 marked on one page would count as 5 on the next.
void FaderAssign::selectionReset()
{
    selectedSources.fill(0);
    showSelector(sources.selectors.sourcePage.getIndex());
}

// Null means either a page out of range or a selector not built yet.
SelectorPopup* FaderAssign::getSelector(int page) const
{
    return page >= 0 && page < selectorPages ? selectors[(size_t) page].get() : nullptr;
}

// Hides the old selector, builds the new one on first use and keeps it for later visits. A page
// out of range leaves no selector shown.
void FaderAssign::showSelector(int page)
{
    if (auto* shown = getSelector(shownPage))
        shown->setVisible(false);
    shownPage = page >= 0 && page < selectorPages ? page : -1;
    repaint();
    if (shownPage < 0)
        return;
    auto& selector = selectors[(size_t) shownPage];
    if (selector == nullptr)
    {
        selector = makeSelector(shownPage);
        addChildComponent(*selector);
        selector->setTopLeftPosition(0, 0);
    }
    // Refreshed while still hidden, so that outdated contents do not appear. This also catches
    // choices made while the page was not built.
    refreshSelector(shownPage);
    selector->setVisible(true);
}

std::unique_ptr<SelectorPopup> FaderAssign::makeSelector(int page)
{
    const int w = SelectorPopup::pageWidth;
    // The page has its final size by now, because selectors are built on demand and not in the
    // constructor before setSize().
    const int h = getHeight();
    switch (page)
    {
        case Page::channelPage:
            return std::make_unique<ChnSelect>(w, h, *this);
        case Page::busPage:
            return std::make_unique<BusSelect>(w, h, *this);
        case Page::dcaPage:
            return std::make_unique<DcaSelect>(w, h, *this);
        case Page::midiPage:
            return std::make_unique<MidiSelect>(w, h, *this);
        case Page::busSendsPage:
            return std::make_unique<S2BusSelect>(w, h, *this);
        case Page::fxPage:
            return std::make_unique<FxParSelect>(w, h, *this);
        case Page::busToBusPage:
            return std::make_unique<B2BusSelect>(w, h, *this);
        default:
            return nullptr;
    }
}

// The casts rely on makeSelector() having built the matching class for each page, so the two
// switches must change together. The MIDI page has nothing to refresh.
void FaderAssign::refreshSelector(int page)
{
    auto* selector = getSelector(page);
    switch (page)
    {
        case Page::channelPage:
            static_cast<ChnSelect*>(selector)->updateAvailability();
            break;
        case Page::busPage:
            static_cast<BusSelect*>(selector)->updateAvailability();
            break;
        case Page::dcaPage:
            static_cast<DcaSelect*>(selector)->updateAvailability();
            break;
        case Page::busSendsPage:
        case Page::busToBusPage:
            // A choice without a destination gives a negative number and leaves the selector on
            // its previous bus.
            if (const int dest = le::sendDestOfChoice(sources.selectors.sendDest.getIndex()); dest >= 0)
                static_cast<SendSelect*>(selector)->setBus(dest);
            break;
        case Page::fxPage:
            static_cast<FxParSelect*>(selector)->setFxSlot(sources.selectors.fxUnit.getIndex());
            break;
        default:
            break;
    }
}

// A selector that has not been built is skipped, as showSelector() refreshes it when it makes it.
void FaderAssign::choiceChanged()
{
    const int page = sources.selectors.sourcePage.getIndex();
    if ((page == Page::fxPage || page == Page::busSendsPage || page == Page::busToBusPage) &&
        getSelector(page) != nullptr)
        refreshSelector(page);
}

// Changes in units other than the chosen one need no work, since choosing a unit refreshes the
// selector anyway.
void FaderAssign::fxModelChanged(int unit)
{
    if (unit == sources.selectors.fxUnit.getIndex() && sources.selectors.sourcePage.getIndex() == Page::fxPage &&
        getSelector(Page::fxPage) != nullptr)
        refreshSelector(Page::fxPage);
}

le::MirrorLayerFaders FaderAssign::shownFaders() const
{
    auto* area = shownArea();
    const bool editArea = area != nullptr && area->getArea() == ce::editArea;
    // The local state is handed over for the edit area and is null for any other.
    return le::MirrorLayerFaders(shownLayer(), editArea ? sources.local.localState : nullptr);
}

// Common end of every drop. The target is cleared even when nothing was written, so that paint()
// stops drawing the drop marker.
void FaderAssign::finishDrop(bool wrote)
{
    const auto* area = shownArea();
    if (wrote && area != nullptr && area->getArea() == ce::editArea)
        selectionReset();
    target = {};
    repaint();
}

// Keeps the column under the drag for paint() to mark and for the drop methods to use when the
// drag ends.
void FaderAssign::trackDrag(int x, int y)
{
    target = le::trackDrop(x, y, stripsShown());
    repaint();
}

// The x position is not used, because trackDrag() has already turned it into the target column.
// The first row lets the editor relate that column to a fader of the layer.
void FaderAssign::moveSlot(int, int y, const le::Assignment& carried, int sourceFader)
{
    auto faders = shownFaders();
    le::LayerEditor editor(faders, stripsShown(), firstRow);
    finishDrop(editor.moveSlot(y, target, carried, sourceFader));
}

void FaderAssign::dropSource(bool inBand, int type, int number)
{
    const auto& sel = sources.selectors;
    // The destination depends on the source type, so all three current choices are passed and
    // destinationFor() picks from them.
    const le::Assignment source{
        type, number,
        le::destinationFor(type, midiChannelPar.getIndex(), sel.fxUnit.getIndex(), sel.sendDest.getIndex())};
    auto faders = shownFaders();
    le::LayerEditor editor(faders, stripsShown(), firstRow);
    finishDrop(editor.dropSource(inBand, target, source));
}

// Collects the marked sources in rising number, whatever order they were marked in: marks on 5 and
// then 2 are dropped as 2, 5, with one destination for all.
void FaderAssign::dropSelection(bool inBand, int type)
{
    const auto& sel = sources.selectors;
    const int dest =
        le::destinationFor(type, midiChannelPar.getIndex(), sel.fxUnit.getIndex(), sel.sendDest.getIndex());
    std::vector<le::Assignment> marked;
    for (int j = 0; j < sourceCount; ++j)
        if (selectedSources[(size_t) j] != 0)
            marked.push_back({type, j, dest});
    auto faders = shownFaders();
    le::LayerEditor editor(faders, stripsShown(), firstRow);
    // Worked out before finishDrop(), which clears the target it depends on.
    const bool valid = inBand && (editor.isValidColumn(target.insert) || editor.isValidColumn(target.replace));
    const bool wrote = editor.dropSources(inBand, target, marked.data(), (int) marked.size());
    // Marks that found no fader are cleared all the same.
    if (valid)
        selectedSources.fill(0);
    finishDrop(wrote);
}

// Runs from the confirm question's callback. Each layer is reset before its strip count is
// updated, so that the count is taken from the new contents.
void FaderAssign::initAllLayers()
{
    for (int n = 0; n < Clocal::editLayers; ++n)
    {
        sources.mirror.resetEditLayer(n);
        sources.local.localState->updateLayerStripCount(n);
    }
}

std::unique_ptr<gui_modules::ZarnListBox> FaderAssign::makeSectionList()
{
    auto list = std::make_unique<gui_modules::ZarnListBox>(144, 40, 0, sources.local.localState->areaId, 0,
                                                           gui_modules::ZarnListBox::byIndex);
    const auto* model = sources.local.localPrefs != nullptr ? sources.local.localPrefs->consoleModel : nullptr;
    // Without a model parameter the full console is assumed. The rows below stand for area
    // numbers, and a missing area is marked by its text colour.
    const int consoleModel = model != nullptr ? model->getIndex() : modelFull;
    for (int row = 0; row < list->rowCount; ++row)
        if (lp::areaMissingOnModel(row, consoleModel))
            list->rows[row]->setColour(juce::Label::textColourId, juce::Colour(greyedArea));
    return list;
}

std::unique_ptr<gui_modules::ZarnListBox> FaderAssign::makeLayerList()
{
    auto* layerPar = sources.local.localState->layerId;
    auto list = std::make_unique<gui_modules::ZarnListBox>(164, 40, 0, layerPar, 0, gui_modules::ZarnListBox::byIndex);
    // Limits the list to the layers this area has and uses the names updateSlots() collected. The
    // pointers refer to the page's own strings, which must not change while the list uses them.
    if (auto* area = shownArea())
        list->setParameter(layerPar, true, area->getLayerCount(), layerNames);
    return list;
}

std::unique_ptr<gui_modules::ZarnListBox> FaderAssign::makeSendList()
{
    return std::make_unique<gui_modules::ZarnListBox>(144, 24, 0, &sources.selectors.sendDest, 0,
                                                      gui_modules::ZarnListBox::byIndex);
}

// Row texts are written each time the list is opened, so they show the models of that moment.
std::unique_ptr<gui_modules::ZarnListBox> FaderAssign::makeFxList()
{
    auto& unitPar = sources.selectors.fxUnit;
    auto list = std::make_unique<gui_modules::ZarnListBox>(144, 40, 0, &unitPar, 0, gui_modules::ZarnListBox::byIndex);
    for (int u = 0; u < le::fxUnitChoiceCount; ++u)
    {
        auto* unit = strips::fxUnitAt(u);
        // Unit index 2 becomes "3: " and its model name, or just "3: " when the unit is missing. A
        // long name is cut to the buffer, which is a member because the list receives pointers
        // into it.
        std::snprintf(fxUnitTexts[u], sizeof fxUnitTexts[u], "%d: %s", u + 1,
                      unit != nullptr ? unit->model().getText(false) : "");
        fxUnitRows[u] = fxUnitTexts[u];
    }
    list->setParameter(&unitPar, true, le::fxUnitChoiceCount, fxUnitRows);
    return list;
}

std::unique_ptr<gui_modules::ZarnListBox> FaderAssign::makeMidiList()
{
    return std::make_unique<gui_modules::ZarnListBox>(144, 40, 0, &midiChannelPar, 0,
                                                      gui_modules::ZarnListBox::byIndex);
}

// Does nothing without a shown layer, as the editor works on that layer's name parameter.
void FaderAssign::openNameEditor()
{
    auto* layer = shownLayer();
    auto* area = shownArea();
    if (layer != nullptr && area != nullptr)
        NameEditor::launchLayerName(*editKey, layer->name, this, area->getArea(), layer->getLayer(),
                                    sources.layerFiles);
}

// Pick lists are built anew for every click, so they match the current area, names and models.
// When the toggle goes off, the second half is still shown, so scrollTo() adds its half shift to
// toggleOffX.
void FaderAssign::buttonClicked(juce::Button* button)
{
    if (button == sectionKey.get())
        gui_modules::openPickList(*sectionKey, makeSectionList());
    else if (button == layerKey.get())
        gui_modules::openPickList(*layerKey, makeLayerList());
    else if (button == initAllKey.get())
        question.showConfirm("INIT FADER LAYERS", "INITIALIZE ZARN EDIT FADER LAYERS", initQuestion);
    else if (button == editKey.get())
        openNameEditor();
    else if (button == busSendsKey.get())
        gui_modules::openPickList(*busSendsKey, makeSendList());
    else if (button == busToBusKey.get())
        gui_modules::openPickList(*busToBusKey, makeSendList());
    else if (button == fxKey.get())
        gui_modules::openPickList(*fxKey, makeFxList());
    else if (button == midiKey.get())
        gui_modules::openPickList(*midiKey, makeMidiList());
    else if (button == pageToggle.get())
        scrollTo(pageToggle->getToggleState() ? lp::toggleOnX : lp::toggleOffX);
}

void FaderAssign::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::transparentBlack);
    const auto grey2 = gui_modules::paletteColour(gui_modules::grey2);
    const auto blue = gui_modules::paletteColour(gui_modules::paletteBlue);
    g.setColour(grey2);
    g.fillRect(keyPanel.x, keyPanel.y, keyPanel.w, keyPanel.h);
    g.setColour(halved(blue));
    for (int x : bandX)
        g.fillRect(x, bandY, bandWidth, bandHeight);

    // An insert position is a bar 4 wide just left of the column and takes priority. A replace
    // position is a field 88 wide that leaves 4 on either side of the slot, which is 80 wide. A
    // negative column means no marker.
    g.setColour(blue);
    if (target.insert >= 0)
        g.fillRoundedRectangle((float) (lp::columnX(target.insert) - 4), 342.0f, 4.0f, 76.0f, 3.0f);
    else if (target.replace >= 0)
        g.fillRoundedRectangle((float) (lp::columnX(target.replace) - 4), 352.0f, 88.0f, 56.0f, 3.0f);

    // Painted before the children, so the tiles and the thumb appear on top of the track.
    g.setColour(grey2);
    g.fillRoundedRectangle((float) trackLeft, (float) trackY, (float) (getWidth() - trackLeft), (float) trackHeight,
                           2.0f);
    if (const auto* layer = shownLayer())
    {
        // The outline marks the console's current bank, which may differ from the rows scrolled
        // into view here. It is 88 wide for each full row of strips, so two rows give 176.
        const int strips = stripsShown();
        g.setColour(blue);
        g.drawRoundedRectangle((float) lp::bankWindowX(layer->offset->getIndex(), secondHalfShown), (float) bankY,
                               (float) (88 * (strips / lp::fadersPerRow)), (float) bankHeight, 2.0f, 2.0f);
    }
}
