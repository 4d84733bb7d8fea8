"""The dental tools, drawn upright with the working end at the top.

Each draw function paints into an Svg in the tool's own frame (0..w, 0..h in px,
100 px per scene unit). The same functions paint the square ToolsIcons.
"""
from svgkit import P, Svg, save, star_path, blob_path, SW, cloud

ICON_SW = 4  # icons show tools at about half size, so 4 px here matches 6 px at rest scale

# ------------------------------------------------------------------ brushes
BRUSH_COLOURS = {
    "Toothbrush": ("#6FD36A", "#3FA83E", "croc"),
    "Toothbrush_Gippo": (P["grape"], P["grape_d"], "hippo"),
    "Toothbrush_Lion": (P["sun"], P["sun_d"], "lion"),
    "Toothbrush_Gorilla": (P["sky"], P["sky_d"], "gorilla"),
}


def emblem(s, kind, cx, cy, r):
    """Little animal face on a toothbrush handle."""
    if kind == "croc":
        s.ellipse(cx, cy, r, r * 0.8, "#8BE07F", k=0.7)
        s.circle(cx - r * 0.45, cy - r * 0.75, r * 0.32, "#FFFFFF", k=0.6)
        s.circle(cx + r * 0.45, cy - r * 0.75, r * 0.32, "#FFFFFF", k=0.6)
        s.circle(cx - r * 0.45, cy - r * 0.72, r * 0.13, P["ink"], stroke=False)
        s.circle(cx + r * 0.45, cy - r * 0.72, r * 0.13, P["ink"], stroke=False)
        s.line(f"M{cx - r * 0.5} {cy + r * 0.2} Q{cx} {cy + r * 0.6} {cx + r * 0.5} {cy + r * 0.2}", k=0.5)
    elif kind == "hippo":
        s.circle(cx - r * 0.7, cy - r * 0.75, r * 0.3, P["hippo_d"], k=0.6)
        s.circle(cx + r * 0.7, cy - r * 0.75, r * 0.3, P["hippo_d"], k=0.6)
        s.circle(cx, cy, r, P["hippo"], k=0.7)
        s.ellipse(cx, cy + r * 0.35, r * 0.6, r * 0.4, P["hippo_l"], k=0.5)
        s.circle(cx - r * 0.2, cy + r * 0.33, r * 0.08, P["ink"], stroke=False)
        s.circle(cx + r * 0.2, cy + r * 0.33, r * 0.08, P["ink"], stroke=False)
        s.circle(cx - r * 0.35, cy - r * 0.25, r * 0.12, P["ink"], stroke=False)
        s.circle(cx + r * 0.35, cy - r * 0.25, r * 0.12, P["ink"], stroke=False)
    elif kind == "lion":
        s.path(blob_path(cx, cy, r * 1.05, bumps=9, amp=0.16), "#F08A2A", k=0.6)
        s.circle(cx, cy, r * 0.7, "#FFE08A", k=0.6)
        s.circle(cx - r * 0.25, cy - r * 0.12, r * 0.1, P["ink"], stroke=False)
        s.circle(cx + r * 0.25, cy - r * 0.12, r * 0.1, P["ink"], stroke=False)
        s.ellipse(cx, cy + r * 0.18, r * 0.14, r * 0.1, "#B5553A", stroke=False)
    else:  # gorilla
        s.circle(cx, cy, r, "#6C6078", k=0.7)
        s.ellipse(cx, cy + r * 0.2, r * 0.7, r * 0.6, "#C9B3A5", k=0.5)
        s.circle(cx - r * 0.28, cy - r * 0.05, r * 0.1, P["ink"], stroke=False)
        s.circle(cx + r * 0.28, cy - r * 0.05, r * 0.1, P["ink"], stroke=False)
        s.line(f"M{cx - r * 0.25} {cy + r * 0.42} Q{cx} {cy + r * 0.58} {cx + r * 0.25} {cy + r * 0.42}", k=0.45)


def toothbrush(name):
    c1, c2, kind = BRUSH_COLOURS[name]

    def draw(s):
        # handle (bottom) to neck to head (top); bristles stick out to the left
        s.path("M44 92 L52 92 Q58 92 58 100 L64 206 Q64 222 50 222 Q36 222 36 206 L40 100 Q40 92 44 92 Z",
               s.lin(c1, c2, 0, 0, 1, 0))
        s.shine("M45 108 L48 108 L47 200 Q44 200 44 196 Z", 0.6)
        s.path("M40 14 Q40 6 48 6 L56 6 Q62 6 62 14 L60 92 L42 92 Z", s.lin(c1, c2, 0, 0, 1, 0))
        # bristle tufts
        for i, y in enumerate(range(12, 84, 14)):
            s.rect(10, y, 32, 12, 6, s.lin("#FFFFFF", "#BFE6FF", 0, 0, 1, 0), k=0.7)
        s.line("M40 12 L40 86", k=0.8)
        emblem(s, kind, 50, 160, 13)

    return draw


# ------------------------------------------------------------------ tweezers
def pincet(open_):
    def draw(s):
        spread = 22 if open_ else 2
        for side in (-1, 1):
            tx = 40 + side * spread
            d = (f"M{40 + side * 4} 214 Q{40 + side * 16} 150 {tx + side * 4} 24 "
                 f"Q{tx + side * 1} 8 {tx - side * 6} 14 Q{40 + side * 6} 150 {40 + side * 1} 214 Z")
            s.path(d, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
            # soft grip
            gx = 40 + side * 11
            s.path(f"M{gx - 6} 120 L{gx + 6} 120 L{gx + 4 + side * 2} 178 L{gx - 4 + side * 2} 178 Z",
                   s.lin(P["pink"], P["pink_d"], 0, 0, 1, 0), k=0.7)
            s.circle(tx - side * 1, 16, 6, P["pink"], k=0.7)
        s.rect(28, 204, 24, 18, 8, s.lin(P["pink"], P["pink_d"]))

    return draw


# ------------------------------------------------------------------ probe
def zond(s):
    s.rect(18, 110, 24, 110, 12, s.lin(P["mint"], P["mint_d"], 0, 0, 1, 0))
    for y in (130, 150, 170, 190):
        s.line(f"M20 {y} L40 {y}", k=0.6)
    s.shine("M23 118 L27 118 L27 205 L23 205 Z", 0.5)
    s.rect(26, 40, 8, 74, 4, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.line("M30 42 Q30 14 46 14 Q56 16 52 28", k=2.2)
    s.line("M30 42 Q30 14 46 14 Q56 16 52 28", k=1.0, color=P["metal"])
    s.circle(52, 28, 7, P["metal"], k=0.8)


# ------------------------------------------------------------------ drill
def bormachine(s):
    s.path("M28 60 Q28 46 42 46 L58 46 Q70 46 70 60 L66 210 Q66 224 50 224 L46 224 Q32 224 32 210 Z",
           s.lin(P["sky"], P["sky_d"], 0, 0, 1, 0))
    s.rect(30, 170, 38, 14, 6, P["white"], k=0.7)
    s.rect(30, 100, 38, 10, 5, P["white"], k=0.7)
    s.shine("M36 60 L42 60 L42 200 L38 200 Z", 0.45)
    # neck and head
    s.path("M36 50 L40 24 Q42 12 52 12 L62 12 Q70 12 68 24 L62 50 Z", s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.circle(22, 40, 6, P["sun"], k=0.6)  # little light


def bor_rotation(s):
    s.circle(22, 22, 16, s.lin(P["metal"], P["metal_d"]))
    for a in range(0, 360, 60):
        s.add(f'<path d="M22 22 L22 8" transform="rotate({a} 22 22)" fill="none" {s.S(0.8)}/>')
    s.circle(22, 22, 6, P["sun"], k=0.7)


def bor_effect(s):
    # fine water spray and sparkles at the working head
    for x, y, r in ((30, 70, 10), (55, 50, 8), (80, 72, 9), (45, 28, 7), (72, 24, 6), (20, 40, 6)):
        s.path(f"M{x} {y - r * 1.6} Q{x + r} {y} {x} {y + r} Q{x - r} {y} {x} {y - r * 1.6} Z",
               s.lin("#E6F7FF", P["water"]), k=0.6)
    s.path(star_path(58, 84, 10, 4, n=4), P["white"], k=0.5)


# ------------------------------------------------------------------ filling
def plomba_spoon(s):
    s.rect(18, 120, 24, 100, 12, s.lin(P["coral"], P["coral_d"], 0, 0, 1, 0))
    s.shine("M23 128 L27 128 L27 208 L23 208 Z", 0.5)
    s.rect(26, 40, 8, 84, 4, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.ellipse(30, 30, 18, 13, s.lin(P["metal"], P["metal_d"]))
    s.ellipse(30, 28, 11, 6, P["metal_d"], stroke=False, extra='opacity="0.6"')


def plomba_gel(s):
    s.path("M6 24 Q4 8 20 8 Q26 0 34 8 Q48 8 44 22 Q44 32 25 32 Q6 32 6 24 Z",
           s.rad("#FFFFFF", "#BDEBFF", 0.4, 0.3), k=0.8)
    s.shine("M14 16 Q18 10 24 12 Q18 14 16 19 Z", 0.9)


def plomba_bottle(full):
    def draw(s):
        s.rect(14, 40, 92, 92, 22, s.lin("#FFFFFF", P["mist"], 0, 0, 1, 0))
        if full:
            s.path("M20 70 Q60 58 100 70 L100 110 Q100 126 84 126 L36 126 Q20 126 20 110 Z",
                   s.lin("#E8F8FF", P["water"]), stroke=False)
            cloud(s, ((60, 62, 16), (44, 72, 13), (76, 72, 13)), "#F4FCFF", k=0.35)
        s.rect(14, 40, 92, 92, 22, "none")
        s.shine("M24 52 L30 52 L30 116 L24 116 Z", 0.6)
        s.rect(8, 18, 104, 30, 12, s.lin(P["coral"], P["coral_d"]))
        s.circle(60, 100, 13, P["white"] if not full else "#FFFFFF", k=0.6)
        s.path(star_path(60, 100, 9, 4, n=4), P["sky"], stroke=False)

    return draw


# ------------------------------------------------------------------ laser
def laser(s):
    s.path("M24 70 Q24 56 38 56 L44 56 Q58 56 58 70 L56 212 Q56 224 44 224 L38 224 Q26 224 26 212 Z",
           s.lin(P["grape"], P["grape_d"], 0, 0, 1, 0))
    s.rect(28, 120, 26, 12, 6, P["sun"], k=0.7)
    s.circle(41, 168, 8, P["laser"], k=0.7)
    s.shine("M31 70 L36 70 L36 204 L32 204 Z", 0.45)
    s.path("M30 58 L34 20 Q36 12 41 12 Q46 12 48 20 L52 58 Z", s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.circle(41, 14, 6, P["laser"], k=0.7)


def laser_beam(s):
    s.path("M8 300 L32 300 L26 0 L14 0 Z", s.fade(P["laser"], 0.0, 0.8), stroke=False)
    s.path("M16 300 L24 300 L22 0 L18 0 Z", s.fade("#FFFFFF", 0.0, 0.95), stroke=False)
    s.circle(20, 296, 14, s.rad("#FFFFFF", P["laser"], 0.5, 0.5, 0.5, 1, 0), stroke=False)


# ------------------------------------------------------------------ air and water
def air_tool(s, colour=P["mint"], colour_d=P["mint_d"]):
    s.path("M20 60 Q20 48 32 48 L40 48 Q52 48 52 60 L50 170 Q50 178 42 178 L30 178 Q22 178 22 170 Z",
           s.lin(colour, colour_d, 0, 0, 1, 0))
    s.rect(14, 92, 10, 34, 5, P["white"], k=0.7)  # trigger
    s.shine("M27 60 L31 60 L31 165 L27 165 Z", 0.5)
    s.path("M30 50 L32 14 Q33 8 36 8 Q39 8 40 14 L42 50 Z", s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))


def water_tool(s):
    air_tool(s, P["sky"], P["sky_d"])
    s.path("M36 118 Q30 128 36 134 Q42 128 36 118 Z", P["white"], k=0.5)


def air_wire(s):
    # a soft curly hose hanging down from the nozzle's foot
    d = "M30 0 Q30 30 18 50 Q6 72 30 80 Q54 88 42 112 Q30 136 30 160 L30 300"
    s.line(d, k=3.2)
    s.line(d, k=2.0, color="#C9D6E6")


def air_puff(s):
    cloud(s, ((70, 38, 26), (42, 52, 20), (98, 52, 20), (70, 62, 18)), "#FFFFFF", k=0.3, opacity=0.92)
    for x in (30, 70, 110):
        s.line(f"M{x} 96 Q{x + 6} 86 {x} 78", k=0.5, color=P["sky"])


def water_drop(s):
    s.path("M30 4 Q52 36 52 52 Q52 74 30 74 Q8 74 8 52 Q8 36 30 4 Z", s.lin("#E6F8FF", P["water"]))
    s.shine("M18 48 Q18 36 26 30 Q22 42 22 52 Z", 0.85)


# ------------------------------------------------------------------ cream tube
def gel_bottle(s):
    # crimped tail at the bottom, nozzle at the top
    s.path("M18 70 Q18 52 40 52 Q62 52 62 70 L70 196 L10 196 Z", s.lin(P["pink"], P["pink_d"], 0, 0, 1, 0))
    s.rect(6, 192, 68, 16, 4, s.lin(P["pink"], P["pink_d"]))
    for x in (18, 30, 42, 54, 64):
        s.line(f"M{x} 194 L{x} 206", k=0.5)
    s.path("M24 110 L56 110 L58 156 L22 156 Z", P["white"], k=0.6)
    s.path(star_path(40, 133, 14, 6), P["sun"], k=0.5)
    s.shine("M24 72 Q24 62 32 60 L30 180 L22 180 Z", 0.4)
    s.rect(30, 24, 20, 30, 6, s.lin(P["white"], P["mist"]))
    s.path("M34 26 L37 8 Q40 4 43 8 L46 26 Z", P["white"], k=0.8)


def cream(s):
    s.path("M6 30 Q4 14 18 14 Q22 2 34 6 Q44 0 50 12 Q62 14 58 28 Q58 40 32 40 Q6 40 6 30 Z",
           s.rad("#FFFFFF", "#FFD3EA"), k=0.8)
    s.shine("M14 22 Q18 14 26 16 Q18 18 17 26 Z", 0.9)


# ------------------------------------------------------------------ x-ray
def xray_screen(s):
    s.rect(8, 8, 184, 144, 26, s.lin(P["sun"], P["sun_d"]))
    s.rect(24, 22, 152, 112, 14, s.lin("#2D4B7A", "#1B2C4F"))
    # friendly tooth outline glowing on the screen
    s.path("M78 44 Q100 36 122 44 Q136 50 132 70 Q128 96 120 114 Q114 124 108 112 L100 90 L92 112 Q86 124 80 114 Q72 96 68 70 Q64 50 78 44 Z",
           "none", k=0.8, stroke="#A9E4FF")
    s.path("M78 44 Q100 36 122 44 Q136 50 132 70 Q128 96 120 114 Q114 124 108 112 L100 90 L92 112 Q86 124 80 114 Q72 96 68 70 Q64 50 78 44 Z",
           "#A9E4FF", stroke=False, extra='opacity="0.25"')
    s.shine("M34 30 L70 30 L40 70 L34 70 Z", 0.18)
    s.circle(100, 144, 5, P["white"], stroke=False)


def xray_machine(s):
    # the arm hangs from above the screen; the head points down at the patient
    s.rect(112, -10, 36, 330, 14, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.circle(130, 320, 30, s.lin(P["white"], P["mist"]))
    s.circle(130, 320, 12, P["sky"], k=0.7)
    s.path("M40 360 Q40 340 60 340 L200 340 Q220 340 220 360 L220 440 Q220 460 200 460 L60 460 Q40 460 40 440 Z",
           s.lin(P["sky"], P["sky_d"]))
    s.path("M80 460 L180 460 L160 540 Q156 556 140 556 L120 556 Q104 556 100 540 Z", s.lin(P["white"], P["mist"]))
    s.ellipse(130, 552, 24, 8, P["sun"], k=0.7)
    s.shine("M54 354 L130 354 L130 364 L54 364 Z", 0.5)
    # friendly face: two eyes and a smile on the head
    for x in (100, 160):
        s.circle(x, 396, 12, P["white"], k=0.7)
        s.circle(x, 398, 6, P["ink"], stroke=False)
    s.line("M110 424 Q130 438 150 424", k=0.8)
    s.circle(70, 420, 7, P["blush"], stroke=False)
    s.circle(190, 420, 7, P["blush"], stroke=False)


# ------------------------------------------------------------------ syringe
# Drawn with the needle up; the scene turns it 180 degrees on the table.
def syringe(s):
    # needle: short, thick and rounded, like a toy
    s.rect(36, 10, 8, 44, 4, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.path("M28 52 L52 52 L48 70 L32 70 Z", s.lin(P["sky"], P["sky_d"]))
    # glass barrel, see-through: the medicine and plunger are drawn behind it
    s.rect(18, 68, 44, 120, 12, "#FFFFFF", extra='fill-opacity="0.28"')
    s.shine("M26 78 L32 78 L32 176 L26 176 Z", 0.7)
    for y in (92, 116, 140, 164):
        s.line(f"M46 {y} L58 {y}", k=0.5)
    # finger flange
    s.rect(4, 184, 72, 14, 7, s.lin(P["sky"], P["sky_d"]))


def syringe_medicine(s):
    # Liquid fills the lower half only: the sprite's centre is the needle end of
    # the liquid, so scaling its height about the centre empties it toward the needle.
    s.rect(3, 100, 34, 100, 10, s.lin("#FF9FC3", P["pink_d"], 0, 0, 1, 0), stroke=False)
    s.shine("M8 104 L14 104 L14 190 L8 190 Z", 0.5)
    s.circle(22, 120, 4, "#FFFFFF", stroke=False, extra='opacity="0.7"')
    s.circle(14, 150, 3, "#FFFFFF", stroke=False, extra='opacity="0.7"')


def syringe_stylus(s):
    # rubber tip at the top, rod, thumb button at the bottom
    s.rect(8, 6, 40, 18, 8, s.lin("#7B6B8F", "#4F4263"))
    s.rect(22, 22, 12, 104, 5, s.lin(P["white"], P["mist"], 0, 0, 1, 0))
    s.rect(4, 122, 48, 16, 8, s.lin(P["sky"], P["sky_d"]))


def refill_bottle(s):
    s.rect(18, 40, 74, 96, 20, s.lin("#FFFFFF", P["mist"], 0, 0, 1, 0), extra='fill-opacity="0.9"')
    s.path("M24 80 L86 80 L86 116 Q86 130 72 130 L38 130 Q24 130 24 116 Z", s.lin("#FF9FC3", P["pink_d"]), stroke=False)
    s.rect(18, 40, 74, 96, 20, "none")
    s.rect(30, 14, 50, 30, 10, s.lin(P["sky"], P["sky_d"]))
    s.path("M55 92 Q48 84 44 90 Q40 98 55 110 Q70 98 66 90 Q62 84 55 92 Z", P["white"], k=0.5)
    s.shine("M26 52 L32 52 L32 120 L26 120 Z", 0.6)


# ------------------------------------------------------------------ scalpel (toy)
def knife(s):
    s.path("M16 112 Q16 100 30 100 Q44 100 44 112 L46 208 Q46 222 30 222 Q14 222 14 208 Z",
           s.lin(P["coral"], P["coral_d"], 0, 0, 1, 0))
    for y in (140, 160, 180):
        s.circle(30, y, 4, P["white"], stroke=False, extra='opacity="0.8"')
    s.rect(22, 92, 16, 14, 5, s.lin(P["metal"], P["metal_d"]))
    # short blade with a rounded nose
    s.path("M24 94 L24 40 Q24 14 40 12 Q48 12 46 22 Q40 50 38 94 Z", s.lin("#F4F8FC", P["metal_d"], 0, 0, 1, 0))
    s.shine("M28 84 L28 42 Q28 26 36 20 Q32 40 32 84 Z", 0.7)


# ------------------------------------------------------------------ cotton
def tampon(s, used=False):
    base = "#FFFFFF" if not used else "#FFF0C2"
    cloud(s, ((35, 24, 17), (20, 34, 14), (50, 34, 14), (35, 40, 14)),
          base, k=0.5)
    s.ellipse(35, 46, 22, 6, "#E3EAF3" if not used else "#F2D784", stroke=False)
    s.shine("M20 22 Q26 12 36 14 Q26 18 24 28 Z", 0.9)
    if used:
        s.circle(42, 36, 6, P["pus"], stroke=False, extra='opacity="0.9"')
        s.circle(30, 40, 4, P["pus"], stroke=False, extra='opacity="0.9"')
        s.circle(46, 24, 3, P["blush"], stroke=False, extra='opacity="0.8"')


def tampon_basket(s):
    s.path("M10 30 L230 30 L212 110 Q208 124 194 124 L46 124 Q32 124 28 110 Z", s.lin(P["sun"], P["sun_d"]))
    for x in range(40, 220, 30):
        s.line(f"M{x} 40 L{x - 4 + (x - 120) * 0.05} 114", k=0.5)
    s.rect(4, 20, 232, 22, 11, s.lin("#FFE58A", P["sun"]))


# ------------------------------------------------------------------ spray
def spray(s):
    s.path("M14 80 Q14 60 34 60 L56 60 Q76 60 76 80 L76 196 Q76 210 62 210 L28 210 Q14 210 14 196 Z",
           s.lin(P["mint"], P["mint_d"], 0, 0, 1, 0))
    s.rect(22, 110, 46, 60, 12, P["white"], k=0.7)
    s.path("M45 124 Q38 116 32 122 Q26 130 45 152 Q64 130 58 122 Q52 116 45 124 Z", P["pink"], k=0.5)
    s.shine("M22 80 L28 80 L28 196 L22 196 Z", 0.45)
    s.rect(26, 38, 38, 26, 8, s.lin(P["white"], P["mist"]))
    s.rect(32, 14, 26, 28, 8, s.lin(P["coral"], P["coral_d"]))
    s.circle(45, 16, 4, P["ink"], stroke=False)


def spray_mist(s):
    s.path("M70 118 Q20 60 26 24 Q70 0 114 24 Q120 60 70 118 Z", s.fade("#DDF7EE", 0.9, 0.0, 0, 0, 0, 1),
           stroke=False, extra='transform="rotate(180 70 64)"')
    for x, y, r in ((70, 24, 8), (44, 40, 6), (96, 40, 6), (58, 60, 5), (84, 64, 5), (70, 88, 4), (34, 18, 4), (106, 16, 4)):
        s.circle(x, y, r, "#FFFFFF", k=0.4, extra='opacity="0.9"')


# ------------------------------------------------------------------ extraction clip
def dentclip_half(first):
    def draw(s):
        side = -1 if first else 1  # side of the jaw; the handle is on the other side
        col, col_d = (P["grape"], P["grape_d"]) if first else (P["sky"], P["sky_d"])
        hx = 50 - side * 30
        s.path(f"M{hx - 11} 224 Q{hx - 11} 238 {hx} 238 Q{hx + 11} 238 {hx + 11} 224 "
               f"Q{50 - side * 14} 160 {50 + side * 8} 112 L{50 - side * 8} 112 Q{50 - side * 26} 160 {hx - 11} 224 Z",
               s.lin(col, col_d, 0, 0, 1, 0))
        s.path(f"M{50 - side * 8} 118 L{50 + side * 8} 118 Q{50 + side * 30} 70 {50 + side * 24} 30 "
               f"Q{50 + side * 18} 10 {50 + side * 2} 14 Q{50 + side * 12} 30 {50 + side * 8} 60 Z",
               s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
        if first:
            s.circle(50, 114, 10, P["sun"], k=0.8)

    return draw


# ------------------------------------------------------------------ implant tooth
def new_tooth(s):
    s.rect(28, 66, 14, 22, 4, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    for y in (72, 78, 84):
        s.line(f"M28 {y} L42 {y}", k=0.4)
    s.path("M12 20 Q12 6 26 8 Q35 12 44 8 Q58 6 58 20 Q58 40 52 56 Q48 68 35 68 Q22 68 18 56 Q12 40 12 20 Z",
           s.lin(P["tooth"], P["tooth_d"]))
    s.shine("M20 20 Q20 12 28 14 Q22 22 22 36 Q18 30 20 20 Z", 0.9)
    s.path(star_path(50, 18, 7, 3, n=4), P["white"], k=0.4)


# The two kinds of new tooth the lion takes, drawn as they sit in the jaw: a fang hangs from
# the upper jaw (its post up, the pointed crown down), a back tooth stands in the lower jaw
# (post down, the broad crown with its two bumps up). The gaps' dotted outlines are the same
# crowns (lion_art.py), so a child sees which tooth fits where.
def new_fang(s):
    s.rect(28, 6, 14, 22, 4, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    for y in (12, 18, 24):
        s.line(f"M28 {y} L42 {y}", k=0.4)
    s.path("M14 26 Q14 24 20 24 L50 24 Q56 24 56 30 Q56 52 46 72 Q40 84 35 90 Q30 84 24 72 "
           "Q14 52 14 30 Z", s.lin(P["tooth"], P["tooth_d"]))
    s.shine("M22 32 Q22 28 28 28 Q24 40 28 58 Q20 46 22 32 Z", 0.9)
    s.path(star_path(48, 34, 6, 2.6, n=4), P["white"], k=0.4)


def new_back_tooth(s):
    s.rect(28, 66, 14, 22, 4, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    for y in (72, 78, 84):
        s.line(f"M28 {y} L42 {y}", k=0.4)
    s.path("M6 24 Q6 8 18 8 Q26 8 28 16 Q35 22 42 16 Q44 8 52 8 Q64 8 64 24 L64 54 Q64 68 50 68 "
           "L20 68 Q6 68 6 54 Z", s.lin(P["tooth"], P["tooth_d"]))
    s.line("M35 24 L35 40", k=0.5)
    s.shine("M12 26 Q12 16 18 14 Q16 30 18 50 Q12 40 12 26 Z", 0.9)
    s.path(star_path(55, 24, 6, 2.6, n=4), P["white"], k=0.4)


# The new teeth are drawn a third larger than the first implant picture, so they read on a
# phone; their outlines keep the common width.
NEW_TOOTH_SCALE = 1.3


def larger(fn, k=NEW_TOOTH_SCALE):
    def draw(s):
        sw = s.sw
        s.sw = sw / k
        s.g(f"scale({k})")
        fn(s)
        s.end()
        s.sw = sw

    return draw


# ------------------------------------------------------------------ polishing machine
def polishing_machine(s):
    s.path("M28 60 Q28 46 42 46 L58 46 Q70 46 70 60 L66 210 Q66 224 50 224 L46 224 Q32 224 32 210 Z",
           s.lin(P["pink"], P["pink_d"], 0, 0, 1, 0))
    for y in (100, 170):
        s.rect(30, y, 38, 12, 6, P["white"], k=0.7)
    s.shine("M36 60 L42 60 L42 200 L38 200 Z", 0.45)
    s.path("M36 50 L40 24 Q42 12 52 12 L62 12 Q70 12 68 24 L62 50 Z", s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))


def polishing_rotator(s):
    s.circle(22, 22, 17, s.lin(P["sun"], P["sun_d"]))
    s.circle(22, 22, 9, "#FFF1B8", k=0.7)
    for a in range(0, 360, 90):
        s.add(f'<path d="M22 5 L22 12" transform="rotate({a} 22 22)" fill="none" {s.S(0.7)}/>')


# ------------------------------------------------------------------ stone cleaner
def stone_tool(s):
    # a broad handle (it rests at 0.6 on its table, where a thin one would be a hairline)
    s.rect(17, 104, 40, 116, 18, s.lin(P["sun"], P["sun_d"], 0, 0, 1, 0))
    s.rect(20, 140, 34, 12, 6, P["white"], k=0.6)
    s.rect(20, 170, 34, 12, 6, P["white"], k=0.6)
    s.shine("M24 112 L30 112 L30 208 L24 208 Z", 0.5)
    s.path("M28 106 L31 60 L43 60 L46 106 Z", s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    s.line("M37 62 Q37 30 50 20 Q60 14 56 30", k=2.0)
    s.line("M37 62 Q37 30 50 20 Q60 14 56 30", k=0.9, color=P["metal"])


def stone_dust(s):
    for x, y, r in ((20, 60, 9), (40, 40, 7), (62, 56, 10), (80, 34, 6), (50, 20, 5), (28, 24, 5), (74, 74, 6)):
        s.path(blob_path(x, y, r, bumps=4, amp=0.2, phase=x * 0.1), s.lin(P["stone"], P["stone_d"]), k=0.5)
    s.path(star_path(52, 74, 9, 3.5, n=4), P["white"], k=0.4)


# ------------------------------------------------------------------ UV lamp
def ultraviolet(s):
    s.path("M18 110 Q18 96 32 96 L58 96 Q72 96 72 110 L70 212 Q70 224 58 224 L32 224 Q20 224 20 212 Z",
           s.lin(P["uv"], "#6C48C4", 0, 0, 1, 0))
    s.rect(30, 130, 30, 16, 8, P["white"], k=0.7)
    s.circle(45, 186, 10, P["uv_l"], k=0.7)
    s.shine("M26 110 L32 110 L32 210 L28 210 Z", 0.45)
    # light guide bent toward the tooth
    s.path("M34 98 L36 40 Q36 22 50 18 L66 14 Q74 14 74 22 Q74 30 66 32 L56 36 Q50 38 50 48 L54 98 Z",
           s.lin("#EDE4FF", P["uv_l"], 0, 0, 1, 0))
    s.ellipse(70, 23, 6, 10, "#FFFFFF", k=0.6)


def uv_glow(s):
    s.ellipse(80, 80, 76, 76, s.rad(P["uv_l"], P["uv"], 0.5, 0.5, 0.5, 0.9, 0), stroke=False)
    s.ellipse(80, 80, 34, 34, s.rad("#FFFFFF", P["uv_l"], 0.5, 0.5, 0.5, 0.95, 0), stroke=False)
    for a in range(0, 360, 45):
        s.add(f'<path d="M80 24 L80 40" transform="rotate({a} 80 80)" fill="none" stroke="#FFFFFF" '
              f'stroke-width="5" stroke-linecap="round" opacity="0.8"/>')


# ------------------------------------------------------------------ brackets
def brecket(s):
    s.rect(6, 6, 48, 48, 12, s.lin(P["metal"], P["metal_d"]))
    s.rect(14, 14, 32, 32, 8, s.lin(P["pink"], P["pink_d"]), k=0.7)
    s.rect(4, 25, 52, 10, 5, s.lin("#FFFFFF", P["metal"]), k=0.7)
    s.shine("M16 16 L26 16 L16 26 Z", 0.8)


# ------------------------------------------------------------------ foam
def foam_bubbles(s):
    for x, y, r in ((40, 70, 22), (78, 56, 26), (112, 76, 18), (60, 36, 16), (100, 30, 12), (30, 40, 10), (130, 50, 9)):
        s.circle(x, y, r, s.rad("#FFFFFF", "#CFEFFF", 0.35, 0.3, 0.8), k=0.6, extra='fill-opacity="0.92"')
        s.circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#FFFFFF", stroke=False)


def zond_effect(s):
    for x, y, r in ((40, 30, 14), (18, 56, 8), (64, 58, 9)):
        s.path(star_path(x, y, r, r * 0.42, n=4), P["sun"], k=0.5)


# name -> (width px, height px, draw function)
TOOLS = {
    "tools/toothbrush": (80, 230, toothbrush("Toothbrush")),
    "tools/toothbrush_gippo": (80, 230, toothbrush("Toothbrush_Gippo")),
    "tools/toothbrush_lion": (80, 230, toothbrush("Toothbrush_Lion")),
    "tools/toothbrush_gorilla": (80, 230, toothbrush("Toothbrush_Gorilla")),
    "tools/pincet_open": (80, 230, pincet(True)),
    "tools/pincet_closed": (80, 230, pincet(False)),
    "tools/zond": (64, 230, zond),
    "tools/bormachine": (90, 230, bormachine),
    "tools/bormachine_head": (44, 44, bor_rotation),
    "tools/bor_effect": (100, 100, bor_effect),
    "tools/plomba_spoon": (60, 230, plomba_spoon),
    "tools/plomba_gel": (50, 40, plomba_gel),
    "tools/plomba_bottle_full": (120, 140, plomba_bottle(True)),
    "tools/plomba_bottle_empty": (120, 140, plomba_bottle(False)),
    "tools/laser": (82, 230, laser),
    "tools/laser_beam": (40, 310, laser_beam),
    "tools/air_tool": (64, 186, air_tool),
    "tools/air_wire": (60, 300, air_wire),
    "tools/air_puff": (140, 100, air_puff),
    "tools/water_tool": (64, 186, water_tool),
    "tools/water_drop": (60, 80, water_drop),
    "tools/gel_bottle": (80, 214, gel_bottle),
    "tools/cream": (64, 44, cream),
    "tools/xray_screen": (200, 160, xray_screen),
    "tools/xray_machine": (260, 570, xray_machine),
    "tools/syringe": (80, 204, syringe),
    "tools/syringe_medicine": (40, 200, syringe_medicine),
    "tools/syringe_stylus": (56, 144, syringe_stylus),
    "tools/refill_bottle": (110, 144, refill_bottle),
    "tools/knife": (60, 230, knife),
    "tools/tampon": (70, 62, lambda s: tampon(s)),
    "tools/tampon_used": (70, 62, lambda s: tampon(s, True)),
    "tools/tampon_basket": (240, 130, tampon_basket),
    "tools/spray": (90, 216, spray),
    "tools/spray_mist": (140, 128, spray_mist),
    "tools/dentclip_half_front": (100, 244, dentclip_half(True)),
    "tools/dentclip_half_back": (100, 244, dentclip_half(False)),
    "tools/new_tooth": (70, 94, new_tooth),
    "tools/new_fang": (91, 122, larger(new_fang)),
    "tools/new_back_tooth": (91, 122, larger(new_back_tooth)),
    "tools/polishing_machine": (90, 230, polishing_machine),
    "tools/polishing_head": (44, 44, polishing_rotator),
    "tools/stone_tool": (72, 230, stone_tool),
    "tools/stone_dust": (100, 96, stone_dust),
    "tools/ultraviolet": (90, 230, ultraviolet),
    "tools/uv_glow": (160, 160, uv_glow),
    "tools/brecket": (60, 60, brecket),
    "tools/foam_bubbles": (150, 100, foam_bubbles),
    "tools/zond_effect": (80, 80, zond_effect),
}


def composite(*parts):
    """Several tool pieces drawn as one picture: (draw, dx, dy) in the tool's frame."""

    def draw(s):
        for fn, dx, dy in parts:
            s.g(f"translate({dx} {dy})")
            fn(s)
            s.end()

    return draw


# Icons: what each ToolsIcons picture shows, (draw, w, h) of the picture
ICONS = {
    "Toothbrush": (toothbrush("Toothbrush"), 80, 230),
    "Toothbrush_Gippo": (toothbrush("Toothbrush_Gippo"), 80, 230),
    "Toothbrush_Lion": (toothbrush("Toothbrush_Lion"), 80, 230),
    "Toothbrush_Gorilla": (toothbrush("Toothbrush_Gorilla"), 80, 230),
    "Pincet": (pincet(True), 80, 230),
    "Zond": (zond, 64, 230),
    "Bormachine": (composite((bormachine, 0, 0), (bor_rotation, 37, -8)), 90, 230),
    "PlombaTool": (composite((plomba_spoon, 0, 0), (plomba_gel, 5, 8)), 60, 230),
    "LaserTool": (laser, 82, 230),
    "AirToolDragger": (air_tool, 64, 186),
    "XrayScreen": (xray_screen, 200, 160),
    "Syringe": (composite((syringe_medicine, 20, -12), (syringe_stylus, 12, 118), (syringe, 0, 0)), 80, 262),
    "Knife": (knife, 60, 230),
    "Tampon": (composite((tampon_basket, 0, 50), (lambda s: tampon(s), 30, 10), (lambda s: tampon(s), 100, 0),
                         (lambda s: tampon(s), 150, 14)), 240, 180),
    "Spray": (spray, 90, 216),
    "DentClip": (composite((dentclip_half(False), 0, 0), (dentclip_half(True), 0, 0)), 100, 244),
    "NewTooth": (new_tooth, 70, 94),
    "GelBottle": (gel_bottle, 80, 214),
    "PolishingMachine": (composite((polishing_machine, 0, 0), (polishing_rotator, 37, -8)), 90, 230),
    "StoneTool": (stone_tool, 72, 230),
    "Ultraviolettool": (ultraviolet, 90, 230),
    "Breckets": (composite((lambda s: s.line("M10 42 Q75 30 140 42", k=1.4), 0, 0), (brecket, 0, 10), (brecket, 45, 2),
                           (brecket, 90, 10)), 150, 80),
}

TALL = {"XrayScreen", "Tampon", "Breckets", "NewTooth"}  # drawn level, not tilted


# Where each tool works, in its own frame (px): the centre of the bristles, the needle
# tip, the blade, the lamp head, the nozzle, the spoon, the jaws... Written into the sprite
# as an invisible circle with id "working-end" (see assets/ART.md).
WORKING_ENDS = {
    "tools/toothbrush": (26, 53),
    "tools/toothbrush_gippo": (26, 53),
    "tools/toothbrush_lion": (26, 53),
    "tools/toothbrush_gorilla": (26, 53),
    "tools/pincet_open": (40, 18),
    "tools/pincet_closed": (40, 18),
    "tools/zond": (52, 28),
    "tools/bormachine": (52, 10),
    "tools/plomba_spoon": (30, 30),
    "tools/laser": (41, 10),
    "tools/air_tool": (36, 20),
    "tools/water_tool": (36, 20),
    "tools/gel_bottle": (40, 52),
    "tools/xray_screen": (100, 80),
    "tools/syringe": (40, 12),
    "tools/knife": (34, 36),
    "tools/tampon": (35, 31),
    "tools/tampon_used": (35, 31),
    "tools/spray": (45, 16),
    "tools/dentclip_half_front": (50, 30),
    "tools/dentclip_half_back": (50, 30),
    "tools/new_tooth": (35, 86),
    "tools/new_fang": (45.5, 100),
    "tools/new_back_tooth": (45.5, 100),
    "tools/polishing_machine": (55, 20),
    "tools/stone_tool": (53, 22),
    "tools/ultraviolet": (70, 23),
    "tools/brecket": (30, 30),
}


def build():
    for rel, (w, h, fn) in TOOLS.items():
        s = Svg(rel, w, h)
        fn(s)
        if rel in WORKING_ENDS:
            s.working_end(*WORKING_ENDS[rel])
        save(rel, s)
    for name, (fn, w, h) in ICONS.items():
        s = Svg("icon_" + name, 100, 100)
        # a soft round badge behind every icon keeps them readable on any frame
        s.circle(50, 50, 46, s.rad("#FFFFFF", "#E3F1FB", 0.4, 0.3, 0.8), stroke=False)
        if name in TALL:
            k = min(88 / w, 88 / h)
            s.sw = ICON_SW / k
            s.g(f"translate(50 50) scale({k:.4f}) translate({-w / 2} {-h / 2})")
        else:
            k = 98 / (h * 0.766 + w * 0.643)  # the tilted picture just fills the badge
            s.sw = ICON_SW / k
            s.g(f"translate(50 50) rotate(40) scale({k:.4f}) translate({-w / 2} {-h / 2})")
        fn(s)
        s.end()
        save("ToolsIcons/" + name, s)
