// A small record that one writer at a time replaces and any thread reads whole, without a lock.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <type_traits>
#include <utility>

namespace ncl
{
/**
    A sequence lock over a record of plain data: load() returns a copy taken entirely before or entirely after any
    store(), never a mix of the two. Writers must not overlap (the caller serialises them); readers never block a
    writer and retry only while a store is under way.

    The record's words are stored with release and loaded with acquire: a reader that sees any word of a new record
    then also sees the odd sequence number stored before it, and tries again. No stand-alone fence is needed, which
    keeps the lock visible to ThreadSanitizer.
*/
template <typename T> class SeqLocked
{
    static_assert(std::is_trivially_copyable_v<T>, "the record is copied word by word");
    static constexpr size_t wordCount = (sizeof(T) + sizeof(uint64_t) - 1) / sizeof(uint64_t);

public:
    SeqLocked() { store(T{}); }

    SeqLocked(const SeqLocked&) = delete;
    SeqLocked& operator=(const SeqLocked&) = delete;

    void store(const T& value)
    {
        uint64_t words[wordCount] = {};
        std::memcpy(words, &value, sizeof(T));
        const uint32_t s = sequence.load(std::memory_order_relaxed);
        sequence.store(s + 1, std::memory_order_relaxed);
        for (size_t i = 0; i < wordCount; ++i)
            stored[i].store(words[i], std::memory_order_release);
        sequence.store(s + 2, std::memory_order_release);
    }

    T load() const
    {
        uint64_t words[wordCount];
        for (;;)
        {
            const uint32_t before = sequence.load(std::memory_order_acquire);
            if ((before & 1u) == 0)
            {
                // Every parameter read takes its definition from here: the words are loaded in one straight run.
                loadWords(words, std::make_index_sequence<wordCount>());
                if (sequence.load(std::memory_order_relaxed) == before)
                    break;
            }
            std::this_thread::yield();
        }
        T value;
        std::memcpy(&value, words, sizeof(T));
        return value;
    }

private:
    template <size_t... i> void loadWords(uint64_t* words, std::index_sequence<i...>) const
    {
        ((words[i] = stored[i].load(std::memory_order_acquire)), ...);
    }

    std::atomic<uint32_t> sequence{0};
    std::atomic<uint64_t> stored[wordCount] = {};
};
} // namespace ncl
