# Shared by the scripts in this folder: moves to the project's root and offers the set-up steps.
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$1" 2>/dev/null) =~ (^| )installed ]]
}

# Installs whatever scripts/packages.txt names and the machine lacks.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' scripts/packages.txt); do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    local lacking=""
    command -v apt-get >/dev/null || lacking=apt-get
    ((EUID == 0)) || command -v sudo >/dev/null || lacking=${lacking:-sudo}
    if [[ -n $lacking ]]; then
        echo "Without $lacking the packages cannot be installed here. Install these, by their Debian names," \
            "then run this again: ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build [target...]: brings build/ up to date; everything, when no target is named.
build() {
    [[ -f build/build.ninja ]] || cmake --preset default
    cmake --build --preset default ${1:+--target "$@"}
}
