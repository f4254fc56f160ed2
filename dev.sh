#!/usr/bin/env bash
# Set-up, build and run for Kibu on Debian 12.
#   ./dev.sh run    install what is missing, build, start Kibu
#   ./dev.sh test   install what is missing, build, run every test
#   ./dev.sh package  install what is missing, build, write the Debian package (kibu_*.deb)
#   ./dev.sh translations  refresh translations/kibu_*.ts from the texts of the sources
#   ./dev.sh sanitize  the unit suites and a Quit from the tray menu, built with
#                      AddressSanitizer and UndefinedBehaviorSanitizer (CI runs it after test)
# Both are idempotent and say nothing when everything is already in place.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

BUILD_DIR=${KIBU_BUILD_DIR:-build}

# Everything the build, the program and the tests need from Debian. "cmd:package" is satisfied
# by the command alone (a Node.js installed another way is fine).
BUILD_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qcoro-qt6-dev
  nlohmann-json3-dev zlib1g-dev libx11-dev libxss-dev libxcb-render0-dev libgl-dev
  libwayland-dev wayland-protocols plasma-wayland-protocols qt6-wayland-dev qt6-wayland qt6-base-private-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  node:nodejs npm:npm fonts-noto-color-emoji
)
RUN_PACKAGES=(xvfb xauth)
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils trayer imagemagick dbus dbus-x11 python3 xterm
  fonts-wqy-microhei
  python3-pyatspi at-spi2-core
  desktop-file-utils appstream xfce4-panel dpkg-dev file lintian
  kwin-wayland libkf5screen-bin qtwayland5 gnome-shell gjs python3-gi
)
# cpack's DEB generator: dpkg-shlibdeps reads the dependencies from the binary, file finds it.
PACKAGE_PACKAGES=(dpkg-dev file)

say() { printf 'kibu: %s\n' "$*" >&2; }

install_packages() {
  local missing=() entry pkg
  for entry in "$@"; do
    pkg=${entry#*:}
    if [[ $entry == *:* ]] && command -v "${entry%%:*}" >/dev/null; then
      continue
    fi
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' || missing+=("$pkg")
  done
  ((${#missing[@]})) || return 0
  say "installing ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  local log
  log=$(mktemp)
  if ! { "${apt[@]}" update && "${apt[@]}" install -y --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    tail -n 20 "$log" >&2
    rm -f "$log"
    say "could not install the packages above"
    exit 1
  fi
  rm -f "$log"
}

# The font comes from the npm registry at the version pinned in package-lock.json.
install_node_modules() {
  local stamp=node_modules/.kibu-lock
  if [[ -f $stamp ]] && cmp -s package-lock.json "$stamp"; then
    return 0
  fi
  say "installing the pinned npm packages"
  npm ci --no-audit --no-fund --ignore-scripts --loglevel=error >/dev/null
  cp package-lock.json "$stamp"
}

# ninja's progress: its own one-line display on a terminal; elsewhere a line at each tenth of the
# work (a log keeps ten lines, not one for every file).
run_ninja() {
  if [[ -t 2 ]]; then
    ninja -C "$BUILD_DIR" "$@" >&2
    return
  fi
  ninja -C "$BUILD_DIR" "$@" 2>&1 | awk -F'[][/]' '
    /^\[[0-9]+\/[0-9]+\] Re-(running CMake|checking globbed)/ { next }
    /^\[[0-9]+\/[0-9]+\]/ {
      # A build that configured itself again counts anew.
      if ($3 != total) { total = $3; last = int($2 * 10 / $3) }
      t = int($2 * 10 / $3); if (t > last) { last = t; printf "kibu: %d %% built\n", t * 10; fflush() }
      next
    }
    /^ninja: (Entering|no work)/ || /^-- / { next }
    { print; fflush() }' >&2
}

# Builds the given targets (all of them when none is named). One configuration serves `run` and
# `test` alike, so that neither rebuilds what the other built; warnings are errors in it (the
# supported compiler builds the project without any).
build() {
  local what=$1
  shift
  local first=0
  if [[ ! -f $BUILD_DIR/build.ninja ]] || ! grep -q '^KIBU_WERROR:BOOL=ON$' "$BUILD_DIR/CMakeCache.txt" 2>/dev/null; then
    [[ -f $BUILD_DIR/build.ninja ]] || first=1
    mkdir -p "$BUILD_DIR"
    cmake -S . -B "$BUILD_DIR" -G Ninja -DKIBU_WERROR=ON >"$BUILD_DIR/configure.log" 2>&1 || {
      cat "$BUILD_DIR/configure.log" >&2
      exit 1
    }
  fi
  # A dry run tells whether there is anything to do: a build with nothing to do says nothing.
  local steps
  steps=$(ninja -C "$BUILD_DIR" -n "$@" | grep -c '^\[' || true)
  ((steps > 0)) || return 0
  if ((first)); then
    # Measured on two cores: about 12 minutes of one core for the program, 38 for everything.
    local core_minutes=38
    [[ $what == Kibu ]] && core_minutes=12
    say "building $what (first build: about $(((core_minutes + $(nproc) - 1) / $(nproc))) minutes)"
  else
    say "building $what"
  fi
  run_ninja "$@"
}

# A second build folder with AddressSanitizer and UndefinedBehaviorSanitizer: the unit suites
# and the end-to-end Quit from the tray menu. Every e2e script would cost too much here; the
# normal build runs them all.
# The sanitizer build: unoptimised with line tables only, since this folder is built from scratch
# on every CI run and the suites are short.
sanitize_build() {
  local dir=${KIBU_SANITIZE_DIR:-build-sanitize}
  local flags="-fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all"
  if [[ ! -f $dir/build.ninja ]]; then
    mkdir -p "$dir"
    cmake -S . -B "$dir" -G Ninja -DKIBU_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O0 -g1 -DNDEBUG" \
      -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >"$dir/configure.log" 2>&1 || {
      cat "$dir/configure.log" >&2
      return 1
    }
  fi
  local targets
  targets="kibu $(cmake --build "$dir" --target help | awk -F: '/^kibu(_[a-z]+_tests|_box_child)?:/ {print $1}')"
  # The asset generator runs during the build and leaves what a one-shot tool may leave at exit.
  # shellcheck disable=SC2086
  ASAN_OPTIONS=detect_leaks=0:halt_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    cmake --build "$dir" --target $targets -- --quiet | { grep -v "^ninja: no work to do" || true; }
}

sanitize() {
  local dir=${KIBU_SANITIZE_DIR:-build-sanitize}
  sanitize_build
  # The suites and Kibu itself (through Quit) are checked for leaks too.
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0 \
    ctest --test-dir "$dir" --output-on-failure -j2 -R '^(core|data|services|viewmodels|platform|ui)\.|^e2e\.shell_quit$'
}

case ${1:-} in
  run)
    install_packages "${BUILD_PACKAGES[@]}" "${RUN_PACKAGES[@]}"
    install_node_modules
    # The program and the module it loads, not the test suites.
    build Kibu kibu kibu_chime
    if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
      say "no graphical session found; starting Kibu on a virtual display (Xvfb)"
      exec xvfb-run -a "$BUILD_DIR/kibu"
    fi
    exec "$BUILD_DIR/kibu"
    ;;
  test)
    install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    install_node_modules
    build "Kibu and its tests"
    if [[ ${KIBU_SANITIZE_WHILE_TESTING:-} == 1 ]]; then
      # CI: the sanitizer build takes the CPU the end-to-end tests leave while they wait on
      # their one-minute periods; at a lower priority, so that it never slows them much.
      nice -n 15 bash -c "$(declare -f sanitize_build); sanitize_build" >"$BUILD_DIR/sanitize-build.log" 2>&1 &
      sanitizer=$!
      status=0
      ctest --test-dir "$BUILD_DIR" --output-on-failure -j2 || status=$?
      wait "$sanitizer" || { cat "$BUILD_DIR/sanitize-build.log" >&2; exit 1; }
      exit "$status"
    fi
    exec ctest --test-dir "$BUILD_DIR" --output-on-failure -j2
    ;;
  package)
    install_packages "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    install_node_modules
    build "Kibu and its tests"
    (cd "$BUILD_DIR" && cpack -G DEB >cpack.log 2>&1) || { cat "$BUILD_DIR/cpack.log" >&2; exit 1; }
    ls "$BUILD_DIR"/kibu_*.deb
    ;;
  translations)
    install_packages qt6-l10n-tools
    lupdate=/usr/lib/qt6/bin/lupdate
    files=()
    for language in de es fr pt_BR zh_CN; do files+=("translations/kibu_$language.ts"); done
    # A class defined outside its enclosing class's body puzzles lupdate's parser: no fault of
    # the texts.
    {
      "$lupdate" -silent -locations none -no-obsolete src -ts "${files[@]}"
      # English needs only its plural forms: every other text is the source itself.
      "$lupdate" -silent -locations none -no-obsolete -pluralonly src -ts translations/kibu_en.ts
    } 2>&1 | { grep -v 'Ignoring definition of undeclared' >&2 || true; }
    ;;
  sanitize)
    install_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    install_node_modules
    sanitize
    ;;
  *)
    echo "usage: $0 run|test|package|sanitize|translations" >&2
    exit 2
    ;;
esac
