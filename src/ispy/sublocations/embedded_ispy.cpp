#include "ispy/sublocations/embedded_ispy.h"

#include <memory>
#include <utility>

#include "base/text.h"
#include "base/xml/simple_xml.h"
#include "ispy/actions/level_actions.h"
#include "ispy/scene_board.h"
#include "ispy/scene_controller.h"
#include "ispy/sublocations/fader.h"
#include "services/game_services.h"

namespace ispy {

EmbeddedISpy::EmbeddedISpy(Level& parent, Object* gate, const std::string& name, const SimpleXmlNode& node)
    : SubLocationBase(name, gate, node),
      parent(parent),
      noFade(node.GetBool("no_fade")),
      skippable(node.GetBool("skip")),
      skipTime(node.GetFloat("skip_time")) {
    fader->Reserve();
    modal = node.GetBool("modal");
    emptySpace.clickActions.push_back(modal ? std::make_unique<Action>(emptySpace)
                                            : std::make_unique<SublocationAction>(emptySpace, name, false));
    TakeLayers(node);
    TakeObjects(node);
    LoadActionList(rootObject, node.GetChild("StartActions"), rootObject.clickActions);
    LoadActionList(emptySpace, node.GetChild("OnSkip"), skipActions);
    LoadActionList(rootObject, node.GetChild("OpenActions"), openActions);
}

void EmbeddedISpy::TakeLayers(const SimpleXmlNode& node) {
    for (const SimpleXmlNode& entry : node.Children("Layer")) {
        if (auto layer = parent.DetachLayer(entry.GetString("name"))) {
            InsertLayer(std::move(layer));
        } else {
            WarnOfMissing("Layer", entry.GetString("name"));
        }
    }
}

void EmbeddedISpy::TakeObjects(const SimpleXmlNode& node) {
    for (const SimpleXmlNode& entry : node.Children("Object")) {
        if (Object* object = parent.FindObject(entry.GetString("name"))) {
            BorrowObject(*object);
            object->subLocationName = name;
        } else {
            WarnOfMissing("Object", entry.GetString("name"));
        }
    }
}

void EmbeddedISpy::WarnOfMissing(const char* kind, const std::string& missing) const {
    GameServices::Instance().AppLog(Lark::FormatString("WARNING: %s %s not found for sublocation %s", kind,
                                                       missing.c_str(), name.c_str()));
}

void EmbeddedISpy::Start(SceneController* newController) {
    controller = newController;
    RunStartActions();
}

void EmbeddedISpy::Release() {
    for (Object* object : GetObjects()) object->Clear();
    rootObject.Clear();
    skipActions.clear();
    openActions.clear();
}

// ---- Opening and closing

bool EmbeddedISpy::Show(SceneController& newController, bool show) {
    controller = &newController;
    if (show) {
        Open();
    } else {
        Close();
    }
    // Without a fade its opening script has run by now, and may even have closed it again.
    return std::exchange(reportedShown, shown) != shown;
}

void EmbeddedISpy::Open() {
    if (coveredLevel || !controller->level || controller->level == this) return;
    fader->Capture(*controller, *this);
    coveredLevel = std::exchange(controller->level, this);
    flags.Assign(coveredLevel->flags);
    shown = true;
    if (noFade) {
        OnOpened();
    } else {
        fader->Open();
    }
}

void EmbeddedISpy::OnOpened() {
    controller->ShowTutorial(name);
    OfferSkip(true);
    RunActions(openActions, rootObject);
}

void EmbeddedISpy::Close() {
    if (!coveredLevel || controller->level != this || !fader->IsIdle()) return;
    fader->Refresh(*this);
    shown = false;
    if (noFade) {
        OnClosed();
    } else {
        fader->Close();
    }
    OfferSkip(false);
}

void EmbeddedISpy::OnClosed() {
    controller->level = std::exchange(coveredLevel, nullptr);
    controller->level->flags.Assign(flags);
}

void EmbeddedISpy::OfferSkip(bool offer) const {
    SceneBoard* board = SceneBoard::Current();
    if (skippable && board) board->ShowSkipButton(offer, offer ? skipTime : 0);
}

void EmbeddedISpy::Skip() {
    RunActions(skipActions, emptySpace);
}

bool EmbeddedISpy::ShowSubLocation(const std::string& wanted, bool show) {
    return Level::ShowSubLocation(wanted, show) ||
           (coveredLevel ? *coveredLevel : parent).ShowSubLocation(wanted, show);
}

// ---- As the controller's level

void EmbeddedISpy::Update(float seconds) {
    const SublocationFader::Transition ended = fader->Update(seconds);
    if (ended == SublocationFader::Transition::Opening) OnOpened();
    if (ended == SublocationFader::Transition::Closing) OnClosed();
    Level::Update(seconds);
}

void EmbeddedISpy::Draw(Lark::Graphics* g) {
    fader->Draw(g);
    if (fader->IsIdle()) DrawContent(g);
}

Object* EmbeddedISpy::ObjectAt(int x, int y) {
    if (!fader->IsIdle()) return nullptr;
    return TopLayerAt(x, y) ? Level::ObjectAt(x, y) : &emptySpace;
}

}  // namespace ispy
