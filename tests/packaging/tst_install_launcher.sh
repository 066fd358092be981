#!/usr/bin/env bash
# The installed program and its launcher, from a real `cmake --install` of the build tree:
# - the installed programs are stripped, and torkan.files names exactly what the install put into
#   <prefix>/lib/torkan;
# - a system-wide install (a prefix that root owns): a user's steel list survives root's run
#   byte for byte, root's run writes nothing into the install, the user's folder holds a copy of
#   the executable and links to the shipped files only, a file of the user's own is never replaced,
#   and links that earlier launchers made to files the install does not ship are taken away;
# - an install into a prefix of the user's own runs in place and leaves ~/.local/share alone.
# The users are real: a second user is made (root only; skipped elsewhere).
# Usage: tst_install_launcher.sh <build tree>
set -euo pipefail
build=$1
source "$(dirname "$0")/common.sh"

make_second_user

step "cmake --install into a prefix that root owns"
prefix="$scratch/system"
cmake --install "$build" --prefix "$prefix" >"$scratch/install.log"
installed="$prefix/lib/torkan"
for program in torkan torkan-help; do
    stripped "$installed/$program"
    echo "   $program: $(stat -c %s "$installed/$program") bytes"
done
expected="torkan torkan-help Nar_Tab1.txt Nar_Tab2.txt Kon_Tab1.txt Kon_Tab2.txt torkan.files"
[[ -e "$build/bin/Torkan.chm" ]] && expected+=" Torkan.chm"
[[ $(LC_ALL=C sort "$installed/torkan.files" | tr '\n' ' ') == "$(tr ' ' '\n' <<<"$expected" | LC_ALL=C sort | tr '\n' ' ')" ]] ||
    fail "torkan.files does not name what was installed: $(tr '\n' ' ' <"$installed/torkan.files")"
[[ $(cd "$installed" && ls -A | LC_ALL=C sort) == "$(LC_ALL=C sort "$installed/torkan.files")" ]] ||
    fail "the installed folder holds other files than torkan.files names: $(ls -A "$installed" | tr '\n' ' ')"
launcher=$(desktop_command "$prefix/share/applications/torkan.desktop" "$prefix/bin")
cmp "$launcher" "$(dirname "$0")/../../packaging/torkan.sh" || fail "the desktop entry starts $launcher, not the launcher"
before=$(picture "$prefix")

step "without HOME the launcher says so in its own words"
status=0
message=$("${as_root[@]}" "$launcher" 2>&1) || status=$?
[[ $status -eq 1 && $message == "torkan: не задана домашняя папка (переменная HOME), и папку для своих файлов программе взять негде" ]] ||
    fail "without HOME the launcher ended with $status and said: $message"

user_folder="$second_home/.local/share/torkan"
step "1. the user starts the program; the user's standard pinion list holds \"45\" and \"20Х\""
run_until_made "$user_folder" "$LISTS" "${second_user_command[@]}" "$launcher"
list="$user_folder/cbSteelNameShestStand.txt"
[[ -f "$list" && ! -L "$list" ]] || fail "the program did not make its list in the user's folder"
printf '45\r\n20\325\r\n' >"$scratch/user-list" # code page 1251: Х is 0xD5
as_second_user cp "$scratch/user-list" "$list"
[[ $(picture "$prefix") == "$before" ]] || fail "the user's run changed the installed folder"

step "2. root starts the program once"
root_folder="$scratch/root-home/.local/share/torkan"
run_until_made "$root_folder" "$LISTS" "${as_root[@]}" HOME="$scratch/root-home" "$launcher"
[[ $(picture "$prefix") == "$before" ]] ||
    fail "root's run changed the installed folder: $(diff <(echo "$before") <(picture "$prefix") | head -5)"

step "3. the user starts the program again"
# A list the user does not care for is taken away, so that its new making shows that the program
# has read the others.
rm "$user_folder/cbSteelNameKolesaObch.txt"
# A table of the user's own beside the program, under a name that the install ships.
printf 'own table\r\n' >"$scratch/own-table"
as_second_user rm "$user_folder/Nar_Tab1.txt"
as_second_user cp "$scratch/own-table" "$user_folder/Nar_Tab1.txt"
run_until_made "$user_folder" cbSteelNameKolesaObch.txt "${second_user_command[@]}" "$launcher"
[[ -f "$list" && ! -L "$list" ]] || fail "the user's list is no longer a file of the user's: $(ls -l "$list")"
cmp "$scratch/user-list" "$list" || fail "the user's list changed: $(od -c "$list" | head -3)"
cmp "$scratch/own-table" "$user_folder/Nar_Tab1.txt" || fail "the user's own Nar_Tab1.txt was replaced"
[[ $(picture "$prefix") == "$before" ]] || fail "the user's second run changed the installed folder"
cmp "$installed/torkan" "$user_folder/torkan" || fail "the user's folder holds no copy of the program"
[[ ! -L "$user_folder/torkan" ]] || fail "the program in the user's folder is a link"
while read -r name; do
    [[ $name == torkan || $name == torkan.files || $name == Nar_Tab1.txt ]] && continue
    [[ $(readlink "$user_folder/$name") == "$installed/$name" ]] || fail "no link to $name in the user's folder"
done <"$installed/torkan.files"
links=$(find "$user_folder" -type l | wc -l)
[[ $links -eq $(($(wc -l <"$installed/torkan.files") - 3)) ]] ||
    fail "the user's folder holds other links than to the shipped files: $(find "$user_folder" -type l)"
for name in $LISTS; do
    [[ -f "$root_folder/$name" && -O "$root_folder/$name" ]] || fail "root's list $name is not in root's own folder"
done

step "the user's own link stays; links into the install are put right, stale ones taken away"
printf 'my table\r\n' >"$scratch/mytab2.txt"
as_second_user cp "$scratch/mytab2.txt" "$second_home/mytab2.txt"
as_second_user ln -sfn "$second_home/mytab2.txt" "$user_folder/Nar_Tab2.txt"
# A name the install does not ship, though a shipped name ends in it.
as_second_user ln -sfn "$installed/Tab1.txt" "$user_folder/Tab1.txt"
as_second_user ln -sfn "$installed/Nar_Tab2.txt" "$user_folder/Kon_Tab2.txt"
rm "$user_folder/cbSteelNameKolesaObch.txt"
run_until_made "$user_folder" cbSteelNameKolesaObch.txt "${second_user_command[@]}" "$launcher"
[[ $(readlink "$user_folder/Nar_Tab2.txt") == "$second_home/mytab2.txt" ]] ||
    fail "the user's own link was replaced: $(ls -l "$user_folder/Nar_Tab2.txt")"
cmp "$scratch/mytab2.txt" "$second_home/mytab2.txt" || fail "the file the user's link points to changed"
[[ ! -e "$user_folder/Tab1.txt" && ! -L "$user_folder/Tab1.txt" ]] || fail "the stale link Tab1.txt is still there"
[[ $(readlink "$user_folder/Kon_Tab2.txt") == "$installed/Kon_Tab2.txt" ]] ||
    fail "a link into the install under the wrong file was not put right: $(ls -l "$user_folder/Kon_Tab2.txt")"

step "an earlier launcher's link to a list in the installed folder is taken away"
# The state an earlier launcher left behind: root's list in the installed folder, and the user's
# list replaced by a link to it.
printf 'root\r\n' >"$installed/cbSteelNameKolesaStand.txt"
ln -sfn "$installed/cbSteelNameKolesaStand.txt" "$user_folder/cbSteelNameKolesaStand.txt"
rm "$user_folder/cbSteelNameKolesaObch.txt"
run_until_made "$user_folder" cbSteelNameKolesaObch.txt "${second_user_command[@]}" "$launcher"
[[ -f "$user_folder/cbSteelNameKolesaStand.txt" && ! -L "$user_folder/cbSteelNameKolesaStand.txt" ]] ||
    fail "the link to root's list is still there: $(ls -l "$user_folder/cbSteelNameKolesaStand.txt")"
[[ $(cat "$installed/cbSteelNameKolesaStand.txt") == $'root\r' ]] || fail "root's list in the installed folder changed"
rm "$installed/cbSteelNameKolesaStand.txt"
cmp "$scratch/user-list" "$list" || fail "the user's list changed"

step "an install into a prefix of the user's own runs in place"
own_prefix="$scratch/own"
cmake --install "$build" --prefix "$own_prefix" >"$scratch/install-own.log"
chown -R "$second_uid:$second_gid" "$own_prefix"
rm -rf "$second_home/.local"
run_until_made "$own_prefix/lib/torkan" "$LISTS" "${second_user_command[@]}" "$own_prefix/bin/torkan"
[[ ! -e "$second_home/.local/share/torkan" ]] || fail "the run in place made $second_home/.local/share/torkan"
for name in $LISTS; do
    [[ $(stat -c %u "$own_prefix/lib/torkan/$name") == "$second_uid" ]] || fail "$name is not the user's"
done

echo "PASS"
