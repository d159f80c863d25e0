# What the scripts share. Sourced, not run.

set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

has_apt() {
    type -P dpkg-query apt-get >/dev/null
}

# is_installed PACKAGE COMMAND_OR_FILE
is_installed() {
    if has_apt; then
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$1" 2>/dev/null) == installed ]]
    else
        [[ -n $(type -P "$2" || find /usr /opt -name "$2" -print -quit 2>/dev/null) ]]
    fi
}

# install_packages GROUP...: installs what is missing from those groups of packages.txt.
install_packages() {
    local package group sign missing=() apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq)
    while read -r package group sign; do
        if [[ " $* " == *" $group "* ]] && ! is_installed "$package" "$sign"; then
            missing+=("$package")
        fi
    done < <(grep '^[a-z]' "$root/scripts/packages.txt")

    if ((${#missing[@]} == 0)); then
        return
    elif ! has_apt; then
        echo "These seem to be missing (Debian's names); please install them: ${missing[*]}" >&2
        return
    fi
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    "${apt[@]}" update
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# configure DIRECTORY [CMAKE_OPTION...]
configure() {
    cmake -S "$root" -B "$@" --log-level=NOTICE
}

# build DIRECTORY TARGET...
build() {
    cmake --build "$1" --parallel "$jobs" --target "${@:2}"
}

# run_tests DIRECTORY [CTEST_OPTION...]
run_tests() {
    ctest --test-dir "$@" --parallel "$jobs" --output-on-failure --no-tests=error
}
