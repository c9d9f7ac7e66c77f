/*
 * Builds the game objects of a level from a parsed LevelMap and the looks and numbers of a
 * LevelTheme. Build makes one root and hangs floor, blocks, ramps, route, zones, props and sun
 * under it, each step reading its own symbols from the map; floor, walls, cover and zones first
 * merge neighbouring cells into rectangles. The route is made before the zones because a win
 * volume points back at it. RouteWalkable runs last, since it builds the navigation mesh from what
 * the earlier steps added, and a level whose checkpoints cannot be walked in order is destroyed
 * again.
 */
#include "combat/level_map/level_map_builder.h"

#include "combat/level_map/level_theme.h"
#include "combat/level_rules/level_logic.h"
#include "combat/level_rules/npc_escape_point.h"
#include "combat/zombies/ai.h"
#include "combat/zombies/zombie_body.h"
#include "platform/engine/objects.h"
#include "platform/kit/kit_activate_trigger.h"
#include "platform/kit/kit_npc.h"
#include "platform/kit/kit_npc_registry.h"
#include "platform/kit/kit_npc_spawner.h"
#include "platform/kit/kit_wave_manager.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "shell/display/components/motion.h"
#include "structure/colliders/volumes.h"
#include "structure/levels/level_manager.h"
#include "structure/levels/object_model/level.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace {

constexpr float kFloorThickness = 0.2f;
constexpr float kZoneHeight = 3;

// Each face of the cube mesh by its four vertex indices, with the box
// extents its texture spans (0 x, 1 y, 2 z).
struct CubeFace {
    std::array<int, 4> vertices;
    int across, up;
};
constexpr std::array<CubeFace, 6> kCubeFaces{{
    {{0, 1, 2, 3}, 0, 1},     // front
    {{6, 7, 10, 11}, 0, 1},   // back
    {{4, 5, 8, 9}, 0, 2},     // top
    {{12, 13, 14, 15}, 0, 2},  // bottom
    {{16, 17, 18, 19}, 2, 1},  // left
    {{20, 21, 22, 23}, 2, 1},  // right
}};

// Repeats the texture every `tile` metres on each face, so a long wall shows
// bricks of one size rather than one stretched picture.
void TileTexture(Engine::MeshRenderer& renderer, const Engine::Vec3& size, float tile) {
    Engine::Mesh& mesh = renderer.GetMesh();
    std::vector<Engine::Vec2> uv = mesh.Uv();
    // The index table fits only a mesh with the cube's 24 vertices, four to a face. Other meshes
    // keep their texture as it is, and so does a tile size of 0, which would divide by zero.
    if (uv.size() != 24 || tile <= 0) return;
    for (const CubeFace& face : kCubeFaces)
        for (int index : face.vertices) {
            // A wall 12 m long with a tile of 3 m has this coordinate multiplied by 4. The extent
            // depends on the face: front and back take the box's x here, left and right its z.
            uv[static_cast<std::size_t>(index)].x *= size[face.across] / tile;
            uv[static_cast<std::size_t>(index)].y *= size[face.up] / tile;
        }
    mesh.SetUv(std::move(uv));
}

Engine::MeshRenderer& Shape(Engine::GameObject& object, Engine::PrimitiveShape shape, const Engine::Color& color) {
    auto* renderer = object.AddComponent<Engine::MeshRenderer>();
    renderer->Shape = shape;
    renderer->Color = color;
    return *renderer;
}

// The position is in world space and the scale is local. The objects passed as parents keep scale
// 1, so the scale given here is also the size in metres; under a stretched parent it would be
// stretched again.
Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, const Engine::Vec3& position,
                          const Engine::Vec3& scale = {1, 1, 1}) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetParent(parent);
    object->SetLayer(Engine::Layers::WorldCollision);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetLocalScale(scale);
    return object;
}

Engine::BoxCollider& Trigger(Engine::GameObject& object) {
    auto* collider = object.AddComponent<Engine::BoxCollider>();
    collider->IsTrigger = true;
    return *collider;
}

// The running pace of this level's zombies (m/s), from the level's
// "ZombieSpeed"; none keeps the zombie's own.
std::optional<float> LevelZombieSpeed() {
    auto* level = Keelwork::GameStructure::Levels::LevelManager::Level();
    const auto* speed = level ? level->GetVariables().GetFloat("ZombieSpeed") : nullptr;
    if (!speed) return std::nullopt;
    // Written as a negated range so that a value that is not a number is refused too. Both ends, 0
    // and 20, are outside it.
    if (!(speed->Value > 0 && speed->Value < 20)) {
        Engine::Log::Warning("Level {}: ZombieSpeed {} is not a pace in m/s (0..20); the zombies keep theirs", level->Number(),
                             speed->Value);
        return std::nullopt;
    }
    return speed->Value;
}

}  // namespace

LevelMapBuilder::LevelMapBuilder(const LevelMap& map, const LevelTheme& theme, float cellSize)
    : _map(map), _theme(theme), _cell(cellSize) {}

// Puts the middle of the map at the origin, with row 0 at the +z end. With 10 columns, 6 rows and
// cells of 4 m, column 0 of row 0 gets x = (0.5 - 5) * 4 = -18 and z = (3 - 0.5) * 4 = 10.
Engine::Vec3 LevelMapBuilder::CellCentre(const LevelMap::Cell& cell) const {
    return {(static_cast<float>(cell.column) + 0.5f - static_cast<float>(_map.Columns()) / 2) * _cell, 0,
            (static_cast<float>(_map.Rows()) / 2 - static_cast<float>(cell.row) - 0.5f) * _cell};
}

// Greedy rectangles of matching cells: a run along a row, grown down over
// the rows below that match along the whole run.
template <class Match>
std::vector<LevelMapBuilder::Span> LevelMapBuilder::Merge(Match match) const {
    // Marks the cells already given to a rectangle. Each matching cell ends up in exactly one
    // span, so the boxes made from them do not overlap.
    std::vector<bool> used(static_cast<std::size_t>(_map.Columns() * _map.Rows()), false);
    auto free = [&](int column, int row) {
        return match(_map.At(column, row)) && !used[static_cast<std::size_t>(row * _map.Columns() + column)];
    };
    std::vector<Span> spans;
    for (int row = 0; row < _map.Rows(); ++row)
        for (int column = 0; column < _map.Columns(); ++column) {
            if (!free(column, row)) continue;
            int width = 1;
            while (column + width < _map.Columns() && free(column + width, row)) ++width;
            // The width is fixed before the height grows, and a row joins only if the whole run is
            // free in it. A row ### above a row #.. gives one span 3 wide and 1 high, then another
            // of 1 by 1 below its left end.
            int height = 1;
            auto rowFree = [&](int r) {
                for (int c = column; c < column + width; ++c)
                    if (!free(c, r)) return false;
                return true;
            };
            while (row + height < _map.Rows() && rowFree(row + height)) ++height;
            for (int r = row; r < row + height; ++r)
                for (int c = column; c < column + width; ++c) used[static_cast<std::size_t>(r * _map.Columns() + c)] = true;
            spans.push_back({column, row, width, height});
        }
    return spans;
}

// Moves from the first cell's centre by half of the remaining cells: a span 3 wide with cells of 4
// m shifts x by (3 - 1) * 4 / 2 = 4, onto the middle cell. z falls because later rows lie further
// south. y is half of `height`, so a box that high stands on the floor.
Engine::Vec3 LevelMapBuilder::SpanCentre(const Span& span, float height) const {
    const Engine::Vec3 first = CellCentre({span.column, span.row});
    return {first.x + (static_cast<float>(span.width) - 1) * _cell / 2, height / 2,
            first.z - (static_cast<float>(span.height) - 1) * _cell / 2};
}

// The size goes in as the object's scale, so the collider and the cube that Look draws stretch
// together.
Engine::GameObject* LevelMapBuilder::Box(Engine::GameObject* parent, const std::string& name, const Engine::Vec3& centre,
                                         const Engine::Vec3& size) const {
    Engine::GameObject* box = Child(parent, name, centre, size);
    box->AddComponent<Engine::BoxCollider>();
    return box;
}

// Reads the size in metres back from the local scale, so the box must have its final size before
// this is called.
void LevelMapBuilder::Look(Engine::GameObject& box, const Engine::TextureRef& texture, const Engine::Color& color) const {
    Engine::MeshRenderer& renderer = Shape(box, Engine::PrimitiveShape::Cube, color);
    renderer.Texture = texture;
    TileTexture(renderer, box.GetTransform().LocalScale(), _theme.TextureSize);
}

// Zombies walk round it rather than over it.
void LevelMapBuilder::Obstacle(Engine::GameObject& box) {
    box.AddComponent<Engine::NavMeshSource>()->Area = Engine::NavMeshSource::NotWalkableArea;
}

Engine::GameObject* LevelMapBuilder::Build(std::string& error) {
    Engine::GameObject* root = Engine::GameObject::Create("Level Map");
    BuildFloor(root);
    BuildBlocks(root);
    BuildRamps(root);
    Engine::GameObject* route = BuildRoute(root);
    BuildZones(root, *route);
    BuildProps(root);
    BuildSun(root);
    // The caller gets either a whole level or nullptr with `error` set.
    if (!RouteWalkable(error)) {
        Engine::Destroy(root);
        return nullptr;
    }
    return root;
}

void LevelMapBuilder::BuildFloor(Engine::GameObject* root) const {
    Engine::GameObject* floor = Child(root, "Floor", {0, 0, 0});
    // Cells under walls, crates and ramps count as floor too, so different symbols side by side
    // join into one slab.
    for (const Span& span : Merge([](char c) { return c != ' '; })) {
        Engine::Vec3 centre = SpanCentre(span, 0);
        // Lowered by half the slab's thickness, which puts its top at y = 0, the height CellCentre
        // returns.
        centre.y = -kFloorThickness / 2;
        Engine::GameObject* slab = Box(floor, "Slab", centre,
                                       {static_cast<float>(span.width) * _cell, kFloorThickness, static_cast<float>(span.height) * _cell});
        Look(*slab, _theme.FloorTexture, _theme.FloorColor);
        slab->AddComponent<Engine::NavMeshSource>();
    }
}

void LevelMapBuilder::BuildBlocks(Engine::GameObject* root) const {
    struct Block {
        char symbol;
        const char* name;
        float height;
        const Engine::TextureRef& texture;
        const Engine::Color& color;
    };
    const Block blocks[] = {
        {'#', "Wall", _theme.WallHeight, _theme.WallTexture, _theme.WallColor},
        {'=', "Cover", _theme.CoverHeight, _theme.CoverTexture, _theme.CoverColor},
    };
    for (const Block& block : blocks) {
        Engine::GameObject* group = Child(root, fmt::format("{}s", block.name), {0, 0, 0});
        for (const Span& span : Merge([&](char c) { return c == block.symbol; })) {
            Engine::GameObject* box = Box(group, block.name, SpanCentre(span, block.height),
                                          {static_cast<float>(span.width) * _cell, block.height, static_cast<float>(span.height) * _cell});
            Look(*box, block.texture, block.color);
            Obstacle(*box);
        }
    }
    // Crates stand one to a cell, a little smaller, so they read as crates.
    Engine::GameObject* crates = Child(root, "Crates", {0, 0, 0});
    // With cells of 4 m a crate is 2.8 m wide, which leaves 0.6 m on each side, so crates in
    // neighbouring cells stand 1.2 m apart. This is why they are placed cell by cell and not
    // merged like walls.
    const float side = _cell * 0.7f;
    for (const LevelMap::Cell& cell : _map.CellsOf('C')) {
        Engine::Vec3 centre = CellCentre(cell);
        centre.y = _theme.CrateHeight / 2;
        Engine::GameObject* crate = Box(crates, "Crate", centre, {side, _theme.CrateHeight, side});
        Look(*crate, _theme.CrateTexture, {1, 1, 1, 1});
        Obstacle(*crate);
    }
}

// A slope up to crate height across one cell, tilted towards the way it rises.
void LevelMapBuilder::BuildRamps(Engine::GameObject* root) const {
    Engine::GameObject* ramps = Child(root, "Ramps", {0, 0, 0});
    struct Rise {
        char symbol;
        float yaw;
    };
    // The yaw turns the ramp's +z end to the side that rises: 0 is north, the way to row 0, and 90
    // is east, the way of growing columns.
    constexpr Rise kRises[] = {{'^', 0}, {'>', 90}, {'v', 180}, {'<', 270}};
    const float rise = _theme.CrateHeight;
    // The slope is the long side of a right triangle: a cell of 4 m and a rise of 3 m give a
    // length of 5 m and a pitch of about -36.9 degrees. The minus sign lifts the forward end, and
    // the factor turns radians into degrees.
    const float length = std::sqrt(_cell * _cell + rise * rise);
    const float pitch = -std::atan2(rise, _cell) * 57.29578f;
    for (const Rise& way : kRises)
        for (const LevelMap::Cell& cell : _map.CellsOf(way.symbol)) {
            Engine::Vec3 centre = CellCentre(cell);
            // The box tilts about its middle, so the middle sits at half the rise; the low end
            // then meets the floor and the high end the crate height.
            centre.y = rise / 2;
            Engine::GameObject* ramp = Box(ramps, "Ramp", centre, {_cell, 0.15f, length});
            ramp->GetTransform().SetRotation(Engine::Math::FromEuler({pitch, way.yaw, 0}));
            Look(*ramp, _theme.CoverTexture, _theme.CoverColor);
        }
}

Engine::GameObject* LevelMapBuilder::BuildRoute(Engine::GameObject* root) const {
    Engine::GameObject* route = Child(root, "Checkpoints", {0, 0, 0});
    for (std::size_t i = 0; i < _map.Checkpoints().size(); ++i) {
        Engine::GameObject* checkpoint = Child(route, fmt::format("Checkpoint{}", i + 1), CellCentre(_map.Checkpoints()[i]));
        Engine::BoxCollider& zone = Trigger(*checkpoint);
        zone.Size = {_cell, kZoneHeight, _cell};
        // The checkpoint itself lies on the floor, so the volume is lifted by half its height to
        // stand on it and not sink halfway in.
        zone.Center = {0, kZoneHeight / 2, 0};
        checkpoint->AddComponent<Kit::KitActivateTrigger>();
        // A pale beam that shows where to go from afar.
        Engine::GameObject* beam = Child(checkpoint, "Beam", CellCentre(_map.Checkpoints()[i]) + Engine::Vec3{0, 4, 0},
                                         {_cell * 0.3f, 4, _cell * 0.3f});
        Shape(*beam, Engine::PrimitiveShape::Cylinder, {1, 0.92f, 0.4f, 0.35f}).Unlit = true;
    }
    // The route's rules sit on the group, the checkpoints in route order.
    auto* logic = route->AddComponent<LevelLogic>();
    // The beams hang under their checkpoints and not under the route, so the children here are the
    // checkpoints alone. Anything else put directly under the route before this loop would become
    // a waypoint.
    for (Engine::GameObject* checkpoint : route->Children()) logic->PlayerWaypoints.emplace_back(checkpoint);
    logic->texture.SetPath("Sandbox/Arrow");
    logic->WaypointCheck.SetPath("Sounds/Pickup");
    BuildWaves(root);
    return route;
}

// The zombies: a registry, and one wave manager sending the theme's zombie
// types from the map's spawn points (the level rules size its waves).
void LevelMapBuilder::BuildWaves(Engine::GameObject* root) const {
    Child(root, Kit::KitNpcRegistry::ObjectName, {0, 0, 0})->AddComponent<Kit::KitNpcRegistry>();
    Engine::GameObject* spawns = Child(root, "Spawn Points", {0, 0, 0});
    spawns->SetActive(false);  // settings first, as a scene file makes them
    spawns->AddComponent<Kit::KitNpcSpawner>()->huntPlayer = true;
    auto* waves = spawns->AddComponent<Kit::KitWaveManager>();
    // The level opens on its threat: the first zombie comes at once, from
    // the spawn point the player starts facing when one is in sight; the
    // rest of the wave follows after the warm-up.
    const std::optional<LevelMap::Cell> opening = _map.OpeningSpawn();
    for (const LevelMap::Cell& cell : _map.CellsOf('S')) {
        Engine::GameObject* point = Child(spawns, "SpawnPoint", CellCentre(cell));
        waves->spawnPoints.emplace_back(point);
        // The opening spawn is known only as a cell, so it is matched by column and row to find
        // its object. With no spawn in sight, openingPoint is not set here.
        if (opening && opening->column == cell.column && opening->row == cell.row) waves->openingPoint = point;
    }
    const std::optional<float> speed = LevelZombieSpeed();
    for (const auto& type : _theme.ZombieTypes) {
        if (!type.Get()) continue;
        ZombieBody::MakeSkins(*type.Get());
        // Without a pace for the level the theme's own type goes in directly. With one, a copy is
        // changed instead, so the theme's object keeps its runSpeed.
        if (!speed) {
            waves->npcTypes.emplace_back(type.Get());
            continue;
        }
        // A hidden copy at the level's pace, which the waves copy in turn
        // (made under the inactive group, so it never wakes).
        Engine::GameObject* original = Engine::Instantiate(*type.Get(), spawns);
        original->SetName(type.Get()->Name());
        // The group is switched on at the end, and that would wake this copy as well if it were
        // not switched off itself.
        original->SetActive(false);
        if (auto* ai = original->GetComponent<AI>()) ai->runSpeed = *speed;
        waves->npcTypes.emplace_back(original);
    }
    // Counted after the loop, because empty theme entries are skipped and each wave's two lists
    // need one number per type really added. Three types give two lists of three zeros in each
    // wave. A negative wave count gives no waves.
    const std::size_t types = waves->npcTypes.size();
    waves->waves.resize(static_cast<std::size_t>(std::max(_theme.Waves, 0)),
                        Kit::KitWave{std::vector<int>(types, 0), std::vector<int>(types, 0)});
    // Comes last, so that the spawner and the wave manager wake with their points, types and waves
    // in place.
    spawns->SetActive(true);
}

void LevelMapBuilder::BuildZones(Engine::GameObject* root, Engine::GameObject& route) const {
    struct Zone {
        char symbol;
        const char* name;
        Engine::Color color;
    };
    constexpr Zone kZones[] = {{'E', "EscapeZone", {0.8f, 0.1f, 0.1f, 0.3f}}, {'W', "WinVolume", {0.2f, 0.9f, 0.3f, 0.3f}}};
    for (const Zone& kind : kZones)
        for (const Span& span : Merge([&](char c) { return c == kind.symbol; })) {
            Engine::GameObject* zone = Child(root, kind.name, SpanCentre(span, 0));
            Engine::BoxCollider& volume = Trigger(*zone);
            // The zone object keeps scale 1, so this size is in metres. The visible mark is a
            // separate child for that reason: its flat scale would squash the volume if both were
            // one object.
            volume.Size = {static_cast<float>(span.width) * _cell, kZoneHeight, static_cast<float>(span.height) * _cell};
            volume.Center = {0, kZoneHeight / 2, 0};
            // The plate is 2 cm thick with its centre 2 cm up, so it lies from 1 to 3 cm above the
            // floor and does not share a surface with it.
            Engine::GameObject* mark = Child(zone, "Mark", zone->GetTransform().Position() + Engine::Vec3{0, 0.02f, 0},
                                             {volume.Size.x, 0.02f, volume.Size.z});
            Shape(*mark, Engine::PrimitiveShape::Cube, kind.color).Unlit = true;
            if (kind.symbol == 'W') {
                zone->AddComponent<Keelwork::GameStructure::Colliders::WinLevelCollider>();
                // The win also runs the route's clean-up: waves stop, zombies go.
                auto* cleanUp = zone->AddComponent<Kit::KitActivateTrigger>();
                cleanUp->operation = "GameWon";
                cleanUp->target = &route;
            }
            // The limit is set on each merged rectangle, so two escape zones that do not touch get
            // a full EscapeLimit each.
            if (kind.symbol == 'E') zone->AddComponent<NPCEscapePoint>()->NPCMaxCount = _theme.EscapeLimit;
        }
    BuildPickups(root);
}

// Pick-ups float and turn where they lie, each its own trigger volume.
void LevelMapBuilder::BuildPickups(Engine::GameObject* root) const {
    using namespace Keelwork::GameStructure::Colliders;
    Engine::GameObject* pickups = Child(root, "Pickups", {0, 0, 0});
    // Makes what the pick-ups have in common and returns the outer object; the caller then adds
    // the component that decides what is given.
    auto place = [&](const LevelMap::Cell& cell, const char* name, Engine::PrimitiveShape shape, const Engine::Color& color,
                     const Engine::Vec3& size) -> Engine::GameObject& {
        Engine::GameObject* pickup = Child(pickups, name, CellCentre(cell) + Engine::Vec3{0, 0.9f, 0});
        Engine::BoxCollider& zone = Trigger(*pickup);
        // The object floats 0.9 m up and the volume is 2 m high, so it reaches from just below the
        // floor to 1.9 m and can be walked into.
        zone.Size = {1.5f, 2, 1.5f};
        // The spin goes on this child, so the shape turns while the trigger volume around it stays
        // still.
        Engine::GameObject* look = Child(pickup, "Look", pickup->GetTransform().Position(), size);
        Shape(*look, shape, color).Unlit = true;
        auto* spin = look->AddComponent<Keelwork::Display::Components::FixedRotation>();
        spin->YAngle = 90;
        return *pickup;
    };
    for (const LevelMap::Cell& cell : _map.CellsOf('$')) {
        auto* coins = place(cell, "Coins", Engine::PrimitiveShape::Cylinder, {1, 0.8f, 0.15f, 1}, {0.6f, 0.06f, 0.6f})
                          .AddComponent<CoinCollider>();
        coins->CoinChange = 10;
        // Switching off the whole object takes the turning shape, its child, away together with
        // the trigger.
        coins->SetDisableAfterUse(GenericCollider::DisableAfterUseType::GameObject);
    }
    for (const LevelMap::Cell& cell : _map.CellsOf('+'))
        place(cell, "Health", Engine::PrimitiveShape::Cube, {0.9f, 0.15f, 0.15f, 1}, {0.5f, 0.5f, 0.5f})
            .AddComponent<HealthCollider>()->HealthChange = 0.35f;
    for (const LevelMap::Cell& cell : _map.CellsOf('a'))
        place(cell, "Ammunition", Engine::PrimitiveShape::Cube, {0.35f, 0.45f, 0.2f, 1}, {0.6f, 0.35f, 0.35f})
            .AddComponent<AmmoPick>()->NoOfClips = 2;
    // Stars are numbered from 1 in the order CellsOf finds them, row by row from the north and
    // from west to east, so moving one on the map can renumber others.
    int star = 0;
    for (const LevelMap::Cell& cell : _map.CellsOf('*')) {
        auto* collider = place(cell, "Star", Engine::PrimitiveShape::Sphere, {1, 0.95f, 0.4f, 1}, {0.5f, 0.5f, 0.5f})
                             .AddComponent<StarCollider>();
        collider->StarNumber = ++star;
        collider->SetDisableAfterUse(GenericCollider::DisableAfterUseType::GameObject);
    }
}

void LevelMapBuilder::BuildProps(Engine::GameObject* root) const {
    Engine::GameObject* props = Child(root, "Props", {0, 0, 0});
    for (const LevelMap::Cell& cell : _map.CellsOf('L')) {
        const Engine::Vec3 at = CellCentre(cell);
        Engine::GameObject* pole = Box(props, "Lamp", at + Engine::Vec3{0, 2, 0}, {0.15f, 4, 0.15f});
        Shape(*pole, Engine::PrimitiveShape::Cylinder, {0.2f, 0.2f, 0.22f, 1});
        // Made with Child and not Box, so the bulb is seen but gets no collider; the pole has one.
        Engine::GameObject* bulb = Child(props, "Bulb", at + Engine::Vec3{0, 4.1f, 0}, {0.5f, 0.35f, 0.5f});
        Shape(*bulb, Engine::PrimitiveShape::Sphere, _theme.LampColor).Unlit = true;
    }
    int car = 0;
    for (const LevelMap::Cell& cell : _map.CellsOf('K')) {
        // Cars take the theme's colours in turn: with three colours the fourth car has the first
        // again. An empty list is caught beforehand, since a remainder by 0 is undefined, and its
        // cars are grey.
        const Engine::Color paint = _theme.CarColors.empty() ? Engine::Color{0.5f, 0.5f, 0.5f, 1}
                                                             : _theme.CarColors[static_cast<std::size_t>(car++) % _theme.CarColors.size()];
        const Engine::Vec3 at = CellCentre(cell);
        Engine::GameObject* body = Box(props, "Car", at + Engine::Vec3{0, 0.55f, 0}, {_cell * 0.9f, 0.9f, _cell * 0.45f});
        Shape(*body, Engine::PrimitiveShape::Cube, paint);
        Obstacle(*body);
        // The body reaches from 0.1 m to 1.0 m and the cabin from 1.0 m to 1.6 m, so it rests on
        // the roof. It hangs under Props because the body's scale would stretch it.
        Engine::GameObject* cabin = Child(props, "Cabin", at + Engine::Vec3{0, 1.3f, 0}, {_cell * 0.5f, 0.6f, _cell * 0.4f});
        Shape(*cabin, Engine::PrimitiveShape::Cube, {0.15f, 0.18f, 0.2f, 1});
    }
    for (const LevelMap::Cell& cell : _map.CellsOf('B')) {
        Engine::GameObject* barrel = Box(props, "Barrel", CellCentre(cell) + Engine::Vec3{0, 0.6f, 0}, {0.7f, 0.6f, 0.7f});
        Shape(*barrel, Engine::PrimitiveShape::Cylinder, _theme.BarrelColor);
        Obstacle(*barrel);
    }
}

void LevelMapBuilder::BuildSun(Engine::GameObject* root) const {
    Engine::GameObject* sun = Child(root, "Sun", {0, 10, 0});
    sun->GetTransform().SetRotation(Engine::Math::FromEuler(_theme.SunRotation));
    auto* light = sun->AddComponent<Engine::Light>();
    light->Color = _theme.SunColor;
    light->Intensity = _theme.SunIntensity;
}

bool LevelMapBuilder::RouteWalkable(std::string& error) const {
    if (!Engine::NavMesh::Build()) {
        error = fmt::format("{}: no navigation mesh could be built from the map", _map.File());
        return false;
    }
    const int walkable = Engine::NavMesh::AreaMask(Engine::NavMesh::GetAreaFromName("Walkable"));
    LevelMap::Cell from = _map.Start();
    for (const LevelMap::Cell& checkpoint : _map.Checkpoints()) {
        Engine::NavMeshPath path;
        // A path can be found and still end short of its goal, so the status must be Complete as
        // well.
        if (!Engine::NavMesh::CalculatePath(CellCentre(from), CellCentre(checkpoint), walkable, path) ||
            path.status != Engine::NavMeshPathStatus::Complete) {
            error = fmt::format("{}: this checkpoint cannot be reached from {}", _map.Where(checkpoint), _map.Where(from));
            return false;
        }
        // Each leg starts where the last one ended, from the start to 1 and then from 1 to 2, so
        // the message names the very leg that is broken.
        from = checkpoint;
    }
    return true;
}
