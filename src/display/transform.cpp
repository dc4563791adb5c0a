#include "display/transform.h"

#include <cmath>
#include <numbers>

namespace Lark {

void Matrix3::Multiply(const Matrix3& other, Matrix3& result) const {
    Matrix3 product;
    for (int column = 0; column < 3; ++column) {
        const auto mapped = other.TransformVector3(m[column], m[3 + column], m[6 + column]);
        for (int row = 0; row < 3; ++row) product.m[3 * row + column] = mapped[row];
    }
    result = product;
}

void Matrix3::Translate(float dx, float dy) {
    Multiply({{1, 0, dx, 0, 1, dy, 0, 0, 1}}, *this);
}

void Matrix3::Rotate(float radians) {
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    Multiply({{cosine, sine, 0, -sine, cosine, 0, 0, 0, 1}}, *this);
}

void Matrix3::Scale(float sx, float sy) {
    Multiply({{sx, 0, 0, 0, sy, 0, 0, 0, 1}}, *this);
}

PointF Matrix3::TransformPoint(PointF point) const {
    const auto mapped = TransformVector3(point.x, point.y, 1);
    return {mapped[0], mapped[1]};
}

std::array<float, 3> Matrix3::TransformVector3(float x, float y, float z) const {
    return {m[0] * x + m[1] * y + m[2] * z, m[3] * x + m[4] * y + m[5] * z, m[6] * x + m[7] * y + m[8] * z};
}

void Transform2D::Translate(float dx, float dy) {
    if (isMatrixForm) {
        matrix.Translate(dx, dy);
        return;
    }
    (simple.hasRotation || simple.hasScale ? simple.secondTranslation : simple.firstTranslation) += {dx, dy};
    matrixIsStale = true;
}

void Transform2D::RotateRadians(float radians) {
    if (isMatrixForm || simple.hasScale) {
        SwitchToMatrixForm();
        matrix.Rotate(radians);
        return;
    }
    simple.rotation += radians;
    simple.hasRotation = true;
    matrixIsStale = true;
}

void Transform2D::RotateDegrees(float degrees) {
    constexpr double kHalfTurn = std::numbers::pi_v<float>;
    RotateRadians(static_cast<float>(degrees * kHalfTurn / 180.0));
}

void Transform2D::Scale(float sx, float sy) {
    const bool isBlittable = sy >= 0 && (sx >= 0 || simple.scale.x * sx == -1);
    if (isMatrixForm || simple.hasRotation || simple.firstTranslation != PointF{} || !isBlittable) {
        SwitchToMatrixForm();
        matrix.Scale(sx, sy);
        return;
    }
    simple.scale = {simple.scale.x * sx, simple.scale.y * sy};
    simple.hasScale = true;
    matrixIsStale = true;
}

void Transform2D::SwitchToMatrixForm() {
    BuildMatrix();
    isMatrixForm = true;
}

const Matrix3& Transform2D::GetMatrix() const {
    BuildMatrix();
    return matrix;
}

void Transform2D::BuildMatrix() const {
    if (!matrixIsStale) return;
    matrixIsStale = false;
    matrix = {{simple.scale.x, 0, simple.firstTranslation.x, 0, simple.scale.y, simple.firstTranslation.y, 0,
               0, 1}};
    if (simple.hasRotation) matrix.Rotate(simple.rotation);
    if (simple.secondTranslation != PointF{}) {
        matrix.Translate(simple.secondTranslation.x, simple.secondTranslation.y);
    }
}

}  // namespace Lark
