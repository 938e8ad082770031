// The one form of a process-wide hook that a lower layer calls and a higher one fills.
#pragma once

#include <atomic>

namespace ncl
{
/**
    A seam: the lower layer declares one of these for an interface of its own and calls through get(); the program
    installs the one provider at start-up (engine/EngineSeams), and a test may put a fake in its place for a scope
    (ScopedSeam). While nothing is installed, get() is null and the callers do without.

    Threads: installing and reading are lock-free and may happen on any thread. The provider must outlive its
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
    const char* name;
    std::atomic<Interface*> installed{nullptr};
};

/** Installs a provider for its own lifetime and puts back the one that was installed before. */
template <typename Interface> class ScopedSeam
{
public:
    ScopedSeam(Seam<Interface>& seamIn, Interface* provider) : seam(seamIn), previous(seamIn.get())
    {
        seam.install(provider);
    }
    ~ScopedSeam() { seam.install(previous); }

    ScopedSeam(const ScopedSeam&) = delete;
    ScopedSeam& operator=(const ScopedSeam&) = delete;

private:
    Seam<Interface>& seam;
    Interface* const previous;
};
} // namespace ncl
