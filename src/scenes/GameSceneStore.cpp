#include "scenes/GameSceneStore.hpp"

#include "screens/StoreGUIController.hpp"
#include "scenes/GameSceneWidgets.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIFocusNavigator.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIText.hpp"

#include <iterator>

namespace {
using W = GameSceneWidgets;

constexpr Color PICTURE_DIM{0.03f, 0.04f, 0.12f, 0.45f};
constexpr Color PRICE_COLOR{1, 0.84f, 0.22f, 1};
constexpr Vec2 CARD_SIZE{204, 300};
constexpr float CARD_SPACING = 224;
constexpr float CARD_Y = -24;
/// Near the top-right corner of the 1216 x 704 canvas.
constexpr Vec2 CLOSE_POSITION{530, 276};
/// Edge widths of the panel picture, in its pixels.
constexpr SliceBorder CARD_BORDER{24, 24, 24, 24};

struct Offer {
    const char* name;
    const char* icon;
    const char* operation;
};

// The order is the order on screen from left to right, and `build` hands the cards to the store by
// index. Moving an entry means changing those indices too.
constexpr Offer OFFERS[] = {{"Strawberry", "ui_store_strawberry", "BuyStrawberry"},
                            {"Lollipop", "ui_store_lollipop", "BuyLollipop"},
                            {"Shield", "ui_store_shield", "BuyShield"},
                            {"ShowHiddenBlocks", "ui_store_eye", "BuyHiddenBlocks"},
                            {"WatchVideoCoins", "ui_store_video", "ShowVideoAd"}};

/// A card that buys its offer when clicked: picture, "Title" and "Price" (filled by the store).
GameObject& offerCard(const Offer& offer, GameObject& screen, float x, GameObject& store) {
    UIImage& card = W::image(offer.name, screen, "ui_panel", {{0.5f, 0.5f}, {x, CARD_Y}, CARD_SIZE});
    card.setSliced(CARD_BORDER);
    card.gameObject().addComponent<UIButton>().onClick(store, offer.operation);
    W::image("Icon", card.gameObject(), offer.icon, {{0.5f, 0.5f}, {0, 62}, {112, 112}});
    UIText& title = W::label("Title", card.gameObject(), {{0.5f, 0.5f}, {0, -40}, {184, 72}},
                             {24, Color::white(), TextAlign::Center});
    title.setWrap(true);
    // Two lines where a language's price or video offer needs them.
    UIText& price = W::label("Price", card.gameObject(), {{0.5f, 0.5f}, {0, -112}, {184, 58}},
                             {24, PRICE_COLOR, TextAlign::Center});
    price.setWrap(true);
    return card.gameObject();
}
} // namespace

StoreGUIController& GameSceneStore::build(GameObject& guis, GameObject& controller) {
    GameObject& screen = W::filling("StoreGUI", guis).gameObject();
    GameObject& picture = W::filling("Background", screen).gameObject();
    picture.addComponent<UIImage>();
    // Created after the picture and before the cards, so it darkens the first without covering the
    // second.
    W::filling("Dim", screen).gameObject().addComponent<UIImage>().setColor(PICTURE_DIM);

    GameObject* cards[std::size(OFFERS)] = {};
    // Centres the row on x = 0: five cards give -224 * 4 / 2 = -448, then -224, 0, 224 and 448.
    // Cards are 204 wide, which leaves 20 units between neighbours.
    const float first = -CARD_SPACING * (std::size(OFFERS) - 1) / 2;
    for (std::size_t i = 0; i < std::size(OFFERS); ++i)
        cards[i] = &offerCard(OFFERS[i], screen, first + CARD_SPACING * i, screen);

    // The counter starts just right of its icon, so the pair stays together whatever the count.
    W::image("CoinIcon", screen, "ui_coin", {{0.5f, 1}, {-110, -70}, {48, 48}});
    UIText& coins = W::label("Coins", screen, {{0.5f, 1}, {-76, -70}, {360, 64}, {0, 0.5f}},
                             {42, Color::white(), TextAlign::Left});
    W::iconButton("CloseButton", screen, "ui_icon_close", CLOSE_POSITION, controller, "ResumeGame");
    // Focus starts on the first card, and the back key does the same as the close button.
    W::keys(screen, cards[0]->getComponent<UIButton>()).onBack(controller, "ResumeGame");

    auto& store = screen.addComponent<StoreGUIController>();
    store.background = &picture;
    store.Coins = &coins.gameObject();
    // These indices follow the order of OFFERS.
    store.Strawberry = cards[0];
    store.Lollipop = cards[1];
    store.Shield = cards[2];
    store.ShowHiddenBlocks = cards[3];
    store.WatchVideoCoins = cards[4];
    return store;
}
