#!/usr/bin/env bash
# errors.sh BUILD: whatever keeps the launcher from starting is told in one line, with a non-zero exit code.
set -uo pipefail
launcher=$1/bin/vellamora
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
failures=0

# refused PATTERN COMMAND...
refused() {
    local pattern=$1 output
    shift
    if output=$(timeout 120 "$@" 2>&1) || [[ $output != vellamora:*$pattern* || $output == *$'\n'* ]]; then
        echo "Expected one line with \"$pattern\" from: $*"$'\n'"$output"
        failures=$((failures + 1))
    fi
}

"$launcher" --help | grep -q -- --server || failures=1
refused "--size must be" "$launcher" --size 1280
refused "--nonsense" "$launcher" --nonsense
refused "no display" env -u SDL_VIDEODRIVER -u DISPLAY -u WAYLAND_DISPLAY "$launcher" --data "$data"
refused "no display" env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=:9999 "$launcher" --data "$data"
refused "no Java virtual machine" env VELLAMORA_JDK=/nowhere "$launcher" --data "$data"
refused "/dev/null" "$launcher" --data /dev/null/game
refused "vellamora.conf: cannot be read. A vellamora-server writes the settings" \
    "$launcher" --data "$data" --server https://127.0.0.1:1/
echo "game_key = too-short" >"$data/vellamora.conf"
refused "game_key must be" "$launcher" --data "$data" --server https://127.0.0.1:1/
refused "game_server must be" "$launcher" --data "$data" --server http://127.0.0.1:1/

exit "$failures"
