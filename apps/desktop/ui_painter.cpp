/*
 * Sets Dear ImGui up on the window's SDL and OpenGL context and draws one UI frame for each Draw
 * call. Init has to succeed before Draw is used. The UI model and then the GUI list go into the
 * background draw list, and the help goes into the foreground one, which ImGui puts on top.
 */
#include "apps/desktop/ui_painter.h"

#include "apps/desktop/help_overlay.h"
#include "apps/desktop/texture_cache.h"
#include "apps/desktop/ui_draw_context.h"
#include "apps/desktop/window.h"
#include "platform/log.h"

#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace Desktop {

UiPainter::~UiPainter() {
    // A failed Init has already destroyed the ImGui context, so there is nothing left to shut down
    // here.
    if (!_initialised) return;
    if (const GlyphAtlas* atlas = _font.Atlas()) Engine::Log::Info("Glyph atlas: {} glyphs rasterised", atlas->GlyphCount());
    // The backends go before the context, which holds their state.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool UiPainter::Init(Window& window, std::string& error) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no window layout to remember
    _font.Load(*io.Fonts);
    if (!ImGui_ImplSDL2_InitForOpenGL(window.Handle(), window.Context()) ||
        !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        error = "Dear ImGui cannot start on this OpenGL context";
        ImGui::DestroyContext();
        return false;
    }
    _initialised = true;
    return true;
}

void UiPainter::Draw(const HelpOverlay& help) {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // The SDL backend's NewFrame sets DisplaySize, so the context can only be built after it.
    UiDrawContext context{*ImGui::GetBackgroundDrawList(), _font, _textures, ImGui::GetIO().DisplaySize.y};
    DrawUiModel(context);
    DrawGuiList(context);
    help.Draw(*ImGui::GetForegroundDrawList(), _font, ImGui::GetIO().DisplaySize);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace Desktop
