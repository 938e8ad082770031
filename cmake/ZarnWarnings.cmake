# Warnings that every project target (not JUCE) compiles with.
add_library(zarn_warnings INTERFACE)
target_compile_options(zarn_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
# The test command turns them into errors, so a build that warns fails there rather than piling up unread; a build
# configured without it leaves them warnings, as a newer compiler may find new ones.
if(ZARN_WERROR)
    target_compile_options(zarn_warnings INTERFACE -Werror)
endif()
