#!/usr/bin/env bash
# The real program under Xvfb, clicked through as a person would: create a profile, load it, play
# a few hands, leave with Save & Quit, quit from the menu; start again, load the profile,
# Continue, drop the game, quit; then check the profile's file on disk.
# Then load it once more, start a game, grow the board with the size grip and end the session with
# SIGTERM: the game and the board's size are kept.
# Usage: click_through.sh KORVU KORVU_SIM
set -euo pipefail
korvu=$1
sim=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
# The program keeps its files beside itself: give it a folder of its own.
cp "$korvu" "$work/korvu"

fail() { echo "e2e: $*" >&2; exit 1; }

# The id of the window whose title matches exactly, waiting for it to show.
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
# A click at window pixels (x, y).
click() { xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"; sleep 0.15; }
# A drag across the board of the game window from cell (c1, r1) to (c2, r2), then a right click
# to drop a selection that made no hand.
drag() {
  local w=$1 x1=$((264 + 33 * $2 + 16)) y1=$((16 + 33 * $3 + 16)) x2=$((264 + 33 * $4 + 16)) y2=$((16 + 33 * $5 + 16))
  xdotool mousemove --window "$w" $x1 $y1 mousedown 1 mousemove --window "$w" $x2 $y2 mouseup 1
  sleep 0.4                            # the release is evaluated on a later tick: a loaded machine
  xdotool click 3
  sleep 0.05
}
# Buttons, at their centres in window pixels.
profile_new=(380 292); profile_load=(380 340); list_first=(100 300)
menu_button1=(92 88); game_menu=(121 340); panel_save_quit=(429 171); panel_quit_no_save=(429 211)
continue_button=(91 216)

run_session() {
  "$work/korvu" &
  korvu_pid=$!
  sleep 1
}

# A new session with the first profile loaded and the Play pane open.
open_play_pane() {
  run_session
  select=$(window "Kor-Vu Profile Select")
  click "$select" "${list_first[@]}"
  click "$select" "${profile_load[@]}"
  menu=$(window "Kor-Vu")
  sleep 1.2
  click "$menu" "${menu_button1[@]}"    # Play Game
  sleep 1.2
}

# --- Session 1: create and load a profile, play, Save & Quit, quit.
run_session
select=$(window "Kor-Vu Profile Select")
click "$select" "${profile_new[@]}"
newprof=$(window "New Profile")
xdotool windowfocus --sync "$newprof"; xdotool type "E2E"; xdotool key Return
gone "New Profile"
[ -f "$work/Profiles/E2E.dat" ] || fail "no profile file after Create!"
click "$select" "${list_first[@]}"
click "$select" "${profile_load[@]}"
gone "Kor-Vu Profile Select"
menu=$(window "Kor-Vu")
sleep 1.2
click "$menu" "${menu_button1[@]}"    # Play Game
sleep 1.2
click "$menu" "${menu_button1[@]}"    # New Game
offer=$(window "New to Kor-Vu[?]")     # the first game offers the tutorial: Play
xdotool windowfocus --sync "$offer"; xdotool key Escape
gone "New to Kor-Vu[?]"
game=$(window "Kor-Vu: E2E")
sleep 5                                # the board fills, on a loaded machine too
for r in 0 2 4 6 8; do
  for c in 0 2 4 6 8; do drag "$game" $c $r $((c + 1)) $r; done
  for c in 0 3 6; do drag "$game" $c $r $((c + 2)) $r; done
done
sleep 2
click "$game" 430 200                  # dismisses a box if one is up
sleep 1
click "$game" "${game_menu[@]}"
sleep 0.3
click "$game" "${panel_save_quit[@]}"
gone "Kor-Vu: E2E"
sleep 1
"$here/close_window.py" "$menu"
sleep 0.5
xdotool key Return                     # Yes to "Do you really want to quit Kor-Vu?"
wait || true
[ -f "$work/HSList.dat" ] || fail "no hi-score list after quitting"

plain() { printf 'datadir %s\nfile Profiles/E2E.dat\n' "$work" | "$sim" | tr '\\' '\n'; }
# Field k of the profile file is line k + 2 after splitting at the backslashes (the header first).
field() { plain | sed -n "$(($1 + 2))p"; }
hands=$(field 21)
[ "$(field 376)" = "1" ] || fail "no saved game in the profile (field 376 = $(field 376))"
[ "$(field 20)" = "1" ] || fail "games started: $(field 20)"
[ "$hands" -gt 0 ] || fail "no hand was made"

# --- Session 2: load the profile, Continue, drop the game, quit.
open_play_pane
click "$menu" "${continue_button[@]}"
game=$(window "Kor-Vu: E2E")
sleep 1.5
click "$game" "${game_menu[@]}"
sleep 0.3
click "$game" "${panel_quit_no_save[@]}"
gone "Kor-Vu: E2E"
"$here/close_window.py" "$menu"
sleep 0.5
xdotool key Return
wait || true

[ "$(field 376)" = "0" ] || fail "the saved game was not consumed by Continue"
[ "$(field 20)" = "2" ] || fail "games started after Continue: $(field 20)"
[ "$(field 21)" = "$hands" ] || fail "hands changed: $(field 21) against $hands"

# --- Session 3: a new game, then the desktop session ends (SIGTERM, as at logout): the game is
# kept as Save & Quit keeps it.
open_play_pane
click "$menu" "${menu_button1[@]}"    # New Game
game=$(window "Kor-Vu: E2E")
sleep 3
for c in 0 2 4 6 8; do drag "$game" $c 9 $((c + 1)) 9; done
sleep 2
# The game window opened in the middle of the screen (1280 x 1024; without a window manager there
# is no title bar, so the client sits up to half a title bar above the middle), its client area
# the board's window with no band below the board. Its grip, the client's bottom-right corner,
# dragged far out grows the board to twice its size; the window keeps its centre.
geometry() { xdotool getwindowgeometry --shell "$1" | tr '\n' ' '; }
near() { [ $(($1 - $2)) -le "$3" ] && [ $(($2 - $1)) -le "$3" ]; }
eval "$(geometry "$game")"
[ "${WIDTH}x$HEIGHT" = "625x367" ] || fail "game window ${WIDTH}x$HEIGHT at size factor 1"
cx=$((X + WIDTH / 2)); cy=$((Y + HEIGHT / 2))
near $cx 640 4 && near $cy 512 20 || fail "game window centred at $cx,$cy"
xdotool mousemove --window "$game" $((WIDTH - 8)) $((HEIGHT - 8)) mousedown 1
sleep 0.1
xdotool mousemove 1270 1015
sleep 0.2
xdotool mouseup 1
sleep 0.3
eval "$(geometry "$game")"
[ "${WIDTH}x$HEIGHT" = "775x533" ] || fail "game window ${WIDTH}x$HEIGHT after the grip drag"
near $((X + WIDTH / 2)) $cx 1 && near $((Y + HEIGHT / 2)) $cy 1 ||
  fail "game window centred at $((X + WIDTH / 2)),$((Y + HEIGHT / 2)) after the grip drag"
kill -TERM "$korvu_pid"
wait "$korvu_pid" || fail "the program did not end cleanly on SIGTERM"
[ "$(field 376)" = "1" ] || fail "the game was not kept at the end of the session"
[ "$(field 20)" = "3" ] || fail "games started after the session ended: $(field 20)"
[ "$(field 106)" = "2" ] || fail "board size kept as $(field 106)"

# --- Session 4: the board shrunk by the grip to a size between 1 and 2 is kept with a point as
# its decimal sign, whatever the locale's.
open_play_pane
click "$menu" "${continue_button[@]}"
game=$(window "Kor-Vu: E2E")
sleep 1.5
eval "$(geometry "$game")"
xdotool mousemove --window "$game" $((WIDTH - 8)) $((HEIGHT - 8)) mousedown 1
sleep 0.1
xdotool mousemove --window "$game" 700 444
sleep 0.2
xdotool mouseup 1
sleep 0.3
kill -TERM "$korvu_pid"
wait "$korvu_pid" || fail "the program did not end cleanly on SIGTERM"
[[ "$(field 106)" =~ ^1\.[0-9]+$ ]] || fail "board size kept as $(field 106) (LC_NUMERIC ${LC_ALL:-${LC_NUMERIC:-}})"
echo "e2e: $hands hands made, saved, continued and dropped; the board grown to twice its size and shrunk to $(field 106); a game kept at logout; files as expected"
