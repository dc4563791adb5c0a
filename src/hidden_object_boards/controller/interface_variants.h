// Controllers that change how a scene is seen or played.
#pragma once

#include <memory>

#include "display/memory_image.h"
#include "hidden_object_boards/controller/qv_interface.h"

/// A picture that is held at its hot spot: "x" and "y", or else its middle.
struct HeldPicture {
    void Load(const SimpleXmlNode& node, const char* pathAttribute);
    [[nodiscard]] Lark::Rect GetRectAt(Lark::Point pointer) const;

    std::unique_ptr<Lark::MemoryImage> image;  ///< May be null.
    Lark::Point hotSpot;
};

/// A dark scene, lit only around the pointer.
class QvInterfaceSpot : public QvIspyInterface {
public:
    using QvIspyInterface::QvIspyInterface;

    void LoadFindEffect(const SimpleXml& meta) override;
    void DrawScene(Lark::Graphics* g) override;

private:
    HeldPicture spotlight;  ///< Its top-left pixel is the darkness.
};

/// A second picture lies over the scene, and around the pointer a mask decides how much of it shows.
class QvInterfaceMagicGlass : public QvIspyInterface {
public:
    using QvIspyInterface::QvIspyInterface;

    void LoadFindEffect(const SimpleXml& meta) override;
    void DrawScene(Lark::Graphics* g) override;
    void Update(float seconds) override;

private:
    /// An empty rectangle takes the lens away.
    void MoveLens(const Lark::Rect& to);

    std::unique_ptr<Lark::MemoryImage> magnified;
    /// The part of `magnified` in `lensRect`, with the mask's alpha; null without a lens.
    std::unique_ptr<Lark::MemoryImage> lensPicture;
    Lark::Rect lensRect;  ///< Where the mask lies over the picture.
    Lark::Rect maskRect;  ///< Where the mask lies.
    HeldPicture mask;
    HeldPicture glass;
    TParticlesWrapperVector lensParticles;
};

/// Objects are found two at a time, by clicking both of one task.
class QvPairsInterface : public QvIspyInterface {
public:
    using QvIspyInterface::QvIspyInterface;

    /// The partner of the pending object, if there is one.
    ispy::Object* PickHintObject() override;
    /// The first of a pair, once it is picked; else null.
    [[nodiscard]] ispy::Object* GetPendingObject() const { return pending; }

    /// Meanwhile only the first pair can be clicked.
    bool tutorialRunning = false;

protected:
    bool ClickObject(ispy::Object& object) override;
    std::unique_ptr<ispy::FoundData> CreateFoundEffect(ispy::Object& object) override;

private:
    class PairFoundEffect;

    [[nodiscard]] bool IsInFirstPair(const ispy::Object& object) const;
    void Select(ispy::Object* object);

    ispy::Object* pending = nullptr;
    std::unique_ptr<ispy::HighlightEffect> selection;
};
