/*
 * Writes a theme's star tally once, at Start, by summing over the levels of the world that the
 * parent WorldButton stands for.
 */
#include "shell/menus/theme_stars_text.h"

#include "platform/engine/registry.h"
#include "platform/ui/text.h"
#include "presentation/localisation/localise_text.h"
#include "structure/levels/object_model/level.h"
#include "structure/worlds/components/world_button.h"
#include "structure/worlds/object_model/world.h"

ZS_REGISTER_COMPONENT(ThemeStarsText);

using Keelwork::GameStructure::Worlds::Components::WorldButton;
using Keelwork::GameStructure::Worlds::ObjectModel::World;

std::string ThemeStarsText::StarsText(int won, int total) {
    // The mark falls back to "*" when the table has no entry; 4 won of 15 then reads "* 4/15".
    const std::string star = Keelwork::Localisation::LocaliseText::Get("Level.StarWon").value_or("*");
    return star + " " + std::to_string(won) + "/" + std::to_string(total);
}

void ThemeStarsText::Start() {
    auto* text = GetComponent<Engine::Text>();
    auto* button = GetComponentInParent<WorldButton>();
    const World* world = button ? button->GetGameItem<World>() : nullptr;
    // If any link is missing, the text keeps what the scene gave it.
    if (!text || !world || !world->Levels()) return;
    int total = 0;
    // Levels may offer different numbers of stars, so the total is added up: five levels of 3 give
    // 15.
    for (const auto& level : world->Levels()->Items()) total += level->StarTotalCount();
    text->SetText(StarsText(world->LevelStarCountTotal(), total));
}
