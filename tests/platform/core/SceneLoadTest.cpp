/*
 * Tests how scenes replace each other and which objects survive. Scenes are registered as a name
 * with a function that fills them, and a load request takes effect only at the end of a frame, so
 * the tests run one before looking at the result. Objects marked to be kept stay findable and go
 * on updating after the change. An asynchronous load can also be held back until the caller allows
 * it.
 */
#include "Probe.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/core/Templates.hpp"

#include <gtest/gtest.h>

namespace {
// Two registered scenes, each with one probe named after it, and the first already running.
struct TwoScenes {
    Journal journal;
    Engine engine;
    TwoScenes() {
        for (std::string name : {"First", "Second"})
            engine.scenes().registerScene(name,
                                          [this, name](Scene&) { probeObject(journal, name + "Thing"); });
        engine.scenes().loadScene("First");
        // Needed for the load to happen, since loadScene only requests it.
        engine.runFrame(1 / 60.0f);
    }
    std::string running() { return engine.scenes().activeScene().name(); }
};
} // namespace

TEST(SceneLoad, ReplacesTheRunningSceneAtTheEndOfTheFrame) {
    TwoScenes s;
    ASSERT_EQ(s.running(), "First");
    s.engine.scenes().loadScene("Second");
    EXPECT_EQ(s.running(), "First");
    s.engine.runFrame(1 / 60.0f);
    EXPECT_EQ(s.running(), "Second");
    EXPECT_EQ(countOf(s.journal, "FirstThing.onDestroy"), 1);
    EXPECT_EQ(GameObject::find("FirstThing"), nullptr);
    EXPECT_NE(GameObject::find("SecondThing"), nullptr);
    // The new scene is filled in the same frame that removes the old one, so its probe has awoken
    // by now.
    EXPECT_EQ(countOf(s.journal, "SecondThing.awake"), 1);
}

TEST(SceneLoad, UnknownSceneNamesAreIgnored) {
    TwoScenes s;
    // The request neither throws nor disturbs the running scene.
    s.engine.scenes().loadScene("Nowhere");
    s.engine.runFrame(1 / 60.0f);
    EXPECT_EQ(s.running(), "First");
}

TEST(SceneLoad, DontDestroyOnLoadKeepsAnObjectAndItsChildrenAcrossLoads) {
    TwoScenes s;
    Probe& keeper = probeObject(s.journal, "Keeper");
    probeObject(s.journal, "KeeperChild", &keeper.gameObject());
    // Only the parent is marked, and the child is kept because it belongs to it.
    dontDestroyOnLoad(&keeper.gameObject());
    s.engine.scenes().loadScene("Second");
    s.engine.runFrame(1 / 60.0f);
    // Cleared after the load, so the update counts of 1 cover a single frame in the new scene.
    s.journal.clear();
    s.engine.runFrame(1 / 60.0f);

    EXPECT_EQ(GameObject::find("Keeper"), &keeper.gameObject());
    EXPECT_NE(GameObject::find("KeeperChild"), nullptr);
    EXPECT_EQ(countOf(s.journal, "Keeper.update"), 1);
    EXPECT_EQ(countOf(s.journal, "KeeperChild.update"), 1);
    EXPECT_EQ(countOf(s.journal, "Keeper.onDestroy"), 0);
}

namespace {
/// Keeps its object across loads as soon as it wakes, as the menu's long-lived holders do.
struct KeptOnWaking : Behaviour {
    // The mark is set while the awake calls of the template's tree are being made, which must not
    // cost the children theirs.
    void awake() override { dontDestroyOnLoad(&gameObject()); }
};
} // namespace

TEST(SceneLoad, ATemplateKeptAcrossLoadsWhileWakingStillWakesAndRunsItsChildren) {
    TwoScenes s;
    Templates::instantiate(
        [&s](GameObject& root) {
            root.addComponent<KeptOnWaking>();
            probeObject(s.journal, "KeptChild", &root);
        },
        "Kept", {0, 0, 0});
    s.engine.runFrame(1 / 60.0f);
    EXPECT_EQ(countOf(s.journal, "KeptChild.awake"), 1);
    EXPECT_EQ(countOf(s.journal, "KeptChild.start"), 1);
    EXPECT_EQ(countOf(s.journal, "KeptChild.update"), 1);
}

TEST(SceneLoad, AsyncLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
    TwoScenes s;
    auto load = s.engine.scenes().loadSceneAsync("Second");
    // Set before the first frame, so the load cannot activate before the test has seen it waiting.
    load->allowSceneActivation = false;
    EXPECT_FLOAT_EQ(load->progress(), 0);
    // More frames do not help: progress stays at 0.9 and the old scene keeps running.
    s.engine.runFrames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(s.running(), "First");

    load->allowSceneActivation = true;
    // One frame is enough to finish a load that was only waiting for permission.
    s.engine.runFrame(1 / 60.0f);
    EXPECT_FLOAT_EQ(load->progress(), 1);
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(s.running(), "Second");
}
