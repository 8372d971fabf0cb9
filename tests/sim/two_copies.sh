#!/bin/sh
# Two copies of the game playing into one data folder at the same time, each with its own
# profile, 30 games each, saving after every game: all 60 rows are in the hi-score list after.
set -eu
sim="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

play() {
  {
    echo "datadir $dir"
    echo "create $1"
    echo "load $1"
    echo "seed $2"
    i=0
    while [ $i -lt 30 ]; do
      echo newgame
      echo autoplay
      echo saveprofile
      i=$((i + 1))
    done
  } | "$sim" > "$dir/$1.out"
}

play Ann 11 &
first=$!
play Bob 22 &
second=$!
wait $first
wait $second

printf 'datadir %s\ncreate Cid\nload Cid\nhiscores\nreports\n' "$dir" | "$sim" > "$dir/check.out"
ann=$(grep -o '"name":"Ann"' "$dir/check.out" | wc -l)
bob=$(grep -o '"name":"Bob"' "$dir/check.out" | wc -l)
games=$(cat "$dir/Ann.out" "$dir/Bob.out" | grep -c '"gameover":1')
echo "games over: $games, rows: Ann $ann, Bob $bob"
if grep -q '^error' "$dir/Ann.out" "$dir/Bob.out" "$dir/check.out"; then
  grep '^error' "$dir"/*.out
  exit 1
fi
[ "$games" -eq 60 ] && [ "$ann" -eq 30 ] && [ "$bob" -eq 30 ]
