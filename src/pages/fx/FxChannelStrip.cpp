// The frame the channel-strip effects pages share.
#include "pages/fx/FxChannelStrip.h"

#include "models/fx/Cfxunit.h"
#include "resources/ImageCatalogue.h"

namespace
{
// Creates the tabs and the widgets of every section once, then shows one section at a time. The
// tabs set the section parameter, whose binding calls showSection; the meter trigger calls
// meterArrived, which updates the stored state of the shown section, and paint draws from that
// state. bind can run again for another unit, since it only re-targets the existing widgets.
constexpr int meterTag = 0;
constexpr int sectionTag = 1;
constexpr bool tabInverted = false;
constexpr bool tabClickable = true;
} // namespace

FxChannelStrip::FxChannelStrip(const fxstrip::Sections& sectionsIn, ncl::Cnode* meterTrigger) : sections(sectionsIn)
{
    section.defineInt("", nullptr, 0, 1, fxstrip::sectionCount);
    // Chosen before the binding to showSection exists, as that method needs the widgets built
    // further down.
    section.setIndex(fxstrip::firstShownSection, ncl::noForce, ncl::editorSource);
    for (int s = 0; s < fxstrip::sectionCount; ++s)
    {
        auto& tab = tabs[(size_t) s];
        tab = std::make_unique<gui_modules::FxRadioButton>(fxstrip::tabWidth, fxstrip::tabHeight, s,
                                                           resources::getImage(sections[(size_t) s].tab), tabInverted,
                                                           tabClickable);
        addAndMakeVisible(*tab);
        tab->setParameter(&section);
    }
    for (int s = 0; s < fxstrip::sectionCount; ++s)
        widgets[(size_t) s] =
            std::make_unique<dynpages::PageWidgets>(*this, sections[(size_t) s].rows, sections[(size_t) s].rowCount);
    // Quietly: the first meter values come from the console, and the section is applied just below.
    bindings.bindQuietly(meterTag, meterTrigger, [this] { meterArrived(); });
    bindings.bindQuietly(sectionTag, &section, [this] { showSection(); });
    // Sized once its children exist: sizing places them.
    setSize(fxstrip::pageWidth, fxstrip::pageHeight);
    showSection();
}

FxChannelStrip::~FxChannelStrip()
{
    // The callbacks capture this, so they are detached before the members they use are destroyed.
    bindings.unbindAll();
}

void FxChannelStrip::bind(ncl::Cpar*, ncl::Cpar** unitParams)
{
    // Only the pointer is kept; unitParamOn reads through it later, so the array must stay valid
    // until the next bind.
    params = unitParams;
    const auto parameterOf = [unitParams](int entry) -> ncl::Cpar*
    { return unitParams != nullptr && entry >= 0 && entry < ae::Cfxunit::paramCount ? unitParams[entry] : nullptr; };
    for (auto& w : widgets)
        w->bind(parameterOf);
    showSection();
}

void FxChannelStrip::showSection()
{
    const int shown = shownSection();
    for (int s = 0; s < fxstrip::sectionCount; ++s)
        for (int i = 0; i < widgets[(size_t) s]->size(); ++i)
            widgets[(size_t) s]->widgetAt(i)->setVisible(s == shown);
    repaint();
}

void FxChannelStrip::meterArrived()
{
    const int shown = shownSection();
    const auto& s = sections[(size_t) shown];
    if (s.extraMeter == fxstrip::noMeter)
        return;
    // The state is filed by section, not by meter number: extra meter 0 shown in section 2 goes to
    // meters[2].
    updateMeter(meters[(size_t) shown], s.extraMeter, s.map, {s.meterX, s.meterY, s.meterW, s.meterH});
}

bool FxChannelStrip::unitParamOn(int index) const
{
    return params != nullptr && index >= 0 && index < ae::Cfxunit::paramCount && ncl::isOn(params[index]);
}

void FxChannelStrip::resized()
{
    for (int s = 0; s < fxstrip::sectionCount; ++s)
    {
        // The tabs are 76 wide but start 66 apart, so neighbours overlap by 10 pixels.
        tabs[(size_t) s]->setBounds(fxstrip::tabX[s], 0, fxstrip::tabWidth, fxstrip::tabHeight);
        widgets[(size_t) s]->place();
    }
}

void FxChannelStrip::paint(juce::Graphics& g)
{
    const int shown = shownSection();
    // The background starts at y 44, under the lowest 4 pixels of the tabs, which paint over it as
    // child components.
    g.drawImageAt(resources::getImage(sections[(size_t) shown].background), 0, fxstrip::backgroundY);
    paintMeter(g, shown, meters[(size_t) shown]);
}
