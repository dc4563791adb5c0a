// A scene loaded from text, with a controller and a board that note what is asked of them.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/text.h"
#include "ispy/level.h"
#include "ispy/scene_board.h"
#include "ispy/scene_controller.h"
#include "ispy/sublocations/sub_location.h"
#include "services/time_step.h"
#include "support/fake_game.h"

namespace test {

inline std::string NameOf(const ispy::Object* object) {
    return object ? object->name : "none";
}

class NotingController : public ispy::SceneController {
public:
    void DrawScene(Lark::Graphics* g) override { level->Draw(g); }
    void OnSubLocationShown(ispy::SubLocationBase* subLocation, bool shown) override {
        calls.push_back((shown ? "opened " : "closed ") + subLocation->GetName());
    }
    void ShowTutorial(const std::string& topic) override { calls.push_back("tutorial " + topic); }
    void OnTaskObjectFound(const std::string& taskName, ispy::Object* object) override {
        calls.push_back("task " + taskName + " " + NameOf(object));
    }
    bool ForceFind(ispy::Object* object) override {
        calls.push_back("find " + NameOf(object));
        return true;
    }
    void ShowSmallHint(ispy::Object* owner, const std::string& textId,
                       const std::string& /*sound*/) override {
        calls.push_back("hint " + NameOf(owner) + " " + textId);
    }
    void AddToInventory(ispy::Object* object) override { calls.push_back("add " + NameOf(object)); }
    void RemoveFromInventory(ispy::Object* object) override { calls.push_back("remove " + NameOf(object)); }
    void CallNamed(const std::string& name, ispy::Object* object, const std::string& parameters) override {
        calls.push_back("call " + name + " " + NameOf(object) + " " + parameters);
    }

    std::vector<std::string> calls;
};

class NotingBoard : public Lark::Widget, public ispy::SceneBoard {
public:
    void ShowTutorial(const std::string& topic, bool /*forced*/) override {
        calls.push_back("tutorial " + topic);
    }
    void PlayStoryDialog(const std::string& name) override { calls.push_back("dialog " + name); }
    void ShowSkipButton(bool enable, float seconds) override {
        calls.push_back(enable ? Lark::FormatString("skip after %g", seconds) : "no skip");
    }
    void StartZoomSnapshot(const Lark::Rect& source, const Lark::Rect& destination, float zoomTime,
                           float holdTime, ZoomHandler* handler) override {
        calls.push_back(Lark::FormatString("zoom %d to %d in %g for %g", source.width, destination.width,
                                           zoomTime, holdTime));
        zoomHandler = handler;
    }

    std::vector<std::string> calls;
    ZoomHandler* zoomHandler = nullptr;
};

/// The pictures "red", "green" and "blue" are opaque squares of 100 pixels.
class SceneTest : public testing::Test {
protected:
    static constexpr uint32_t kRed = 0xFF0000;
    static constexpr uint32_t kGreen = 0x00FF00;
    static constexpr uint32_t kBlue = 0x0000FF;

    SceneTest() {
        game.currentScreen = &board;
        game.AddPicture("red", 100, 100, 0xFF000000 | kRed);
        game.AddPicture("green", 100, 100, 0xFF000000 | kGreen);
        game.AddPicture("blue", 100, 100, 0xFF000000 | kBlue);
    }

    template <class Kind = ispy::Level>
    Kind& Load(std::string_view layerFile, std::string_view metaFile = "<None/>") {
        game.folder.Write("room.xml", layerFile);
        game.folder.Write("room_meta.xml", metaFile);
        level = std::make_unique<Kind>();
        level->controller = &controller;
        controller.level = level.get();
        SimpleXml meta;
        level->LoadLevel("room.xml", meta);
        return static_cast<Kind&>(*level);
    }

    // These act on the level that the controller is showing.

    void Play(float seconds) {
        for (long step = std::lround(seconds / kTimeStep); step > 0; --step)
            controller.level->Update(kTimeStep);
    }
    /// With an item, uses it. False when nothing is there or no action ran.
    bool Click(int x, int y, const ispy::Object* item = nullptr) {
        ispy::Object* object = controller.level->ObjectAt(x, y);
        return object && (item ? object->OnApply(item) : object->OnClick());
    }
    std::string NameAt(int x, int y) { return NameOf(controller.level->ObjectAt(x, y)); }
    uint32_t ColorAt(int x, int y) {
        controller.DrawScene(game.BeginFrame());
        return DrawnColorAt(x, y);
    }
    /// Blending rounds down, so a channel that is all but full counts as full.
    uint32_t DrawnColorAt(int x, int y) {
        uint32_t color = game.Pixel(x, y);
        for (const int shift : {0, 8, 16}) {
            if ((color >> shift & 0xFF) >= 0xFC) color |= 0xFFu << shift;
        }
        return color;
    }
    ispy::Layer& TheLayer(std::string_view name) { return *controller.level->FindLayer(name); }
    ispy::Object& TheObject(std::string_view name) { return *controller.level->FindObject(name); }

    FakeGame game;
    NotingBoard board;
    NotingController controller;
    std::unique_ptr<ispy::Level> level;
};

}  // namespace test
