/*
 * Keeps decoded clips by file name on one persistent object, which is looked up by name and
 * created when missing. A request goes to the sound service only when the file is not in the map
 * yet.
 */
#include "audio/AudioClipCache.hpp"

#include "platform/core/Assets.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

namespace {
const char* const HOLDER_NAME = "AudioClipCache";
} // namespace

AudioClipCache& AudioClipCache::instance() {
    if (GameObject* holder = GameObject::find(HOLDER_NAME))
        if (auto* cache = holder->getComponent<AudioClipCache>()) return *cache;
    GameObject& holder = GameObject::create(HOLDER_NAME);
    dontDestroyOnLoad(&holder);
    return holder.addComponent<AudioClipCache>();
}

std::shared_ptr<const AudioClip> AudioClipCache::clip(const std::string& file) {
    Audio* audio = Engine::instance().services().audio.get();
    if (!audio) return nullptr;
    // Clips belong to the service that decoded them.
    if (audio != m_audio) {
        m_clips.clear();
        m_audio = audio;
    }
    auto found = m_clips.find(file);
    // A null result is stored too, so a file that could not be read is not tried again.
    if (found == m_clips.end()) found = m_clips.emplace(file, audio->loadClip(Assets::path(file))).first;
    return found->second;
}
