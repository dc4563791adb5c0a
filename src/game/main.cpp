// Starts the game.
#include <memory>

#include "game/tallis2_app.h"

int main() {
    const auto app = std::make_unique<Tallis2App>();
    app->Init();
    app->Start();
}
