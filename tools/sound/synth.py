"""Voices of the Hopland synthesizer: one tone or noise with its envelope, sweeps and filter.

Everything is plain Python floats at SAMPLE_RATE; a rendered voice is a list of samples in [-1, 1]
(before its volume) that starts and ends at zero, so voices can be laid end to end without clicks.
"""

import math
from dataclasses import dataclass, replace

SAMPLE_RATE = 22050

# Shortest fades: a voice that jumps to or from full level clicks.
MIN_ATTACK = 0.001
MIN_RELEASE = 0.003

WAVES = ("square", "pulse", "triangle", "sine", "saw", "noise", "metal")
FILTERS = ("lp", "hp", "bp")

NOTE_OFFSETS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


class SoundError(Exception):
    """A source (effect table or tune) that cannot be rendered; the message says where and why."""


def note_frequency(name):
    """Equal temperament, A4 = 440 Hz: 'C5', 'F#3', 'Bb4'."""
    if len(name) < 2 or name[0] not in NOTE_OFFSETS:
        raise SoundError(f"'{name}' is not a note (expected e.g. C5, F#3, Bb4)")
    semitone = NOTE_OFFSETS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    if not rest.lstrip("-").isdigit():
        raise SoundError(f"'{name}' is not a note (expected e.g. C5, F#3, Bb4)")
    return 440.0 * 2.0 ** ((semitone + 12 * (int(rest) - 4)) / 12.0)


def frequency(value):
    """A frequency given as Hz or as a note name."""
    if isinstance(value, str):
        return note_frequency(value)
    return float(value)


@dataclass(frozen=True)
class Voice:
    """One sound: a wave at a pitch, shaped by an envelope. Times in seconds, pitches in Hz or note names.

    The envelope rises over `attack`, falls towards `sustain` (0..1) so that it has gone 99 % of the way
    after `decay`, and fades out linearly over the last `release` of `length`.
    """

    wave: str = "square"
    length: float = 0.1
    start: float = 0.0  # offset within an effect
    volume: float = 1.0
    freq: object = 440.0
    freq_end: object = None  # pitch sweep target; None keeps the pitch
    slide: float = 0.0  # alternative sweep in semitones from `freq`
    sweep_time: float = None  # None sweeps over the whole length
    sweep: str = "exp"  # "exp" (even in pitch) or "lin" (even in Hz)
    duty: float = 0.5  # pulse width, 0..1
    duty_end: float = None
    arp: tuple = ()  # semitone steps taken every `arp_time`, without a new attack
    arp_time: float = 0.05
    vibrato: tuple = None  # (rate Hz, depth semitones, delay s)
    tremolo: tuple = None  # (rate Hz, depth 0..1)
    attack: float = MIN_ATTACK
    decay: float = 0.0
    sustain: float = 1.0
    release: float = MIN_RELEASE
    filter: tuple = None  # (mode lp|hp|bp, cutoff Hz, cutoff at the end Hz or None, resonance q)
    seed: int = 1  # noise register start, so that the same voice gives the same samples

    def validate(self):
        if self.wave not in WAVES:
            raise SoundError(f"unknown wave '{self.wave}' (one of {', '.join(WAVES)})")
        if self.length <= 0:
            raise SoundError(f"length must be positive, got {self.length}")
        if not 0.0 < self.duty < 1.0 or (self.duty_end is not None and not 0.0 < self.duty_end < 1.0):
            raise SoundError("duty must lie strictly between 0 and 1")
        if self.sweep not in ("exp", "lin"):
            raise SoundError(f"sweep must be exp or lin, got '{self.sweep}'")
        if self.filter is not None and (len(self.filter) != 4 or self.filter[0] not in FILTERS):
            raise SoundError("filter must be (lp|hp|bp, cutoff, cutoff_end or None, q)")
        if frequency(self.freq) <= 0:
            raise SoundError("freq must be positive")


def _pitch_curve(v, n):
    """Frequency in Hz for every sample: sweep, arpeggio steps and vibrato."""
    f0 = frequency(v.freq)
    f1 = frequency(v.freq_end) if v.freq_end is not None else f0 * 2.0 ** (v.slide / 12.0)
    sweep_n = max(1, round((v.sweep_time if v.sweep_time is not None else v.length) * SAMPLE_RATE))
    curve = [f0] * n
    if f1 != f0:
        for i in range(n):
            u = min(1.0, i / sweep_n)
            curve[i] = f0 * (f1 / f0) ** u if v.sweep == "exp" else f0 + (f1 - f0) * u
    if v.arp:
        step_n = max(1, round(v.arp_time * SAMPLE_RATE))
        ratios = [2.0 ** (s / 12.0) for s in v.arp]
        curve = [f * ratios[min(i // step_n, len(ratios) - 1)] for i, f in enumerate(curve)]
    if v.vibrato:
        rate, depth, delay = v.vibrato
        w = 2.0 * math.pi * rate / SAMPLE_RATE
        d0 = round(delay * SAMPLE_RATE)
        for i in range(d0, n):
            curve[i] *= 2.0 ** (depth * math.sin(w * (i - d0)) / 12.0)
    return curve


def _polyblep(t, dt):
    """Softens a step of a pulse or saw wave so that high notes do not alias harshly."""
    if t < dt:
        t /= dt
        return t + t - t * t - 1.0
    if t > 1.0 - dt:
        t = (t - 1.0) / dt
        return t * t + t + t + 1.0
    return 0.0


def _oscillate(v, curve):
    n = len(curve)
    out = [0.0] * n
    sr = SAMPLE_RATE
    phase = 0.0
    if v.wave in ("noise", "metal"):
        # A 15-bit noise register clocked at the voice's pitch; the short tap gives a metallic buzz.
        tap = 6 if v.wave == "metal" else 1
        reg = (v.seed * 2654435761) & 0x7FFF or 1
        level = 1.0
        for i in range(n):
            phase += curve[i] / sr
            while phase >= 1.0:
                phase -= 1.0
                bit = (reg ^ (reg >> tap)) & 1
                reg = (reg >> 1) | (bit << 14)
                level = 1.0 if reg & 1 else -1.0
            out[i] = level
        return out
    if v.wave == "sine":
        for i in range(n):
            out[i] = math.sin(2.0 * math.pi * phase)
            phase = (phase + curve[i] / sr) % 1.0
        return out
    if v.wave == "triangle":
        for i in range(n):
            out[i] = 1.0 - 4.0 * abs((phase + 0.25) % 1.0 - 0.5)
            phase = (phase + curve[i] / sr) % 1.0
        return out
    if v.wave == "saw":
        for i in range(n):
            dt = curve[i] / sr
            out[i] = 2.0 * phase - 1.0 - _polyblep(phase, dt)
            phase = (phase + dt) % 1.0
        return out
    duty0 = 0.5 if v.wave == "square" else v.duty
    duty1 = duty0 if v.duty_end is None or v.wave == "square" else v.duty_end
    for i in range(n):
        dt = curve[i] / sr
        duty = duty0 + (duty1 - duty0) * i / n
        high = 1.0 if phase < duty else -1.0
        # Subtracting the mean keeps narrow pulses centred on zero.
        out[i] = high + _polyblep(phase, dt) - _polyblep((phase - duty) % 1.0, dt) - (2.0 * duty - 1.0)
        phase = (phase + dt) % 1.0
    return out


def _filter(v, samples):
    """Zero-delay state-variable filter; stable at any cutoff below half the sample rate."""
    mode, cutoff, cutoff_end, q = v.filter
    n = len(samples)
    nyquist_guard = SAMPLE_RATE * 0.45
    c0 = min(float(cutoff), nyquist_guard)
    c1 = min(float(cutoff_end), nyquist_guard) if cutoff_end is not None else c0
    k = 1.0 / q
    ic1 = ic2 = 0.0
    out = [0.0] * n
    for i in range(n):
        fc = c0 * (c1 / c0) ** (i / n) if c1 != c0 else c0
        g = math.tan(math.pi * fc / SAMPLE_RATE)
        a1 = 1.0 / (1.0 + g * (g + k))
        a2 = g * a1
        a3 = g * a2
        x = samples[i]
        v3 = x - ic2
        v1 = a1 * ic1 + a2 * v3
        v2 = ic2 + a2 * ic1 + a3 * v3
        ic1 = 2.0 * v1 - ic1
        ic2 = 2.0 * v2 - ic2
        out[i] = v2 if mode == "lp" else v1 if mode == "bp" else x - k * v1 - v2
    return out


def _envelope(v, n):
    sr = SAMPLE_RATE
    attack_n = max(1, round(max(v.attack, MIN_ATTACK) * sr))
    release_n = min(n, max(1, round(max(v.release, MIN_RELEASE) * sr)))
    fall = math.log(0.01) / (v.decay * sr) if v.decay > 0 else 0.0
    s = v.sustain
    env = [0.0] * n
    for i in range(n):
        if i < attack_n:
            e = i / attack_n
        elif fall:
            e = s + (1.0 - s) * math.exp(fall * (i - attack_n))
        else:
            e = s
        left = n - 1 - i
        if left < release_n:
            e *= left / release_n
        env[i] = e
    if v.tremolo:
        rate, depth = v.tremolo
        w = 2.0 * math.pi * rate / sr
        env = [e * (1.0 - depth * 0.5 * (1.0 - math.cos(w * i))) for i, e in enumerate(env)]
    return env


def render(v, samples=None):
    """Samples of the voice, volume applied. `samples` (a count) overrides the voice's own length."""
    if samples is not None:
        v = replace(v, length=samples / SAMPLE_RATE)
    v.validate()
    n = samples if samples is not None else max(2, round(v.length * SAMPLE_RATE))
    wave = _oscillate(v, _pitch_curve(v, n))
    if v.filter is not None:
        wave = _filter(v, wave)
    env = _envelope(v, n)
    vol = v.volume
    return [s * e * vol for s, e in zip(wave, env)]


def mix_into(buffer, samples, offset):
    """Adds samples into buffer from offset on, growing the buffer as needed."""
    end = offset + len(samples)
    if end > len(buffer):
        buffer.extend([0.0] * (end - len(buffer)))
    buffer[offset:end] = [a + b for a, b in zip(buffer[offset:end], samples)]
