#!/usr/bin/env bash
# The page's font cutter refuses a build whose texts use a character its list lacks, naming the
# file and line, and looks only at literals (a comment's arrow is no text of the game); with the
# character listed it cuts both fonts. Skips (77) without Debian's fontTools.
#   glyph_check_test.sh SOURCE_DIR FONT_DIR
set -uo pipefail
src=$1 fonts=$2
python=/usr/bin/python3
if ! $python -c "import fontTools" 2>/dev/null; then
  echo "SKIP: Debian's python3-fonttools is not installed (scripts/packages-web.txt)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/game"
cat >"$work/game/metin.h" <<'CPP'
// A comment may say → without the fonts needing it.
inline constexpr const char* kBaslik = "Şarkı listesi";
inline constexpr const char* kYildiz = u8"Favori \u2605";
CPP
printf 'U+0020-007E\nU+00A0-017F\n' >"$work/glyphs.txt"
cut() { $python "$src/shells/web/tools/cut_fonts.py" "$work/glyphs.txt" "$work/out" "$fonts" --sources "$work/game" \
          --fonts DejaVuSans.ttf DejaVuSans-Bold.ttf; }
out=$(cut 2>&1)
if [ $? -eq 0 ]; then
  echo "FAIL: the cutter took a text with a star that its list lacks"; exit 1
fi
if ! grep -q "metin.h:3: the game draws '★' (U+2605)" <<<"$out"; then
  echo "FAIL: the refusal does not name the place and the character: $out"; exit 1
fi
if grep -q "U+2192" <<<"$out"; then
  echo "FAIL: the comment's arrow was taken for a text: $out"; exit 1
fi
echo "★" >>"$work/glyphs.txt"
if ! out=$(cut 2>&1); then
  echo "FAIL: with the star listed the cutter still refused: $out"; exit 1
fi
for f in DejaVuSans.ttf DejaVuSans-Bold.ttf; do
  [ -s "$work/out/$f" ] || { echo "FAIL: no cut $f"; exit 1; }
done
echo "the cutter refused the missing star at its line and cut both fonts once it was listed"
