#pragma once
// The per-world immediate-mode state: the frame's draw list, the GUI matrix
// and colour, and the clicks buttons may take.

#include "platform/engine/world.h"
#include "platform/gui.h"

#include <optional>
#include <utility>
#include <vector>

namespace Engine {

class GuiSystem : public Subsystem {
public:
    GuiSystem();
    static GuiSystem& Current();

    void BeginGUI() override;

    std::vector<GuiDrawItem>& Items() { return _items; }
    const Mat4& Matrix() const { return _matrix; }
    void SetMatrix(const Mat4& matrix) { _matrix = matrix; }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void QueueClick(Vec2 guiPoint) { _queued.push_back(guiPoint); }
    // The first unused click of this frame inside the rectangle (in the GUI
    // space of `toScreen`), used up when found.
    bool TakeClick(const Rect& rect, const Mat4& toScreen);
    Vec2 PointerGuiPosition() const;
    // True the first time only, so a missing texture is reported once.
    bool FirstNullTexture() { return !std::exchange(_warnedNullTexture, true); }

private:
    struct Click {
        Vec2 release;
        std::optional<Vec2> press;  // script clicks have no separate press
        bool used = false;
    };
    std::vector<GuiDrawItem> _items;
    std::vector<Vec2> _queued;
    std::vector<Click> _clicks;
    std::optional<Vec2> _pressAt;  // where the held pointer went down
    Mat4 _matrix{1};
    Color _color{1, 1, 1, 1};
    bool _warnedNullTexture = false;
};

}  // namespace Engine
