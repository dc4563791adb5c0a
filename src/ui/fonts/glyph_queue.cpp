#include "ui/fonts/glyph_queue.h"

#include <algorithm>

#include "display/graphics.h"

namespace Lark {

std::recursive_mutex& ImageFontLock() {
    static std::recursive_mutex lock;
    return lock;
}

void GlyphQueue::Clear() {
    count = 0;
    buckets.fill({});
}

void GlyphQueue::Add(const GlyphDrawCommand& command, int64_t order) {
    GlyphDrawCommand& added = pool[count++] = command;
    Bucket& bucket = buckets[std::clamp<int64_t>(order + kOrderCount / 2, 0, kOrderCount - 1)];
    (bucket.last ? bucket.last->next : bucket.first) = &added;
    bucket.last = &added;
}

void GlyphQueue::Draw(Graphics& g) const {
    const Color color = g.GetColor();
    const DrawMode drawMode = g.GetDrawMode();
    const bool tinted = g.GetTintImages();

    g.SetTintImages(true);
    for (const Bucket& bucket : buckets) {
        for (const GlyphDrawCommand* command = bucket.first; command; command = command->next) {
            if (!command->image || command->source.width == 0 || command->source.height == 0) continue;
            g.SetDrawMode(command->drawMode.value_or(drawMode));
            g.SetColor(command->color);
            g.DrawImage(command->image, command->at.x, command->at.y, command->source);
        }
    }

    g.SetColor(color);
    g.SetDrawMode(drawMode);
    g.SetTintImages(tinted);
}

}  // namespace Lark
