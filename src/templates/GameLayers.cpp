#include "templates/GameLayers.hpp"

#include "platform/core/Layers.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/render/SortingLayers.hpp"

void defineGameLayers() {
    Layers::define(GameLayer::Default, "Default");
    Layers::define(GameLayer::UI, "UI");
    Layers::define(GameLayer::Player, "Player");
    Layers::define(GameLayer::Enemy, "Enemy");
    Layers::define(GameLayer::Items, "Items");
    Layers::define(GameLayer::Ground, "Ground");
    Layers::define(GameLayer::Bullet, "Bullet");
    Layers::define(GameLayer::Barrier, "Barrier");
    // The hero's shots pass through the hero and through each other.
    Physics2D::ignoreLayerCollision(GameLayer::Bullet, GameLayer::Player);
    Physics2D::ignoreLayerCollision(GameLayer::Bullet, GameLayer::Bullet);
    // The view's left edge holds the hero back; enemies and items it passed would be shoved along.
    for (int other :
         {GameLayer::Default, GameLayer::Enemy, GameLayer::Items, GameLayer::Ground, GameLayer::Bullet})
        Physics2D::ignoreLayerCollision(GameLayer::Barrier, other);
    SortingLayers::setOrder({"Background", "Default", "Items", "Enemies", "Player", "Foreground", "UI"});
}
