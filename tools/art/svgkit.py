"""Tiny helpers for writing the game's SVG sprites in one consistent look.

Every sprite is plain SVG 1.1 (paths, circles, ellipses, rects, linear/radial
gradients, groups, transforms, opacity, round-joined strokes) so librsvg draws
it the same at every scale. 100 viewBox pixels = 1 scene unit for scene
sprites; UI sprites use the 1920 x 1080 canvas reference.
"""
import math
import os

INK = "#3B2F4F"  # outline colour
SW = 6  # outline width in viewBox px (0.06 scene units)

# Palette (see assets/ART.md)
P = {
    "ink": INK,
    "white": "#FFFFFF",
    "snow": "#F3F7FC",
    "mist": "#DCE6F2",
    "metal": "#D5E0EC",
    "metal_d": "#9FB1C6",
    "mint": "#5FD8B6",
    "mint_d": "#2FB392",
    "sky": "#5BBDF7",
    "sky_d": "#2F8FD6",
    "sun": "#FFCB3D",
    "sun_d": "#F2A516",
    "coral": "#FF7D6B",
    "coral_d": "#E5544A",
    "grape": "#A77DEB",
    "grape_d": "#7D56C9",
    "pink": "#FF8EC8",
    "pink_d": "#E45FA3",
    "lime": "#9EDC4F",
    "lime_d": "#6FB52C",
    "peach": "#FFB98A",
    "peach_d": "#F08E55",
    "tooth": "#FFFDF5",
    "tooth_d": "#E6E0CF",
    "gum": "#FF93AA",
    "gum_d": "#E06382",
    "mouth": "#A3324F",
    "mouth_d": "#761F3B",
    "tongue": "#FF7C97",
    "tongue_d": "#E2566F",
    "dirt": "#9A6A3E",
    "dirt_d": "#6E4A28",
    "stain": "#F1CF5E",
    "stone": "#E2CB8C",
    "stone_d": "#B89C58",
    "hippo": "#A3ADEB",
    "hippo_d": "#7783CF",
    "hippo_l": "#CDD3F7",
    "blush": "#FFA9C2",
    "uv": "#9A72F2",
    "uv_l": "#D9C9FF",
    "laser": "#FF5C7A",
    "water": "#7FD3FF",
    "gold": "#FFD43F",
    "gold_d": "#F29E1D",
    "star_off": "#CCD0E4",
    "star_off_d": "#A7ADC9",
    "pus": "#F4E27C",
    "abscess": "#F2647E",
    "night": "#1E1530",
}


def between(c1, c2, t):
    """The colour at t on the way from c1 to c2 (t may lie beyond 0..1: a gradient that is
    stretched over a taller shape keeps its colours where they were by starting and ending
    further along the same way)."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{max(0, min(255, round(x + (y - x) * t))):02X}" for x, y in zip(a, b))


def f(v):
    """Short number formatting."""
    if isinstance(v, float):
        s = f"{v:.2f}".rstrip("0").rstrip(".")
        return s if s not in ("-0", "") else "0"
    return str(v)


class Svg:
    """One sprite being written: holds its defs and the outline width in use."""

    def __init__(self, name, w, h, sw=SW, ox=0, oy=0):
        self.name = name.replace("/", "_")
        self.w, self.h = w, h
        self.ox, self.oy = ox, oy  # viewBox origin: parts cut from one big layout canvas
        self.sw = sw
        self.defs = []
        self.body = []
        self.n = 0

    # ---- paint servers -------------------------------------------------
    def _id(self):
        self.n += 1
        return f"{self.name}_{self.n}"

    def lin(self, c1, c2, x1=0, y1=0, x2=0, y2=1, mid=None):
        i = self._id()
        stops = f'<stop offset="0" stop-color="{c1}"/>'
        if mid:
            stops += f'<stop offset="0.5" stop-color="{mid}"/>'
        stops += f'<stop offset="1" stop-color="{c2}"/>'
        self.defs.append(
            f'<linearGradient id="{i}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">{stops}</linearGradient>'
        )
        return f"url(#{i})"

    def rad(self, c1, c2, cx=0.4, cy=0.35, r=0.75, o1=1, o2=1):
        i = self._id()
        self.defs.append(
            f'<radialGradient id="{i}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}">'
            f'<stop offset="0" stop-color="{c1}" stop-opacity="{f(o1)}"/>'
            f'<stop offset="1" stop-color="{c2}" stop-opacity="{f(o2)}"/></radialGradient>'
        )
        return f"url(#{i})"

    def fade(self, c, o1=1, o2=0, x1=0, y1=0, x2=0, y2=1):
        """Linear gradient of one colour fading in opacity."""
        i = self._id()
        self.defs.append(
            f'<linearGradient id="{i}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}">'
            f'<stop offset="0" stop-color="{c}" stop-opacity="{f(o1)}"/>'
            f'<stop offset="1" stop-color="{c}" stop-opacity="{f(o2)}"/></linearGradient>'
        )
        return f"url(#{i})"

    # ---- stroke attributes --------------------------------------------
    def S(self, k=1.0, color=INK):
        return (
            f'stroke="{color}" stroke-width="{f(self.sw * k)}" '
            'stroke-linejoin="round" stroke-linecap="round"'
        )

    # ---- shapes (all outlined unless stroke=False) ---------------------
    def add(self, s):
        self.body.append(s)

    def st(self, stroke, k=1.0):
        if not stroke:
            return 'stroke="none"'
        return self.S(k, stroke if isinstance(stroke, str) else INK)

    def rect(self, x, y, w, h, rx, fill, stroke=True, k=1.0, extra=""):
        self.add(
            f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}" rx="{f(rx)}" '
            f'fill="{fill}" {self.st(stroke, k)} {extra}/>'
        )

    def circle(self, cx, cy, r, fill, stroke=True, k=1.0, extra=""):
        self.add(f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}" {self.st(stroke, k)} {extra}/>')

    def ellipse(self, cx, cy, rx, ry, fill, stroke=True, k=1.0, extra=""):
        self.add(
            f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}" {self.st(stroke, k)} {extra}/>'
        )

    def path(self, d, fill, stroke=True, k=1.0, extra=""):
        self.add(f'<path d="{d}" fill="{fill}" {self.st(stroke, k)} {extra}/>')

    def line(self, d, k=1.0, color=INK, extra=""):
        """An open stroked path (no fill)."""
        self.add(f'<path d="{d}" fill="none" {self.S(k, color)} {extra}/>')

    def shine(self, d, o=0.55):
        """Soft white highlight, no outline."""
        self.add(f'<path d="{d}" fill="#FFFFFF" opacity="{f(o)}"/>')

    def g(self, transform=None, extra=""):
        t = f' transform="{transform}"' if transform else ""
        self.add(f"<g{t} {extra}>")

    def end(self):
        self.add("</g>")

    def working_end(self, x, y):
        """The tool's working point, for the game's checks: an invisible circle whose centre
        is where the tool works (bristles, needle tip, blade, lamp head, nozzle, ...)."""
        self.add(f'<circle id="working-end" cx="{f(x)}" cy="{f(y)}" r="4" fill="none" stroke="none"/>')

    # ---- output --------------------------------------------------------
    def text(self):
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (
            '<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<svg xmlns="http://www.w3.org/2000/svg" version="1.1" width="{f(self.w)}" height="{f(self.h)}" '
            f'viewBox="{f(self.ox)} {f(self.oy)} {f(self.w)} {f(self.h)}">\n{defs}\n' + "\n".join(self.body) + "\n</svg>\n"
        )


def star_path(cx, cy, r1, r2, n=5, rot=-90, round_=0.0):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"


def blob_path(cx, cy, r, bumps=8, amp=0.18, phase=0.0):
    """A soft lumpy closed shape made of quadratic curves (clouds, dirt, foam)."""
    pts = []
    for i in range(bumps * 2):
        a = phase + i * math.pi / bumps
        rr = r * (1 + amp) if i % 2 == 0 else r * (1 - amp * 0.3)
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{f((pts[0][0] + pts[-1][0]) / 2)} {f((pts[0][1] + pts[-1][1]) / 2)}"
    for i in range(len(pts)):
        p = pts[i]
        q = pts[(i + 1) % len(pts)]
        d += f" Q{f(p[0])} {f(p[1])} {f((p[0] + q[0]) / 2)} {f((p[1] + q[1]) / 2)}"
    return d + " Z"


OUT_ROOT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "sprites")
WRITTEN = []


def save(rel, svg):
    path = os.path.join(OUT_ROOT, rel + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as fh:
        fh.write(svg.text())
    WRITTEN.append((rel, svg.w, svg.h, svg.ox, svg.oy))


def cloud(s, circles, fill, k=1.0, opacity=None):
    """A merged fluffy shape: all circles outlined, then filled again on top so
    only the outer silhouette keeps its outline."""
    o = f' opacity="{f(opacity)}"' if opacity is not None else ""
    s.add(f"<g{o}>")
    for x, y, r in circles:
        s.circle(x, y, r, fill, k=k * 2)
    for x, y, r in circles:
        s.circle(x, y, r, fill, stroke=False)
    s.add("</g>")
