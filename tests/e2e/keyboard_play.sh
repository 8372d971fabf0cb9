#!/usr/bin/env bash
# The real program under Xvfb, played with the keyboard alone: create a profile and load it, start
# a game, make hands with the arrows, Space and Enter, leave with Save & Quit and quit from the
# menu; then check the profile's file on disk. The harness only gives each window the keyboard
# focus, as a window manager would.
# Usage: keyboard_play.sh KORVU KORVU_SIM
set -euo pipefail
korvu=$1
sim=$2
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$korvu" "$work/korvu"
# The options stay out of the user's own config folder.
export XDG_CONFIG_HOME="$work/config"

fail() { echo "e2e keys: $*" >&2; exit 1; }

window() {
  for _ in $(seq 1 300); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    if [ -n "$id" ]; then echo "$id"; return 0; fi
    sleep 0.1
  done
  fail "no window \"$1\""
}
gone() {
  for _ in $(seq 1 300); do
    xdotool search --onlyvisible --name "^$1\$" > /dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window \"$1\" stays"
}
# Keys to a window, each followed by a short pause.
keys() {
  local w=$1
  shift
  xdotool windowfocus --sync "$w"
  for k in "$@"; do
    xdotool key "$k"
    sleep 0.08
  done
}

"$work/korvu" &
select=$(window "Kor-Vu Profile Select")
sleep 0.5
keys "$select" Tab Return              # Tab to New Profile, press it
newprof=$(window "New Profile")
xdotool windowfocus --sync "$newprof"; xdotool type "Keys"; xdotool key Return
gone "New Profile"
[ -f "$work/Profiles/Keys.dat" ] || fail "no profile file after Create!"
keys "$select" Escape Return           # back to the list, where the new profile is selected: load
gone "Kor-Vu Profile Select"
menu=$(window "Kor-Vu")
sleep 1.5
keys "$menu" Return                    # Play Game
sleep 1.5
keys "$menu" Return                    # New Game
offer=$(window "New to Kor-Vu[?]")
keys "$offer" Escape                   # Play, not the tutorial
gone "New to Kor-Vu[?]"
game=$(window "Kor-Vu: Keys")
sleep 3                                # the board fills
xdotool windowfocus --sync "$game"

# Lines of three down and up the columns in turn, each started afresh with Space and released
# with Enter; a line that makes no hand is simply dropped by the next Space.
attempt() {
  xdotool key space "$1" "$1" Return
  sleep 1.2                            # a hand's tiles fall before the next line
}
for c in 0 1 2 3 4 5; do
  if [ $((c % 2)) -eq 0 ]; then step=Down; else step=Up; fi
  for _ in 1 2 3 4 5; do attempt $step; done
  keys "$game" space Right             # to the next column along the end row
done
sleep 2
keys "$game" Tab; sleep 0.6; keys "$game" Tab; sleep 0.6; keys "$game" Tab; sleep 0.6  # boxes
keys "$game" space Escape Escape       # a selection, dropped; then the leave-game panel
sleep 0.3
keys "$game" Return                    # Save & Quit, the panel's first button
gone "Kor-Vu: Keys"
sleep 0.5
keys "$menu" Escape                    # Return to the main menu
sleep 1.5
keys "$menu" Escape                    # the question whether to quit
sleep 0.5
xdotool key Return                     # Yes
wait || true

plain() { printf 'datadir %s\nfile Profiles/Keys.dat\n' "$work" | "$sim" | tr '\\' '\n'; }
field() { plain | sed -n "$(($1 + 2))p"; }
hands=$(field 21)
[ "$(field 376)" = "1" ] || fail "no saved game in the profile (field 376 = $(field 376))"
[ "$(field 20)" = "1" ] || fail "games started: $(field 20)"
[ "$hands" -gt 0 ] || fail "no hand was made"
echo "e2e keys: $hands hands made with the keyboard, the game saved and the program quit"
