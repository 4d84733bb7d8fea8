"""The grown-ups' pictures: the parent gate (card, keypad keys, close button, progress dots),
the lock button that opens the grown-ups' corner, the corner's card, its buttons and its
on/off switches with their small icons. Calmer than the play screens (grape and mist, no
faces) so a grown-up sees at once that this part is not for playing; still round and soft.
All are UI sprites (viewBox px = canvas reference px); the texts are the game's own."""
from svgkit import P, Svg, save


def shadow_rect(s, x, y, w, h, rx, dy=8, o=0.15):
    s.rect(x, y + dy, w, h, rx, "#000000", stroke=False, extra=f'opacity="{o}"')


def padlock(s, cx, cy, k, body, body_d, shackle=P["metal_d"]):
    """A friendly round padlock: a thick shackle over a rounded body with a keyhole."""
    w, h = 120 * k, 96 * k
    s.line(
        f"M{cx - 34 * k:.1f} {cy - 6 * k:.1f} L{cx - 34 * k:.1f} {cy - 40 * k:.1f} "
        f"Q{cx - 34 * k:.1f} {cy - 80 * k:.1f} {cx:.1f} {cy - 80 * k:.1f} "
        f"Q{cx + 34 * k:.1f} {cy - 80 * k:.1f} {cx + 34 * k:.1f} {cy - 40 * k:.1f} "
        f"L{cx + 34 * k:.1f} {cy - 6 * k:.1f}",
        k=4.2 * k,
    )
    s.line(
        f"M{cx - 34 * k:.1f} {cy - 6 * k:.1f} L{cx - 34 * k:.1f} {cy - 40 * k:.1f} "
        f"Q{cx - 34 * k:.1f} {cy - 80 * k:.1f} {cx:.1f} {cy - 80 * k:.1f} "
        f"Q{cx + 34 * k:.1f} {cy - 80 * k:.1f} {cx + 34 * k:.1f} {cy - 40 * k:.1f} "
        f"L{cx + 34 * k:.1f} {cy - 6 * k:.1f}",
        k=2.4 * k,
        color=shackle,
    )
    s.rect(cx - w / 2, cy - 14 * k, w, h, 26 * k, s.lin(body, body_d))
    s.shine(f"M{cx - w / 2 + 14 * k:.1f} {cy - 2 * k:.1f} Q{cx - w / 2 + 16 * k:.1f} {cy - 10 * k:.1f} "
            f"{cx - w / 2 + 34 * k:.1f} {cy - 8 * k:.1f} L{cx + 10 * k:.1f} {cy - 8 * k:.1f} "
            f"Q{cx - 30 * k:.1f} {cy:.1f} {cx - w / 2 + 18 * k:.1f} {cy + 24 * k:.1f} Z", 0.5)
    s.circle(cx, cy + 24 * k, 13 * k, P["ink"], stroke=False)
    s.rect(cx - 6 * k, cy + 26 * k, 12 * k, 26 * k, 6 * k, P["ink"], stroke=False)


def card(s, w, h, band):
    """A large calm panel: mist body under a grape band that carries the title."""
    shadow_rect(s, 20, 20, w - 40, h - 40, 60, dy=12, o=0.18)
    s.rect(20, 20, w - 40, h - 40, 60, s.lin("#FFFFFF", P["mist"]))
    s.path(
        f"M20 {band} L20 80 Q20 20 80 20 L{w - 80} 20 Q{w - 20} 20 {w - 20} 80 L{w - 20} {band} Z",
        s.lin(P["grape"], P["grape_d"]),
    )
    s.shine(f"M70 {band - 30} Q70 46 130 44 L420 44 Q150 62 100 {band - 20} Z", 0.35)


def gate_card(s):
    card(s, 1300, 940, 190)
    padlock(s, 150, 120, 0.62, P["sun"], P["sun_d"])


def corner_card(s):
    card(s, 1500, 1000, 170)
    padlock(s, 140, 110, 0.58, P["sun"], P["sun_d"])


def key(s):
    shadow_rect(s, 10, 10, 150, 150, 40)
    s.rect(10, 6, 150, 150, 40, s.lin("#FFFFFF", P["metal"]))
    s.shine("M34 40 Q36 22 60 20 L110 20 Q60 30 44 60 Z", 0.8)


def close_button(s):
    s.circle(65, 69, 55, "#000000", stroke=False, extra='opacity="0.15"')
    s.circle(65, 65, 55, s.lin(P["coral"], P["coral_d"]))
    s.line("M44 44 L86 86 M86 44 L44 86", k=2.2, color="#FFFFFF")


def back_button(s):
    s.circle(65, 69, 55, "#000000", stroke=False, extra='opacity="0.15"')
    s.circle(65, 65, 55, s.lin(P["sky"], P["sky_d"]))
    s.line("M78 40 L50 65 L78 90", k=2.4, color="#FFFFFF")


def dot(on, wrong=False):
    def draw(s):
        if wrong:
            s.circle(30, 30, 22, s.lin(P["coral"], P["coral_d"]))
            s.shine("M18 24 Q20 14 30 13 Q22 20 21 30 Z", 0.5)
        elif on:
            s.circle(30, 30, 22, s.lin(P["lime"], P["lime_d"]))
            s.shine("M18 24 Q20 14 30 13 Q22 20 21 30 Z", 0.6)
        else:
            s.circle(30, 30, 22, P["white"], k=0.8)

    return draw


def lock_button(s):
    """The small lock in a corner of the menu and the waiting room."""
    s.circle(80, 86, 68, "#000000", stroke=False, extra='opacity="0.15"')
    s.circle(80, 80, 68, s.lin(P["grape"], P["grape_d"]))
    s.shine("M34 58 Q44 24 84 18 Q50 36 44 74 Z", 0.45)
    padlock(s, 80, 92, 0.6, P["sun"], P["sun_d"], shackle="#FFFFFF")


def clock_badge(s):
    """The small alarm clock on the lock and every gated button while the gate rests: a
    sun-yellow rim with two bells, a white face and two hands (about ten to two)."""
    s.circle(48, 54, 36, "#000000", stroke=False, extra='opacity="0.18"')
    for bx in (22, 74):
        s.circle(bx, 20, 13, s.lin(P["sun"], P["sun_d"]))
    s.line("M30 82 L22 92 M66 82 L74 92", k=1.3)
    s.circle(48, 50, 36, s.lin(P["sun"], P["sun_d"]))
    s.circle(48, 50, 26, s.lin("#FFFFFF", P["snow"]))
    s.line("M48 50 L48 32 M48 50 L61 57", k=1.3)
    s.circle(48, 50, 4.5, P["ink"], stroke=False)
    s.shine("M24 40 Q28 24 46 20 Q32 30 30 46 Z", 0.5)


def tick(s):
    """The round lime tick beside the corner's thank-you line."""
    s.circle(60, 64, 50, "#000000", stroke=False, extra='opacity="0.15"')
    s.circle(60, 60, 50, s.lin(P["lime"], P["lime_d"]))
    s.shine("M26 44 Q34 18 62 14 Q38 28 34 56 Z", 0.5)
    s.line("M36 62 L53 79 L86 42", k=2.0, color="#FFFFFF")


def notice(s):
    """The card of a short notice (a link that cannot be opened): a wide mist pill with a grape
    rim and a round coral badge with an exclamation mark at its left end."""
    shadow_rect(s, 10, 10, 1180, 150, 75)
    s.rect(10, 6, 1180, 150, 75, s.lin("#FFFFFF", P["mist"]))
    s.shine("M60 40 Q70 22 130 20 L420 20 Q130 32 80 62 Z", 0.6)
    s.circle(92, 81, 52, s.lin(P["coral"], P["coral_d"]))
    s.line("M92 52 L92 88", k=2.0, color="#FFFFFF")
    s.circle(92, 108, 7, "#FFFFFF", stroke=False)


def wide_button(c, cd):
    def draw(s):
        shadow_rect(s, 10, 10, 620, 130, 60)
        s.rect(10, 6, 620, 130, 60, s.lin(c, cd))
        s.shine("M50 36 Q60 20 110 18 L300 18 Q110 30 70 60 Z", 0.5)

    return draw


def switch(on):
    """A big round toggle: lime with the knob right when on, grey with it left when off."""
    def draw(s):
        shadow_rect(s, 10, 10, 200, 104, 52, dy=6)
        if on:
            s.rect(10, 6, 200, 104, 52, s.lin(P["lime"], P["lime_d"]))
            s.line("M48 58 L62 74 L88 42", k=1.6, color="#FFFFFF")
            s.circle(158, 58, 40, s.lin("#FFFFFF", P["snow"]))
        else:
            s.rect(10, 6, 200, 104, 52, s.lin(P["star_off"], P["star_off_d"]))
            s.line("M140 44 L172 72 M172 44 L140 72", k=1.4, color="#FFFFFF")
            s.circle(62, 58, 40, s.lin("#FFFFFF", P["snow"]))

    return draw


def icon_sound(s):
    s.path("M20 44 L40 44 L66 20 L66 100 L40 76 L20 76 Z", s.lin(P["sky"], P["sky_d"]))
    s.line("M80 42 Q94 60 80 78", k=1.2)
    s.line("M92 30 Q114 60 92 90", k=1.2)


def icon_music(s):
    s.line("M46 88 L46 26 L96 16 L96 78", k=1.4)
    s.ellipse(36, 88, 16, 12, s.lin(P["pink"], P["pink_d"]))
    s.ellipse(86, 78, 16, 12, s.lin(P["pink"], P["pink_d"]))


def icon_share(s):
    s.rect(14, 70, 22, 34, 6, s.lin(P["mint"], P["mint_d"]))
    s.rect(48, 46, 22, 58, 6, s.lin(P["sun"], P["sun_d"]))
    s.rect(82, 22, 22, 82, 6, s.lin(P["coral"], P["coral_d"]))


def icon_relaxed(s):
    # a smiling snail: taking it slowly
    s.path("M10 96 Q10 84 24 84 L96 84 Q110 84 110 96 Q110 104 100 104 L20 104 Q10 104 10 96 Z",
           s.lin(P["lime"], P["lime_d"]))
    s.circle(60, 58, 30, s.lin(P["peach"], P["peach_d"]))
    s.line("M60 58 Q60 48 68 52 Q76 60 66 70 Q52 76 46 62 Q42 44 60 38", k=0.8)
    s.line("M96 84 L98 62 M104 84 L110 64", k=0.8)
    s.circle(98, 60, 5, P["ink"], stroke=False)
    s.circle(110, 62, 5, P["ink"], stroke=False)


def build():
    for rel, (w, h, fn) in {
        "gate/card": (1300, 940, gate_card),
        "gate/key": (170, 170, key),
        "gate/button_close": (130, 134, close_button),
        "gate/button_back": (130, 134, back_button),
        "gate/dot_on": (60, 60, dot(True)),
        "gate/dot_off": (60, 60, dot(False)),
        "gate/dot_wrong": (60, 60, dot(False, wrong=True)),
        "gate/clock": (96, 100, clock_badge),
        "gate/tick": (120, 124, tick),
        "gate/notice": (1200, 170, notice),
        "gate/lock_button": (160, 166, lock_button),
        "gate/corner_card": (1500, 1000, corner_card),
        "gate/button_buy": (640, 150, wide_button(P["sun"], P["sun_d"])),
        "gate/button_plain": (640, 150, wide_button(P["sky"], P["sky_d"])),
        "gate/switch_on": (220, 124, switch(True)),
        "gate/switch_off": (220, 124, switch(False)),
        "gate/icon_sound": (120, 120, icon_sound),
        "gate/icon_music": (120, 120, icon_music),
        "gate/icon_share": (120, 120, icon_share),
        "gate/icon_relaxed": (120, 120, icon_relaxed),
    }.items():
        s = Svg(rel, w, h)
        fn(s)
        save(rel, s)
