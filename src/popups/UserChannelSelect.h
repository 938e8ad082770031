// The fader-layer channel picker: which strips and DCAs sit on one of the editor's own fader layers, and in which
// order; with the layer's name, its files, its reset, clearing it and reserving an empty slot.
#pragma once

#include "gui_modules/IconButton.h"
#include "gui_modules/Placement.h"
#include "gui_modules/Textbox.h"
#include "gui_modules/TxtButton.h"
#include "popups/ChannelSelect.h"
#include "popups/NameEditor.h"
#include "shell/EditLayerTiles.h"

#include <array>
#include <memory>

class AlertWin;

/**
    Shows one tile per strip (76) and per DCA (16) for layer 0..10 of the console mirror's "ZEDIT" area, the tiles
    on the layer marked. A click on a tile appends it to the layer or takes it out (EditLayerTiles), so the tiles'
    host operation channelToggled is the picker's toggleTile. INIT and CLEAR ALL ask in an alert of the picker's own
    first. Made per opening in a call-out box that owns it; every key click sets the layer-edit flag, and the picker
    clears it and re-announces "layerid" when it goes. Message thread only.
*/
class UserChannelSelect : public juce::Component, public ChannelSelectHost, public juce::Button::Listener
{
public:
    static constexpr int width = 844;
    static constexpr int height = 924;
    /** The alert's question codes. */
    enum Action : int
    {
        noAction = 0,
        initialiseAction = 1,
        clearAllAction = 2
    };
    /** The last layer that has a factory assignment to go back to; "USER 1" and "USER 2" only clear. */
    static constexpr int lastInitLayer = 8;
    static constexpr juce::uint32 markColour = 0xfff0cb5c;

    /** The children by id (a tile row places its run of tiles), and the table. */
    struct Layout
    {
        enum Child : int
        {
            nameBox,
            load,
            save,
            blank,
            init,
            clearAll,
            close,
            channels1,
            channels9,
            channels17,
            channels25,
            channels33,
            aux,
            buses1,
            buses9,
            mains,
            matrices,
            dcas1,
            dcas9,
            alert,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** opener: the key that opened it (kept, not used); files: what LOAD and SAVE run. */
    UserChannelSelect(juce::Component* opener, int layer, FaderLayerFiles files);
    ~UserChannelSelect() override;

    /** The tiles' host operation: tile 0..91 just marked (on) or unmarked; 92, off: BLANK turned off. */
    void channelToggled(int tile, bool on) override;
    void toggleTile(int tile, bool on) { channelToggled(tile, on); }

    void buttonClicked(juce::Button* button) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    int getLayer() const { return layer; }
    bool isMarked(int tile) const { return tile >= 0 && tile < app::pickerTileCount && marks[(size_t) tile]; }
    /** Tile 0..91: a strip's ChannelSelBox or a DCA's DcaSelBox. */
    juce::Component& getTile(int tile) { return *tiles[(size_t) tile]; }
    juce::Component* childAt(int child, int n = 0);
    /** The layer's default name, put into the name box by INIT. */
    static juce::String defaultName(int layer);

    gui_modules::Textbox nameBox;
    std::unique_ptr<gui_modules::TxtButton> loadButton;
    std::unique_ptr<gui_modules::TxtButton> saveButton;
    std::unique_ptr<gui_modules::TxtButton> blankButton;
    /** Null for the layers without a factory assignment. */
    std::unique_ptr<gui_modules::IconButton> initButton;
    std::unique_ptr<gui_modules::TxtButton> clearAllButton;
    std::unique_ptr<gui_modules::IconButton> closeButton;
    std::unique_ptr<AlertWin> alert;

private:
    /** Marks the tiles the layer holds (by its count) and repaints. */
    void markTiles();
    void ask(Action action, const juce::String& line1, const juce::String& line2);
    void confirm();
    void setEditFlag(bool on);

    juce::Component* opener;
    const int layer;
    const FaderLayerFiles files;
    std::array<std::unique_ptr<juce::Component>, app::pickerTileCount> tiles;
    std::array<bool, app::pickerTileCount> marks{};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(UserChannelSelect)
};
