// Gallery rows of the button base: the bare click area, the default look and the hold-to-confirm frame.
#include "../Gallery.h"
#include "gui_modules/ZarnButton.h"
#include "gui_modules/jButton.h"

namespace
{
/** The base button with its hold-to-confirm frame on top, as the subclasses that show it draw it. */
class HoldPreview : public gui_modules::ZarnButton
{
public:
    HoldPreview(ncl::Cpar* par, int segments) : gui_modules::ZarnButton(96, 32, par)
    {
        setButtonText("HOLD");
        setHoldProgress(segments > 0, segments);
    }

    void paint(juce::Graphics& g) override
    {
        juce::Button::paint(g);
        paintHoldProgress(g);
    }
};

std::unique_ptr<gui_modules::ZarnButton> makeButton(ncl::Cpar* par, const char* text)
{
    auto button = std::make_unique<gui_modules::ZarnButton>(96, 32, par);
    button->setButtonText(text);
    return button;
}

void addButtonRows(gallery::Sheet& sheet)
{
    auto& off = sheet.makeParameter();
    off.defineInt("on", "ON", 0, 0, 1);
    auto& on = sheet.makeParameter();
    on.defineInt("on", "ON", 0, 0, 1);
    on.setIndex(1);

    auto area = std::make_unique<gui_modules::jButton>();
    area->setSize(96, 32);
    sheet.addRow("jButton", gallery::cells(gallery::Cell("draws nothing", std::move(area), true)));

    sheet.addRow("ZarnButton (base look)", gallery::cells(gallery::Cell("off", makeButton(&off, "OFF")),
                                                          gallery::Cell("on", makeButton(&on, "ON")),
                                                          gallery::Cell("unbound", makeButton(nullptr, "NONE"))));

    std::vector<gallery::Cell> holds;
    for (int segments : {0, 1, 3, 4, 6, 9})
        holds.emplace_back(juce::String(segments) + " segments", std::make_unique<HoldPreview>(&off, segments));
    sheet.addRow("ZarnButton hold-to-confirm", std::move(holds));
}
} // namespace

ZARN_GALLERY_SECTION("buttons", 20, addButtonRows);
