// A particle file whose particles can be found on the screen.
#pragma once

#include <string>

#include "support/fake_game.h"

namespace test {

/// Ten white dots at each update, which stay where they are born for a fifth of a second.
inline void WriteSparkFile(FakeGame& game, const std::string& path) {
    game.AddPicture("dot", 4, 4);
    game.folder.Write(path, R"(<ParticleSystem><ParticleEmitter>
        <GeneralSettings maxParticles="500" numGenerateParticle="10" minLifeTime="0.2" maxLifeTime="0.2"/>
        <VisualParams partType="1" spriteName="dot" blendType="0" startSize0="4" startSize1="4" endSize="4"
                      dtColor="0.5" dtAlpha="0.5" color1R="1" color1G="1" color1B="1" color1A="1"
                      color2R="1" color2G="1" color2B="1" color2A="1" color3R="1" color3G="1" color3B="1" color3A="1"/>
        <MovingAandDynamic posType="1"/><GravityAndPhisic/>
        </ParticleEmitter></ParticleSystem>)");
}

}  // namespace test
