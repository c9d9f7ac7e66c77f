/*
 * Exposes the current UI system's draw list, by reference or as a copy that the caller can keep.
 */
#include "platform/ui/draw_list.h"

#include "runtime/ui/ui_system.h"

namespace Engine {

void UiModel::Refresh() { UiSystem::Current().Refresh(true); }

const std::vector<UiCanvasDraw>& UiModel::DrawList() { return UiSystem::Current().DrawList(); }

std::vector<UiCanvasDraw> UiModel::CollectDrawList() { return DrawList(); }

}  // namespace Engine
