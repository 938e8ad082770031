// Writes the factory snapshot documents: the reset tree of each console model as a "snapshot.11" document.
//   zarn_make_factory_documents <output folder>   writes zarn-fullsize.json, zarn-rack.json and zarn-compact.json
#include "ae/CaudioEngine.h"
#include "ae/CdummyAudioEngine.h"
#include "ae/Cglobals.h"
#include "ce/CcontrolEngine.h"
#include "engine/AudioEngineTree.h"
#include "engine/FactoryDocuments.h"
#include "ncl/Console.h"
#include "ncl/Cstr.h"
#include "ncl/Json.h"

#include <iostream>

namespace
{
// A model's row number in the table is also the index main hands to consoleModel, so one entry
// ties a file and a creator name to that index.
struct Model
{
    const char* fileName;
    const char* creatorModel;
};

// The order matters: entry m is written while consoleModel stands at index m, so reordering the
// rows alone would put one model's tree under another's name.
const Model models[ae::factoryModelCount] = {
    {"zarn-fullsize.json", "zarn-fullsize"},
    {"zarn-rack.json", "zarn-rack"},
    {"zarn-compact.json", "zarn-compact"},
};

// Keys looked up directly below the engine's root; one that findChild does not find is left out of
// the document without a message.
const char* const audioSections[] = {"cfg", "io",   "ch", "aux",   "bus",  "main", "mtx",
                                     "dca", "mgrp", "fx", "cards", "play", "rec"};
const char* const controlSections[] = {"cfg", "layer", "user", "gpio", "safes", "daw", "midi", "osc", "lib"};

// Both conditions must hold: a child without a name but with index 3 can still be addressed by
// that index and is kept.
bool isNameless(const ncl::Cnode& node)
{
    return (node.getName() == nullptr || node.getName()[0] == 0) && node.getNodeIndex() == 0;
}

/** Drops what the export wrote for parameters without key or index: no path leads back to them. */
void dropNameless(ncl::Cnode& node, ncl::JsonVariant object)
{
    // Walks the node tree and the exported JSON side by side, so object must be what the export
    // wrote for node.
    ncl::forEachChild(node,
                      [&](ncl::Cnode& child)
                      {
                          if (isNameless(child))
                          {
                              // The key is "0" because isNameless accepts only index 0; nameless
                              // siblings share this one member, and removing it again changes
                              // nothing.
                              object.removeMember("0");
                              return;
                          }
                          if (!child.isNode())
                              return;
                          Cstr<32> name;
                          child.writeName(name);
                          const auto member = object.getMember(name.getText());
                          // Descends only where the export produced an object, so a child that is
                          // absent from the JSON is passed over.
                          if (member.isObject())
                              dropNameless(child, member);
                      });
}

void exportChildren(ncl::Cnode& tree, ncl::JsonVariant section, const char* const* keys, size_t count)
{
    // Makes the section an object even when none of the keys is found.
    section.setEmptyObject();
    for (size_t i = 0; i < count; ++i)
        if (auto* child = tree.findChild(keys[i]))
        {
            // The export has to come first, since dropNameless edits the member it has just
            // written.
            child->exportJson(section, keys[i], false);
            dropNameless(*child, section.getMember(keys[i]));
        }
}

// Returns the finished text, or an empty string when the document ran out of room, which main
// counts as a failed file.
std::string makeDocument(const Model& model)
{
    ncl::JsonDocument document(64 * 1024 * 1024);
    auto root = document.root();
    root.setEmptyObject();
    root.getOrAddMember("type").setString("snapshot.11");
    root.getOrAddMember("creator_fw").setString("3.3.4");
    root.getOrAddMember("creator_sn").setString("EMU");
    root.getOrAddMember("creator_model").setString(model.creatorModel);
    root.getOrAddMember("creator_version").setString("emulation");
    root.getOrAddMember("creator_name").setString("ZARN-Edit");
    // A fixed date keeps the committed documents identical from one generation to the next.
    root.getOrAddMember("created").setString("2000-01-01 00:00:00");
    root.getOrAddMember("active_show").setString("");
    root.getOrAddMember("active_scene").setString("");
    exportChildren(*audioEngine, root.getOrAddMember("ae_data"), audioSections, std::size(audioSections));
    if (auto* mirror = CcontrolEngine::getMirror())
        exportChildren(*mirror, root.getOrAddMember("ce_data"), controlSections, std::size(controlSections));
    audioEngine->globals->exportJson(root, "ae_globals", false);
    if (auto* mirror = CcontrolEngine::getMirror(); mirror != nullptr && mirror->globals != nullptr)
        mirror->globals->exportJson(root, "ce_globals", false);
    // Asked after the last export, so that one test covers everything added above.
    if (document.overflowed())
        return {};
    return document.toPrettyText();
}
} // namespace

// Exits with 2 for wrong usage, 1 when at least one document failed and 0 otherwise.
int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: zarn_make_factory_documents <output folder>\n";
        return 2;
    }
    juce::ScopedJuceInitialiser_GUI juce;
    // A relative argument is resolved against the working directory; an absolute path is taken as
    // it is.
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile(argv[1]);
    folder.createDirectory();

    createDummyDriver();
    createAudioEngine();
    audioEngine->start();
    audioEngine->execText("@", -1, ncl::editorSource, nullptr, false);
    audioEngine->waitIdle();

    int failures = 0;
    for (int m = 0; m < ae::factoryModelCount; ++m)
    {
        if (auto* local = CcontrolEngine::getLocal(); local != nullptr && local->localPrefs != nullptr)
            local->localPrefs->consoleModel->setIndex(m, ncl::noForce, ncl::editorSource);
        // The model change must be worked through before makeDocument reads the tree.
        audioEngine->waitIdle();
        const auto text = makeDocument(models[m]);
        const auto file = folder.getChildFile(models[m].fileName);
        // A failure is counted and the loop goes on, so the remaining models still get their
        // documents.
        if (text.empty() || !file.replaceWithData(text.data(), text.size()))
        {
            std::cerr << "could not write " << file.getFullPathName() << "\n";
            ++failures;
            continue;
        }
        std::cout << file.getFullPathName() << ": " << text.size() << " bytes\n";
    }
    delete audioEngine;
    return failures == 0 ? 0 : 1;
}
