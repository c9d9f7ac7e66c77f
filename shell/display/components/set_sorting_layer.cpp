/*
 * Copies a layer name and an order to the renderer on the same object, once at start, so later
 * changes to the fields do not reach it; without a renderer nothing happens.
 */
#include "shell/display/components/set_sorting_layer.h"

#include "platform/engine/game_object.h"
#include "platform/engine/registry.h"
#include "platform/render.h"

namespace Keelwork::Display::Components {

ZS_REGISTER_COMPONENT(SetSortingLayer);

void SetSortingLayer::Fields(Engine::FieldVisitor& v) {
    ZS_FIELD(v, SortingLayerName);
    ZS_FIELD(v, SortingOrder);
}

void SetSortingLayer::Start() {
    if (auto* renderer = GetComponent<Engine::Renderer>()) {
        renderer->SortingLayerName = SortingLayerName;
        renderer->SortingOrder = SortingOrder;
    }
}

}  // namespace Keelwork::Display::Components
