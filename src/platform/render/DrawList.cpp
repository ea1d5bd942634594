/*
 * Packs meshes into shared vertex and index buffers and groups them into draw commands. AddMesh
 * copies its vertices to the place AppendMesh reserves.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

namespace platform {

void DrawList::AddMesh(TextureId texture, const std::optional<ClipRect>& clip,
                       const std::vector<Vertex>& meshVertices,
                       const std::vector<int>& meshIndices) {
  if (meshIndices.empty()) return;
  Vertex* out = AppendMesh(texture, clip, meshVertices.size(), meshIndices);
  std::copy(meshVertices.begin(), meshVertices.end(), out);
}

Vertex* DrawList::AppendMesh(TextureId texture, const std::optional<ClipRect>& clip,
                             std::size_t vertexCount, const std::vector<int>& meshIndices) {
  const int base = static_cast<int>(vertices.size());
  vertices.resize(vertices.size() + vertexCount);
  // Only the last command is compared, so textures A, B, A give three commands and the paint order
  // holds.
  if (commands.empty() || commands.back().texture != texture || commands.back().clip != clip) {
    commands.push_back({texture, clip, static_cast<std::uint32_t>(indices.size()), 0});
  }
  const std::size_t first = indices.size();
  indices.resize(first + meshIndices.size());
  // Mesh indices start at 0: with 4 vertices already stored, index 2 becomes 6.
  for (std::size_t i = 0; i < meshIndices.size(); ++i) indices[first + i] = base + meshIndices[i];
  commands.back().indexCount += static_cast<std::uint32_t>(meshIndices.size());
  // The pointer holds only until vertices next reallocates.
  return vertices.data() + base;
}

}  // namespace platform
