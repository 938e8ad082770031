# Warnings that every project target (not JUCE) compiles with.
add_library(zarn_warnings INTERFACE)
target_compile_options(zarn_warnings INTERFACE -Wall -Wextra -Wno-unused-parameter)
