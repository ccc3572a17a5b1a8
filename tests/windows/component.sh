# The component's own tests, with 32-bit arithmetic and Windows' side of the platform layer.
for program in "$bin"/*_tests.exe; do
    basename "$program"
    wine_run 600 "$program" --gtest_brief=1 --gtest_filter='-Loopback*'
done
