# shellcheck shell=bash
# What ./play and ./check share. Both functions expect to run in the project's root.

# Installs whichever packages of packages.txt are missing.
install_packages() {
    local wanted missing as_root=()
    wanted=$(sed 's/#.*//' packages.txt | xargs -n1 | sort)

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        echo "This is not Debian 12, so nothing is installed for you. You need the equivalents of:" >&2
        xargs <<<"$wanted" | fold -s >&2
        command -v cmake >/dev/null && command -v clang++-19 >/dev/null
        return
    fi

    mapfile -t missing < <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' |
        sed -n 's/^installed //p' | sort | comm -13 - <(echo "$wanted"))
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install them as root." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING || return
    cmake --build --preset "$preset" --target "${@:-all}"
}
