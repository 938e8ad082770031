// The one form of a process-wide hook that a lower layer calls and a higher one fills.
#pragma once

#include <atomic>
#include <mutex>

namespace ncl
{
template <typename Interface> class ScopedSeam;

/**
    A seam: the lower layer declares one of these for an interface of its own and calls through get(); the program
    installs the one provider at start-up (engine/EngineSeams), and a test may put a fake in its place for a scope
    (ScopedSeam). While nothing is installed, get() is null and the callers do without.

    Threads: installing and reading may happen on any thread, and reading is lock-free. The provider must outlive its
    installation, so it is removed only once the threads that call through the seam are idle.
*/
template <typename Interface> class Seam
{
public:
    /** name says what the seam is for in diagnostics. */
    explicit constexpr Seam(const char* nameIn) : name(nameIn) {}

    Seam(const Seam&) = delete;
    Seam& operator=(const Seam&) = delete;

    /** Installs provider; null removes the one installed. */
    void install(Interface* provider) { installed.store(provider, std::memory_order_release); }

    /** The installed provider, or null. */
    Interface* get() const { return installed.load(std::memory_order_acquire); }

    bool isInstalled() const { return get() != nullptr; }
    const char* getName() const { return name; }

private:
    friend class ScopedSeam<Interface>;

    const char* name;
    std::atomic<Interface*> installed{nullptr};
    // The scopes not yet gone, newest first.
    std::mutex scopeLock;
    ScopedSeam<Interface>* newestScope = nullptr;
};

/**
    Installs a provider for its own lifetime and puts back the one that was installed before. Scopes may end in any
    order: one that goes while a newer one holds the seam leaves the seam alone and hands what it would have put back
    to the newer one, so an editor built over another (each with its own scopes) never leaves the seam pointing at
    the one that went first.
*/
template <typename Interface> class ScopedSeam
{
public:
    ScopedSeam(Seam<Interface>& seamIn, Interface* providerIn) : seam(seamIn), provider(providerIn)
    {
        const std::lock_guard lock(seam.scopeLock);
        previous = seam.get();
        older = seam.newestScope;
        seam.newestScope = this;
        seam.install(provider);
    }

    ~ScopedSeam()
    {
        const std::lock_guard lock(seam.scopeLock);
        if (seam.newestScope == this)
        {
            seam.newestScope = older;
            seam.install(previous);
            return;
        }
        auto* newer = seam.newestScope;
        while (newer->older != this)
            newer = newer->older;
        newer->older = older;
        // A provider installed directly between the two scopes is still the newer one's to put back.
        if (newer->previous == provider)
            newer->previous = previous;
    }

    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Seam<Interface>& seam;
    Interface* const provider;
    Interface* previous = nullptr;
    ScopedSeam* older = nullptr;
};
} // namespace ncl
