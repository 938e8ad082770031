// The user-control runtime: which layer its sections show, and the sections' binding to that layer's blocks.
#include "surface/usercontrol/Ckpl_user.h"

#include "ae/Ccards.h"
#include "ce/CcontrolEngine.h"
#include "ce/Clocalprefs.h"
#include "ce/daw/Cdawengine.h"
#include "ce/user/CuserControls.h"

#include <juce_events/juce_events.h>

namespace sfc
{
namespace
{
/** BUTTON MODE values. */
enum ButtonMode : int
{
    // Decides which layer of user controls a runtime shows and binds its sections to that layer's
    // blocks. Listeners on the local engine and the cards lead to listenCallback(), which ignores
    // the node that changed, reads the current values afresh and calls bindLayer() or
    // releaseAll(). The decision rests on the local engine's values, while the blocks bound are
    // the mirror's. Binding then goes down from runtime to section to element.
    buttonModeUser = 0,
    buttonModeZlive = 2
};
constexpr int userLayer = 1;
constexpr int zliveLayer = 3;
constexpr int zliveCard = 1;

ce::CuserControls* mirrorUser()
{
    auto* mirror = CcontrolEngine::getMirror();
    return mirror != nullptr ? mirror->userControls : nullptr;
}
} // namespace

Ckpl_user_section::Ckpl_user_section(int owner, int positionIn) : position(positionIn)
{
    for (int e = 0; e < UserControlRuntime::elementCount; ++e)
        elements[(size_t) e] = std::make_unique<Ckpl_user_element>(owner, e);
}

Ckpl_user_section::~Ckpl_user_section() = default;

// Checks the element index, while Ckpl_user::element() checks the section, so control() gives null
// when either is out of range.
Ckpl_user_element* Ckpl_user_section::element(int e)
{
    return e >= 0 && e < UserControlRuntime::elementCount ? elements[(size_t) e].get() : nullptr;
}

void Ckpl_user_section::bindBlock(ce::CuserControlBlock* newBlock)
{
    if (newBlock == nullptr)
    {
        unbindBlock();
        return;
    }
    // Compared before block is overwritten. unbindBlock() clears block, so binding the same block
    // after a release counts as a move and announces its colour again.
    const bool moved = newBlock != block;
    block = newBlock;
    if (moved && block->col != nullptr)
        block->col->sendChangeMessage();
    // The elements are bound again even when the block is the same one.
    for (int e = 0; e < UserControlRuntime::elementCount; ++e)
        elements[(size_t) e]->bind(block->getElement(e));
}

void Ckpl_user_section::unbindBlock()
{
    block = nullptr;
    for (auto& e : elements)
        e->unbind();
}

Ckpl_user::Ckpl_user(int indexIn) : index(indexIn)
{
    JUCE_ASSERT_MESSAGE_THREAD
    for (int k = 0; k < sectionCount; ++k)
        sections[(size_t) k] = std::make_unique<Ckpl_user_section>(index, k);

    // Null nodes are skipped, so the runtime still hears the others.
    const auto listen = [this](ncl::Cnode* node, int tag)
    {
        if (node != nullptr)
            listeners.push_back(std::make_unique<ncl::Clistener>(this, node, tag));
    };
    if (auto* local = CcontrolEngine::getLocal())
    {
        auto* user = local->userControls;
        listen(user->buttonMode, decisionTag);
        listen(user->dawUse, decisionTag);
        listen(user->sdCardIndex, decisionTag);
        auto* daw = local->dawEngine;
        listen(daw->buttonPage, decisionTag);
        listen(daw->enable, decisionTag);
        listen(daw->stripPage, decisionTag);
        // A runtime whose index has no preference entry gets no tag 2 listener; listenCallback()
        // repeats this range check before it reads the entry.
        if (index >= 0 && index < Clocalprefs::customControlCount)
            listen(local->localPrefs->customControls[index], preferenceTag);
    }
    if (auto* cards = ae::Ccards::getInstance())
        listen(&cards->type, decisionTag);

    // Makes the first binding without waiting for a change; the sections must exist by now.
    listenCallback(decisionTag, nullptr);
    listenCallback(preferenceTag, nullptr);
}

Ckpl_user::~Ckpl_user()
{
    JUCE_ASSERT_MESSAGE_THREAD
    listeners.clear();
}

UserControlRuntime::Control* Ckpl_user::control(int s, int e)
{
    return element(s, e);
}

Ckpl_user_element* Ckpl_user::element(int s, int e)
{
    return s >= 0 && s < sectionCount ? sections[(size_t) s]->element(e) : nullptr;
}

void Ckpl_user::bindLayer(int layer)
{
    auto* user = mirrorUser();
    auto* shown = user != nullptr ? user->getLayer(layer) : nullptr;
    // With no mirror, no user controls in it or no such layer, the sections release rather than go
    // on pointing at the former blocks.
    if (shown == nullptr)
    {
        releaseAll();
        return;
    }
    for (int k = 0; k < sectionCount; ++k)
        sections[(size_t) k]->bindBlock(shown->getBlock(k));
}

void Ckpl_user::releaseAll()
{
    for (auto& s : sections)
        s->unbindBlock();
}

void Ckpl_user::listenCallback(int tag, ncl::Cnode*)
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (tag != decisionTag && tag != preferenceTag)
        return;
    auto* local = CcontrolEngine::getLocal();
    if (local == nullptr)
    {
        releaseAll();
        return;
    }
    const int dawUse = local->userControls->dawUse->getIndex();
    const int buttonPage = local->dawEngine->buttonPage->getIndex();
    const bool dawPage = dawUse == 1 && buttonPage > 0;

    if (tag == decisionTag && dawUse == 0)
    {
        const int mode = local->userControls->buttonMode->getIndex();
        const auto* cards = ae::Ccards::getInstance();
        const bool zliveCardIn = cards != nullptr && cards->type.getIndex() == zliveCard;
        if (mode == buttonModeUser)
            bindLayer(userLayer);
        else if (mode == buttonModeZlive && !zliveCardIn)
            bindLayer(zliveLayer);
        else
            releaseAll();
    }
    else if (tag == decisionTag)
    {
        // Releasing first clears each section's block, so the binding below counts as a move and
        // announces the colours again, even when the layer stays the same.
        if (dawPage)
            releaseAll();
        // Page 2, for example, gives layer 1 + 2 = 3.
        bindLayer(userLayer + buttonPage);
    }
    // On a DAW page a preference notice stops here and leaves the bound layer alone. Otherwise the
    // preference step below runs last, so its outcome is the one that stays.
    if (dawPage)
        return;
    // The layer of the preference entry: its step index is the position the custom-control window shows.
    if (index >= 0 && index < Clocalprefs::customControlCount)
        bindLayer(local->localPrefs->customControls[index]->getIndex());
    else
        releaseAll();
}
} // namespace sfc
