// The player rubs a hidden face into sight, after which a list of timed stages plays.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "minigames/tricks_search/magic_face/alpha_brush.h"
#include "minigames/tricks_search/trick_base/looping_sound.h"
#include "minigames/tricks_search/trick_base/qv_trick_board.h"

class QvTrick18 : public QvTrickBoard {
public:
    using QvTrickBoard::QvTrickBoard;

    void StartGameplay() override;
    void DrawBoard(Lark::Graphics* g) override;
    void OnMouseMove(int atX, int atY) override;
    void OnMouseDown(int atX, int atY, int clicks) override;
    void OnRemovedFromManager(Lark::WidgetManager* manager) override;
    void OnDialogYes() override { RestartLevelOnDialogYes(); }
    /// The percentage of the face that shows; empty once it is free.
    [[nodiscard]] std::string GetFoundCountText() const override;

private:
    struct Stage {
        ispy::EffectList effects;
        float minTime = 0;
        float maxTime = 0;  ///< Below `minTime`, the stage never ends by itself.
        bool waitClick = false;
        std::string prompt;
        std::string tutorial;
        std::string sound;
    };

    void ReadConfig(const SimpleXml& levelDocument, const SimpleXml& interfaceDocument) override;
    void UpdateGame(float seconds) override;

    void ReadStage(const SimpleXmlNode& node);
    void SetUpBrush();
    void UpdateRubbing(float seconds);
    void StartStage(size_t index);
    void NextStage();
    /// Null before the first and after the last.
    [[nodiscard]] const Stage* GetStage() const;

    std::optional<AlphaBrush> brush;  ///< While the face is being rubbed.
    ParticlesWrapper brushSparks;
    std::optional<LoopingSound> brushSound;

    std::optional<ispy::Object> stageObject;  ///< Owns the stages' effects.
    std::vector<Stage> stages;
    std::optional<size_t> stageIndex;
    float stageTime = 0;
};
