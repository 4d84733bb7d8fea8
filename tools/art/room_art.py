"""Main menu and waiting room: title picture, buttons, the room, its furniture and the
four patients seated and walking (plus the doctor walking)."""
from svgkit import P, Svg, save, star_path, blob_path, cloud, between, f

ANIMALS = {
    "crocodile": ("#74CF6B", "#3FA83E", "#C8EFA8"),
    "lion": ("#FFC94A", "#EE9A1E", "#FFE9A8"),
    "gippo": (P["hippo"], P["hippo_d"], P["hippo_l"]),
    "gorilla": ("#7A6E88", "#554A63", "#D8C2B2"),
}


def face(s, kind, cx, cy, happy=True):
    c, cd, cl = ANIMALS[kind]
    if kind == "lion":
        s.path(blob_path(cx, cy, 78, bumps=10, amp=0.14), s.lin("#F08A2A", "#C9641A"))
    if kind == "gippo":
        for x in (cx - 52, cx + 52):
            s.ellipse(x, cy - 56, 18, 20, s.lin(c, cd))
            s.ellipse(x, cy - 54, 9, 11, P["blush"], k=0.5)
    if kind == "lion":
        for x in (cx - 44, cx + 44):
            s.circle(x, cy - 46, 16, s.lin(c, cd))
    if kind == "gorilla":
        for x in (cx - 60, cx + 60):
            s.circle(x, cy, 14, s.lin(c, cd))
    s.ellipse(cx, cy, 62, 58, s.lin(c, cd))
    if kind == "gorilla":
        s.path(f"M{cx - 46} {cy - 6} Q{cx - 48} {cy - 34} {cx - 22} {cy - 30} Q{cx} {cy - 22} {cx + 22} {cy - 30} "
               f"Q{cx + 48} {cy - 34} {cx + 46} {cy - 6} Q{cx + 50} {cy + 46} {cx} {cy + 48} Q{cx - 50} {cy + 46} {cx - 46} {cy - 6} Z", cl)
    if kind == "crocodile":
        s.rect(cx - 50, cy + 2, 100, 50, 24, s.lin(c, cd))
        for x in (cx - 14, cx + 14):
            s.circle(x, cy + 14, 4, cd, stroke=False)
        for x in range(int(cx - 34), int(cx + 40), 17):
            s.path(f"M{x - 6} {cy + 48} L{x} {cy + 58} L{x + 6} {cy + 48} Z", P["white"], k=0.5)
        eyes_y = cy - 30
        for x in (cx - 26, cx + 26):
            s.circle(x, eyes_y, 20, s.lin(c, cd))
    elif kind == "gippo":
        s.ellipse(cx, cy + 22, 56, 34, s.lin("#B3BCF0", P["hippo_d"]))
        for x in (cx - 16, cx + 16):
            s.ellipse(x, cy + 14, 7, 5, P["hippo_d"], k=0.5)
        eyes_y = cy - 22
    else:
        eyes_y = cy - 12
        s.ellipse(cx, cy + 14, 12, 8, "#B5553A" if kind == "lion" else P["ink"], k=0.5)
    for x in (cx - 22, cx + 22):
        s.ellipse(x, eyes_y, 13, 15, "#FFFFFF", k=0.8)
        s.circle(x + 2, eyes_y + 2, 7, P["ink"], stroke=False)
        s.circle(x - 1, eyes_y - 2, 2.5, "#FFFFFF", stroke=False)
    my = cy + (40 if kind in ("gippo",) else 30 if kind != "crocodile" else 36)
    if kind != "crocodile":
        s.line(f"M{cx - 14} {my} Q{cx} {my + (10 if happy else -6)} {cx + 14} {my}", k=0.8)
    for x in (cx - 42, cx + 42):
        s.ellipse(x, cy + 20, 10, 6, P["blush"], stroke=False)


def character(kind, pose):
    """pose: 'seated' (front, on a chair seat at the bottom) or 'walk' (mid-stride)."""

    def draw(s):
        c, cd, cl = ANIMALS[kind]
        if pose == "seated":
            if kind == "crocodile":
                s.path("M200 240 Q250 250 236 280 Q220 290 200 276 Z", s.lin(c, cd))  # tail
            s.ellipse(120, 210, 72, 66, s.lin(c, cd))
            s.ellipse(120, 220, 44, 42, cl, k=0.6)
            for x in (78, 162):
                s.ellipse(x, 214, 18, 34, s.lin(c, cd))
            for x in (92, 148):  # feet dangling toward the viewer
                s.ellipse(x, 278, 24, 16, s.lin(c, cd))
            face(s, kind, 120, 106)
        else:
            s.add('<g transform="rotate(-4 120 160)">')
            if kind == "crocodile":
                s.path("M180 220 Q250 230 240 270 Q220 272 196 250 Z", s.lin(c, cd))
            s.path("M98 250 L84 300 Q84 312 98 312 L118 312", "none", k=0)
            s.ellipse(100, 292, 22, 30, s.lin(c, cd), extra='transform="rotate(18 100 292)"')  # back leg
            s.ellipse(144, 288, 22, 30, s.lin(c, cd), extra='transform="rotate(-22 144 288)"')  # front leg
            s.ellipse(90, 316, 26, 12, s.lin(c, cd))
            s.ellipse(156, 312, 26, 12, s.lin(c, cd))
            s.ellipse(120, 226, 66, 68, s.lin(c, cd))
            s.ellipse(120, 234, 40, 42, cl, k=0.6)
            s.ellipse(66, 216, 16, 34, s.lin(c, cd), extra='transform="rotate(28 66 216)"')  # swinging arms
            s.ellipse(176, 222, 16, 34, s.lin(c, cd), extra='transform="rotate(-20 176 222)"')
            face(s, kind, 120, 120)
            s.end()

    return draw


def doctor(s):
    s.add('<g transform="rotate(-3 120 200)">')
    for x, a in ((100, 14), (144, -18)):
        s.rect(x - 14, 300, 28, 70, 12, "#5A6A96", extra=f'transform="rotate({a} {x} 300)"')
    s.ellipse(92, 376, 24, 11, P["ink"], stroke=False)
    s.ellipse(160, 370, 24, 11, P["ink"], stroke=False)
    s.path("M60 180 Q60 140 120 140 Q180 140 180 180 L190 320 L50 320 Z", s.lin("#FFFFFF", P["mist"]))  # coat
    s.line("M120 150 L120 318", k=0.7)
    s.rect(132, 220, 34, 26, 6, P["sky"], k=0.6)
    s.ellipse(50, 236, 16, 50, s.lin("#FFFFFF", P["mist"]), extra='transform="rotate(20 50 236)"')
    s.ellipse(190, 236, 16, 50, s.lin("#FFFFFF", P["mist"]), extra='transform="rotate(-16 190 236)"')
    s.circle(120, 96, 48, s.lin("#FFD9BF", "#F2B995"))
    s.path("M72 92 Q72 40 120 40 Q168 40 168 92 Q150 70 120 70 Q90 70 72 92 Z", "#7A4E32")
    s.circle(120, 50, 14, P["metal"], k=0.7)  # head mirror
    for x in (104, 136):
        s.circle(x, 98, 5, P["ink"], stroke=False)
    s.line("M106 118 Q120 128 134 118", k=0.7)
    s.ellipse(92, 112, 8, 5, P["blush"], stroke=False)
    s.ellipse(148, 112, 8, 5, P["blush"], stroke=False)
    s.line("M96 150 Q96 200 120 206 Q144 200 144 150", k=0.6, color=P["metal_d"])  # stethoscope
    s.end()


# The waiting room is laid out on 3000 x 1080 (30 x 10.8 units around the room's origin) and
# reaches 3 units further at each end and 2 units above and below, so that a 21:9 view at the
# start of the glide and a 4:3 view that holds every seat (13 units high) still see wall and
# floor.
ROOM_X0, ROOM_Y0, ROOM_W, ROOM_H = -300, -200, 3600, 1480


def room(s):
    W = 3000
    x0, x1, y1 = ROOM_X0, ROOM_X0 + ROOM_W, ROOM_Y0 + ROOM_H
    # the wall's gradient runs from y 0 to 1080 as before, carried on above and below
    s.rect(x0, ROOM_Y0, ROOM_W, ROOM_H, 0,
           s.lin(between("#FFF1DA", "#FFE2C0", ROOM_Y0 / 1080), between("#FFF1DA", "#FFE2C0", y1 / 1080)),
           stroke=False)
    for x in range(-420, x1, 140):
        s.rect(x, ROOM_Y0, 70, 700 - ROOM_Y0, 0, "#FFFFFF", stroke=False, extra='opacity="0.25"')
    s.rect(x0 - 10, 690, ROOM_W + 20, 30, 12, s.lin("#FFFFFF", P["mist"]))
    # the floor's gradient runs from y 760 to 1090 as before
    s.rect(x0 - 10, 760, ROOM_W + 20, y1 - 760, 0,
           s.lin("#F5C995", between("#F5C995", "#E4AE74", (y1 - 760) / 330)), stroke=False)
    for x in range(-360, x1 + 180, 180):
        s.line(f"M{x} 760 L{f(x - 60 * (y1 - 760) / 320)} {y1}", k=0.5, color="#D49A60")
    s.line(f"M{x0 - 10} 760 L{x1 + 10} 760", k=1)
    # windows
    for x in (260, 1240, 2200):
        s.rect(x, 150, 360, 300, 36, s.lin(P["white"], P["mist"]))
        s.rect(x + 24, 174, 312, 252, 22, s.lin("#8FD8FF", "#D5F3FF"))
        cloud(s, ((x + 120, 320, 36), (x + 170, 300, 44), (x + 220, 324, 32)), "#FFFFFF", k=0.5)
        s.line(f"M{x + 180} 174 L{x + 180} 426", k=1.1)
    # pictures: a tooth, a star, a heart (no writing)
    s.rect(780, 200, 220, 240, 24, s.lin("#FFFFFF", "#F4F0FF"))
    s.path(star_path(890, 326, 70, 30), s.lin(P["gold"], P["gold_d"]), k=0.9)
    s.rect(1750, 200, 220, 240, 24, s.lin("#FFFFFF", "#F4F0FF"))
    s.path("M1860 300 Q1830 250 1800 280 Q1776 316 1860 380 Q1944 316 1920 280 Q1890 250 1860 300 Z", P["pink"], k=0.9)
    # clock
    s.circle(2760, 240, 70, s.lin("#FFFFFF", P["mist"]))
    s.line("M2760 240 L2760 192", k=1)
    s.line("M2760 240 L2792 258", k=1)
    # past the surgery door, where a wide screen starts its glide: a coat stand
    s.rect(3150, 300, 20, 460, 8, s.lin(P["metal"], P["metal_d"]), k=0.8)
    s.ellipse(3160, 760, 70, 14, P["metal_d"], k=0.8)
    for d in (-1, 1):
        s.line(f"M3160 320 Q{3160 + d * 40} 300 {3160 + d * 56} 330", k=1.0)
    s.path("M3180 330 L3236 330 Q3250 420 3226 470 L3190 470 Q3170 420 3180 330 Z",
           s.lin(P["sky"], P["sky_d"]), k=0.9)


def door(open_):
    def draw(s):
        s.rect(10, 10, 300, 560, 30, s.lin(P["white"], P["mist"]))  # frame
        s.rect(36, 36, 248, 534, 16, "#4A3E63" if open_ else "none", stroke=open_)
        if open_:
            s.rect(36, 36, 248, 534, 16, s.lin("#BFEAF0", "#8FD0DA"), stroke=False, extra='opacity="0.9"')
            s.path("M36 36 L120 70 L120 600 L36 570 Z", s.lin(P["sky"], P["sky_d"]))
            s.circle(104, 320, 10, P["sun"], k=0.6)
        else:
            s.rect(36, 36, 248, 534, 16, s.lin(P["sky"], P["sky_d"]))
            s.rect(70, 80, 180, 180, 20, s.lin("#9AD6FA", P["sky"]), k=0.7)
            s.rect(70, 300, 180, 220, 20, s.lin("#9AD6FA", P["sky"]), k=0.7)
            s.circle(250, 320, 14, P["sun"], k=0.7)
            s.path("M160 124 Q140 100 124 116 Q108 136 160 180 Q212 136 196 116 Q180 100 160 124 Z", P["white"], k=0.6)

    return draw


def chair_(s):
    s.rect(30, 20, 200, 150, 50, s.lin(P["coral"], P["coral_d"]))
    s.rect(10, 150, 240, 60, 28, s.lin("#FF9C8C", P["coral_d"]))
    for x in (40, 220):
        s.rect(x - 10, 200, 20, 80, 8, s.lin(P["metal"], P["metal_d"]))
    s.shine("M50 40 Q56 30 80 30 L80 150 Q50 150 50 130 Z", 0.35)


def plant(s):
    # the pot stands in the middle of a canvas wide enough for the leaves that lean out
    c = s.w / 2
    for a, l in ((-34, 190), (-10, 230), (16, 210), (40, 160), (-58, 140), (62, 120)):
        s.add(f'<g transform="rotate({a} {c:g} 240)">')
        s.path(f"M{c:g} 240 Q{c - 34:g} {240 - l * 0.6} {c:g} {240 - l} Q{c + 34:g} {240 - l * 0.6} {c:g} 240 Z",
               s.lin(P["lime"], P["lime_d"]), k=0.8)
        s.end()
    s.path(f"M{c - 60:g} 236 L{c + 60:g} 236 L{c + 44:g} 356 Q{c + 40:g} 372 {c + 24:g} 372 L{c - 24:g} 372 "
           f"Q{c - 40:g} 372 {c - 44:g} 356 Z", s.lin(P["grape"], P["grape_d"]))
    s.rect(c - 70, 226, 140, 26, 12, s.lin(P["grape"], P["grape_d"]))


def popup(s):
    s.rect(20, 20, 860, 560, 60, s.lin("#FFFFFF", "#EAF4FF"))
    s.path("M450 90 L560 290 L340 290 Z", s.lin(P["sun"], P["sun_d"]))
    s.rect(440, 150, 20, 80, 10, P["ink"], stroke=False)
    s.circle(450, 260, 12, P["ink"], stroke=False)


def close_button(s):
    s.circle(60, 64, 52, "#000000", stroke=False, extra='opacity="0.15"')
    s.circle(60, 60, 52, s.lin(P["coral"], P["coral_d"]))
    s.line("M40 40 L80 80 M80 40 L40 80", k=2.2, color="#FFFFFF")


def ad_badge(s):
    s.rect(6, 6, 108, 80, 24, s.lin(P["sun"], P["sun_d"]))
    s.rect(26, 22, 68, 48, 12, "#FFFFFF", k=0.7)
    s.path("M52 32 L72 46 L52 60 Z", P["coral"], k=0.6)


def star_badge(s):
    # the plaque on a healed patient's seat that its stars sit on
    s.rect(6, 12, 178, 52, 26, "#000000", stroke=False, extra='opacity="0.14"')
    s.rect(6, 6, 178, 52, 26, s.lin(P["mint"], P["mint_d"]))
    s.shine("M30 16 L160 16 Q166 16 166 22 L24 22 Q24 16 30 16 Z", 0.5)


def star_small(s):
    s.path(star_path(28, 30, 24, 11), s.lin(P["gold"], P["gold_d"]), k=0.9)
    s.shine("M20 24 L27 14 L28 23 Z", 0.7)


def title(s):
    # no lettering: a big happy tooth holding a brush, the four patients around it
    s.path(blob_path(600, 300, 250, bumps=12, amp=0.06), s.rad("#FFFFFF", "#CFF3F5", 0.5, 0.4, 0.7), k=1.0)
    s.path("M480 200 Q600 150 720 200 Q790 240 770 340 Q750 460 700 520 Q672 556 650 500 L600 400 L550 500 "
           "Q528 556 500 520 Q450 460 430 340 Q410 240 480 200 Z", s.lin(P["tooth"], P["tooth_d"]))
    s.shine("M470 260 Q480 216 530 206 Q490 240 486 300 Z", 0.9)
    for x in (550, 650):
        s.ellipse(x, 300, 18, 22, P["ink"], stroke=False)
        s.circle(x - 5, 292, 6, "#FFFFFF", stroke=False)
    s.path("M550 356 Q600 410 650 356 Q600 374 550 356 Z", P["mouth"], k=0.8)
    s.ellipse(506, 350, 20, 12, P["blush"], stroke=False)
    s.ellipse(694, 350, 20, 12, P["blush"], stroke=False)
    s.g("translate(800 130) rotate(30) scale(0.9)")
    s.rect(0, 60, 30, 200, 15, s.lin(P["sky"], P["sky_d"]))
    for y in range(0, 60, 14):
        s.rect(-30, y, 32, 12, 6, "#FFFFFF", k=0.7)
    s.rect(0, 0, 24, 70, 10, s.lin(P["sky"], P["sky_d"]))
    s.end()
    for (kind, x, y) in (("crocodile", 170, 190), ("lion", 1030, 190), ("gippo", 190, 460), ("gorilla", 1010, 460)):
        s.g(f"translate({x} {y}) scale(1.55) translate({-x} {-y})")
        s.sw = 6 / 1.55
        face(s, kind, x, y)
        s.sw = 6
        s.end()
    for x, y, r in ((330, 80, 26), (880, 70, 20), (600, 40, 18), (70, 330, 14), (1100, 330, 16)):
        s.path(star_path(x, y, r, r * 0.45), s.lin(P["gold"], P["gold_d"]), k=0.6)


def button(icon, c, cd):
    def draw(s):
        s.circle(100, 108, 88, "#000000", stroke=False, extra='opacity="0.15"')
        s.circle(100, 100, 88, s.lin(c, cd))
        s.shine("M40 76 Q50 30 100 22 Q62 44 54 84 Z", 0.5)
        icon(s)

    return draw


def icon_play(s):
    s.path("M78 56 L146 100 L78 144 Z", "#FFFFFF", k=1.0)


def icon_site(s):
    s.circle(100, 100, 46, "#FFFFFF")
    s.ellipse(100, 100, 20, 46, "none", k=0.7)
    s.line("M56 86 L144 86 M56 114 L144 114", k=0.7)


def icon_store(s):
    s.path("M60 84 L140 84 L132 148 Q130 156 122 156 L78 156 Q70 156 68 148 Z", "#FFFFFF")
    s.line("M82 84 Q82 50 100 50 Q118 50 118 84", k=1.0)
    s.path(star_path(100, 120, 18, 8), P["sun"], k=0.6)


def icon_exit(s):
    s.rect(66, 50, 60, 100, 10, "#FFFFFF")
    s.circle(112, 102, 5, P["ink"], stroke=False)
    s.path("M118 100 L156 100 M142 86 L156 100 L142 114", "none", k=1.1, stroke="#FFFFFF")
    s.path("M118 100 L156 100 M142 86 L156 100 L142 114", "none", k=0.5)


def speaker(s):
    s.path("M46 84 Q46 80 50 80 L70 80 L98 58 Q104 54 104 62 L104 138 Q104 146 98 142 L70 120 "
           "L50 120 Q46 120 46 116 Z", "#FFFFFF")
    s.rect(54, 88, 10, 24, 5, P["mist"], stroke=False)


def icon_sound_on(s):
    speaker(s)
    for d in ("M120 82 Q132 100 120 118", "M134 68 Q156 100 134 132"):
        s.line(d, k=2.4)
        s.line(d, k=1.3, color="#FFFFFF")


def icon_sound_off(s):
    speaker(s)
    d = "M118 78 L158 122 M158 78 L118 122"
    s.line(d, k=2.4)
    s.line(d, k=1.3, color=P["coral"])


# The menu's sky is laid out on 1920 x 1080 and reaches beyond it on every side (26.4 x 14
# units), so that 21:9 and 4:3 screens see more sky, clouds and bubbles around the same picture.
MENU_X0, MENU_Y0, MENU_W, MENU_H = -360, -160, 2640, 1400


def menu_background(s):
    y1 = MENU_Y0 + MENU_H
    # the sky's gradient runs from y 0 to 1080 as before, carried on above and below
    s.rect(MENU_X0, MENU_Y0, MENU_W, MENU_H, 0,
           s.lin(between("#9FE2FF", "#E6F8FF", MENU_Y0 / 1080), between("#9FE2FF", "#E6F8FF", y1 / 1080)),
           stroke=False)
    clouds = ((200, 200, 60), (1700, 160, 70), (1500, 880, 50), (320, 860, 56), (960, 980, 40),
              # beyond the 16:9 picture
              (-170, 420, 54), (2080, 520, 60), (-120, 1000, 44), (2120, 1060, 48), (700, -80, 46),
              (1280, 1180, 50))
    for x, y, r in clouds:
        cloud(s, ((x, y, r), (x - r, y + r * 0.3, r * 0.7), (x + r, y + r * 0.3, r * 0.75)), "#FFFFFF", k=0.6)
    bubbles = ((500, 120, 24), (1400, 300, 30), (160, 600, 20), (1780, 620, 26), (760, 860, 18),
               (-220, 180, 22), (2160, 260, 26), (-60, 760, 18), (2000, 900, 20), (1100, -90, 20),
               (400, 1150, 22))
    for x, y, r in bubbles:
        s.circle(x, y, r, "#FFFFFF", k=0.5, extra='fill-opacity="0.5"')


def build():
    for rel, (w, h, fn) in {
        "menu/background": (MENU_W, MENU_H, menu_background),
        "menu/title": (1200, 600, title),
        "menu/button_play": (200, 200, button(icon_play, P["lime"], P["lime_d"])),
        "menu/button_site": (200, 200, button(icon_site, P["sky"], P["sky_d"])),
        "menu/button_store": (200, 200, button(icon_store, P["grape"], P["grape_d"])),
        "menu/button_exit": (200, 200, button(icon_exit, P["coral"], P["coral_d"])),
        "menu/button_sound_on": (200, 200, button(icon_sound_on, P["mint"], P["mint_d"])),
        "menu/button_sound_off": (200, 200, button(icon_sound_off, P["star_off"], P["star_off_d"])),
        "room/room": (ROOM_W, ROOM_H, room),
        "room/door_closed": (320, 580, door(False)),
        "room/door_open": (320, 580, door(True)),
        "room/chair": (260, 280, chair_),
        "room/plant": (300, 380, plant),
        "room/popup_panel": (900, 600, popup),
        "room/button_close": (120, 124, close_button),
        "room/ad_badge": (120, 92, ad_badge),
        "room/star_badge": (190, 70, star_badge),
        "room/star_small": (56, 56, star_small),
        "room/doctor_walk": (240, 390, doctor),
    }.items():
        origin = {"room/room": (ROOM_X0, ROOM_Y0), "menu/background": (MENU_X0, MENU_Y0)}.get(rel, (0, 0))
        s = Svg(rel, w, h, ox=origin[0], oy=origin[1])
        fn(s)
        save(rel, s)
    for kind in ANIMALS:
        for pose, h in (("seated", 300), ("walk", 340)):
            s = Svg(f"room/{kind}_{pose}", 260, h)
            character(kind, pose)(s)
            save(f"room/{kind}_{pose}", s)
