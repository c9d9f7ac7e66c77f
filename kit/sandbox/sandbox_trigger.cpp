// Lights up its volume while something is inside it.

#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/render.h"

namespace Engine {

class SandboxTrigger final : public Behaviour {
    ZS_COMPONENT(SandboxTrigger)
public:
    Engine::Color InsideColor{1, 0.85f, 0.2f, 0.5f};

    void Fields(FieldVisitor& v) override { ZS_FIELD(v, InsideColor); }

    void Awake() override {
        _renderer = GetComponent<MeshRenderer>();
        // Remembered before anything can enter, as this is the colour that OnTriggerExit puts
        // back.
        if (_renderer) _outsideColor = _renderer->Color;
    }
    void OnTriggerEnter(Collider& other) override {
        // Counts colliders, so the volume stays lit until the last one leaves: with two inside,
        // the first exit brings the count to 1 and changes nothing. An object with several
        // colliders counts once for each.
        ++_inside;
        Log::Info("'{}' entered '{}'", other.Name(), Name());
        if (_renderer) _renderer->Color = InsideColor;
    }
    void OnTriggerExit(Collider&) override {
        if (--_inside == 0 && _renderer) _renderer->Color = _outsideColor;
    }

private:
    MeshRenderer* _renderer = nullptr;
    Engine::Color _outsideColor;
    int _inside = 0;
};

ZS_REGISTER_COMPONENT(SandboxTrigger);

}  // namespace Engine
