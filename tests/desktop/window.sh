#!/usr/bin/env bash
# window.sh BUILD: plays in a real window with real mouse and key events, the real Java part with every JNI call
# checked, and whatever sound device there is or is not. Time is real here, so each step repeats until it has worked.
set -euo pipefail
if [ -z "${IN_XVFB:-}" ]; then
    frames=$(mktemp -d)
    status=0
    IN_XVFB=1 FRAMES=$frames xvfb-run --auto-servernum --server-args "-screen 0 960x640x24 -fbdir $frames" "$0" "$@" ||
        status=$?
    rm -rf "$frames"
    exit $status
fi

launcher=$1/bin/vellamora
data=$(mktemp -d)
log=$data/log
size=960x640
frames=$FRAMES
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$data"' EXIT
source "$(dirname "$0")/realwindow.sh"

paid() { grep -qs is_pay_user "$data/preferences.xml"; }

# Points of the layout. The first two hit nothing in the bare lobby.
close_button=c:777,130
message_ok=c:347,390
more_coins=c:282,30
first_price=c:727,248
first_machine=s:210,330
spin_button=c:875,575

buy_coins() {
    opens $close_button $more_coins
    click $more_coins $first_price
    sleep 1.5
}

open_machine() { click $message_ok $close_button $first_machine; }
spin() { click $spin_button; }

# A new player signs in, makes the window taller, minimises the lobby, comes back, buys coins, spins and closes the game.
start
repeat true logged "api return:GetRankKing"
xdotool windowsize --sync "$window" 960 800
xdotool windowunmap --sync "$window" windowmap --sync "$window"
repeat buy_coins logged jni:buyItem
repeat true paid
repeat open_machine logged "event SLOTS_ALADIN_PLAY"
repeat spin logged "event SLOTS_ALADIN_SPIN"
kill -TERM "$game"
expect_clean_exit

# With a server that cannot be reached the sign-in screen stays, and there the back key ends the game.
cp "$data/server/vellamora.conf" "$data"
start --server https://127.0.0.1:1
repeat press_escape ended
expect_clean_exit
