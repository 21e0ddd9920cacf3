#!/usr/bin/env python3
"""Makes every sound effect and music track of Hopland as 16-bit mono WAV files."""

import argparse
import os
import sys
import time
from concurrent.futures import ProcessPoolExecutor

# The tool runs from the source tree at build time: leave no bytecode caches in it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from effects import EFFECTS  # noqa: E402
from music import read_tune, render_tune  # noqa: E402
from synth import SAMPLE_RATE, SoundError, mix_into, render  # noqa: E402
import wavfile  # noqa: E402

MUSIC_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "music")
# Effects are scaled to the loudness their table gives; music sits several dB below them, its peaks
# held low so that a clip played over the music still has headroom.
EFFECT_PEAK_DB = -3.0
MUSIC_LOUDNESS_DB = -17.0
MUSIC_PEAK_DB = -8.0


def render_effect(index):
    effect = EFFECTS[index]
    buffer = []
    for voice in effect.voices:
        try:
            mix_into(buffer, render(voice), round(voice.start * SAMPLE_RATE))
        except SoundError as error:
            raise SoundError(f"effect '{effect.name}': {error}")
    return wavfile.scaled(buffer, effect.loudness_db, EFFECT_PEAK_DB)


def render_music(path):
    samples = render_tune(read_tune(path))
    return wavfile.scaled(samples, MUSIC_LOUDNESS_DB, MUSIC_PEAK_DB)


def music_files(music_dir):
    try:
        names = sorted(n for n in os.listdir(music_dir) if n.endswith(".txt"))
    except OSError as error:
        raise SoundError(f"{music_dir}: cannot list tunes: {error.strerror}")
    if not names:
        raise SoundError(f"{music_dir}: no tunes (*.txt)")
    return [(n[:-4] + "_music", os.path.join(music_dir, n)) for n in names]


def run(job):
    """Renders one file in a worker process; errors come back as text so that they print cleanly."""
    kind, what = job
    try:
        return render_effect(what) if kind == "effect" else render_music(what)
    except SoundError as error:
        return str(error)


def make_all(music_dir, out_dir):
    """Renders every file on all cores (each file is independent, so the bytes do not depend on order)."""
    names = [effect.name for effect in EFFECTS]
    jobs = [("effect", i) for i in range(len(EFFECTS))]
    for name, path in music_files(music_dir):
        names.append(name)
        jobs.append(("music", path))
    os.makedirs(out_dir, exist_ok=True)
    with ProcessPoolExecutor() as pool:
        results = list(pool.map(run, jobs))
    written = []
    for name, pcm in zip(names, results):
        if isinstance(pcm, str):
            raise SoundError(pcm)
        wavfile.write(os.path.join(out_dir, name + ".wav"), pcm)
        written.append((name, pcm))
    return written


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True, metavar="DIR", help="folder for the WAV files (created if missing)")
    parser.add_argument("--music", default=MUSIC_DIR, metavar="DIR", help="folder of tunes, one NAME.txt per track")
    parser.add_argument("--report", action="store_true",
                        help="print length, peak, RMS and loudness (dBFS) of every file")
    args = parser.parse_args(argv)
    began = time.monotonic()
    try:
        written = make_all(args.music, args.out)
    except SoundError as error:
        print(f"hopland_sound: {error}", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"hopland_sound: {error.filename or args.out}: {error.strerror}", file=sys.stderr)
        return 1
    if args.report:
        print(f"{'file':32} {'seconds':>8} {'peak dBFS':>10} {'rms dBFS':>9} {'loudness':>9}")
        for name, pcm in written:
            print(f"{name + '.wav':32} {len(pcm) / SAMPLE_RATE:8.3f} {wavfile.peak_db(pcm):10.2f} "
                  f"{wavfile.rms_db(pcm):9.2f} {wavfile.loudness_db(pcm):9.2f}")
    print(f"hopland_sound: {len(written)} files in {args.out} ({time.monotonic() - began:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
