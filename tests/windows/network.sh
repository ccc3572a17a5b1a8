# Registration and e-mail from the Windows build, against the same loopback servers as on Linux.
install_packages "${TEST_PACKAGES[@]}"

# servers.py starts a program, and wine_run is a function: a shell in between takes it over.
"$root/tests/webservice/servers.py" bash -c "$(declare -p wine_home wine_loader; declare -f wine_run)"'; wine_run "$@"' \
    bash 600 "$bin/webservice_tests.exe" --gtest_brief=1 --gtest_filter='Loopback*'
