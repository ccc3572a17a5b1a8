# Eight threads of one host calling the DLL at once: they end, and within twice the time of one thread alone.
if [[ ${wine_loader[0]} == */wine-preloader ]]; then
    # Under qemu-user the eight threads end in a segmentation fault of the emulated process, with this DLL as with
    # earlier ones, while one thread alone runs through; the threads are measured where Wine runs natively.
    echo "Skipped under the emulator: eight threads of Wine end in a segmentation fault there."
    return 0
fi
wine_run 900 "$bin/windows_threads.exe" 400
