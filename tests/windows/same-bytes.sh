# For the same run and clock, the DLL and the Linux library answer alike and write the same remittance.
install_packages faketime
(cd "$root" && build native host)

wine_run 120 "$bin/host.exe" windows | tr -d '\r' >windows.txt

# The header says when it was written, as ddmmyyyyhhmmss. The Linux clock is stopped at that moment.
moment=$(head -n 1 windows/remessa.rem | cut -b 144-157 | sed -E 's/(..)(..)(....)(..)(..)(..)/\3-\2-\1 \4:\5:\6/')
age=$(($(date +%s) - $(date -d "$moment" +%s)))
((0 <= age && age <= 120)) || { echo "The DLL's clock said $moment." >&2; exit 1; }
faketime -f "$moment" "$root/build/native/bin/host" linux >linux.txt

diff windows.txt linux.txt
cmp windows/remessa.rem linux/remessa.rem
