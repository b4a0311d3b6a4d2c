#!/usr/bin/env bash
# window.sh BUILD: plays in a real window with real mouse and key events, the real Java part with every JNI call
# checked, and whatever sound device there is or is not. Time is real here, so each step repeats until it has worked.
set -euo pipefail
[ -n "${IN_XVFB:-}" ] || IN_XVFB=1 exec xvfb-run --auto-servernum --server-args '-screen 0 960x640x24' "$0" "$@"

launcher=$1/bin/vellamora
data=$(mktemp -d)
log=$data/log
game=
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$data"' EXIT
unset SDL_VIDEODRIVER SDL_AUDIODRIVER WAYLAND_DISPLAY

fail() {
    echo "$1"
    tail -n 40 "$log"
    exit 1
}

logged() { grep -qs -- "$1" "$log"; }
paid() { grep -qs is_pay_user "$data/preferences.xml"; }
ended() { ! kill -0 "$game" 2>/dev/null; }

# repeat STEP CONDITION...
repeat() {
    local step=$1 deadline=$((SECONDS + 120))
    shift
    until "$@"; do
        ! ended || "$@" || fail "The game ended before: $*"
        [ $SECONDS -lt $deadline ] || fail "Waited in vain until: $*"
        $step
        sleep 0.2
    done
}

# The height of the black bar above the game, which a window taller than the game's shape has.
bar=0

# click X Y [X Y ...]: in one burst, so that the screen does not change between them.
click() {
    local commands=()
    while [ $# -gt 0 ]; do
        commands+=(mousemove "$1" $(($2 + bar)) mousedown 1 mouseup 1)
        shift 2
    done
    xdotool "${commands[@]}"
}

start() {
    : >"$log"
    JAVA_TOOL_OPTIONS=-Xcheck:jni "$launcher" --size 960x640 --data "$data" "$@" >>"$log" 2>&1 &
    game=$!
    repeat true logged jni:removeAvatars
    window=$(xdotool search --name Vellamora)
}

expect_clean_exit() {
    local code=0
    wait "$game" || code=$?
    game=
    [ $code -eq 0 ] || fail "The exit code was $code"
    ! grep -E 'WARNING|threw|Lua error|^missing ' "$log" || fail "The log has complaints"
}

# Pixels from the top-left corner. The first two hit nothing in the bare lobby.
close_button="777 130"
message_ok="347 390"
more_coins="282 30"
first_price="727 248"
first_machine="210 330"
spin_button="875 575"

buy_coins() {
    click $close_button $more_coins
    sleep 1.5
    click $more_coins $first_price
    sleep 1.5
}

open_machine() { click $message_ok $close_button $first_machine; }
spin() { click $spin_button; }
press_escape() { xdotool windowfocus "$window" key Escape 2>/dev/null || true; }

# A new player signs in, makes the window taller, minimises the lobby, comes back, buys coins, spins and closes the game.
start
repeat true logged "api return:GetRankKing"
xdotool windowsize --sync "$window" 960 800
bar=80
xdotool windowunmap --sync "$window" windowmap --sync "$window"
repeat buy_coins logged jni:buyItem
repeat true paid
repeat open_machine logged "event SLOTS_ALADIN_PLAY"
repeat spin logged "event SLOTS_ALADIN_SPIN"
kill -TERM "$game"
expect_clean_exit

# With a server that cannot be reached the sign-in screen stays, and there the back key ends the game.
bar=0
cp "$data/server/vellamora.conf" "$data"
start --server https://127.0.0.1:1
repeat press_escape ended
expect_clean_exit
