// The container of the effects model pages: one page per model, shown and bound for the unit it is asked to show.
#pragma once

#include "pages/fx/FxModelBase.h"

#include <array>
#include <memory>

/**
    What the one who holds a container lends its pages from the program above them: the output group page's
    selection and, in a channel editor's insert view, that view's external source picker. Message thread only.
*/
class FxModelOwner
{
public:
    virtual ~FxModelOwner() = default;

    /** "outidx": its step index is the output group page's output position - 1; null when there is none. */
    virtual ncl::Cpar* selectedOutput() = 0;
    /** Points the insert view's external source picker at a unit's return group and input; false without one. */
    virtual bool targetExternalSource(ncl::Cpar* group, ncl::Cpar* input) = 0;
    /** Opens that picker over the insert view; false without one. */
    virtual bool openExternalSource() = 0;
};

/**
    Builds the page of every model 1 to 64 once, hidden, and keeps them for its own life, indexed by the model id the
    unit keeps (units 9 to 16 choose from the reduced list but store the same ids). showSlot shows the page of a
    unit's model bound to the unit and hides every other. In an insert (insertMode) the container draws the frame
    around its page and never tells a page its unit, so level displays follow the editor's selected effects unit;
    in an effects window the pages sit at (0, 0) and know their unit. Message thread only.
*/
class FxModel : public juce::Component
{
public:
    /** Entries of the page table: model ids 0 (none, no page) to 64. */
    static constexpr int tableSize = 65;
    static constexpr bool insertModeOn = true;
    static constexpr bool insertModeOff = false;

    FxModel(int width, int height, bool insertMode);
    ~FxModel() override;

    /**
        Shows the page of unit fxSlot's model bound to that unit (insertOn: the insert's on switch, may be null) and
        returns its height; 0 and every page hidden for a unit without a page or outside 0..15. Then finds the unit's
        tap-tempo parameter (getTapTarget).
    */
    int showSlot(ncl::Cpar* insertOn, int fxSlot);
    /** Lets the shown analyser page (COMBINATOR, else GRAPHIC EQ) follow the selected strip; nothing otherwise. */
    void refreshRta();

    /** The page of a model id, or null for 0 and ids outside the table. */
    FxModelBase* pageOf(int model) const;
    ncl::Cpar* getTapTarget() const { return tapTarget; }
    bool isInsertMode() const { return insertMode; }
    /** The holder whose services the pages may use (null: none); it outlives the container. */
    void setOwner(FxModelOwner* holder) { owner = holder; }
    FxModelOwner* getOwner() const { return owner; }

    void resized() override;
    void paint(juce::Graphics& g) override;

private:
    const bool insertMode;
    std::array<std::unique_ptr<FxModelBase>, tableSize> pages;
    ncl::Cpar* tapTarget = nullptr;
    FxModelOwner* owner = nullptr;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(FxModel)
};
