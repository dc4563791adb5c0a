// The setting of the sound tests: an empty working folder and a mixer that renders on demand.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/audio/mixer.h"
#include "support/audio.h"
#include "support/temp_folder.h"

class AudioTest : public ::testing::Test {
protected:
    static constexpr double kFull = test::Tone{}.amplitude;

    AudioTest() { folder.Enter(); }

    /// The amplitude of a full tone lowered by so many hundredths of a decibel.
    static double Lowered(double hundredthsOfDecibel) {
        return kFull * std::pow(10, -hundredthsOfDecibel / 2000);
    }

    /// The next tenth of a second, which holds whole periods of every multiple of 10 Hz.
    std::vector<platform::StereoFrame> Listen() { return mixer.RenderSeconds(0.1); }
    double Hear(double hertz) { return test::Level(Listen(), hertz); }

    test::TempFolder folder;
    platform::Mixer mixer;
};
