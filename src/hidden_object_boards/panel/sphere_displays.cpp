#include "hidden_object_boards/panel/sphere_displays.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/random.h"
#include "base/xml/simple_xml.h"
#include "display/font.h"
#include "display/geometry_readers.h"
#include "display/graphics.h"
#include "graphic/effector.h"
#include "graphic/geometry_helpers.h"
#include "services/game_services.h"
#include "services/random_between.h"
#include "services/time_step.h"
#include "services/xml_values.h"

Lark::Rect FitImage(const Lark::Image& image, Lark::Point limit, Lark::Point center) {
    Lark::Point size{image.width, image.height};
    if (size.x > std::max(limit.x, 0)) size = {limit.x, Lark::Trunc(1.0 * size.y * limit.x / size.x)};
    if (size.y > std::max(limit.y, 0)) size = {Lark::Trunc(1.0 * size.x * limit.y / size.y), limit.y};
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}

// ---- The count

void QvTipQueue::Load(const SimpleXmlNode& node) {
    GameServices& game = GameServices::Instance();
    waitMin = node.GetFloat("wait_min");
    waitMax = node.GetFloat("wait_max");
    showTime = node.GetFloat("time") > kTimeStep ? node.GetFloat("time") : 1;
    font = game.GetFont(node.GetString("font"));
    glowFont = game.GetFont(node.GetString("glow_font"));
    textFont = game.GetFont(node.GetString("text_font"));
    glowColor = XmlReadColor(node, "glow_color");
    place = ReadXmlPoint(node) + Lark::Point{0, font->GetAscent() - font->GetHeight() / 2};
}

void QvTipQueue::Start(const CountProvider& newProvider, std::string newMiddleText) {
    if (!font) return;
    provider = &newProvider;
    middleText = std::move(newMiddleText);
    StartWaiting();
}

void QvTipQueue::StartWaiting() {
    waiting = true;
    wait = RandomBetween(waitMin, waitMax);
    elapsed = 0;
}

void QvTipQueue::Push(const std::string& text, const std::string& secondText, bool fadeIn) {
    if (!provider || text.empty() || (queue.size() > 1 && queue.back().found == text)) return;
    if (queue.size() > 1) queue.resize(1);
    queue.push_back({text, secondText});
    fadesIn = fadeIn;
    if (std::exchange(waiting, false)) elapsed = 0;
}

void QvTipQueue::PushCount(bool fadeIn) {
    if (provider) Push(provider->GetFoundCountText(), provider->GetTotalCountText(), fadeIn);
}

void QvTipQueue::Close() {
    if (waiting || queue.empty()) {
        waiting = true;
        return;
    }
    queue.resize(1);
    fadesIn = false;
    elapsed = 0;
}

void QvTipQueue::Update(float seconds, bool sphereIsBusy) {
    if (!provider || (waiting && sphereIsBusy)) return;
    elapsed += seconds;
    if (waiting) {
        if (elapsed > wait) PushCount(true);
    } else if (elapsed > (queue.size() > 1 ? showTime / 2 : showTime)) {
        elapsed = 0;
        if (!queue.empty()) queue.pop_front();
        if (queue.empty()) StartWaiting();
    }
}

void QvTipQueue::Draw(Lark::Graphics* g, Lark::Point sphereCorner) const {
    if (!font || (message.empty() && (waiting || queue.empty()))) return;
    const Lark::Point center = sphereCorner + place;
    const auto write = [&](const std::string& text, Lark::Font* with, int left) {
        g->SetFont(with);
        g->DrawString(text, left, center.y + with->GetAscent() - with->GetHeight() / 2);
    };
    const std::string first = message.empty() ? provider->GetFoundCountText() : message;
    const int firstWidth = glowFont->StringWidthA(first);

    Lark::Color color = glowColor;
    const float angle = elapsed * kPi / showTime;
    if (message.empty())
        color.alpha = std::max(Lark::Trunc((fadesIn ? std::sin(angle) : std::cos(angle / 2)) * 255), 0);
    g->SetColor(color);
    if (!message.empty() || middleText.empty()) return write(first, glowFont, center.x - firstWidth / 2);

    const int middleWidth = textFont->StringWidthA(middleText);
    const std::string total = provider->GetTotalCountText();
    const int left = center.x - (firstWidth + middleWidth + glowFont->StringWidthA(total) + 15) / 2;
    write(first, glowFont, left);
    write(middleText, textFont, left + firstWidth + 5);
    write(total, glowFont, left + firstWidth + middleWidth + 15);
}

// ---- The slideshow

void QvSphereSlideshow::Add(ImageHandle image, const Lark::Rect& frame) {
    const Lark::Rect rect = FitImage(*image, {frame.width, frame.height}, CenterOf(frame));
    slides.push_back({std::move(image), rect});
    state = State::Fading;
    elapsed = 0;
    current = 0;
}

void QvSphereSlideshow::Update(float seconds) {
    if (state == State::Fading && (elapsed += seconds) > fadeTime) EndFade();
    if (state == State::Holding && (elapsed += seconds) > holdTime) EndHold();
}

void QvSphereSlideshow::EndFade() {
    elapsed = 0;
    if (slides.size() > 1) {
        state = rounds < 1 ? State::Finished : State::Holding;
    } else if (current >= 0) {
        state = State::Holding;
    } else {
        previous = -1;
        current = 0;
        if (--rounds < 1) state = State::Finished;
    }
}

void QvSphereSlideshow::EndHold() {
    elapsed = 0;
    state = State::Fading;
    previous = current;
    if (slides.size() == 1) {
        current = -1;
    } else if (++current == std::ssize(slides)) {
        current = --rounds > 0 ? 0 : -1;
    }
}

void QvSphereSlideshow::Draw(Lark::Graphics* g, Lark::Point sphereCorner) const {
    const auto draw = [&](int index, int alpha) {
        if (index < 0 || slides.empty()) return;
        const auto& [image, rect] = slides[index];
        g->SetColor({255, 255, 255, alpha});
        g->DrawImage(image.get(), sphereCorner.x + rect.x, sphereCorner.y + rect.y, rect.width, rect.height);
    };
    if (state != State::Fading) return draw(current, 255);
    const int alpha = Lark::Trunc(FloatRange{0, fadeTime}.ClampedFraction(elapsed) * 255);
    draw(previous, 255 - alpha);
    draw(current, alpha);
}
