// The EXTERNAL effect page: where the unit's sends leave the console, which input returns, the send and return
// levels, the return trim and the loop's mode; drawn in flat palette colours.
#pragma once

#include "gui_modules/Encoder.h"
#include "gui_modules/Meter.h"
#include "gui_modules/ParameterBinding.h"
#include "gui_modules/TextLabel.h"
#include "pages/fx/FxModelBase.h"
#include "popups/SourceBox.h"
#include "shell/ExternalRouting.h"

#include <array>

class FxModelOwner;

/*
    Who calls whom: the container builds the page once with its insert mode and binds it for each unit it shows
    (outside an insert it names the unit first). The editor's 100 ms tick walks the output list for the unit's sends
    from construction on, shown or not, so the tiles and the meters' unit follow routing made anywhere. In an insert
    the page reaches the insert view's external source picker, and in every container the output group page's
    selection, through the container's owner; without them those clicks only do what needs neither. Message thread
    only.
*/

/**
    The page shows the unit of its slot, or the editor's selected effects unit while it has none (in an insert). The
    return tile shows EXT GRP and EXT IN as a flat source number; the FX MODE rows are 56 pixels high but a press
    picks by 64-pixel bands; a press on a send tile selects its output ("outidx", when one is fed) and shows the
    output group page ("pageidx" 18). A tile's texts change only when what it shows changes.
*/
class FxExternal final : public FxModelBase, public juce::MessageListener, public ncl::ClistenCallbackHandler
{
public:
    /** Listener tags: EXT GRP and EXT IN, EXT MODE, the 100 ms tick. */
    static constexpr int returnTag = 0;
    static constexpr int modeTag = 1;
    static constexpr int tickTag = 9;
    /** The channel section's output group page. */
    static constexpr int outputGroupPage = 18;
    static constexpr int modeCount = 3;

    /** The press bands: FX MODE rows of 64 pixels from y 120, the two send tiles split at x 248. */
    static inline const juce::Rectangle<int> modeArea{448, 120, 200, 192};
    static constexpr int modeBand = 64;
    static inline const juce::Rectangle<int> sendArea{168, 111, 160, 97};
    static constexpr int rightSendX = 248;
    /** The send lamps, 64 x 64 each. */
    static inline const juce::Rectangle<int> leftLamp{176, 144, 64, 64};
    static inline const juce::Rectangle<int> rightLamp{256, 144, 64, 64};

    explicit FxExternal(bool insertMode);
    ~FxExternal() override;

    void bind(ncl::Cpar* insertOn, ncl::Cpar** unitParams) override;
    /** Walks the output list for the shown unit's sends and shows them; points the meters at that unit. */
    void refreshSends();

    void listenCallback(int tag, ncl::Cnode* node) override;
    /** In an insert, a press on the return tile opens the external source picker; nothing otherwise. */
    void handleMessage(const juce::Message& message) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    bool isInsertMode() const { return insertMode; }
    const extrouting::SendOutputs& getSends() const { return sends; }
    int getReturnSource() const { return returnSource; }
    /** Side 0 left, 1 right. */
    const juce::Label& getSendName(int side) const { return sendNames[(size_t) side]; }
    const juce::Label& getSendNumber(int side) const { return sendNumbers[(size_t) side]; }
    const juce::Label& getModeLabel(int row) const { return modeLabels[(size_t) row]; }
    const gui_modules::Meter& getSendMeter(int side) const { return sendMeters[(size_t) side]; }
    const gui_modules::Meter& getReturnMeter(int side) const { return returnMeters[(size_t) side]; }
    gui_modules::Encoder& getTrim() { return trim; }
    SourceBox& getReturnTile() { return returnTile; }

private:
    /** The unit shown: the slot, else the editor's selected effects unit (-1 for none). */
    int shownUnit() const;
    /** The services of the container's owner, or null (a container that nobody lends them). */
    FxModelOwner* containerOwner() const;
    ncl::Cpar* modeParameter() const { return modeBinding.getParameter(); }
    void refreshReturn();
    void recolourModes();
    void showSendTile(int side, int position);
    juce::Component* childAt(int child, int n);

    const bool insertMode;
    extrouting::SendOutputs sends;
    int returnSource = 0;

    gui_modules::TextLabel title;
    gui_modules::TextLabel modeCaption;
    gui_modules::TextLabel sendCaption;
    gui_modules::TextLabel returnCaption;
    std::array<gui_modules::Meter, 2> sendMeters;
    gui_modules::MeterScale sendScale;
    gui_modules::Encoder trim;
    std::array<gui_modules::Meter, 2> returnMeters;
    gui_modules::MeterScale returnScale;
    std::array<gui_modules::TextLabel, modeCount> modeLabels;
    std::array<gui_modules::TextLabel, 2> sendNumbers;
    std::array<gui_modules::TextLabel, 2> sendNames;
    SourceBox returnTile;

    // Last, so that they go first: their notices reach everything above.
    gui_modules::ParameterBinding groupBinding{*this, returnTag};
    gui_modules::ParameterBinding inputBinding{*this, returnTag};
    gui_modules::ParameterBinding modeBinding{*this, modeTag};
    gui_modules::ParameterBinding tickBinding{*this, tickTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxExternal)
};
