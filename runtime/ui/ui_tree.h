#pragma once
// The UI's cached view of one root canvas: its active objects in draw order
// (parents before children, siblings in order) with their UI components
// found once, so each pass of a frame walks a flat list without component
// look-ups or allocations.
//
// The list is made again only when the tree's shape changes: an object
// added, removed, moved, activated or deactivated, a component added,
// removed, enabled or disabled, or a graphic or group changing whether it
// takes the pointer. Each frame Matches() compares the live tree with
// stamps kept from the last build, which only reads pointers and flags.

#include "platform/engine/game_object.h"
#include "platform/geometry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <array>
#include <cstdint>
#include <optional>
#include <typeinfo>
#include <vector>

namespace Engine {

struct UiGraphicEntry {
    Graphic* graphic;
    const Image* image;  // the graphic as an image, or none
    const Text* text;    // the graphic as a text, or none
};

// A range of a tree's pool of components.
struct UiRange {
    std::uint32_t first = 0, count = 0;
};

struct UiTreeNode {
    GameObject* object = nullptr;
    int parent = -1;  // index in the list; -1 for the root canvas
    RectTransform* rect = nullptr;
    RectMask2D* mask = nullptr;
    UiRange groups, layouts, graphics, shadows;

    // Kept by the passes.
    GroupState group;          // canvas groups at and above the object
    std::optional<Rect> clip;  // screen rectangle of the masks at and above it
    Mat4 toCanvas{1};          // object space → the root canvas's parent space
    Rect localRect;            // the RectTransform's rectangle, when it has one
    Vec3 localPosition{0};     // the Transform when the layout last ran
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
};

class UiTree {
public:
    Canvas& Root() const { return *_root; }
    void SetRoot(Canvas& root) { _root = &root; }
    const std::vector<UiTreeNode>& Nodes() const { return _nodes; }
    std::vector<UiTreeNode>& Nodes() { return _nodes; }
    CanvasGroup* Group(std::uint32_t i) const { return _groups[i]; }
    LayoutGroup* Layout(std::uint32_t i) const { return _layouts[i]; }
    const UiGraphicEntry& GraphicAt(std::uint32_t i) const { return _graphics[i]; }
    Shadow* ShadowAt(std::uint32_t i) const { return _shadows[i]; }

    // Whether the live tree still has the shape of the last Build.
    bool Matches() const;
    // Finds the objects and their components again.
    void Build();
    // Group states from the canvas groups' current settings, top down.
    void UpdateGroups();

    // What the layout last ran with, so a refresh can tell nothing changed.
    float laidOutScale = 0;
    RenderMode laidOutMode = RenderMode::ScreenSpaceOverlay;
    int laidOutRank = -1, laidOutOrder = 0;

private:
    // What one object or component looked like at the last build.
    struct Stamp {
        const void* who = nullptr;
        const std::type_info* type = nullptr;  // components only
        const Component* component = nullptr;
        const Graphic* graphic = nullptr;
        const CanvasGroup* group = nullptr;
        std::uint64_t state = 0;
    };

    void Visit(GameObject& object, int parent);
    void AddComponents(GameObject& object, UiTreeNode& node);
    bool MatchesFrom(const GameObject& object, std::size_t& at) const;
    static std::uint64_t ObjectState(const GameObject& object, bool descends);
    static std::uint64_t ComponentState(const Stamp& stamp);

    Canvas* _root = nullptr;
    std::vector<UiTreeNode> _nodes;
    std::vector<Stamp> _stamps;
    std::vector<CanvasGroup*> _groups;
    std::vector<LayoutGroup*> _layouts;
    std::vector<UiGraphicEntry> _graphics;
    std::vector<Shadow*> _shadows;
};

}  // namespace Engine
