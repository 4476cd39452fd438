#!/usr/bin/env bash
# The library as an installed package, end to end:
#   package-test.sh BUILD-DIR SOURCE-DIR EXAMPLE-DIR VERSION SCRATCH-DIR
# installs BUILD-DIR into a scratch prefix and checks that no installed file names the build
# machine's folders; that the programs tell their version; that the example project configures
# with only CMAKE_PREFIX_PATH set, builds and runs headless, and again after the prefix has
# moved; that an unknown component and another minor version fail at configure; that a static
# link keeps the components' embedded resources; that hello builds from the pkg-config file
# alone; and that every installed header compiles on its own.
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") example=$(realpath "$3") version=$4
scratch=$5
cmake=${CMAKE_COMMAND:-cmake}
cxx=${CXX:-c++}
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-4}

fail() {
  echo "package test: $*" >&2
  exit 1
}
step() { echo "== $*"; }

rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(realpath "$scratch")
prefix=$scratch/prefix

step "install into $prefix"
"$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" || {
  cat "$scratch/install.log"
  fail "the install failed"
}
for f in lib/cmake/Trevalo/TrevaloConfig.cmake lib/cmake/Trevalo/TrevaloConfigVersion.cmake \
  lib/pkgconfig/trevalo.pc share/doc/trevalo/README.md include/trevalo/platform/Version.h \
  bin/trevalo-demo bin/trevalo-render bin/component-gallery; do
  [[ -e $prefix/$f ]] || fail "not installed: $f"
done
[[ ! -e $prefix/include/trevalo/platform/backend/x11 ]] || fail "the x11 backend's headers are installed"
if grep -rlE 'X11/|Xlib\.h' "$prefix/include" >/dev/null; then
  fail "installed headers that include Xlib: $(grep -rlE 'X11/|Xlib\.h' "$prefix/include")"
fi
if find "$prefix/include" -path '*/demo/*' | grep -q .; then fail "demo headers are installed"; fi

step "no installed file holds a path of this machine"
for path in "$build" "$source" "$prefix"; do
  if found=$(grep -rlF "$path" "$prefix"); then fail "files naming $path: $found"; fi
done

step "the programs tell their version"
for program in trevalo-demo trevalo-render component-gallery; do
  said=$("$prefix/bin/$program" --version)
  [[ $said == "$program (Trevalo) $version" ]] || fail "$program --version said: $said"
done

# Configures and builds the example against PREFIX in a fresh folder, then runs both programs.
use_example() {  # prefix folder
  local at=$1 dir=$2
  env -u CMAKE_PREFIX_PATH -u Trevalo_DIR "$cmake" -S "$example" -B "$dir" \
    -DCMAKE_PREFIX_PATH="$at" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
    >"$dir.log" 2>&1 || { cat "$dir.log"; fail "the example does not configure against $at"; }
  "$cmake" --build "$dir" -j"$jobs" >>"$dir.log" 2>&1 || { cat "$dir.log"; fail "the example does not build"; }
  for program in hello hello-form; do
    "$dir/$program" --backend=headless --quit-after=300 || fail "$program ended with status $?"
  done
}

step "the example project against the installed library"
use_example "$prefix" "$scratch/example"

step "the same after the prefix has moved"
moved=$scratch/moved/elsewhere
mkdir -p "$(dirname "$moved")"
mv "$prefix" "$moved"
use_example "$moved" "$scratch/example-moved"
"$moved/bin/component-gallery" --out "$scratch/pictures" --page 10 >/dev/null ||
  fail "the moved gallery did not write its page"

step "an unknown component fails at configure"
mkdir -p "$scratch/unknown"
cat >"$scratch/unknown/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Unknown LANGUAGES CXX)
find_package(Trevalo 0.1 REQUIRED COMPONENTS gradient no_such_component)
CMAKE
if "$cmake" -S "$scratch/unknown" -B "$scratch/unknown/build" -DCMAKE_PREFIX_PATH="$moved" \
  >"$scratch/unknown.log" 2>&1; then
  fail "find_package accepted an unknown component"
fi
grep -q no_such_component "$scratch/unknown.log" || {
  cat "$scratch/unknown.log"
  fail "the configure error does not name the unknown component"
}

step "the version file accepts 0.1 only"
# While the major version is 0 every minor version may change the interface.
for wanted in 0.2 1.0; do
  mkdir -p "$scratch/version-$wanted"
  printf 'cmake_minimum_required(VERSION 3.25)\nproject(Wants LANGUAGES CXX)\nfind_package(Trevalo %s REQUIRED)\n' \
    "$wanted" >"$scratch/version-$wanted/CMakeLists.txt"
  if "$cmake" -S "$scratch/version-$wanted" -B "$scratch/version-$wanted/build" \
    -DCMAKE_PREFIX_PATH="$moved" >"$scratch/version-$wanted.log" 2>&1; then
    fail "find_package(Trevalo $wanted) accepted version $version"
  fi
  grep -q "version: $version" "$scratch/version-$wanted.log" || {
    cat "$scratch/version-$wanted.log"
    fail "find_package(Trevalo $wanted) failed, but not on the version"
  }
done

step "the components' embedded resources after a static link"
# A program that links the components finds every resource they load by name; the objects
# come from lib/trevalo/resources, through the CMake targets and through pkg-config alike.
mkdir -p "$scratch/resources"
cat >"$scratch/resources/resources.cpp" <<'CPP'
#include <cstdio>

#include "platform/rtl/Resources.h"

int main() {
  int missing = 0;
  for (const char* name : {"HAND", "ADD", "ADDALL", "SUB", "SUBALL", "TRASH", "SAVE"}) {
    if (!FindResource(name).empty()) continue;
    std::printf("missing resource %s\n", name);
    ++missing;
  }
  return missing;
}
CPP
cat >"$scratch/resources/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(Resources LANGUAGES CXX)
find_package(Trevalo 0.1 REQUIRED)
add_executable(resources resources.cpp)
target_link_libraries(resources PRIVATE Trevalo::components)
CMAKE
if ! env -u CMAKE_PREFIX_PATH -u Trevalo_DIR "$cmake" -S "$scratch/resources" \
  -B "$scratch/resources/build" -DCMAKE_PREFIX_PATH="$moved" -DCMAKE_CXX_COMPILER="$cxx" \
  >"$scratch/resources.log" 2>&1 ||
  ! "$cmake" --build "$scratch/resources/build" >>"$scratch/resources.log" 2>&1; then
  cat "$scratch/resources.log"
  fail "the resource check does not build against the package"
fi
"$scratch/resources/build/resources" || fail "a static link against Trevalo::components lost resources"

step "hello from the pkg-config file alone"
export PKG_CONFIG_PATH=$moved/lib/pkgconfig
# shellcheck disable=SC2046
"$cxx" -std=c++20 "$example/hello.cpp" -o "$scratch/hello-pkg-config" \
  $(pkg-config --cflags --libs --static trevalo) || fail "hello does not build with pkg-config"
"$scratch/hello-pkg-config" --backend=headless --quit-after=300 || fail "hello (pkg-config) failed"
# shellcheck disable=SC2046
"$cxx" -std=c++20 "$scratch/resources/resources.cpp" -o "$scratch/resources-pkg-config" \
  $(pkg-config --cflags --libs --static trevalo) || fail "the resource check does not build with pkg-config"
"$scratch/resources-pkg-config" || fail "a static link through pkg-config lost resources"

step "every installed header compiles on its own"
include=$moved/include/trevalo
export cxx include
if ! (cd "$include" && find . -name '*.h' | sed 's|^\./||' | sort |
  xargs -P "$jobs" -I{} sh -c 'echo "#include \"{}\"" |
    "$cxx" -std=c++20 -Wall -Wextra -Werror -fsyntax-only -I "$include" -x c++ - ||
    { echo "header does not compile alone: {}" >&2; exit 255; }'); then
  fail "installed headers do not compile on their own"
fi
echo "package test passed ($(find "$include" -name '*.h' | wc -l) headers)"
rm -rf "$scratch"
