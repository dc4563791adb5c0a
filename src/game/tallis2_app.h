// This game: its name, its screen size, its boards, mana and journal.
#pragma once

#include "game/base_app.h"

class Tallis2App : public BaseApp {
public:
    Tallis2App();
    ~Tallis2App() override;

    void Init() override;
    void OpenJournal() override;

protected:
    [[nodiscard]] std::unique_ptr<LevelFactory> CreateLevelFactory(const std::string& path) override;
    void AdjustWindowClass(platform::WindowClass& mainWindowClass) override;

private:
    ImageHandle wandCursor;
};
