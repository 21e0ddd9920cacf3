"""Tunes written as text (the format is in tools/sound/README.md) rendered into looping tracks.

Each channel plays one note at a time; every note starts and ends at silence inside its own slot, and
echoes wrap around the end, so a track loops without a click. A track is a whole number of bars long.
"""

import math
import operator
import re
from dataclasses import dataclass, field, fields, replace

from synth import SAMPLE_RATE, SoundError, Voice, frequency, note_frequency, render

REST = "-"
HOLD = "."
REPEAT_BAR = "%"
_COMMENT = re.compile(r"(?:^|\s)#")

_TUPLE_KEYS = {"vibrato": 3, "tremolo": 2}
_NUMBER_KEYS = {f.name for f in fields(Voice)} - {"wave", "filter", "sweep", "start", "length"} - set(_TUPLE_KEYS)


@dataclass
class Channel:
    name: str
    instrument: str
    echo: tuple = None  # (delay in beats, feedback)


@dataclass
class Tune:
    path: str
    tempo: float = 120.0
    meter: int = 4
    steps: int = 2
    instruments: dict = field(default_factory=dict)
    drums: dict = field(default_factory=dict)
    channels: dict = field(default_factory=dict)
    sections: dict = field(default_factory=dict)
    song: list = field(default_factory=list)

    @property
    def bar_steps(self):
        return self.meter * self.steps

    @property
    def step_seconds(self):
        return 60.0 / (self.tempo * self.steps)


class _Reader:
    """Parses one tune file; every error names the file and line."""

    def __init__(self, path, text):
        self.tune = Tune(path)
        self.path = path
        self.text = text
        self.line = 0
        self.section = None

    def fail(self, message):
        raise SoundError(f"{self.path}:{self.line}: {message}")

    def read(self):
        for self.line, raw in enumerate(self.text.splitlines(), start=1):
            # A comment starts at a word beginning with '#'; sharps inside notes (F#4) are no comment.
            text = _COMMENT.split(raw, 1)[0]
            words = text.split()
            if words:
                try:
                    self.statement(words, text)
                except SoundError as error:
                    if str(error).startswith(self.path):
                        raise
                    self.fail(str(error))
        self.line = "end"
        if not self.tune.song:
            self.fail("no 'song' line")
        return self.tune

    def statement(self, words, text):
        keyword, args = words[0], words[1:]
        handlers = {
            "tempo": self.tempo,
            "meter": self.meter,
            "steps": self.steps_per_beat,
            "instrument": self.instrument,
            "drum": self.drum,
            "channel": self.channel,
            "section": self.begin_section,
            "song": self.song,
        }
        if keyword in handlers:
            handlers[keyword](args)
        elif keyword in self.tune.channels:
            self.row(keyword, text.split(None, 1)[1] if len(words) > 1 else "")
        else:
            self.fail(f"unknown word '{keyword}' (not a statement or a declared channel)")

    def number(self, text, what):
        try:
            return float(text)
        except ValueError:
            self.fail(f"{what} must be a number, got '{text}'")

    def single(self, args, what):
        if len(args) != 1:
            self.fail(f"'{what}' takes one value")
        return self.number(args[0], what)

    def tempo(self, args):
        self.tune.tempo = self.single(args, "tempo")
        if not 20 <= self.tune.tempo <= 400:
            self.fail("tempo must lie between 20 and 400 beats a minute")

    def meter(self, args):
        self.tune.meter = int(self.single(args, "meter"))
        if self.tune.meter < 1:
            self.fail("meter must be at least one beat a bar")

    def steps_per_beat(self, args):
        self.tune.steps = int(self.single(args, "steps"))
        if self.tune.steps < 1:
            self.fail("steps must be at least one a beat")

    def instrument(self, args):
        if len(args) < 2:
            self.fail("'instrument' needs a name and a wave")
        name, wave, settings = args[0], args[1], args[2:]
        params = {"wave": wave}
        for setting in settings:
            key, _, value = setting.partition("=")
            params[key] = self.setting(key, value)
        voice = Voice(**params)
        voice.validate()
        self.tune.instruments[name] = voice

    def setting(self, key, value):
        if not value:
            self.fail(f"'{key}' needs a value (key=value)")
        parts = value.split(":")
        if key in _TUPLE_KEYS:
            if len(parts) != _TUPLE_KEYS[key]:
                self.fail(f"'{key}' takes {_TUPLE_KEYS[key]} values separated by ':'")
            return tuple(self.number(p, key) for p in parts)
        if key == "filter":
            if len(parts) not in (3, 4):
                self.fail("'filter' is mode:cutoff:q or mode:cutoff:cutoff_end:q")
            end = self.number(parts[2], key) if len(parts) == 4 else None
            return (parts[0], self.number(parts[1], key), end, self.number(parts[-1], key))
        if key == "sweep":
            return value
        if key in ("freq", "freq_end"):
            return frequency(value) if value[0].isalpha() else self.number(value, key)
        if key == "seed":
            return int(self.number(value, key))
        if key not in _NUMBER_KEYS:
            self.fail(f"unknown instrument setting '{key}'")
        return self.number(value, key)

    def drum(self, args):
        if len(args) != 2 or not args[0].islower():
            self.fail("'drum' takes a lower-case token and an instrument: drum k kick")
        if args[1] not in self.tune.instruments:
            self.fail(f"drum '{args[0]}' names unknown instrument '{args[1]}'")
        self.tune.drums[args[0]] = args[1]

    def channel(self, args):
        if len(args) not in (2, 3):
            self.fail("'channel' takes a name, an instrument and optionally echo=BEATS:FEEDBACK")
        name, instrument = args[0], args[1]
        if instrument not in self.tune.instruments:
            self.fail(f"channel '{name}' names unknown instrument '{instrument}'")
        echo = None
        if len(args) == 3:
            key, _, value = args[2].partition("=")
            parts = value.split(":")
            if key != "echo" or len(parts) != 2:
                self.fail("channel option must be echo=BEATS:FEEDBACK")
            echo = (self.number(parts[0], "echo delay"), self.number(parts[1], "echo feedback"))
            if echo[0] <= 0 or not 0 <= echo[1] < 1:
                self.fail("echo needs a positive delay and a feedback below 1")
        self.tune.channels[name] = Channel(name, instrument, echo)

    def begin_section(self, args):
        if len(args) != 1:
            self.fail("'section' takes one name")
        self.section = {}
        self.tune.sections[args[0]] = self.section

    def row(self, channel, text):
        if self.section is None:
            self.fail(f"row for '{channel}' outside a section")
        bars = [bar.split() for bar in text.split("|") if bar.strip()]
        row = self.section.setdefault(channel, [])
        for bar in bars:
            if bar == [REPEAT_BAR]:
                if not row:
                    self.fail(f"'{REPEAT_BAR}' repeats the previous bar, but '{channel}' has none yet")
                bar = row[-self.tune.bar_steps:]
            if len(bar) != self.tune.bar_steps:
                self.fail(f"a bar of '{channel}' has {len(bar)} steps, expected {self.tune.bar_steps}")
            for token in bar:
                self.check_token(token)
            row.extend(bar)

    def check_token(self, token):
        if token in (REST, HOLD) or token in self.tune.drums:
            return
        if token.islower():
            self.fail(f"'{token}' is not a declared drum")
        note_frequency(token)

    def song(self, args):
        for name in args:
            if name not in self.tune.sections:
                self.fail(f"song names unknown section '{name}'")
        if not args:
            self.fail("'song' needs at least one section")
        self.tune.song = list(args)
        for name in args:
            self.check_section(name)

    def check_section(self, name):
        lengths = {len(row) for row in self.tune.sections[name].values()}
        if len(lengths) > 1:
            self.fail(f"the rows of section '{name}' differ in length")
        if not lengths or lengths == {0}:
            self.fail(f"section '{name}' is empty")


def read_tune(path):
    try:
        with open(path, encoding="utf-8") as stream:
            text = stream.read()
    except OSError as error:
        raise SoundError(f"{path}: cannot read: {error.strerror}")
    return _Reader(path, text).read()


def _channel_tokens(tune, channel):
    tokens = []
    for name in tune.song:
        section = tune.sections[name]
        length = len(next(iter(section.values())))
        tokens.extend(section.get(channel, [REST] * length))
    return tokens


def _notes(tune, name, tokens):
    """(first step, step count, token) of every note of a channel; holds lengthen the note before."""
    notes = []
    for i, token in enumerate(tokens):
        if token == HOLD:
            if not notes or notes[-1][0] + notes[-1][1] != i:
                raise SoundError(f"{tune.path}: channel '{name}' holds a note after a rest "
                                 f"(bar {i // tune.bar_steps + 1} of the song)")
            notes[-1][1] += 1
        elif token != REST:
            notes.append([i, 1, token])
    return notes


def _render_channel(tune, channel, total, cache):
    buffer = [0.0] * total
    tokens = _channel_tokens(tune, channel.name)
    step = tune.step_seconds * SAMPLE_RATE
    for first, count, token in _notes(tune, channel.name, tokens):
        instrument = tune.drums.get(token, channel.instrument)
        voice = tune.instruments[instrument]
        pitch = voice.freq if token in tune.drums else note_frequency(token)
        # Slots of one step count differ by a sample where a step is not a whole number of samples;
        # a note a sample short of the slot (it ends in silence anyway) renders once for all of them.
        key = (instrument, pitch, count)
        if key not in cache:
            try:
                cache[key] = render(replace(voice, freq=pitch), max(2, math.floor(count * step) - 1))
            except SoundError as error:
                raise SoundError(f"{tune.path}: instrument '{instrument}': {error}")
        note = cache[key]
        start = round(first * step)
        buffer[start:start + len(note)] = note
    if channel.echo:
        buffer = _echo(buffer, round(channel.echo[0] * 60.0 / tune.tempo * SAMPLE_RATE), channel.echo[1])
    return buffer


def _echo(buffer, delay, feedback):
    """Repeats that wrap around the end, as they would when the track loops."""
    out = buffer
    gain = feedback
    shift = delay % len(buffer)
    while gain > 0.02:
        rotated = buffer[-shift:] + buffer[:-shift] if shift else buffer
        out = list(map(operator.add, out, map(gain.__mul__, rotated)))
        gain *= feedback
        shift = (shift + delay) % len(buffer)
    return out


def _song_steps(tune):
    return sum(len(next(iter(tune.sections[name].values()))) for name in tune.song)


def render_tune(tune):
    """The mixed track as floats; its length is exactly the song's bars."""
    total = round(_song_steps(tune) * tune.step_seconds * SAMPLE_RATE)
    cache = {}
    mix = [0.0] * total
    for channel in tune.channels.values():
        mix = list(map(operator.add, mix, _render_channel(tune, channel, total, cache)))
    return mix


