/*
 * Holds the current pictures in back1 and back2, which BackgroundSpriteMove compares with its own,
 * so changing the two pointers is enough to change the scenery. start() picks the level's pair.
 * setBonusBackground() saves the pair on show before replacing it, and resetBackground() brings it
 * back.
 */
#include "level/GameBackground.hpp"

#include "config/GameManager.hpp"

namespace {

constexpr int CASTLE_EVERY = 10;
constexpr int LEVELS_PER_WORLD = 20;

} // namespace

const std::vector<const Sprite*>* GameBackground::picturesForLevel(int level) const {
    if (level % CASTLE_EVERY == 0) return &castle;
    const std::vector<const Sprite*>* worlds[] = {&world1, &world2, &world3, &world4};
    // Levels count from 1: 19 gives 0, 21 gives 20 / 20 = 1, and 81 gives 4, which has no list.
    int world = (level - 1) / LEVELS_PER_WORLD;
    if (world < 0) world = 0;
    if (world >= 4) return nullptr;
    return worlds[world];
}

void GameBackground::start() {
    if (const auto* pictures = picturesForLevel(GameManager::Instance().CurrentLevel)) show(*pictures);
    normalBack1 = back1;
    normalBack2 = back2;
}

void GameBackground::setBonusBackground(Enums::BonusLevelType type) {
    // Call resetBackground() before the next bonus area, or the bonus pair is saved as the normal
    // one.
    normalBack1 = back1;
    normalBack2 = back2;
    switch (type) {
    case Enums::BonusLevelType::Clouds:
        show(bonus2);
        break;
    case Enums::BonusLevelType::Water:
        show(bonus3);
        break;
    case Enums::BonusLevelType::Underground:
        show(bonus1);
        break;
    }
}

void GameBackground::resetBackground() {
    back1 = normalBack1;
    back2 = normalBack2;
}

std::vector<const Sprite*> GameBackground::GetSprites() const {
    return {back1, back2};
}

void GameBackground::SetSprites(const std::vector<const Sprite*>& sprites) {
    if (sprites.size() < 2) return;
    back1 = sprites[0];
    back2 = sprites[1];
}

void GameBackground::show(const std::vector<const Sprite*>& pictures) {
    // A list that is too short leaves the current pair on show.
    if (pictures.size() < 2) return;
    back1 = pictures[0];
    back2 = pictures[1];
}
