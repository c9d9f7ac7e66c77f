/*
 * Ties one button to one world, level or character, chosen by Kind and Number. Start fills in the
 * child texts, the lock and the pressable state from that item; Update then keeps the "Selected"
 * child in step with the game manager's selection. A click looks the item up afresh, selects it
 * and may load a scene through SceneFlow. No item pointer is kept between calls, so each step
 * copes with a missing manager or item.
 */
#include "shell/menus/menu_select_button.h"

#include "core/game_objects/game_object_helper.h"
#include "core/ui/ui_helper.h"
#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/log.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"
#include "presentation/localisation/localise_text.h"
#include "shell/advertising/ad_empty.h"
#include "shell/scene_flow/scene_flow.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/object_model/level.h"

ZS_REGISTER_COMPONENT(MenuSelectButton);

using Keelwork::GameStructure::GameManager;
using Keelwork::Localisation::LocaliseText;
using Keelwork::UI::Other::UIHelper;

void MenuSelectButton::Fields(Engine::FieldVisitor& v) {
    // The base class has settings of its own to visit; leaving out this call would drop them.
    OnButtonClick::Fields(v);
    ZS_FIELD(v, Kind);
    ZS_FIELD(v, Number);
    ZS_FIELD(v, SceneFormat);
}

// Null when no game manager is active or when Kind holds a value outside the enum; otherwise the
// result is whatever GetItem finds for Number.
Keelwork::GameStructure::GameItems::ObjectModel::GameItem* MenuSelectButton::Item() const {
    if (!GameManager::IsActive()) return nullptr;
    GameManager& game = *GameManager::Instance();
    switch (Kind) {
    case KindType::World: return game.Worlds().GetItem(Number);
    case KindType::Level: return game.Levels().GetItem(Number);
    case KindType::Character: return game.Characters().GetItem(Number);
    }
    return nullptr;
}

bool MenuSelectButton::IsSelected() const {
    if (!GameManager::IsActive()) return false;
    GameManager& game = *GameManager::Instance();
    const Keelwork::GameStructure::GameItems::ObjectModel::GameItem* selected = nullptr;
    switch (Kind) {
    case KindType::World: selected = game.Worlds().Selected(); break;
    case KindType::Level: selected = game.Levels().Selected(); break;
    case KindType::Character: selected = game.Characters().Selected(); break;
    }
    // Compares numbers, not pointers, and having nothing selected counts as not selected.
    return selected && selected->Number() == Number;
}

void MenuSelectButton::Start() {
    ShowItem();
    OnButtonClick::Start();
}

// The gun list shows which gun is in hand; the outline follows the selection.
void MenuSelectButton::Update() {
    bool selected = IsSelected();
    // The child lookup runs only when the state changes, not on each frame. The remembered state
    // starts as false, so a button that is not selected at first leaves its "Selected" child as
    // the scene set it.
    if (selected == _shownSelected) return;
    _shownSelected = selected;
    Engine::GameObject* mark = Keelwork::GameObjects::GameObjectHelper::GetChildNamedGameObject(&GetGameObject(), "Selected", true);
    Keelwork::GameObjects::GameObjectHelper::SafeSetActive(mark, selected);
}

std::string MenuSelectButton::StarsText(int starsWon, int starTotal) {
    const std::string won = LocaliseText::Get("Level.StarWon").value_or("*");
    const std::string notWon = LocaliseText::Get("Level.StarNotWon").value_or("-");
    std::string text;
    // Bit 0 of starsWon is the first star. With starsWon 5 (binary 101) and starTotal 3 the marks
    // are won, not won, won. Bits at or above starTotal are ignored, and a total of 0 gives an
    // empty text.
    for (int star = 0; star < starTotal; ++star) text += (starsWon & (1 << star)) ? won : notWon;
    return text;
}

void MenuSelectButton::ShowItem() {
    auto* item = Item();
    // Without an item the child texts and the lock stay as the scene has them; the button is only
    // made unpressable.
    if (!item) {
        Engine::Log::Warning("MenuSelectButton on '{}': there is no item {} of this kind", Name(), Number);
        if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(false);
        return;
    }
    UIHelper::SetTextOnChildGameObject(&GetGameObject(), "Name", item->Name(), true);
    UIHelper::SetTextOnChildGameObject(&GetGameObject(), "Description", item->Description(), true);
    // Only a Level has stars: for a world or a character the cast gives null and the "Stars" child
    // is left alone.
    if (auto* level = dynamic_cast<Keelwork::GameStructure::Levels::ObjectModel::Level*>(item))
        UIHelper::SetTextOnChildGameObject(&GetGameObject(), "Stars", StarsText(level->StarsWon(), level->StarTotalCount()), true);
    Keelwork::GameObjects::GameObjectHelper::SafeSetActive(
        Keelwork::GameObjects::GameObjectHelper::GetChildNamedGameObject(&GetGameObject(), "Lock", true), !item->IsUnlocked());
    if (auto* button = GetComponent<Engine::Button>()) button->SetInteractable(item->IsUnlocked());
}

void MenuSelectButton::OnClick() {
    auto* item = Item();
    // The lock is checked here too, so OnClick does not depend on the button's pressable state set
    // at Start. A non-null item also means the game manager is active, which the dereference below
    // relies on.
    if (!item || !item->IsUnlocked()) return;
    GameManager& game = *GameManager::Instance();
    switch (Kind) {
    case KindType::World: game.Worlds().SetSelected(Number); break;
    case KindType::Level: game.Levels().SetSelected(Number); break;
    case KindType::Character: game.Characters().SetSelected(Number); break;
    }
    if (Kind == KindType::Level)
        if (AdEmpty* advert = AdEmpty::Instance()) advert->ADShowNative();
    // The selection is already set when the load is requested. With SceneFormat "Level{0}" and
    // Number 3 the target is "Level3"; an unknown scene is refused there, but the selection stays.
    if (!SceneFormat.empty()) SceneFlow::LoadSceneWithTransitions(*this, SceneFlow::FillNumber(SceneFormat, Number));
}
