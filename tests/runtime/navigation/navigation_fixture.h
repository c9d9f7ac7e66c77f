#pragma once
// A world with a level made of NavMeshSource boxes, for the navigation tests.

#include "platform/engine.h"
#include "platform/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class NavigationTest : public ::testing::Test {
protected:
    NavigationTest()
        : _observer(Engine::Log::AddObserver([this](Engine::LogLevel level, std::string_view text) {
              if (level == Engine::LogLevel::Warning) warnings.emplace_back(text);
          })) {}
    ~NavigationTest() override { Engine::Log::RemoveObserver(_observer); }

    bool Warned(std::string_view fragment) const {
        return std::any_of(warnings.begin(), warnings.end(),
                           [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    }

    // A box of static geometry; `position` is its centre.
    Engine::GameObject* AddBox(const std::string& name, const Engine::Vec3& position, const Engine::Vec3& size,
                               int area = Engine::NavMeshSource::WalkableArea) {
        Engine::GameObject* object = Engine::GameObject::Create(name);
        object->GetTransform().SetPosition(position);
        auto* source = object->AddComponent<Engine::NavMeshSource>();
        source->Size = size;
        source->Area = area;
        return object;
    }

    // A 40 x 40 m floor whose top is at y = 0, with a 4 x 2 x 4 m obstacle
    // at the origin: the level most tests walk on.
    void BuildFloorWithObstacle() {
        AddBox("Floor", {0, -0.5f, 0}, {40, 1, 40});
        AddBox("Obstacle", {0, 1, 0}, {4, 2, 4}, Engine::NavMeshSource::NotWalkableArea);
        ASSERT_TRUE(Engine::NavMesh::Build());
    }

    void StepSeconds(float seconds, float dt = 0.02f) {
        for (float t = 0; t < seconds; t += dt) world.Step(dt);
    }

    static int WalkableMask() { return Engine::NavMesh::AreaMask(Engine::NavMesh::GetAreaFromName("Walkable")); }

    Engine::World world;
    std::vector<std::string> warnings;

private:
    int _observer;
};
