# Eight threads of one host calling the DLL at once: they end, and within twice the time of one thread alone.
wine_run 900 "$bin/windows_threads.exe" 400
