# Sourced by the reliability scripts that play careers through ritmora-cli, after they set
# `cli`, `work`, `language` (turkce or english) and `note` (the Turkish and English texts):
# `note` becomes the one in the language, the work folder is made anew with its data folder,
# `fail` says why and shows what the drivers printed.
case "$language" in
  turkce) note=${note%%|*} ;;
  english) note=${note#*|} ;;
  *) echo "$(basename "$0" .sh): unknown language $language"; exit 2 ;;
esac
data=$work/data
rm -rf "$work"
mkdir -p "$data"
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fail() {
  echo "$(basename "$0" .sh): $*"
  for f in "$work"/*.out "$work"/*.err; do [ -s "$f" ] && { echo "--- $f:"; cat "$f"; }; done
  exit 1
}

# new_career_script LANGUAGE prints the driver lines that make a career as a player does
# (language, stage name "Deniz", the story and the guide passed), ending on the hub.
new_career_script() {
  cat <<RIT
frames 1
press dilsecme/$1
frames 2
press karaktersec/baslat
frames 1
type karaktersecim/karakterkurulum/inputField "Deniz"
frames 1
press karaktersecim/karakterkurulum/olustur
frames 3
press oyunMain/hikaye/hikayeKart/hikayeBitir
frames 1
press oyunMain/rehber/rehberSayfa1/rehberGec
frames 1
RIT
}
