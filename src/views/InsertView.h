// The channel editor's pre and post insert pages: the insert switch, the effects unit and its model, FX MIX, reset,
// "SET CUST", "POP OUT" and the model's page, or, on a channel's post insert in automix, the automix columns.
#pragma once

#include "gui_modules/BindingSet.h"
#include "gui_modules/Encoder.h"
#include "gui_modules/IconButton.h"
#include "gui_modules/MultiButton.h"
#include "gui_modules/MultiSwitch.h"
#include "gui_modules/OnOffSwitch.h"
#include "gui_modules/Placement.h"
#include "gui_modules/TxtButton.h"
#include "shell/InsertViewRules.h"
#include "views/AmixField.h"
#include "views/ChannelViews.h"
#include "views/ExtFxSourceSelect.h"
#include "views/FxPageContainer.h"

#include <array>
#include <functional>
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class FxSlotSelect;

/** What the main window hands an insert view. Any member may be empty: the view then goes without it. */
struct InsertViewServices
{
    /** The one effects-slot chooser. */
    std::function<FxSlotSelect*()> slotChooser;
    /** Opens (open true) or closes the floating window of effects unit 0..15. */
    std::function<void(int unit, bool open)> toggleWindow;
    /** The container of the model pages. */
    std::function<std::unique_ptr<FxPageContainer>()> makePage;
};

namespace ae
{
class Cchannel;
class Cfxunit;
class Cinsert;
} // namespace ae

/*
    Who calls whom: the home view builds two, the pre view for page 5 and the post view for page 6, and keeps them;
    message thread only. Each binds itself to "selidx" and the pop-up index; on every rebind to the selected strip's
    insert ("ins", "$stat", "mode"), the inserted unit's "mdl", the strip's "clink", and, while the model's page
    shows, the unit's window mark, the page's tap tempo and (while the view shows) the 100 ms tick, which keep
    "POP OUT" in step with the unit's effects window. The slot chooser and the in-window alert are shared: the view
    attaches to them only while it uses them. The reassignment question is asynchronous; its answer acts on the
    insert it was asked for, reading the unit's owner again at that moment.
*/
class InsertView : public juce::Component,
                   public juce::Button::Listener,
                   public juce::MessageListener,
                   public ChannelViewBlock
{
public:
    using Services = InsertViewServices;

    struct Layout
    {
        enum Child : int
        {
            insertSwitch,
            fxProcessor,
            fxMix,
            secondEncoder,
            resetButton,
            modeSwitch,
            fxType,
            xEnable,
            yEnable,
            setCust,
            smallReset,
            fxPage,
            popOut,
            automixColumns,
            externalSource,
            childCount
        };
        static const gui_modules::Placement placements[childCount];
    };

    /** The pop-up index that opens the slot chooser. */
    static constexpr int chooserPopup = 2;

    InsertView(int width, int height, bool pre, Services services);
    ~InsertView() override;

    /** The selected strip has this page's insert (the post insert of an aux strip has none). */
    bool hasBlock() const override;
    bool isPreView() const { return pre; }
    /** The insert shown now, null while the strip has none. */
    ae::Cinsert* getInsert() const { return insert; }
    /** What the page shows now. */
    const insertview::InsertShows& getShows() const { return shows; }
    /** The automix columns in use now. */
    int getColumnsInUse() const { return columnsInUse; }
    AmixField* getColumn(int k) const;
    FxPageContainer* getPage() const { return page.get(); }
    ExtFxSourceSelect& getExternalSource() const { return *externalSource; }

    /**
        The answer to the reassignment question about unit 0..15, asked for the insert (pre or post) of strip
        0..75: Confirm empties the insert that holds the unit now and puts the unit into that insert; Cancel
        returns the selected effects slot to that insert's unit. Nothing when the unit has no owner any more or the
        insert is gone.
    */
    static void answerReassignment(int unit, int strip, bool pre, bool confirmed);

    void buttonClicked(juce::Button* button) override;
    void handleMessage(const juce::Message& message) override;
    void paint(juce::Graphics& g) override;
    void resized() override;

    juce::Component* childAt(int child, int n = 0) const;

    std::unique_ptr<gui_modules::OnOffSwitch> insertSwitch;
    std::unique_ptr<gui_modules::MultiButton> fxProcessor;
    std::unique_ptr<gui_modules::Encoder> fxMix;
    std::unique_ptr<gui_modules::Encoder> secondEncoder;
    std::unique_ptr<gui_modules::IconButton> resetButton;
    std::unique_ptr<gui_modules::MultiSwitch> modeSwitch;
    std::unique_ptr<gui_modules::MultiButton> fxType;
    std::unique_ptr<gui_modules::TxtButton> xEnable;
    std::unique_ptr<gui_modules::TxtButton> yEnable;
    std::unique_ptr<gui_modules::IconButton> setCust;
    std::unique_ptr<gui_modules::IconButton> smallReset;
    std::unique_ptr<gui_modules::IconButton> popOut;

private:
    void rebind();
    void insertChanged();
    void modelChanged();
    void popupChanged();
    void showSetCustColour();
    void showPopOut();
    void showAutomixColumns(bool shown);
    void showPage(bool shown, int unit);
    void chooseUnit(int unit);
    void askToReassign(int unit, int owner, bool ownerPost);
    void setCustomLook();
    void askForReset();
    /** The unit of the insert (0..15), -1 for none. */
    int insertedUnit() const;
    ae::Cfxunit* unitShown() const;
    insertview::InsertInputs readInputs() const;

    const bool pre;
    const Services services;
    ae::Cchannel* strip = nullptr;
    ae::Cinsert* insert = nullptr;
    bool hasInsert = false;
    insertview::InsertShows shows;
    int columnsInUse = 0;

    std::unique_ptr<FxPageContainer> page;
    std::array<std::unique_ptr<AmixField>, insertview::maxAutomixColumns> columns;
    std::unique_ptr<ExtFxSourceSelect> externalSource;

    // Last, so that it goes first: its callbacks reach everything above.
    gui_modules::BindingSet bindings;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(InsertView)
};
