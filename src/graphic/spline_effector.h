// Moves a graphic along a curve, in a given time or at a given speed.
#pragma once

#include "graphic/effector.h"
#include "graphic/natural_cubic_spline.h"

namespace graphic {

/// A negative `from` is the curve's start and a negative `to` its end.
class MoveAlongSplineEffector : public Cloneable<MoveAlongSplineEffector, EffectorWithTimeModifier> {
public:
    MoveAlongSplineEffector(TimeWindow window, im::NaturalCubicSpline path, float from = -1, float to = -1,
                            ModifierHandle modifier = {});
    /// In pixels a second, from one whole pixel to another.
    static refs::counted_handle<MoveAlongSplineEffector> Paced(float speed, im::NaturalCubicSpline path,
                                                               float from = -1, float to = -1);

    void Update(float seconds) override;
    void Apply() override;

    im::NaturalCubicSpline spline;
    float fromDistance;
    float toDistance;  ///< May be lowered on the way.
    float distance;

protected:
    void Step() override;

private:
    float speed = 0;
};

}  // namespace graphic
