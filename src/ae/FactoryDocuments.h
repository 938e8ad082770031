// The three built-in factory snapshot documents (full-size, rack, compact) and the factory initialisation.
#pragma once

#include "ncl/Json.h"

#include <cstddef>

class CcontrolEngine;

namespace ncl
{
class Cnode;
}

namespace ae
{
/** Console models of the factory documents, in the order of the "zarnModel" preference. */
enum FactoryModel : int
{
    factoryFullSize = 0,
    factoryRack = 1,
    factoryCompact = 2,
    factoryModelCount = 3
};

/** Bytes of a factory document's memory pool. */
constexpr size_t factoryDocumentCapacity = 3145728;

/** The built-in text of a model's factory document (not zero-terminated); size receives its length. */
const char* getFactoryText(int model, size_t& size);

/** The parsed document of a model; empty until parseFactoryDocuments(). */
ncl::JsonDocument& getFactoryDocument(int model);

/** Empties each document and parses its model's built-in text into it (nesting limit 10). A text that does not
    parse leaves its document as the parser left it. */
void parseFactoryDocuments();

/** Sets the engine's active scene name to the empty text, passing its read-only mark. */
void clearActiveScene(CcontrolEngine* engine);

/** The document chosen by the "zarnModel" preference: 2 compact, 1 rack, anything else full-size. */
ncl::JsonDocument& getActiveFactoryDocument();
} // namespace ae

/**
    Restores the factory state of the console model chosen in the local preferences. With a scope (a ce::Cscopes)
    that leaves something out, the document loads what the scope marks, safes or not. With no scope, or one that
    covers everything, the whole document is restored (audio engine, console mirror and both globals) and the
    active scene name is cleared: in the editor-local library always, in the mirror's while no console is connected.
*/
void applyFactoryDefaults(ncl::Cnode* scope);

/**
    Restores one fader layer (0-based) of one fader area (0..7) of the console mirror from "ce_data" "layer", the
    area's key, the layer number, of the active model's factory document, with the editor as the source. An area
    above 7, a layer beyond the area's count, or a document without that member changes nothing.
*/
void applyDefaultLayerStrip(int area, int layer);
