#pragma once
// Makes one button per item of a kind under its own object, from a template
// carrying the kind's item button: each copy stands for the item the
// collection's walk stands on while it is made (its context is FromLoop),
// and takes this component's selection mode, scene and click-to-unlock.
// Copies are named after the template and their item's number ("Level2").
//
//   {"type": "CreateLevelButtons", "Prefab": "UI/Menu/LevelButton", "ClickToUnlock": true}

#include "platform/engine/component.h"
#include "platform/engine/fields.h"
#include "platform/engine/game_object.h"
#include "platform/engine/objects.h"
#include "platform/log.h"
#include "presentation/localisation/object_model/prefab_ref.h"
#include "structure/game_items/components/abstract_classes/game_item_button_base.h"
#include "structure/game_items/object_model/game_item_manager.h"

#include <string>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class TButton, class TItem>
class CreateGameItemButtons : public Engine::Behaviour {
public:
    using Manager = ObjectModel::GameItemManager<TItem, ObjectModel::GameItem>;

    // Settings.
    Localisation::ObjectModel::PrefabRef Prefab;
    GameItemButtonBase::SelectionModeType SelectionMode = GameItemButtonBase::SelectionModeType::ClickThrough;
    std::string ClickUnlockedSceneToLoad;

    explicit CreateGameItemButtons(std::string sceneToLoad = {}) : ClickUnlockedSceneToLoad(std::move(sceneToLoad)) {}

    bool ClickToUnlock() const { return _clickToUnlock; }
    void SetClickToUnlock(bool value) { _clickToUnlock = value; }

    void Fields(Engine::FieldVisitor& v) override {
        ZS_FIELD(v, Prefab);
        ZS_FIELD(v, SelectionMode);
        ZS_FIELD(v, ClickUnlockedSceneToLoad);
        Engine::VisitField(v, "ClickToUnlock", _clickToUnlock);
    }
    void Awake() override {
        Manager* manager = GetGameItemManager();
        TButton* button = TemplateButton();
        if (!manager || !button) return;
        Configure(*button);
        for (TItem* item : *manager) CreateCopy(*Prefab.Get(), *item);
    }

    // The kind's collection, or none (before the game manager is set up).
    virtual Manager* GetGameItemManager() = 0;

private:
    TButton* TemplateButton() {
        Engine::GameObject* prefab = Prefab.Get();
        TButton* button = prefab ? prefab->GetComponent<TButton>() : nullptr;
        if (!button)
            Engine::Log::Error("The button list on '" + GetGameObject().Name() + "' needs a template carrying its " +
                               std::string(TButton::StaticTypeName()));
        return button;
    }
    void Configure(TButton& button) const {
        button.Context().SetContextMode(ObjectModel::GameItemContext::ContextModeType::FromLoop);
        button.SelectionMode = SelectionMode;
        button.ClickUnlockedSceneToLoad = ClickUnlockedSceneToLoad;
        button.SetClickToUnlock(_clickToUnlock);
    }
    // Activated inside the walk, so the copy's context resolves to the item
    // the walk stands on; the walk itself lets go of it when it ends. Named
    // after the template and the item ("Level2"), so scripts can find it.
    void CreateCopy(const Engine::GameObject& prefab, const TItem& item) {
        Engine::GameObject* copy = Engine::Instantiate(prefab, &GetGameObject(), false);
        if (!copy) return;
        copy->SetName(prefab.Name() + std::to_string(item.Number()));
        copy->SetActive(true);
    }

    bool _clickToUnlock = false;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
