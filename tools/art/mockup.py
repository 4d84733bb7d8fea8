#!/usr/bin/env python3
"""Mock-ups of whole screens built from the sprites: mockup.py OUTDIR (needs rsvg-convert).

Pieces are placed in scene units (camera half-height 5, 16:9) exactly as a scene
file would place them, so the sizes in assets/ART.md can be checked by eye.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import hippo_art  # noqa: E402

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")
PPU = 108  # 1080 px / 10 units
W, H = 1920, 1080


def size_of(rel):
    t = open(os.path.join(ROOT, rel + ".svg")).read()
    m = re.search(r'viewBox="([-\d.]+) ([-\d.]+) ([\d.]+) ([\d.]+)"', t)
    return float(m.group(3)), float(m.group(4)), t


def sprite(rel, x, y, scale=1.0, rot=0.0, alpha=1.0, ui=False):
    """Centre at scene (x, y) (or UI px when ui), z-rotation in degrees (counter-clockwise)."""
    w, h, t = size_of(rel)
    t = re.sub(r"<\?xml[^>]*\?>", "", t)
    if ui:
        px, py, pw, ph = x, y, w * scale, h * scale
    else:
        px, py = (x + W / 2 / PPU) * PPU, (5 - y) * PPU
        pw, ph = w / 100 * PPU * scale, h / 100 * PPU * scale
    t = re.sub(r'<svg ([^>]*?)width="[^"]*" height="[^"]*"',
               lambda m: f'<svg {m.group(1)}x="{-pw / 2}" y="{-ph / 2}" width="{pw}" height="{ph}"', t, count=1)
    return f'<g transform="translate({px} {py}) rotate({-rot})" opacity="{alpha}">{t}</g>'


def write(out, pieces):
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}"><rect width="{W}" height="{H}" fill="#000"/>'
    svg += "".join(pieces) + "</svg>"
    tmp = out + ".svg"
    open(tmp, "w").write(svg)
    subprocess.run(["rsvg-convert", "-o", out, tmp], check=True)
    os.remove(tmp)


def hud(icon="Toothbrush_Gippo", fill=0.6):
    p = [sprite("shared/progress_holder", 7.9, -0.2),
         sprite("shared/progress_fill", 7.9, -2.7, scale=1.0, alpha=1.0).replace("<svg", "<svg", 1)]
    # the fill scales its height about its centre (the bar's bottom): emulate scale (0.8, fill)
    w, h, _ = size_of("shared/progress_fill")
    p[1] = f'<g transform="translate({(7.9 + W / 2 / PPU) * PPU} {(5 + 2.7) * PPU}) scale(0.8 {fill}) translate({-(7.9 + W / 2 / PPU) * PPU} {-(5 + 2.7) * PPU})">{p[1]}</g>'
    p += [sprite("shared/progress_icon_frame", 7.9, 3.3), sprite("ToolsIcons/" + icon, 7.9, 3.3, scale=1.0),
          sprite("shared/back_button", 110, 100, ui=True), sprite("shared/timer_panel", 360, 100, ui=True)]
    return p


def large_character(ox, oy, skip=()):
    p = []
    for rel, obj, x, y, order in sorted(hippo_art.LAYOUT, key=lambda e: e[4]):
        if rel.startswith("hippo/small") or rel == "hippo/flux" or "Closed" in obj or obj.startswith("DetailTooth"):
            continue
        if any(k in obj for k in skip):
            continue
        p.append(sprite(rel, ox + x, oy + y))
    return p


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    hippo_art.build()
    LC = (0.0, -0.15)
    # 1. the close-up with the first table and its tools, hints on the dirt
    p = [sprite("shared/background", 0, 0)]
    p += large_character(*LC)
    for rel, obj, x, y, order in hippo_art.LAYOUT:
        if obj.startswith("Dirt (hint"):
            p.append(sprite("shared/hint_outline", LC[0] + x, LC[1] + y, scale=0.45))
    p.append(sprite("shared/table_first", -0.1, -3.8))
    for name, x, sc in (("tools/toothbrush_gippo", -2.2, 0.7), ("tools/ultraviolet", 0.0, 0.6), ("tools/stone_tool", 2.2, 0.6)):
        p.append(sprite(name, x, -3.55, scale=sc))
    p.append(sprite("tools/toothbrush_gippo", 3.6, 0.1, scale=1.0, rot=20))
    p.append(sprite("tools/foam_bubbles", 3.2, 1.0, scale=0.8))
    p += hud()
    write(os.path.join(out, "hippo_closeup.png"), p)

    # 2. the room view: chair with the sad small patient at rest, x-ray coming down, bin in
    p = [sprite("shared/background", 0, 0)]
    p.append(sprite("shared/chair", 0, 0, scale=0.7))
    for rel, obj, x, y, order in sorted(hippo_art.LAYOUT, key=lambda e: e[4]):
        if rel in ("hippo/small_body", "hippo/small_head_sad", "hippo/flux"):
            p.append(sprite(rel, x * 0.7, y * 0.7, scale=0.7))
    p.append(sprite("shared/work_table", 0, -7 + 3.15))
    p.append(sprite("shared/bin_back", -3, -1.5))
    p.append(sprite("tools/syringe", -3.0, -1.2, scale=0.8, rot=180))
    p.append(sprite("shared/bin_front", -3, -1.5))
    p.append(sprite("tools/xray_machine", 4.5, 2.2))
    p.append(sprite("tools/xray_screen", 5.2, -2.0, scale=0.8, rot=20))
    p += hud("XrayScreen", 0.0)
    write(os.path.join(out, "hippo_room.png"), p)

    # 3. the close-up tooth with the second table: syringe, knife; pus coming out
    p = [sprite("shared/background", 0, 0)]
    p += large_character(*LC)
    DT = (0.0, 0.9)
    for rel, obj, x, y, order in sorted(hippo_art.LAYOUT, key=lambda e: e[4]):
        if obj.startswith("DetailTooth") and rel not in ("hippo/cut",):
            a = 0.6 if rel == "hippo/pus" else 1.0
            p.append(sprite(rel, DT[0] + x, DT[1] + y, alpha=a))
    p.append(sprite("shared/table_second", -0.1, -3.8))
    # children in the syringe's frame: Medicine (0, 0.30), Stylus (0, -1.36), turned with it
    p.append(sprite("tools/syringe_medicine", -1.5, -3.3 - 0.30 * 0.7, scale=0.7, rot=180))
    p.append(sprite("tools/syringe_stylus", -1.5, -3.3 + 1.36 * 0.7, scale=0.7, rot=180))
    p.append(sprite("tools/syringe", -1.5, -3.3, scale=0.7, rot=180))
    p.append(sprite("tools/knife", 1.5, -3.55, scale=0.7))
    p.append(sprite("tools/xray_screen", -5.5, 2.6, scale=0.8))
    p.append(sprite("hippo/xray_picture", -5.5, -0.6, scale=0.6))
    p += hud("Syringe", 0.3)
    p.append(sprite("shared/fade_panel", 960, 540, ui=True, alpha=0.0))
    write(os.path.join(out, "hippo_tooth.png"), p)

    # 4. the end panel over the happy patient
    p = [sprite("shared/background", 0, 0)]
    p.append(sprite("shared/chair", 0, 0, scale=0.7))
    for rel, obj, x, y, order in sorted(hippo_art.LAYOUT, key=lambda e: e[4]):
        if rel in ("hippo/small_body", "hippo/small_head_happy"):
            p.append(sprite(rel, x * 0.7, y * 0.7, scale=0.7))
    p.append(sprite("shared/fade_panel", 960, 540, ui=True, alpha=0.5))
    p.append(sprite("shared/end_panel", 960, 540, ui=True))
    for i, x in enumerate((760, 960, 1160)):
        p.append(sprite("shared/star_full" if i < 2 else "shared/star_empty", x, 330 - (30 if i == 1 else 0), ui=True,
                        scale=0.9 if i != 1 else 1.1))
    p.append(sprite("shared/slider_track", 960, 560, ui=True))
    p.append('<g><clipPath id="cl"><rect x="660" y="530" width="400" height="60"/></clipPath></g>')
    p.append(f'<g clip-path="url(#cl)">{sprite("shared/slider_fill", 960, 560, ui=True)}</g>')
    p.append(sprite("shared/slider_handle", 1060, 560, ui=True))
    p.append(sprite("shared/button_next", 960, 720, ui=True))
    for x, y in ((-6, 2), (6.5, 1.0), (-4, -3)):
        p.append(sprite("shared/particle_balloon", x, y))
    for x, y in ((-3, 3.2), (3.5, 3.6), (5, -2)):
        p.append(sprite("shared/particle_star", x, y))
        p.append(sprite("shared/particle_sparkle", x + 0.6, y - 0.5))
    write(os.path.join(out, "end_panel.png"), p)


def room_mockup(out):
    """The whole waiting room (30 x 10.8 units) at 100 px per unit, the camera's view framed."""
    global W, H, PPU
    W, H, PPU = 3000, 1080, 100
    p = [sprite("room/room", 0, 0)]
    p.append(sprite("room/door_open", 13.2, -0.6))
    for x in (-11, -6.5, -2, 2.5, 7):
        p.append(sprite("room/plant", x - 1.7, -1.4, scale=0.8))
    for i, (kind, x) in enumerate((("crocodile", -10), ("lion", -5.5), ("gippo", -1), ("gorilla", 3.5))):
        p.append(sprite("room/chair", x, -2.6))
        p.append(sprite(f"room/{kind}_seated", x, -1.9))
        p.append(sprite(f"room/{kind}_walk", x + 8.5 if kind == "gippo" else x + 100, -2.9))
    p.append(sprite("room/doctor_walk", 12.0, -2.5))
    p.append(sprite("room/ad_badge", -5.5 + 0.8, -0.6, scale=0.8))
    p.append(f'<rect x="{(-8.9 + 15) * 100}" y="40" width="1780" height="1000" fill="none" stroke="#FF0000" stroke-width="6" stroke-dasharray="20 12"/>')
    write(os.path.join(out, "room.png"), p)
    W, H, PPU = 1920, 1080, 108
    p = [sprite("menu/background", 960, 540, ui=True), sprite("menu/title", 960, 380, ui=True)]
    for i, b in enumerate(("play", "site", "store", "exit")):
        x = 960 if b == "play" else (560, 1360, 1720)[i - 1]
        y = 860 if b == "play" else 900
        p.append(sprite(f"menu/button_{b}", x if b != "exit" else 1780, y if b != "exit" else 120, ui=True,
                        scale=1.2 if b == "play" else 0.8 if b == "exit" else 0.9))
    write(os.path.join(out, "menu.png"), p)


if __name__ == "__main__":
    room_mockup(sys.argv[1])
    main()
