#pragma once

#include "ads/AdsSettings.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/net/WebRequests.hpp"

#include <memory>
#include <string>
#include <vector>

class GameObject;
class HouseAdPicture;
class Image;
class PngDecodeJob;
class UIButton;
struct WebResponse;

/// The house-advertisement client. Once per process it asks the game's own advertisement server
/// which other application to advertise and downloads that application's picture for the screen's
/// orientation, decoded off the game thread; once the picture is there, the menu shows it as a panel with a
/// close and an install button, at most once per process. Everything the server sends is checked first: an
/// answer or picture that is refused is logged with the server's address and ends the download for the
/// process.
class AdMobObjectController : public Behaviour {
public:
    /// The menu scene's name: the only scene the panel shows in.
    static constexpr const char* MENU_SCENE = "MenuScene";
    /// The menu's first-start notice, which the panel waits for.
    static constexpr const char* MENU_NOTICE = "CookiesGUI";
    /// Seconds between `Init` and the query.
    static constexpr float QUERY_DELAY = 2;

    /// Takes the server's query page and the caller name.
    explicit AdMobObjectController(const AdsSettings& settings = AdsSettings::current());
    ~AdMobObjectController() override;

    /// Starts the download (once per process; nothing without a configured server). Also callable
    /// by the name "Init".
    void Init();
    /// The panel's install button: opens the store page of the advertised application.
    void openAppStore();
    /// The panel's close button.
    void closeAd();
    /// Removes the panel's object at once.
    void destroy();

    std::string AndroidCallerID;
    /// The running picture download; 0 when none runs.
    WebRequests::RequestId www_image = 0;
    std::vector<std::string> frames;
    std::vector<int> adsShowed;
    std::string APIUrl;
    bool canPushButtons = true;
    GameObject* admobAdsObject = nullptr;
    GameObject* loadingPanel = nullptr;
    std::string storeAppID;
    bool isVisible = false;
    float volume = 1;

    /// The checked picture once downloaded; nullptr before.
    const Image* picture() const;
    const UIButton* closeButton() const { return m_close; }
    const UIButton* installButton() const { return m_install; }

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    Routine download();
    void answered(const WebResponse& response);
    void pictureArrived(const WebResponse& response);
    void pictureDecoded();
    void refuse(const std::string& address, const std::string& why);
    static bool inMenu();
    bool mayShowPanel() const;
    void showPanel();
    void hidePanel();
    void buildPanel();

    WebRequests* m_web = nullptr;
    WebRequests::RequestId m_query = 0;
    GameObject* m_canvas = nullptr;
    HouseAdPicture* m_picture = nullptr;
    std::unique_ptr<PngDecodeJob> m_decoding;
    std::string m_pictureAddress;
    UIButton* m_close = nullptr;
    UIButton* m_install = nullptr;
    bool m_wasFullScreen = false;
};
