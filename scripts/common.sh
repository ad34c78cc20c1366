# Shared by scripts/run and scripts/test: install what is missing, then build.
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${QUIVELA_BUILD_DIR:-$ROOT/build}"

PACKAGES=(build-essential cmake ninja-build pkg-config
          qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-translations-l10n
          libgtest-dev libgmock-dev libbenchmark-dev libcli11-dev
          fonts-dejavu-core xvfb xauth poppler-utils
          librsvg2-bin desktop-file-utils appstream shared-mime-info dpkg-dev lintian
          clang libclang-rt-14-dev)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then sudo="sudo"; else
      echo "These Debian packages are missing and I am not root (and sudo is absent): ${missing[*]}" >&2
      exit 1
    fi
  fi
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build [TARGET...]: the targets named, or everything. CONFIGURE_OPTIONS go to a first configuration.
CONFIGURE_OPTIONS=()
build() {
  local generator=() targets=()
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
    cmake -S "$ROOT" -B "$BUILD_DIR" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release "${CONFIGURE_OPTIONS[@]}"
  fi
  if [ $# -gt 0 ]; then targets=(--target "$@"); fi
  cmake --build "$BUILD_DIR" --parallel "$(nproc)" "${targets[@]}"
}
