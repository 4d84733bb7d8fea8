"""The network card: the card that asks for a connection and its settings button."""
from svgkit import P, Svg, save


def wifi(s, cx, cy, scale, color, k=2.4):
    """Three arcs over a dot, the usual sign for a wireless connection."""
    d = ""
    for r in (34, 62, 90):
        r *= scale
        d += f"M{cx - r * 0.77:.1f} {cy - r * 0.64:.1f} Q{cx} {cy - r * 1.35:.1f} {cx + r * 0.77:.1f} {cy - r * 0.64:.1f} "
    s.line(d.strip(), k=k, color=color)
    s.circle(cx, cy - 6 * scale, 11 * scale, color, stroke=False)


def card(s):
    s.rect(20, 28, 820, 520, 60, "#000000", stroke=False, extra='opacity="0.13"')
    s.rect(20, 20, 820, 520, 60, s.lin("#FFFFFF", P["mist"]))
    s.shine("M70 90 Q80 46 140 40 L300 40 Q150 60 96 130 Z", 0.8)
    # the sign in a sky badge, crossed by a small coral badge: no connection
    s.circle(430, 170, 110, s.lin(P["sky"], P["sky_d"]))
    s.shine("M350 130 Q370 84 420 74 Q380 104 368 150 Z", 0.5)
    wifi(s, 430, 230, 1.0, "#FFFFFF")
    s.circle(515, 240, 40, s.lin(P["coral"], P["coral_d"]))
    s.line("M500 225 L530 255 M530 225 L500 255", k=1.6, color="#FFFFFF")


def compact_card(s):
    """The card as a level shows it: small, in a corner, its sign on the left."""
    s.rect(12, 18, 416, 180, 44, "#000000", stroke=False, extra='opacity="0.13"')
    s.rect(12, 12, 416, 180, 44, s.lin("#FFFFFF", P["mist"]))
    s.shine("M46 56 Q52 28 96 24 L200 24 Q110 38 66 84 Z", 0.8)
    s.circle(100, 90, 56, s.lin(P["sky"], P["sky_d"]))
    s.shine("M60 70 Q70 46 96 40 Q76 56 68 80 Z", 0.5)
    wifi(s, 100, 120, 0.5, "#FFFFFF", k=1.5)
    s.circle(144, 126, 22, s.lin(P["coral"], P["coral_d"]))
    s.line("M136 118 L152 134 M152 118 L136 134", k=1.0, color="#FFFFFF")


def button(s):
    s.rect(10, 18, 380, 130, 60, "#000000", stroke=False, extra='opacity="0.15"')
    s.rect(10, 10, 380, 130, 60, s.lin(P["lime"], P["lime_d"]))
    s.shine("M50 40 Q60 22 110 20 L200 20 Q100 34 70 60 Z", 0.55)
    s.circle(90, 75, 46, "#FFFFFF", k=0.8)
    wifi(s, 90, 106, 0.5, P["sky_d"], k=1.4)


def build():
    for rel, (w, h, fn) in {
        "network/popup_card": (860, 570, card),
        "network/card_compact": (440, 210, compact_card),
        "network/button_settings": (400, 160, button),
    }.items():
        s = Svg(rel, w, h)
        fn(s)
        save(rel, s)
