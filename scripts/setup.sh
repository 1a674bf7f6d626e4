# Shared by ./play and ./check, which source it from the project's root.

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: make sure that you have what scripts/packages.txt lists." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(grep -v '^#' scripts/packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]
build() {
    [[ -f $2/build.ninja ]] || cmake --preset "$1"
    cmake --build --preset "$1" ${3:+--target "$3"}
}
