#include "hidden_object_boards/controller/interface_variants.h"

#include <algorithm>
#include <span>
#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "display/graphics.h"

namespace {

constexpr uint32_t kAlphaBits = 0xFF000000;
/// For so many seconds the two of a pair go on sparkling.
constexpr float kPairSparkleTime = 0.8f;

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

    const auto [left, top, width, height] = spotlight.GetRectAt(game.GetCursorPosition());
    g->SetTintImages(false);
    g->DrawImage(spotlight.image.get(), left, top);
    for (const Lark::Rect& band : {Lark::Rect{0, 0, screen.width, top},
                                   {0, top + height, screen.width, screen.height - top - height},
                                   {0, top, left, height},
                                   {left + width, top, screen.width - left - width, height}}) {
        if (!band.IsEmpty()) g->FillRect(band);
    }
}

// ---- Magic glass

void QvInterfaceMagicGlass::LoadFindEffect(const SimpleXml& meta) {
    QvIspyInterface::LoadFindEffect(meta);
    const SimpleXmlNode node = meta.GetRoot("MagicGlass");
    magnified = game.LoadImageForDisplay(node.GetString("image"));
    if (magnified) {
        lensPicture = std::make_unique<Lark::MemoryImage>();
        lensPicture->SetBits(magnified->GetBits(), magnified->width, magnified->height);
        lensPicture->SetAlphaMode(true, true);
    }
    mask.Load(node.GetChild("Mask"), "image");
    glass.Load(node.GetChild("Glass"), "image");
    for (const SimpleXmlNode& particles : node.GetChild("Effects").Children("Particles"))
        lensParticles.push_back(CreateParticlesWrapperFromXml(particles));
}

void QvInterfaceMagicGlass::MoveLens(const Lark::Rect& to) {
    if (!lensPicture || to == lensRect) return;
    const int stride = lensPicture->width;
    const auto forEachPixel = [&](const Lark::Rect& rect, const auto& visit) {
        const Lark::Rect inside = rect.Intersection({0, 0, stride, lensPicture->height});
        for (int y = inside.y; y < inside.y + inside.height; ++y) {
            for (int x = inside.x; x < inside.x + inside.width; ++x) visit(x, y, y * stride + x);
        }
    };
    const uint32_t* plain = magnified->GetBits();
    uint32_t* shown = lensPicture->GetBits();
    forEachPixel(std::exchange(lensRect, to), [&](int, int, int at) { shown[at] = plain[at]; });
    const uint32_t* shape = mask.image ? mask.image->GetBits() : nullptr;
    forEachPixel(to, [&](int x, int y, int at) {
        shown[at] = (plain[at] & ~kAlphaBits) | (shape[(y - to.y) * to.width + x - to.x] & kAlphaBits);
    });
    lensPicture->MarkBitsChanged();
}

void QvInterfaceMagicGlass::DrawScene(Lark::Graphics* g) {
    spotActive = BaseBoard::IsCurrentInPlay();
    const Lark::Point at = game.GetCursorPosition();
    MoveLens(spotActive ? mask.GetRectAt(at) : Lark::Rect{});
    QvIspyInterface::DrawScene(g);
    g->DrawImage(lensPicture.get(), 0, 0);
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
    const std::span<ispy::Object* const> objects = taskList->GetTasks().front().objects;
    return std::ranges::count(objects.first(std::min<size_t>(objects.size(), 2)), &object) > 0;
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
