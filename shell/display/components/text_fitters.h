#pragma once
// Fitters for UI text and layout: a text size that keeps its physical size
// on any screen, one size shared by a group of texts (the largest at which
// all of them fit), and grid cells widened to fill their row.

#include "core/game_objects/components/abstract_classes/run_on_state.h"
#include "platform/engine/component.h"
#include "platform/ui.h"

#include <vector>

namespace Keelwork::Display::Components {

class ScaleTextBasedOnScreenSize : public Engine::Behaviour {
    ZS_COMPONENT(ScaleTextBasedOnScreenSize)
public:
    enum class RunType { OnStart = 0, OnEnable = 1, OnUpdate = 2 };

    RunType Run = RunType::OnStart;
    int MinSize = 0;
    int MaxSize = 0;
    float ReferenceSizeInInches = 0;
    float ScreenDpiEditForTesting = 0;  // the screen's dpi, taken when created

    void Fields(Engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void SetTextSize();

private:
    Engine::Text* _text = nullptr;
    int _startTextSize = 0;
};

class MatchTextSizes : public GameObjects::Components::AbstractClasses::RunOnState {
    ZS_COMPONENT(MatchTextSizes)
public:
    std::vector<Engine::Ref<Engine::Text>> TextComponents;
    int MinSize = 0;
    int MaxSize = 0;

    void Fields(Engine::FieldVisitor& v) override;
    void RunMethod() override { RecalculateTextSizes(); }
    void RecalculateTextSizes();
};

class GridlayoutSizeWidthToFill : public Engine::Behaviour {
    ZS_COMPONENT(GridlayoutSizeWidthToFill)
public:
    void Start() override;
};

}  // namespace Keelwork::Display::Components
