#!/usr/bin/env python3
"""Contact sheet of sprites: sheet.py OUT.png CELL COLS file.svg... (needs rsvg-convert).

Each sprite is inlined into one SVG (ids are already unique per sprite) in a
cell of CELL x CELL px with its file name under it, then rasterised.
"""
import os
import re
import subprocess
import sys


def inline(path, x, y, w, h):
    t = open(path).read()
    t = re.sub(r"<\?xml[^>]*\?>", "", t)
    t = re.sub(r'<svg ([^>]*?)width="[^"]*" height="[^"]*"',
               lambda m: f'<svg {m.group(1)}x="{x}" y="{y}" width="{w}" height="{h}"', t, count=1)
    return t


def main():
    out, cell, cols = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    files = sys.argv[4:]
    rows = (len(files) + cols - 1) // cols
    lab = 22
    W, H = cols * cell, rows * (cell + lab)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}">',
             f'<rect width="{W}" height="{H}" fill="#8A93A6"/>']
    for i, fpath in enumerate(files):
        cx, cy = (i % cols) * cell, (i // cols) * (cell + lab)
        parts.append(f'<rect x="{cx + 2}" y="{cy + 2}" width="{cell - 4}" height="{cell - 4}" fill="#B7BFCC"/>')
        parts.append(inline(fpath, cx + 6, cy + 6, cell - 12, cell - 12))
        name = os.path.splitext(os.path.basename(fpath))[0]
        parts.append(f'<text x="{cx + cell / 2}" y="{cy + cell + 15}" font-family="DejaVu Sans" font-size="13" '
                     f'text-anchor="middle" fill="#FFFFFF">{name}</text>')
    parts.append("</svg>")
    tmp = out + ".svg"
    open(tmp, "w").write("\n".join(parts))
    subprocess.run(["rsvg-convert", "-o", out, tmp], check=True)
    os.remove(tmp)


if __name__ == "__main__":
    main()
