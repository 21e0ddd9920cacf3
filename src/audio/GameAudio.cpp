#include "audio/GameAudio.hpp"

#include "audio/AudioClipCache.hpp"
#include "audio/GameMusicManager.hpp"
#include "audio/SoundsManager.hpp"
#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {
using Clip = GameMusicManager::Clip;

// Pairs a clip name with the member it fills, so that one loop can load them all. A new clip needs
// a member in the manager and a row in the table.
struct NamedClip {
    const char* name;
    Clip GameMusicManager::*field;
};

constexpr int LEVELS_PER_WORLD = 20;

constexpr NamedClip MUSIC_MANAGER_CLIPS[] = {
    {"CloudsMusic", &GameMusicManager::CloudsMusic},
    {"UndergroundMusic", &GameMusicManager::UndergroundMusic},
    {"WaterMusic", &GameMusicManager::WaterMusic},
    {"CastleMusic", &GameMusicManager::CastleMusic},
    {"BossMusic", &GameMusicManager::BossMusic},
    {"StarMusic", &GameMusicManager::StarMusic},
    {"coinClip", &GameMusicManager::coinClip},
    {"enemyStompClip", &GameMusicManager::enemyStompClip},
    {"jumpNormalClip", &GameMusicManager::jumpNormalClip},
    {"jumpWaterClip", &GameMusicManager::jumpWaterClip},
    {"hitBlockClip", &GameMusicManager::hitBlockClip},
    {"destroyBlockClip", &GameMusicManager::destroyBlockClip},
    {"mushroomAppearClip", &GameMusicManager::mushroomAppearClip},
    {"playerGrowupClip", &GameMusicManager::playerGrowupClip},
    {"playerDecreaseLifeClip", &GameMusicManager::playerDecreaseLifeClip},
    {"shotClip", &GameMusicManager::shotClip},
    {"enemyDeadClip", &GameMusicManager::enemyDeadClip},
    {"enterPipeClip", &GameMusicManager::enterPipeClip},
    {"iceBlockClip", &GameMusicManager::iceBlockClip},
    {"runningTimeClip", &GameMusicManager::runningTimeClip},
    {"trampoline1Clip", &GameMusicManager::trampoline1Clip},
    {"trampoline2Clip", &GameMusicManager::trampoline2Clip},
    {"slidingEnemyBounceClip", &GameMusicManager::slidingEnemyBounceClip},
    {"baloonClip", &GameMusicManager::baloonClip},
    {"enemyStoneClip", &GameMusicManager::enemyStoneClip},
    {"explosionClip", &GameMusicManager::explosionClip},
    {"fallingBlockClip", &GameMusicManager::fallingBlockClip},
    {"flyingFishClip", &GameMusicManager::flyingFishClip},
    {"ghostClip", &GameMusicManager::ghostClip},
    {"gameOverClip", &GameMusicManager::gameOverClip},
    {"flagDownClip", &GameMusicManager::flagDownClip},
    {"levelClearClip", &GameMusicManager::levelClearClip},
    {"highscoreClip", &GameMusicManager::highscoreClip},
};
} // namespace

GameMusicManager& GameAudio::addMusicManager(GameObject& object) {
    // The source is added first, because the manager looks for one on its own object when it
    // awakes.
    auto& music = object.addComponent<AudioSource>();
    music.setLoop(true);
    auto& manager = object.addComponent<GameMusicManager>();
    for (const NamedClip& clip : MUSIC_MANAGER_CLIPS)
        manager.*clip.field = loadClip(clip.name);
    // The theme is chosen here once, so the current level must be set before the manager is added.
    manager.MainMusic = loadClip(worldTheme(GameManager::Instance().CurrentLevel));
    return manager;
}

SoundsManager& GameAudio::addSoundsManager(GameObject& object) {
    auto& click = object.addComponent<AudioSource>();
    click.setClip(loadClip("ButtonClick"));
    auto& manager = object.addComponent<SoundsManager>();
    // The manager only points at the source; both sit on the same object.
    manager.ButtonClick = &click;
    return manager;
}

std::string GameAudio::worldTheme(int level) {
    // Integer division groups the levels: level 20 gives 19 / 20 + 1 = 1, level 21 gives 20 / 20 +
    // 1 = 2. The clamp keeps levels below 1 in the first world and levels past the last in the
    // last world.
    const int world =
        std::clamp((level - 1) / LEVELS_PER_WORLD + 1, 1, StaticStrings::LevelsCount / LEVELS_PER_WORLD);
    return world == 1 ? "MainMusic" : "World" + std::to_string(world) + "Music";
}

std::string GameAudio::clipFile(std::string_view clipName) {
    std::string file = "audio/";
    for (std::size_t i = 0; i < clipName.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(clipName[i]);
        if (std::isupper(c) && i > 0) file += '_';
        file += static_cast<char>(std::tolower(c));
    }
    return file + ".ogg";
}

std::shared_ptr<const AudioClip> GameAudio::loadClip(std::string_view clipName) {
    // Tested before the cache is touched, since the cache needs a running engine and would create
    // its holder object even with no service to load from.
    if (!Engine::exists() || !Engine::instance().services().audio) return nullptr;
    return AudioClipCache::instance().clip(clipFile(clipName));
}
