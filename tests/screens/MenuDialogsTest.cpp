/*
 * Drives the rate dialog, the cookies notice and a link button, and checks what they save and
 * which addresses they open. The fixture defines the menu templates and puts in a headless device
 * before the UI is built. The tests then count level completions through EnableLevelFinishButtons
 * and read the results from the preferences and from the device's list of opened addresses. That
 * list grows during a test, so the checks look at what was added or at its size and last entry.
 */
#include "screens/ScreensFixture.hpp"

#include "screens/CookiesGUIController.hpp"
#include "screens/OpenUrl.hpp"
#include "screens/RateGUIController.hpp"
#include "templates/MenuTemplates.hpp"

#include "platform/device/HeadlessDevice.hpp"
#include "platform/ui/UIButton.hpp"

namespace {
/// The level screens with the real rate dialog, and a headless device that records what it opens.
class MenuDialogs : public ScreensFixture {
protected:
    MenuDialogs() {
        defineMenuTemplates();
        engine.services().device = std::make_unique<HeadlessDevice>();
    }
    /// The rate dialog of the level-complete screen, which is shown.
    RateGUIController& rateDialog() {
        buildUI();
        menus->LevelFinishShow(false);
        return *menus->RateGUI->getComponent<RateGUIController>();
    }
    /// Completes levels until the dialog is offered; the counter starts from what the store holds.
    void completeLevels(int count) {
        // The level-complete screen is not opened again between calls; each call alone stands for
        // one completion.
        for (int i = 0; i < count; ++i)
            menus->EnableLevelFinishButtons(true);
    }
    // The cast is unchecked and holds because the constructor puts a HeadlessDevice into the
    // services. A test that installs another kind of device must not call this.
    HeadlessDevice& device() { return static_cast<HeadlessDevice&>(*engine.services().device); }
    static void press(GameObject* button) { button->getComponent<UIButton>()->click(); }
    // A null object and an object without a label both give "<no label>", so a missing widget
    // fails the comparison with a readable text instead of a null dereference.
    static std::string caption(const GameObject* object) {
        const UIText* text = object ? object->getComponentInChildren<UIText>(true) : nullptr;
        return text ? text->text() : "<no label>";
    }
};

const char* const STORE_PAGE = "https://play.google.com/store/apps/details?id=com.hopland.game";
} // namespace

TEST_F(MenuDialogs, TheRateDialogComesOnTheFifthCompletionWithItsTexts) {
    RateGUIController& rate = rateDialog();
    EXPECT_FALSE(shown(rate.gui));
    // Four completions and then one more pin the threshold: still hidden at 4, shown at 5.
    completeLevels(4);
    EXPECT_FALSE(shown(rate.gui));
    completeLevels(1);
    EXPECT_TRUE(shown(rate.gui));
    EXPECT_EQ(caption(rate.text), "Do you like this game?\nPlease rate it 5 stars :-)");
    EXPECT_EQ(caption(rate.okButton), "OK");
    EXPECT_EQ(caption(rate.laterButton), "Later");
    EXPECT_EQ(caption(rate.neverButton), "Never");
}

TEST_F(MenuDialogs, LaterComesBackFiveCompletionsLaterOkAndNeverEndTheOffer) {
    struct Case {
        const char* button;
        int rateWasDone;
        std::vector<std::string> opened;
    };
    const Case cases[] = {{"LaterButton", 0, {}}, {"OkButton", 1, {STORE_PAGE}}, {"NeverButton", 1, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Both keys are cleared before the UI is built again, because the cases share one store.
        // Without this the NeverButton case would find the 1 left by OkButton, and its dialog
        // would not be offered.
        prefs().setInt(StaticStrings::PrefsRateWasDone, 0);
        prefs().setInt(StaticStrings::PrefsRateDialog, 0);
        RateGUIController& rate = rateDialog();
        // The device is shared by the cases too, so only the addresses added after this point are
        // compared. For NeverButton the list already holds the store page from OkButton: the count
        // is 1 and the added part must be empty.
        const std::size_t openedBefore = device().opened().size();
        completeLevels(5);
        press(&rate.gui->transform().find("Screen")->find("Panel")->find(c.button)->gameObject());
        EXPECT_FALSE(shown(rate.gui));
        EXPECT_EQ(prefs().getInt(StaticStrings::PrefsRateWasDone), c.rateWasDone);
        EXPECT_EQ(std::vector<std::string>(device().opened().begin() + static_cast<long>(openedBefore),
                                           device().opened().end()),
                  c.opened);
        completeLevels(5);
        EXPECT_EQ(shown(rate.gui), c.rateWasDone == 0) << "offered again only after Later";
    }
}

TEST_F(MenuDialogs, ReadMoreOpensThePolicyAndClosesTheNoticeALinkButtonOpensItsAddress) {
    GameObject& notice = GameObject::create("CookiesGUI");
    auto& cookies = notice.addComponent<CookiesGUIController>();
    // The component sits on the same object that it has to close, so closing the notice
    // deactivates `notice` itself.
    cookies.gui = &notice;
    cookies.OpenBrowserAndReadMore();
    EXPECT_FALSE(notice.activeSelf());
    ASSERT_EQ(device().opened().size(), 1u);
    EXPECT_EQ(device().opened()[0], StaticStrings::cookiesPolicyUrl);

    auto& link = GameObject::create("Link").addComponent<OpenUrl>();
    // The script address goes first and must leave the list alone. If it were opened, the last
    // entry would still be right, but the size would be 3 instead of 2: the policy and the web
    // address.
    for (const char* address : {"javascript:alert(1)", "https://example.org/more"}) {
        link.Rate = address;
        link.RateButton();
    }
    EXPECT_EQ(device().opened().back(), "https://example.org/more") << "only web addresses open";
    EXPECT_EQ(device().opened().size(), 2u);
}
