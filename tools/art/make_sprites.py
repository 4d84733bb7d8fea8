#!/usr/bin/env python3
"""Writes every SVG sprite under assets/sprites/ (run from anywhere)."""
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
import shared_art  # noqa: E402
import tools_art  # noqa: E402

MODULES = [shared_art, tools_art]
for extra in ("hippo_art", "room_art"):
    try:
        MODULES.append(__import__(extra))
    except ModuleNotFoundError:
        pass

for m in MODULES:
    m.build()
print(f"wrote {len(svgkit.WRITTEN)} sprites")
