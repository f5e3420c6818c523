/*
 * Plain value types for 2D layout: points, sizes, rectangles and affine transforms. Transforms act
 * on points and are combined with operator*, and a rectangle is transformed by way of its corners
 * into a new upright box. Equality is exact float comparison throughout, so values reached by
 * different calculations may differ.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { return *this = *this + o; }
  Vec2& operator-=(Vec2 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::hypot(x, y); }
  float distance(Vec2 o) const { return (*this - o).length(); }
  static constexpr Vec2 zero() { return {0, 0}; }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float minX() const { return origin.x; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float midY() const { return origin.y + size.height / 2; }
  // Negative sizes count as empty too.
  constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

  // Edges count as inside; an empty rect (zero width or height) holds no point,
  // so a node shrunk to scale 0 can never be hit.
  constexpr bool containsPoint(Vec2 p) const {
    return !isEmpty() && p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  // Touching edges count as an overlap, so x ranges 0..10 and 10..20 intersect. Unlike
  // containsPoint, this does not rule out empty rects.
  constexpr bool intersectsRect(const Rect& r) const {
    return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

// 2D affine transform mapping (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // this applied after `first`: (this * first)(p) == this(first(p)).
  constexpr AffineTransform operator*(const AffineTransform& f) const {
    // The translation of `f` passes through this transform's linear part before tx and ty are
    // added: scaling by 2 after moving by 3 gives a tx of 6. Swapping the operands gives 3, so
    // order matters.
    return {a * f.a + c * f.b, b * f.a + d * f.b,        a * f.c + c * f.d,
            b * f.c + d * f.d, a * f.tx + c * f.ty + tx, b * f.tx + d * f.ty + ty};
  }
  AffineTransform inverse() const {
    const float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse. The all-zero
    // result avoids dividing by zero and sends each point to (0, 0), so callers that care must
    // check for it.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    const float id = 1.0f / det;
    // The translation is undone in the inverted axes: for scale 2 with tx 6 the result has scale
    // 0.5 and tx -3, so 10 goes back to 2.
    return {d * id, -b * id, -c * id, a * id, (c * ty - d * tx) * id, (b * tx - a * ty) * id};
  }
  // Axis-aligned box of the transformed rect.
  Rect applyToRect(const Rect& r) const {
    // All four corners are needed, since rotation or mirroring can make any of them the extreme
    // one.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    // Starts from a real corner; starting from 0 would stretch the box to include the origin.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
      x0 = std::min(x0, q.x), x1 = std::max(x1, q.x);
      y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
  }
  constexpr bool operator==(const AffineTransform&) const = default;
};

}  // namespace engine
