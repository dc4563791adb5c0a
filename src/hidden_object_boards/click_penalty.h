// What a wrong click costs on the search minigames: a burst, a sound and, after a quick run, the pointer.
#pragma once

#include <memory>
#include <string>

#include "graphic/particles/particle_lists.h"

class BaseBoard;

class QvClickPenalty {
public:
    explicit QvClickPenalty(BaseBoard& board) : board(board) {}

    /// From a `Penalty` element.
    void Load(const SimpleXmlNode& node);
    void OnWrongClick(int x, int y);
    /// The player has clicked something right.
    void EndRun() { count = 0; }
    void Update(float seconds);
    void Draw(Lark::Graphics* g) const { bursts.DrawAll(g); }

private:
    BaseBoard& board;
    std::unique_ptr<ParticlesWrapper> prototype;
    TParticlesWrapperVector bursts;
    std::string sound;
    int cursorCount = 3;  ///< The length of the run that pulls the cursor.
    float delay = 0.5f;   ///< Clicks that are nearer together form a run.
    int count = 0;
    float lastClick = 0;
};
