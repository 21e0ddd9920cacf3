/*
 * Plays music through the one looping source on its object and effects as one-shots through the
 * engine's sound service, so an effect does not interrupt the track. The saved clip is the track
 * to come back to: place changes update it even while the star track plays, and a delayed call by
 * name switches back to it when that track ends. The source's volume is the scene's own volume
 * times the player's choice, and the saved volume keeps that product across a mute.
 */
#include "audio/GameMusicManager.hpp"

#include "audio/SoundVolumes.hpp"
#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"

#include "platform/audio/Audio.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

GameMusicManager::GameMusicManager() {
    // These names are what invoke and cancelInvoke use for delayed calls, so they must match the
    // strings used there.
    callable("PlaySavedClip", [this] { PlaySavedClip(); });
    callable("DisablePlayerProtected", [this] { DisablePlayerProtected(); });
    callable("PlayLevelClearSound", [this] { PlayLevelClearSound(); });
}

void GameMusicManager::awake() {
    audioSource = gameObject().getComponent<AudioSource>();
    // The shared record points at the manager of the current scene, which is how other code
    // reaches it.
    GameManager::Instance().MusicManager = this;
}

void GameMusicManager::start() {
    if (!audioSource) return;
    // The scene's volume is read before it is scaled, so that later changes start from it and do
    // not pile up: a scene volume of 0.5 at a choice of 0.8 plays at 0.4.
    m_sceneVolume = audioSource->volume();
    audioSource->setVolume(m_sceneVolume * SoundVolumes::music());
    savedVolume = audioSource->volume();
    // Every tenth level (10, 20, 30 and so on) has the castle track as its main clip. This only
    // picks the clip; playback starts with a later call.
    mainClip = GameManager::Instance().CurrentLevel % 10 == 0 ? CastleMusic : MainMusic;
}

void GameMusicManager::PlayMainMusic() {
    playPlaceTrack(MainMusic);
}

void GameMusicManager::PlayCastleMusic() {
    playPlaceTrack(CastleMusic);
}

void GameMusicManager::PlayCloudsMusic() {
    playPlaceTrack(CloudsMusic);
}

void GameMusicManager::PlayUndergroundMusic() {
    playPlaceTrack(UndergroundMusic);
}

void GameMusicManager::PlayWaterMusic() {
    playPlaceTrack(WaterMusic);
}

void GameMusicManager::PlayMainClip() {
    playPlaceTrack(mainClip);
}

void GameMusicManager::PlayBossMusic() {
    // Unlike the place tracks, this switches at once, even while the star track plays.
    savedClip = BossMusic;
    switchTo(BossMusic);
}

void GameMusicManager::PlayStarMusic() {
    // The saved clip is left alone here, so it still names the track to return to. Without a star
    // clip there is no length to time the end by, so nothing happens.
    if (!StarMusic) return;
    switchTo(StarMusic);
    // A second star restarts the track, so its end moves too; the first star's end would cut it short.
    cancelInvoke("PlaySavedClip");
    cancelInvoke("DisablePlayerProtected");
    invoke("PlaySavedClip", StarMusic->length());
    // The hero's protection lasts exactly as long as one pass of the track.
    invoke("DisablePlayerProtected", StarMusic->length());
}

void GameMusicManager::PlaySavedClip() {
    PlayerController* hero = GameManager::Instance().playerController;
    if (!hero) return;
    // A delayed return may come due after the hero has died or finished the level; the place music
    // must not start over then.
    if (hero->GetDead() || hero->isLevelFinished()) return;
    switchTo(savedClip);
}

void GameMusicManager::DisablePlayerProtected() {
    if (PlayerController* hero = GameManager::Instance().playerController) hero->DisableProtectedByStar();
}

void GameMusicManager::PlayAudioClip(Clip clip) {
    // Saved first, so the clip is also what the star track would hand back to. It plays at once,
    // whatever is playing now.
    savedClip = std::move(clip);
    switchTo(savedClip);
}

GameMusicManager::Clip GameMusicManager::GetAudioClip() const {
    return savedClip;
}

void GameMusicManager::MuteMusic(bool mute) {
    if (!audioSource) return;
    if (!mute) {
        audioSource->setVolume(savedVolume);
        return;
    }
    // A second mute must not remember the silence as the volume to come back to.
    if (audioSource->volume() > 0) savedVolume = audioSource->volume();
    audioSource->setVolume(0);
}

void GameMusicManager::SetMusicVolume(float volume) {
    // Worked out from the scene's volume, not the present one, so repeated changes do not
    // multiply: 0.5 and then 1 gives the full scene volume again.
    savedVolume = m_sceneVolume * volume;
    // While muted by a screen the new volume waits for the unmute.
    if (audioSource && audioSource->volume() > 0) audioSource->setVolume(savedVolume);
}

void GameMusicManager::playPlaceTrack(const Clip& clip) {
    // Entering water during the star track only stores the water track; it is heard when the star
    // track ends.
    savedClip = clip;
    if (!starMusicPlaying()) switchTo(clip);
}

void GameMusicManager::switchTo(const Clip& clip) {
    if (!audioSource) return;
    audioSource->setClip(clip);
    audioSource->play();
}

bool GameMusicManager::starMusicPlaying() const {
    // Compares the clip set on the source, not whether it is sounding, so it holds until another
    // clip is set.
    return audioSource && StarMusic && audioSource->clip() == StarMusic;
}

void GameMusicManager::PlayClip(const Clip& clip) {
    // Clips that failed to load are null, so a missing sound file makes its effect silent.
    if (!clip || !Engine::exists()) return;
    if (Audio* audio = Engine::instance().services().audio.get())
        audio->playOneShot(clip, SoundVolumes::effects());
}

// This and the other one-shot methods below differ only in the clip they pass on; the flag sound
// alone schedules a second one.
void GameMusicManager::PlayCoinSound() {
    PlayClip(coinClip);
}

void GameMusicManager::PlayEnemyStompSound() {
    PlayClip(enemyStompClip);
}

void GameMusicManager::PlayJumpNormalSound() {
    PlayClip(jumpNormalClip);
}

void GameMusicManager::PlayJumpWaterSound() {
    PlayClip(jumpWaterClip);
}

void GameMusicManager::PlayHitBlockSound() {
    PlayClip(hitBlockClip);
}

void GameMusicManager::PlayBlockDestroySound() {
    PlayClip(destroyBlockClip);
}

void GameMusicManager::PlayIceBlockSound() {
    PlayClip(iceBlockClip);
}

void GameMusicManager::PlayMushroomAppearSound() {
    PlayClip(mushroomAppearClip);
}

void GameMusicManager::PlayBaloonSound() {
    PlayClip(baloonClip);
}

void GameMusicManager::PlayPlayerGrowupSound() {
    PlayClip(playerGrowupClip);
}

void GameMusicManager::PlayPlayerDecreaseSound() {
    PlayClip(playerDecreaseLifeClip);
}

void GameMusicManager::PlayShotSound() {
    PlayClip(shotClip);
}

void GameMusicManager::PlayEnterPipeSound() {
    PlayClip(enterPipeClip);
}

void GameMusicManager::PlayRunningTimeSound() {
    PlayClip(runningTimeClip);
}

void GameMusicManager::PlayTrampoline1Sound() {
    PlayClip(trampoline1Clip);
}

void GameMusicManager::PlayTrampoline2Sound() {
    PlayClip(trampoline2Clip);
}

void GameMusicManager::PlayEnemyDeadSound() {
    PlayClip(enemyDeadClip);
}

void GameMusicManager::PlaySlidingEnemyBounceSound() {
    PlayClip(slidingEnemyBounceClip);
}

void GameMusicManager::PlayEnemyStoneSound() {
    PlayClip(enemyStoneClip);
}

void GameMusicManager::PlayExplosionSound() {
    PlayClip(explosionClip);
}

void GameMusicManager::PlayFallingBlockSound() {
    PlayClip(fallingBlockClip);
}

void GameMusicManager::PlayFlyingFishSound() {
    PlayClip(flyingFishClip);
}

void GameMusicManager::PlayGhostSound() {
    PlayClip(ghostClip);
}

void GameMusicManager::PlayGameOverSound() {
    PlayClip(gameOverClip);
}

void GameMusicManager::PlayLevelClearSound() {
    PlayClip(levelClearClip);
}

void GameMusicManager::PlayHighscoreSound() {
    PlayClip(highscoreClip);
}

void GameMusicManager::PlayFlagDownSound() {
    if (!flagDownClip) return;
    PlayClip(flagDownClip);
    // The level clear sound starts when the flag sound has run its length, so the two do not
    // overlap.
    invoke("PlayLevelClearSound", flagDownClip->length());
}
