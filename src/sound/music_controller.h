// What sound effects may ask of the background music.
#pragma once

class MusicController {
public:
    /// Lowers the music by `fraction` (0..1) of its volume for a while. Replaces a duck in progress.
    virtual void Duck(float fraction, float seconds) = 0;

protected:
    ~MusicController() = default;
};
