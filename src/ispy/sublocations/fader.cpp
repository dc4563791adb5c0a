#include "ispy/sublocations/fader.h"

#include <utility>
#include <vector>

#include "graphic/effectors.h"
#include "graphic/image_canvas.h"
#include "graphic/image_graphic.h"
#include "graphic/screenshot_image.h"
#include "ispy/scene_controller.h"
#include "ispy/sublocations/sub_location.h"
#include "services/game_services.h"

namespace ispy {
namespace {

constexpr graphic::TimeWindow kTransitionWindow{0, 1};
constexpr int kBackdropDarkening = 2;
constexpr int kBackdropBlurRadius = 3;
const Lark::Color kClear{0, 0, 0, 0};

std::unique_ptr<ImageCanvas> MakeStill() {
    const GameServices& game = GameServices::Instance();
    auto still = std::make_unique<ImageCanvas>(game.GetWidth(), game.GetHeight());
    still->image->PrepareMemory();
    return still;
}

}  // namespace

SublocationFader::Transition SublocationFader::Update(float seconds) {
    if (IsIdle()) return Transition::None;
    backdrop->UpdateEffectors(seconds);
    closeUp->UpdateEffectors(seconds);
    if (!backdrop->AreEffectorsDone() || !closeUp->AreEffectorsDone()) return Transition::None;
    return std::exchange(transition, Transition::None);
}

void SublocationFader::Draw(Lark::Graphics* g) {
    backdrop->Draw(g);
    if (!IsIdle()) closeUp->Draw(g);
}

SublocationDarkenFader::SublocationDarkenFader() = default;

SublocationDarkenFader::~SublocationDarkenFader() {
    FinishWiping();
}

// A still is made transparent black.
void SublocationDarkenFader::Reserve() {
    FinishWiping();
    if (!sceneStill) {
        sceneStill = MakeStill();
        sceneStillBlank = true;
    }
    if (!closeUpStill) {
        closeUpStill = MakeStill();
        closeUpStillBlank = true;
    }
}

// The close-up's still is shown only by the transitions, and the scene's until the closing has ended; a
// closing begins with a new still of the close-up.
SublocationFader::Transition SublocationDarkenFader::Update(float seconds) {
    const Transition ended = SublocationFader::Update(seconds);
    if (ended != Transition::None) WipeAhead(ended == Transition::Closing);
    return ended;
}

// Nothing but the wiping touches those stills until the next capture or draw has waited for it.
void SublocationDarkenFader::WipeAhead(bool sceneToo) {
    BeforeWipe();
    FinishWiping();
    closeUpPreparation.Join();
    if (sceneToo) captured = false;
    std::vector<Lark::MemoryImage*> stills;
    const auto add = [&](const std::unique_ptr<ImageCanvas>& still, bool& blank) {
        if (!still || std::exchange(blank, true)) return;
        stills.push_back(still->image.get());
    };
    add(closeUpStill, closeUpStillBlank);
    if (sceneToo) add(sceneStill, sceneStillBlank);
    if (stills.empty()) return;
    wiping = platform::Thread([stills = std::move(stills)] {
        for (Lark::MemoryImage* still : stills) still->Clear();
    });
}

Lark::Graphics* SublocationDarkenFader::BeginStill(ImageCanvas& still, bool& blank) {
    FinishWiping();
    if (!std::exchange(blank, false)) still.image->Clear();
    return &still.graphics;
}

void SublocationDarkenFader::Draw(Lark::Graphics* g) {
    FinishWiping();
    if (captured) g->DrawImage(sceneStill->image.get(), 0, 0);
    backdrop->Draw(g);
    closeUpPreparation.Join();
    if (!IsIdle()) closeUp->Draw(g);
}

Lark::MemoryImage* SublocationDarkenFader::SceneStill() const {
    return sceneStill ? sceneStill->image.get() : nullptr;
}

void SublocationDarkenFader::Capture(SceneController& controller, SubLocationBase& subLocation) {
    Reserve();
    controller.DrawScene(BeginStill(*sceneStill, sceneStillBlank));
    captured = true;
    Refresh(subLocation);
}

void SublocationDarkenFader::Refresh(SubLocationBase& subLocation) {
    closeUpPreparation.Join();
    Reserve();
    subLocation.DrawScene(BeginStill(*closeUpStill, closeUpStillBlank));
    if (!closeUp->HasImage()) closeUp = std::make_unique<graphic::SharedImageGraphic>(closeUpStill->image);
    // An accelerated display makes a texture of the still instead.
    if (GameServices::Instance().IsHardwareDrawing()) return;
    closeUpPreparation =
        platform::Thread([still = closeUpStill->image.get()] { still->PrepareForDrawing(); });
}

SublocationBlurFader::SublocationBlurFader()
    : blurred(std::make_unique<graphic::ScreenshotImage>(kBackdropDarkening, kBackdropBlurRadius)) {}

// The blur may still read the scene's still, which goes before the backdrop.
SublocationBlurFader::~SublocationBlurFader() {
    FinishBlur();
}

void SublocationBlurFader::FinishBlur() {
    if (!blurred) static_cast<graphic::ScreenshotImage&>(*backdrop).FinishCapture();
}

void SublocationBlurFader::Reserve() {
    SublocationDarkenFader::Reserve();
    if (reserved || !blurred) return;
    blurred->PrepareMemory();
    reserved = true;
}

// Each opening starts from a backdrop that shows nothing yet. It captures the screen with the scene's still
// on it, as the opening's first draw leaves it, and blurs that on another thread while that frame goes on.
void SublocationBlurFader::Capture(SceneController& controller, SubLocationBase& subLocation) {
    Reserve();
    if (blurred) backdrop = std::move(blurred);
    auto& screenshot = static_cast<graphic::ScreenshotImage&>(*backdrop);
    // A blur under way may still read the scene's still.
    screenshot.DropCapture();
    SublocationDarkenFader::Capture(controller, subLocation);
    screenshot.ClearEffectors();
    screenshot.SetColor(kClear);
    screenshot.CaptureAhead(SceneStill());
}

void SublocationBlurFader::Open() {
    Begin(Transition::Opening, kClear, Lark::Color::White);
}

void SublocationBlurFader::Close() {
    Begin(Transition::Closing, Lark::Color::White, kClear);
}

void SublocationBlurFader::Begin(Transition kind, const Lark::Color& from, const Lark::Color& to) {
    if (!IsIdle()) return;
    transition = kind;
    backdrop->SetEffector(refs::make_counted<graphic::ColorizeEffector>(kTransitionWindow, from, to));
    closeUp->SetEffector(refs::make_counted<graphic::AlphaEffector>(kTransitionWindow, from.alpha, to.alpha));
}

}  // namespace ispy
