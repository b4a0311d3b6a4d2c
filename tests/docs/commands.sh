#!/usr/bin/env bash
# commands.sh SOURCE BUILD: each command of the README and the settings page, run as it stands in a new home folder,
# does what the text says: a tool ends with exit status 0, a server serves, and the game reaches its lobby. The
# commands are the lines of indented blocks that begin with a program, up to the three spaces before their words.
# ./play stands for the launcher that it builds and opens, and the server's port for the free one that it takes when
# given none, so that runs side by side never meet. The tools' errors then end with exit status 1 and a message that
# says what to do.
set -uo pipefail
source=$1
build=$(cd "$2" && pwd)
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
unset XDG_DATA_HOME
failures=0
home=
server=

stop_server() {
    [ -z "$server" ] || { kill "$server" && wait "$server"; } 2>/dev/null
    server=
}
trap 'stop_server; [ -z "$home" ] || rm -rf "$home"' EXIT

fail() {
    echo "$1"
    failures=$((failures + 1))
}

# as_typed LINE: the command as this build runs it.
as_typed() {
    local command=${1//build\/release\//$build/}
    command=${command//.\/play/$build/bin/vellamora}
    echo "${command//8443/$port}"
}

# waits_for PATTERN FILE PID: until the file holds the pattern, while the process lives, for two minutes at most.
waits_for() {
    local second
    for second in $(seq 240); do
        grep -q "$1" "$2" && return 0
        kill -0 "$3" 2>/dev/null || return 1
        sleep 0.5
    done
    return 1
}

# serve COMMAND: starts a server and waits until it has written its players' settings. The pages start it in a
# terminal of its own: one started with & would race the next line for its settings.
serve() {
    [[ $1 != *'&' ]] || { fail "Started with &: $1"; return; }
    stop_server
    (cd "$home" && exec bash -c "exec $1") >"$home/server.log" 2>&1 &
    server=$!
    waits_for "Players' settings:" "$home/server.log" "$server" ||
        { fail "No server from: $1"$'\n'"$(cat "$home/server.log")"; return; }
    # Only a server that the page starts on its port stands for the page's later addresses.
    [[ $1 != *"--port 0"* ]] || port=$(sed -n 's|^Serving https://127\.0\.0\.1:\([0-9]*\)/$|\1|p' "$home/server.log")
}

# play COMMAND: the game has shown its lobby, which asks for the leaders as it opens, and is still running. It is then
# closed as a window is, and ends in order: a game killed leaves its Java part's socket in the temporary folder.
play() {
    (cd "$home" && exec bash -c "exec $1") >"$home/game.log" 2>&1 &
    local game=$! second
    waits_for "api return:GetRankKing" "$home/game.log" "$game" ||
        fail "No lobby from: $1"$'\n'"$(tail -5 "$home/game.log")"
    kill -TERM "$game" 2>/dev/null
    for second in $(seq 60); do
        kill -0 "$game" 2>/dev/null || break
        sleep 0.5
    done
    kill -KILL "$game" 2>/dev/null && fail "Still running half a minute after it was closed: $1"
    wait "$game" 2>/dev/null
}

run() {
    local output
    output=$(cd "$home" && bash -c "$1" 2>&1 </dev/null) || fail "Failed: $1"$'\n'"$output"
}

for page in README.md docs/settings.md; do
    home=$(mktemp -d)
    export HOME=$home
    port=0
    commands=0
    while IFS= read -r line; do
        commands=$((commands + 1))
        command=$(as_typed "$line")
        echo "$page: $line"
        case $line in
        ./check*) ;;
        *vellamora-server*) serve "$command" ;;
        ./play*) play "$command" ;;
        *) run "$command" ;;
        esac
    done < <(sed -n 's/^    \(\(build\/release\/bin\/\|\.\/\(play\|check\)\|mkdir\|cp\|echo\)[^ ]* .*\)$/\1/p' \
        "$source/$page" | sed 's/   .*//')
    [ "$commands" -gt 0 ] || fail "No commands in $page"
    stop_server
    rm -rf "$home"
done

home=$(mktemp -d)
# refused PATTERN COMMAND: the command ends with exit status 1 and says the pattern.
refused() {
    local output status
    output=$(cd "$home" && bash -c "$2" 2>&1 </dev/null)
    status=$?
    [[ $status -eq 1 && $output == *"$1"* ]] || fail "Expected status 1 and \"$1\" from: $2 ($status)"$'\n'"$output"
}
bin=$build/bin
spin='{"game":1,"bet":10,"columns":[["ZEUS"],["ZEUS"],["ZEUS"],["ZEUS"],["CROWN"]],"draws":[0]}'
refused "there is no game 99: \`slotsim list\` shows" "$bin/slotsim rtp --game 99"
refused "Circus, decides its spins on its server" "$bin/slotsim rtp --game Circus"
refused "Run with --help" "$bin/slotsim rtp"
refused "Run with --help" "$bin/slotsim"
refused "\`slotsim list --game 1\` shows its symbols" "echo '$spin' | $bin/slotsim eval"
refused "--benchmark_list_tests lists them" "$bin/bench --benchmark_filter=nothing"
refused "--help lists the options and the cases" "$bin/bench --nonsense"
refused "Run with --help" "$bin/artgen Nowhere"
refused "Run with --help" "$bin/vellamora-server --port 8443"
refused "--port: Value 99999 not in range" "$bin/vellamora-server --data casino --port 99999"
refused "--help lists the options" "$bin/vellamora --size 1280"
"$bin/bench" --help | grep -q -- "--benchmark_filter=play/aladdin" || fail "bench --help names no case to run"

exit "$failures"
