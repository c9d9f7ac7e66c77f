// Walks its agent to the target and back again, for as long as the sandbox
// runs; with WaitForStart it stands still until told to "StartWalking".

#include "platform/engine.h"
#include "platform/navigation.h"

namespace Engine {

class SandboxWalker final : public Behaviour {
    ZS_COMPONENT(SandboxWalker)
public:
    Ref<GameObject> Target;
    float PauseSeconds = 1;  // rest at each end before turning back
    bool WaitForStart = false;

    void Fields(FieldVisitor& v) override {
        ZS_FIELD(v, Target);
        ZS_FIELD(v, PauseSeconds);
        ZS_FIELD(v, WaitForStart);
    }
    void Operations(OperationList& list) override { list.Add("StartWalking", OperationList::Plain([this] { Walk(); })); }

    void Start() override {
        _agent = GetComponent<NavMeshAgent>();
        if (!_agent || !Target) {
            Log::Error("SandboxWalker on '{}' needs a NavMeshAgent and a Target", Name());
            SetEnabled(false);
            return;
        }
        _home = GetTransform().Position();
        if (!WaitForStart) Walk();
    }

    void Update() override {
        if (!_walking || _agent->PathPending() || _agent->RemainingDistance() > _agent->StoppingDistance + 0.05f) return;
        _rested += Time::DeltaTime();
        if (_rested < PauseSeconds) return;
        _rested = 0;
        _towardsTarget = !_towardsTarget;
        _agent->SetDestination(_towardsTarget ? Target->GetTransform().Position() : _home);
    }

private:
    void Walk() {
        if (_walking || !_agent) return;
        _walking = true;
        _agent->SetDestination(Target->GetTransform().Position());
    }

    NavMeshAgent* _agent = nullptr;
    bool _walking = false;
    Vec3 _home{0, 0, 0};
    bool _towardsTarget = true;
    float _rested = 0;
};

ZS_REGISTER_COMPONENT(SandboxWalker);

}  // namespace Engine
