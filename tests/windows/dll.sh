# The DLL as hosts meet it: its exports and imports, then a whole run under Brazilian and American settings.
headers=$(i686-w64-mingw32-objdump -p "$bin/Pelmo.Boleto.dll")
grep -q 'file format pei-i386' <<<"$headers"

exports=$(grep -c 'Export RVA$' <<<"$headers")
[ "$exports" -eq 10 ] || { echo "The DLL exports $exports functions." >&2; exit 1; }

own='advapi32|bcrypt|comctl32|comdlg32|crypt32|gdi32|kernel32|msimg32|msvcrt|ole32|shell32|user32|winspool|ws2_32'
if grep 'DLL Name:' <<<"$headers" | grep -viE ": ($own)\.(dll|drv)$"; then
    echo "The DLL imports more than Windows' own libraries." >&2
    exit 1
fi

mkdir -p "$WINEPREFIX/dosdevices/unc/servidor/banco"
for locale in pt_BR en_US; do
    mkdir $locale
    (cd $locale && WINE_LOCALE=$locale wine_run 300 "$bin/windows_host.exe" $locale)
done
