#pragma once
// The gun screen's "watch a video" button: it offers a rewarded video, and
// each one watched to the end counts the selected gun's unlock down by one
// (AdsetupCalls::ProcessVideoUpgrade). It can be pressed only while the
// selected gun is locked, and follows the selection and unlocks.
// ShowWhileLocked (the count and this button) shows only for a gun that is
// locked when it is chosen; a gun unlocked while chosen keeps it, showing 0.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"
#include "structure/characters/object_model/character.h"

class GunVideoButton : public Keelwork::UI::Buttons::Components::AbstractClasses::OnButtonClick {
    ZS_COMPONENT(GunVideoButton)
public:
    using Character = Keelwork::GameStructure::Characters::ObjectModel::Character;

    Engine::Ref<Engine::GameObject> ShowWhileLocked;

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;
    void OnClick() override;

private:
    void Refresh();
    void SelectionMoved(Character* oldGun, Character* gun);
    void GunUnlocked(Character* gun);

    bool _listening = false;
};
