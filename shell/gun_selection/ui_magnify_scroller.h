#pragma once
// The menus' carousel: a horizontal scroll view of equally wide elements
// and a centre marker. The element nearest the centre is drawn full size
// (the others shrink to 0.7 within about 86 units), becomes interactable
// and, on the gun screen, selects its gun. Arrow buttons move to the next
// or previous element (wrapping round); once there the carousel follows
// the player's drag and glides to the element nearest the centre.
//
// It starts on the selected theme in "ThemeMenu", on the selected level's
// place in its theme in "Menu1" and "Menu2", and on the first element elsewhere.

#include "platform/engine/component.h"
#include "platform/engine/object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

#include <vector>

class UIMagnifyScroller : public Engine::Behaviour {
    ZS_COMPONENT(UIMagnifyScroller)
public:
    // Build indexes of the menus that start where the player left off.
    static constexpr int kThemeMenuBuildIndex = 3;
    static constexpr int kFirstLevelMenuBuildIndex = 4;
    static constexpr int kLastLevelMenuBuildIndex = 5;

    // Settings.
    Engine::Ref<Engine::RectTransform> _scrollingPanel;
    std::vector<Engine::Ref<Engine::GameObject>> _arrayOfElements;
    Engine::Ref<Engine::RectTransform> _center;

    // State.
    std::vector<float> distReposition;
    std::vector<float> distance;
    int elementLength = 0;
    int minElementsNum = 0;
    int currentElementNum = 0;
    int result = 0;
    bool isButtonScroll = false;

    void Fields(Engine::FieldVisitor& v) override;
    void Operations(Engine::OperationList& operations) override;
    void Awake() override;
    void Start() override;
    void Update() override;

    void ScrollNext();
    void ScrollPrev();
    void SnapToElement(int element);
    int GetResults() const { return result; }
    bool IsButtonScroll() const { return isButtonScroll; }
    void SetIsButtonScroll(bool value) { isButtonScroll = value; }

    // One frame of the carousel, `deltaTime` seconds long.
    void Step(float deltaTime);
    // Where a menu starts for its build index.
    static int StartElement(int buildIndex);

private:
    void FillElements();
    void Magnify();
    void ChooseNearest();
    void MoveToward(float target, float deltaTime);
    Engine::RectTransform* ElementRect(int index) const;
    float ElementWidth(int index) const;

    bool _selectsGuns = false;
};
