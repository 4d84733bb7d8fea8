#!/usr/bin/env python3
"""The lion's sprites: close-up face with mane, ears, eyes and body, its teeth, the bad teeth,
the gaps and implants, cracks, dirt and rubbish, and the small patient in the chair.

Writes assets/sprites/lion/*.svg (100 viewBox px = 1 scene unit, centre pivot). Run from the
repository root: python3 tools/art/lion_art.py
"""
import os

INK = "#3B2F4F"
OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites", "lion")


def svg(w, h, body, defs=""):
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n<defs>{defs}</defs>\n{body}</svg>\n')


def grad(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" '
            f'stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def line(width=6):
    return (f'stroke="{INK}" stroke-width="{width}" stroke-linejoin="round" '
            f'stroke-linecap="round"')


def mane_ring(w, h, rx, ry, bumps, fill_id, inner=0.0):
    """A scalloped ring of mane tufts around the centre."""
    import math
    cx, cy = w / 2, h / 2
    pts = []
    for i in range(bumps * 2):
        a = math.pi * 2 * i / (bumps * 2)
        k = 1.0 if i % 2 == 0 else 0.86
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f} "
    for i in range(1, len(pts) + 1, 2):
        c = pts[i % len(pts)]
        e = pts[(i + 1) % len(pts)]
        d += f"Q{c[0]:.1f} {c[1]:.1f} {e[0]:.1f} {e[1]:.1f} "
    return f'<path d="{d}Z" fill="url(#{fill_id})" {line()} />\n'


def tooth_path(w, h, pad=6):
    return (f'<path d="M{pad} {pad + 8} Q{pad} {pad} {pad + 10} {pad} L{w - pad - 10} {pad} '
            f'Q{w - pad} {pad} {w - pad} {pad + 8} L{w - pad - 4} {h - pad - 10} '
            f'Q{w / 2} {h - pad + 4} {pad + 4} {h - pad - 10} Z"')


SPRITES = {}

# --- the close-up lion ---
SPRITES["mane_border"] = svg(
    760, 700, mane_ring(760, 700, 372, 342, 14, "mb"), grad("mb", "#E0862E", "#B8611C"))
SPRITES["mane_sides"] = svg(
    660, 600, mane_ring(660, 600, 322, 292, 12, "ms"), grad("ms", "#F29A3A", "#D27426"))
SPRITES["mane_center"] = svg(
    300, 150,
    '<path d="M20 130 Q60 10 150 20 Q240 10 280 130 Q220 90 150 100 Q80 90 20 130 Z" '
    f'fill="url(#mc)" {line()} />\n', grad("mc", "#F6B255", "#E0862E"))
SPRITES["head"] = svg(
    520, 470,
    f'<ellipse cx="260" cy="235" rx="252" ry="228" fill="url(#hd)" {line()} />\n'
    '<ellipse cx="200" cy="120" rx="90" ry="40" fill="#FFFFFF" opacity="0.35" />\n'
    f'<ellipse cx="260" cy="250" rx="46" ry="30" fill="#7A4A2A" {line(5)} />\n',
    grad("hd", "#FFD27A", "#F2A93F"))
for side, sx in (("left", 1), ("right", -1)):
    SPRITES[f"ear_{side}"] = svg(
        130, 130,
        f'<circle cx="65" cy="65" r="58" fill="#F2A93F" {line()} />\n'
        f'<circle cx="{65 + sx * 6}" cy="70" r="32" fill="#F7C6A0" stroke="none" />\n')
    SPRITES[f"eye_white_{side}"] = svg(
        100, 110, f'<ellipse cx="50" cy="55" rx="44" ry="50" fill="#FFFFFF" {line()} />\n')
    SPRITES[f"pupil_{side}"] = svg(
        50, 60,
        f'<ellipse cx="25" cy="30" rx="20" ry="26" fill="{INK}" stroke="none" />\n'
        '<circle cx="18" cy="20" r="7" fill="#FFFFFF" stroke="none" />\n')
    SPRITES[f"eye_closed_{side}"] = svg(
        100, 60, f'<path d="M8 20 Q50 60 92 20" fill="none" {line(8)} />\n')
SPRITES["body"] = svg(
    700, 360,
    f'<path d="M20 350 Q30 60 350 40 Q670 60 680 350 Z" fill="url(#bd)" {line()} />\n'
    f'<ellipse cx="350" cy="250" rx="150" ry="90" fill="#FFE3AE" stroke="none" />\n',
    grad("bd", "#FFCB6B", "#EE9F3A"))
# a wide-open mouth, as tall for its face as the other patients' (its top edge stays just
# under the upper teeth's roots; the lower jaw covers its bottom)
SPRITES["mouth_inside"] = svg(
    400, 320, f'<ellipse cx="200" cy="160" rx="192" ry="152" fill="#8E2E3E" {line()} />\n')
SPRITES["tongue"] = svg(
    220, 110, f'<ellipse cx="110" cy="60" rx="100" ry="48" fill="#FF8A9A" {line(5)} />\n'
    f'<path d="M110 25 L110 80" {line(4)} />\n')
SPRITES["jaw_lower"] = svg(
    400, 120,
    f'<path d="M10 10 Q200 150 390 10 Q380 110 200 112 Q20 110 10 10 Z" fill="url(#jl)" '
    f'{line()} />\n', grad("jl", "#FFD27A", "#F2A93F"))
SPRITES["nose"] = svg(
    120, 80, f'<path d="M10 14 Q60 -4 110 14 Q90 70 60 74 Q30 70 10 14 Z" fill="#7A4A2A" '
    f'{line(5)} />\n<ellipse cx="45" cy="22" rx="16" ry="7" fill="#FFFFFF" opacity="0.4" />\n')

# --- teeth, gaps and work spots ---
SPRITES["tooth"] = svg(54, 70, tooth_path(54, 70) + f' fill="url(#tt)" {line(5)} />\n',
                       grad("tt", "#FFFDF5", "#E6E0CF"))
SPRITES["bad_tooth"] = svg(
    54, 70, tooth_path(54, 70) + f' fill="url(#bt)" {line(5)} />\n'
    '<circle cx="20" cy="26" r="6" fill="#6E4A28" stroke="none" />\n'
    '<circle cx="34" cy="40" r="5" fill="#6E4A28" stroke="none" />\n',
    grad("bt", "#D9C27A", "#A88A3E"))
# The gaps and the teeth set into them, one of each kind, in the gap's own frame (roots at
# the top, the biting edge at the bottom; a lower gap is turned upside down): a fang tapers
# to a point, a back tooth is broad with two bumps. Each gap shows the dotted outline of the
# tooth it takes, over a pale glow that reads on the dark mouth.
def fang_path(w, h, pad=6):
    return (f'<path d="M{pad} {pad + 8} Q{pad} {pad} {pad + 10} {pad} L{w - pad - 10} {pad} '
            f'Q{w - pad} {pad} {w - pad} {pad + 8} Q{w - pad} {h * 0.5:.0f} {w * 0.66:.0f} {h - pad - 10} '
            f'Q{w / 2 + 2:.0f} {h - pad} {w / 2} {h - pad + 2} Q{w / 2 - 2:.0f} {h - pad} {w * 0.34:.0f} {h - pad - 10} '
            f'Q{pad} {h * 0.5:.0f} {pad} {pad + 8} Z"')


def back_tooth_path(w, h, pad=6):
    m = w / 2
    return (f'<path d="M{pad} {pad + 8} Q{pad} {pad} {pad + 10} {pad} L{w - pad - 10} {pad} '
            f'Q{w - pad} {pad} {w - pad} {pad + 8} L{w - pad} {h - pad - 12} '
            f'Q{w - pad} {h - pad} {w - pad - 8} {h - pad} Q{m + 8} {h - pad} {m + 5} {h - pad - 10} '
            f'Q{m} {h - pad - 22} {m - 5} {h - pad - 10} Q{m - 8} {h - pad} {pad + 8} {h - pad} '
            f'Q{pad} {h - pad} {pad} {h - pad - 12} Z"')


for kind, outline in (("fang", fang_path), ("back", back_tooth_path)):
    SPRITES[f"dots_{kind}"] = svg(
        54, 70, outline(54, 70) + ' fill="#FFFFFF" fill-opacity="0.45" stroke="none" />\n' +
        outline(54, 70) + f' fill="none" stroke="{INK}" stroke-width="4" '
        'stroke-dasharray="6 6" stroke-linecap="round" />\n')
    SPRITES[f"implant_{kind}"] = svg(
        54, 70, outline(54, 70) + f' fill="url(#im)" {line(5)} />\n'
        '<ellipse cx="18" cy="22" rx="6" ry="10" fill="#FFFFFF" opacity="0.8" />\n',
        grad("im", "#FFFFFF", "#EDE8DA"))
SPRITES["crack"] = svg(
    60, 70, tooth_path(60, 70) + f' fill="url(#ck)" {line(5)} />\n'
    f'<path d="M30 10 L22 30 L36 40 L26 60" fill="none" {line(4)} />\n',
    grad("ck", "#FFFDF5", "#E6E0CF"))
SPRITES["yellow_tooth"] = svg(
    60, 70, tooth_path(60, 70) + ' fill="#F2D36B" opacity="0.85" stroke="none" />\n')
SPRITES["dirt"] = svg(
    60, 48, f'<ellipse cx="30" cy="24" rx="26" ry="19" fill="#8A6436" {line(3.6)} />\n'
    '<circle cx="22" cy="18" r="5" fill="#6E4A28" stroke="none" />\n'
    '<circle cx="38" cy="30" r="4" fill="#6E4A28" stroke="none" />\n')
SPRITES["target"] = svg(
    50, 50, '<circle cx="25" cy="25" r="20" fill="#FF8EC8" opacity="0.7" '
    f'{line(4)} />\n<circle cx="25" cy="25" r="7" fill="#E45FA3" stroke="none" />\n')
for i, (col, shape) in enumerate((("#7FB24A", "leaf"), ("#C2873F", "bone"), ("#9AA7B4", "stone"))):
    if shape == "leaf":
        body = f'<path d="M5 30 Q25 0 55 10 Q40 40 5 30 Z" fill="{col}" {line(4)} />\n'
    elif shape == "bone":
        body = (f'<rect x="10" y="14" width="40" height="12" rx="6" fill="{col}" {line(4)} />\n'
                f'<circle cx="10" cy="14" r="7" fill="{col}" {line(4)} />\n'
                f'<circle cx="50" cy="26" r="7" fill="{col}" {line(4)} />\n')
    else:
        body = f'<ellipse cx="30" cy="20" rx="24" ry="15" fill="{col}" {line(4)} />\n'
    SPRITES[f"rabbish_{i}"] = svg(60, 40, body)

# --- the small patient in the chair ---
SPRITES["small_body"] = svg(
    200, 160, f'<path d="M10 150 Q20 20 100 14 Q180 20 190 150 Z" fill="#FFCB6B" {line()} />\n')
for mood, mouth in (("sad", "M70 150 Q100 126 130 150"), ("happy", "M66 132 Q100 170 134 132")):
    SPRITES[f"small_head_{mood}"] = svg(
        240, 230,
        mane_ring(240, 230, 114, 108, 11, "sm") +
        f'<circle cx="120" cy="118" r="78" fill="#FFD27A" {line()} />\n'
        f'<circle cx="92" cy="100" r="10" fill="{INK}" />\n'
        f'<circle cx="148" cy="100" r="10" fill="{INK}" />\n'
        f'<ellipse cx="120" cy="124" rx="16" ry="10" fill="#7A4A2A" />\n'
        f'<path d="{mouth}" fill="none" {line(6)} />\n', grad("sm", "#E0862E", "#B8611C"))

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, text in SPRITES.items():
        with open(os.path.join(OUT, name + ".svg"), "w") as f:
            f.write(text)
    print(f"{len(SPRITES)} lion sprites")
