/*
 * Turns the scene's canvases into sorted, laid-out trees that drawing and pointer hits read.
 * Refresh drives it in a fixed order: all trees are rebuilt if one changed shape, then sorted,
 * scaled, laid out where needed and given their canvas group states. Scaling comes before the
 * layout test because that test compares scale factors. Each tree remembers the inputs of its own
 * last layout, the system remembers the shared ones, and _generation rises with each rebuild,
 * layout or change of order.
 */
#include "runtime/ui/ui_system.h"

#include "platform/camera.h"
#include "platform/engine/game_object.h"
#include "platform/log.h"
#include "runtime/input/input_system.h"
#include "runtime/ui/canvas_space.h"
#include "runtime/ui/ui_draw_items.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Engine {
namespace {

// Overlay canvases draw above camera and world canvases.
int KindRank(const Canvas& canvas) { return canvas.RenderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0; }

void ApplyScaler(Canvas& canvas) {
    if (auto* scaler = canvas.GetComponent<CanvasScaler>(); scaler && scaler->Enabled() && canvas.IsScreenSpace())
        canvas.ScaleFactor = scaler->ComputeScaleFactor();
    // Written as a negation so that NaN, which is not greater than 0, also falls back to 1.
    // RebuildTrees counts on a positive factor here, since it marks a tree as not laid out with 0.
    if (!(canvas.ScaleFactor > 0)) {
        Log::Warning("Canvas '{}': scale factor {} is not positive; using 1", canvas.Name(), canvas.ScaleFactor);
        canvas.ScaleFactor = 1;
    }
}

Mat4 LocalMatrix(const Transform& transform) {
    // Scale acts first, then rotation, then translation: with no rotation, scale 2 and position 5
    // along x, a point at x = 1 lands at 2 * 1 + 5 = 7.
    Mat4 m = glm::translate(Mat4(1), transform.LocalPosition()) * glm::mat4_cast(transform.LocalRotation());
    return glm::scale(m, transform.LocalScale());
}

// Compares exactly with what PlaceNodes saved after SyncNodes had run, so the layout's own writes
// to a Transform do not count as a move.
bool Moved(const UiTreeNode& node) {
    const Transform& transform = node.object->GetTransform();
    return transform.LocalPosition() != node.localPosition || transform.LocalRotation() != node.localRotation ||
           transform.LocalScale() != node.localScale;
}

// Positions synced and layout groups applied, parents first.
void SyncNodes(UiTree& tree) {
    // A parent's layout groups run before its children are reached, so anything a group sets on a
    // child is there when that child syncs.
    for (UiTreeNode& node : tree.Nodes()) {
        if (node.rect) node.rect->SyncTransform();
        for (std::uint32_t i = 0; i < node.layouts.count; ++i)
            if (LayoutGroup* group = tree.Layout(node.layouts.first + i); group->Enabled()) group->ApplyLayout();
    }
}

// What the passes of the frame read instead of walking up the parents.
void PlaceNodes(UiTree& tree) {
    auto& nodes = tree.Nodes();
    for (UiTreeNode& node : nodes) {
        const Transform& transform = node.object->GetTransform();
        node.localPosition = transform.LocalPosition();
        node.localRotation = transform.LocalRotation();
        node.localScale = transform.LocalScale();
        const UiTreeNode* parent = node.parent >= 0 ? &nodes[static_cast<std::size_t>(node.parent)] : nullptr;
        node.toCanvas = parent ? parent->toCanvas * LocalMatrix(transform) : CanvasSpace::ObjectToCanvasSpace(*node.object);
        node.localRect = node.rect ? node.rect->Rect() : Rect{};
        node.clip = parent ? parent->clip : std::nullopt;
        if (node.mask && node.mask->Enabled() && node.rect) node.clip = CanvasSpace::Intersect(node.clip, node.rect->ScreenRect());
    }
}

}  // namespace

// Input must be read before the UI handles the pointer, so it is made first.
UiSystem::UiSystem() { World::Current().Get<InputSystem>(); }

UiSystem& UiSystem::Current() { return World::Current().Get<UiSystem>(); }

void UiSystem::BeginFrame() { _pointer.Process(); }

void UiSystem::AddCanvas(Canvas& canvas) {
    // Insertion keeps creation order: with indexes 2, 5 and 9 in the list, a canvas of index 7
    // goes in before 9. A canvas already listed is found at its own place and not added twice.
    auto at = std::lower_bound(_canvases.begin(), _canvases.end(), &canvas,
                               [](const Canvas* a, const Canvas* b) { return a->CreationIndex() < b->CreationIndex(); });
    if (at == _canvases.end() || *at != &canvas) _canvases.insert(at, &canvas);
    _canvasesChanged = true;
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(_canvases, &canvas);
    _canvasesChanged = true;
}

bool UiSystem::TreesMatch() const {
    // The flag is tested first because the trees hold plain pointers to their root canvases, and
    // after RemoveCanvas one of those may no longer be valid to follow.
    return !_canvasesChanged && std::all_of(_trees.begin(), _trees.end(), [](const UiTree& tree) { return tree.Matches(); });
}

// A canvas moved under another, or out from under one, changes some tree's
// shape, so the roots are only looked for again when a tree no longer matches.
void UiSystem::RebuildTrees() {
    std::size_t count = 0;
    for (Canvas* canvas : _canvases) {
        if (!canvas->IsRootCanvas()) continue;
        if (count == _trees.size()) _trees.emplace_back();
        _trees[count].SetRoot(*canvas);
        _trees[count].laidOutScale = 0;
        _trees[count].laidOutRank = -1;  // sorted again
        _trees[count++].Build();
    }
    _trees.resize(count);
    _canvasesChanged = false;
    ++_generation;
}

// By kind, then sorting order; creation order breaks ties.
void UiSystem::SortTrees() {
    bool keysChanged = std::any_of(_trees.begin(), _trees.end(), [](const UiTree& tree) {
        return tree.laidOutRank != KindRank(tree.Root()) || tree.laidOutOrder != tree.Root().SortingOrder;
    });
    if (!keysChanged) return;
    for (UiTree& tree : _trees) {
        tree.laidOutRank = KindRank(tree.Root());
        tree.laidOutOrder = tree.Root().SortingOrder;
    }
    // Rank 0 with sorting order 10 comes before rank 1 with order 0, so the order counts only
    // within one rank. std::sort is not stable, so ties need the creation index to come out the
    // same each time.
    std::sort(_trees.begin(), _trees.end(), [](const UiTree& a, const UiTree& b) {
        if (a.laidOutRank != b.laidOutRank) return a.laidOutRank < b.laidOutRank;
        if (a.laidOutOrder != b.laidOutOrder) return a.laidOutOrder < b.laidOutOrder;
        return a.Root().CreationIndex() < b.Root().CreationIndex();
    });
    ++_generation;
}

bool UiSystem::NeedsLayout(const UiTree& tree) const {
    const Canvas& canvas = tree.Root();
    if (!canvas.IsScreenSpace() || canvas.RenderMode != tree.laidOutMode || canvas.ScaleFactor != tree.laidOutScale)
        return true;
    // These values are shared by all trees, and Refresh updates them only after its layout loop,
    // so one change reaches every tree.
    if (_laidOutVersion != s_layoutVersion || _laidOutWidth != Screen::Width() || _laidOutHeight != Screen::Height())
        return true;
    return std::any_of(tree.Nodes().begin(), tree.Nodes().end(), Moved);
}

void UiSystem::LayOut(UiTree& tree) {
    Canvas& canvas = tree.Root();
    if (canvas.IsScreenSpace()) CanvasSpace::PlaceCanvasTransform(canvas);
    SyncNodes(tree);
    PlaceNodes(tree);
    tree.laidOutScale = canvas.ScaleFactor;
    tree.laidOutMode = canvas.RenderMode;
    ++_generation;
}

void UiSystem::Refresh(bool force) {
    if (!TreesMatch()) {
        RebuildTrees();
        force = true;
    }
    SortTrees();
    for (UiTree& tree : _trees) ApplyScaler(tree.Root());
    for (UiTree& tree : _trees)
        if (force || NeedsLayout(tree)) LayOut(tree);
    // Read after the loop, so a version bump made by the layout itself does not cause another
    // layout at the next refresh.
    _laidOutVersion = s_layoutVersion;
    _laidOutWidth = Screen::Width();
    _laidOutHeight = Screen::Height();
    // Runs even when no layout did: the stamps cover only a group's enabled flag and
    // BlocksRaycasts, so changes to its other settings reach the nodes through here.
    for (UiTree& tree : _trees) tree.UpdateGroups();
}

const std::vector<UiTree>& UiSystem::Trees() {
    Refresh();
    return _trees;
}

GameObject* UiSystem::TopHit(Vec2 screenPoint) {
    GameObject* top = nullptr;
    // Hits come top-most first, so answering false at the first one ends the walk.
    VisitHits(screenPoint, [&](GameObject& object, Graphic&, Canvas&) {
        top = &object;
        return false;
    });
    return top;
}

const std::vector<UiCanvasDraw>& UiSystem::DrawList() {
    Refresh();
    if (_drawList.size() != _trees.size()) _drawList.resize(_trees.size());
    for (std::size_t i = 0; i < _trees.size(); ++i) UiDrawItems::Collect(_trees[i], _drawList[i]);
    return _drawList;
}

}  // namespace Engine
