# shellcheck shell=bash
# Sourced by a test that mounts folders for a Windows program under Wine (a small disk, a
# read-only one). Wine opens files in its server, so a mount the test makes reaches the program
# only when the server runs in the test's own mount namespace, and a server of the test run's,
# started outside it, must not be reached:
#
#   source own-wine-server.sh
#   in_own_mount_namespace "$0" "$@"    # runs the script again in a mount namespace of its own
#   own_wine_server PREFIX WORK         # then sets $wine_prefix for wine-run.sh
#
# The namespace needs a process allowed to mount: where it is not, the test is skipped (77).

in_own_mount_namespace() {
    if [[ -n ${ZELTIR_OWN_MOUNT_NAMESPACE-} ]]; then
        unset ZELTIR_OWN_MOUNT_NAMESPACE
        return
    fi
    if ! unshare --mount --propagation private true 2>/dev/null; then
        echo "cannot mount a small tmpfs here: a faulty disk needs a process allowed to mount"
        exit 77
    fi
    ZELTIR_OWN_MOUNT_NAMESPACE=1 exec unshare --mount --propagation private bash "$@"
}

# A Wine server of the namespace's own, on the booted PREFIX seen at $wine_prefix (WORK/prefix)
# through an overlay that keeps its writes (the registry too) in WORK. The prefix's own path is
# left alone: wine-run.sh would lead a program there to the display of the test run's server.
# The server is ended when the script ends; a script with a trap of its own calls
# end_own_wine_server in it.
own_wine_server() {
    local prefix=$1 work=$2
    local server_dir
    server_dir=/tmp/.wine-$(id -u)
    mkdir -p "$work"/{upper,overlay,prefix}
    [[ -d $server_dir ]] || mkdir -m 700 "$server_dir"
    mount -t tmpfs -o mode=700 zeltir-wine-server "$server_dir"
    mount -t overlay zeltir-prefix -o "lowerdir=$prefix,upperdir=$work/upper,workdir=$work/overlay" \
        "$work/prefix"
    wine_prefix=$work/prefix
    trap end_own_wine_server EXIT
}

end_own_wine_server() {
    WINEPREFIX=$wine_prefix wineserver -k 2>/dev/null || true
}
