// Sounds its object's audio source when something enters its trigger.

#include "platform/audio.h"
#include "platform/engine.h"

namespace Engine {

class SandboxChime final : public Behaviour {
    ZS_COMPONENT(SandboxChime)
public:
    void OnTriggerEnter(Collider&) override {
        if (auto* source = GetComponent<AudioSource>()) source->Play();
    }
};

ZS_REGISTER_COMPONENT(SandboxChime);

}  // namespace Engine
