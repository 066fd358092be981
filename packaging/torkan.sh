#!/bin/sh
# Starts an installed Торкан. The program writes its reports and the standard steel grade lists into
# its own folder, which a system-wide install keeps read-only; so each user who cannot write there
# runs the program from a folder of their own, ~/.local/share/torkan (or $XDG_DATA_HOME/torkan):
# a copy of the program, the installed files beside it as links, the user's own files kept there.
set -eu
installed=$(dirname "$(readlink -f "$0")")/../lib/torkan
installed=$(readlink -f "$installed")
if [ -w "$installed" ]; then
    cd "$installed"
    exec "$installed/torkan"
fi
own="${XDG_DATA_HOME:-$HOME/.local/share}/torkan"
mkdir -p "$own"
# The program finds its folder from where its executable lies, so the executable is a copy; it is
# renewed when the installed one changes.
if ! cmp -s "$installed/torkan" "$own/torkan"; then
    cp "$installed/torkan" "$own/.torkan.new"
    chmod 755 "$own/.torkan.new"
    mv -f "$own/.torkan.new" "$own/torkan"
fi
for file in "$installed"/*; do
    name=$(basename "$file")
    [ "$name" = torkan ] || ln -sfn "$file" "$own/$name"
done
cd "$own"
exec "$own/torkan"
