/*
 * Lays out rich text and lines in pixels and turns them into triangles for a Painter, with ImGui
 * doing the glyphs and geometry. Labels and lines collect in ImGui's foreground list between
 * BeginFrame and EndFrame, which converts that list and draws it. Measuring and drawing a label
 * share one layout routine, so the height always fits the text. Labels without a place stack
 * downward from a position that each BeginFrame resets.
 */
#include "Engine/Debug/DebugGui.h"

#include <imgui.h>

#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Text/RichText.h"

namespace Engine {
namespace {

constexpr float padding = 3;

ImVec2 ToImGui(Vector2 point) {
    return {point.x, point.y};
}

ImU32 ToImGui(Color color) {
    return ImGui::ColorConvertFloat4ToU32({color.r, color.g, color.b, color.a});
}

ImFont& Font() {
    return *ImGui::GetIO().Fonts->Fonts[0];
}

/// Visits each word, or each part of one that has a colour of its own, with its place in a label of that
/// width. Returns the label's height.
template <class Visit>
float LayOut(std::string_view markup, float width, const DebugStyle& style, Visit visit) {
    const RichText rich = RichText::Parse(markup, {});
    const std::string_view text = rich.text;
    Vector2 pen(padding);
    const auto breakLine = [&] { pen = {padding, pen.y + style.fontSize}; };

    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        const TextStyle& look = rich.StyleAt(static_cast<int>(begin));
        end = begin + 1;
        if (text[begin] == '\n') {
            breakLine();
            continue;
        }
        // A word keeps its trailing space and ends before a newline or a change of style, so a
        // word in two colours comes as two parts, which may wrap apart.
        while (end < text.size() && text[end - 1] != ' ' && text[end] != '\n' &&
               rich.StyleAt(static_cast<int>(end)) == look) {
            ++end;
        }
        const std::string_view word = text.substr(begin, end - begin);
        const float advance =
            Font().CalcTextSizeA(style.fontSize, FLT_MAX, 0, word.data(), word.data() + word.size()).x;
        // The first word of a line never wraps, so one wider than the label overflows instead of
        // leaving a blank line. At width 100, a word of 40 at pen 60 would end at 100, past the
        // limit of 97, and wraps.
        if (pen.x > padding && pen.x + advance > width - padding) breakLine();
        visit(word, pen, look.color.value_or(style.text));
        pen.x += advance;
    }
    return pen.y + style.fontSize + padding;
}

}  // namespace

DebugGui::DebugGui() : context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving its window state to a file.
    io.IniFilename = nullptr;
    // Makes ImGui build lines from plain geometry instead of sampling line shapes baked into the
    // atlas.
    io.Fonts->Flags |= ImFontAtlasFlags_NoBakedLines;

    unsigned char* texels = nullptr;
    Vector2Int size;
    // Also builds the atlas, adding ImGui's default font since none was added before; Font()
    // relies on finding it at index 0.
    io.Fonts->GetTexDataAsAlpha8(&texels, &size.x, &size.y);
    glyphs = std::make_unique<Texture>(size, Texture::Format::Coverage);
    glyphs->SetTexels({}, size, {texels, static_cast<std::size_t>(size.x * size.y)});
}

DebugGui::~DebugGui() = default;

void DebugGui::Label(const Rect& place, std::string_view markup, const DebugStyle& style) {
    ImDrawList& list = *ImGui::GetForegroundDrawList();
    list.AddRectFilled(ToImGui(place.Min()), ToImGui(place.Max()), ToImGui(style.background));
    LayOut(markup, place.width, style, [&](std::string_view word, Vector2 at, Color color) {
        list.AddText(&Font(), style.fontSize, ToImGui(place.Min() + at), ToImGui(color), word.data(),
                     word.data() + word.size());
    });
}

float DebugGui::LabelHeight(std::string_view markup, float width, const DebugStyle& style) const {
    return LayOut(markup, width, style, [](auto...) {});
}

void DebugGui::Label(std::string_view markup, const DebugStyle& style) {
    const auto width = static_cast<float>(Screen::Width());
    const Rect place{0, nextLabelTop, width, LabelHeight(markup, width, style)};
    Label(place, markup, style);
    nextLabelTop += place.height;
}

void DebugGui::Line(Vector2 from, Vector2 to, Color color) {
    ImGui::GetForegroundDrawList()->AddLine(ToImGui(from), ToImGui(to), ToImGui(color));
}

void DebugGui::BeginFrame() {
    ImGui::GetIO().DisplaySize = ToImGui(Vector2(Screen::Size()));
    // Allows a list to outgrow 16-bit indices: its commands then carry a vertex offset, which
    // EndFrame honours.
    ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::NewFrame();
    nextLabelTop = 0;
}

void DebugGui::EndFrame(Painter& painter) {
    ImGui::Render();
    const ImDrawData& frame = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(frame.CmdLists, static_cast<std::size_t>(frame.CmdListsCount))) {
        std::vector<Vertex> vertices;
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            // ImGui counts y downward and the painter upward, so at a display height of 600, y 10
            // becomes 590. The texture's v is turned over in the same way.
            vertices.push_back({{vertex.pos.x, frame.DisplaySize.y - vertex.pos.y},
                                {vertex.uv.x, 1 - vertex.uv.y},
                                {color.x, color.y, color.z, color.w}});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            // Indices count from the command's own vertex offset, hence the subspan.
            painter.DrawTriangles({.texture = glyphs.get()}, Matrix4(1),
                                  std::span(vertices).subspan(command.VtxOffset),
                                  {list->IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        }
    }
}

}  // namespace Engine
