#!/usr/bin/env bash
# tour.sh BUILD [--lobby] [WxH...]: a new player, in a real window of each size (by default the four the game is looked
# at in), opens every lobby dialog and plays every game, reached from the lobby by mouse clicks as a player reaches
# them; with --lobby only the dialogs and a purchase. It prints a line naming each step with its time, and leaves a
# screenshot of each stop in BUILD/screens/window/WxH/.
set -euo pipefail

if [ -z "${IN_XVFB:-}" ]; then
    build=$(cd "$1" && pwd)
    shift
    export TOUR_LOBBY_ONLY=
    [ "${1:-}" != --lobby ] || { TOUR_LOBBY_ONLY=1 && shift; }
    [ $# -gt 0 ] || set -- 960x640 1280x720 1024x768 2400x1080
    for size; do
        frames=$(mktemp -d)
        IN_XVFB=$size FRAMES=$frames xvfb-run --auto-servernum \
            --server-args "-screen 0 ${size}x24 -fbdir $frames" "$0" "$build" || { rm -rf "$frames"; exit 1; }
        rm -rf "$frames"
    done
    exit 0
fi

launcher=$1/bin/vellamora
size=$IN_XVFB
frames=$FRAMES
data=$(mktemp -d)
log=$data/log
shots=$1/screens/window/$size
trap '[ -z "$game" ] || kill -KILL "$game"; rm -rf "$data"' EXIT
source "$(dirname "$0")/realwindow.sh"
rm -rf "$shots"
mkdir -p "$shots"

began=$SECONDS
stops=0
# stop NAME: says that the step has worked, and keeps a picture of the window.
stop() {
    stops=$((stops + 1))
    printf '%s %4ds  %s\n' "$size" $((SECONDS - began)) "$1"
    screenshot "$(printf '%s/%02d-%s.png' "$shots" $stops "$1")"
}

# ---- Knowing what the window shows ---------------------------------------------------------------------------------

now=$data/now.ppm
# The lobby's page as it was when nothing lay over it, one picture per page, and the halls of the rooms.
reference() { echo "$data/$1.ppm"; }

# looks_like PICTURE: the window shows that picture but for the odd sparkle.
looks_like() {
    frame "$now"
    local d
    d=$(difference "$now" "$(reference "$1")")
    [ -z "${TOUR_DEBUG:-}" ] || echo "looks_like $1: $d" >&2
    [ "$d" -lt 6 ]
}
# differs_from PICTURE: something has come over it, or it has gone.
differs_from() {
    frame "$now"
    [ "$(difference "$now" "$(reference "$1")")" -ge 10 ]
}
# settled NAME: waits a while for the window to hold still, and keeps that as the picture NAME.
settled() {
    local before=$data/before.ppm wait
    frame "$before"
    for wait in 1 2 3 4 5 6 7 8; do
        sleep 1
        frame "$now"
        [ "$(difference "$now" "$before")" -ge 3 ] || break
        cp "$now" "$before"
    done
    cp "$now" "$(reference "$1")"
}

# shows PICTURE POINT POINT: the window shows the part of the picture between the two points, where the corner of the
# lobby's coins or the lobby button of a hall tells one screen from another whatever lies over the middle.
shows() {
    frame "$now"
    [ "$(difference <(part "$now" "$2" "$3") <(part "$(reference "$1")" "$2" "$3"))" -lt 12 ]
}
in_lobby() { shows page1 c:10,5 c:50,38; }
left_lobby() { ! in_lobby; }
in_hall() { shows "$1" l:40,20 l:125,52; }
# A room's chat and emoji buttons stay lit while it spins, and a race or a battle has none.
in_room() { shows "$name" l:10,8 l:150,58; }
# The spin button is lit again, as when the game was entered: the spin before has been played out, and nothing lies
# over the game.
spin_lit() { shows game c:805,545 c:945,600; }
room_spin_lit() { shows "$name" c:805,548 c:945,622; }

# grown PATTERN COUNT: the log has more lines with PATTERN than COUNT.
grown() { [ "$(times_logged "$1")" -gt "$2" ]; }

# ---- Where things are in the layout --------------------------------------------------------------------------------

message_ok=c:480,383
dialog_close=c:777,128 # every lobby dialog's, and the download question's
offer_close=c:891,62   # the special offer's
more_coins=c:282,30
more_gems=c:783,32
messages=c:848,30
settings=c:920,30
personal=c:80,590
friends=c:370,590
invite_friends=c:249,429
rewards=c:585,590
big_bonus=c:800,105
collect=c:800,590
first_price=c:727,248
next_page=r:920,317
tiles=(s:213,475 s:480,475 s:747,475)
download_ok=c:473,454
rooms=c:385,105
bingo=c:570,105
hall_lobby=l:82,36
hall_tiles=(c:171,533 c:473,533 c:772,533)
stakes_ok=c:475,459
spin=c:875,575
machine_lobby=r:917,20
level_ok=c:480,568
free_start="c:480,391 c:480,469" # where the machines put it
gravestones="c:200,220 c:340,220 c:480,220 c:620,220 c:760,220 c:200,380 c:340,380 c:480,380 c:620,380 c:760,380"
room_spin=c:875,585
room_lobby=r:908,30
race_ok=c:480,480
four_cards=c:603,500
bingo_home=c:934,48
bingo_leave=c:351,449

# ---- The lobby -----------------------------------------------------------------------------------------------------

page=1
# Closes what has come over the lobby: the special offer, the big event, a message. Each button is clicked only while
# something lies over the lobby, since in the bare lobby it would start a game.
clear_lobby() {
    local round closer
    in_lobby || return 0
    for round in 1 2 3 4; do
        for closer in $offer_close $message_ok $dialog_close; do
            ! looks_like "page$page" || return 0
            [ $round$closer != 1$offer_close ] || stop "popup"
            click $closer
            sleep 1
        done
    done
}

# dialog NAME OPENER [FURTHER]: opens a lobby dialog, and a dialog of its own where FURTHER is given, and closes them.
dialog() {
    local name=$1 opener=$2 further=${3:-}
    clear_lobby
    open() { clear_lobby && click "$opener" && sleep 2.5; }
    repeat open differs_from "page$page"
    sleep 0.5
    stop "$name"
    cp "$now" "$(reference "$name")"
    if [ -n "$further" ]; then
        repeat "click $further" differs_from "$name"
        sleep 1
        stop "$name-more"
        close() { click $dialog_close && sleep 1; }
        repeat close looks_like "$name"
    fi
    close() { click $dialog_close && sleep 1; }
    repeat close looks_like "page$page"
}

sign_in() {
    start
    repeat true logged "api return:GetRankKing"
    # A new player is welcomed by a message of the server's.
    sleep 3
    settled welcome
    stop "welcome"
    close() { click $dialog_close && sleep 1.5; }
    repeat close differs_from welcome
    settled page1
    stop "lobby"
    # The server's next alert, half a minute on, is the big event. Waiting for it keeps it from coming over another
    # dialog.
    repeat true differs_from page1
    sleep 1
    stop "big-event"
    repeat close looks_like page1
}

lobby_dialogs() {
    dialog shop $more_coins
    dialog gem-shop $more_gems
    dialog messages $messages
    dialog settings $settings
    dialog personal $personal
    dialog friends $friends $invite_friends
    dialog rewards $rewards
    dialog invite-bonus $big_bonus
    clear_lobby
    click $collect
    sleep 2
    stop "collect-bonus"
}

buy_coins() {
    local wait
    clear_lobby
    click $more_coins
    # The store grows in, and takes no click until it stands: on a busy machine that is well past a second. Its first
    # price is clicked once it shows as it did when the store was first opened.
    for wait in $(seq 20); do
        ! shows shop c:665,229 c:789,267 || break
        sleep 0.5
    done
    click $first_price
    sleep 1.5
}

# ---- The games -----------------------------------------------------------------------------------------------------

# back_to_lobby STEP: makes the step until the lobby has come back, and clears it.
back_to_lobby() {
    local lobbies
    lobbies=$(times_logged "api return:GetRankKing")
    repeat "$1" grown "api return:GetRankKing" "$lobbies"
    # The special offer may come in on arrival: it has to be there before the lobby is cleared.
    sleep 1.5
    settled arrival
    clear_lobby
    stop "lobby"
}

turn_to_page() {
    while [ $page -lt "$1" ]; do
        turn() { clear_lobby && click $next_page && sleep 1.5; }
        repeat turn differs_from "page$page"
        page=$((page + 1))
        [ -f "$(reference "page$page")" ] || settled "page$page"
    done
}

# machine ID NAME PLAYED SPUN [DISMISS]: starts machine ID from its tile, downloading its pack where it is missing, spins
# it three times, each counted where the log says SPUN, and goes back to the lobby. DISMISS are further buttons that
# the machine's own popups want pressed.
machine() {
    local id=$1 name=$2 played=$3 spun=$4 dismiss=${5:-} count
    # A series of free spins, with its popups, plays for minutes before the next spin or the way out.
    local patience=$((3 * patience))
    turn_to_page $(((id - 1) / 3 + 1))
    count=$(times_logged "$played")
    asked=
    enter() {
        in_lobby || return 0
        if looks_like "page$page"; then
            click "${tiles[(id - 1) % 3]}"
            asked=
            sleep 2.5
        elif [ -z "$asked" ]; then
            # Whether to download the pack, or a dialog that came by itself.
            stop "$name-download"
            click $download_ok
            asked=1
            sleep 3
        else
            clear_lobby
            asked=
        fi
    }
    repeat enter grown "$played" "$count"
    frame "$(reference game)"
    sleep 3
    settled game
    stop "$name"
    # The OK of a level reached, which at other times lies on the bet's label, and the start of free spins won, which
    # lies on the reels.
    spin_until_played "$free_start $level_ok $dismiss" "$spun"
    back_to_lobby "click $machine_lobby"
}

# spin_until_played DISMISS SPUN: three times over, presses the spin button until the log says SPUN, and then the
# popups' buttons until the spin button is lit again and the window holds still.
spin_until_played() {
    local dismiss=$1 spun=$2 count round
    for round in 1 2 3; do
        count=$(times_logged "$spun")
        repeat "click $dismiss $spin" grown "$spun" "$count"
        repeat "click $dismiss" spin_lit
        # A machine may light it while it still slides from free spins back to its reels.
        settled spun
        stop "$name-spin$round"
    done
}

# room HALL_TILE NAME [DISMISS]: from the slot rooms' hall, with the least stakes. A spin may open a race or a battle:
# it is watched to its end, and DISMISS closes what its end leaves on the screen.
room() {
    local tile=$1 name=$2 dismiss=${3:-} count
    count=$(times_logged "api return:quickjoin")
    enter() { click "$tile" && sleep 2 && click $stakes_ok && sleep 2 && click $download_ok && sleep 1; }
    repeat enter grown "api return:quickjoin" "$count"
    sleep 1
    settled "$name"
    stop "$name"
    room_spin "$name-spin"
    room_spin "$name-spin-again"
    # Neither the room nor the hall twice running is a round, not the cross-fade out of the room: there a click on the
    # round's OK would open another room in the hall.
    local patience=$((3 * patience)) away=0
    leave() {
        if in_room; then
            click $room_lobby
            away=0
        elif ! in_hall rooms-hall; then
            away=$((away + 1))
            [ $away -ne 2 ] || stop "$name-round"
            [ $away -lt 2 ] || [ -z "$dismiss" ] || click $dismiss
        fi
        sleep 1
    }
    repeat leave in_hall rooms-hall
    sleep 1
    stop "rooms-hall"
}

# room_spin STOP: where the room still stands, spins until the server has answered, and waits for the reels to stop or
# a round to take the player away.
room_spin() {
    local count
    in_room || return 0
    count=$(times_logged "api return:spin$")
    spin_room() { ! in_room || click $room_spin; }
    spun_or_away() { grown "api return:spin$" "$count" || ! in_room; }
    repeat spin_room spun_or_away
    repeat true room_played_or_away
    stop "$1"
}
room_played_or_away() { ! in_room || room_spin_lit; }

slot_rooms() {
    go() { ! in_lobby || { clear_lobby && click $rooms && sleep 2; }; }
    repeat go left_lobby
    settled rooms-hall
    stop "rooms-hall"
    room "${hall_tiles[0]}" wheel-deal
    room "${hall_tiles[1]}" battle
    room "${hall_tiles[2]}" horse-race $race_ok
    back_to_lobby "click $hall_lobby"
}

# bingo_room HALL_TILE NAME: buys four cards, waits for balls to be called, and leaves.
bingo_room() {
    local tile=$1 name=$2 count
    count=$(times_logged "api return:roombaseinfo")
    repeat "click $tile" grown "api return:roombaseinfo" "$count"
    sleep 4
    stop "$name"
    count=$(times_logged "api return:submitselectcards")
    repeat "click $four_cards" grown "api return:submitselectcards" "$count"
    sleep 2
    stop "$name-cards"
    sleep 20
    stop "$name-round"
    leave() { click $bingo_home && sleep 1.5 && click $bingo_leave && sleep 2; }
    repeat leave in_hall bingo-hall
    stop "bingo-hall"
}

bingo_rooms() {
    go() { ! in_lobby || { clear_lobby && click $bingo && sleep 2; }; }
    repeat go left_lobby
    settled bingo-hall
    stop "bingo-hall"
    bingo_room "${hall_tiles[0]}" egypt-bingo
    bingo_room "${hall_tiles[1]}" pirate-bingo
    bingo_room "${hall_tiles[2]}" magic-bingo
    back_to_lobby "click $hall_lobby"
}

machines() {
    machine 1 aladdin "event SLOTS_ALADIN_PLAY" "event SLOTS_ALADIN_SPIN"
    machine 2 cowboy "event SLOTS_COW_PLAY" "event SLOTS_COW_SPIN"
    machine 3 black-knight "event SLOTS_KNIGHT_PLAY" "event SLOTS_KNIGHT_SPIN"
    machine 4 miner "event SLOTS_MINER_PLAY" "event SLOTS_MINER_SPIN"
    machine 5 eismeer "event SLOTS_ICEAGE_PLAY" "event SLOTS_ICEAGE_SPIN"
    machine 6 elf "event SLOTS_SPRITE_PLAY" "event SLOTS_SPRITE_SPIN"
    machine 7 arthur "event SLOTS_ARTHUR_PLAY" "event SLOTS_ARTHUR_SPIN"
    machine 8 viking "event SLOTS_VIKING_PLAY" "event SLOTS_VIKING_SPIN"
    machine 9 ufo "event SLOTS_UFO_PLAY" "event SLOTS_UFO_SPIN"
    machine 10 zombie "event SLOTS_ZOMBIE_PLAY" "event SLOTS_ZOMBIE_SPIN" "$gravestones"
    machine 11 red-hat "event SLOTS_REDHAT_PLAY" "event SLOTS_REDHAT_SPIN"
    machine 12 candy "event SLOTS_CANDY_PLAY" "event SLOTS_REDHAT_SPIN"
    machine 13 jurassic "event SLOTS_JURASSIC_PLAY" "event SLOTS_SPRITE_SPIN"
    # The circus machine reports no spin of its own: its server plays each one.
    machine 14 circus "event SLOTS_CIRCUS_PLAY" "api return:SpinAPI"
    machine 15 fruit "event SLOTS_FRUIT_PLAY" "event SLOTS_SPRITE_SPIN"
    machine 16 egypt "event SLOTS_EGYPT_PLAY" "event SLOTS_SPRITE_SPIN"
}

# ---- The tour ------------------------------------------------------------------------------------------------------

sign_in
lobby_dialogs
repeat buy_coins logged jni:buyItem
sleep 1
stop "purchase"
repeat "click $message_ok" in_lobby
clear_lobby
if [ -z "$TOUR_LOBBY_ONLY" ]; then
    slot_rooms
    bingo_rooms
    machines
fi
kill -TERM "$game"
expect_clean_exit
printf '%s %4ds  %d screenshots\n' "$size" $((SECONDS - began)) $stops

