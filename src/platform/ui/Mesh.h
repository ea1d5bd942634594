#pragma once

#include <vector>

#include "platform/math/Vec.h"

namespace platform {

// A mesh in the local space of its node (y up), before the canvas maps it to the screen.
struct MeshVertex {
  Vec2 position;
  Color color;
  Vec2 uv;
};

class Mesh {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  int AddVertex(Vec2 position, Color color, Vec2 uv = {}) {
    vertices.push_back({position, color, uv});
    return static_cast<int>(vertices.size()) - 1;
  }
  void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
  // Quad from lower-left, upper-left, upper-right, lower-right.
  void AddQuad(Vec2 ll, Vec2 ul, Vec2 ur, Vec2 lr, Color color, Vec2 uvMin = {0, 0},
               Vec2 uvMax = {1, 1}) {
    // uv has v pointing down the bitmap, so the top edge takes uvMin.y.
    const int a = AddVertex(ll, color, {uvMin.x, uvMax.y});
    const int b = AddVertex(ul, color, {uvMin.x, uvMin.y});
    const int c = AddVertex(ur, color, {uvMax.x, uvMin.y});
    const int d = AddVertex(lr, color, {uvMax.x, uvMax.y});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  void AddRect(const Rect& r, Color color, Vec2 uvMin = {0, 0}, Vec2 uvMax = {1, 1}) {
    AddQuad({r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}, color, uvMin,
            uvMax);
  }

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
};

}  // namespace platform
