// Counts the times the sandbox was played, kept in the preferences when the
// game quits, and shows the count on a text.

#include "platform/engine.h"
#include "platform/prefs.h"
#include "platform/ui.h"

#include <fmt/format.h>

namespace Engine {

class SandboxRunCounter final : public Behaviour {
    ZS_COMPONENT(SandboxRunCounter)
public:
    static constexpr const char* kKey = "Sandbox.Runs";
    Ref<Text> Label;

    void Fields(FieldVisitor& v) override { ZS_FIELD(v, Label); }

    void Start() override {
        _run = Prefs::GetInt(kKey) + 1;
        if (Label) Label->SetText(fmt::format("第 {} 次运行", _run));
    }
    void OnApplicationQuit() override { Prefs::SetInt(kKey, _run); }

private:
    int _run = 0;
};

ZS_REGISTER_COMPONENT(SandboxRunCounter);

}  // namespace Engine
