# Sourced by the scripts that play in a real window: starting the game, clicking where its layout puts a button at the
# window's size, looking at the screen, and repeating each step until it has worked, since time is real there.
#
# The caller sets launcher, data, log and size (WxH) before `start`, and gets game and window. Screenshots need the X
# server's framebuffer in $frames (xvfb-run's -fbdir).

game=
unset SDL_VIDEODRIVER SDL_AUDIODRIVER WAYLAND_DISPLAY

fail() {
    echo "$1"
    [ -z "${shots:-}" ] || { screenshot "$shots/failed.png" && cp "$log" "$shots/failed.log"; }
    tail -n 40 "$log"
    exit 1
}

logged() { grep -qs -- "$1" "$log"; }
times_logged() { grep -cs -- "$1" "$log" || true; }
ended() { ! kill -0 "$game" 2>/dev/null; }

# repeat STEP CONDITION...: makes the step until the condition holds, for at most $patience seconds.
patience=${PATIENCE:-120}
repeat() {
    local step=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        ! ended || "$@" || fail "The game ended before: $*"
        [ $SECONDS -lt $deadline ] || fail "Waited in vain until: $*"
        $step
        sleep 0.2
    done
}

start() {
    : >"$log"
    JAVA_TOOL_OPTIONS=-Xcheck:jni "$launcher" --size "$size" --data "$data" "$@" >>"$log" 2>&1 &
    game=$!
    repeat true logged jni:removeAvatars
    window=$(xdotool search --sync --name Vellamora | head -n 1)
}

expect_clean_exit() {
    local code=0
    wait "$game" || code=$?
    game=
    [ $code -eq 0 ] || fail "The exit code was $code"
    ! grep -E 'WARNING|threw|Lua error|^missing ' "$log" || fail "The log has complaints"
}

press_escape() { xdotool windowfocus "$window" key Escape 2>/dev/null || true; }

# The game lays out a 960x640 screen. A window wider than 3:2 widens that design area to its own shape, and whatever
# does not have the shape of the design area gets black bars. Buttons keep to the left edge (l), the middle (c) or the
# right edge (r) of a widened area, or spread (s) over it between margins of 80.
#
# pixel [lcrs]:X,Y: where the point (X, Y) of the 960x640 layout, counted from the top-left corner, lies in the window.
pixel() {
    local anchor=${1%%:*} point=${1#*:} width height
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    awk -v anchor="$anchor" -v x="${point%,*}" -v y="${point#*,}" -v first="$size" -v w="$WIDTH" -v h="$HEIGHT" '
        function round(v) { return int(v + 0.5) }
        BEGIN {
            split(first, started, "x")
            designWidth = 960 * started[2] < 640 * started[1] ? 640 * started[1] / started[2] : 960
            scale = w / designWidth < h / 640 ? w / designWidth : h / 640
            shownWidth = round(designWidth * scale)
            shownHeight = round(640 * scale)
            if (anchor == "s")
                x = 80 + (x - 80) * (designWidth - 160) / 800
            else
                x += (anchor == "c" ? 0.5 : anchor == "r" ? 1 : 0) * (designWidth - 960)
            printf "%d %d\n", int((w - shownWidth) / 2) + x * shownWidth / designWidth,
                int((h - shownHeight) / 2) + y * shownHeight / 640
        }'
}

# click POINT...: in one burst, so that the screen does not change between them.
click() {
    local commands=() at
    for point; do
        at=$(pixel "$point")
        commands+=(mousemove ${at% *} ${at#* } mousedown 1 mouseup 1)
    done
    xdotool "${commands[@]}"
}

# opens POINT...: clicks, then waits until the window has changed and holds still again, for at most 20 s. A dialog
# grows in and takes no click until it stands, which on a slow build on a busy machine is well past a second.
opens() {
    local before=$data/opens-before.ppm after=$data/opens-after.ppm changed= wait d
    frame "$before"
    click "$@"
    for wait in $(seq 40); do
        sleep 0.5
        frame "$after"
        d=$(difference "$after" "$before")
        [ -z "$changed" ] || [ "$d" -ge 3 ] || return 0
        [ "$d" -lt 10 ] || changed=1
        mv "$after" "$before"
    done
}

# frame FILE: what the window shows now, as a portable pixmap. The window fills the X screen, at its top-left corner.
frame() { xwdtopnm "$frames/Xvfb_screen0" 2>/dev/null >"$1"; }

# difference A B: how far two frames lie apart, as the mean difference of their samples (0 to 255).
difference() { pamarith -difference "$1" "$2" | pamsumm -mean -brief | cut -d. -f1; }

# part FRAME POINT POINT: the rectangle between two points of the layout, cut out of a frame.
part() {
    local from to
    from=$(pixel "$2")
    to=$(pixel "$3")
    pamcut -left ${from% *} -top ${from#* } -right ${to% *} -bottom ${to#* } "$1"
}

# screenshot FILE: the window, as a PNG.
screenshot() { xwdtopnm "$frames/Xvfb_screen0" 2>/dev/null | pnmtopng >"$1"; }
