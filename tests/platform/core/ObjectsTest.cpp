/*
 * Covers object lookup and the rules by which active and enabled flags turn into hooks. An object
 * counts as active only if it and its parents are switched on, and lookups pass over the rest.
 * Flag changes send onEnable and onDisable at once, so several tests compare the journal without
 * running a frame. Start, in contrast, waits for the next frame.
 */
#include "Probe.hpp"

#include "platform/core/Engine.hpp"

#include <gtest/gtest.h>

TEST(Find, LooksUpActiveObjectsByNameAndByTag) {
    Engine engine;
    GameObject& coinA = GameObject::create("Coin");
    GameObject& coinB = GameObject::create("Coin");
    GameObject& hidden = GameObject::create("Hidden");
    GameObject& kept = GameObject::create("Kept");
    for (GameObject* o : {&coinA, &coinB, &hidden, &kept})
        o->setTag("Coin");
    hidden.setActive(false);
    dontDestroyOnLoad(&kept);

    // Two objects share the name, and the one created first is returned.
    EXPECT_EQ(GameObject::find("Coin"), &coinA);
    EXPECT_EQ(GameObject::find("Hidden"), nullptr);
    EXPECT_EQ(GameObject::find("Kept"), &kept);
    EXPECT_EQ(GameObject::find("Nobody"), nullptr);
    EXPECT_EQ(GameObject::findWithTag("Coin"), &coinA);
    // The hidden object has the tag too but is left out. The others come in creation order,
    // including the one kept across loads.
    EXPECT_EQ(GameObject::findGameObjectsWithTag("Coin"), (std::vector<GameObject*>{&coinA, &coinB, &kept}));
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Enemy").empty());
}

TEST(ActiveFlags, DeactivatingAParentDisablesItsChildrenAndReactivatingEnablesThem) {
    Journal journal;
    Engine engine;
    Probe& parent = probeObject(journal, "P");
    Probe& child = probeObject(journal, "C", &parent.gameObject());
    engine.runFrame(1 / 60.0f);
    journal.clear();

    parent.gameObject().setActive(false);
    EXPECT_EQ(journal, (Journal{"P.onDisable", "C.onDisable"}));
    // The child's own flag is untouched by its parent, which is how it can come back by itself
    // later.
    EXPECT_TRUE(child.gameObject().activeSelf());
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
    journal.clear();
    engine.runFrames(3);
    EXPECT_TRUE(journal.empty());

    parent.gameObject().setActive(true);
    EXPECT_EQ(journal, (Journal{"P.onEnable", "C.onEnable"}));
    EXPECT_TRUE(child.gameObject().activeInHierarchy());
}

TEST(ActiveFlags, AChildSwitchedOffStaysOffWhenItsParentComesBack) {
    Journal journal;
    Engine engine;
    Probe& parent = probeObject(journal, "P");
    Probe& child = probeObject(journal, "C", &parent.gameObject());
    parent.gameObject().setActive(false);
    // The child is already inactive through its parent, so this changes only its own flag. That
    // flag must keep it off when the parent returns.
    child.gameObject().setActive(false);
    journal.clear();
    parent.gameObject().setActive(true);
    EXPECT_EQ(journal, (Journal{"P.onEnable"}));
    EXPECT_FALSE(child.gameObject().activeInHierarchy());
}

TEST(ActiveFlags, ABehaviourOnAnInactiveObjectAwakesWhenTheObjectIsFirstActivated) {
    Journal journal;
    Engine engine;
    GameObject& object = GameObject::create("Late");
    // Must come before addComponent, since a behaviour added to an active object awakes at once.
    object.setActive(false);
    object.addComponent<Probe>(journal, "L");
    engine.runFrames(2);
    EXPECT_TRUE(journal.empty());

    object.setActive(true);
    EXPECT_EQ(journal, (Journal{"L.awake", "L.onEnable"}));
    engine.runFrame(1 / 60.0f);
    // Index 2 puts start directly after awake and onEnable, and only once a frame has run.
    EXPECT_EQ(indexOf(journal, "L.start"), 2);
}

TEST(ActiveFlags, ADisabledBehaviourGetsNoHooks) {
    Journal journal;
    Engine engine;
    Probe& probe = probeObject(journal, "P");
    engine.runFrame(1 / 60.0f);
    // Switches off the behaviour alone, while its object stays active.
    probe.setEnabled(false);
    EXPECT_EQ(journal.back(), "P.onDisable");
    journal.clear();
    engine.runFrames(3);
    EXPECT_TRUE(journal.empty());
    probe.setEnabled(true);
    // Awake is not repeated: it belongs to the first activation only.
    EXPECT_EQ(journal, (Journal{"P.onEnable"}));
}
