#pragma once

#include "platform/core/Behaviour.hpp"

#include <memory>

class AudioClip;
class AudioSource;

/// The one place that plays sound in a level: the music of the place the hero is in, the star track
/// that hands back to it, and every one-shot effect. Needs a looping `AudioSource` on its object.
class GameMusicManager : public Behaviour {
public:
    using Clip = std::shared_ptr<const AudioClip>;

    GameMusicManager();

    Clip MainMusic;
    Clip CloudsMusic;
    Clip UndergroundMusic;
    Clip WaterMusic;
    Clip CastleMusic;
    Clip BossMusic;
    Clip StarMusic;

    Clip coinClip;
    Clip enemyStompClip;
    Clip jumpNormalClip;
    Clip jumpWaterClip;
    Clip hitBlockClip;
    Clip destroyBlockClip;
    Clip mushroomAppearClip;
    Clip playerGrowupClip;
    Clip playerDecreaseLifeClip;
    Clip shotClip;
    Clip enemyDeadClip;
    Clip enterPipeClip;
    Clip iceBlockClip;
    Clip runningTimeClip;
    Clip trampoline1Clip;
    Clip trampoline2Clip;
    Clip slidingEnemyBounceClip;
    Clip baloonClip;
    Clip enemyStoneClip;
    Clip explosionClip;
    Clip fallingBlockClip;
    Clip flyingFishClip;
    Clip ghostClip;
    Clip gameOverClip;
    Clip flagDownClip;
    Clip levelClearClip;
    Clip highscoreClip;

    AudioSource* audioSource = nullptr;
    Clip savedClip;
    float savedVolume = 1;
    Clip mainClip;

    void awake() override;
    void start() override;

    void PlayMainMusic();
    void PlayCastleMusic();
    void PlayCloudsMusic();
    void PlayUndergroundMusic();
    void PlayWaterMusic();
    void PlayMainClip();
    void PlayBossMusic();
    void PlayStarMusic();
    void PlaySavedClip();
    void DisablePlayerProtected();
    void PlayAudioClip(Clip clip);
    Clip GetAudioClip() const;
    void MuteMusic(bool mute);
    /// The music plays at `volume` (0 to 1) of the source's own volume from now on, or from the unmute
    /// when muted now.
    void SetMusicVolume(float volume);

    void PlayClip(const Clip& clip);
    void PlayCoinSound();
    void PlayEnemyStompSound();
    void PlayJumpNormalSound();
    void PlayJumpWaterSound();
    void PlayHitBlockSound();
    void PlayBlockDestroySound();
    void PlayIceBlockSound();
    void PlayMushroomAppearSound();
    void PlayBaloonSound();
    void PlayPlayerGrowupSound();
    void PlayPlayerDecreaseSound();
    void PlayShotSound();
    void PlayEnterPipeSound();
    void PlayRunningTimeSound();
    void PlayTrampoline1Sound();
    void PlayTrampoline2Sound();
    void PlayEnemyDeadSound();
    void PlaySlidingEnemyBounceSound();
    void PlayEnemyStoneSound();
    void PlayExplosionSound();
    void PlayFallingBlockSound();
    void PlayFlyingFishSound();
    void PlayGhostSound();
    void PlayGameOverSound();
    void PlayLevelClearSound();
    void PlayHighscoreSound();
    void PlayFlagDownSound();

private:
    /// `savedClip` := `clip`; the player switches only while the star track is not playing.
    void playPlaceTrack(const Clip& clip);
    void switchTo(const Clip& clip);
    bool starMusicPlaying() const;

    /// The music source's volume as the scene set it, before the player's choice.
    float m_sceneVolume = 1;
};
