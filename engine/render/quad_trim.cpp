/*
 * Cuts textured quads along their sides. A rectangle of texture coordinates is turned into spans
 * of the side parameters s and t, each from 0 to 1, and the corners of the cut are interpolated at
 * the ends of those spans. texCoordsInside goes the other way, from an area in positions to the
 * texture coordinates shown there.
 */
#include "engine/render/quad_trim.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The top-right corner is not read: at s = t = 1 the result is br + tl - bl, so a quad is taken to
// be a parallelogram with colours that vary evenly.
Vertex interpolate(const Quad& q, float s, float t) {
  Vertex v;
  v.position =
      q.bl.position + (q.br.position - q.bl.position) * s + (q.tl.position - q.bl.position) * t;
  v.u = q.bl.u + (q.br.u - q.bl.u) * s + (q.tl.u - q.bl.u) * t;
  v.v = q.bl.v + (q.br.v - q.bl.v) * s + (q.tl.v - q.bl.v) * t;
  auto channel = [s, t](uint8_t bl, uint8_t br, uint8_t tl) {
    const float value = float(bl) + (float(br) - float(bl)) * s + (float(tl) - float(bl)) * t;
    // The sum can leave the range of a byte: bl 0 with br and tl 200 gives 400 at the far corner,
    // held to 255.
    return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
  };
  v.color = {channel(q.bl.color.r, q.br.color.r, q.tl.color.r),
             channel(q.bl.color.g, q.br.color.g, q.tl.color.g),
             channel(q.bl.color.b, q.br.color.b, q.tl.color.b),
             channel(q.bl.color.a, q.br.color.a, q.tl.color.a)};
  return v;
}

// The span of a side's parameter whose texture coordinate `start + p * step`
// lies in [low, high], within [0, 1].
std::pair<float, float> spanInside(float start, float step, float low, float high) {
  // The step must not be zero. From 0.8 with step -0.6, the range 0.35 to 0.5 gives 0.75 and 0.5,
  // swapped to [0.5, 0.75]. A range that misses the side comes back with its start at or past its
  // end, which callers take as empty.
  float a = (low - start) / step, b = (high - start) / step;
  if (a > b) std::swap(a, b);
  return {std::max(a, 0.0f), std::min(b, 1.0f)};
}

// The spans [s0, s1] x [t0, t1] of `quad` whose texture coordinates fall
// inside `texels`, when its texture runs along its sides; none otherwise.
std::optional<std::array<float, 4>> spansOfTexels(const Quad& quad, const TexCoordRect& texels) {
  const float du_s = quad.br.u - quad.bl.u, dv_s = quad.br.v - quad.bl.v;
  const float du_t = quad.tl.u - quad.bl.u, dv_t = quad.tl.v - quad.bl.v;
  // One side runs along u and the other along v.
  const bool upright = du_s != 0 && dv_s == 0 && du_t == 0 && dv_t != 0;
  const bool turned = du_s == 0 && dv_s != 0 && du_t != 0 && dv_t == 0;
  if (!upright && !turned) return std::nullopt;
  // On a turned quad s runs along v, so the v limits bound s and the u limits bound t.
  const auto [s0, s1] = upright ? spanInside(quad.bl.u, du_s, texels.u0, texels.u1)
                                : spanInside(quad.bl.v, dv_s, texels.v0, texels.v1);
  const auto [t0, t1] = upright ? spanInside(quad.bl.v, dv_t, texels.v0, texels.v1)
                                : spanInside(quad.bl.u, du_t, texels.u0, texels.u1);
  return std::array<float, 4>{s0, s1, t0, t1};
}

}  // namespace

Quad cutQuad(const Quad& q, float s0, float s1, float t0, float t1) {
  return {interpolate(q, s0, t0), interpolate(q, s1, t0), interpolate(q, s0, t1),
          interpolate(q, s1, t1)};
}

bool trimQuadToTexels(const Quad& quad, const TexCoordRect& texels, Quad& trimmed) {
  trimmed = quad;
  if (texels.whole()) return true;
  if (texels.empty()) return false;
  // Any other quad is drawn whole.
  const std::optional<std::array<float, 4>> spans = spansOfTexels(quad, texels);
  // The quad was copied to the output at the start, so returning here leaves it whole.
  if (!spans) return true;
  const auto [s0, s1, t0, t1] = *spans;
  if (s0 >= s1 || t0 >= t1) return false;
  // Cutting only when a side moves keeps an untouched quad's own corners, the top-right included,
  // instead of interpolated ones.
  if (s0 > 0 || s1 < 1 || t0 > 0 || t1 < 1) trimmed = cutQuad(quad, s0, s1, t0, t1);
  return true;
}

size_t cutHoleOutOfQuad(const Quad& quad, const TexCoordRect& hole, std::array<Quad, 4>& parts) {
  const std::optional<std::array<float, 4>> spans =
      hole.empty() ? std::nullopt : spansOfTexels(quad, hole);
  if (!spans || (*spans)[0] >= (*spans)[1] || (*spans)[2] >= (*spans)[3]) {
    parts[0] = quad;
    return 1;
  }
  const auto [s0, s1, t0, t1] = *spans;
  size_t count = 0;
  // The bands take the full width and the side pieces only the hole's height, so no parts overlap.
  // A hole over s 0.25 to 0.75 and t 0.5 to 1 leaves three parts; one that covers the quad leaves
  // none.
  if (t0 > 0) parts[count++] = cutQuad(quad, 0, 1, 0, t0);
  if (t1 < 1) parts[count++] = cutQuad(quad, 0, 1, t1, 1);
  if (s0 > 0) parts[count++] = cutQuad(quad, 0, s0, t0, t1);
  if (s1 < 1) parts[count++] = cutQuad(quad, s1, 1, t0, t1);
  return count;
}

std::optional<TexCoordRect> texCoordsInside(const Quad& quad, const Rect& area) {
  const Vec2 across = quad.br.position - quad.bl.position;
  const Vec2 up = quad.tl.position - quad.bl.position;
  if (across.y != 0 || up.x != 0 || across.x == 0 || up.y == 0) return std::nullopt;
  const auto [s0, s1] = spanInside(quad.bl.position.x, across.x, area.minX(), area.maxX());
  const auto [t0, t1] = spanInside(quad.bl.position.y, up.y, area.minY(), area.maxY());
  // The zeros are needed: a default TexCoordRect is the whole texture, not an empty one.
  if (s0 >= s1 || t0 >= t1) return TexCoordRect{0, 0, 0, 0};
  const Quad shown = cutQuad(quad, s0, s1, t0, t1);
  // Taking the least and greatest over the corners keeps u0 <= u1 and v0 <= v1 for mirrored quads
  // too.
  TexCoordRect part{shown.bl.u, shown.bl.v, shown.bl.u, shown.bl.v};
  for (const Vertex* v : {&shown.br, &shown.tl, &shown.tr}) {
    part.u0 = std::min(part.u0, v->u), part.u1 = std::max(part.u1, v->u);
    part.v0 = std::min(part.v0, v->v), part.v1 = std::max(part.v1, v->v);
  }
  return part;
}

}  // namespace engine
