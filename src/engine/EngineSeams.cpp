// The one installation point of the core's process-wide seams: the providers that answer the lower layers.
#include "engine/EngineSeams.h"

#include "ae/Caeconfig.h"
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ae/Cchsend.h"
#include "ae/Cgroup.h"
#include "ae/Cinsert.h"
#include "ae/Cio.h"
#include "ae/CparTag.h"
#include "ae/Csolocfg.h"
#include "ae/EditorPreferences.h"
#include "ce/CcontrolEngine.h"
#include "ce/ConsoleStateQuery.h"
#include "ce/MidiFaderPort.h"
#include "ce/midi/Cmidiengine.h"
#include "console/ConsoleLayout.h"
#include "library/ShowNavigation.h"
#include "link/Link.h"
#include "models/ExclusiveSolo.h"
#include "models/MeterSubscription.h"
#include "models/MidiFeedback.h"
#include "models/fx/Cfx.h"
#include "models/fx/Cfxunit.h"
#include "surface/ConsoleMidiMixing.h"
#include "surface/ConsoleUserControlTargets.h"
#include "surface/usercontrol/ShowNavigator.h"

// Gathers the answers to the core's seams in one object tied to one audio-engine root. State
// queries are read from that root's trees or through its pointer to the editor-local control
// engine, while meter subscription and show navigation are passed on to free functions. The
// ScopedSeam members register this object, its helper members and the MIDI engine on construction
// and withdraw them on destruction, so the object's lifetime is that of the installation. Only a
// reference to the root is kept, so the root has to outlive it.
class EngineSeams::Providers : public ncl::ConnectionState,
                               public ae::EditorPreferences,
                               public ae::ExclusiveSolo,
                               public ae::MeterSubscription,
                               public ce::ConsoleStateQuery,
                               public sfc::ShowNavigator
{
public:
    explicit Providers(CaudioEngine& engineIn) : engine(engineIn) {}

    bool isEditorConnected() const override
    {
        // Looked up on each call, so a change of the pointer or the connection shows at once; no
        // control engine counts as not connected.
        const auto* local = engine.localControlEngine;
        return local != nullptr && local->isConnected();
    }

    bool isFullSizeConsole() const override
    {
        const auto* prefs = localPreferences();
        // Without preferences the console counts as full-size, whereas reducesMeters() answers
        // false in that case.
        return prefs == nullptr || prefs->consoleModel->getIndex() == modelFull;
    }

    bool reducesMeters() const override
    {
        const auto* prefs = localPreferences();
        return prefs != nullptr && ncl::isOn(prefs->reduceMeter);
    }

    void setExclusiveSolo(ncl::Cpar* soloSwitch) override
    {
        // The switch's own tree decides; a switch outside any started tree stays local.
        auto* owner = soloSwitch != nullptr ? CaudioEngine::of(*soloSwitch) : nullptr;
        if (owner != nullptr && owner->config != nullptr && owner->config->solo != nullptr)
            owner->config->solo->setExclusiveSolo(soloSwitch);
    }

    // The leading :: selects the free function; without it the method would call itself.
    void linkWantMeter(int group, int index, int mode) override { ::linkWantMeter(group, index, mode); }

    bool isDcaMember(int strip, int dcaGroup) const override
    {
        // Strips count from 0 but DCA groups from 1: group 1 reads dcas[0], and group 0 is
        // refused.
        if (!isStrip(strip) || dcaGroup < 1 || dcaGroup > CaudioEngine::dcaCount)
            return false;
        return engine.dcas[dcaGroup - 1]->members[strip] != 0;
    }

    bool isSendOn(int strip, int busSide) const override
    {
        if (!isStrip(strip) || busSide < 0 || busSide >= CaudioEngine::busSideCount)
            return false;
        const auto& s = *engine.strips[strip];
        // Bus sides share one numbering, but sends to the mains live in an array of their own,
        // indexed from the start of the mains range. The other sides go through slotOf() below. A
        // missing send reads as off in both branches.
        if (console::destinations::mains.contains(busSide))
        {
            const auto* main = s.mainSend[console::destinations::mains.offsetOf(busSide)];
            return main != nullptr && ncl::isOn(main->on);
        }
        const auto* send = s.send[console::sends::slotOf(busSide)];
        return send != nullptr && ncl::isOn(send->on);
    }

    ce::FxSpillInfo getFxSpillInfo(int unit) const override
    {
        ce::FxSpillInfo info;
        // A unit that does not exist gets the default-constructed info.
        if (engine.fx == nullptr || unit < 0 || unit >= CaudioEngine::fxUnitCount)
            return info;
        auto& u = engine.fx->unit(unit);
        info.modelId = u.modelId();
        info.mixType = u.mixType();
        // Counts only the leading run of visible parameters: counted from 0, visible, visible,
        // hidden, visible gives 2. The bound is tested first, so param() is never asked past the
        // last parameter.
        while (info.visibleParameters < ae::Cfxunit::paramCount && u.param(info.visibleParameters)->isVisible())
            ++info.visibleParameters;
        return info;
    }

    int getAutomixChannel(int entry, int mode) const override
    {
        if (entry < 0 || entry >= CaudioEngine::fxUnitCount)
            return 0;
        // The table holds channel numbers from 1, so entry value 7 means channels[6]. A value
        // outside the channel range, 0 included, means no channel.
        const int channel = engine.automixTable[entry];
        if (channel < 1 || channel > CaudioEngine::channelCount)
            return 0;
        const auto* insert = engine.channels[channel - 1]->postInsert;
        // The channel is reported, still counted from 1, only while its post insert is in the
        // requested mode; 0 stands for no match.
        return insert != nullptr && insert->mode != nullptr && insert->mode->getIndex() == mode ? channel : 0;
    }

    ncl::Cnode* getStripTags(int strip) const override { return isStrip(strip) ? engine.strips[strip]->tags : nullptr; }

    // Qualified for the same reason as linkWantMeter(): the free function shares the method's
    // name.
    void navigateConsoleShow(int action) override { ::navigateConsoleShow(action); }
    void navigateLocalShow(int action) override { ::navigateLocalShow(action, Quiet::no); }
    void recallSceneByProgramTag(int program, bool quiet) override
    {
        ::recallSceneByProgramTag(program, quiet ? Quiet::yes : Quiet::no);
    }

private:
    // The common guard for strip indices, which must pass before engine.strips is indexed.
    static bool isStrip(int strip) { return strip >= 0 && strip < CaudioEngine::stripCount; }

    const Clocalprefs* localPreferences() const
    {
        // Null while there is no control engine; callers test the result before using it.
        return engine.localControlEngine != nullptr ? engine.localControlEngine->localPrefs : nullptr;
    }

    ce::Cmidiengine* localMidiEngine() const
    {
        return engine.localControlEngine != nullptr ? engine.localControlEngine->midiEngine : nullptr;
    }

    // Has to stay ahead of the seams: members are initialised in declaration order, and
    // localMidiEngine() reads this reference while the MIDI seams are being set up.
    CaudioEngine& engine;
    ae::IoFxSourceLinks fxSourceLinks;
    sfc::ConsoleMidiMixing midiMixing;
    sfc::ConsoleUserControlTargets userControlTargets;

    // Last, so that they go first: the providers above stay whole while installed.
    const ncl::ScopedSeam<ncl::ConnectionState> connection{ncl::connectionSeam, this};
    const ncl::ScopedSeam<ae::EditorPreferences> preferences{ae::editorPreferencesSeam, this};
    const ncl::ScopedSeam<ae::ExclusiveSolo> exclusiveSolo{ae::exclusiveSoloSeam, this};
    const ncl::ScopedSeam<ae::MeterSubscription> meters{ae::meterSubscriptionSeam, this};
    const ncl::ScopedSeam<ae::FxSourceLinks> fxLinks{ae::fxSourceLinkSeam, &fxSourceLinks};
    const ncl::ScopedSeam<ce::ConsoleStateQuery> consoleState{ce::consoleStateSeam, this};
    // Evaluated once, at construction: the MIDI engine of that moment is installed, and a later
    // change of the pointer is not followed. The root therefore needs its control engine in place
    // before this object is made; otherwise both MIDI seams get null.
    const ncl::ScopedSeam<ae::MidiFeedback> midiFeedback{ae::midiFeedbackSeam, localMidiEngine()};
    const ncl::ScopedSeam<ce::MidiFaderPort> midiFaderPort{ce::midiFaderPortSeam, localMidiEngine()};
    const ncl::ScopedSeam<ce::MidiMixing> mixing{ce::midiMixingSeam, &midiMixing};
    const ncl::ScopedSeam<ce::UserControlTargets> userTargets{ce::userControlTargetSeam, &userControlTargets};
    const ncl::ScopedSeam<sfc::ShowNavigator> showNavigation{sfc::showNavigationSeam, this};
};

EngineSeams::EngineSeams(CaudioEngine& engine) : providers(std::make_unique<Providers>(engine)) {}

// Defined here because destroying the unique_ptr needs the complete Providers type, which the
// header only declares.
EngineSeams::~EngineSeams() = default;
