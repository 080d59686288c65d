# Shared by ./play, ./check and .ci/run. Sourced from the project's root.

export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=true CCACHE_SLOPPINESS=pch_defines,time_macros

install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The arm64 build's libcrypto, unpacked into build/arm64-sysroot rather than installed: a package of another
# processor installs only beside the same version of the host's C library, which it would upgrade under everyone.
unpack_arm64_libraries() {
    local sysroot=build/arm64-sysroot package=libssl-dev:arm64 download
    [[ -f $sysroot/usr/lib/aarch64-linux-gnu/libcrypto.a ]] && return 0
    download=$(mktemp -d)
    if ! (cd "$download" && apt-get -qq -o APT::Architectures::=arm64 download "$package" 2>/dev/null); then
        apt-get -qq -o APT::Architectures::=arm64 update
        (cd "$download" && apt-get -qq -o APT::Architectures::=arm64 download "$package")
    fi
    mkdir -p "$sysroot"
    dpkg-deb -x "$download"/*.deb "$sysroot"
    rm -r "$download"
}

# run_long_checks [ARGUMENT...]: each script of scripts/long/, all of them even after one fails.
run_long_checks() {
    local script failed=0
    for script in scripts/long/*; do
        "$script" "$@" || failed=1
    done
    return "$failed"
}

# The number of processes for work that is spread over one process for every two cores.
half_the_cores() {
    echo $(($(nproc) > 2 ? $(nproc) / 2 : 1))
}

# build PRESET [TARGET...]: the arm64 preset first unpacks the libraries that it links.
build() {
    local preset=$1
    shift
    [[ $preset != arm64 ]] || unpack_arm64_libraries
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}

# start_server PROGRAM DATA_DIR [ARGUMENT...]: returns once it listens. It logs to DATA_DIR/server.log.
start_server() {
    local program=$1 folder=$2
    shift 2
    mkdir -p "$folder"
    rm -f "$folder/client.json"
    "$program" --data-dir "$folder" "$@" >"$folder/server.log" 2>&1 &
    server_process=$!
    until [[ -f $folder/client.json ]]; do
        if ! kill -0 "$server_process" 2>/dev/null; then
            echo "The local server did not start: $(tail -n 1 "$folder/server.log")" >&2
            return 1
        fi
        sleep 0.02
    done
}

# Stops the server that this script started, if it started one. Once is enough: its number may be reused after.
stop_server() {
    if [[ -n ${server_process:-} ]] && kill "$server_process" 2>/dev/null; then
        wait "$server_process" || true
    fi
    server_process=
}
