#include "graphic/animation.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "base/xml/simple_xml.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "display/memory_image.h"
#include "services/game_services.h"

namespace {

constexpr int kDefaultFps = 24;

}  // namespace

bool Sequence::IsOver() const {
    return frameNumbers.empty() ||
           Lark::Trunc(time / (1 / static_cast<float>(fps))) >= std::ssize(frameNumbers);
}

int Sequence::GetCurrentIndex() const {
    return std::min(std::max(Lark::Trunc(time * static_cast<float>(fps)), 0),
                    static_cast<int>(frameNumbers.size()) - 1);
}

int Sequence::GetCurrentFrameNumber() const {
    return frameNumbers.empty() ? 0 : frameNumbers[GetCurrentIndex()];
}

Animation::Animation(const std::string& path) {
    const SimpleXml xml(path);
    if (!xml.IsOk()) return;
    for (const SimpleXmlNode& node : xml.GetRoot("Frames").LeadingElements()) {
        if (node.GetName() != "Frame") continue;
        if (auto picture =
                GameServices::Instance().LoadImageForDisplay(node.GetChild("image").GetString("file"))) {
            frames.push_back({std::move(picture), ReadXmlPoint(node.GetChild("pos"))});
        }
    }
    for (const SimpleXmlNode& node : xml.GetRoot("Sequences").LeadingElements()) {
        if (node.GetName() != "Sequence") continue;
        Sequence sequence{node.GetString("name"), node.GetInt("fps", kDefaultFps)};
        for (const SimpleXmlNode& image : node.Children("image"))
            sequence.frameNumbers.push_back(image.GetInt("idx"));
        sequences.push_back(std::move(sequence));
    }
}

void Animation::Play(std::string_view name, bool loop) {
    finishReported = false;
    for (Sequence& sequence : sequences) {
        if (sequence.name != name) continue;
        current = &sequence;
        sequence.time = 0;
        playing = true;
        looping = loop;
    }
}

void Animation::Update(float seconds) {
    if (!playing || !current) return;
    if (current->IsOver()) {
        if (looping) current->time = 0;
        if (handler && !std::exchange(finishReported, true)) handler->OnAnimationFinished();
    }
    current->time += seconds;
}

const Frame* Animation::GetFrame(int index) const {
    return frames.empty() ? nullptr : &frames[std::clamp(index, 0, static_cast<int>(frames.size()) - 1)];
}

const Frame* Animation::GetCurrentFrame() const {
    return current && !current->frameNumbers.empty() ? GetFrame(current->GetCurrentFrameNumber()) : nullptr;
}

void Animation::Draw(Lark::Graphics* g) const {
    if (const Frame* frame = playing ? GetCurrentFrame() : nullptr) {
        g->DrawImage(frame->picture.get(), frame->position.x + position.x, frame->position.y + position.y);
    }
}
