#!/usr/bin/env bash
# The Debian package, from a real `cpack -G DEB` of the build tree:
# - its files are exactly the install's (the programs stripped), with the copyright and the
#   compressed changelog in /usr/share/doc/torkan and the manual page in English and in Russian;
#   its control fields name the maintainer at a reserved domain, the libraries that are linked and
#   a description of more than one line; lintian finds no error in it;
# - installed with dpkg (into a root folder of the test's own, with its own package database, so
#   the machine's packages are left alone), then run by root and by a second user: afterwards
#   `dpkg -V torkan` is clean and the installed folder holds exactly what the package put there.
# Two parts, two ctest tests, so that one that cannot run does not hide the other's result:
# "make" makes the package and checks it (any user) and leaves it in the build tree; "install"
# installs and runs that package, which needs root, and is skipped elsewhere.
# Usage: tst_install_package.sh <build tree> make|install
set -euo pipefail
build=$1
part=${2:-make}
source "$(dirname "$0")/common.sh"

command -v dpkg-deb >/dev/null || skip "dpkg-deb is missing"
made="$build/tests/packaging/made-package"

expected="./usr/bin/torkan
./usr/lib/torkan/Kon_Tab1.txt
./usr/lib/torkan/Kon_Tab2.txt
./usr/lib/torkan/Nar_Tab1.txt
./usr/lib/torkan/Nar_Tab2.txt
./usr/lib/torkan/torkan
./usr/lib/torkan/torkan-help
./usr/lib/torkan/torkan.files
./usr/share/applications/torkan.desktop
./usr/share/doc/torkan/changelog.Debian.gz
./usr/share/doc/torkan/copyright
./usr/share/icons/hicolor/scalable/apps/torkan.svg
./usr/share/man/man1/torkan.1.gz
./usr/share/man/ru/man1/torkan.1.gz"
[[ -e "$build/bin/Torkan.chm" ]] && expected+=$'\n./usr/lib/torkan/Torkan.chm'
expected=$(LC_ALL=C sort <<<"$expected")

if [[ $part == make ]]; then
command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps is missing: install dpkg-dev (scripts/deps --test does)"
rm -rf "$made"

step "cpack -G DEB"
started=$SECONDS
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
    { cat "$scratch/cpack.log" >&2; fail "cpack failed"; }
echo "   made in $((SECONDS - started)) s"
packages=("$scratch"/package/torkan_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "cpack made no single torkan package: ${packages[*]}"
deb=${packages[0]}
[[ $(basename "$deb") == "torkan_2.0-1_$(dpkg --print-architecture).deb" ]] || fail "unexpected package name $(basename "$deb")"
echo "   $(basename "$deb"): $(stat -c %s "$deb") bytes"

step "the package's files"
files=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | LC_ALL=C sort)
[[ $files == "$expected" ]] || fail "the package's files differ from the install's: $(diff <(echo "$expected") <(echo "$files"))"
unpacked="$scratch/unpacked"
dpkg-deb -x "$deb" "$unpacked"
stripped "$unpacked/usr/lib/torkan/torkan"
stripped "$unpacked/usr/lib/torkan/torkan-help"
echo "   torkan: $(stat -c %s "$unpacked/usr/lib/torkan/torkan") bytes"
gzip -t "$unpacked/usr/share/doc/torkan/changelog.Debian.gz" || fail "changelog.Debian.gz is not gzip"
zcat "$unpacked/usr/share/doc/torkan/changelog.Debian.gz" | head -1 | grep -q '^torkan (2.0-1) ' ||
    fail "the changelog does not start with this version"
grep -q '^Copyright: ' "$unpacked/usr/share/doc/torkan/copyright" || fail "the copyright file names no copyright"
entry_command=$(desktop_command "$unpacked/usr/share/applications/torkan.desktop" "$unpacked/usr/bin")
cmp "$entry_command" "$(dirname "$0")/../../packaging/torkan.sh" || fail "the desktop entry starts $entry_command, not the launcher"
for page in man1 ru/man1; do
    zcat "$unpacked/usr/share/man/$page/torkan.1.gz" | head -1 | grep -q '^\.TH TORKAN 1 ' || fail "$page/torkan.1.gz is no manual page of torkan"
done
zcat "$unpacked/usr/share/man/ru/man1/torkan.1.gz" | grep -qx '\.SH ИМЯ' || fail "the Russian manual page has no section ИМЯ"

step "the control fields"
control=$(dpkg-deb -f "$deb")
for field in "Package: torkan" "Version: 2.0-1" "Section: science" \
    "Maintainer: Torkan developers <torkan@example.org>"; do
    grep -qxF "$field" <<<"$control" || fail "no \"$field\" in the control fields"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6printsupport6 libqt6svg6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins fonts-liberation; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends names no $library: $depends"
done
description=$(dpkg-deb -f "$deb" Description)
[[ $(wc -l <<<"$description") -ge 5 ]] || fail "the description is not longer than its first line: $description"

if command -v lintian >/dev/null; then
    step "lintian"
    # lintian leaves a folder of its own in TMPDIR behind
    TMPDIR="$scratch/tmp" lintian --fail-on error --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>&1 ||
        { cat "$scratch/lintian.log" >&2; fail "lintian found errors"; }
    sed 's/^/   /' "$scratch/lintian.log"
else
    fail "lintian is missing: install it (scripts/deps --test does)"
fi

mkdir -p "$made"
cp "$deb" "$made/"
echo "PASS"
exit 0
fi

[[ $part == install ]] || fail "unknown part $part"
packages=("$made"/torkan_*.deb)
[[ ${#packages[@]} -eq 1 && -f ${packages[0]} ]] || fail "no package made by the \"make\" part in $made"
deb=${packages[0]}
[[ $(id -u) -eq 0 ]] || skip "installing the package with dpkg needs root"

step "dpkg -i into a root folder of the test's own"
root="$scratch/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
dpkg=(dpkg --root="$root" --log=/dev/null --force-depends --force-script-chrootless)
"${dpkg[@]}" -i "$deb" >"$scratch/dpkg.log" 2>&1 || { cat "$scratch/dpkg.log" >&2; fail "dpkg -i failed"; }
installed="$root/usr/lib/torkan"
shipped() {
    (cd "$installed" && find . -printf '%p %y %m %U:%G %s\n' | LC_ALL=C sort)
}
before=$(shipped)
[[ $(cd "$installed" && find . -type f | sed 's|^\.|./usr/lib/torkan|' | LC_ALL=C sort) == "$(grep '^./usr/lib/torkan/' <<<"$expected")" ]] ||
    fail "dpkg put other files into /usr/lib/torkan than the package holds"
verify() {
    local out
    out=$("${dpkg[@]}" -V torkan 2>&1) || fail "dpkg -V torkan failed after $1: $out"
    [[ -z $out ]] || fail "dpkg -V torkan after $1: $out"
}
verify "installing"
# What a user's menu starts: the desktop entry's command, in the installed tree.
entry_command=$(desktop_command "$root/usr/share/applications/torkan.desktop" "$root/usr/bin")

step "root runs the installed program"
run_until_made "$scratch/root-home/.local/share/torkan" "$LISTS" "${as_root[@]}" HOME="$scratch/root-home" "$entry_command"
verify "root's run"
[[ $(shipped) == "$before" ]] || fail "root's run changed /usr/lib/torkan: $(diff <(echo "$before") <(shipped))"

if command -v useradd >/dev/null && command -v setpriv >/dev/null; then
    make_second_user
    step "a user runs the installed program"
    run_until_made "$second_home/.local/share/torkan" "$LISTS" "${second_user_command[@]}" "$entry_command"
    verify "the user's run"
    [[ $(shipped) == "$before" ]] || fail "the user's run changed /usr/lib/torkan: $(diff <(echo "$before") <(shipped))"
else
    echo "   useradd or setpriv is missing: the user's run is skipped"
fi

echo "PASS"
