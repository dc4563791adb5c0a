#include "graphic/spline_effector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "graphic/geometry_helpers.h"
#include "graphic/graphic.h"

namespace graphic {

MoveAlongSplineEffector::MoveAlongSplineEffector(TimeWindow window, im::NaturalCubicSpline path, float from,
                                                 float to, ModifierHandle modifier)
    : Cloneable(window, std::move(modifier)),
      spline(std::move(path)),
      fromDistance(std::max(from, 0.0f)),
      toDistance(to < 0 ? spline.GetLength() : to),
      distance(fromDistance) {}

refs::counted_handle<MoveAlongSplineEffector> MoveAlongSplineEffector::Paced(float speed,
                                                                             im::NaturalCubicSpline path,
                                                                             float from, float to) {
    auto effector = refs::make_counted<MoveAlongSplineEffector>(TimeWindow{}, std::move(path), from, to);
    // Without a speed it arrives at once; with a negative or damaged one it never would.
    effector->speed = std::isfinite(speed) && speed > 0 ? speed : 0;
    return effector;
}

void MoveAlongSplineEffector::Update(float seconds) {
    if (active) distance += seconds * speed;
    Effector::Update(seconds);
}

void MoveAlongSplineEffector::Apply() {
    if (speed == 0) return Effector::Apply();
    if (!active) return;
    distance = std::min(distance, toDistance);
    target->SetPosition(ToPointF(spline.GetIntPointAtDistance(distance)));
    if (distance >= toDistance) Close();
}

void MoveAlongSplineEffector::Step() {
    distance = Lerp(fromDistance, toDistance, GetProgress());
    const Lark::PointD point = spline.GetPointAtDistance(distance);
    target->SetPosition({static_cast<float>(point.x), static_cast<float>(point.y)});
}

}  // namespace graphic
