#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Vec.h"

namespace platform {

using TextureId = std::uint32_t;  // 0: no texture (plain colour)

// Screen-space vertex: pixels from the top-left of the game viewport, y down.
struct Vertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

// Screen rectangle in pixels, y down, for clipping (scroll views).
struct ClipRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const ClipRect&) const = default;
};

struct DrawCommand {
  TextureId texture = 0;
  std::optional<ClipRect> clip;
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

// Everything one frame draws, in painter's order. Consecutive meshes with the same texture and
// clip share one command, so the renderer issues few geometry calls.
class DrawList {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // Appends a mesh; `meshIndices` index into `meshVertices`.
  void AddMesh(TextureId texture, const std::optional<ClipRect>& clip,
               const std::vector<Vertex>& meshVertices, const std::vector<int>& meshIndices);
  // The same without a staging copy: returns where the caller writes `vertexCount` vertices.
  Vertex* AppendMesh(TextureId texture, const std::optional<ClipRect>& clip,
                     std::size_t vertexCount, const std::vector<int>& meshIndices);

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<DrawCommand> commands;
};

}  // namespace platform
