// The user-control runtime: one set of custom controls (four blocks of an encoder and two buttons) bound to the layer
// that set shows, lit by the state of each function and acting when a button is pressed and released.
#pragma once

#include "ncl/Clistener.h"
#include "surface/UserControlRuntime.h"
#include "surface/usercontrol/CsfcUserControl.h"

#include <array>
#include <memory>
#include <vector>

namespace ce
{
class CuserControlBlock;
}

namespace sfc
{
/** Section 0..3 of a runtime: bound to block k of a layer, with the encoder and the two buttons of that block. */
class Ckpl_user_section
{
public:
    Ckpl_user_section(int owner, int position);
    ~Ckpl_user_section();

    /**
        Binds the three elements to the block's "enc", "bu" and "bd" (null releases them). A block other than the one
        bound before announces its "col" to the listeners of that parameter once, so that they repaint its colour.
    */
    void bindBlock(ce::CuserControlBlock* block);
    /** Releases the section and its three elements. */
    void unbindBlock();

    int getPosition() const { return position; }
    ce::CuserControlBlock* getBlock() const { return block; }
    /** Element 0 (encoder), 1 (upper button) or 2 (lower button); null outside. */
    Ckpl_user_element* element(int e);

private:
    const int position;
    ce::CuserControlBlock* block = nullptr;
    std::array<std::unique_ptr<Ckpl_user_element>, UserControlRuntime::elementCount> elements;
};

/**
    A user-control runtime. The main component makes runtimes 0 to 3 for the four custom-control windows; each Dorvik
    surface makes its own (4 the main surface, 5 the extender). Consumers find a control by section 0..3 and element
    0..2 (control()), read its target, function type, light and blink interval, and hand it presses, releases and
    tapped intervals (CsfcUserControl).

    Which layer the four sections show: the step index (0..30) of the runtime's "customcontrol" preference entry
    (the position the custom-control window shows), except while the DAW button page holds (the editor-local
    "$daw" at 1 and "$bpage" above 0), when layer 1 + "$bpage" ("daw1".."daw4") is bound. The runtime hears the
    editor-local BUTTON MODE, "$daw", "sdIdx", the DAW engine's "$bpage", "on" and strip page and the cards' "$type"
    (tag 1), and its preference entry (tag 2); every notice rebinds all four sections, also to the same layer.

    Threads: built, destroyed and called on the message thread (asserted in debug builds). The runtime's own
    listeners are removed before its sections and elements go.
*/
class Ckpl_user : public UserControlRuntime, public ncl::ClistenCallbackHandler
{
public:
    enum Tag : int
    {
        decisionTag = 1,
        preferenceTag = 2
    };

    /** Runtime index 0..5; binds every element before it returns. */
    explicit Ckpl_user(int index);
    ~Ckpl_user() override;

    Ckpl_user(const Ckpl_user&) = delete;
    Ckpl_user& operator=(const Ckpl_user&) = delete;

    Control* control(int section, int element) override;

    int getIndex() const { return index; }
    Ckpl_user_section& section(int k) { return *sections[(size_t) k]; }
    /** The element, or null outside the four sections and three elements. */
    Ckpl_user_element* element(int section, int element);

    /** Binds section k to block k of layer 0..30 of the console mirror's user controls; another layer releases. */
    void bindLayer(int layer);
    /** Releases the four sections. */
    void releaseAll();

    void listenCallback(int tag, ncl::Cnode* node) override;

private:
    const int index;
    std::array<std::unique_ptr<Ckpl_user_section>, sectionCount> sections;
    // Last, so that they go first: no notice reaches the sections once the runtime goes.
    std::vector<std::unique_ptr<ncl::Clistener>> listeners;
};
} // namespace sfc
