#pragma once
// Builds small UI trees for the UI tests: a 1280 × 720 overlay canvas and
// elements placed by their bottom-left corner in canvas units.

#include "platform/engine.h"
#include "platform/input.h"
#include "platform/ui.h"

#include <gtest/gtest.h>

namespace UiTest {

using namespace Engine;

class UiFixture : public ::testing::Test {
protected:
    GameObject* MakeCanvas(const char* name = "Canvas", int sortingOrder = 0) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        object->AddComponent<Canvas>()->SortingOrder = sortingOrder;
        return object;
    }

    // An element whose rectangle starts at (x, y) from the parent's bottom left.
    GameObject* MakeElement(const char* name, GameObject* parent, Rect rect) {
        GameObject* object = GameObject::Create(name);
        object->SetParent(parent, false);
        auto* transform = object->AddComponent<RectTransform>();
        transform->SetAnchorMin({0, 0});
        transform->SetAnchorMax({0, 0});
        transform->SetPivot({0, 0});
        transform->SetSizeDelta(rect.Size());
        transform->SetAnchoredPosition(rect.Position());
        return object;
    }

    GameObject* MakeImage(const char* name, GameObject* parent, Rect rect) {
        GameObject* object = MakeElement(name, parent, rect);
        object->AddComponent<Image>();
        return object;
    }

    // An image with a button that counts its clicks.
    Button* MakeButton(const char* name, GameObject* parent, Rect rect, int* clicks) {
        Button* button = MakeImage(name, parent, rect)->AddComponent<Button>();
        button->OnClick.AddListener([clicks] { ++*clicks; });
        return button;
    }

    // A tap fed through input, as the desktop app or the simulator's "tap" does.
    void Tap(Vec2 point) {
        Input::FeedMouseMove(point.x, point.y);
        Input::FeedMouseButton(0, true);
        Input::FeedMouseButton(0, false);
        world.Step(0.02f);
    }

    World world;
};

inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace UiTest
