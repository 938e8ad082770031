// Gallery rows of the channel editor's left column, drawn from a real audio-engine tree: the five process blocks
// with the edit switch off and on, one of them being dragged, and the send-tap handle before and after the fader.
#include "../Gallery.h"
#include "../ShowEngine.h"
#include "ae/CaudioEngine.h"
#include "shell/ProcessRows.h"
#include "views/SetupProcess.h"
#include "views/SetupSendTap.h"

namespace
{
/** The started, reset tree: channel 1 taps its sends at PFL, channel 2 at POST; both with their blocks on. */
struct ProcessShow
{
    static constexpr const char* setup[] = {
        "/ch.1.ptap=PFL,/ch.2.ptap=POST",
        "/ch.1.gate.on=1,/ch.1.dyn.on=1,/ch.1.eq.on=1,/ch.1.preins.on=1,/ch.1.postins.on=1"};

    ProcessShow() : engine(gallery::startShowEngine(setup, "process blocks"))
    {
        for (auto* par : {&editOff, &editOn})
            par->defineInt("", nullptr, 0, 0, 1);
        editOn.setIndex(1);
        for (auto* par : {&firstChannel, &secondChannel})
            par->defineInt("", nullptr, 0, 1, 76);
        secondChannel.setIndex(1);
    }

    std::unique_ptr<CaudioEngine> engine;
    ncl::CparBool editOff{nullptr};
    ncl::CparBool editOn{nullptr};
    ncl::CparInt firstChannel{nullptr};
    ncl::CparInt secondChannel{nullptr};
};

/** A column as tall as the strip's rows, with the handle resting where the channel's tap point puts it. */
class HandleColumn : public juce::Component
{
public:
    HandleColumn(ncl::Cpar& selection, ncl::Cpar& editSwitch) : handle(selection, editSwitch)
    {
        addAndMakeVisible(handle);
        setSize(SetupSendTap::width, app::tapRestY(app::tapPointCount - 1) + SetupSendTap::height);
    }

private:
    SetupSendTap handle;
};

std::unique_ptr<SetupProcess> block(ProcessShow& show, int type, ncl::Cpar& editSwitch)
{
    return std::make_unique<SetupProcess>(48, 40, type, show.firstChannel, editSwitch);
}

void addProcessBlockRows(gallery::Sheet& sheet)
{
    auto& show = sheet.keep(std::make_unique<ProcessShow>());
    const char* names[app::processBlockCount] = {"gate", "dynamics", "EQ", "pre insert", "post insert"};

    std::vector<gallery::Cell> off, on;
    for (int t = 0; t < app::processBlockCount; ++t)
    {
        off.emplace_back(juce::String(names[t]) + ", edit off", block(show, t, show.editOff));
        on.emplace_back(juce::String(names[t]) + ", edit on", block(show, t, show.editOn));
    }
    // Pressed and moved: the block lights up grey while it travels.
    auto dragged = block(show, 1, show.editOn);
    dragged->setMovable(true);
    const auto now = juce::Time::getCurrentTime();
    dragged->mouseDown(juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {24.0f, 20.0f},
                                        juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                        dragged.get(), dragged.get(), now, {24.0f, 20.0f}, now, 1, false));
    on.emplace_back("dynamics, being dragged", std::move(dragged));
    sheet.addRow("SetupProcess", std::move(off));
    sheet.addRow("SetupProcess (edit)", std::move(on));

    std::vector<gallery::Cell> handles;
    handles.emplace_back("channel 1 at PFL: red", std::make_unique<HandleColumn>(show.firstChannel, show.editOn));
    handles.emplace_back("channel 2 at POST: green", std::make_unique<HandleColumn>(show.secondChannel, show.editOn));
    sheet.addRow("SetupSendTap", std::move(handles));
}
} // namespace

ZARN_GALLERY_SECTION("channel-editor", 56, addProcessBlockRows);
