#include "hidden_object_boards/controller/interface.h"

#include <algorithm>
#include <utility>

#include "base/xml/simple_xml.h"
#include "boards/base_board.h"
#include "boards/hud/interface_score.h"
#include "display/memory_image.h"
#include "ispy/sublocations/sub_location.h"
#include "services/texts.h"
#include "sound/abstract_sound_system.h"

namespace ispy {
namespace {

/// Where an object flies that neither list takes.
constexpr Lark::PointF kPanelMiddle{250, 730};

std::unique_ptr<ParticlesWrapper> LoadStopped(const SimpleXmlNode& node) {
    if (!node) return nullptr;
    auto particles =
        std::make_unique<ParticlesAutoStopWrapper>(node.GetString("particle"), node.GetFloat("autostop"));
    particles->Stop();
    return particles;
}

}  // namespace

Interface::Interface(Level& scene, LevelButtonsHandler& boardHandler, GeneralHint& generalHint)
    : generalHint(generalHint), boardHandler(boardHandler) {
    level = &scene;
    scene.controller = this;
}

Interface::~Interface() = default;

// ---- Loading

void Interface::Load(const SimpleXml& document) {
    if (const SimpleXmlNode node = document.GetRoot("AutoHighlights"))
        autoHighlights =
            std::make_unique<AutoHighlights>(*this, node.GetFloat("idle_delay"), node.GetFloat("play_delay"));
    if (const SimpleXmlNode node = document.GetRoot("Mask"))
        playAreaMask = game.LoadImageForDisplay(node.GetString("path"));
    if (const SimpleXmlNode node = document.GetRoot("WrongClick"))
        game.GetSoundSystem().LoadSound(node.GetString("sound"), "wrong_click");
    penaltyPicture = game.LoadImageForDisplay("interface/penalty");
    LoadParticles();
}

void Interface::LoadParticles() {
    const SimpleXml document("interface/ispy_particles.xml");
    foundParticles = LoadStopped(document.GetRoot("found"));
    wrongClickParticles = LoadStopped(document.GetRoot("wrong_click"));
    customFindEffect = false;
}

void Interface::LoadFindEffect(const SimpleXml& meta) {
    const SimpleXmlNode node = meta.GetRoot("Interface").GetChild("FindEffect");
    if (!node) return;
    foundParticles = ParticlesAutoStopWrapper::LoadFromXml(node);
    customFindEffect = true;
}

void Interface::SetTaskList(ISpyTaskShower& list) {
    taskList = &list;
    if (autoHighlights) autoHighlights->CollectHandPointObjects(*level, list);
}

// ---- Update and drawing

void Interface::Update(float seconds) {
    clock.Tick();
    if (activeSubLocation) {
        activeSubLocation->Update(seconds);
    } else {
        level->Update(seconds);
        if (autoHighlights) autoHighlights->Update(seconds);
    }
    UpdateDrag(seconds);
    UpdateFoundList(seconds);
    if (smallHints) smallHints->Update(seconds);
    hoverHighlight.Update(seconds);
    if (activeHint) activeHint->Update(seconds);
    DropHintIfOver();
    if (wrongClickParticles) wrongClickParticles->Update(seconds);
    UpdateGraphics(penaltyPictures, seconds);
    std::erase_if(penaltyPictures, [](const auto& picture) { return picture->AreEffectorsDone(); });
}

void Interface::UpdateFoundList(float seconds) {
    for (size_t index = 0; index < foundList.size();) {
        foundList[index]->Update(seconds);
        if (!foundList[index]->IsDone()) {
            ++index;
            continue;
        }
        Object& object = foundList[index]->object;
        foundList.erase(foundList.begin() + static_cast<ptrdiff_t>(index));
        FinishFound(object);
    }
}

void Interface::DrawScene(Lark::Graphics* g) {
    if (activeSubLocation) return activeSubLocation->DrawInPlaceOfScene(g);
    level->Draw(g);
    if (drag) drag->layer.Draw(g);
}

void Interface::DrawOverlay(Lark::Graphics* g) {
    if (smallHints) smallHints->Draw(g);
    if (activeSubLocation) return activeSubLocation->DrawOverlay(g);
    hoverHighlight.Draw(g);
    if (wrongClickParticles) wrongClickParticles->Draw(g);
    DrawGraphicList(penaltyPictures, g);
}

void Interface::DrawFoundEffects(Lark::Graphics* g) {
    if (activeSubLocation) activeSubLocation->DrawFoundEffects(g);
    for (const auto& record : foundList) record->Draw(g);
    if (activeHint) activeHint->Draw(g);
}

// ---- Finds

bool Interface::ForceFind(Object* object) {
    if (!object || (!object->clicker && !object->HasInventoryItem())) return false;
    // An object that stays in the scene can be clicked again, and must not count again.
    const bool underWay =
        std::ranges::any_of(foundList, [&](const auto& record) { return &record->object == object; });
    if (underWay || (object->found && object->noRemove && !object->multitask)) return true;

    game.PlaySound("object_found");
    TellHintOf(object);
    object->found = true;
    foundList.push_back(CreateFoundEffect(*object));
    return true;
}

std::unique_ptr<FoundData> Interface::CreateFoundEffect(Object& object) {
    std::unique_ptr<ParticlesWrapper> sparks = foundParticles ? foundParticles->Clone() : nullptr;
    if (object.IsNoRemove())
        return std::make_unique<BlinkOnlyFoundData>(object, std::move(sparks), !customFindEffect);
    return std::make_unique<DefaultFoundData>(object, std::move(sparks), !customFindEffect,
                                              GetFlightTarget(object));
}

Lark::PointF Interface::GetFlightTarget(const Object& object) const {
    if (object.clicker && taskList) return taskList->GetTaskTargetPoint(object.taskName, &object);
    return object.HasInventoryItem() && inventory ? inventory->GetItemPoint(&object) : kPanelMiddle;
}

void Interface::FinishFound(Object& object) {
    if (object.clicker) OnTaskObjectFound(object.taskName, &object);
    AddToInventory(&object);
}

void Interface::OnTaskObjectFound(const std::string& taskName, Object* object) {
    countedFinds.emplace_back(taskName, object);
    if (taskList && taskList->TaskFound(taskName, object)) EmptyHand();
    if (inventory) inventory->RefreshItems();
    TellHintOf(object);
}

std::vector<Object*> Interface::GetObjectsUnderWay() const {
    std::vector<Object*> objects;
    for (const auto& record : foundList) objects.push_back(&record->object);
    return objects;
}

bool Interface::IsTaskPending(const std::string& name, const Object* object) const {
    return !taskList || taskList->IsTaskPending(name, object);
}

// ---- Items

void Interface::AddToInventory(Object* object) {
    if (inventory && object && object->HasInventoryItem()) inventory->AddItem(object);
}

void Interface::RemoveFromInventory(Object* object) {
    if (!inventory) return;
    if (object == heldItem) EmptyHand();
    inventory->TakeItem(object);
}

void Interface::EmptyHand() {
    if (inventory) inventory->ReleaseHeldItem();
    SetHeldItem(nullptr);
}

bool Interface::ApplyItem(Object& target, Object& item) {
    if (!target.OnApply(&item)) return false;
    const InventoryItemInfo* info = item.inventoryItem.get();
    if (!inventory || !info || !info->taskNames.empty()) return true;

    Object* next = info->singleSlot || info->noRemove ? nullptr : inventory->TakeItem(&item);
    // The target's script may have emptied the hand already.
    if (next && HasHeldItem()) {
        SetHeldItem(next);
        inventory->ShowHeldCursor();
    } else {
        EmptyHand();
    }
    return true;
}

// ---- Hints and remarks

void Interface::TellHintOf(Object* foundObject) {
    if (activeHint) activeHint->OnObjectFound(foundObject);
    DropHintIfOver();
}

void Interface::DropHintIfOver() {
    if (activeHint && activeHint->IsOver()) activeHint.reset();
}

bool Interface::IsHintable(const Object& object) const {
    const Layer* layer = object.GetCurrentLayer();
    return object.IsActive() && object.hint && object.level == level && layer && layer->visible;
}

void Interface::ShowSmallHint(Object* owner, const std::string& textId, const std::string& /*sound*/) {
    ShowRemark(owner, game.GetTexts().GetText(textId));
}

void Interface::ShowRemark(const Object* owner, const std::string& text) const {
    if (smallHints) smallHints->Show(owner, text);
}

void Interface::ShowTutorial(const std::string& topic) {
    BaseBoard* board = BaseBoard::Current();
    if (board && board->HasTutorial(topic, true)) board->ShowTutorial(topic, false);
}

void Interface::HighlightObject(Object* object, bool on) {
    hoverHighlight.Show(on ? object : nullptr, false);
}

// ---- Close-ups and scripts

void Interface::OnSubLocationShown(SubLocationBase* subLocation, bool shown) {
    hoverHighlight.Hide();
    const std::string flag = "[sublocation_" + subLocation->GetName() + "]";
    if (shown) {
        activeHint.reset();
        openSubLocations.push_back(subLocation);
        level->flags.AddFlags(flag);
    } else if (std::erase(openSubLocations, subLocation) > 0) {
        level->flags.RemoveFlags(flag);
    }
}

SubLocationBase* Interface::TopSubLocation() const {
    return openSubLocations.empty() ? nullptr : openSubLocations.back();
}

void Interface::CallNamed(const std::string& name, Object* object, const std::string& parameters) {
    if (const auto found = namedCallbacks.find(name); found != namedCallbacks.end())
        found->second(object, parameters);
}

}  // namespace ispy
