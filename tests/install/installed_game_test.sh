#!/usr/bin/env bash
# The installed game, as a player's system gets it:
#   tests/install/installed_game_test.sh <build folder> <cmake> <app id>
# installs the build into a temporary prefix, checks that every file is
# where the desktop looks for it and that the desktop entry and the
# AppStream metainfo validate, then starts the installed program headless
# from another folder (and once more after the whole prefix has moved, and
# as a copy with its assets beside it) and checks its command line.
set -euo pipefail
build="$1"
cmake="$2"
app_id="$3"

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (./test installs it)"
done

work="$(mktemp -d "${TMPDIR:-/tmp}/tolve-install.XXXXXX")"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

share="$prefix/share"
expected=(
  "$prefix/bin/tolve"
  "$share/tolve/tables/LevelConfig.csv"
  "$share/tolve/fonts/regular.ttf"
  "$share/tolve/fonts/LICENSE.txt"
  "$share/tolve/icons/tolve.svg"
  "$share/applications/$app_id.desktop"
  "$share/metainfo/$app_id.metainfo.xml"
  "$share/icons/hicolor/scalable/apps/$app_id.svg"
)
for size in 16 24 32 48 64 128 256 512; do
  expected+=("$share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -s "$file" ] || fail "not installed: ${file#"$prefix"/}"
done
[ -x "$prefix/bin/tolve" ] || fail "bin/tolve is not executable"
leftovers="$(find "$share/tolve" \( -name CMakeFiles -o -name '*.cmake' -o -name '*.md' -o -name required-assets.txt \) -print)"
[ -z "$leftovers" ] || fail "build files among the installed assets: $leftovers"

desktop-file-validate "$share/applications/$app_id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net "$share/metainfo/$app_id.metainfo.xml" >/dev/null ||
  fail "the AppStream metainfo does not validate"

# A sanitizer build's program runs here without its leak check: the test
# programs check the game's own code for leaks, while a whole run ends with
# SDL unloading the system's graphics libraries, whose allocations the check
# can then no longer place (it reports them, or fails itself). A run with
# the libraries kept loaded reports no leak.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Starts the program at $1 headless from a folder of its own, with a home of
# its own and no asset folder named, for 120 frames: it must end by itself
# with code 0 and log no error.
play() {
  local program="$1" name="$2" code=0
  mkdir -p "$work/$name/home" "$work/$name/cwd"
  (cd "$work/$name/cwd" &&
    env -u TOLVE_ASSETS -u TOLVE_SAVE_PATH -u TOLVE_ACCOUNT_PATH -u XDG_DATA_HOME \
      HOME="$work/$name/home" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      timeout 120 "$program" --frames 120 >"$work/$name/out" 2>"$work/$name/err") || code=$?
  [ "$code" -eq 0 ] || fail "$name: exit code $code: $(cat "$work/$name/err")"
  if grep -q '^\[error\]' "$work/$name/err"; then
    fail "$name: errors logged: $(grep '^\[error\]' "$work/$name/err")"
  fi
}
play "$prefix/bin/tolve" installed

# Nothing of the build's folders is compiled into the program: the moved
# prefix still finds its assets, and so does a copy with assets/ beside it.
mv "$prefix" "$work/moved"
play "$work/moved/bin/tolve" moved
mkdir -p "$work/portable"
cp "$work/moved/bin/tolve" "$work/portable/tolve"
cp -r "$work/moved/share/tolve" "$work/portable/assets"
play "$work/portable/tolve" portable

# With no assets anywhere it says where it looked and ends with code 1.
mkdir -p "$work/bare"
cp "$work/moved/bin/tolve" "$work/bare/tolve"
code=0
env -u TOLVE_ASSETS SDL_VIDEODRIVER=offscreen "$work/bare/tolve" --frames 1 2>"$work/bare/err" || code=$?
[ "$code" -eq 1 ] || fail "without assets: exit code $code"
grep -q "$work/bare/assets" "$work/bare/err" || fail "without assets, it does not say where it looked"

# The command line of the installed program.
program="$work/moved/bin/tolve"
"$program" --version | grep -qx 'Tolve [0-9][0-9.]*' || fail "--version: $("$program" --version)"
"$program" --help | grep -q 'TOLVE_SAVE_PATH' || fail "--help lists no environment variables"
code=0
"$program" --no-such-flag >/dev/null 2>"$work/usage" || code=$?
[ "$code" -eq 2 ] || fail "an unknown flag: exit code $code"
grep -q '^Usage: tolve' "$work/usage" || fail "an unknown flag: no usage"

echo "The installed game starts from its prefix, moved or beside its assets; its desktop files validate."
