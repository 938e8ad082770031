// The function list of the assignment page: the function types of the selected element, each on its colour band.
#pragma once

#include "gui_modules/TextLabel.h"
#include "surface/pages/AssignList.h"

#include <array>

/** Seven rows of the long names of a "mode" parameter (13 encoder or 33 button types) with their bands. */
class AssignTargetTable : public AssignList
{
public:
    AssignTargetTable(int width, int height);
    ~AssignTargetTable() override;

    /**
        Binds the element's "mode" (null: nothing); encoder says which band colours. With scrollToValue the list
        scrolls to show the type (0 below 7, else type - 6); it refreshes at once either way.
    */
    void bind(ncl::Cpar* mode, bool encoder, bool scrollToValue);

    void refresh() override;
    void paint(juce::Graphics& g) override;

    const gui_modules::TextLabel& row(int r) const { return *rows[(size_t) r]; }

private:
    bool encoder = false;
    std::array<std::unique_ptr<gui_modules::TextLabel>, 7> rows;
};
