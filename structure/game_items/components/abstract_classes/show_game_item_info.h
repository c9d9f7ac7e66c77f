#pragma once
// Writes its item into the UI text on the same object: Text formatted with
// {0} the number, {1} the name, {2} the description, {3} the price. It
// follows the selection when its context does, and is written again only
// then, never per frame.

#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "platform/ui/text.h"
#include "presentation/localisation/object_model/localisable_text.h"
#include "structure/game_items/components/abstract_classes/game_item_context_base_runnable.h"
#include "structure/game_items/object_model/game_item.h"

#include <string>

namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses {

template <class T>
class ShowGameItemInfo : public GameItemContextBaseRunnable<T> {
    using Runnable = GameItemContextBaseRunnable<T>;

public:
    std::string Key;  // older scenes: copied into Text
    Localisation::ObjectModel::LocalisableText Text = Localisation::ObjectModel::LocalisableText::CreateNonLocalised("{1}");

    void Fields(Engine::FieldVisitor& v) override {
        Runnable::Fields(v);
        ZS_FIELD(v, Key);
        ZS_FIELD(v, Text);
    }
    void Awake() override {
        Runnable::Awake();
        if (!Key.empty()) {
            Engine::Log::Warning("The Key property on the ShowXxxInfo component on " + this->GetGameObject().Name() +
                                 " is deprecated and will be removed. Copy the value over to the Text property "
                                 "instead and set Key to empty.");
            Text.SetData(Key);
        }
        _textComponent = this->template GetComponent<Engine::Text>();
    }
    void RunMethod(bool /*isStart*/) override {
        const ObjectModel::GameItem* item = this->GameItem();
        if (!item || !_textComponent.Get()) return;
        _textComponent->SetText(Text.FormatValue({item->Number(), item->Name(), item->Description(), item->ValueToUnlock()}));
    }

private:
    Engine::Ref<Engine::Text> _textComponent;
};

}  // namespace Keelwork::GameStructure::GameItems::Components::AbstractClasses
