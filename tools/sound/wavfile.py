"""16-bit mono WAV output and level measurement."""

import itertools
import math
import operator
import sys
import wave
from array import array

from synth import SAMPLE_RATE, SoundError

FULL_SCALE = 32767


def _db(value):
    return 20.0 * math.log10(value) if value > 0 else -math.inf


# Loudness is the RMS of the loudest short window: it is what the ear compares between a click and a
# long tune, where the peak says little.
LOUDNESS_WINDOW = 0.05


def loudness(samples):
    """RMS (full scale 1) of the loudest window of LOUDNESS_WINDOW seconds, windows overlapping by half."""
    width = min(len(samples), max(1, round(LOUDNESS_WINDOW * SAMPLE_RATE)))
    hop = max(1, width // 2)
    running = [0.0, *itertools.accumulate(map(operator.mul, samples, samples))]
    best = max(running[start + width] - running[start] for start in range(0, len(samples) - width + 1, hop))
    return math.sqrt(max(0.0, best) / width)


def scaled(samples, loudness_db, peak_db):
    """16-bit samples scaled to a loudness in dBFS, or less when the peak would pass peak_db."""
    peak = max(map(abs, samples), default=0.0)
    if peak == 0.0:
        raise SoundError("renders to silence")
    gain = min(10.0 ** (loudness_db / 20.0) / loudness(samples), 10.0 ** (peak_db / 20.0) / peak)
    scale = gain * FULL_SCALE
    return array("h", [round(s * scale) for s in samples])


def write(path, pcm):
    data = array("h", pcm)
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(SAMPLE_RATE)
        out.writeframes(data.tobytes())


def peak_db(pcm):
    return _db(max(map(abs, pcm)) / FULL_SCALE)


def loudness_db(pcm):
    return _db(loudness(pcm) / FULL_SCALE)


def rms_db(pcm):
    return _db(math.sqrt(sum(map(operator.mul, pcm, pcm)) / len(pcm)) / FULL_SCALE)
