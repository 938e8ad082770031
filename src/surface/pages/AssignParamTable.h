// The item list and the effects-parameter list of the assignment page: list-valued assignment parameters whose row
// texts follow the element's function type.
#pragma once

#include "gui_modules/TextLabel.h"
#include "shell/AssignPageRules.h"
#include "surface/pages/AssignList.h"

#include <array>

/** Seven text rows; rows at or past the item count are blank and show no black field. */
class AssignTextList : public AssignList
{
public:
    AssignTextList(int width, int height, int scrollMax, int itemCountIn);
    ~AssignTextList() override;

    void paint(juce::Graphics& g) override;

    const gui_modules::TextLabel& row(int r) const { return *rows[(size_t) r]; }

protected:
    /** Binds par over count items (scroll range 0..count), scrolls to its value when asked, and refreshes. */
    void bindItems(ncl::Cpar* par, int count, bool scrollToValue);
    /** Back to the top for fewer than 8 items, else within the scroll bar's range; the first item to show. */
    int clampedFirst();
    /** Shows row r's text (blank at or past the item count) in its colour. */
    void showRow(int r, const app::assign::RowText& text);

private:
    std::array<std::unique_ptr<gui_modules::TextLabel>, 7> rows;
};

/** Any other list-valued assignment parameter: row texts by element kind, function type and parameter. */
class AssignParamTable : public AssignTextList
{
public:
    AssignParamTable(int width, int height, const app::assign::RowSources& sources);
    ~AssignParamTable() override;

    /**
        Binds the element parameter par (first: the element's first assignment parameter, which the bank rows read)
        as parameter which (0 first, 1 second) of function type on an encoder or a button element.
    */
    void bind(ncl::Cpar* par, ncl::Cpar* first, bool scrollToValue, int functionType, bool encoder, int which);

    void refresh() override;

private:
    app::assign::RowSources sources;
    app::assign::ItemList list;
};

/** One of the 41 parameters of an effects unit: the 40 generic ones and the unit's mix. */
class AssignFxParamTable : public AssignTextList
{
public:
    AssignFxParamTable(int width, int height, CaudioEngine& engine);
    ~AssignFxParamTable() override;

    /** Binds the element's second assignment parameter par to the parameters of unit 0..15. */
    void bind(ncl::Cpar* par, bool scrollToValue, int fxUnit, bool encoder);

    void refresh() override;
    int getUnit() const { return unit; }

private:
    CaudioEngine& engine;
    int unit = 0;
    bool encoder = false;
};
