// Affine transforms of the plane: the full matrix, and a form that remembers when a cheap blit will do.
#pragma once

#include <array>

#include "display/geometry.h"

namespace Lark {

/// Row-major, applied to column vectors: x' = m[0]·x + m[1]·y + m[2], y' = m[3]·x + m[4]·y + m[5].
/// Each operation applies after those already in the matrix.
struct Matrix3 {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};

    void SetIdentity() { *this = {}; }
    void CopyFrom(const Matrix3& other) { *this = other; }
    /// `result` becomes other × this: first this transform, then `other`. It may be either operand.
    void Multiply(const Matrix3& other, Matrix3& result) const;

    void Translate(float dx, float dy);
    /// A positive angle turns the picture counter-clockwise on the screen.
    void Rotate(float radians);
    void Scale(float sx, float sy);

    [[nodiscard]] PointF TransformPoint(PointF point) const;
    [[nodiscard]] std::array<float, 3> TransformVector3(float x, float y, float z) const;
};

/// Stays in a simple form (translate, then either scale or rotate, then translate) for as long as it
/// can, and becomes a matrix otherwise. In the simple form every rotation acts between the two
/// translations, whatever the order of the calls.
class Transform2D {
public:
    struct SimpleForm {
        PointF firstTranslation;  ///< Always (0, 0) beside a scale.
        PointF secondTranslation;
        PointF scale{1, 1};
        float rotation = 0;
        bool hasRotation = false;
        bool hasScale = false;
    };

    void Reset() { *this = {}; }
    void Translate(float dx, float dy);
    void RotateRadians(float radians);
    void RotateDegrees(float degrees);
    void Scale(float sx, float sy);
    void SwitchToMatrixForm();

    [[nodiscard]] const Matrix3& GetMatrix() const;
    /// Null in matrix form.
    [[nodiscard]] const SimpleForm* GetSimpleForm() const { return isMatrixForm ? nullptr : &simple; }

private:
    void BuildMatrix() const;

    SimpleForm simple;
    bool isMatrixForm = false;
    mutable Matrix3 matrix;
    mutable bool matrixIsStale = true;
};

}  // namespace Lark
