// A close-up that is a scene of its own, made of layers and objects that it takes from the scene around it.
#pragma once

#include <string>

#include "ispy/level.h"
#include "ispy/sublocations/sub_location.h"

namespace ispy {

/// From the start of its opening to the end of its closing it is the controller's level. It gets a copy of
/// the scene's flags, and hands them back when it has closed.
class EmbeddedISpy : public SubLocationBase, public Level {
public:
    EmbeddedISpy(Level& parent, Object* gate, const std::string& name, const SimpleXmlNode& node);

    void Start(SceneController* newController) override;
    void Release() override;
    /// It is ignored during a transition, and so is a request to close while another close-up lies on top.
    bool Show(SceneController& newController, bool show) override;
    void Skip() override;
    void DrawScene(Lark::Graphics* g) override { Level::Draw(g); }

    void Update(float seconds) override;
    void Draw(Lark::Graphics* g) override;
    /// Beside the layers lies an object that closes the close-up, unless that is modal. Null during a
    /// transition.
    [[nodiscard]] Object* ObjectAt(int x, int y) override;
    /// Asks the scene around it for a close-up that it does not have itself.
    bool ShowSubLocation(const std::string& wanted, bool show) override;

protected:
    /// What is shown while it is fully open.
    virtual void DrawContent(Lark::Graphics* g) { Level::Draw(g); }

private:
    void TakeLayers(const SimpleXmlNode& node);
    void TakeObjects(const SimpleXmlNode& node);
    void WarnOfMissing(const char* kind, const std::string& missing) const;

    void Open();
    void Close();
    void OnOpened();
    void OnClosed();
    void OfferSkip(bool offer) const;

    Level& parent;
    Object emptySpace{*this};
    ActionList openActions;
    ActionList skipActions;
    bool noFade;
    bool skippable;
    float skipTime;

    Level* coveredLevel = nullptr;  ///< The level to go back to; null while it is closed.
    bool shown = false;             ///< Open or opening.
    bool reportedShown = false;     ///< What the controller knows of that.
};

}  // namespace ispy
