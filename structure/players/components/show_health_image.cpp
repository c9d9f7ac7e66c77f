/*
 * Draws health as the fill and tint of an image. Awake must come first: it caches the image and
 * the two HSV colours that RunMethod reads. Start then pushes the current health through
 * RunMethod, the same path later messages take.
 */
#include "structure/players/components/show_health_image.h"

#include "platform/engine/registry.h"
#include "platform/log.h"
#include "structure/players/components/selected_player.h"
#include "structure/players/object_model/player.h"

#include <algorithm>

namespace Keelwork::GameStructure::Players::Components {

ZS_REGISTER_COMPONENT(ShowHealthImage);

void ShowHealthImage::Fields(Engine::FieldVisitor& v) {
    RunOnMessage::Fields(v);
    ZS_FIELD(v, HealthTintFull);
    ZS_FIELD(v, HealthTintEmpty);
}

void ShowHealthImage::Awake() {
    RunOnMessage::Awake();
    _image = GetComponent<Engine::Image>();
    if (!_image.Get()) Engine::Log::Warning("{}: ShowHealthImage finds no Image on its object; it shows nothing", Name());
    _fullColor = Display::ColorHSV(HealthTintFull);
    _emptyColor = Display::ColorHSV(HealthTintEmpty);
}

void ShowHealthImage::Start() {
    RunOnMessage::Start();
    const ObjectModel::Player* player = SelectedPlayer();
    const float health = player ? player->Health() : 0;
    // Nothing has changed yet, so old and new are equal; RunMethod reads only the new one. Without
    // a player the bar shows empty.
    Messages::HealthChangedMessage current(health, health);
    RunMethod(current);
}

bool ShowHealthImage::RunMethod(Messages::HealthChangedMessage& message) {
    if (!_image.Get()) return true;
    // Health outside 0..1 (an overheal, a deep hit) shows as full or empty.
    const float health = std::clamp(message.NewHealth, 0.0f, 1.0f);
    _image->SetFillAmount(health);
    // At 0 the tint is the empty colour and at 1 the full one.
    _image->Color = Display::ColorHelper::LerpHSV(_emptyColor, _fullColor, health);
    return true;
}

}  // namespace Keelwork::GameStructure::Players::Components
