// The editor's persistent GUI preferences "_guiprefs", owned by the editor-local control engine and saved with it.
#include "ce/Clocalprefs.h"

#include "ncl/Cstrref.h"

#include <juce_core/juce_core.h>

namespace
{
// Builds the preference tree with its starting values and works out the library folder. The
// Clocalprefs constructor creates parameters in tree order and sets a start value right after
// creating the parameter, so a state restored later replaces it. Many preferences sit in a small
// node of their own, reached through build.under, while window slots, surfaces and custom controls
// are numbered children made in loops. Cwindowstate and Csurface are the repeated parts, one
// object for each slot. setLibraryHome runs in the middle of construction and also touches the
// process's working directory.
const char* const modelNames[] = {"FULL", "RACK", "COMPACT", "zarn-fullsize", "zarn-rack", "zarn-compact"};
const char* const windowLabels[] = {"main", "surfaceL", "surfaceC", "surfaceR"};
} // namespace

Cwindowstate::Cwindowstate(ncl::Cnode* parent, int index, const char* label) : ncl::Cnode(parent, index, label, 0)
{
    ncl::NodeBuilder build(this, owned);
    activePage = build.boolean("actpage");
    state = build.string("state", nullptr, 0, 64);
    state->setFromText("");
}

Cwindowstate::~Cwindowstate() = default;

Csurface::Csurface(ncl::Cnode* parent, int index, const char* label) : ncl::Cnode(parent, index, label, 0)
{
    ncl::NodeBuilder build(this, owned);
    layer = build.integer("layer", nullptr, 0, 1, 21);
}

Csurface::~Csurface() = default;

Clocalprefs::Clocalprefs(ncl::Cnode* parent) : ncl::Cnode(parent, "_guiprefs", nullptr, 0)
{
    ncl::NodeBuilder build(this, owned);
    // The step of 0.001 matches the three decimals of the text format, so neighbouring steps read
    // differently; gamma pairs 0.01 with two decimals in the same way.
    guiScale = build.linear("guiscale", nullptr, 0, 0.3f, 3.0f, 0.001f, "%.3f");
    guiScale->setValue(1.0f);
    sendsLink = build.boolean("sendslink");
    faderFine = build.boolean("fdrfine", "FADER MODE FINE");
    windowRestore = build.boolean("winrestore");
    busSelect = build.boolean("busselect");
    mouseWheelOn = build.boolean("mousewheelon");
    mouseWheelOn->setIndex(1);
    touchHoldOn = build.boolean("touchholdon");
    touchHoldOn->setIndex(1);
    reduceMeter = build.boolean("reducemeter");
    rtaCompact = build.boolean("rtacompact");
    recorderCompact = build.boolean("reccompact");
    mainCompact = build.boolean("maincompact");

    windowOnTopNode = build.node("winontop");
    for (int k = 0; k < windowSlots; ++k)
    {
        windowOnTop[k] = build.under(windowOnTopNode).indexedBoolean(k + 1);
        // Slots are numbered from 1 while k starts at 0, so k 1 to 7 are switched on here, which
        // is slots 2 to 8. Slot 1 and slots 9 to 31 keep the value they were built with.
        if (k + 1 >= 2 && k + 1 <= 8)
            windowOnTop[k]->setIndex(1);
    }
    updateRateNode = build.node("updrate");
    for (int k = 0; k < 2; ++k)
        updateRate[k] = build.under(updateRateNode).indexedBoolean(k + 1);
    windowsNode = build.node("windows");
    // Four labels serve 31 slots, so the test on k keeps the read inside windowLabels: slot 4 (k
    // is 3) is surfaceR, and slot 5 onwards passes null.
    for (int k = 0; k < windowSlots; ++k)
        windows[k] = build.under(windowsNode).make<Cwindowstate>(k + 1, k < 4 ? windowLabels[k] : nullptr);

    mixerSyncNode = build.node("mixersync");
    syncChannel = build.under(mixerSyncNode).boolean("synchannel");
    syncScreen = build.under(mixerSyncNode).boolean("syncscreen");
    libraryHomeNode = build.node("libHomeDirectory");
    libraryHome = build.under(libraryHomeNode).string("libhomedir", nullptr, 0, 256);
    // Must follow the line that builds libraryHome, since it writes through that pointer.
    setLibraryHome();
    activeModelNode = build.node("activeZarnModel");
    // The first three names are the short ones and the next three their long forms, hence a count
    // of 3 for six entries. Their order must stay that of ConsoleModel, whose values are used as
    // the index: modelCompact is 2, which is COMPACT and, three further on, zarn-compact.
    consoleModel = build.under(activeModelNode).list("zarnModel", "ZARN MODEL", 0, 3, modelNames, true);
    consoleModel->setIndex(modelFull);
    ipAddressNode = build.node("ipaddress");
    ipAddress = build.under(ipAddressNode).string("ipaddr", nullptr, 0, 16);
    mixerNameNode = build.node("mixername");
    mixerName = build.under(mixerNameNode).string("ipname", nullptr, 0, 32);
    syncDirectionNode = build.node("syncdirection");
    syncDirection = build.under(syncDirectionNode).integer("syncdir", nullptr, 0, 0, 1);
    autoSyncNode = build.node("autosync");
    autoSync = build.under(autoSyncNode).boolean("autosync");
    autoConnectNode = build.node("autoconnect");
    autoConnect = build.under(autoConnectNode).boolean("autoconnect");
    syncTimeNode = build.node("synctime");
    syncTime = build.under(syncTimeNode).boolean("synctime");
    busButtonNamesNode = build.node("busbtnnames");
    busButtonNames = build.under(busButtonNamesNode).boolean("busbtnnames", "SHOW BUS SENDS BUTTON NAMES");
    busButtonNames->setIndex(1);
    pageSyncNode = build.node("pagesync");
    pageSync = build.under(pageSyncNode).boolean("pagesync", "LINK MIXER CH + SCREEN");
    // Shares the pagesync node with the parameter above instead of getting a node of its own.
    homeSync = build.under(pageSyncNode).boolean("homesync", "ONLY CHANNEL STRIP");
    showDisconnect = build.boolean("showdisconnect", "DISCONNECT WARNING");
    showDisconnect->setIndex(1);
    gammaNode = build.node("gamma");
    gamma = build.under(gammaNode).linear("GAMMA", nullptr, 0, 0.5f, 1.5f, 0.01f, "%.2f");
    gamma->setValue(1.0f);
    surfaceNode = build.node("surface");
    for (int k = 0; k < surfaceCount; ++k)
        surfaces[k] = build.under(surfaceNode).make<Csurface>(k + 1, "surface");

    // Numbered from 1: a snapshot restores indexed children by number, and index 0 cannot be addressed.
    customControlNode = build.node("customcontrol");
    // Array position and child number differ by one: customControls[0] is child 1 and
    // customControls[5] is child 6.
    for (int k = 0; k < customControlCount; ++k)
    {
        customControls[k] = build.under(customControlNode).indexedInteger(k + 1, -5, 25);
        customControls[k]->setInt(1);
    }

    midiNode = build.node("midi");
    auto midi = build.under(midiNode);
    midiEnabled = midi.boolean("midiEnabled");
    dorvik1 = midi.string("Dorvik1", nullptr, 0, 64);
    faderLayer1 = midi.integer("FdrLayer1", nullptr, 0, 0, 11);
    dorvik2 = midi.string("Dorvik2", nullptr, 0, 64);
    faderLayer2 = midi.integer("FdrLayer2", nullptr, 0, 0, 11);
    midiFaderOffset = midi.integer("midiFdrOffs", nullptr, 0, 0, 2);
    midiFaderLink = midi.boolean("midiFdrLink");
    midiFaderValue = midi.boolean("midiFdrValue");
    midiDv2Active = midi.boolean("midiDv2act");
}

Clocalprefs::~Clocalprefs() = default;

// Derives the folder from the user's documents directory each time the preferences are built. The
// text is stored whether or not the folder exists, and the folder is not created here.
void Clocalprefs::setLibraryHome()
{
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);
    // Backslashes become '/', so a Windows path is stored as C:/Users/... and code that splits the
    // text needs to know one separator only.
    const auto folder = (documents.getFullPathName() + "/ZarnEdit/Library").replaceCharacter('\\', '/');
    libraryHome->setFromText(folder.toRawUTF8());
    const juce::File libraryFolder(folder);
    // The working directory belongs to the whole process, so relative paths used anywhere
    // afterwards start from the library folder. When the folder is absent the old directory stays
    // in force.
    if (libraryFolder.isDirectory())
        libraryFolder.setAsCurrentWorkingDirectory();
}
