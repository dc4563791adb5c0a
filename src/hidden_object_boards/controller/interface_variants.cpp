#include "hidden_object_boards/controller/interface_variants.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <utility>
#include <vector>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/graphics.h"

namespace {

constexpr uint32_t kAlphaBits = 0xFF000000;
/// For so many seconds the two of a pair go on sparkling.
constexpr float kPairSparkleTime = 0.8f;

/// The parts of `whole` above, below, left and right of `hole`; some may be empty.
std::array<Lark::Rect, 4> BandsAround(const Lark::Rect& hole, const Lark::Rect& whole) {
    const auto [left, top, width, height] = hole;
    return {{{whole.x, whole.y, whole.width, top - whole.y},
             {whole.x, top + height, whole.width, whole.Bottom() - top - height},
             {whole.x, top, left - whole.x, height},
             {left + width, top, whole.Right() - left - width, height}}};
}

std::unique_ptr<ispy::HighlightEffect> StartSelectionHighlight(ispy::Object& object) {
    auto highlight = std::make_unique<ispy::HighlightEffect>(&object);
    highlight->CopyFrom(ispy::HighlightLibrary::Instance().Find("pairs_select"));
    highlight->Start();
    return highlight;
}

}  // namespace

void HeldPicture::Load(const SimpleXmlNode& node, const char* pathAttribute) {
    image = GameServices::Instance().LoadImageForDisplay(node.GetString(pathAttribute));
    if (image) hotSpot = {node.GetInt("x", image->width / 2), node.GetInt("y", image->height / 2)};
}

Lark::Rect HeldPicture::GetRectAt(Lark::Point pointer) const {
    if (!image) return {};
    return {pointer.x - Lark::Trunc(hotSpot.x), pointer.y - Lark::Trunc(hotSpot.y), image->width,
            image->height};
}

// ---- Spotlight

void QvInterfaceSpot::LoadFindEffect(const SimpleXml& meta) {
    QvIspyInterface::LoadFindEffect(meta);
    spotlight.Load(meta.GetRoot("Spotlight"), "path");
}

void QvInterfaceSpot::DrawScene(Lark::Graphics* g) {
    QvIspyInterface::DrawScene(g);
    if (!spotlight.image) return;
    const Lark::Rect screen = game.GetScreenRect();
    g->SetColor(ispy::GetImagePixel(spotlight.image.get(), 0, 0));
    if (!BaseBoard::IsCurrentInPlay()) return g->FillRect(screen);

    const Lark::Rect lit = spotlight.GetRectAt(game.GetCursorPosition());
    g->SetTintImages(false);
    g->DrawImage(spotlight.image.get(), lit.x, lit.y);
    for (const Lark::Rect& band : BandsAround(lit, screen)) {
        if (!band.IsEmpty()) g->FillRect(band);
    }
}

// ---- Magic glass

void QvInterfaceMagicGlass::LoadFindEffect(const SimpleXml& meta) {
    QvIspyInterface::LoadFindEffect(meta);
    const SimpleXmlNode node = meta.GetRoot("MagicGlass");
    magnified = game.LoadImageForDisplay(node.GetString("image"));
    if (magnified) magnified->SetAlphaMode(true, true);
    mask.Load(node.GetChild("Mask"), "image");
    glass.Load(node.GetChild("Glass"), "image");
    for (const SimpleXmlNode& particles : node.GetChild("Effects").Children("Particles"))
        lensParticles.push_back(CreateParticlesWrapperFromXml(particles));
}

void QvInterfaceMagicGlass::MoveLens(const Lark::Rect& to) {
    // The same part of the picture may be under another part of a mask larger than the picture.
    if (!magnified || to == maskRect) return;
    maskRect = to;
    const Lark::Rect inside = lensRect = to.Intersection(magnified->GetRect());
    if (inside.IsEmpty()) return lensPicture.reset();

    // Only the lens is made anew: the rest of the picture keeps what its blits have learnt of it.
    std::vector<uint32_t> pixels(static_cast<size_t>(inside.width) * inside.height);
    const uint32_t* plain = magnified->ReadBits();
    const uint32_t* shape = mask.image->ReadBits();
    for (int y = 0; y < inside.height; ++y) {
        for (int x = 0; x < inside.width; ++x) {
            const Lark::Point at{inside.x + x, inside.y + y};
            pixels[static_cast<size_t>(y) * inside.width + x] =
                (plain[at.y * magnified->width + at.x] & ~kAlphaBits) |
                (shape[(at.y - to.y) * to.width + at.x - to.x] & kAlphaBits);
        }
    }
    lensPicture = std::make_unique<Lark::MemoryImage>();
    lensPicture->SetBits(pixels.data(), inside.width, inside.height);
    lensPicture->SetAlphaMode(true, true);
}

void QvInterfaceMagicGlass::DrawScene(Lark::Graphics* g) {
    spotActive = BaseBoard::IsCurrentInPlay();
    const Lark::Point at = game.GetCursorPosition();
    MoveLens(spotActive ? mask.GetRectAt(at) : Lark::Rect{});
    QvIspyInterface::DrawScene(g);
    if (magnified) {
        // Without a lens the bands cover the whole picture.
        for (const Lark::Rect& band : BandsAround(lensRect, magnified->GetRect())) {
            if (!band.IsEmpty()) g->DrawImage(magnified.get(), band.x, band.y, band);
        }
        g->DrawImage(lensPicture.get(), lensRect.x, lensRect.y);
    }
    if (!spotActive) return;
    g->DrawImage(glass.image.get(), glass.GetRectAt(at).x, glass.GetRectAt(at).y);
    Lark::Graphics atPointer(*g);
    atPointer.Translate(at.x, at.y);
    lensParticles.DrawAll(&atPointer);
}

void QvInterfaceMagicGlass::Update(float seconds) {
    QvIspyInterface::Update(seconds);
    lensParticles.UpdateAll(seconds);
}

// ---- Pairs

class QvPairsInterface::PairFoundEffect : public QvFoundEffect {
public:
    PairFoundEffect(QvPairsInterface& controller, ispy::Object& object)
        : QvFoundEffect(controller, object), highlight(StartSelectionHighlight(object)) {}

    void Update(float seconds) override {
        QvFoundEffect::Update(seconds);
        if (countdown > 0 && (countdown -= seconds) <= 0) highlight->StopParticles();
    }

private:
    std::unique_ptr<ispy::HighlightEffect> highlight;
    float countdown = kPairSparkleTime;
};

bool QvPairsInterface::IsInFirstPair(const ispy::Object& object) const {
    if (!taskList || taskList->IsEmpty()) return false;
    const auto& objects = taskList->GetTasks().front().objects;
    const auto firstPairEnd = objects.begin() + std::min<ptrdiff_t>(std::ssize(objects), 2);
    return std::find(objects.begin(), firstPairEnd, &object) != firstPairEnd;
}

void QvPairsInterface::Select(ispy::Object* object) {
    if (selection) selection->Finish();
    pending = object;
    selection = object ? StartSelectionHighlight(*object) : nullptr;
}

bool QvPairsInterface::ClickObject(ispy::Object& object) {
    if (tutorialRunning && !IsInFirstPair(object)) return false;
    if (!object.clicker) return QvIspyInterface::ClickObject(object);
    if (&object == pending) {
        Select(nullptr);
        return false;
    }
    TellHintOf(&object);
    if (ispy::Object* first = pending; first && first->taskName == object.taskName) {
        Select(nullptr);
        ForceFind(first);
        ForceFind(&object);
    } else {
        Select(&object);
        game.PlaySound("object_click");
    }
    return true;
}

std::unique_ptr<ispy::FoundData> QvPairsInterface::CreateFoundEffect(ispy::Object& object) {
    return std::make_unique<PairFoundEffect>(*this, object);
}

ispy::Object* QvPairsInterface::PickHintObject() {
    if (!pending) return QvIspyInterface::PickHintObject();
    const auto* task = taskList ? taskList->FindTask(pending->taskName, pending) : nullptr;
    if (!task) return nullptr;
    const auto partner = std::ranges::find_if(
        task->objects, [&](auto* object) { return object != pending && !object->found; });
    return partner == task->objects.end() ? nullptr : *partner;
}
