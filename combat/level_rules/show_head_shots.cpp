/*
 * Copies the level's "HeadShots" variable into a text label, and leaves the text as it is when the
 * level, the variable or the label is missing.
 */
#include "combat/level_rules/show_head_shots.h"

#include "platform/engine/registry.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

#include <string>

ZS_REGISTER_COMPONENT(ShowHeadShots);

void ShowHeadShots::Start() {
    // The label is found before the count is shown, because ShowCount does nothing while
    // HeadShotCount is unset.
    if (!HeadShotCount.Get()) HeadShotCount = GetComponent<Engine::Text>();
    ShowCount();
}

void ShowHeadShots::ShowCount() {
    Engine::Text* label = HeadShotCount.Get();
    auto* level = Keelwork::GameStructure::Levels::LevelManager::Level();
    const auto* headShots = level ? level->GetVariables().GetInt("HeadShots") : nullptr;
    if (label && headShots) label->SetText(std::to_string(headShots->Value));
}
