/*
 * Checks that a store that cannot save is announced by a toast, once in a run and not once in each
 * level. The memory of having said it lies outside the fixture, so it is reset before and after
 * each test. Calling beginLevel twice in one test therefore stands for two levels of the same run.
 */
#include "screens/ScreensFixture.hpp"

#include "screens/AnimateStartGame.hpp"
#include "screens/PreferencesNotice.hpp"
#include "screens/ToastController.hpp"
#include "templates/ScreenTemplates.hpp"

class PreferencesNoticeShown : public ScreensFixture {
protected:
    PreferencesNoticeShown() {
        defineScreenTemplates();
        PreferencesNotice::reset();
    }
    ~PreferencesNoticeShown() override { PreferencesNotice::reset(); }

    /// Builds a level's UI and runs until its start banner has begun.
    void beginLevel() {
        buildUI();
        // Goes a tenth of a second past the delay, so the start of the banner has surely been
        // reached.
        runSeconds(AnimateStartGame::BEGIN_DELAY + 0.1f);
    }
    static std::string toastText() {
        GameObject* toast = GameObject::find("toastPrefab");
        ToastController* controller = toast ? toast->getComponent<ToastController>() : nullptr;
        return controller ? textOf(controller->text) : "<no toast>";
    }
};

TEST_F(PreferencesNoticeShown, OnceInARunWhenTheStoreWillNotSave) {
    // A directory already has the name of the database file, so SQLite cannot open it.
    std::filesystem::create_directory(dir / "taken.db");
    engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "taken.db");
    ASSERT_EQ(prefs().problem(), "Progress will not be saved: taken.db cannot be used");

    beginLevel();
    EXPECT_EQ(toastText(), prefs().problem());
    runSeconds(2.5f);
    EXPECT_EQ(GameObject::find("toastPrefab"), nullptr) << "the toast removes itself";

    // The broken store is still in place, so a missing toast here comes from the remembered notice
    // and not from a store that works again.
    beginLevel();
    EXPECT_EQ(GameObject::find("toastPrefab"), nullptr) << "the next level says nothing again";
}

TEST_F(PreferencesNoticeShown, NeverWhileEveryWriteIsSaved) {
    prefs().setInt("COINS", 3);
    beginLevel();
    EXPECT_EQ(prefs().problem(), "");
    EXPECT_EQ(GameObject::find("toastPrefab"), nullptr);
}
