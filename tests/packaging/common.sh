# What the install tests share: a scratch folder, a second user, starting the installed program
# until it has made its steel grade lists, and a picture of a folder to compare before and after.
# Sourced by the test scripts; they run under `set -euo pipefail`.

TESTS_SKIP=77
LISTS="cbSteelNameShestStand.txt cbSteelNameKolesaStand.txt cbSteelNameShestObch.txt cbSteelNameKolesaObch.txt"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
skip() {
    echo "SKIP: $*"
    exit "$TESTS_SKIP"
}
step() {
    echo "-- $*"
}

# Scratch folder that every user can pass through (the second user runs programs inside it).
scratch=$(mktemp -d /tmp/torkan-install-test.XXXXXX)
chmod 755 "$scratch"
# The programs' own temporary folders (the program keeps one while it runs, and a program the test
# stops leaves it) go here, so that they go with the scratch folder, whoever made them.
mkdir -m 1777 "$scratch/tmp"
second_user=""
running=()
cleanup() {
    local pid
    for pid in "${running[@]}"; do kill "$pid" 2>/dev/null || true; done
    if [[ -n "$second_user" ]]; then userdel "$second_user" || echo "could not remove the user $second_user" >&2; fi
    rm -rf "$scratch"
}
trap cleanup EXIT
# A test that ctest stops at its timeout cleans up too: the signal becomes an exit, which runs the trap.
trap 'exit 143' TERM
trap 'exit 130' INT
trap 'exit 129' HUP

# Makes a second user with a home in the scratch folder; sets second_user, second_uid, second_gid,
# second_home. Skips the test where no user can be made.
make_second_user() {
    [[ $(id -u) -eq 0 ]] || skip "a second user can only be made as root"
    command -v useradd >/dev/null && command -v setpriv >/dev/null || skip "useradd or setpriv is missing"
    local name="tkt$$" tries
    second_home="$scratch/home-$name"
    # Another process may hold the password file's lock for a moment.
    for tries in 1 2 3 4 5 6 7 8 9 10; do
        if useradd --no-create-home --home-dir "$second_home" --shell /bin/sh --user-group "$name" 2>"$scratch/useradd.err"; then
            second_user=$name
            break
        fi
        getent passwd "$name" >/dev/null && fail "a user named $name exists already"
        sleep 0.5
    done
    [[ -n "$second_user" ]] || skip "useradd failed: $(cat "$scratch/useradd.err")"
    second_uid=$(id -u "$name")
    second_gid=$(id -g "$name")
    mkdir -p "$second_home"
    chown "$second_uid:$second_gid" "$second_home"
    second_user_command=(setpriv --reuid="$second_uid" --regid="$second_gid" --init-groups
        env -i HOME="$second_home" USER="$name" LOGNAME="$name" PATH=/usr/bin:/bin LANG=C.UTF-8
        QT_QPA_PLATFORM=offscreen TMPDIR="$scratch/tmp")
}

# The second user's and root's clean environments: "${second_user_command[@]}" COMMAND... and
# "${as_root[@]}" HOME=<folder> COMMAND... They are commands, not shell functions, so that the
# process that run_until_made starts becomes the program itself (setpriv, env and the launcher
# each replace themselves by the next). as_second_user runs a short command in the foreground.
as_second_user() {
    "${second_user_command[@]}" "$@"
}
second_user_command=()
as_root=(env -i USER=root LOGNAME=root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen
    TMPDIR="$scratch/tmp")

# run_until_made FOLDER FILES COMMAND...: starts the program by COMMAND (an executable, which
# must end up as the program's process) and stops it once every file of FILES (blank-separated
# names) lies in FOLDER: the program makes its steel grade lists while it starts. Fails when the
# program ends first or has not made them within 60 seconds.
run_until_made() {
    local folder=$1 files=$2 log pid waited=0 name all
    shift 2
    log="$scratch/run.$RANDOM.log"
    "$@" >"$log" 2>&1 &
    pid=$!
    running+=("$pid")
    while :; do
        all=1
        for name in $files; do [[ -e "$folder/$name" ]] || all=0; done
        [[ $all -eq 1 ]] && break
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || true
            cat "$log" >&2
            fail "the program ended before it made $files in $folder"
        fi
        ((waited += 1))
        if ((waited > 600)); then
            kill "$pid" 2>/dev/null || true
            cat "$log" >&2
            fail "the program did not make $files in $folder within 60 s"
        fi
        sleep 0.1
    done
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    running=()
}

# picture FOLDER: every entry below FOLDER with its type, mode, owner, size, link target and
# checksum; two pictures are equal when nothing there was added, removed or changed.
picture() {
    local folder=$1
    (
        cd "$folder"
        find . -printf '%p %y %m %U:%G %s %l\n' | LC_ALL=C sort
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 -r sha256sum
    )
}

# desktop_command DESKTOP_FILE BIN_FOLDER: the program that the desktop entry's Exec= starts, as a
# path in BIN_FOLDER; fails unless it names one command without arguments that lies there as an
# executable.
desktop_command() {
    local exec_line command
    exec_line=$(sed -n 's/^Exec=//p' "$1")
    [[ $(wc -l <<<"$exec_line") -eq 1 && -n $exec_line ]] || fail "$1 has no single Exec= line"
    command=${exec_line%% *}
    [[ $command == */* ]] || command="$2/$command"
    [[ -f $command && -x $command ]] || fail "the desktop entry starts \"$exec_line\", which is not an installed program"
    echo "$command"
}

# stripped FILE: fails unless FILE is an ELF file without symbols and debugging sections.
stripped() {
    local sections
    sections=$(readelf -S --wide "$1") || fail "$1 is not an ELF file"
    if grep -Eq '\.symtab|\.debug_' <<<"$sections"; then
        fail "$1 is not stripped: $(grep -Eo '\.symtab|\.debug_[a-z_]+' <<<"$sections" | tr '\n' ' ')"
    fi
}
