"""The crocodile: seated small patient and the open-mouthed close-up, the spots it is
treated for, and the marks of the working ends on the crocodile's tools.

The close-up is drawn in one 1000 x 1000 px layout canvas whose centre (500, 500) is the
origin of "LargeCharacter"; each part carries the viewBox of its own box in that canvas, so
its centre gives its local position in scene units (100 px per unit).
"""
import os

from svgkit import P, Svg, save, star_path, blob_path, cloud, OUT_ROOT

LAYOUT = []  # (sprite, scene object, x units, y units, order)
SK, SK_D, SK_L = "#74CF6B", "#3FA83E", "#C8EFA8"
BELLY = "#F4F0B8"


def part(rel, obj, x0, y0, w, h, order, draw, origin=(500, 500)):
    s = Svg(rel, w, h, ox=x0, oy=y0)
    draw(s)
    save(rel, s)
    cx, cy = x0 + w / 2, y0 + h / 2
    LAYOUT.append((rel, obj, round((cx - origin[0]) / 100, 3), round((origin[1] - cy) / 100, 3), order))


# ------------------------------------------------------------------ close-up geometry
TEETH_X = [300, 380, 460, 540, 620, 700]
UPPER_GUM, UPPER_TIP = 440, 565
LOWER_GUM, LOWER_TIP = 705, 585
EYES = [(330, 150), (670, 150)]


def body(s):
    s.path("M90 1000 Q90 800 300 770 L700 770 Q910 800 910 1000 Z", s.lin(SK, SK_D))
    s.path("M300 1000 Q300 840 500 820 Q700 840 700 1000 Z", s.lin(BELLY, "#E2DB8E"), k=0.8)
    for y in (870, 920, 970):
        s.line(f"M{330 + (y - 870) * 0.1} {y} Q500 {y - 16} {670 - (y - 870) * 0.1} {y}", k=0.6)
    for x, y in ((170, 880), (830, 880), (220, 950), (780, 950)):
        s.ellipse(x, y, 22, 14, SK_D, stroke=False)


def mouth_inside(s):
    s.path("M140 440 Q500 400 860 440 Q900 620 820 720 Q500 800 180 720 Q100 620 140 440 Z",
           s.lin(P["mouth"], P["mouth_d"]))
    s.ellipse(500, 500, 250, 40, P["mouth_d"], stroke=False, extra='opacity="0.5"')


def tongue(s):
    s.path("M320 700 Q320 610 500 605 Q680 610 680 700 Q500 740 320 700 Z", s.lin(P["tongue"], P["tongue_d"]))
    s.line("M500 625 Q505 660 500 700", k=0.6, color=P["tongue_d"])


def jaw_lower(s):
    s.path("M110 640 Q150 760 300 780 L700 780 Q850 760 890 640 Q900 720 860 800 Q700 880 500 880 "
           "Q300 880 140 800 Q100 720 110 640 Z", s.lin(SK, SK_D))
    s.path("M170 690 Q500 760 830 690 L830 720 Q500 790 170 720 Z", P["gum"], k=0.8)
    for x in (220, 330, 670, 780):
        s.circle(x, 830, 10, SK_D, stroke=False)


def head(s):
    # the long rounded snout seen from the front, eye bumps on top, nostrils at the tip
    s.path("M100 460 Q80 300 200 230 Q250 90 330 80 Q400 80 440 170 L560 170 Q600 80 670 80 "
           "Q750 90 800 230 Q920 300 900 460 Q500 420 100 460 Z", s.lin(SK, SK_D))
    s.path("M150 450 Q500 410 850 450 L850 470 Q500 440 150 470 Z", P["gum"], k=0.8)
    # the raised tip of the snout with its nostrils, and rows of soft scutes behind it
    for x in (462, 538):
        s.ellipse(x, 300, 18, 11, SK_D, k=0.7)
        s.path(f"M{x - 26} {300 - 8} Q{x} {300 - 30} {x + 26} {300 - 8}", "none", k=0.6)
    for x, y, r in ((470, 196, 13), (530, 196, 13), (440, 226, 11), (500, 222, 12), (560, 226, 11)):
        s.path(f"M{x - r} {y + r * 0.6} Q{x} {y - r * 1.4} {x + r} {y + r * 0.6} Z", SK_D, k=0.6)
    for x, y in ((250, 330), (300, 390), (700, 330), (750, 390), (500, 360)):
        s.ellipse(x, y, 18, 11, SK_L, stroke=False, extra='opacity="0.7"')
    s.shine("M230 240 Q260 180 300 170 Q270 210 260 260 Z", 0.5)


def teeth(upper):
    def draw(s):
        for x in TEETH_X:
            hw = 34
            if upper:
                d = (f"M{x - hw} {UPPER_GUM} L{x + hw} {UPPER_GUM} Q{x + hw} {UPPER_TIP - 30} {x + 6} {UPPER_TIP} "
                     f"Q{x} {UPPER_TIP + 6} {x - 6} {UPPER_TIP} Q{x - hw} {UPPER_TIP - 30} {x - hw} {UPPER_GUM} Z")
            else:
                d = (f"M{x - hw} {LOWER_GUM} L{x + hw} {LOWER_GUM} Q{x + hw} {LOWER_TIP + 30} {x + 6} {LOWER_TIP} "
                     f"Q{x} {LOWER_TIP - 6} {x - 6} {LOWER_TIP} Q{x - hw} {LOWER_TIP + 30} {x - hw} {LOWER_GUM} Z")
            s.path(d, s.lin(P["tooth"], P["tooth_d"]))
    return draw


def eye_white(i):
    def draw(s):
        x, y = EYES[i]
        s.ellipse(x, y, 62, 66, s.rad("#FFFFFF", "#E8F3E0", 0.5, 0.4, 0.7))
    return draw


def pupil(i):
    def draw(s):
        x, y = EYES[i]
        s.ellipse(x, y, 22, 32, s.rad("#4F6A3A", P["ink"], 0.4, 0.35, 0.7), stroke=False)
        s.circle(x - 8, y - 12, 8, "#FFFFFF", stroke=False)
    return draw


def eye_closed(i):
    def draw(s):
        x, y = EYES[i]
        s.path(f"M{x - 66} {y} Q{x - 66} {y - 70} {x} {y - 70} Q{x + 66} {y - 70} {x + 66} {y} "
               f"Q{x} {y + 28} {x - 66} {y} Z", s.lin(SK, SK_D))
        s.line(f"M{x - 52} {y + 6} Q{x} {y + 32} {x + 52} {y + 6}", k=1.1)
    return draw


def brow(i):
    def draw(s):
        x, y = EYES[i]
        tilt = 1 if i == 0 else -1
        s.path(f"M{x - 48} {y - 80 + tilt * 8} Q{x} {y - 110} {x + 48} {y - 80 - tilt * 8} "
               f"Q{x} {y - 92} {x - 48} {y - 80 + tilt * 8} Z", SK_D, k=0.9)
    return draw


# ------------------------------------------------------------------ treatment spots
# Teeth 0..5 left to right, upper row and lower row; spot centres in the layout canvas.
UPPER_SPOT_Y, LOWER_SPOT_Y = 478, 668
DIRT_SPOTS = [("upper", 0, 1), ("upper", 3, 3), ("lower", 4, 8)]
CARIES_SPOTS = [("upper", 1, 2), ("upper", 4, 6), ("lower", 2, 9)]
RABBISH_SPOTS = [(400, 575, 0), (520, 590, 1), (650, 560, 2)]
AIR_POINT = (590, 545)


def dirt(s):
    s.path(blob_path(30, 24, 20, bumps=7, amp=0.2), s.lin("#9A6A3E", "#6E4A28"), k=0.6)
    s.circle(22, 18, 5, "#6E4A28", stroke=False)
    s.circle(38, 30, 4, "#6E4A28", stroke=False)


def caries(kind):
    # 1: dark spot the probe finds; 2: brown decay the drill grinds away; 3: the drilled hole
    # the spoon fills; 4: the soft fresh filling the laser hardens (the clean tooth is below)
    def draw(s):
        if kind == 1:
            s.circle(24, 24, 20, "#C9B79A", stroke=False, extra='opacity="0.7"')
            s.path(blob_path(24, 24, 11, bumps=5, amp=0.25), s.lin("#3A3038", "#1E1820"), k=0.6)
            s.circle(20, 20, 3, "#8C7A80", stroke=False)
        elif kind == 2:
            s.path(blob_path(24, 24, 19, bumps=8, amp=0.16), s.lin("#B07A45", "#7A5030"), k=0.6)
            s.circle(27, 27, 7, "#6E4A28", stroke=False)
        elif kind == 3:
            s.ellipse(24, 24, 17, 15, s.lin(P["mouth_d"], "#4A1024"), k=0.7)
            s.ellipse(24, 20, 11, 6, "#A3324F", stroke=False, extra='opacity="0.6"')
        else:
            s.ellipse(24, 24, 18, 16, s.rad("#FFFFFF", "#A8E4FF", 0.4, 0.3, 0.8), k=0.6)
            s.path(star_path(30, 18, 5, 2, n=4), "#FFFFFF", stroke=False)
    return draw


def rabbish(i):
    def draw(s):
        if i == 0:  # a little leaf
            s.path("M6 26 Q16 4 40 8 Q34 30 6 26 Z", s.lin("#9EDC4F", "#6FB52C"), k=0.6)
            s.line("M8 25 Q22 18 36 10", k=0.4)
        elif i == 1:  # a berry seed
            s.ellipse(22, 18, 16, 11, s.lin("#FF7D6B", "#E5544A"), k=0.6)
            s.circle(17, 14, 3, "#FFFFFF", stroke=False)
        else:  # a fish bone, rounded
            s.line("M6 18 L40 18", k=0.9)
            for x in (14, 22, 30):
                s.line(f"M{x} 10 L{x + 4} 18 L{x} 26", k=0.6)
            s.circle(42, 18, 5, "#DCE6F2", k=0.5)
    return draw


def air_point(s):
    s.circle(30, 30, 22, "none", k=0.5, extra='stroke-dasharray="6 6" opacity="0.6"')


# ------------------------------------------------------------------ small patient on the chair
CHAIR_O = (210, 230)


def small_body(s):
    s.path("M300 300 Q380 320 370 360 Q340 372 300 340 Z", s.lin(SK, SK_D))  # tail
    s.ellipse(210, 250, 110, 90, s.lin(SK, SK_D))
    s.ellipse(210, 262, 66, 62, BELLY, k=0.6)
    s.ellipse(120, 250, 28, 42, s.lin(SK, SK_D))
    s.ellipse(300, 250, 28, 42, s.lin(SK, SK_D))
    for x in (160, 260):
        s.ellipse(x, 340, 40, 24, s.lin(SK, SK_D))


def small_head(happy):
    def draw(s):
        for x in (168, 252):  # eye bumps
            s.circle(x, 64, 30, s.lin(SK, SK_D))
            s.ellipse(x, 66, 16, 18, "#FFFFFF", k=0.7)
            s.circle(x + 2, 68, 8, P["ink"], stroke=False)
        s.path("M100 150 Q100 90 210 86 Q320 90 320 150 Q320 196 210 200 Q100 196 100 150 Z", s.lin(SK, SK_D))
        for x in (190, 230):
            s.ellipse(x, 112, 8, 5, SK_D, k=0.5)
        if happy:
            s.path("M130 150 Q210 196 290 150 Q210 170 130 150 Z", P["mouth"], k=0.8)
            for x in (160, 200, 240):
                s.path(f"M{x} 156 L{x + 10} 156 L{x + 5} 168 Z", P["white"], k=0.4)
            for x, y in ((150, 40), (270, 40)):
                s.line(f"M{x - 16} {y + 8} Q{x} {y - 8} {x + 16} {y + 8}", k=1.0)
        else:
            s.line("M150 168 Q210 148 270 168", k=1.0)
            s.path("M292 96 Q300 112 292 120 Q284 112 292 96 Z", P["water"], k=0.5)  # a tear
        for x in (120, 300):
            s.ellipse(x, 160, 16, 10, P["blush"], stroke=False)
    return draw


# ------------------------------------------------------------------ working ends of the tools
# Where each tool works, in px of its own picture; the scene puts the tool's working collider
# on this point. Added to the tool's picture when it carries no mark yet.
WORKING_ENDS = {
    "tools/toothbrush": (26, 48, 20),
    "tools/pincet_open": (40, 30, 14),
    "tools/zond": (52, 28, 8),
    "tools/bormachine": (52, 10, 14),
    "tools/laser": (41, 10, 12),
    "tools/plomba_spoon": (30, 30, 14),
    "tools/air_tool": (36, 20, 12),
    "tools/water_tool": (36, 20, 12),
}


def mark_working_ends():
    for rel, (x, y, r) in WORKING_ENDS.items():
        path = os.path.join(OUT_ROOT, rel + ".svg")
        if not os.path.exists(path):
            continue
        text = open(path).read()
        if 'id="working-end"' in text:
            continue
        mark = f'<circle id="working-end" cx="{x}" cy="{y}" r="{r}" fill="none" stroke="none"/>\n'
        text = text.replace("</svg>", mark + "</svg>")
        open(path, "w").write(text)


def build():
    LAYOUT.clear()
    part("crocodile/body", "Body", 90, 760, 820, 240, -60, body)
    part("crocodile/mouth_inside", "Head/Mouth/Inside", 100, 400, 800, 400, -57, mouth_inside)
    part("crocodile/tongue", "Head/Mouth/Tongue", 310, 595, 380, 150, -56, tongue)
    part("crocodile/jaw_lower", "Head/Mouth/JawLower", 100, 630, 800, 260, -55, jaw_lower)
    part("crocodile/teeth_lower", "Head/Mouth/TeethLower", 250, 570, 500, 150, -54, teeth(False))
    part("crocodile/head", "Head/Skull", 70, 70, 860, 410, -53, head)
    part("crocodile/teeth_upper", "Head/Mouth/TeethUpper", 250, 430, 500, 150, -52, teeth(True))
    for i, side in enumerate(("Left", "Right")):
        x, y = EYES[i]
        part(f"crocodile/eye_white_{side.lower()}", f"Head/Eyes/Opened/{side}Eye", x - 70, y - 72, 140, 144, -50, eye_white(i))
        part(f"crocodile/pupil_{side.lower()}", f"Head/Eyes/Opened/{side}Eye/Pupil", x - 30, y - 40, 60, 80, -49, pupil(i))
        part(f"crocodile/eye_closed_{side.lower()}", f"Head/Eyes/Closed/{side}", x - 74, y - 78, 148, 116, -48, eye_closed(i))
        part(f"crocodile/brow_{side.lower()}", f"Head/Brows/{side}", x - 56, y - 120, 112, 56, -48, brow(i))
    for rel, fn, w, h in [("crocodile/dirt", dirt, 60, 48), ("crocodile/air_point", air_point, 60, 60)] + \
            [(f"crocodile/caries_{k}", caries(k), 48, 48) for k in (1, 2, 3, 4)] + \
            [(f"crocodile/rabbish_{i}", rabbish(i), 48, 36) for i in range(3)]:
        s = Svg(rel, w, h)
        fn(s)
        save(rel, s)
    part("crocodile/small_body", "Chair/SmallCharacter/Body", 80, 160, 300, 210, 2, small_body, origin=CHAIR_O)
    part("crocodile/small_head_sad", "Chair/SmallCharacter/HeadSad", 90, 20, 240, 190, 3, small_head(False), origin=CHAIR_O)
    part("crocodile/small_head_happy", "Chair/SmallCharacter/HeadFun", 90, 20, 240, 190, 3, small_head(True), origin=CHAIR_O)
    mark_working_ends()


if __name__ == "__main__":
    build()
    for row in LAYOUT:
        print(row)
