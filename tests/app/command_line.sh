#!/bin/sh
# The real program's answers to its command line, with no display at all: --help and --version
# end before any window is made. Each case: arguments, exit status, the stream that holds the
# answer (the other stays empty) and a line the answer starts with.
# Usage: command_line.sh KORVU VERSION
korvu=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
check() {
  args=$1 want_status=$2 stream=$3 first=$4
  # shellcheck disable=SC2086
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$korvu" $args > "$work/out" 2> "$work/err"
  got=$?
  other=err; [ "$stream" = err ] && other=out
  if [ "$got" -ne "$want_status" ] || [ "$(head -1 "$work/$stream")" != "$first" ] ||
     [ -s "$work/$other" ]; then
    echo "korvu $args: status $got, stdout:"; cat "$work/out"; echo "stderr:"; cat "$work/err"
    status=1
  fi
}
check "--version" 0 out "Kor-Vu $version"
check "--help" 0 out "Usage: korvu [OPTION]..."
check "-h" 0 out "Usage: korvu [OPTION]..."
check "--bogus" 2 err "korvu: unknown option '--bogus'"
check "saved.dat" 2 err "korvu: unexpected argument 'saved.dat'"
# The help after an error is the whole help.
env -u DISPLAY "$korvu" --bogus 2>&1 | grep -q -- "--version  show the version and exit" ||
  { echo "no help after an unknown option"; status=1; }
exit $status
