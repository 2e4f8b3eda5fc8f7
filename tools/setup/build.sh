# shellcheck shell=bash
# Shared by ./run and ./check, which set `root` first. All messages go to standard error.

package_lists=("$root/tools/setup/packages.txt")

wanted_packages() {
    local package
    for package in $(sed 's/#.*//' "${package_lists[@]}"); do
        if [ "$package" != npm ] || ! command -v npm >/dev/null; then echo "$package"; fi
    done
}

is_debian_12() {
    grep -qx 'ID=debian' /etc/os-release 2>/dev/null && grep -qx 'VERSION_ID="12"' /etc/os-release
}

install_missing_packages() {
    local installed missing as_root=()
    installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(wanted_packages | grep -vxF "$installed")
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq || echo "The package lists could not all be updated; trying those at hand."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

name_packages() {
    echo "Packages are installed for you only on Debian 12. Install your system's equivalents of these:"
    wanted_packages | xargs | fold -sw 100
}

# A compiler can take a gigabyte, so a machine with many cores and little memory runs fewer.
job_count() {
    local gigabytes cores
    gigabytes=$(awk '/^MemTotal/ { print int($2 / 1000000) }' /proc/meminfo)
    cores=$(nproc)
    echo $((gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores))
}

# jobs_from VARIABLE: how many jobs to run at once, as that variable says where it is set, else `job_count`.
jobs_from() {
    local value=${!1:-}
    if [ -z "$value" ]; then
        job_count
    elif [[ $value =~ ^[1-9][0-9]*$ ]]; then
        echo "$value"
    else
        echo "$1 is \"$value\", which is no number of jobs" >&2
        return 1
    fi
}

compile() {
    local jobs
    jobs=$(jobs_from CMAKE_BUILD_PARALLEL_LEVEL) || return
    [ -f "$root/build/build.ninja" ] || cmake -S "$root" --preset release --log-level=WARNING || return
    ln -sfn build/compile_commands.json "$root/compile_commands.json"
    ninja -C "$root/build" -j "$jobs" "$@"
}

# build [TARGET...]: installs what is missing, compiles and bakes.
build() {
    if is_debian_12; then
        install_missing_packages
        compile "$@"
    elif ! compile "$@"; then
        name_packages
        return 1
    fi
} >&2
