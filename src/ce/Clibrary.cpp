// The control engine's library node: up to 1000 entries presented as the list "$scenes", the active scene and show,
// and the show-navigation commands.
#include "ce/Clibrary.h"

#include "docs/LibraryFileTypes.h"
#include "ncl/Croot.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>

namespace ce
{
namespace
{
const char* const actionNames[] = {"IDLE", "GOPREV", "GONEXT", "GO", "PREV", "NEXT", "GOTAG"};
const char* const emptyText = "";
// Room for a name and a type text for each entry of a full library: 2 x 1000 pointers.
constexpr int tableSize = 2 * Clibrary::capacity;

/** Reads the kind and the S and L marks from a received type text of length t. */
void readTypeText(LibraryEntry& entry, int t)
{
    // The first type whose text occurs anywhere in the received text wins, so the order matters if
    // one type's text contains another's. Without a match the entry keeps its earlier kind.
    for (int k = 0; k < libraryFileTypeCount; ++k)
        if (std::strstr(entry.typeText, libraryFileTypeText((unsigned) k, true)) != nullptr)
        {
            entry.kind = k;
            break;
        }
    const char* comma = std::strchr(entry.typeText, ',');
    const int c = comma != nullptr ? (int) (comma - entry.typeText) : -1;
    // Without a comma, or with one at the very start, there are no marks. Otherwise the distance
    // from the first comma to the end decides: "ABC,S,L" has length 7 and its comma at 3, which
    // leaves 4 and sets both marks, while "ABC,S" leaves 2 and the last letter decides. Other
    // distances leave the marks as they were.
    if (c <= 0)
    {
        entry.flagS = entry.flagL = 0;
    }
    else if (t - c == 4)
    {
        entry.flagS = entry.flagL = 1;
    }
    else if (t - c == 2)
    {
        const char last = entry.typeText[t - 1];
        entry.flagS = last == 'S' ? 1 : 0;
        entry.flagL = last == 'L' ? 1 : 0;
    }
}

/** A text of a record of from, moved to the same place in to (a copy of from); any other text as it is. */
const char* samePlaceIn(const Clibrary::Listing& to, const Clibrary::Listing& from, const char* text)
{
    const auto* begin = reinterpret_cast<const char*>(&from);
    const auto* end = begin + sizeof from;
    // std::less gives a dependable order even for pointers into unrelated objects, which the plain
    // operator does not promise.
    if (std::less<const char*>()(text, begin) || !std::less<const char*>()(text, end))
        return text;
    // The same byte offset finds the same text in the copy, which requires the texts to be stored
    // inside the Listing object itself.
    return reinterpret_cast<const char*>(&to) + (text - begin);
}
} // namespace

Clibrary::Clibrary(ncl::Cnode* parent)
    : ncl::Cnode(parent, "lib", nullptr, 0), newest(std::make_shared<Listing>()),
      nameTable(std::make_unique<const char*[]>(tableSize))
{
    // Every slot points at a readable text before the list variable first sees the table.
    std::fill(nameTable.get(), nameTable.get() + tableSize, emptyText);

    ncl::NodeBuilder build(this, owned);
    auto detached = build.under(nullptr);
    scenes = build.list("$scenes", nullptr, ncl::flagNotifyAlways, 0, nameTable.get(), true);
    updated = detached.boolean("updated", "UPDATED");
    activeIndex = build.integer("$actidx", nullptr, 0, 0, 0);
    activeScene = build.string("$active", "ACTIVE SCENE", 0, 256);
    activeShow = build.string("$actshow", "ACTIVE SHOW", 0, 256);
    action = build.list("$action", nullptr, 1 | ncl::flagNotifyAlways, (int) std::size(actionNames), actionNames);
    actionIndex = build.integer("$actionidx", nullptr, 0, 0, 16384);
    listPosition = detached.integer("", nullptr, 0, 1, 1);
    activeId = build.integer("$activeid", nullptr, 0, 0, 128);
    playEnd = detached.trigger("playend", nullptr, 2);
}

Clibrary::~Clibrary()
{
    // The registration holds a pointer to this object, so it has to end before the object does.
    if (receiving)
        ncl::unregisterDataBlockReceiver(scenes);
}

void Clibrary::onUpdate(uint16_t) {}

void Clibrary::receiveListings()
{
    ncl::registerDataBlockReceiver(scenes, this, "ncl_node: updateSceneListPars! \n");
    receiving = true;
}

void Clibrary::receiveDataBlock(const ncl::DataBlock& block)
{
    setListFromBinary(block.count, block.items, block.end);
}

std::shared_ptr<const Clibrary::Listing> Clibrary::listing() const
{
    return newestListing();
}

std::shared_ptr<Clibrary::Listing> Clibrary::newestListing() const
{
    // Copying the pointer under the lock keeps that listing alive for the caller, even if a newer
    // one replaces it meanwhile.
    const std::lock_guard<std::mutex> hold(listLock);
    return newest;
}

int Clibrary::getCount() const
{
    const std::lock_guard<std::mutex> hold(listLock);
    return newest->count;
}

LibraryEntry& Clibrary::getEntry(int i)
{
    // The lock covers finding the entry, not the later use of the reference. The index is not
    // checked, and the entry belongs to the listing that is newest at this moment.
    const std::lock_guard<std::mutex> hold(listLock);
    return newest->entries[(size_t) i];
}

void Clibrary::setCount(int newCount)
{
    const std::lock_guard<std::mutex> hold(listLock);
    // This changes the count alone; rebuildList brings the list variable into line with it.
    newest->count = std::clamp(newCount, 0, capacity);
}

void Clibrary::select(int index)
{
    const std::lock_guard<std::mutex> hold(listLock);
    // At most one entry stays marked; an index outside the list, such as -1, clears the marks of
    // all listed entries.
    for (int i = 0; i < newest->count; ++i)
        newest->entries[(size_t) i].selected = i == index ? 1 : 0;
}

void Clibrary::setShowFolder(const char* folder)
{
    // A folder text that is too long is cut, with its terminating zero kept; null becomes an empty
    // text.
    std::snprintf(showFolder, sizeof showFolder, "%s", folder != nullptr ? folder : "");
}

// Decoding fills a private copy without holding the lock, so readers go on using the newest
// listing. The lock is taken again for the exchange, and the selection ranges are adjusted after
// it is released.
void Clibrary::setListFromBinary(unsigned announced, const uint8_t* data, const uint8_t* end)
{
    // The new listing starts as a copy of the newest: a record keeps its kind and flags where the listing is silent.
    std::shared_ptr<Listing> next;
    {
        const std::lock_guard<std::mutex> hold(listLock);
        next = std::make_shared<Listing>(*newest);
    }

    // Each entry has the layout of a list item: name length, name, type length, type text.
    const ncl::DataBlock listing{0, announced, data, end};
    const int wanted = (int) std::min<unsigned>(announced, capacity);
    const uint8_t* at = data;
    int read = 0;
    ncl::DataBlock::Item item{};
    // Reading stops at 1000 entries or at the first item that cannot be read, so the resulting
    // count may be lower than announced.
    while (read < wanted && listing.readItem(at, item))
    {
        auto& entry = next->entries[(size_t) read];
        const int n = std::min(item.shortLength, LibraryEntry::nameSize - 1);
        std::memcpy(entry.name, item.shortName, (size_t) n);
        entry.name[n] = 0;
        // An empty type text clears the S and L marks but keeps the entry's kind and stored text.
        if (item.longLength == 0)
        {
            entry.flagS = entry.flagL = 0;
        }
        else
        {
            const int t = std::min(item.longLength, LibraryEntry::maxReceivedTypeText);
            std::memcpy(entry.typeText, item.longName, (size_t) t);
            entry.typeText[t] = 0;
            readTypeText(entry, t);
        }
        ++read;
    }
    next->count = read;

    {
        const std::lock_guard<std::mutex> hold(listLock);
        // Marks set while the listing was decoded are kept.
        for (int i = 0; i < capacity; ++i)
            next->entries[(size_t) i].selected = newest->entries[(size_t) i].selected;
        scenes->changeItems(
            [&]
            {
                // Slots not refilled below may still point into the old listing, so all of them
                // are moved to the copy. This must happen while newest is still the old listing,
                // because the offsets are measured from it.
                for (int j = 0; j < tableSize; ++j)
                    nameTable[(size_t) j] = samePlaceIn(*next, *newest, nameTable[(size_t) j]);
                for (int j = 0; j < read; ++j)
                    nameTable[(size_t) j] = next->entries[(size_t) j].name;
            });
        // The replaced listing is held for one more round, so text pointers fetched shortly before
        // stay valid until the next listing arrives.
        previous = std::move(newest);
        newest = next;
    }

    updated->setIndex(1, ncl::noForce, ncl::editorSource);
    rerangeSelections(read);
}

void Clibrary::rebuildList()
{
    const auto held = newestListing();
    auto& list = *held;
    const int count = list.count;
    for (int j = 0; j < count; ++j)
    {
        auto& entry = list.entries[(size_t) j];
        nameTable[(size_t) j] = entry.name;
        std::strcpy(entry.typeText, libraryFileTypeText((unsigned) entry.kind, true));
        // The marks are appended in the order S, L, E, so S and L together form the four
        // characters that readTypeText recognises.
        if (entry.flagS == 1)
            std::strcat(entry.typeText, ",S");
        if (entry.flagL == 1)
            std::strcat(entry.typeText, ",L");
        if (entry.flagE == 1)
            std::strcat(entry.typeText, ",E");
        // The type texts follow directly after the names: with 3 entries, names take slots 0 to 2
        // and type texts 3 to 5, and the rest from slot 6 is set to the empty text.
        nameTable[(size_t) (count + j)] = entry.typeText;
    }
    std::fill(nameTable.get() + 2 * count, nameTable.get() + tableSize, emptyText);

    scenes->defineEnum(scenes->getName(), nullptr, scenes->getFlags(), count, nameTable.get(), true);
    scenes->notifyChange();
    // The node may stand without a root, in which case no change is queued.
    if (auto* root = getRoot())
        root->enqueueChange(scenes, ncl::editorSource);
    rerangeSelections(count);
}

void Clibrary::rerangeSelections(int count)
{
    // The positions are read before the variables are redefined for the new count and then put
    // back with force.
    const int active = activeIndex->getIndex();
    activeIndex->defineInt(activeIndex->getName(), nullptr, activeIndex->getFlags(), 0, count);
    activeIndex->setIndex(active, ncl::force, ncl::editorSource);
    const int position = listPosition->getIndex();
    // An empty list still needs a valid range, so the upper limit does not fall below 1.
    listPosition->defineInt(listPosition->getName(), nullptr, listPosition->getFlags(), 1, std::max(count, 1));
    listPosition->setIndex(position, ncl::force, ncl::editorSource);
}
} // namespace ce
