#pragma once
// Turns a level map into the level's objects: merged floor, wall and cover
// boxes with colliders and navigation sources, crates, ramps, checkpoints
// with their triggers, spawn points, the escape zone and win volume, pick-up
// spots, props and the sun, all under one root; then the navigation mesh,
// and a check that the route can be walked start to end.

#include "combat/level_map/level_map.h"

#include "platform/engine/game_object.h"
#include "platform/engine/math.h"
#include "platform/ui/assets.h"

#include <string>

class LevelTheme;

class LevelMapBuilder {
public:
    LevelMapBuilder(const LevelMap& map, const LevelTheme& theme, float cellSize);

    // The root "Level Map" with everything the map holds; none, with the
    // fault in `error` and nothing left behind, when the route cannot be walked.
    Engine::GameObject* Build(std::string& error);

    Engine::Vec3 CellCentre(const LevelMap::Cell& cell) const;

private:
    struct Span {
        int column, row, width, height;
    };
    template <class Match>
    std::vector<Span> Merge(Match match) const;
    Engine::Vec3 SpanCentre(const Span& span, float height) const;

    Engine::GameObject* Box(Engine::GameObject* parent, const std::string& name, const Engine::Vec3& centre,
                            const Engine::Vec3& size) const;
    void Look(Engine::GameObject& box, const Engine::TextureRef& texture, const Engine::Color& color) const;
    static void Obstacle(Engine::GameObject& box);

    void BuildFloor(Engine::GameObject* root) const;
    void BuildBlocks(Engine::GameObject* root) const;
    void BuildRamps(Engine::GameObject* root) const;
    Engine::GameObject* BuildRoute(Engine::GameObject* root) const;  // the checkpoint group
    void BuildWaves(Engine::GameObject* root) const;
    void BuildZones(Engine::GameObject* root, Engine::GameObject& route) const;
    void BuildPickups(Engine::GameObject* root) const;
    void BuildProps(Engine::GameObject* root) const;
    void BuildSun(Engine::GameObject* root) const;
    bool RouteWalkable(std::string& error) const;

    const LevelMap& _map;
    const LevelTheme& _theme;
    float _cell;
};
