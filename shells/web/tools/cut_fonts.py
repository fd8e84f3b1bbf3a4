#!/usr/bin/python3
"""Cuts the game's fonts to the characters of glyphs.txt for the page, after checking that every
text of the game (each string and character literal under the source folders given) uses only
those characters. A character missing from the list, or from a font, fails the build.

  cut_fonts.py GLYPHS OUT_DIR FONT_DIR --sources DIR... --fonts NAME...
"""
import argparse
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont


def read_glyphs(path):
    keep = set()
    for n, line in enumerate(open(path, encoding="utf-8"), 1):
        line = line.split("#", 1)[0]
        for word in line.split():
            m = re.fullmatch(r"U\+([0-9A-Fa-f]{4,6})(?:-([0-9A-Fa-f]{4,6}))?", word)
            if m:
                first = int(m.group(1), 16)
                keep.update(range(first, int(m.group(2) or m.group(1), 16) + 1))
            elif word.startswith("U+"):
                sys.exit(f"{path}:{n}: unreadable range {word}")
            else:
                keep.update(ord(c) for c in word)
    return keep


# A literal with its prefix (u8, U, L, R...); comments are matched too, so that they are skipped.
TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|(?:u8|u|U|L)?R"([^(\s]*)\((.*?)\)\1"|(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"'
                   r"|(?:u8|u|U|L)?'((?:[^'\\\n]|\\.)*)'", re.S)
ESCAPE = re.compile(r"\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8})")


def drawn_characters(folders):
    """Every character above ASCII's printable ones in a literal: {code point: first place}."""
    found = {}
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                text = open(path, encoding="utf-8").read()
                for m in TOKEN.finditer(text):
                    if m.group(0).startswith(("//", "/*")):
                        continue
                    body = next(g for g in (m.group(2), m.group(3), m.group(4), "") if g is not None)
                    body = ESCAPE.sub(lambda e: chr(int(e.group(1)[1:], 16)), body)
                    for c in body:
                        if ord(c) > 0x7E and ord(c) not in found:
                            line = text.count("\n", 0, m.start()) + 1
                            found[ord(c)] = f"{path}:{line}"
    return found


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("glyphs")
    ap.add_argument("out_dir")
    ap.add_argument("font_dir")
    ap.add_argument("--sources", nargs="+", required=True)
    ap.add_argument("--fonts", nargs="+", required=True)
    a = ap.parse_args()

    keep = read_glyphs(a.glyphs)
    missing = {cp: where for cp, where in drawn_characters(a.sources).items() if cp not in keep}
    for cp, where in sorted(missing.items()):
        print(f"{where}: the game draws {chr(cp)!r} (U+{cp:04X}), which {a.glyphs} lacks", file=sys.stderr)
    if missing:
        sys.exit(1)

    os.makedirs(a.out_dir, exist_ok=True)
    for name in a.fonts:
        source = os.path.join(a.font_dir, name)
        cmap = TTFont(source).getBestCmap()
        lacking = sorted(cp for cp in keep if cp not in cmap and cp >= 0x20)
        if lacking:
            sys.exit(f"{source} has no glyph for " + " ".join(f"U+{cp:04X}" for cp in lacking))
        options = subset.Options()
        # The text engine reads outlines, widths and kerning, never hinting.
        options.hinting = False
        options.legacy_kern = True
        options.notdef_outline = True
        options.name_IDs = ["*"]
        options.drop_tables += ["FFTM"]  # the font maker's timestamp
        font = subset.load_font(source, options)
        cutter = subset.Subsetter(options)
        cutter.populate(unicodes=sorted(keep))
        cutter.subset(font)
        out = os.path.join(a.out_dir, name)
        subset.save_font(font, out + ".tmp", options)
        os.replace(out + ".tmp", out)
        print(f"{name}: {len(keep)} characters, {os.path.getsize(source)} -> {os.path.getsize(out)} bytes")


if __name__ == "__main__":
    main()
