// A Dorvik bridge for tests: records which refresh was asked for, and installs itself for its lifetime.
#pragma once

#include "ae/Dorvik.h"

#include <mutex>
#include <string>
#include <vector>

namespace zarn::test
{
// Takes the place of the bridge by storing itself in dorvikBridge, and turns each refresh call
// into a short text such as "number 1 browsing", which a test collects with takeCalls(). Only one
// may exist at a time: the destructor stores null, not the bridge that was there before.
class FakeDorvik : public Dorvik
{
public:
    FakeDorvik() { dorvikBridge.store(this); }
    ~FakeDorvik() override { dorvikBridge.store(nullptr); }

    int findStrip(int) override { return -1; }
    bool setSoloLed(int, int) override { return true; }
    void refreshChannel(int entry) override { note("channel " + std::to_string(entry)); }
    void refreshTimeDisplay(int recorder) override { note("time " + std::to_string(recorder)); }
    void refreshTransportLeds(int recorder) override { note("transport " + std::to_string(recorder)); }
    void refreshRepeatAutomixLeds() override { note("repeat"); }
    void refreshRecorderNumber(int recorder, bool browsing) override
    {
        note("number " + std::to_string(recorder) + (browsing ? " browsing" : " active"));
    }

    // Moves the list out, so the next call returns only refreshes noted since this one.
    std::vector<std::string> takeCalls()
    {
        std::lock_guard<std::mutex> hold(lock);
        return std::move(calls);
    }

private:
    void note(std::string call)
    {
        std::lock_guard<std::mutex> hold(lock);
        calls.push_back(std::move(call));
    }

    // Held for each access to calls, so refreshes may arrive on another thread than the test's.
    std::mutex lock;
    std::vector<std::string> calls;
};
} // namespace zarn::test
