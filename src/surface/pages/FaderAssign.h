// The "LAYER EDIT" page: one fader layer of one fader area as a row of slots that the user scrolls, renames,
// re-initialises and edits by dragging.
#pragma once

#include "ce/CfaderArea.h"
#include "gui_modules/BindingSet.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TabButton.h"
#include "gui_modules/TxtButton.h"
#include "gui_modules/ZarnListBox.h"
#include "popups/AlertQuestion.h"
#include "popups/NameEditor.h"
#include "shell/FaderLayerEdit.h"
#include "surface/pages/FaderSlot.h"
#include "surface/pages/FrameSlots.h"
#include "surface/pages/SelectorElement.h"
#include "surface/pages/SmallSlot.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CcontrolEngine;

/**
    Everything the page edits lives in the console mirror's fader areas, so every edit reaches the console; which
    area and layer it shows is the editor-local "_local" "areaid" and "layerid", and the bank it opens at is the
    shown layer's "ofs", copied into the editor-local "layernode" "ofs". The slots bind to the shown layer's faders
    and the edits go through app::layeredit::LayerEditor, one fader at a time under layerEditLock(). The three
    selector parameters are made once for the program and handed in; each selector pop-up is built the first time
    its page is chosen and then only shown and hidden, and all of them share the page's marks, cleared whenever the
    page is chosen again. "Init All" asks on the shared alert and resets only on the answer to its own question.
    Message thread only.
*/
class FaderAssign : public juce::Component, public FaderSlotOwner, public SelectorHost, private juce::Button::Listener
{
public:
    /** The selector pages, the step indices of the source page parameter; 7 has no pop-up. */
    enum SelectorPage : int
    {
        channelPage = 0,
        busPage = 1,
        dcaPage = 2,
        midiPage = 3,
        busSendsPage = 4,
        fxPage = 5,
        busToBusPage = 6,
        selectorPages = 7
    };

    static constexpr int width = 1240;
    static constexpr int height = 440;
    static constexpr int slotCount = 96;
    static constexpr int sourceCount = 128;

    /** The per-program selector parameters: the selector page (1..8), the send destination choice (28 names,
        buses, matrices, mains) and the effects unit (16 names). */
    struct Selectors
    {
        ncl::Cpar& sourcePage;
        ncl::Cpar& sendDest;
        ncl::Cpar& fxUnit;
    };

    struct Sources
    {
        CcontrolEngine& mirror;
        CcontrolEngine& local;
        Selectors selectors;
        /** LOAD and SAVE of the layer name editor. */
        FaderLayerFiles layerFiles;
    };

    struct Layout
    {
        enum Child : int
        {
            sectionKey,
            initAllKey,
            layerKey,
            editKey,
            channelsTab,
            busTab,
            dcaTab,
            busSendsKey,
            busToBusKey,
            fxKey,
            midiKey,
            pageToggle,
            thumb
        };
        static const gui_modules::Placement placements[13];
    };

    explicit FaderAssign(const Sources& sources);
    ~FaderAssign() override;

    /** Re-binds the page to the shown area and layer; applySelection also opens it at the layer's bank. */
    void updateSlots(bool applySelection);
    /** Places the visible columns of the row from firstRow. */
    void layoutSlots();
    /** Scrolls to the row nearest trackX on the scroll track; below -999 only refreshes the thumb and mini-map. */
    void scrollTo(int trackX);
    /** Hides the shown pop-up and shows that of page (0..6; others show none), building it on first use, then
        refreshes it from the page's choices. */
    void showSelector(int page);

    // Drag and drop (page coordinates of the dragged item's top-left corner).
    void trackDrag(int x, int y) override;
    void moveSlot(int x, int y, const app::layeredit::Assignment& carried, int sourceFader) override;
    /** One source of a selector released. */
    void dropSource(bool inBand, int type, int number) override;
    /** Every marked source of the open selector released, in increasing order; the marks are cleared. */
    void dropSelection(bool inBand, int type) override;
    std::array<uint8_t, sourceCount>& marks() override { return selectedSources; }

    void paint(juce::Graphics& g) override;

    /** The per-source marks of the selectors. */
    std::array<uint8_t, sourceCount> selectedSources{};

    int getFirstRow() const { return firstRow; }
    int getFaderCount() const { return faderCount; }
    int getShownPage() const { return shownPage; }
    bool isSecondHalfShown() const { return secondHalfShown; }
    const app::layeredit::DropTarget& getTarget() const { return target; }
    /** The shown area (null when areaid names none) and layer. */
    ce::CfaderArea* shownArea() const;
    ce::CfaderLayer* shownLayer() const;
    int stripsShown() const;

    FaderSlot& slot(int i) { return *slots[(size_t) i]; }
    SmallSlot& miniSlot(int i) { return *miniSlots[(size_t) i]; }
    FrameSlots& getThumb() { return *thumb; }
    juce::Button& getKey(int child);
    /** Child n of a placement row's id; null for none. */
    juce::Component* childAt(int child, int n);
    ncl::Cpar& getMidiChannel() { return midiChannelPar; }
    /** The pop-up of a selector page; null until first shown. */
    SelectorPopup* getSelector(int page) const;

    /** The lists the SECTION, LAYER, BUS SENDS / BUS -> BUS, FX and MIDI CC keys open. */
    std::unique_ptr<gui_modules::ZarnListBox> makeSectionList();
    std::unique_ptr<gui_modules::ZarnListBox> makeLayerList();
    std::unique_ptr<gui_modules::ZarnListBox> makeSendList();
    std::unique_ptr<gui_modules::ZarnListBox> makeFxList();
    std::unique_ptr<gui_modules::ZarnListBox> makeMidiList();
    /** Resets the eleven layers of the editor's own area (the answer to Init All). */
    void initAllLayers();

private:
    void buttonClicked(juce::Button* button) override;
    void areaChanged();
    void rememberedEditLayerChanged();
    /** Clears the marks and shows the current selector again. */
    void selectionReset();
    std::unique_ptr<SelectorPopup> makeSelector(int page);
    void refreshSelector(int page);
    /** The effects unit or the send destination chosen: the shown selector follows. */
    void choiceChanged();
    void fxModelChanged(int unit);
    /** The edits go to the shown layer; strip counts follow for the editor's own area. */
    app::layeredit::MirrorLayerFaders shownFaders() const;
    /** After an edit: the editor's own area resets the selection marks; the target goes. */
    void finishDrop(bool editArea);
    void openNameEditor();
    void placeChildren();

    Sources sources;
    int shownPage = -1;
    int firstRow = 0;
    app::layeredit::DropTarget target;
    int faderCount = app::layeredit::stripsWithoutArea;
    bool secondHalfShown = false;
    /** The value texts of the LAYER key and list: copies of the shown area's layer names, which the console link's
        reader may rename while the key and the list read them. */
    std::array<std::string, ce::layersPerArea> layerNameTexts;
    const char* layerNames[ce::layersPerArea] = {};
    /** The FX list's rows: "unit: model". */
    char fxUnitTexts[16][24] = {};
    const char* fxUnitRows[16] = {};

    ncl::CparEnum midiChannelPar{nullptr};
    std::array<std::unique_ptr<FaderSlot>, slotCount> slots;
    std::array<std::unique_ptr<SmallSlot>, slotCount> miniSlots;
    std::unique_ptr<FrameSlots> thumb;
    std::unique_ptr<gui_modules::MultiButton> sectionKey;
    std::unique_ptr<gui_modules::IconButton> initAllKey;
    std::unique_ptr<gui_modules::MultiButton> layerKey;
    std::unique_ptr<gui_modules::IconButton> editKey;
    std::array<std::unique_ptr<gui_modules::TabButton>, 3> tabs;
    std::unique_ptr<gui_modules::MultiButton> busSendsKey;
    std::unique_ptr<gui_modules::MultiButton> busToBusKey;
    std::unique_ptr<gui_modules::MultiButton> fxKey;
    std::unique_ptr<gui_modules::MultiButton> midiKey;
    std::unique_ptr<gui_modules::TxtButton> pageToggle;
    std::array<std::unique_ptr<SelectorPopup>, selectorPages> selectors;
    AlertQuestion question;
    // Last, so that it goes first.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FaderAssign)
};
