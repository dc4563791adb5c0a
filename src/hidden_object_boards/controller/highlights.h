// The highlight of the object under the pointer, and those with which a scene draws attention by itself.
#pragma once

#include <vector>

#include "ispy/effects/highlight.h"
#include "ispy/level.h"

namespace ispy {

class ISpyTaskShower;

class HoverHighlight {
public:
    /// Null only hides. A highlight that is not `hovered` leaves the cursor alone.
    void Show(const Object* object, bool hovered);
    void Hide();
    void MouseMove(int x, int y);
    /// True when the highlight has set the cursor.
    bool UpdateCursor();

    void Update(float seconds);
    void Draw(Lark::Graphics* g) const;

private:
    HighlightEffect* current = nullptr;
    bool byHovering = true;
    std::vector<HighlightEffect*> fading;
};

/// Now and then it lights one of the things that can be used, until the player has clicked that.
class AutoHighlights {
public:
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual void HighlightObject(Object* object, bool on) = 0;
    };

    AutoHighlights(Handler& handler, float idleDelay, float playDelay)
        : handler(handler), idleDelay(idleDelay), playDelay(playDelay) {}

    /// Takes the objects with a pointing hand for their highlight, except those that a task asks for.
    void CollectHandPointObjects(const Level& level, const ISpyTaskShower& taskList);
    void Remove(const Object* object) { std::erase(candidates, object); }
    /// Forgets what it has lit, and waits afresh.
    void Restart();
    void Update(float seconds);

    bool disabled = false;

private:
    [[nodiscard]] Object* PickRandom() const;

    Handler& handler;
    float idleDelay;
    float playDelay;
    float timer = idleDelay;
    std::vector<Object*> candidates;
    Object* current = nullptr;
};

}  // namespace ispy
