"""One named palette per place: the four worlds, the castle and the three kinds of bonus area.
Tile sets and backgrounds of a place draw only with its palette, so a place looks of one piece."""

THEMES = {
    "world1": dict(  # Green meadows
        title="Meadow", sky_top="#5ab8ff", sky_bottom="#c9f1ff", far="#8fd0e8", mid="#6cc46a", near="#3fa34d",
        top="#6fdc4f", top_dark="#3fa838", ground="#c8824a", ground_dark="#8c5230", speck="#e6a86a",
        brick="#e0733d", mortar="#8c3b22", pipe="#4fd866", hazard="water", leaf="#4cc65a", trunk="#8a5a34",
        flower="#ff6f91", flower2="#ffe14d", cloud="#ffffff", accent="#ffd23f"),
    "world2": dict(  # Sunny desert
        title="Desert", sky_top="#ffb35c", sky_bottom="#ffe9b0", far="#f2b880", mid="#e89a5a", near="#c97a45",
        top="#ffe08a", top_dark="#e0b050", ground="#e8a85e", ground_dark="#b0703a", speck="#ffd090",
        brick="#f2c46d", mortar="#b07d35", pipe="#ff9f43", hazard="spikes", leaf="#5fbf6a", trunk="#a8743e",
        flower="#ff5a7a", flower2="#ffffff", cloud="#fff6e0", accent="#ff7b29"),
    "world3": dict(  # Snowy peaks
        title="Snow", sky_top="#7aa8ff", sky_bottom="#e3efff", far="#b8cdf5", mid="#dbe6ff", near="#9db8e6",
        top="#ffffff", top_dark="#c6d8f5", ground="#7c8fc4", ground_dark="#4e5d94", speck="#a8b8e6",
        brick="#9fdcff", mortar="#4d8fc4", pipe="#5bc0ff", hazard="water", leaf="#2e9a6a", trunk="#7a5a4a",
        flower="#ff6f91", flower2="#9fdcff", cloud="#ffffff", accent="#ff5a7a"),
    "world4": dict(  # Fire mountain
        title="Volcano", sky_top="#3b2160", sky_bottom="#ff8a5c", far="#6e3a6e", mid="#5a2e52", near="#3e1f3c",
        top="#8c6b7a", top_dark="#5e4758", ground="#5e4256", ground_dark="#3a2638", speck="#7e5e72",
        brick="#8c6b7a", mortar="#4b3345", pipe="#ff7b29", hazard="lava", leaf="#8c5a9e", trunk="#4b3345",
        flower="#ffb43f", flower2="#ff4d1c", cloud="#ffb08a", accent="#ffe14d"),
    "castle": dict(
        title="Castle", sky_top="#1c1836", sky_bottom="#3e3466", far="#2e2850", mid="#3c3564", near="#4a4278",
        top="#a3a9bd", top_dark="#6e7594", ground="#7b8199", ground_dark="#4d5269", speck="#959bb3",
        brick="#a3a9bd", mortar="#5d6379", pipe="#8e96b8", hazard="lava", leaf="#8088a6", trunk="#5d6379",
        banner="#ff4d5e",
        flower="#ffb43f", flower2="#ffe14d", cloud="#5a5288", accent="#ffd23f"),
    "underground": dict(
        title="Cave", sky_top="#10142e", sky_bottom="#232a52", far="#1d2448", mid="#283260", near="#334078",
        top="#5b7ed6", top_dark="#3a56a8", ground="#3a4a8a", ground_dark="#252f5e", speck="#4d60a8",
        brick="#4d6fd0", mortar="#25306a", pipe="#4fd866", hazard="spikes", leaf="#3fe0c8", trunk="#6e5a8a",
        flower="#7fe7ff", flower2="#ff7eb6", cloud="#39457e", accent="#7fe7ff"),
    "water": dict(
        title="Sea", sky_top="#1e6fc4", sky_bottom="#0f3f86", far="#2a86cc", mid="#1f6fb0", near="#175a96",
        top="#ffe6a8", top_dark="#e0b870", ground="#e8c47e", ground_dark="#b48a4a", speck="#fff0c8",
        brick="#ff9f8a", mortar="#b8584a", pipe="#4fd866", hazard="spikes", leaf="#3fd68a", trunk="#2e9a6a",
        flower="#ff7eb6", flower2="#ffb43f", cloud="#7fc8ff", accent="#ffd23f"),
    "clouds": dict(
        title="Clouds", sky_top="#8fc8ff", sky_bottom="#ffe4f4", far="#ffffff", mid="#f4f0ff", near="#e6e0ff",
        top="#ffffff", top_dark="#d8dcf8", ground="#eef0ff", ground_dark="#b8bfe8", speck="#ffffff",
        brick="#ffd6ec", mortar="#d08ab4", pipe="#7fe7ff", hazard="spikes", leaf="#ff9fd0", trunk="#c8a0e0",
        flower="#ffe14d", flower2="#ff7eb6", cloud="#ffffff", accent="#ffe14d"),
}

PLACES = list(THEMES)

# Each world's castle is built of its own stone, lit by its own torches: tile sets only, the castles
# share the night-castle backgrounds. World 1 keeps "castle".
CASTLE_LOOKS = {
    "castle_desert": dict(  # sandstone, blue banners
        top="#ecc98a", top_dark="#b98a4e", ground="#c99a5b", ground_dark="#8a6236", speck="#e8c27e",
        brick="#d9a860", mortar="#8a6236", pipe="#d98a4a", leaf="#c9a06a", trunk="#8a6236", banner="#2e7dd1",
        flower="#ffb43f", flower2="#ffe14d"),
    "castle_snow": dict(  # blocks of ice, violet banners, cold blue flames
        top="#eef6ff", top_dark="#a8c4e8", ground="#8fb4e0", ground_dark="#4e6fa8", speck="#c8e0ff",
        brick="#b8d8ff", mortar="#4e6fa8", pipe="#7fb8ff", leaf="#9fc8f0", trunk="#4e6fa8", banner="#7a4dd1",
        flower="#7fe7ff", flower2="#ffffff"),
    "castle_volcano": dict(  # basalt with embers, gold banners
        top="#6e5260", top_dark="#3e2a36", ground="#4a3640", ground_dark="#2a1c24", speck="#ff6a2a",
        brick="#5e4250", mortar="#2a1c24", pipe="#ff7b29", leaf="#8c5a6e", trunk="#2a1c24", banner="#ffb43f",
        flower="#ff4d1c", flower2="#ffe14d"),
}
for _name, _look in CASTLE_LOOKS.items():
    THEMES[_name] = dict(THEMES["castle"], title="Castle", **_look)
TILESET_PLACES = PLACES + list(CASTLE_LOOKS)
