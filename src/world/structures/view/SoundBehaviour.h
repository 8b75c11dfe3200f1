#pragma once

#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "platform/engine/SceneObject.h"

namespace Ecs::Structures {

// The kind of sounds a structure's object makes; its entity takes it when it is made.
class ISoundBehaviour {
public:
    virtual ~ISoundBehaviour() = default;
    virtual Sound::EActionSoundType Type() const = 0;
};

class SoundBehaviour final : public Platform::Engine::ABehaviour, public ISoundBehaviour {
public:
    explicit SoundBehaviour(Sound::EActionSoundType type = Sound::EActionSoundType::None) : _type(type) {}

    Sound::EActionSoundType Type() const override { return _type; }

private:
    Sound::EActionSoundType _type;
};

} // namespace Ecs::Structures
