#!/usr/bin/env bash
# The Debian package, unpacked into a temporary root and run from there by people who cannot write
# it: the first start seeds the person's data folder, a user is created and logs in, a window is
# shown, and the second start finds it all again. A second person gets separate data. The package's
# desktop entries, AppStream data and the package itself pass their checkers.
source "$(dirname "$0")/lib.sh"
: "${TOLVANE_BUILD:?TOLVANE_BUILD must name the build folder}"
e2e_setup

# The package, built from this build folder.
cpack --config "$TOLVANE_BUILD/CPackConfig.cmake" -B "$E2E_TMP/pkg" >"$E2E_TMP/cpack.log" 2>&1 ||
    e2e_fail "cpack failed: $(tail -20 "$E2E_TMP/cpack.log")"
deb=$(ls "$E2E_TMP"/pkg/tolvane_*.deb)
root="$E2E_TMP/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
for f in bin/tolvane share/tolvane/data/table.db share/tolvane/data/fesday.dat share/man/man1/tolvane.1.gz \
    share/icons/hicolor/48x48/apps/tolvane.png share/mime/packages/tolvane-skins.xml; do
    [ -e "$root/usr/$f" ] || e2e_fail "the package lacks /usr/$f"
done
[ ! -e "$TOLVANE_DIST/ostrel" ] || [ -e "$root/usr/bin/ostrel" ] || e2e_fail "the package lacks ostrel"
ls "$share/tolvane/皮肤/"*.qsclock >/dev/null 2>&1 || e2e_fail "the package ships no skins"
depends=$(dpkg-deb -f "$deb" Depends)
grep -q "libqt6widgets6" <<<"$depends" || e2e_fail "dependencies not taken from the libraries: $depends"
# Qt's xcb plugin (nothing starts without it), its translations (else Qt's buttons are English) and
# libcanberra, which the chime opens when it first plays.
for p in qt6-qpa-plugins qt6-translations-l10n libcanberra0; do
    grep -Eq "(^|, )$p(,|$| )" <<<"$depends" || e2e_fail "the package does not depend on $p: $depends"
done
grep -q "application/x-tolvane-qsclock" "$share/applications/org.tolvane.Ostrel.desktop" ||
    e2e_fail "Ostrel does not open skin files"

# The checkers.
appstreamcli validate --no-net "$share/metainfo/org.tolvane.Tolvane.metainfo.xml" >"$E2E_TMP/as.log" 2>&1 ||
    e2e_fail "appstreamcli: $(cat "$E2E_TMP/as.log")"
desktop-file-validate "$share/applications/"*.desktop || e2e_fail "desktop-file-validate failed"
lintian --fail-on error --no-tag-display-limit "$deb" >"$E2E_TMP/lintian.log" 2>&1 ||
    e2e_fail "lintian: $(grep '^E:' "$E2E_TMP/lintian.log")"
"$root/usr/bin/tolvane" --version | grep -q "^tolvane " || e2e_fail "tolvane --version"

# People of the machine: root runs each as a user id of its own; anyone else runs as themselves
# (the second person then differs only by home) and makes the root unwritable instead. Each is
# started in its own background shell, which exec makes the program itself, so signals reach it.
if [ "$(id -u)" = 0 ]; then
    chmod a+rx "$E2E_TMP" # mktemp's folder is root's own: the people must reach the install in it
    as_person() { # UID HOME command...
        local uid=$1 home=$2
        shift 2
        exec setpriv --reuid="$uid" --regid="$uid" --clear-groups env HOME="$home" XDG_DATA_HOME= \
            XDG_RUNTIME_DIR="$home/run" "$@"
    }
else
    chmod -R a-w "$root"
    as_person() {
        local home=$2
        shift 2
        exec env HOME="$home" XDG_DATA_HOME= XDG_RUNTIME_DIR="$home/run" "$@"
    }
fi
person_home() { # UID NAME
    local home="$E2E_TMP/$2"
    mkdir -p "$home/run"
    chmod 700 "$home/run"
    [ "$(id -u)" != 0 ] || chown -R "$1" "$home"
    echo "$home"
}
start_installed() { # UID HOME
    as_person "$1" "$2" "$root/usr/bin/tolvane" >"$E2E_TMP/tolvane.log" 2>&1 &
    E2E_TOLVANE=$!
    E2E_PIDS+=("$E2E_TOLVANE")
}
listing() { find "$root" -printf '%p %s %T@\n' | sort; }
wait_installed_window() { # TITLE: the program's own output tells why a window never came
    e2e_wait_for 30 sh -c "xdotool search --onlyvisible --name '^$1\$' | grep -q ." ||
        e2e_fail "window \"$1\" did not appear: $(cat "$E2E_TMP/tolvane.log")"
    e2e_window "$1"
}

before=$(listing)
ann=$(person_home 64101 ann)
data="$ann/.local/share/tolvane"

# First start: the data folder is seeded and the login dialog asks for a first user.
start_installed 64101 "$ann"
login=$(wait_installed_window "欢迎使用Tolvane")
[ -f "$data/data/table.db" ] || e2e_fail "the data folder was not seeded"
[ "$(stat -c %a "$data")" = 700 ] || e2e_fail "the data folder is open to others"
ls "$data/皮肤/"*.qsclock >/dev/null 2>&1 || e2e_fail "the skins were not copied"
e2e_shot login
e2e_new_user_in_login "$login" ann
[ -f "$data/data/annnote.dat" ] || e2e_fail "the user's files are not in the data folder"
e2e_click_in "$login" 100 175
e2e_click_in "$login" 130 206
e2e_wait_tray_icon 15 >/dev/null
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0

# Second start: automatic login, and the clock the user asked for comes with the shipped skin.
sqlite3 "$data/data/table.db" "update tableuser set isfuclockshow = 1"
start_installed 64101 "$ann"
clock=$(wait_installed_window "时钟")
# Docks and task switchers find the entry of a window by its class.
for entry in Tolvane Ostrel; do
    grep -qx "StartupWMClass=$entry" "$share/applications/org.tolvane.$entry.desktop" ||
        e2e_fail "org.tolvane.$entry.desktop names no window class"
done
xprop -id "$clock" WM_CLASS | grep -q '"Tolvane"$' || e2e_fail "the window's class is not Tolvane: $(xprop -id "$clock" WM_CLASS)"
[ -z "$(e2e_window "欢迎使用Tolvane")" ] || e2e_fail "the second start did not find the user"
e2e_shot installed-clock
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
[ "$(sqlite3 "$data/data/table.db" "select name from tableuser")" = ann ] || e2e_fail "the user is gone"

# A second person of the machine starts with no users, in a data folder of their own.
bob=$(person_home 64102 bob)
start_installed 64102 "$bob"
wait_installed_window "欢迎使用Tolvane" >/dev/null
kill -TERM "$E2E_TOLVANE"
e2e_wait_exit 0
[ -f "$bob/.local/share/tolvane/data/table.db" ] || e2e_fail "the second person's data folder was not seeded"
[ -z "$(sqlite3 "$bob/.local/share/tolvane/data/table.db" "select name from tableuser")" ] ||
    e2e_fail "the second person sees the first person's users"

[ "$(listing)" = "$before" ] || e2e_fail "something was written under the install: $(diff <(echo "$before") <(listing))"
echo "installed package: passed"
