"""Every sound effect of the game as a small table of voices.

Each entry: file name (the game's clip name in lower_snake_case), the loudness in dBFS the clip is
scaled to (RMS of its loudest 50 ms; peaks are held under -3 dBFS whatever it says), and its voices. Times are seconds, pitches Hz or note names; see synth.Voice for the fields.
"""

from dataclasses import dataclass

from synth import Voice, note_frequency


@dataclass(frozen=True)
class Effect:
    name: str
    loudness_db: float
    voices: tuple


def notes(sequence, step, start=0.0, gate=0.9, **params):
    """Voices for a short tune: note names, '.' holds the previous note, '-' rests; one token a step."""
    voices = []
    tokens = sequence.split()
    i = 0
    while i < len(tokens):
        token = tokens[i]
        slots = 1
        while i + slots < len(tokens) and tokens[i + slots] == ".":
            slots += 1
        if token not in ("-", "."):
            voices.append(
                Voice(freq=note_frequency(token), start=start + i * step, length=slots * step * gate, **params)
            )
        i += slots
    return tuple(voices)


def fx(name, loudness_db, *parts):
    voices = []
    for part in parts:
        voices.extend(part if isinstance(part, tuple) else (part,))
    return Effect(name, loudness_db, tuple(voices))


def _click(start=0.0, length=0.012, volume=0.4, cutoff=3000):
    """A short bright tick that gives a hit its edge."""
    return Voice("noise", start=start, length=length, freq=22050, decay=length, sustain=0.0, volume=volume,
                 filter=("hp", cutoff, None, 0.7))


def _thud(freq, freq_end, length, volume=1.0, start=0.0):
    """A falling low tone: the body of anything heavy."""
    return Voice("triangle", start=start, length=length, freq=freq, freq_end=freq_end, decay=length,
                 sustain=0.0, volume=volume)


EFFECTS = (
    fx("coin_clip", -14.0,
       Voice("pulse", duty=0.25, freq="G5", length=0.065, release=0.004),
       Voice("pulse", duty=0.25, freq="D6", start=0.065, length=0.42, decay=0.4, sustain=0.0, release=0.05),
       Voice("pulse", duty=0.125, freq="D7", start=0.065, length=0.2, decay=0.2, sustain=0.0, volume=0.25)),
    fx("enemy_stomp_clip", -13.0,
       Voice("square", freq=520, freq_end=120, length=0.13, decay=0.13, sustain=0.0),
       Voice("noise", freq=9000, length=0.06, decay=0.06, sustain=0.0, volume=0.6,
             filter=("lp", 1800, 400, 0.8))),
    fx("jump_normal_clip", -15.0,
       Voice("pulse", duty=0.25, duty_end=0.5, freq=260, freq_end=760, length=0.2, decay=0.2, sustain=0.55,
             release=0.05)),
    fx("jump_water_clip", -16.0,
       Voice("sine", freq=280, freq_end=620, length=0.26, vibrato=(14.0, 0.6, 0.0), decay=0.26, sustain=0.3,
             release=0.06),
       Voice("sine", freq=900, freq_end=1500, start=0.06, length=0.06, decay=0.06, sustain=0.0, volume=0.5),
       Voice("sine", freq=1100, freq_end=1800, start=0.14, length=0.05, decay=0.05, sustain=0.0, volume=0.4)),
    fx("hit_block_clip", -13.0,
       _thud(230, 110, 0.1),
       Voice("square", freq=115, length=0.07, decay=0.07, sustain=0.0, volume=0.6, filter=("lp", 900, 300, 0.7)),
       _click(volume=0.25)),
    fx("destroy_block_clip", -12.0,
       _thud(170, 60, 0.14),
       Voice("noise", freq=7000, freq_end=1500, length=0.42, decay=0.42, sustain=0.0, volume=0.9,
             filter=("lp", 5000, 500, 0.7)),
       *(Voice("noise", start=t, freq=22050, length=0.045, decay=0.045, sustain=0.0, volume=0.5, seed=s,
               filter=("bp", 2600 - 300 * s, None, 1.5))
         for s, t in enumerate((0.05, 0.11, 0.19, 0.28), start=1))),
    fx("mushroom_appear_clip", -14.0,
       Voice("pulse", duty=0.25, freq="G4", freq_end="G6", length=0.65, tremolo=(18.0, 0.7), release=0.08),
       Voice("triangle", freq="G3", freq_end="G5", length=0.65, volume=0.5, release=0.08)),
    fx("player_growup_clip", -13.0,
       Voice("pulse", duty=0.5, freq="C5", length=0.72, arp_time=0.048,
             arp=(0, 7, 12, 2, 9, 14, 4, 11, 16, 5, 12, 17, 7, 14, 19), release=0.06)),
    fx("player_decrease_life_clip", -13.0,
       Voice("pulse", duty=0.25, freq="C6", slide=-14.0, length=0.62, arp_time=0.07,
             arp=(0, -5, -8, -12, -17, -20, -24, -29, -32), vibrato=(12.0, 0.4, 0.0), release=0.08)),
    fx("shot_clip", -16.0,
       Voice("square", freq=1500, freq_end=240, length=0.11, decay=0.11, sustain=0.0),
       _click(length=0.02, volume=0.3)),
    fx("enemy_dead_clip", -13.0,
       Voice("square", freq=950, freq_end=140, length=0.36, vibrato=(28.0, 1.2, 0.0), decay=0.36, sustain=0.0),
       _click(length=0.04, volume=0.5, cutoff=1500)),
    fx("enter_pipe_clip", -13.0,
       *(Voice("square", start=t, freq=420, freq_end=170, length=0.13, decay=0.16, sustain=0.2,
               filter=("lp", 2500, None, 0.7))
         for t in (0.0, 0.16, 0.32))),
    fx("ice_block_clip", -16.0,
       Voice("noise", freq=22050, length=0.05, decay=0.05, sustain=0.0, filter=("hp", 3000, None, 0.7)),
       Voice("metal", freq=9000, length=0.12, decay=0.12, sustain=0.0, volume=0.4,
             filter=("hp", 4000, None, 0.7)),
       Voice("sine", freq=2637, length=0.16, decay=0.16, sustain=0.0, volume=0.35),
       Voice("sine", freq=3520, start=0.03, length=0.13, decay=0.13, sustain=0.0, volume=0.3)),
    fx("running_time_clip", -12.0,
       notes("G5 C6 G5 C6 G5 C6 D6 E6 F6 . G6 . . .", 0.085, wave="pulse", duty=0.25, decay=0.1,
             sustain=0.6, release=0.02),
       notes("C4 . . . C4 . . . D4 . E4 . . .", 0.085, wave="triangle", release=0.03, volume=0.7)),
    fx("trampoline1_clip", -15.0,
       Voice("triangle", freq=300, freq_end=130, length=0.17, vibrato=(26.0, 1.5, 0.0), decay=0.17, sustain=0.0),
       Voice("square", freq=140, freq_end=100, length=0.09, decay=0.09, sustain=0.0, volume=0.5,
             filter=("lp", 700, None, 0.7))),
    fx("trampoline2_clip", -13.0,
       Voice("pulse", duty=0.3, freq=150, freq_end=950, sweep_time=0.28, length=0.38, vibrato=(22.0, 1.5, 0.0),
             decay=0.38, sustain=0.3, release=0.06)),
    fx("sliding_enemy_bounce_clip", -15.0,
       Voice("square", freq=1050, freq_end=700, length=0.055, decay=0.055, sustain=0.0),
       _click(length=0.015, volume=0.5)),
    fx("baloon_clip", -14.0,
       Voice("sine", freq=340, freq_end=1150, sweep_time=0.45, length=0.52, vibrato=(9.0, 0.8, 0.05),
             sustain=0.85, attack=0.02, release=0.08),
       Voice("pulse", duty=0.15, freq=340, freq_end=1150, sweep_time=0.45, length=0.52, vibrato=(9.0, 0.8, 0.05),
             attack=0.02, release=0.08, volume=0.25, filter=("lp", 2500, None, 0.7))),
    fx("enemy_stone_clip", -14.0,
       Voice("sine", freq=1700, freq_end=520, length=0.5, vibrato=(7.0, 0.2, 0.1), attack=0.03, release=0.06),
       Voice("noise", freq=2500, length=0.5, attack=0.05, decay=0.5, sustain=0.3, volume=0.35,
             filter=("bp", 1200, 600, 2.0))),
    fx("explosion_clip", -11.0,
       _click(length=0.05, volume=0.6, cutoff=1200),
       Voice("noise", freq=4500, freq_end=140, length=1.15, decay=1.15, sustain=0.0,
             filter=("lp", 3200, 150, 0.8)),
       _thud(75, 28, 0.55, volume=0.9)),
    fx("falling_block_clip", -11.0,
       _thud(115, 38, 0.36),
       Voice("noise", freq=5000, freq_end=700, length=0.5, decay=0.5, sustain=0.0, volume=0.8,
             filter=("lp", 1000, 150, 0.8)),
       Voice("metal", freq=5500, length=0.09, decay=0.09, sustain=0.0, volume=0.3,
             filter=("hp", 2000, None, 0.7))),
    fx("flying_fish_clip", -14.0,
       Voice("noise", freq=22050, length=0.36, decay=0.36, sustain=0.0, filter=("bp", 2000, 600, 1.3)),
       Voice("sine", freq=480, freq_end=1350, length=0.18, decay=0.2, sustain=0.2, volume=0.5, start=0.02)),
    fx("ghost_clip", -16.0,
       Voice("sine", freq="A4", freq_end="E4", length=1.4, vibrato=(5.0, 0.7, 0.0), tremolo=(3.0, 0.5),
             attack=0.3, release=0.45),
       Voice("sine", freq=662, freq_end=441, length=1.4, vibrato=(5.5, 0.9, 0.1), attack=0.4, release=0.45,
             volume=0.4),
       Voice("noise", freq=22050, length=1.4, attack=0.5, release=0.6, volume=0.12,
             filter=("bp", 900, 500, 3.0))),
    fx("game_over_clip", -12.0,
       notes("C5 . B4 . Bb4 . A4 . . . Ab4 . . . G4 . . . . . . .", 0.14, wave="pulse", duty=0.5,
             vibrato=(5.5, 0.25, 0.12), decay=0.5, sustain=0.6, release=0.06),
       notes("E4 . . . Eb4 . . . D4 . . . Db4 . . . C4 . . . . . . .", 0.14, wave="pulse", duty=0.25,
             decay=0.5, sustain=0.5, release=0.06, volume=0.45),
       notes("C3 . . . F2 . . . F2 . . . G2 . . . C2 . . . . . . .", 0.14, wave="triangle", release=0.06,
             volume=0.8)),
    fx("flag_down_clip", -13.0,
       Voice("pulse", duty=0.25, freq=1500, freq_end=200, length=1.05, tremolo=(24.0, 0.6), release=0.08),
       Voice("triangle", freq=750, freq_end=100, length=1.05, release=0.08, volume=0.5)),
    fx("level_clear_clip", -12.0,
       notes("G4 C5 E5 G5 . . E5 . G5 . . . A5 F5 A5 C6 . . A5 . C6 . . . B5 . . C6 . . . . . . . .", 0.09,
             wave="pulse", duty=0.5, decay=0.3, sustain=0.6, release=0.03, vibrato=(6.0, 0.15, 0.15)),
       notes("E4 G4 C5 E5 . . C5 . E5 . . . F5 C5 F5 A5 . . F5 . A5 . . . G5 . . E5 . . . . . . . .", 0.09,
             wave="pulse", duty=0.25, decay=0.3, sustain=0.5, release=0.03, volume=0.45),
       notes("C3 . . . . . G2 . . . . . F2 . . . . . F2 . . . . . G2 . . C3 . . . . . . . .", 0.09,
             wave="triangle", release=0.04, volume=0.9)),
    fx("highscore_clip", -13.0,
       notes("C6 E6 G6 C7 G6 C7 E7 . . . . . . .", 0.065, wave="pulse", duty=0.125, decay=0.25, sustain=0.4,
             release=0.04),
       notes("C6 E6 G6 C7 G6 C7 E7 . . . . .", 0.065, start=0.13, wave="pulse", duty=0.125, decay=0.25,
             sustain=0.4, release=0.04, volume=0.35),
       Voice("triangle", freq="C5", length=0.9, attack=0.01, release=0.3, volume=0.5)),
    fx("button_click", -18.0,
       Voice("square", freq=1800, freq_end=1200, length=0.018, decay=0.018, sustain=0.0),
       _click(length=0.008, volume=0.5)),
    # Clips that object templates hold of their own.
    fx("diamond_clip", -14.0,
       notes("E6 B6 E7 . . . . .", 0.05, wave="triangle", decay=0.25, sustain=0.3, release=0.05),
       Voice("sine", freq=5274, start=0.1, length=0.3, tremolo=(30.0, 0.8), decay=0.3, sustain=0.0, volume=0.3)),
    fx("cannon_ball_clip", -12.0,
       _click(length=0.03, volume=0.6, cutoff=1000),
       Voice("noise", freq=6000, freq_end=300, length=0.45, decay=0.45, sustain=0.0,
             filter=("lp", 2200, 200, 0.8)),
       _thud(120, 45, 0.28)),
    fx("boss_jump_clip", -14.0,
       Voice("square", freq=140, freq_end=520, length=0.26, decay=0.3, sustain=0.3, filter=("lp", 2000, None, 0.7))),
    fx("boss_fight_clip", -14.0,
       Voice("saw", freq=85, freq_end=70, length=0.42, vibrato=(9.0, 0.8, 0.0), attack=0.03, release=0.1,
             filter=("lp", 700, 400, 2.0))),
    fx("boss_ground_clip", -12.0,
       _thud(100, 35, 0.3),
       Voice("noise", freq=4000, freq_end=500, length=0.35, decay=0.35, sustain=0.0, volume=0.7,
             filter=("lp", 900, 150, 0.8))),
    fx("boss_swoop_clip", -15.0,
       Voice("noise", freq=22050, length=0.8, attack=0.3, release=0.35, filter=("bp", 500, 2600, 2.0)),
       Voice("sine", freq=300, freq_end=700, length=0.8, attack=0.3, release=0.35, volume=0.3)),
)
