#include "hidden_object_boards/panel/interface_elements.h"

#include <filesystem>
#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/geometry_readers.h"
#include "graphic/interface_graphics.h"
#include "services/texts.h"
#include "services/time_step.h"
#include "services/xml_values.h"
#include "sound/abstract_sound_system.h"

namespace {

constexpr int kBookId = 125;

/// One tag can list several kinds, and an element without one is for all.
std::vector<SimpleXmlNode> TakenFor(const std::string& kind, SimpleXmlNode node) {
    std::vector<SimpleXmlNode> taken;
    for (; node; node.Next()) {
        if (!node.HasAttribute("tag") || node.GetString("tag").find(kind) != std::string::npos)
            taken.push_back(node);
    }
    return taken;
}

std::string AmbientNameOf(const SimpleXml& meta) {
    if (const SimpleXmlNode node = meta.GetRoot("Ambient")) return node.GetString("name");
    constexpr std::string_view kSuffix = "_meta";
    const std::string name = std::filesystem::path(meta.GetPath()).stem();
    return name.ends_with(kSuffix) ? name.substr(0, name.size() - kSuffix.size()) : name;
}

}  // namespace

/// Opens the journal.
class QvInterfaceElements::Book : public AnimatedButton {
public:
    Book(const SimpleXmlNode& node, Lark::ButtonListener* listener)
        : AnimatedButton(kBookId, listener),
          effect(ParticlesAutoStopWrapper::LoadFromXml(node.GetChild("Effect"))) {
        AnimatedButton::LoadFromXml(node);
        effect->SetPositionInt({width / 2, height / 2});
        effect->Extinguish();
    }

    void UpdateFraction(float fraction) override {
        effect->Update(fraction * kTimeStep);
        AnimatedButton::UpdateFraction(fraction);
    }
    void Draw(Lark::Graphics* g) override {
        InterfaceGraphics tinted(*g);
        AnimatedButton::Draw(&tinted);
        tinted.ResetClipRect();
        effect->Draw(&tinted);
    }
    void OnMouseDownButton(int atX, int atY, Lark::MouseButton button, int clickCount) override {
        AnimatedButton::OnMouseDownButton(atX, atY, button, clickCount);
        strip = normalImage;
        frame = 0;
        if (BaseBoard::IsCurrentInPlay()) GameServices::Instance().OpenJournal();
    }

    std::unique_ptr<ParticlesWrapper> effect;
};

QvInterfaceElements::QvInterfaceElements() = default;
QvInterfaceElements::~QvInterfaceElements() = default;

void QvInterfaceElements::LoadPanel(const SimpleXml& meta, const SimpleXml& document, const std::string& kind,
                                    Lark::ButtonListener& listener) {
    GameServices& game = GameServices::Instance();
    hintPaths.LoadFromXml(document.GetRoot("HintEffects"));
    hintPaths.start = FlightStart::QSpot;
    if (const auto backgrounds = TakenFor(kind, document.GetRoot("Background")); !backgrounds.empty())
        panelBackground = game.LoadImageForDisplay(backgrounds.front().GetString("path"));
    for (const SimpleXmlNode& node : TakenFor(kind, document.GetRoot("Image").GetChild("Decorate")))
        decorations.push_back({game.LoadImageForDisplay(node.GetString("path")), ReadXmlPoint(node)});
    for (const SimpleXmlNode& node : TakenFor(kind, document.GetRoot("Button")))
        buttons.push_back(std::make_unique<IFaceButton>(node, &listener));
    // It slides in only while a close-up that it can close is open, on the boards that have close-ups.
    if (IFaceButton* close = FindPanelButton(kCloseId)) close->SetVisible(false);
    book = std::make_unique<Book>(document.GetRoot("Book"), &listener);
    sphere.Load(document.GetRoot("Sphere"));

    skipButton = std::make_unique<RechargeSkipButton>(document.GetRoot("SkipButton"), &listener);
    skipButton->SetVisible(false);
    buttons.push_back(std::make_unique<IFaceButton>(document.GetRoot("ContinueButton"), &listener));
    buttons.back()->SetVisible(false);

    if (const SimpleXmlNode node = meta.GetRoot("Interface"); node.HasAttribute("color"))
        tint = XmlReadColor(node, "color");
    RegisterXmlSounds(document.GetRoot("Sounds"), game.GetSoundSystem());
    ambientName = AmbientNameOf(meta);
}

void QvInterfaceElements::LoadLevelWithScene(const std::string& path, SimpleXml& meta) {
    sceneLevel = std::make_unique<ispy::Level>();
    sceneLevel->LoadLevel(path, meta);
}

void QvInterfaceElements::StartCounter() {
    sphere.StartCounter(*this, GameServices::Instance().GetTexts().GetText("LEFT_OF_TOTAL"));
}

IFaceButton* QvInterfaceElements::FindPanelButton(int id) const {
    for (const auto& button : buttons) {
        if (button->id == id) return button.get();
    }
    return nullptr;
}

void QvInterfaceElements::RemindOfJournal() {
    if (book) book->effect->Restart();
}

std::vector<Lark::Widget*> QvInterfaceElements::GetWidgets() const {
    if (!book) return {};
    std::vector<Lark::Widget*> widgets{book.get()};
    for (const auto& button : buttons) widgets.push_back(button.get());
    widgets.push_back(skipButton.get());
    return widgets;
}

void QvInterfaceElements::AttachToBoard(BaseBoard& board) {
    for (Lark::Widget* widget : GetWidgets()) board.AddWidget(widget);
    board.game.interfaceTint = tint;
    // Not before now: sets of one name share their sounds, and the last level's would stop ours as it went.
    ambientSounds = CreateAmbientSounds(ambientName, board.game.GetSoundSystem());
    board.onSkipButtonForgotten = [this](Lark::ButtonWidget* button) {
        slides.Forget(button);
        if (shownTutorialSkip == button) shownTutorialSkip = nullptr;
        if (shownDialogSkip == button) shownDialogSkip = nullptr;
    };
}

void QvInterfaceElements::DetachFromBoard(BaseBoard& board) {
    for (Lark::Widget* widget : GetWidgets()) Detach(*widget);
    board.game.interfaceTint = Lark::Color::White;
    board.onSkipButtonForgotten = nullptr;
    ambientSounds.reset();
}

void QvInterfaceElements::UpdatePanel(float seconds) {
    sphere.Update(seconds);
    if (ambientSounds) ambientSounds->Update(seconds);
    slides.Update(seconds);
}

void QvInterfaceElements::DrawPanel(Lark::Graphics* g) const {
    InterfaceGraphics tinted(*g);
    tinted.DrawImage(panelBackground.get(), 0, 0);
    for (const auto& [image, place] : decorations) tinted.DrawImage(image.get(), place.x, place.y);
    sphere.Draw(&tinted);
}

void QvInterfaceElements::RequestSkipButton(BaseBoard& board, bool on, float seconds) {
    if (on && skipButton) skipButton->StartRecharge(seconds);
    board.SetPanelRequest(kSkipButton, on);
}

void QvInterfaceElements::SyncWithBoardState(BaseBoard& board) {
    if (!skipButton) return;
    const unsigned requested = board.requestedPanelParts;
    const unsigned arrived = requested & ~std::exchange(board.shownPanelParts, requested);
    const auto wants = [requested](unsigned parts) { return (requested & parts) != 0; };
    skipPushedOut = wants(kSkipButton) && (skipPushedOut || (arrived & kContinueButton) != 0);

    // They all come to the same corner, where the story's buttons take precedence.
    SlideOwn(closeButton, kCloseButton, wants(kCloseButton) && !wants(kTutorialSkipButton));
    if (!skipButton->visible) {
        const int beside = closeButton && wants(kCloseButton) ? closeButton->width : 0;
        skipButton->Move(skipButton->home.x - beside, skipButton->home.y);
    }
    SlideOwn(skipButton.get(), kSkipButton,
             wants(kSkipButton) && !skipPushedOut && !wants(kTutorialSkipButton | kDialogSkipButton));
    SlideOwn(buttons.back().get(), kContinueButton, wants(kContinueButton) && !wants(kDialogSkipButton));
    SlideLent(shownTutorialSkip, wants(kTutorialSkipButton) ? board.tutorialSkipButton : nullptr);
    SlideLent(shownDialogSkip, wants(kDialogSkipButton) ? board.dialogSkipButton : nullptr);
}

void QvInterfaceElements::SlideOwn(Lark::ButtonWidget* button, unsigned part, bool in) {
    if (!button || in == ((partsOnScreen & part) != 0)) return;
    partsOnScreen ^= part;
    slides.Slide(button, in, false);
}

void QvInterfaceElements::SlideLent(Lark::ButtonWidget*& shown, Lark::ButtonWidget* wanted) {
    if (shown == wanted) return;
    if (shown) slides.Slide(shown, false, true);
    if (wanted) slides.Slide(wanted, true, true);
    shown = wanted;
}
