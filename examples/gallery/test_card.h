// A picture that uses every way of drawing, so that a fault in any of them shows at a glance.
#pragma once

namespace Lark {
class Graphics;
}

namespace gallery {

constexpr int kTestCardWidth = 640;
constexpr int kTestCardHeight = 480;

/// Draws twelve panels on a chequered ground, from the context's origin on:
///
///     fills         lines          plain and tinted   additive
///     fast stretch  smooth stretch rotated            sub-pixel and mirrored
///     matrix        triangles      box                cels
///
/// Where a panel has two rows of badges, the upper one comes from 32-bit pixels and the lower one from
/// a palette. The context's state is left as it was.
void DrawTestCard(Lark::Graphics& g);

}  // namespace gallery
