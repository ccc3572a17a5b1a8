# The example host, with file names that no 8-bit code page holds.
cp "$root/examples/emitir/bradesco.ini" "ação-Ω-日.ini"
wine_run 120 "$bin/emitir.exe" "ação-Ω-日.ini" "saída-Ω-日" >printed.txt
grep -F "23791.23405 90000.000100 01005.678907 3 17180000123456" printed.txt
grep -aqF "PAPELARIA" "saída-Ω-日"/*.rem
