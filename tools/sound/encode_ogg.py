#!/usr/bin/env python3
"""Encodes the sound tool's WAV files as the Ogg Vorbis files the game ships, each as long as its WAV."""

import argparse
import os
import struct
import subprocess
import sys
import time
import wave
from array import array
from concurrent.futures import ThreadPoolExecutor

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import wavfile  # noqa: E402

# Effects are short and ride on sharp attacks, so they get the finer quality; music is most of the
# download and its notes are softer, so it takes a lower one.
EFFECT_QUALITY = 5
MUSIC_QUALITY = 3
# A fixed stream serial (oggenc picks a random one): the same WAV always gives the same bytes.
SERIAL = 1


class EncodeError(Exception):
    """A file that did not encode into a faithful Ogg file; the message names it."""


def quality(name):
    return MUSIC_QUALITY if name.endswith("_music") else EFFECT_QUALITY


def wav_format(path):
    """(sample rate, channels, frames) of a WAV file."""
    try:
        with wave.open(path) as wav:
            return wav.getframerate(), wav.getnchannels(), wav.getnframes()
    except (wave.Error, EOFError) as error:
        raise EncodeError(f"{path}: not a PCM WAV file ({error})")


def ogg_format(path):
    """(sample rate, channels, frames) of an Ogg Vorbis file: the identification header in the first
    page, the frame count in the last page's granule position, as the game reads them."""
    with open(path, "rb") as ogg:
        data = ogg.read()
    packet = 27 + data[26] if len(data) > 27 else 0
    last = data.rfind(b"OggS\0")
    if not packet or data[packet:packet + 7] != b"\x01vorbis" or last < 0 or last + 14 > len(data):
        raise EncodeError(f"{path}: not an Ogg Vorbis file")
    channels = data[packet + 11]
    rate = struct.unpack_from("<I", data, packet + 12)[0]
    frames = struct.unpack_from("<q", data, last + 6)[0]
    return rate, channels, frames


def encode(oggenc, wav_path, ogg_path):
    """Encodes one file and proves it keeps the WAV's rate, channels and length to the sample: the
    game times the star's protection, among others, by its clips' lengths."""
    name = os.path.splitext(os.path.basename(wav_path))[0]
    command = [oggenc, "--quiet", "-q", str(quality(name)), "--serial", str(SERIAL), "-o", ogg_path, wav_path]
    try:
        encoded = subprocess.run(command, capture_output=True, text=True)
    except OSError as error:
        raise EncodeError(f"cannot run {oggenc}: {error.strerror} (vorbis-tools: run scripts/setup)")
    if encoded.returncode != 0:
        raise EncodeError(f"{oggenc} failed on {wav_path}: {encoded.stderr.strip()}")
    expected, got = wav_format(wav_path), ogg_format(ogg_path)
    if got != expected:
        os.remove(ogg_path)
        raise EncodeError(f"{os.path.basename(ogg_path)} came out as {got[2]} samples at {got[0]} Hz, {got[1]} ch; "
                          f"its WAV has {expected[2]} samples at {expected[0]} Hz, {expected[1]} ch")


def decoded(ogg_path):
    """The 16-bit samples of an Ogg file, as oggdec decodes them."""
    run = subprocess.run(["oggdec", "--quiet", "--raw", "-o", "-", ogg_path], capture_output=True)
    if run.returncode != 0:
        raise EncodeError(f"oggdec failed on {ogg_path}: {run.stderr.decode(errors='replace').strip()}")
    pcm = array("h", run.stdout)
    if sys.byteorder == "big":
        pcm.byteswap()
    return pcm


def report_line(wav_path, ogg_path):
    with wave.open(wav_path) as wav:
        rate = wav.getframerate()
        source = array("h", wav.readframes(wav.getnframes()))
    if sys.byteorder == "big":
        source.byteswap()
    played = decoded(ogg_path)
    size = os.path.getsize(ogg_path)
    return (f"{os.path.basename(ogg_path):32} {len(source):8} {size:8} {size * 8 * rate / len(source) / 1000:6.1f} "
            f"{wavfile.peak_db(source):7.2f} {wavfile.peak_db(played):7.2f} "
            f"{wavfile.rms_db(source):7.2f} {wavfile.rms_db(played):7.2f}")


def encode_all(oggenc, wav_dir, out_dir, report):
    """Encodes every WAV of wav_dir into out_dir in parallel and removes whatever else out_dir holds,
    so that it holds the shipped files and nothing more. Returns the report lines, if asked for."""
    names = sorted(n[:-4] for n in os.listdir(wav_dir) if n.endswith(".wav"))
    if not names:
        raise EncodeError(f"{wav_dir}: no WAV files")
    os.makedirs(out_dir, exist_ok=True)
    pairs = [(os.path.join(wav_dir, n + ".wav"), os.path.join(out_dir, n + ".ogg")) for n in names]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        failures = []
        for future in [pool.submit(encode, oggenc, wav, ogg) for wav, ogg in pairs]:
            try:
                future.result()
            except EncodeError as error:
                failures.append(str(error))
        if failures:
            raise EncodeError("\n".join(failures))
        lines = list(pool.map(lambda pair: report_line(*pair), pairs)) if report else []
    shipped = {n + ".ogg" for n in names}
    for leftover in set(os.listdir(out_dir)) - shipped:
        path = os.path.join(out_dir, leftover)
        if os.path.isfile(path):
            os.remove(path)
    return len(names), lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--wav", required=True, metavar="DIR", help="folder of the WAV files to encode")
    parser.add_argument("--out", required=True, metavar="DIR",
                        help="folder for the Ogg files (created if missing; anything else in it is removed)")
    parser.add_argument("--oggenc", default="oggenc", metavar="PROGRAM", help="the encoder (default: oggenc)")
    parser.add_argument("--report", action="store_true",
                        help="print samples, bytes, kbit/s, and peak and RMS (dBFS) of each WAV and its decoded Ogg")
    args = parser.parse_args(argv)
    began = time.monotonic()
    try:
        count, lines = encode_all(args.oggenc, args.wav, args.out, args.report)
    except EncodeError as error:
        print(f"encode_ogg: {error}", file=sys.stderr)
        return 1
    except OSError as error:
        print(f"encode_ogg: {error.filename or args.out}: {error.strerror}", file=sys.stderr)
        return 1
    if args.report:
        print(f"{'file':32} {'samples':>8} {'bytes':>8} {'kbit/s':>6} {'peak':>7} {'->ogg':>7} {'rms':>7} {'->ogg':>7}")
        print("\n".join(lines))
    print(f"encode_ogg: {count} files in {args.out} ({time.monotonic() - began:.1f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
