# A host that fills the 2 GB of its 32-bit process, then frees them.
wine_run 120 "$bin/windows_memory.exe"
