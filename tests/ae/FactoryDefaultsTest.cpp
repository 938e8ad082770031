// Factory initialisation: a scope that covers everything is a complete one, a narrower one waits for the scoped
// load; one fader layer restored from the active model's document.
#include "ae/CaudioEngine.h"
#include "ae/Cchannel.h"
#include "ce/CcontrolEngine.h"
#include "engine/EngineStart.h"
#include "engine/FactoryDocuments.h"

#include <gtest/gtest.h>
#include <string>

namespace
{
class FactoryDefaultsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { startEngine(); }
    static void TearDownTestSuite() { stopEngine(); }

    static void markAll(ce::Cscopes& scope)
    {
        for (auto* node = scope.getFirstChild(); node != nullptr;)
        {
            fill(*node);
            node = node->getNextSibling();
            if (node == scope.getFirstChild())
                break;
        }
        for (auto* item : {scope.contents, scope.mainSends, scope.busSends})
            fill(*item);
    }

    static void fill(ncl::Cnode& node)
    {
        if (auto* par = node.asPar())
        {
            if (par->getKind() == ncl::kindString)
                par->setFromText(std::string((size_t) par->getSteps(), '+').c_str(), -1, ncl::noForce,
                                 ncl::editorSource);
            return;
        }
        auto* child = node.getFirstChild();
        for (int guard = 0; child != nullptr && guard < 64; ++guard)
        {
            fill(*child);
            child = child->getNextSibling();
            if (child == node.getFirstChild())
                break;
        }
    }
};
} // namespace

TEST_F(FactoryDefaultsTest, AScopeCoveringEverythingIsACompleteInitialisation)
{
    ce::Cscopes scope(nullptr, false, 1);
    EXPECT_FALSE(scope.coversAll());
    markAll(scope);
    EXPECT_TRUE(scope.coversAll());
    // "ZEDIT" is not looked at; any other string short of '+' is.
    scope.editLayers->setFromText("", -1, ncl::noForce, ncl::editorSource);
    EXPECT_TRUE(scope.coversAll());
    scope.busSends->setFromText("+", -1, ncl::noForce, ncl::editorSource);
    EXPECT_FALSE(scope.coversAll());

    auto* name = audioEngine->strips[3]->name;
    auto* local = CcontrolEngine::getLocal();
    name->setFromText("VOX", -1, ncl::noForce, ncl::editorSource);
    local->library->activeScene->setFromText("SONG", -1, ncl::force, ncl::editorSource);
    // A narrower scope loads only what it marks: strip 3's name is in it, the active scene name is not.
    applyFactoryDefaults(&scope);
    audioEngine->waitIdle();
    EXPECT_STREQ(name->getText(false), "");
    EXPECT_STREQ(local->library->activeScene->getText(false), "SONG");

    name->setFromText("VOX", -1, ncl::noForce, ncl::editorSource);
    markAll(scope);
    applyFactoryDefaults(&scope);
    audioEngine->waitIdle();
    EXPECT_STREQ(name->getText(false), "");
    EXPECT_STREQ(local->library->activeScene->getText(false), "");
}

TEST_F(FactoryDefaultsTest, OneFaderLayerIsRestoredFromTheDocument)
{
    auto* mirror = CcontrolEngine::getMirror();
    auto* layer = mirror->getArea(0)->getLayer(0);
    auto* fader = layer->getFader(0);
    layer->name->setFromText("EDITED", -1, ncl::noForce, ncl::editorSource);
    fader->type->setIndex(1, ncl::noForce, ncl::editorSource);

    // Outside the areas or the area's layers nothing happens.
    applyDefaultLayerStrip(8, 0);
    applyDefaultLayerStrip(0, mirror->getArea(0)->getLayerCount());
    applyDefaultLayerStrip(0, -1);
    EXPECT_STREQ(layer->name->getText(false), "EDITED");

    applyDefaultLayerStrip(0, 0);
    EXPECT_STREQ(layer->name->getText(false), "");
    EXPECT_EQ(fader->type->getIndex(), 0);
}
