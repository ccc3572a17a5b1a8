# The preview and the spooler: Printing.cpp works the windows, and what it shows, saves and prints must scan.
# To look at it afterwards, name a folder in PRINTING_OUTPUT.
install_packages cups-daemon cups-client cups-filters libcups2:i386 poppler-utils zbar-tools

# A CUPS of this run's own, whose two queues turn their jobs into PDF. Its filters run as another user.
cups=$(mktemp -d)
trap 'stop_jobs; wait; rm -rf "$cups"; [[ -z ${PRINTING_OUTPUT:-} ]] || cp -r . "$PRINTING_OUTPUT"' EXIT
chmod 755 "$cups"
mkdir -m 1777 "$cups/printed"
mkdir -p "$cups"/{bin/backend,spool/tmp,state}
ln -s /usr/lib/cups/{daemon,filter} "$cups/bin"
printf '#!/bin/sh\numask 022\ncat ${6:+"$6"} >"%s/printed/$PRINTER-$1.pdf"\n' "$cups" >"$cups/bin/backend/keep"
chmod 755 "$cups/bin/backend/keep"
printf '%s\n' "ServerRoot $cups" "ServerBin $cups/bin" "Printcap $cups/printcap" "RequestRoot $cups/spool" \
    "TempDir $cups/spool/tmp" {CacheDir,StateDir}" $cups/state" {Error,Access,Page}"Log $cups/log" >"$cups/files.conf"
printf '%s\n' "Listen $cups/socket" "Browsing No" "<Policy default>" "<Limit All>" "Order deny,allow" "</Limit>" \
    "</Policy>" >"$cups/cupsd.conf"
/usr/sbin/cupsd -f -c "$cups/cupsd.conf" -s "$cups/files.conf" &
export CUPS_SERVER=$cups/socket
wait_until 30 test -S "$CUPS_SERVER"
for queue in First Second; do
    /usr/sbin/lpadmin -p $queue -E -v keep:/ -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd 2>/dev/null
done
/usr/sbin/lpadmin -d First

wine_run 900 "$bin/windows_printing.exe"
idle() { [[ -z $(lpstat -o) ]]; }
wait_until 120 idle
cp "$cups"/printed/* .

# expect_scan FILE BARCODE...: one to a page.
expect_scan() {
    local images=("$1")
    if [[ $1 == *.pdf ]]; then
        pdftoppm -r 300 -gray "$1" "${1%.pdf}"
        images=("${1%.pdf}"-*.pgm)
    fi
    diff <(zbarimg --nodbus -q --raw -Sdisable -Si25.enable "${images[@]}") <(printf '%s\n' "${@:2}") ||
        { echo "$1 does not scan as expected." >&2; return 1; }
}
one=23793968700001234561234090000001234500678900
two=23795968798765432101234090000001234500678900
expect_scan preview.bmp $two
expect_scan saved.pdf $one $two
pdftotext saved.pdf - | grep -F 'Maria da Conceição' >/dev/null
grep -qF 'Maria da Conceição' saved.html
expect_scan First-1.pdf $two $two $two
expect_scan Second-2.pdf $one $one
expect_scan Second-3.pdf $one
