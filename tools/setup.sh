#!/usr/bin/env bash
# Installs the packages of packages.txt that are missing and configures a preset (release by default).
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
mapfile -t packages < <(grep -vE '^(#|$)' tools/packages.txt)

install_missing() {
    local missing=() sudo=() package
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

if grep -qsx 'ID=debian' /etc/os-release; then
    install_missing
else
    echo "This is not Debian. Make sure that you have the equivalents of: ${packages[*]}"
fi

cmake --preset "$preset" --log-level=WARNING >/dev/null
