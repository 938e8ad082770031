// The application-data base folder and the primitives for the persistent configuration file and the state slot files.
#pragma once

#include "ncl/Cstrref.h"

#include <juce_core/juce_core.h>

/*
    Every file of the state model lives below the base folder text: the user's application-data folder followed by
    "/", set once by the engine start-up before any primitive runs. The slot primitives are called under the
    snapshot lock; the persistent-file primitives run on the message thread only.

    Writes never replace a file in place: the bytes go to a temporary file in the same folder, which is renamed over
    the old one only when it is complete and on disk, so a failed or killed write leaves the previous file whole.
*/

/** The base folder text (capacity 256); empty until setAppDataBaseFolder(). */
const Cstrref& getAppDataBaseFolder();

/** Replaces the base folder text by path (cut at 255 characters). */
void setAppDataBaseFolder(const char* path);

/** Sets the base folder to the platform's user application-data folder followed by "/". */
void initAppDataBaseFolder();

/** Writes base folder + relativePath into out. */
void makeAppDataPath(Cstrref& out, const char* relativePath);

/** The file at base folder + relativePath. */
juce::File appDataFile(const char* relativePath);

/** Writes the path of snapshot slot file slot (0..3) into out. */
void makeStateSlotPath(Cstrref& out, int slot);

/**
    Replaces the whole persistent configuration file by size bytes of data, creating its folder when missing.
    A failed write is reported on the console stream and leaves the previous file as it was.
*/
void writePersistentConfigFile(const char* data, int size);

/** Reads the whole persistent configuration file into buffer; its size, or 0 when it is missing, unreadable, not a
    regular file or larger than capacity (buffer untouched then). */
int readPersistentConfigFile(void* buffer, int capacity);

/**
    Replaces the whole slot file slot by offset zero bytes followed by size bytes of data, through writeFileBytes():
    the previous file stays whole until the new one is on disk, and a link or a pipe lying in wait is never written
    through. True only when every byte was written and the file moved into place. The folder must exist; a folder in
    the slot's place is never replaced.
*/
bool writeStateSlotFile(const void* data, int slot, int offset, unsigned size);

/**
    Reads size bytes at offset from slot file slot into data, through readFileRange(); false when it is not a regular
    file (a pipe, a folder, a device or a link to one is never opened for reading, nor waited on), cannot be opened or
    holds too few bytes, which last prints its line under the "fileio" flag.
*/
bool readStateSlotFile(void* data, unsigned slot, int offset, unsigned size);
