# Eight threads of one host calling the DLL at once: they end, and within twice the time of one thread alone; a pool
# that replaces its threads, and a host that leaves while its threads still call, end too.
if [[ ${wine_loader[0]} == */wine-preloader ]]; then
    # Under qemu-user the eight threads end in a segmentation fault of the emulated process, with this DLL as with
    # earlier ones, while one thread alone runs through; the threads are measured where Wine runs natively.
    echo "Skipped under the emulator: eight threads of Wine end in a segmentation fault there."
    return 0
fi
# A few seconds' work: a run that does not end within the limit has hung, and fails rather than holding CI up.
wine_run 120 "$bin/windows_threads.exe" 400
