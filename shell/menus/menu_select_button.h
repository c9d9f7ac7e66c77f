#pragma once
// A button of the theme, level and gun lists: it shows its item's name
// (and a level's stars), can be pressed only while the item is unlocked,
// and on click selects the item and, with a SceneFormat, loads that scene
// ({0} = the item's number). A level button first asks the host for a
// native advert. The selected item's button shows as selected.

#include "presentation/ui/buttons/components/abstract_classes/on_button_click.h"
#include "structure/game_items/object_model/game_item.h"

#include <string>

class MenuSelectButton : public Keelwork::UI::Buttons::Components::AbstractClasses::OnButtonClick {
    ZS_COMPONENT(MenuSelectButton)
public:
    enum class KindType { World = 0, Level = 1, Character = 2 };

    KindType Kind = KindType::Level;
    int Number = 1;
    std::string SceneFormat;  // "Menu{0}", "Level{0}"; empty: select only

    void Fields(Engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnClick() override;

    // "★★☆" for a level with stars 1 and 2 of 3 won (the marks come from the localisation table).
    static std::string StarsText(int starsWon, int starTotal);

private:
    Keelwork::GameStructure::GameItems::ObjectModel::GameItem* Item() const;
    bool IsSelected() const;
    void ShowItem();

    bool _shownSelected = false;
};
