#include "platform/render/DrawList.h"

namespace platform {

void DrawList::AddMesh(TextureId texture, const std::optional<ClipRect>& clip,
                       const std::vector<Vertex>& meshVertices,
                       const std::vector<int>& meshIndices) {
  if (meshIndices.empty()) return;
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), meshVertices.begin(), meshVertices.end());
  if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip) {
    commands.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
  }
  for (int i : meshIndices) indices.push_back(base + i);
  commands.back().indexCount += static_cast<std::uint32_t>(meshIndices.size());
}

}  // namespace platform
