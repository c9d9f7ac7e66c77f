/*
 * Splits showing a sprite into a shared part and one assignment per component type. SetSprite
 * looks up the component in Awake; RunMethod then fetches the item's sprite and hands it to
 * AssignSprite, which the two subclasses implement for Image and SpriteRenderer. Awake must come
 * before the first RunMethod, because a run without the stored component does nothing.
 */
#pragma once
// Shows its item's picture of SpriteType (Name picks a Custom one; the
// item's own Sprite when it has none of that kind) on a UI image or a
// world sprite on the same object.

#include "platform/log.h"
#include "platform/ui/assets.h"
#include "platform/ui/graphic.h"
#include "platform/ui/sprite_renderer.h"
#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"
#include "structure/game_items/object_model/game_item.h"

#include <memory>
#include <string>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

// TComponent must offer StaticTypeName for the warning in Awake; T only selects the item kind of
// the runnable base.
template <class TComponent, class T>
class SetSprite : public GameItemContextBaseRunnable<T> {
    using Runnable = GameItemContextBaseRunnable<T>;

public:
    ObjectModel::GameItem::LocalisableSpriteType SpriteType = ObjectModel::GameItem::LocalisableSpriteType::SelectionMenu;
    std::string SpriteName;  // "Name" in scene files

    void Fields(Engine::FieldVisitor& v) override {
        Runnable::Fields(v);
        ZS_FIELD(v, SpriteType);
        // Visited by hand because the key differs from the member's name; another string here
        // would no longer match the values in scene files.
        Engine::VisitField(v, "Name", SpriteName);
    }
    void Awake() override {
        Runnable::Awake();
        _component = this->template GetComponent<TComponent>();
        if (!_component.Get())
            Engine::Log::Warning("{}: {} finds no {} on its object; it shows nothing", this->GetGameObject().Name(),
                                 this->TypeName(), TComponent::StaticTypeName());
    }
    void RunMethod(bool /*isStart*/) override {
        const ObjectModel::GameItem* item = this->GameItem();
        // Without an item or component the picture stays as it was and is not cleared.
        if (!item || !_component.Get()) return;
        std::shared_ptr<Engine::Sprite> sprite = item->GetSprite(SpriteType, SpriteName);
        // The item's own sprite is asked for only when the requested one is null. If both are
        // null, null is assigned, so the previous item's picture does not linger.
        AssignSprite(*_component, sprite ? std::move(sprite) : item->Sprite());
    }

    // Called by RunMethod once the component is known to exist; sprite may be null.
    virtual void AssignSprite(TComponent& component, std::shared_ptr<Engine::Sprite> sprite) = 0;

private:
    Engine::Ref<TComponent> _component;
};

template <class T>
class SetImageToSprite : public SetSprite<Engine::Image, T> {
public:
    void AssignSprite(Engine::Image& image, std::shared_ptr<Engine::Sprite> sprite) override { image.Sprite = std::move(sprite); }
};

template <class T>
class SetSpriteRendererToSprite : public SetSprite<Engine::SpriteRenderer, T> {
public:
    void AssignSprite(Engine::SpriteRenderer& renderer, std::shared_ptr<Engine::Sprite> sprite) override {
        renderer.Sprite = std::move(sprite);
    }
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
