"""The hippo ("Gippo"): seated small patient and the open-mouthed close-up.

The close-up is drawn in one 1000 x 1000 px layout canvas whose centre (500, 500)
is the origin of "LargeCharacter"; each part is written with the viewBox of its
own box in that canvas, so its centre gives its local position in scene units.
"""
from svgkit import P, Svg, save, star_path, blob_path, cloud

LAYOUT = []  # (sprite, scene object, x units, y units, order) for ART.md and the mock-up
SK, SK_D, SK_L = P["hippo"], P["hippo_d"], P["hippo_l"]


def part(rel, obj, x0, y0, w, h, order, draw, origin=(500, 500), sw=None):
    s = Svg(rel, w, h, ox=x0, oy=y0)
    if sw:
        s.sw = sw
    draw(s)
    save(rel, s)
    cx, cy = x0 + w / 2, y0 + h / 2
    LAYOUT.append((rel, obj, round((cx - origin[0]) / 100, 3), round((origin[1] - cy) / 100, 3), order))
    return s


# ------------------------------------------------------------------ close-up geometry
UPPER_TEETH = [325, 395, 465, 535, 605, 675]  # x centres, top hidden under the gum at 430, tips at 545
LOWER_TEETH = [340, 420, 500, 580, 660]  # tips at 610, roots under the gum at 700
TUSKS = [215, 785]


def tooth_path(cx, top, bottom, w, down=True):
    """A rounded incisor: flat side at the gum, round tip at the other end."""
    hw = w / 2
    r = hw * 1.1
    if down:
        return (f"M{cx - hw} {top} L{cx + hw} {top} L{cx + hw} {bottom - r} "
                f"C{cx + hw} {bottom + 4} {cx - hw} {bottom + 4} {cx - hw} {bottom - r} Z")
    return (f"M{cx - hw} {bottom} L{cx + hw} {bottom} L{cx + hw} {top + r} "
            f"C{cx + hw} {top - 4} {cx - hw} {top - 4} {cx - hw} {top + r} Z")


def body(s):
    s.ellipse(500, 980, 440, 190, s.lin(SK, SK_D))
    s.path("M300 820 Q500 760 700 820 L660 1000 L340 1000 Z", s.lin("#BFE9FF", P["sky"]))  # dental bib
    s.circle(500, 860, 14, P["white"], k=0.6)
    s.ellipse(500, 1000, 260, 90, SK_L, stroke=False, extra='opacity="0.5"')


def ear(side):
    def draw(s):
        x = 230 if side < 0 else 770
        s.add(f'<g transform="rotate({side * 20} {x} 90)">')
        s.ellipse(x, 80, 46, 56, s.lin(SK, SK_D))
        s.ellipse(x, 86, 24, 32, P["blush"], k=0.6)
        s.end()

    return draw


def head(s):
    # dome with eye bumps, then the wide snout whose lower edge is the upper lip
    s.path("M160 300 Q150 90 330 70 Q420 60 500 84 Q580 60 670 70 Q850 90 840 300 Z", s.lin(SK, SK_D))
    s.path("M70 330 Q70 200 250 190 L750 190 Q930 200 930 330 Q930 420 860 446 "
           "Q680 420 500 428 Q320 420 140 446 Q70 420 70 330 Z", s.lin("#B3BCF0", SK_D))
    s.shine("M140 280 Q160 220 240 212 Q180 240 170 300 Z", 0.45)
    for x in (440, 560):  # nostrils
        s.ellipse(x, 258, 22, 14, SK_D, k=0.8)
    for x in (160, 840):  # cheeks
        s.ellipse(x, 370, 46, 26, P["blush"], stroke=False, extra='opacity="0.8"')
    for x in (240, 290, 710, 760):  # freckles
        s.circle(x, 300 + (x % 3) * 6, 6, SK_D, stroke=False)


def mouth_inside(s):
    s.path("M140 420 Q500 380 860 420 Q900 560 820 690 Q500 760 180 690 Q100 560 140 420 Z", s.lin(P["mouth"], P["mouth_d"]))
    s.ellipse(500, 560, 260, 60, P["mouth_d"], stroke=False, extra='opacity="0.6"')


def tongue(s):
    s.path("M300 700 Q290 600 400 590 Q500 580 600 590 Q710 600 700 700 Z", s.lin(P["tongue"], P["tongue_d"]))
    s.line("M500 600 L500 680", k=0.6, color=P["tongue_d"])
    s.shine("M360 620 Q380 600 420 600 Q390 612 380 640 Z", 0.5)


def jaw_upper(s):
    # upper gum: a band under the lip, scalloped where the teeth come out
    d = "M150 420 Q500 390 850 420 L846 462"
    for x in reversed(UPPER_TEETH):
        d += f" Q{x + 35} 476 {x} 470 Q{x - 35} 476 {x - 35} 464"
    d += " L154 462 Z"
    s.path(d, s.lin(P["gum"], P["gum_d"]))


def teeth_upper(s):
    for x in UPPER_TEETH:
        s.path(tooth_path(x, 440, 548, 62), s.lin(P["tooth"], P["tooth_d"], 0, 0, 1, 0))
        s.shine(f"M{x - 20} 470 L{x - 12} 470 L{x - 12} 524 Q{x - 20} 520 {x - 20} 512 Z", 0.9)


def jaw_lower(s):
    # chin and lower lip, with the lower gum on top of the lip
    s.path("M120 690 Q110 640 170 640 Q500 690 830 640 Q890 640 880 690 Q860 860 500 880 Q140 860 120 690 Z",
           s.lin("#B3BCF0", SK_D))
    s.shine("M170 720 Q200 690 260 690 Q210 712 200 760 Z", 0.4)
    d = "M190 700 L190 668"
    for x in LOWER_TEETH:
        d += f" Q{x - 40} 672 {x - 36} 676 Q{x} 668 {x + 36} 676"
    d += " L810 668 L810 700 Q500 736 190 700 Z"
    s.path(d, s.lin(P["gum"], P["gum_d"]))
    s.path("M140 690 Q500 760 860 690", "none", k=1.2)


def teeth_lower(s):
    for x in LOWER_TEETH:
        s.path(tooth_path(x, 606, 700, 64, down=False), s.lin(P["tooth"], P["tooth_d"], 0, 0, 1, 0))
        s.shine(f"M{x - 20} 640 L{x - 12} 634 L{x - 12} 684 L{x - 20} 684 Z", 0.9)
    for x in TUSKS:  # the hippo's big friendly tusks at the corners
        lean = -1 if x < 500 else 1
        s.path(f"M{x - 34} 700 Q{x - 36} 600 {x - 4} 556 Q{x + 10} 536 {x + 24} 552 Q{x + 34} 566 {x + 34} 600 L{x + 34} 700 Z"
               if lean < 0 else
               f"M{x + 34} 700 Q{x + 36} 600 {x + 4} 556 Q{x - 10} 536 {x - 24} 552 Q{x - 34} 566 {x - 34} 600 L{x - 34} 700 Z",
               s.lin(P["tooth"], P["tooth_d"], 0, 0, 1, 0))
        s.shine(f"M{x - 14} 690 L{x - 6} 690 L{x - 6} 600 Q{x - 14} 612 {x - 14} 630 Z", 0.9)


EYES = [(375, 150), (625, 150)]


def eye_white(i):
    def draw(s):
        x, y = EYES[i]
        s.ellipse(x, y, 66, 74, s.rad("#FFFFFF", "#E4E9F7", 0.5, 0.4, 0.7))

    return draw


def pupil(i):
    def draw(s):
        x, y = EYES[i]
        s.circle(x, y, 32, s.rad("#5B4A78", P["ink"], 0.4, 0.35, 0.7), stroke=False)
        s.circle(x - 11, y - 12, 11, "#FFFFFF", stroke=False)
        s.circle(x + 12, y + 12, 5, "#FFFFFF", stroke=False)

    return draw


def eye_closed(i):
    def draw(s):
        x, y = EYES[i]
        s.path(f"M{x - 70} {y} Q{x - 70} {y - 78} {x} {y - 78} Q{x + 70} {y - 78} {x + 70} {y} "
               f"Q{x} {y + 30} {x - 70} {y} Z", s.lin(SK, SK_D))
        s.line(f"M{x - 56} {y + 6} Q{x} {y + 36} {x + 56} {y + 6}", k=1.1)
        for dx in (-36, 0, 36):
            s.line(f"M{x + dx} {y + 20} L{x + dx * 1.2} {y + 38}", k=0.8)

    return draw


def brow(i):
    def draw(s):
        x, y = EYES[i]
        tilt = 1 if i == 0 else -1
        s.path(f"M{x - 50} {y - 92 + tilt * 8} Q{x} {y - 122} {x + 50} {y - 92 - tilt * 8} "
               f"Q{x} {y - 104} {x - 50} {y - 92 + tilt * 8} Z", SK_D, k=0.9)

    return draw


# ------------------------------------------------------------------ treatment overlays
# teeth carrying dirt (Dirt), stains (DirtForWhite) and tartar (Stone), with hint index
DIRT_SPOTS = [("upper", 395, 1), ("upper", 605, 4), ("lower", 500, 7)]
STAIN_SPOTS = [("upper", 325, 0), ("upper", 535, 3), ("lower", 420, 9)]
STONE_SPOTS = [("upper", 465, 2), ("lower", 580, 8), ("upper", 675, 10)]


def spot_centre(row, x):
    return (x, 505) if row == "upper" else (x, 650)


def dirt(s):
    cx, cy = 30, 30
    cloud(s, ((30, 28, 14), (18, 36, 10), (42, 36, 11), (30, 42, 9)), P["dirt"], k=0.5)
    s.circle(22, 26, 4, P["dirt_d"], stroke=False)
    s.circle(38, 40, 3, P["dirt_d"], stroke=False)
    s.circle(52, 20, 5, P["dirt"], k=0.4)


def stain(s):
    # a yellow film over the whole face of one tooth
    s.rect(4, 6, 52, 84, 24, P["stain"], stroke=False, extra='opacity="0.85"')
    s.ellipse(20, 60, 10, 14, "#D8AE3A", stroke=False, extra='opacity="0.7"')
    s.ellipse(40, 30, 8, 10, "#D8AE3A", stroke=False, extra='opacity="0.6"')


def stone(s):
    cloud(s, ((14, 22, 11), (30, 18, 13), (48, 22, 11), (60, 26, 8)), P["stone"], k=0.5)
    s.circle(26, 16, 4, "#F6E8BE", stroke=False)
    s.circle(44, 24, 3, P["stone_d"], stroke=False)


# ------------------------------------------------------------------ small patient on the chair
# Chair layout canvas: 420 x 460, centre (210, 230) is the chair's origin.
CHAIR_O = (210, 230)


def small_body(s):
    s.ellipse(210, 250, 110, 90, s.lin(SK, SK_D))
    s.path("M140 190 Q210 170 280 190 L270 300 L150 300 Z", s.lin("#BFE9FF", P["sky"]))  # bib
    s.ellipse(120, 250, 30, 42, s.lin(SK, SK_D))  # arms
    s.ellipse(300, 250, 30, 42, s.lin(SK, SK_D))
    for x in (160, 260):  # feet
        s.ellipse(x, 340, 40, 26, s.lin(SK, SK_D))
        s.ellipse(x, 344, 22, 12, SK_L, stroke=False)


def small_head(happy):
    def draw(s):
        for x in (138, 282):
            s.ellipse(x, 56, 20, 24, s.lin(SK, SK_D))
            s.ellipse(x, 58, 10, 13, P["blush"], k=0.5)
        s.path("M120 130 Q110 40 210 36 Q310 40 300 130 Z", s.lin(SK, SK_D))
        s.path("M96 150 Q96 104 160 100 L260 100 Q324 104 324 150 Q324 200 260 204 L160 204 Q96 200 96 150 Z",
               s.lin("#B3BCF0", SK_D))
        for x in (186, 234):
            s.ellipse(x, 124, 10, 7, SK_D, k=0.6)
        if happy:
            for x in (170, 250):
                s.line(f"M{x - 18} 78 Q{x} 58 {x + 18} 78", k=1.1)
            s.path("M160 160 Q210 200 260 160 Q210 176 160 160 Z", P["mouth"], k=0.8)
            s.path("M196 166 L196 176 L208 176 L208 168 Z", P["white"], k=0.4)
            s.path("M212 168 L212 176 L224 176 L224 166 Z", P["white"], k=0.4)
            for x in (120, 300):
                s.ellipse(x, 166, 20, 12, P["blush"], stroke=False)
        else:
            for x in (170, 250):
                s.ellipse(x, 76, 22, 24, "#FFFFFF")
                s.circle(x, 82, 11, P["ink"], stroke=False)
                s.circle(x - 4, 78, 4, "#FFFFFF", stroke=False)
            s.line("M150 50 L190 58", k=0.9)
            s.line("M270 50 L230 58", k=0.9)
            s.line("M176 178 Q210 160 244 178", k=1.0)
            s.path("M258 92 Q252 106 258 112 Q264 106 258 92 Z", P["water"], k=0.5)  # a little tear

    return draw


def flux(s):
    # the swollen cheek, with a soft warm glow and a small plaster
    s.ellipse(300, 168, 46, 40, s.rad("#FFC4D4", P["abscess"], 0.4, 0.4, 0.7))
    s.shine("M278 146 Q290 134 306 136 Q288 144 284 158 Z", 0.6)
    s.add('<g transform="rotate(-30 306 170)">')
    s.rect(282, 160, 48, 20, 8, "#FFE3C2", k=0.6)
    s.circle(300, 170, 2.5, "#E0B48A", stroke=False)
    s.circle(312, 170, 2.5, "#E0B48A", stroke=False)
    s.end()


# ------------------------------------------------------------------ x-ray picture
def xray_picture(s):
    s.rect(6, 6, 488, 348, 36, s.lin("#2C4A7A", "#162645"))
    glow = "#AEE6FF"
    s.path("M90 140 Q90 40 250 36 Q410 40 410 140 Q412 190 360 200 L140 200 Q88 190 90 140 Z", glow, stroke=False,
           extra='opacity="0.18"')
    s.path("M90 140 Q90 40 250 36 Q410 40 410 140 Q412 190 360 200 L140 200 Q88 190 90 140 Z", "none", k=0.8, stroke=glow)
    for x in (140, 190, 240, 290, 340):  # upper teeth with roots
        s.path(f"M{x - 18} 200 L{x + 18} 200 L{x + 14} 240 Q{x} 252 {x - 14} 240 Z", glow, stroke=False, extra='opacity="0.55"')
        s.line(f"M{x - 8} 200 L{x - 6} 160 M{x + 8} 200 L{x + 6} 160", k=0.5, color=glow)
    s.path("M100 270 Q250 340 400 270 L400 290 Q250 360 100 290 Z", glow, stroke=False, extra='opacity="0.25"')
    for x in (160, 210, 260, 310):
        s.path(f"M{x - 18} 280 L{x + 18} 280 L{x + 14} 250 Q{x} 240 {x - 14} 250 Z", glow, stroke=False, extra='opacity="0.55"')
    # the sick tooth glows warm
    s.circle(340, 176, 34, s.rad("#FFD0DA", P["abscess"], 0.5, 0.5, 0.5, 0.95, 0), stroke=False)
    s.circle(340, 176, 16, P["abscess"], k=0.6)
    s.shine("M30 30 L130 30 L40 120 L30 120 Z", 0.1)


# ------------------------------------------------------------------ close-up of the sick tooth
# DetailTooth layout canvas: 800 x 700, centre (400, 350) is "DetailTooth"'s origin.
DT_O = (400, 350)


def tooth_background(s):
    s.rect(10, 10, 780, 680, 60, s.lin("#FFD6E0", "#FFB3C6"))
    # gum
    s.path("M10 330 Q200 290 400 300 Q600 290 790 330 L790 630 Q790 690 730 690 L70 690 Q10 690 10 630 Z",
           s.lin(P["gum"], P["gum_d"]))
    # a big molar standing in the gum
    s.path("M250 330 Q240 120 300 90 Q350 70 400 100 Q450 70 500 90 Q560 120 550 330 "
           "L530 470 Q520 520 480 500 L440 400 Q400 380 360 400 L320 500 Q280 520 270 470 Z",
           s.lin(P["tooth"], P["tooth_d"]))
    s.shine("M280 150 Q290 110 330 104 Q300 140 300 220 Q280 200 280 150 Z", 0.9)
    s.path("M10 330 Q200 290 400 300 Q600 290 790 330 L790 380 Q600 350 400 360 Q200 350 10 380 Z",
           P["gum"], stroke=False, extra='opacity="0.85"')
    s.line("M10 330 Q200 290 400 300 Q600 290 790 330", k=1)


def abscess(s):
    s.ellipse(610, 480, 110, 84, s.rad("#FF9EB2", P["abscess"], 0.4, 0.35, 0.8))
    s.shine("M540 440 Q570 410 620 408 Q570 430 556 470 Z", 0.6)


def pus(s):
    cloud(s, ((610, 480, 46), (570, 500, 34), (650, 500, 36), (610, 520, 30)), P["pus"], k=0.6)
    s.shine("M580 470 Q592 450 616 450 Q596 462 592 480 Z", 0.8)


def cut_line(s):
    # drawn top to bottom, the way the scalpel's strokes count: a star where to start, an
    # arrow head where to finish
    s.path("M610 404 Q596 480 610 552", "none", k=1.0, stroke="#FFFFFF", extra='stroke-dasharray="4 22"')
    s.path(star_path(610, 404, 12, 5, n=4), "#FFFFFF", k=0.4)
    s.line("M594 540 L610 560 L626 540", k=0.9, color="#FFFFFF")


def cut(s):
    # opens along the cut line, top to bottom
    s.path("M610 410 Q628 480 610 550 Q592 480 610 410 Z", s.lin(P["mouth"], P["gum_d"], 0, 0, 1, 0), k=0.8)


def injection_target(s):
    cx, cy = 420, 590
    s.circle(cx, cy, 46, "#FFFFFF", k=0.8, extra='fill-opacity="0.85"')
    s.circle(cx, cy, 30, P["sky"], k=0.6)
    s.circle(cx, cy, 14, "#FFFFFF", k=0.6)
    s.circle(cx, cy, 5, P["sky_d"], stroke=False)


def build():
    LAYOUT.clear()
    part("hippo/body", "Body", 50, 760, 900, 420, -60, body)
    part("hippo/ear_left", "Head/Ears/EarLeft", 150, 0, 160, 170, -58, ear(-1))
    part("hippo/ear_right", "Head/Ears/EarRight", 690, 0, 160, 170, -58, ear(1))
    part("hippo/mouth_inside", "Head/Mouth/Inside", 90, 370, 820, 400, -57, mouth_inside)
    part("hippo/tongue", "Head/Mouth/Tongue", 280, 570, 440, 150, -56, tongue)
    part("hippo/jaw_lower", "Head/Mouth/JawLower", 100, 620, 800, 280, -55, jaw_lower)
    part("hippo/teeth_lower", "Head/Mouth/TeethLower", 170, 530, 660, 180, -54, teeth_lower)
    part("hippo/jaw_upper", "Head/Mouth/JawUpper", 140, 380, 720, 110, -53, jaw_upper)
    part("hippo/teeth_upper", "Head/Mouth/TeethUpper", 280, 430, 440, 130, -52, teeth_upper)
    part("hippo/head", "Head/Skull", 60, 50, 880, 410, -51, head)
    for i, side in enumerate(("Left", "Right")):
        x, y = EYES[i]
        part(f"hippo/eye_white_{side.lower()}", f"Head/Eyes/Opened/{side}Eye", x - 75, y - 82, 150, 164, -50, eye_white(i))
        part(f"hippo/pupil_{side.lower()}", f"Head/Eyes/Opened/{side}Eye/Pupil", x - 40, y - 40, 80, 80, -49, pupil(i))
        part(f"hippo/eye_closed_{side.lower()}", f"Head/Eyes/Closed/{side}", x - 78, y - 86, 156, 134, -48, eye_closed(i))
        part(f"hippo/brow_{side.lower()}", f"Head/Brows/{side}", x - 58, y - 132, 116, 60, -48, brow(i))
    # overlays, one sprite each, written once and placed per spot
    for rel, fn, w, h in (("hippo/dirt", dirt, 64, 56), ("hippo/stain", stain, 60, 96), ("hippo/stone", stone, 74, 40)):
        s = Svg(rel, w, h)
        fn(s)
        save(rel, s)
    for kind, spots, order, rel in (("Dirt", DIRT_SPOTS, -47, "hippo/dirt"), ("DirtForWhite", STAIN_SPOTS, -47, "hippo/stain"),
                                    ("Stone", STONE_SPOTS, -46, "hippo/stone")):
        for row, x, hint in spots:
            cx, cy = spot_centre(row, x)
            if kind == "Stone":
                cy = 462 if row == "upper" else 690
            LAYOUT.append((rel, f"{kind} (hint {hint})", round((cx - 500) / 100, 3), round((500 - cy) / 100, 3), order))
    # small patient (chair canvas)
    part("hippo/small_body", "Chair/SmallCharacter/Body", 80, 160, 260, 210, 2, small_body, origin=CHAIR_O)
    part("hippo/small_head_sad", "Chair/SmallCharacter/HeadSad", 90, 26, 240, 190, 3, small_head(False), origin=CHAIR_O)
    part("hippo/small_head_happy", "Chair/SmallCharacter/HeadFun", 90, 26, 240, 190, 3, small_head(True), origin=CHAIR_O)
    part("hippo/flux", "Chair/SmallCharacter/HeadSad/Flux", 248, 122, 104, 92, 4, flux, origin=CHAIR_O)
    # x-ray picture and the close-up tooth
    s = Svg("hippo/xray_picture", 500, 360)
    xray_picture(s)
    save("hippo/xray_picture", s)
    part("hippo/tooth_background", "DetailTooth/ToothBackground", 0, 0, 800, 700, -30, tooth_background, origin=DT_O)
    part("hippo/abscess", "DetailTooth/ToothBackground/Abscess", 494, 390, 232, 180, -29, abscess, origin=DT_O)
    part("hippo/pus", "DetailTooth/ToothBackground/Pus", 520, 420, 180, 140, -28, pus, origin=DT_O)
    part("hippo/cut", "DetailTooth/ToothBackground/CutBox/Cut", 580, 400, 60, 160, -27, cut, origin=DT_O)
    part("hippo/cut_line", "DetailTooth/ToothBackground/CutLine", 570, 390, 80, 180, -26, cut_line, origin=DT_O)
    part("hippo/injection_target", "DetailTooth/ToothBackground/InjectTarget/InjectionTarget", 370, 540, 100, 100, -26,
         injection_target, origin=DT_O)
