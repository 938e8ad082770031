// The pick list of the editor: one text row per choice of a parameter, opened in a call-out box beside a control.
#pragma once

#include "gui_modules/ParameterBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace gui_modules
{
/**
    A column of at most 40 rows. By step index (type 0) the rows are the parameter's item texts from firstIndex on
    and a click writes firstIndex + row; by text (type 3) the page fills the rows with setItems and a click writes
    the row's text through the parameter's text form. The current choice is highlighted and follows the parameter
    while the list is open. A click on an enabled row writes, unbinds the list and ends its parent's modal state
    with result 0, which closes the call-out box that holds it; a click on a disabled row does nothing.

    A type-0 list that shows the parameter's own item texts follows that item list while it is open: when the
    parameter is re-typed the rows show the new items (the list closes when none are left), and a click on a row
    whose text is no longer the parameter's item refreshes the rows instead of writing.
*/
class ZarnListBox : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int maxRows = 40;
    /** The type codes: rows by step index, or texts the page gives. */
    enum Type : int
    {
        byIndex = 0,
        byText = 3
    };
    /** The tag of a refresh of the row colours alone. */
    static constexpr int recolourTag = 99;

    static constexpr juce::uint32 defaultHighlight = 0xfff0cb5c;
    static constexpr juce::uint32 defaultSelectedText = 0xff000000;
    static constexpr juce::uint32 enabledText = 0xffcbcbcb;
    static constexpr juce::uint32 disabledText = 0xff545454;
    static constexpr juce::uint32 newRowText = 0xfff0f0f0;
    static constexpr juce::uint32 background = 0xff1b1b1b;

    /** rowCount 0 means the parameter's number of steps; at most maxRows rows either way. */
    ZarnListBox(int width, int rowHeight, int rowCount, ncl::Cpar* par, int firstIndex, int type);
    ~ZarnListBox() override;

    /**
        Rebinds the list. rowCount 0 or less means the parameter's number of steps; the list's row count only
        changes with resetCount. texts, when given, supplies row r's text as texts[firstIndex + r] (the caller
        guarantees that many entries); otherwise the rows show the parameter's item texts.
    */
    void setParameter(ncl::Cpar* par, bool resetCount, int rowCount, const char** texts);

    /** Enables or disables one row in use; other rows: nothing. */
    void setRowEnabled(int row, bool enabled);

    /**
        Type 3: the rows' texts, up to the first empty entry or the end of items; the list shrinks to them and
        highlights the row equal to the parameter's current text (the last choice stays when none matches).
    */
    void setItems(juce::StringArray items);

    void listenCallback(int tag, ncl::Cnode* node) override;
    void mouseDown(const juce::MouseEvent& event) override;
    void paint(juce::Graphics& g) override;

    ncl::Cpar* getParameter() const { return listener.getParameter(); }

    std::unique_ptr<juce::Label> rows[maxRows];
    bool rowEnabled[maxRows] = {};
    int type;
    int rowCount = 0;
    int builtRows = 0;
    int rowHeight;
    int itemCount = 0;
    int firstIndex;
    int selected = 0;
    juce::Colour highlightColour{defaultHighlight};
    juce::Colour selectedTextColour{defaultSelectedText};

private:
    void buildRowsUpTo(int count, juce::Colour textColour);
    /** Row texts from the parameter's item list. */
    void showItemTexts(const ncl::Cpar& par);
    void recolourRows();
    /** Whether the rows still show the parameter's item list; when not, they are made to, or the list closes. */
    bool followItemList();
    bool showsParameterItems() const { return type != byText && !pageTexts; }
    int rowsForItems(const ncl::Cpar& par) const;
    void close();

    ParameterBinding listener{*this, ParameterBinding::mainTag};
    /** The row count the owner asked for; 0 or less: one row per step. */
    int requestedRows = 0;
    /** The step count the rows were made from. */
    int shownSteps = 0;
    bool pageTexts = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(ZarnListBox)
};

/**
    Shows a pick list in a call-out box of its own on the desktop, pointing at target's screen bounds; the box owns
    the list and closes when a row is chosen. Returns the list, valid until the box closes.
*/
ZarnListBox* openPickList(juce::Component& target, std::unique_ptr<ZarnListBox> list);

/**
    A simpler relative of the pick list with rows of 60 pixels and the chosen row's text in amber; no page creates
    one yet. It has no paint and no mouse handling of its own.
*/
class IconBox : public juce::Component, public ncl::ClistenCallbackHandler
{
public:
    static constexpr int rowHeight = 60;
    static constexpr juce::uint32 plainText = 0xfff0f0f0;

    /** rowCount 0 means the parameter's number of steps; at most ZarnListBox::maxRows. owner is only kept. */
    IconBox(int width, int height, int rowCount, ncl::Cpar* par, juce::Component* owner, int firstIndex);

    /** Binds par (null unbinds) and recolours the rows. */
    void setParameter(ncl::Cpar* par);
    void listenCallback(int tag, ncl::Cnode* node) override;

    std::vector<std::unique_ptr<juce::Label>> rows;
    juce::Component* owner;
    int firstIndex;

private:
    ParameterBinding listener{*this, ParameterBinding::mainTag};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(IconBox)
};
} // namespace gui_modules
