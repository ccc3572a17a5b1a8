# Shared by the scripts: moves to the project's root and installs what is missing (Debian 12).

CALLER_DIR=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/../.." || exit

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config ccache libgtest-dev libcairo2-dev libjpeg-dev libcurl4-openssl-dev
    libssl-dev zlib1g-dev libpugixml-dev nlohmann-json3-dev fonts-liberation)
TEST_PACKAGES=(poppler-utils zbar-tools chromium openssl python3-aiosmtpd)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages NAME...: installs those that are not installed yet.
install_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}" >&2
    as_root apt-get -qq update >&2
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600 install -y \
        --no-install-recommends "${missing[@]}" >/dev/null
}

# configure PRESET
configure() {
    install_packages "${BUILD_PACKAGES[@]}"
    cmake --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
