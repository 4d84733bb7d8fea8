"""Pieces every treatment level shares: room, chair, tables, bin, progress bar, UI."""
from svgkit import P, Svg, save, star_path, blob_path, between, f


# The room is drawn on the 1920 x 1080 layout of a 16:9 view and reaches beyond it on every
# side, so that the widest (21:9) and the narrowest (4:3) screens see more wall and floor
# around the same picture: 26.4 x 14 units centred on the camera.
BG_X0, BG_Y0, BG_W, BG_H = -360, -160, 2640, 1400


def background():
    s = Svg("shared/background", BG_W, BG_H, ox=BG_X0, oy=BG_Y0)
    x0, x1, y1 = BG_X0, BG_X0 + BG_W, BG_Y0 + BG_H
    # the wall's gradient runs from y 0 to 1080 as before, carried on above and below
    s.rect(x0, BG_Y0, BG_W, BG_H, 0,
           s.lin(between("#CFF3F5", "#A9E2EA", BG_Y0 / 1080), between("#CFF3F5", "#A9E2EA", y1 / 1080)),
           stroke=False)
    # soft wall stripes
    for x in range(-480, x1, 120):
        s.rect(x, BG_Y0, 60, 760 - BG_Y0, 0, "#FFFFFF", stroke=False, extra='opacity="0.18"')
    # wainscot rail and floor
    s.rect(x0 - 10, 700, BG_W + 20, 30, 12, s.lin("#FFFFFF", P["mist"]))
    # the floor's gradient runs from y 760 to 1100 as before
    s.rect(x0 - 10, 760, BG_W + 20, y1 - 760, 0,
           s.lin("#9FDCC8", between("#9FDCC8", "#7CC7B0", (y1 - 760) / 340)), stroke=False)
    for x in range(-60 - 160 * 10, 1980 + 160 * 10, 160):
        top = 960 + (x - 960) * 0.55
        s.line(f"M{f(top + (x - top) * (y1 - 760) / 320)} {y1} L{f(top)} 760", k=0.5, color="#6FB9A2")
    for y in (820, 900, 1000, 1120):
        s.line(f"M{x0} {y} L{x1} {y}", k=0.5, color="#6FB9A2")
    s.line(f"M{x0 - 10} 760 L{x1 + 10} 760", k=1)
    # beyond the 16:9 view, on the left: a coat hook with a towel (the right is the progress
    # bar's)
    s.rect(-190, 300, 140, 26, 12, s.lin(P["white"], P["mist"]))
    s.circle(-120, 313, 9, P["sky"], k=0.6)
    s.path("M-160 326 L-80 326 Q-73 420 -85 520 Q-120 540 -155 520 Q-167 420 -160 326 Z",
           s.lin(P["pink"], P["pink_d"]), k=0.9)
    s.line("M-153 470 L-87 470", k=0.6, color="#FFFFFF")
    # window with sky and a smiling sun
    s.rect(120, 140, 380, 300, 36, s.lin(P["white"], P["mist"]))
    s.rect(146, 166, 328, 248, 22, s.lin("#8FD8FF", "#D5F3FF"))
    s.circle(400, 240, 44, s.rad("#FFF3A6", P["sun"]))
    s.circle(386, 232, 5, P["ink"], stroke=False)
    s.circle(414, 232, 5, P["ink"], stroke=False)
    s.line("M384 252 Q400 264 416 252", k=0.7)
    s.path(blob_path(240, 330, 42, bumps=5, amp=0.16), "#FFFFFF", k=0.8)
    s.path(blob_path(300, 340, 30, bumps=5, amp=0.16), "#FFFFFF", k=0.8)
    s.line("M310 166 L310 414", k=1.2)
    s.line("M146 290 L474 290", k=1.2)
    # poster: a happy tooth
    s.rect(1420, 140, 300, 360, 30, s.lin("#FFFFFF", "#F4F0FF"))
    s.path("M1500 230 Q1570 200 1640 230 Q1680 250 1668 310 Q1656 380 1630 430 Q1612 456 1598 420 "
           "L1570 360 L1542 420 Q1528 456 1510 430 Q1484 380 1472 310 Q1460 250 1500 230 Z",
           s.lin(P["tooth"], P["tooth_d"]))
    s.circle(1538, 292, 12, P["ink"], stroke=False)
    s.circle(1602, 292, 12, P["ink"], stroke=False)
    s.circle(1542, 288, 4, "#FFFFFF", stroke=False)
    s.circle(1606, 288, 4, "#FFFFFF", stroke=False)
    s.line("M1546 330 Q1570 350 1594 330", k=1)
    s.circle(1516, 320, 12, P["blush"], stroke=False)
    s.circle(1624, 320, 12, P["blush"], stroke=False)
    s.path(star_path(1672, 196, 22, 9, n=4), P["sun"], k=0.7)
    # wall cabinet with jars
    s.rect(700, 120, 520, 200, 26, s.lin("#FFFFFF", P["mist"]))
    s.line("M960 130 L960 310", k=1)
    s.circle(936, 220, 8, P["sky"], k=0.6)
    s.circle(984, 220, 8, P["sky"], k=0.6)
    s.rect(690, 320, 540, 22, 10, s.lin(P["white"], P["mist"]))
    for x, c in ((730, P["pink"]), (800, P["mint"]), (1090, P["sun"]), (1160, P["grape"])):
        s.rect(x, 270, 44, 52, 12, c, k=0.8)
        s.rect(x - 4, 260, 52, 16, 8, P["white"], k=0.7)
    # potted plant in the corner
    s.path("M1760 640 L1860 640 L1846 750 Q1842 766 1826 766 L1794 766 Q1778 766 1774 750 Z", s.lin(P["coral"], P["coral_d"]))
    for a, l in ((-30, 150), (-5, 180), (25, 140), (50, 110), (-55, 110)):
        s.add(f'<g transform="rotate({a} 1810 640)">')
        s.path(f"M1810 640 Q1780 {640 - l * 0.6} 1810 {640 - l} Q1840 {640 - l * 0.6} 1810 640 Z",
               s.lin(P["lime"], P["lime_d"]), k=0.8)
        s.end()
    s.rect(1750, 630, 120, 22, 10, s.lin(P["coral"], P["coral_d"]))
    save("shared/background", s)


def chair():
    s = Svg("shared/chair", 420, 460)
    # base and column
    s.ellipse(210, 440, 150, 16, "#000000", stroke=False, extra='opacity="0.12"')
    s.rect(90, 410, 240, 34, 17, s.lin(P["white"], P["metal_d"]))
    s.rect(184, 330, 52, 90, 14, s.lin(P["metal"], P["metal_d"], 0, 0, 1, 0))
    # backrest and headrest
    s.rect(150, 18, 120, 70, 34, s.lin(P["sky"], P["sky_d"]))
    s.rect(194, 80, 32, 30, 8, s.lin(P["metal"], P["metal_d"]))
    s.rect(104, 96, 212, 200, 56, s.lin(P["sky"], P["sky_d"]))
    s.shine("M130 130 Q134 108 160 106 L160 270 Q130 260 130 240 Z", 0.35)
    # seat cushion and armrests
    s.rect(70, 270, 280, 76, 36, s.lin("#78CBFA", P["sky_d"]))
    s.rect(40, 216, 62, 96, 26, s.lin(P["white"], P["mist"]))
    s.rect(318, 216, 62, 96, 26, s.lin(P["white"], P["mist"]))
    s.shine("M96 282 L320 282 Q320 292 310 292 L106 292 Q96 292 96 282 Z", 0.5)
    save("shared/chair", s)


TABLE_COLOURS = {
    "table_first": (P["mint"], P["mint_d"]),
    "table_second": (P["sky"], P["sky_d"]),
    "table_third": (P["peach"], P["peach_d"]),
    "table_fourth": (P["grape"], P["grape_d"]),
}


def tables():
    for name, (c, cd) in TABLE_COLOURS.items():
        s = Svg("shared/" + name, 700, 250)
        # the tray top (tools rest on it) and the drawer front below it
        s.rect(10, 20, 680, 150, 40, s.lin(c, cd))
        s.rect(40, 38, 620, 110, 28, s.lin("#FFFFFF", P["snow"]))
        s.rect(56, 52, 588, 84, 20, "none", k=0.5, stroke=cd, extra='stroke-dasharray="1 14"')
        s.shine("M60 44 L640 44 Q640 52 632 52 L68 52 Q60 52 60 44 Z", 0.8)
        s.rect(30, 160, 640, 80, 28, s.lin(c, cd))
        s.rect(280, 186, 140, 28, 14, s.lin(P["white"], P["mist"]))
        s.circle(70, 200, 10, "#FFFFFF", stroke=False, extra='opacity="0.6"')
        s.circle(630, 200, 10, "#FFFFFF", stroke=False, extra='opacity="0.6"')
        save("shared/" + name, s)


def work_table():
    s = Svg("shared/work_table", 900, 200)
    s.rect(10, 20, 880, 120, 40, s.lin(P["white"], P["mist"]))
    s.rect(40, 130, 820, 60, 26, s.lin(P["metal"], P["metal_d"]))
    s.shine("M60 36 L840 36 Q840 46 830 46 L70 46 Q60 46 60 36 Z", 0.8)
    save("shared/work_table", s)


def bin_():
    back = Svg("shared/bin_back", 200, 220)
    back.ellipse(100, 52, 86, 30, back.lin(P["mint_d"], "#1F8B70"))
    back.ellipse(100, 56, 70, 20, "#1C7A62", stroke=False)
    save("shared/bin_back", back)
    front = Svg("shared/bin_front", 200, 220)
    front.path("M16 56 Q100 96 184 56 L166 196 Q162 214 142 214 L58 214 Q38 214 34 196 Z", front.lin(P["mint"], P["mint_d"]))
    front.path("M16 56 Q100 96 184 56", "none", k=1.3)
    for x in (68, 100, 132):
        front.line(f"M{x} {110 + abs(x - 100) * 0.1} L{x + (x - 100) * 0.1} 188", k=0.7, color=P["mint_d"])
    front.shine("M40 90 Q46 86 52 92 L56 190 Q48 190 46 184 Z", 0.4)
    save("shared/bin_front", front)


def progress():
    h = Svg("shared/progress_holder", 130, 580)
    h.rect(10, 10, 110, 560, 55, h.lin(P["white"], P["mist"], 0, 0, 1, 0))
    h.rect(30, 30, 70, 520, 35, h.lin("#B9C6D8", "#D9E3EF", 0, 0, 1, 0), k=0.8)
    for y in range(130, 520, 100):
        h.line(f"M104 {y} L114 {y}", k=0.6, color=P["metal_d"])
    save("shared/progress_holder", h)
    # The fill grows from its bottom edge, which is the sprite's centre: the bar
    # occupies the upper half of the picture (scale y 0..1 about the centre).
    fl = Svg("shared/progress_fill", 90, 1040)
    fl.rect(2, 4, 86, 516, 43, fl.lin(P["lime"], P["mint_d"], 0, 0, 1, 0), k=0.8)
    fl.shine("M16 40 Q16 24 28 22 L28 500 Q16 498 16 486 Z", 0.55)
    save("shared/progress_fill", fl)
    fr = Svg("shared/progress_icon_frame", 150, 150)
    fr.circle(75, 75, 68, fr.lin(P["sun"], P["sun_d"]))
    fr.circle(75, 75, 54, fr.rad("#FFFFFF", "#E6F3FC", 0.4, 0.3, 0.8), k=0.8)
    fr.shine("M30 54 Q40 24 74 18 Q46 32 38 60 Z", 0.7)
    save("shared/progress_icon_frame", fr)


def hint_outline():
    s = Svg("shared/hint_outline", 200, 200)
    s.circle(100, 100, 86, s.rad("#FFFFFF", "#FFF3A0", 0.5, 0.5, 0.5, 0, 0.55), stroke=False)
    s.circle(100, 100, 86, "none", k=1.2, stroke="#FFFFFF", extra='stroke-dasharray="18 16"')
    s.circle(100, 100, 74, "none", k=0.6, stroke=P["sun"])
    save("shared/hint_outline", s)


def tool_glow():
    # the warm glow under a tool that the hint points at: sun light with a white heart and a
    # dashed ring, no outline
    g = Svg("shared/tool_glow", 260, 170)
    g.ellipse(130, 85, 126, 81, g.rad(P["sun"], P["sun"], 0.5, 0.5, 0.5, 0.9, 0), stroke=False)
    g.ellipse(130, 85, 92, 56, g.rad("#FFFFFF", "#FFE27A", 0.5, 0.5, 0.5, 1, 0.6), stroke=False)
    g.ellipse(130, 85, 112, 71, "none", k=0.9, stroke="#FFFFFF", extra='stroke-dasharray="14 12"')
    save("shared/tool_glow", g)


def ui():
    fp = Svg("shared/fade_panel", 1920, 1080)
    fp.rect(0, 0, 1920, 1080, 0, P["night"], stroke=False)
    save("shared/fade_panel", fp)

    b = Svg("shared/back_button", 160, 160)
    b.circle(80, 84, 70, "#000000", stroke=False, extra='opacity="0.15"')
    b.circle(80, 78, 70, b.lin(P["coral"], P["coral_d"]))
    b.shine("M32 60 Q40 22 80 16 Q50 34 44 66 Z", 0.5)
    b.path("M96 42 L52 78 L96 114 L96 94 Q112 94 112 78 Q112 62 96 62 Z", "#FFFFFF")
    save("shared/back_button", b)

    ep = Svg("shared/end_panel", 1000, 720)
    ep.rect(20, 80, 960, 620, 70, ep.lin("#FFFFFF", "#EAF4FF"))
    ep.rect(50, 110, 900, 560, 50, "none", k=0.6, stroke=P["sky"], extra='stroke-dasharray="2 18"')
    # ribbon at the top where the stars sit
    ep.path("M80 40 L920 40 Q940 40 936 60 L920 190 Q918 206 900 206 L100 206 Q82 206 80 190 L64 60 Q60 40 80 40 Z",
            ep.lin(P["pink"], P["pink_d"]))
    ep.shine("M96 56 L904 56 Q904 70 890 70 L110 70 Q96 70 96 56 Z", 0.5)
    for x in (140, 860):
        ep.path(star_path(x, 123, 22, 9, n=4), "#FFFFFF", k=0.6)
    save("shared/end_panel", ep)

    for name, (c1, c2, glow) in {"star_full": (P["gold"], P["gold_d"], True),
                                 "star_empty": (P["star_off"], P["star_off_d"], False)}.items():
        st = Svg("shared/" + name, 200, 200)
        if glow:
            st.circle(100, 104, 96, st.rad("#FFF6C4", "#FFF6C4", 0.5, 0.5, 0.5, 0.9, 0), stroke=False)
        st.path(star_path(100, 108, 86, 40), st.lin(c1, c2), k=1.3)
        st.shine("M70 86 L92 54 L96 80 Z", 0.6 if glow else 0.35)
        if glow:
            st.circle(80, 112, 7, P["ink"], stroke=False)
            st.circle(120, 112, 7, P["ink"], stroke=False)
            st.line("M86 132 Q100 142 114 132", k=0.8)
        save("shared/" + name, st)

    tr = Svg("shared/slider_track", 600, 60)
    tr.rect(6, 10, 588, 40, 20, tr.lin("#C8D3E2", "#E4ECF5"))
    save("shared/slider_track", tr)
    fi = Svg("shared/slider_fill", 600, 60)
    fi.rect(6, 10, 588, 40, 20, fi.lin(P["lime"], P["mint_d"]))
    fi.shine("M26 18 L574 18 Q574 26 566 26 L34 26 Q26 26 26 18 Z", 0.55)
    save("shared/slider_fill", fi)
    ha = Svg("shared/slider_handle", 100, 100)
    ha.circle(50, 50, 42, ha.lin("#FFFFFF", P["mist"]))
    ha.circle(50, 50, 30, ha.lin(P["sun"], P["sun_d"]), k=0.8)
    ha.line("M50 50 L50 30", k=0.9)
    ha.line("M50 50 L64 56", k=0.9)
    ha.circle(50, 50, 4, P["ink"], stroke=False)
    save("shared/slider_handle", ha)

    nb = Svg("shared/button_next", 260, 150)
    nb.rect(10, 20, 240, 120, 60, "#000000", stroke=False, extra='opacity="0.15"')
    nb.rect(10, 10, 240, 120, 60, nb.lin(P["lime"], P["lime_d"]))
    nb.shine("M40 30 L220 30 Q220 42 208 42 L52 42 Q40 42 40 30 Z", 0.5)
    nb.path("M100 40 L170 70 L100 100 Z", "#FFFFFF")
    save("shared/button_next", nb)

    tp = Svg("shared/timer_panel", 300, 120)
    tp.rect(10, 10, 280, 100, 50, tp.lin("#FFFFFF", P["mist"]))
    tp.circle(64, 60, 36, tp.lin(P["sky"], P["sky_d"]))
    tp.circle(64, 60, 24, "#FFFFFF", k=0.7)
    tp.line("M64 60 L64 44", k=0.8)
    tp.line("M64 60 L75 66", k=0.8)
    save("shared/timer_panel", tp)


def particles():
    sp = Svg("shared/particle_sparkle", 64, 64)
    sp.path(star_path(32, 32, 30, 7, n=4), sp.rad("#FFFFFF", "#FFF3A8", 0.5, 0.5, 0.6), stroke=False)
    sp.circle(32, 32, 6, "#FFFFFF", stroke=False)
    save("shared/particle_sparkle", sp)
    bu = Svg("shared/particle_bubble", 64, 64)
    bu.circle(32, 32, 28, bu.rad("#FFFFFF", "#9EDCFF", 0.5, 0.5, 0.6, 0.1, 0.7), k=0.6, stroke="#7FC7F0")
    bu.path("M16 26 Q20 14 32 12", "none", k=0.7, stroke="#FFFFFF")
    save("shared/particle_bubble", bu)
    st = Svg("shared/particle_star", 64, 64)
    st.path(star_path(32, 34, 28, 13), st.lin(P["gold"], P["gold_d"]), k=0.7)
    st.shine("M22 28 L30 18 L31 27 Z", 0.7)
    save("shared/particle_star", st)
    for name, (c, cd) in {"particle_balloon": (P["pink"], P["pink_d"])}.items():
        b = Svg("shared/" + name, 90, 150)
        b.line("M45 96 Q36 118 48 132 Q58 142 46 150", k=0.6)
        b.path("M45 96 L38 104 L52 104 Z", b.lin(c, cd), k=0.6)
        b.ellipse(45, 52, 38, 46, b.lin(c, cd))
        b.shine("M22 40 Q26 18 44 14 Q30 26 28 44 Z", 0.6)
        save("shared/" + name, b)


def build():
    background()
    chair()
    tables()
    work_table()
    bin_()
    progress()
    hint_outline()
    tool_glow()
    ui()
    particles()
