# Shared set-up for tools/play.sh and tools/test.sh: installs the Debian packages that are
# missing, then configures and builds one build tree. Source it with BUILD_KIND=play|test.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libvorbis-dev
  libbox2d-dev nlohmann-json3-dev libpng-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev fonts-dejavu-core
  xvfb xauth xdotool
  python3 clang libclang-rt-14-dev
)

rq_install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

rq_build() {
  local kind=$1 dir="$ROOT/build/$1"
  local jobs
  jobs=${RQ_JOBS:-$(nproc 2>/dev/null || echo 2)}
  if [ "$kind" = test ]; then
    # clang with the sanitizers, which catch memory and undefined-behaviour faults, and libFuzzer's
    # coverage hooks, so the same tree runs the tests and the fuzz targets; -O1 keeps replays quick.
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
      -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DRQ_SANITIZE=ON -DRQ_FUZZ=ON -DRQ_TESTS=ON -DRQ_WERROR=ON >/dev/null
  elif [ "$kind" = release ]; then
    # The packager's build with g++ and its warnings as errors (CI keeps both compilers
    # warning-free), the modules linked statically into the game as a phone build links them.
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRQ_TESTS=OFF -DRQ_WERROR=ON \
      -DRQ_STATIC_MODULES=ON >/dev/null
  else
    # Warnings stop the test build; a player building the game is not held up by them.
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRQ_TESTS=OFF >/dev/null
  fi
  cmake --build "$dir" -j "$jobs"
}
