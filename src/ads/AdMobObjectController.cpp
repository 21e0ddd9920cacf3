#include "ads/AdMobObjectController.hpp"

#include "ads/AdMobObjectSingleton.hpp"
#include "ads/HouseAdPicture.hpp"
#include "ads/HouseAdProtocol.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/device/Device.hpp"
#include "platform/render/PngDecodeJob.hpp"

namespace {
Device* device() {
    return Engine::exists() ? Engine::instance().services().device.get() : nullptr;
}

Audio* audio() {
    return Engine::exists() ? Engine::instance().services().audio.get() : nullptr;
}
} // namespace

AdMobObjectController::AdMobObjectController(const AdsSettings& settings)
    : AndroidCallerID(settings.AndroidCallerID), APIUrl(settings.APIUrl) {
    callable("Init", [this] { Init(); });
}

AdMobObjectController::~AdMobObjectController() = default;

void AdMobObjectController::awake() {
    buildPanel();
}

void AdMobObjectController::onDestroy() {
    // The stored pointer is used only while the engine still holds that same web service;
    // otherwise it may point to a destroyed one.
    if (!m_web || !Engine::exists() || Engine::instance().services().web.get() != m_web) return;
    m_web->cancel(m_query);
    m_web->cancel(www_image);
}

void AdMobObjectController::Init() {
    AdMobObjectSingleton& process = AdMobObjectSingleton::Instance();
    if (process.houseAdDisplayed || process.requested) return;
    // This return and the one for a missing web service come before the requested flag is set, so
    // a later Init can still try.
    if (APIUrl.empty()) return;
    m_web = Engine::exists() ? Engine::instance().services().web.get() : nullptr;
    if (!m_web) {
        Log::debug("house ads: no web requests in this run; " + APIUrl + " is not asked");
        return;
    }
    // Set before the delayed query goes out, so a second Init during the wait returns early.
    process.requested = true;
    // The holder may start the download before this behaviour has woken inside its template.
    buildPanel();
    startRoutine(download());
}

Routine AdMobObjectController::download() {
    co_await WaitSeconds{QUERY_DELAY};
    m_query = m_web->getText(
        HouseAdProtocol::request(APIUrl, AndroidCallerID),
        [this](const WebResponse& response) { answered(response); }, HouseAdProtocol::MAX_ANSWER_BYTES);
}

void AdMobObjectController::answered(const WebResponse& response) {
    m_query = 0;
    if (!response.ok) {
        refuse(response.url, "no answer (" + response.error + ")");
        return;
    }
    std::string error;
    const auto answer = HouseAdProtocol::parse(response.text, error);
    if (!answer) {
        refuse(response.url, error);
        return;
    }
    frames = answer->frames;
    adsShowed = answer->adsShowed;
    storeAppID = answer->storeAppID;
    const Device* screen = device();
    const std::string address = HouseAdProtocol::pictureAddress(
        APIUrl, storeAppID, screen ? screen->orientation() : ScreenOrientation::Unknown);
    if (address.empty()) return;
    www_image = m_web->getBytes(
        address, [this](const WebResponse& picture) { pictureArrived(picture); },
        HouseAdProtocol::MAX_PICTURE_BYTES);
}

void AdMobObjectController::pictureArrived(const WebResponse& response) {
    www_image = 0;
    if (!admobAdsObject) return;
    if (!response.ok) {
        refuse(response.url, "no picture (" + response.error + ")");
        return;
    }
    if (std::string why = HouseAdProtocol::checkPicture(response.bytes); !why.empty()) {
        refuse(response.url, why);
        return;
    }
    // A large picture takes longer to decode than a frame lasts.
    m_pictureAddress = response.url;
    m_decoding = std::make_unique<PngDecodeJob>(response.bytes);
}

void AdMobObjectController::pictureDecoded() {
    std::string why;
    std::optional<Image> image = m_decoding->take(why);
    m_decoding.reset();
    if (!admobAdsObject) return;
    if (!image) {
        refuse(m_pictureAddress, why);
        return;
    }
    m_picture = &admobAdsObject->transform().find("Picture")->gameObject().addComponent<HouseAdPicture>(
        std::move(*image), "house-ad/" + storeAppID);
}

// Only logs: the caller has to return by itself, and the requested flag stays set.
void AdMobObjectController::refuse(const std::string& address, const std::string& why) {
    Log::debug("house ads: " + HouseAdProtocol::forLog(address) + ": " + why + "; no house ad in this run");
}

const Image* AdMobObjectController::picture() const {
    return m_picture ? &m_picture->image() : nullptr;
}

void AdMobObjectController::update() {
    if (m_decoding && m_decoding->finished()) pictureDecoded();
    // Leaving the menu beneath closes the panel, so that it never covers play; its keys close it too.
    if (isVisible && !inMenu()) {
        hidePanel();
        return;
    }
    if (mayShowPanel()) showPanel();
}

bool AdMobObjectController::inMenu() {
    return Engine::instance().scenes().activeScene().name() == MENU_SCENE;
}

bool AdMobObjectController::mayShowPanel() const {
    if (!m_picture || isVisible || AdMobObjectSingleton::Instance().houseAdDisplayed || !inMenu())
        return false;
    const GameObject* notice = GameObject::find(MENU_NOTICE);
    // A notice that is not found counts like an inactive one: neither holds the panel back.
    return !notice || !notice->activeInHierarchy();
}

void AdMobObjectController::showPanel() {
    if (!loadingPanel) return;
    // Marked on showing rather than on closing, so leaving the menu early also uses up the one
    // showing.
    AdMobObjectSingleton::Instance().houseAdDisplayed = true;
    if (Audio* sound = audio()) {
        // Saved before muting. mayShowPanel refuses while the panel is visible, so a second pass
        // cannot save the muted 0 as the volume to restore.
        volume = sound->globalVolume();
        sound->setGlobalVolume(0);
    }
    if (Device* screen = device()) m_wasFullScreen = screen->fullScreen();
    loadingPanel->setActive(true);
    isVisible = true;
}

void AdMobObjectController::hidePanel() {
    // Without this, a call with no panel open would put back an old volume and screen mode.
    if (!isVisible) return;
    if (loadingPanel) loadingPanel->setActive(false);
    // Back to the screen mode from before the panel: a desktop window stays a window.
    if (Device* screen = device()) screen->setFullScreen(m_wasFullScreen);
    isVisible = false;
    if (Audio* sound = audio()) sound->setGlobalVolume(volume);
}

void AdMobObjectController::closeAd() {
    // The flag blocks the buttons only; the back key reaches hidePanel directly from update.
    if (canPushButtons) hidePanel();
}

void AdMobObjectController::openAppStore() {
    // The id comes from the server's answer, so its form is checked before it reaches the device.
    // The panel stays open behind the store page.
    if (!canPushButtons || !HouseAdProtocol::isPlainStoreId(storeAppID)) return;
    if (Device* store = device()) store->openStorePage(storeAppID);
}

void AdMobObjectController::destroy() {
    if (!admobAdsObject) return;
    // Only the card goes, with its buttons and picture, so the pointers into it are cleared below.
    // The canvas stays, and buildPanel therefore does not make a new card.
    destroyImmediate(admobAdsObject);
    admobAdsObject = nullptr;
    m_picture = nullptr;
    m_close = m_install = nullptr;
}
