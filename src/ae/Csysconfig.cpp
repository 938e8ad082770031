// The system configuration node "$syscfg" and its copy on the PC, the persistent configuration file.
#include "ae/Csysconfig.h"

#include "docs/AppDataFiles.h"
#include "driver/BuildVersion.h"

#include <cstring>

namespace ae
{
namespace
{
// Defines the console's system settings and keeps them in a file on the PC as the node's own text
// dump. Loading runs the file's text as commands on the node; saving dumps the node, reads the
// file back and writes it only when the two differ. Both directions share the same two member
// buffers, so load and save must not overlap.
const char* const ipModeNames[] = {"DHCP", "STATIC"};
const char* const usbSpeedNames[] = {"FS", "HS"};
const char* const moduleNames[] = {"NONE", "DANTE", "WSG", "ACOM"};
const char* const ipKeys[] = {"ip0", "ip1", "ip2", "ip3"};
const char* const maskKeys[] = {"msk0", "msk1", "msk2", "msk3"};
const char* const gatewayKeys[] = {"gw0", "gw1", "gw2", "gw3"};
} // namespace

Csysconfig::Csysconfig() : ncl::Cnode(nullptr, "$syscfg", nullptr, 0)
{
    consolename.defineString("consolename", "CONSOLE NAME", 0x21, 16);
    logflags.defineString("logflags", "LOGGING FLAGS", 0x3, 256);
    ipmode.defineEnum("ipmode", "IP MODE", 0xd, 2, ipModeNames, false);
    // Each address, mask and gateway is held as four integers of 0 to 255, one per byte.
    for (int i = 0; i < 4; ++i)
    {
        ip[i].defineInt(ipKeys[i], nullptr, 0x10, 0, 255);
        msk[i].defineInt(maskKeys[i], nullptr, 0x10, 0, 255);
        gw[i].defineInt(gatewayKeys[i], nullptr, 0x10, 0, 255);
    }
    ipapply.defineInt("$ipapply", nullptr, 0x4 | ncl::flagNotifyAlways, 0, 1);
    firmware.defineString("$firmware", "FIRMWARE", 0, 64);
    firmware.setFromText(buildVersion, -1, ncl::force);
    cnsmdl.defineString("$cnsmdl", "CONSOLE MODEL", 0, 32);
    tcplock.defineInt("tcplock", "TCP REMOTE LOCK", 0x1, 0, 1);
    usbhSpd.defineEnum("usbh_spd", "USB HOST SPEED", 0x1, 2, usbSpeedNames, false);
    // Index 1 is "HS" in usbSpeedNames, so the configured and the active speed both start there.
    usbhSpd.setIndex(1);
    usbspdAct.defineEnum("$usbspd_act", "ACTIVE HOST SPEED", 0x40, 2, usbSpeedNames, false);
    usbspdAct.setIndex(1, ncl::force);
    optMod.defineEnum("opt_mod", "MODULE TYPE", 0x81, 4, moduleNames, false);

    for (auto& spare : spareInts)
    {
        // Without a parent these integers are not children of the node, so the array owns them and
        // the dump written to the file leaves them out.
        spare = std::make_unique<ncl::CparInt>(nullptr);
        spare->defineInt("", nullptr, 0, 0, 255);
    }
}

Csysconfig::~Csysconfig() = default;

void Csysconfig::resetToDefaults()
{
    // Changes only these two settings; the network addresses, the remote lock and the other values
    // stay as they are.
    consolename.setFromText("Zarn-Edit", -1, ncl::noForce, ncl::editorSource);
    ipmode.setIndex(0, ncl::noForce, ncl::editorSource);
}

bool Csysconfig::load()
{
    const int size = readPersistentConfigFile(fileBuffer, fileCapacity);
    // Leaves before anything is run, so a failed read keeps the node's current values.
    if (size <= 0)
        return false;
    dumpBuffer.clear();
    dumpBuffer.assign(fileBuffer, juce::jmin(size, fileCapacity - 1));
    execText(fileBuffer, size, ncl::editorSource, nullptr, false);
    return true;
}

void Csysconfig::saveIfChanged()
{
    dumpBuffer.clear();
    dumpText(dumpBuffer, true);
    const int length = dumpBuffer.getLength();
    const int size = readPersistentConfigFile(fileBuffer, fileCapacity);
    // The sizes are compared first, so memcmp only looks at bytes that were really read. A file of
    // 300 bytes against a dump of 310 is rewritten without comparing the text.
    if (size == length && std::memcmp(fileBuffer, dumpBuffer.getText(), (size_t) length) == 0)
        return;
    writePersistentConfigFile(dumpBuffer.getText(), length);
}
} // namespace ae
