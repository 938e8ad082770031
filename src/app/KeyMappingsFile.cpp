// The key-mappings file "ZarnEdit/zarn_edit.keys" in the application-data folder.
#include "app/KeyMappingsFile.h"

#include "docs/AppDataFiles.h"
#include "docs/FileBytes.h"

juce::File keyMappingsFile()
{
    return appDataFile("ZarnEdit/zarn_edit.keys");
}

void loadKeyMappings(juce::ApplicationCommandTarget& main, juce::ApplicationCommandManager& commands)
{
    commands.registerAllCommandsForTarget(&main);
    // The application's own quit command goes after the editor's commands.
    commands.registerAllCommandsForTarget(juce::JUCEApplication::getInstance());
    auto& mappings = *commands.getKeyMappings();
    mappings.resetToDefaultMappings();
    commands.setFirstCommandTarget(&main);

    // Far above what every command with several keys writes, and a pipe or a device named like the file is never
    // waited on: a damaged file leaves the default keys.
    constexpr size_t mappingsLimit = 1 << 20;
    juce::MemoryBlock bytes;
    if (readFileBytes(keyMappingsFile(), mappingsLimit, bytes) != FileRead::ok)
        return;
    if (const auto xml = juce::parseXML(bytes.toString()))
        mappings.restoreFromXml(*xml);
}

void saveKeyMappings(const juce::ApplicationCommandManager& commands)
{
    const auto xml = commands.getKeyMappings()->createXml(true);
    const auto text = xml->toString();
    const auto file = keyMappingsFile();
    file.getParentDirectory().createDirectory();
    writeFileBytes(file, text.toRawUTF8(), (int) text.getNumBytesAsUTF8());
}
