/*
 * Runs a carousel that scales its elements by their distance from a centre marker and glides its
 * panel to one of them. Each Step measures the distances, picks the nearest element and then moves
 * the panel, in that order, because each stage uses the result of the one before. isButtonScroll
 * decides who chooses the target: while it is set, the arrow buttons or the start element do; once
 * it clears, the nearest element does. Start must run before Step, as it sizes the distance
 * arrays.
 */
#include "shell/gun_selection/ui_magnify_scroller.h"

#include "platform/engine/game_object.h"
#include "platform/engine/operations.h"
#include "platform/engine/registry.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/time.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "structure/characters/components/character_button.h"
#include "structure/game_manager/game_manager.h"
#include "structure/levels/object_model/level.h"
#include "structure/worlds/object_model/world.h"

#include <algorithm>
#include <cmath>

ZS_REGISTER_COMPONENT(UIMagnifyScroller);

using Keelwork::GameStructure::GameManager;

void UIMagnifyScroller::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, _scrollingPanel);
    ZS_FIELD(v, _arrayOfElements);
    ZS_FIELD(v, _center);
}

void UIMagnifyScroller::Operations(Engine::OperationList& operations) {
    operations.Add("ScrollNext", [this] { ScrollNext(); });
    operations.Add("ScrollPrev", [this] { ScrollPrev(); });
}

void UIMagnifyScroller::Awake() {
    if (!_scrollingPanel.Get())
        if (auto* scroll = GetComponent<Engine::ScrollRect>()) _scrollingPanel = scroll->Content.Get();
    // Without a centre marker Step returns at once, so the carousel neither scales, selects nor
    // moves.
    if (!_center.Get()) Engine::Log::Error("Please define the RectTransform for the Center viewport of the scrollable area");
    if (_arrayOfElements.empty()) FillElements();
}

void UIMagnifyScroller::Start() {
    // A second try, for children that were added to the panel after Awake.
    if (_arrayOfElements.empty()) FillElements();
    elementLength = static_cast<int>(_arrayOfElements.size());
    distance.assign(_arrayOfElements.size(), 0);
    distReposition.assign(_arrayOfElements.size(), 0);
    // Makes the first glide head for the start element; otherwise the first Step would replace it
    // with whichever element is nearest.
    isButtonScroll = true;
    // Judged by the first element alone: if it carries a CharacterButton, the whole carousel is
    // taken to hold guns.
    _selectsGuns = elementLength > 0 && _arrayOfElements.front().Get() &&
                   _arrayOfElements.front()->GetComponent<Keelwork::GameStructure::Characters::Components::CharacterButton>();
    currentElementNum = StartElement(Engine::SceneManager::ActiveScene().buildIndex);
}

void UIMagnifyScroller::FillElements() {
    Engine::RectTransform* panel = _scrollingPanel.Get();
    if (!panel) return;
    // Child order becomes element order, and on the gun screen element 0 stands for gun 1.
    for (Engine::GameObject* child : panel->GetGameObject().Children()) _arrayOfElements.emplace_back(child);
}

int UIMagnifyScroller::StartElement(int buildIndex) {
    GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsInitialised()) return 0;
    auto* world = manager->Worlds().Selected();
    if (buildIndex == kThemeMenuBuildIndex) {
        if (!world) return 0;
        const int worlds = static_cast<int>(manager->Worlds().Items().size());
        // World numbers start at 1 and elements at 0, so world 3 starts on element 2. A number one
        // past the last world starts on the first element.
        return world->Number() == worlds + 1 ? 0 : world->Number() - 1;
    }
    if (buildIndex < kFirstLevelMenuBuildIndex || buildIndex > kLastLevelMenuBuildIndex) return 0;
    auto* level = manager->Levels().Selected();
    const auto& ranges = manager->WorldLevelNumbers;
    if (!world || !level || world->Number() < 1 || world->Number() > static_cast<int>(ranges.size())) return 0;
    const int perWorld = ranges[static_cast<std::size_t>(world->Number() - 1)].Difference() + 1;
    // Level numbers run on across worlds, and earlier worlds are taken to be as long as this one.
    // With 10 levels per world, level 13 in world 2 gives 13 - 10 - 1 = 2. A level outside the
    // selected world falls back to 0.
    const int place = level->Number() - (world->Number() - 1) * perWorld - 1;
    return place >= perWorld || place < 0 ? 0 : place;
}

void UIMagnifyScroller::Update() { Step(Engine::Time::DeltaTime()); }

void UIMagnifyScroller::Step(float deltaTime) {
    if (_arrayOfElements.empty() || !_center.Get() || !_scrollingPanel.Get()) return;
    Magnify();
    ChooseNearest();
    if (!isButtonScroll) currentElementNum = minElementsNum;
    currentElementNum = std::clamp(currentElementNum, 0, elementLength - 1);
    const Engine::RectTransform* current = ElementRect(currentElementNum);
    if (!current) return;
    // Elements further right need the panel further left. With elements 200 wide at x 100, 300 and
    // 500, the targets are 200, 0 and -200.
    MoveToward(1.5f * ElementWidth(currentElementNum) - current->AnchoredPosition().x, deltaTime);
}

void UIMagnifyScroller::Magnify() {
    const float centreX = _center->GetTransform().Position().x;
    for (std::size_t i = 0; i < _arrayOfElements.size(); ++i) {
        Engine::GameObject* element = _arrayOfElements[i].Get();
        if (!element) continue;
        const float d = element->GetTransform().Position().x - centreX;
        distReposition[i] = d;
        distance[i] = std::abs(d);
        // Full size at the centre, 0.8 at 50 units away, and never below 0.7, which is reached at
        // about 86 units.
        const float scale = std::max(0.7f, 1 / (std::abs(d) / 200 + 1));
        element->GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void UIMagnifyScroller::ChooseNearest() {
    const float nearest = *std::min_element(distance.begin(), distance.end());
    for (std::size_t i = 0; i < distance.size(); ++i) {
        // Exact comparison works here because nearest was copied from this same array. On a tie
        // each nearest element is handled in turn and the last one stays chosen.
        if (distance[i] != nearest || !_arrayOfElements[i].Get()) continue;
        minElementsNum = static_cast<int>(i);
        if (auto* group = _arrayOfElements[i]->GetComponent<Engine::CanvasGroup>()) {
            group->Interactable = true;
            group->Alpha = 1;
        }
        result = minElementsNum + 1;
        if (_selectsGuns) GameManager::Instance()->Characters().SetSelected(result);
    }
}

void UIMagnifyScroller::MoveToward(float target, float deltaTime) {
    Engine::RectTransform* panel = _scrollingPanel.Get();
    Engine::Vec2 position = panel->AnchoredPosition();
    // Tested against the position before this frame's move. Within a third of an element's width
    // the button's target is as good as reached, and control passes to the nearest element.
    if (isButtonScroll && std::abs(position.x - target) < ElementWidth(0) / 3) isButtonScroll = false;
    // Covers a share of the remaining way, 0.025 of it in a frame of 1/60 second, so the glide
    // slows as it arrives. The upper bound keeps a long frame from overshooting.
    const float t = std::clamp(deltaTime * 1.5f, 0.0f, 1.0f);
    position.x += (target - position.x) * t;
    panel->SetAnchoredPosition(position);
}

void UIMagnifyScroller::ScrollNext() {
    // An empty carousel has nothing to scroll to, and the remainder below would divide by zero.
    if (elementLength == 0) return;
    isButtonScroll = true;
    currentElementNum = (currentElementNum + 1) % elementLength;
}

void UIMagnifyScroller::ScrollPrev() {
    if (elementLength == 0) return;
    isButtonScroll = true;
    // Adding the length keeps the remainder from going negative: from element 0 of 5, (0 - 1 + 5)
    // % 5 gives 4.
    currentElementNum = (currentElementNum - 1 + elementLength) % elementLength;
}

void UIMagnifyScroller::SnapToElement(int element) {
    if (Engine::RectTransform* panel = _scrollingPanel.Get())
        panel->SetAnchoredPosition({static_cast<float>(element) * ElementWidth(0), panel->AnchoredPosition().y});
}

Engine::RectTransform* UIMagnifyScroller::ElementRect(int index) const {
    if (index < 0 || index >= static_cast<int>(_arrayOfElements.size())) return nullptr;
    Engine::GameObject* element = _arrayOfElements[static_cast<std::size_t>(index)].Get();
    return element ? element->GetComponent<Engine::RectTransform>() : nullptr;
}

float UIMagnifyScroller::ElementWidth(int index) const {
    const Engine::RectTransform* rect = ElementRect(index);
    return rect ? rect->Rect().width : 0;
}
