# Fixes the web application's address in the generated header editor/WebAppUrl.h.
#
# The web view compares addresses character for character with what the browser reports, so anything
# but a plain lower-case host name would give a plug-in that refuses its own page.

set(label "[a-z0-9]([a-z0-9-]*[a-z0-9])?")

if(NOT SELVANE_WEB_APP_HOST MATCHES "^(${label}\\.)*[a-z]([a-z0-9-]*[a-z0-9])?$")
    message(FATAL_ERROR
        "SELVANE_WEB_APP_HOST must be a lower-case host name without scheme, port or path, "
        "not '${SELVANE_WEB_APP_HOST}'.")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/../editor/WebAppUrl.h.in" generated/editor/WebAppUrl.h @ONLY)
