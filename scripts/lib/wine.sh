# Runs 32-bit Windows programs under Wine, with a prefix, a display and locales that belong to this run alone.

wine_install() {
    if ! dpkg --print-foreign-architectures | grep -qx i386; then as_root dpkg --add-architecture i386; fi
    install_packages wine wine32:i386 wine64 xvfb locales fonts-liberation
}

# wait_until SECONDS COMMAND...: polls until the command succeeds.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || { echo "Timed out waiting for: $*" >&2; return 1; }
        sleep 0.2
    done
}

# Ends whatever the current shell has left running in the background.
stop_jobs() {
    local pids
    pids=$(jobs -p)
    [[ -z $pids ]] || kill $pids 2>/dev/null || true
}

# wine_run SECONDS PROGRAM.exe [ARGUMENT...]: Windows' regional settings are those of $WINE_LOCALE, pt_BR or en_US.
wine_run() {
    local limit=$1 status=0
    shift
    LOCPATH=$wine_home/locales LC_ALL=${WINE_LOCALE:-pt_BR}.UTF-8 \
        timeout --foreground --kill-after=5 "$limit" "${wine_loader[@]}" "$@" </dev/null || status=$?
    ((status != 124)) || echo "$1 did not finish within $limit s." >&2
    return $status
}

# windows_path PATH: the name by which a Windows program reaches an absolute path.
windows_path() { echo "Z:${1//\//\\}"; }

# Some kernels cannot run 32-bit programs. Wine starts every process through the wine-preloader beside its loader, so
# a private copy of the loader lets QEMU take that place.
wine_use_emulator() {
    install_packages qemu-user
    local folder=$wine_home/lib/wine
    mkdir -p "$folder"
    cp /usr/lib/wine/wine "$folder"
    ln -s /usr/lib/i386-linux-gnu "$wine_home/lib"
    ln -s /usr/share "$wine_home"
    # Without a reserved address space, each start takes most of a minute.
    printf '#!/bin/sh\nexec qemu-i386 -R 0x82000000 "$@"\n' >"$folder/wine-preloader"
    chmod +x "$folder/wine-preloader"
    export WINELOADERNOEXEC=1
    wine_loader=("$folder/wine-preloader" "$folder/wine")
}

# wine_start FOLDER: everything that Wine keeps goes into the folder. Call wine_stop on exit.
wine_start() {
    wine_home=$1
    mkdir -p "$wine_home/locales"
    export WINEPREFIX=$wine_home/prefix WINEARCH=win32 WINESERVER=/usr/lib/wine/wineserver64 WINEDEBUG=${WINEDEBUG:--all}
    # No installers for .NET and HTML, and no entries in the user's desktop menus.
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="

    wine_loader=(/usr/lib/wine/wine)
    if [[ -n ${WINE_EMULATE:-} ]] || ! /usr/lib/wine/wine --version &>/dev/null; then wine_use_emulator; fi

    local name
    for name in pt_BR en_US; do localedef -i $name -f UTF-8 "$wine_home/locales/$name.UTF-8"; done

    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$wine_home/display" &>"$wine_home/xvfb.log" &
    wait_until 60 test -s "$wine_home/display"
    DISPLAY=:$(<"$wine_home/display")
    export DISPLAY

    # A server that stays up spares each program the start of Wine's services.
    mkdir "$WINEPREFIX"
    "$WINESERVER" --persistent=600 &>"$wine_home/server.log"
    wine_run 600 wineboot --init &>"$wine_home/boot.log" || { cat "$wine_home/boot.log" >&2; return 1; }
    # From here on a crash ends the program, rather than opening a debugger that waits for a click.
    WINEDLLOVERRIDES+=";winedbg.exe="
}

wine_stop() {
    if [[ -d ${wine_home:-/nonexistent}/prefix ]]; then
        timeout 30 "$WINESERVER" --kill || true
        timeout 30 "$WINESERVER" --wait || true
    fi
    stop_jobs
}
