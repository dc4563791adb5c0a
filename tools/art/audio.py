"""A small synthesiser. A sound is a numpy array of mono samples; notes are named "C4", "F#5" or "Bb3"."""

import subprocess
from pathlib import Path

import numpy as np

RATE = 44100
BELL = ((1, 1.0), (2, 0.35), (3.01, 0.14), (4.2, 0.08), (5.4, 0.04))
HARP = ((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1))


def _times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def _softened(samples, attack=0.004, release=0.03):
    times = np.arange(len(samples)) / RATE
    return samples * np.minimum(1, times / attack) * np.minimum(1, times[::-1] / release)


def pitch(note):
    semitone = "C D EF G A B".index(note[0]) + note.count("#") - note[1:].count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def tone(note, seconds=1.0, partials=BELL):
    """A struck or plucked note that dies away."""
    times = _times(seconds)
    return _softened(sum(level * np.sin(2 * np.pi * pitch(note) * ratio * times)
                         * np.exp(-times * (3 + 2 * ratio) / seconds) for ratio, level in partials))


def glide(start_hertz, end_hertz, seconds):
    """A falling or rising tone: a knock when it is short and low."""
    times = _times(seconds)
    phase = np.cumsum(np.geomspace(start_hertz, end_hertz, len(times))) / RATE
    return _softened(np.sin(2 * np.pi * phase) * np.exp(-4 * times / seconds), attack=0.002, release=0.01)


def rustle(seconds, hertz=2000, seed=1):
    """A swell of noise around a frequency: paper, cloth, fire or wind."""
    count = len(_times(seconds))
    spectrum = np.fft.rfft(np.random.RandomState(seed).normal(size=count))
    spectrum *= np.exp(-np.log((np.fft.rfftfreq(count, 1 / RATE) + 1) / hertz) ** 2)
    samples = np.fft.irfft(spectrum, count)
    return samples / np.abs(samples).max() * np.hanning(count)


def mix(*timed_sounds):
    """Adds up (start in seconds, sound) pairs."""
    starts = [round(start * RATE) for start, _ in timed_sounds]
    total = np.zeros(max(start + len(sound) for start, (_, sound) in zip(starts, timed_sounds)))
    for start, (_, sound) in zip(starts, timed_sounds):
        total[start:start + len(sound)] += sound
    return total


def melody(notes, step=0.09, seconds=0.9, partials=BELL):
    """Plays the blank-separated notes `step` seconds apart; "-" is a rest."""
    return mix(*((index * step, tone(note, seconds, partials))
                 for index, note in enumerate(notes.split()) if note != "-"))


def echoed(sound, amount=0.3):
    """Sets a sound in a large room."""
    return mix((0, sound), *((0.083 * index**1.2, sound * amount * 0.62**index) for index in range(1, 7)))


def waltz(tune, chords, beat=0.5):
    """A music-box waltz that loops: one note of the tune for each beat, one three-note chord for each bar."""
    parts = [(0, melody(tune, beat, 2.6))]
    for bar, chord in enumerate(chords):
        parts.append((3 * bar * beat, 0.5 * melody(chord, beat, 2.2, HARP)))
    sound = echoed(mix(*parts), 0.45)
    length = round(3 * len(chords) * beat * RATE)
    return mix((0, sound[:length]), (0, sound[length:]))


def write_ogg(path, sound, peak=0.5):
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    samples = (sound / np.abs(sound).max() * peak * 32767).astype("<i2")
    subprocess.run(["oggenc", "--quiet", "--raw", "--raw-chan=1", f"--raw-rate={RATE}", "--serial=1",
                    f"--output={path}", "-"], input=samples.tobytes(), check=True)
