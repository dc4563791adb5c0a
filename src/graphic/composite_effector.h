// Several effectors that are attached, cloned and finished as one.
#pragma once

#include <vector>

#include "graphic/effector.h"

namespace graphic {

/// One that is read from a file is a template, and its clones are attached. A clone's random delay does not
/// hold its children back: it lengthens the rest that follows them.
class CompositeEffector : public Effector {
public:
    CompositeEffector() : Effector({0, 10}) {}

    /// Reads "timeout", "timeoutrand" and the `Effect` children.
    void LoadFromXml(const SimpleXmlNode& node);
    void AddChild(const EffectorHandle& child);

    void SetTarget(Graphic* graphic) override;
    void Retarget(Graphic* graphic) override;
    void Update(float seconds) override;
    [[nodiscard]] EffectorHandle Clone() const override;

private:
    std::vector<EffectorHandle> children;
    FloatRange delay;
};

}  // namespace graphic
