#!/usr/bin/env python3
"""Writes every SVG sprite under assets/sprites/ (run from anywhere)."""
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
import shared_art  # noqa: E402
import tools_art  # noqa: E402

MODULES = [shared_art, tools_art]
for extra in ("hippo_art", "room_art", "crocodile_art", "network_art", "grownups_art"):
    try:
        MODULES.append(__import__(extra))
    except ModuleNotFoundError:
        pass

for m in MODULES:
    m.build()
print(f"wrote {len(svgkit.WRITTEN)} sprites")

# ---- the generated part of assets/ART.md: layouts and the file list
art = os.path.join(svgkit.OUT_ROOT, "..", "ART.md")
text = open(art).read()
marker = "<!-- generated below by tools/art/make_sprites.py -->"
text = text[: text.index(marker) + len(marker)] + "\n"
try:
    import hippo_art

    text += "\n## Hippo layout\n\nLocal positions in units; close-up parts under \"LargeCharacter\", seated parts under \"Chair\" (chair scale 1), tooth parts under \"DetailTooth\". Each position is measured from that root; a nested object's local position is its row minus its parent's row (so each \"Pupil\" is at (0, 0) under its eye). Order is a suggested sprite order.\n\n"
    text += "| sprite | object | x | y | order |\n|---|---|---|---|---|\n"
    for rel, obj, x, y, order in hippo_art.LAYOUT:
        text += f"| `{rel}` | {obj} | {x} | {y} | {order} |\n"
    text += "\nHint indices of the hippo: 1, 4, 7 the dirt; 0, 3, 9 the stains; 2, 8, 10 the stones (as listed above); 5 the injection target, 6 the cut line.\n"
except ModuleNotFoundError:
    pass
text += "\n## Files\n\n| sprite | viewBox px | units |\n|---|---|---|\n"
for rel, w, h, ox, oy in sorted(svgkit.WRITTEN):
    ui = rel.startswith(("shared/fade_panel", "shared/back_button", "shared/end_panel", "shared/star_", "shared/slider_",
                         "shared/button_next", "shared/timer_panel", "menu/", "room/popup_panel",
                         "room/button_close", "room/ad_badge", "network/", "gate/"))
    units = "UI px" if ui else f"{w / 100:g} x {h / 100:g}"
    text += f"| `{rel}` | {w:g} x {h:g} | {units} |\n"
open(art, "w").write(text)
