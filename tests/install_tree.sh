#!/usr/bin/env bash
# What a packager does: installs the built program under a prefix of their
# own, where everything must land and the desktop entry must validate; and
# configures the project without tests, which must then define no test and
# build the program, rendering each picture once.
# Usage: install_tree.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1 source=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix=$work/some/where
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
installed=$(cd "$prefix" && find . -type f | sort)
expected="./bin/physics-test
./share/applications/physics-test.desktop
./share/icons/hicolor/32x32/apps/physics-test.png
./share/icons/hicolor/scalable/apps/physics-test.svg"
[[ $installed == "$expected" ]] || fail "installed files:"$'\n'"$installed"$'\n'"expected:"$'\n'"$expected"
grep -q "$prefix" "$work/install.log" || fail "the install did not go under the prefix"

entry=$prefix/share/applications/physics-test.desktop
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
grep -qx 'Icon=physics-test' "$entry" || fail "the desktop entry does not name the themed icon"
grep -qx 'Exec=physics-test' "$entry" || fail "the desktop entry does not start the program by name"
[[ $(identify -format '%w x %h' "$prefix/share/icons/hicolor/32x32/apps/physics-test.png") == "32 x 32" ]] ||
  fail "the 32 x 32 icon is not 32 x 32"
[[ -x $prefix/bin/physics-test ]] || fail "the program is not executable"

# Without tests: the program builds, and no test or test program is defined.
# Qt Test is kept out of reach, so that configuring fails if anything still
# asks for it. CMake's file API lists the targets, whatever the generator.
mkdir -p "$work/no-tests/.cmake/api/v1/query"
touch "$work/no-tests/.cmake/api/v1/query/codemodel-v2"
cmake -S "$source" -B "$work/no-tests" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
  >"$work/configure.log" 2>&1 || { cat "$work/configure.log" >&2; fail "configuring without tests failed"; }
targets=$(sed -n 's/.*"name" *: *"\([^"]*\)".*/\1/p' "$work/no-tests/.cmake/api/v1/reply"/codemodel-v2-*.json)
grep -qx 'physics-test' <<<"$targets" || fail "no program target without tests"
if grep -E '_tests|_probe|send_close|startup_bench' <<<"$targets"; then
  fail "test programs are defined without tests"
fi
listed=$(cd "$work/no-tests" && ctest -N)
grep -qx 'Total Tests: 0' <<<"$listed" || fail "tests are defined without tests:"$'\n'"$listed"
cmake --build "$work/no-tests" --target physics-test -j"$(nproc)" >"$work/build.log" 2>&1 ||
  { tail -n 30 "$work/build.log" >&2; fail "the program does not build without tests"; }
[[ -x $work/no-tests/physics-test ]] || fail "no program built without tests"
# A parallel build renders each picture once, not twice at the same time
# into the same files.
rendered=$(grep -o 'Rendering Image[0-9_]*' "$work/build.log" | sort | uniq -c)
[[ $(wc -l <<<"$rendered") == 39 ]] || fail "not every picture rendered:"$'\n'"$rendered"
twice=$(awk '$1 != 1 { print $3 ", " $1 " times" }' <<<"$rendered")
[[ -z $twice ]] || fail "pictures rendered more than once in one build:"$'\n'"$twice"
echo "install tree: 1 passed, 0 failed"
