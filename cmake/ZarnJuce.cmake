# JUCE is compiled exactly once, into zarn_juce. Two interface targets hand it on:
# - zarn_juce_core: only juce_core and juce_events are visible (their headers, definitions and module flags), so a
#   GUI include in a core library fails to compile;
# - zarn_juce_gui: every module, for the GUI libraries, the program and the GUI tests.
find_package(PkgConfig REQUIRED)
# Debian's JUCE builds against the system codecs and image libraries instead of its embedded copies.
pkg_check_modules(ZARN_CODECS REQUIRED IMPORTED_TARGET flac vorbisenc vorbisfile vorbis ogg libpng libjpeg zlib)

set(ZARN_JUCE_SETTINGS
    JUCE_WEB_BROWSER=0
    JUCE_USE_CURL=0
    JUCE_DISPLAY_SPLASH_SCREEN=0
    JUCE_REPORT_APP_USAGE=0
    JUCE_USE_FLAC=1
    JUCE_USE_OGGVORBIS=1
    JUCE_STANDALONE_APPLICATION=1
    JUCE_MODAL_LOOPS_PERMITTED=1
    JUCE_STRICT_REFCOUNTEDPOINTER=1
    JUCE_SILENCE_XCODE_15_LINKER_WARNING=1)

# The toolkit's Linux window keeps a timer at the display rate for every window, even when nothing is to be painted,
# so an idle editor would wake about a hundred times a second. juce_gui_basics is compiled from a copy of the module
# with cmake/juce/linux-idle-vblank.patch applied: the timer stops once a window is idle and restarts on the next
# repaint request or vblank listener.
find_program(ZARN_PATCH patch REQUIRED)
set(ZARN_JUCE_PATCHED "${CMAKE_BINARY_DIR}/juce_patched")
set(ZARN_JUCE_PATCH "${CMAKE_CURRENT_LIST_DIR}/juce/linux-idle-vblank.patch")
set(ZARN_JUCE_PATCHED_FILES native/juce_linux_Windowing.cpp windows/juce_VBlankAttachement.cpp)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${ZARN_JUCE_PATCH}")
# Unchanged files keep their time stamps and the patched ones are rewritten only when their text changes, so a new
# configure run does not recompile the module.
file(COPY "${JUCE_MODULES_DIR}/juce_gui_basics" DESTINATION "${ZARN_JUCE_PATCHED}"
    PATTERN juce_linux_Windowing.cpp EXCLUDE
    PATTERN juce_VBlankAttachement.cpp EXCLUDE)
set(staging "${ZARN_JUCE_PATCHED}/staging")
file(REMOVE_RECURSE "${staging}")
foreach(file IN LISTS ZARN_JUCE_PATCHED_FILES)
    configure_file("${JUCE_MODULES_DIR}/juce_gui_basics/${file}" "${staging}/${file}" COPYONLY)
endforeach()
execute_process(COMMAND "${ZARN_PATCH}" --quiet --forward -p1 -i "${ZARN_JUCE_PATCH}"
    WORKING_DIRECTORY "${staging}" RESULT_VARIABLE patch_result)
if(NOT patch_result EQUAL 0)
    message(FATAL_ERROR "${ZARN_JUCE_PATCH} does not apply to ${JUCE_MODULES_DIR}/juce_gui_basics")
endif()
foreach(file IN LISTS ZARN_JUCE_PATCHED_FILES)
    configure_file("${staging}/${file}" "${ZARN_JUCE_PATCHED}/juce_gui_basics/${file}" COPYONLY)
endforeach()
file(REMOVE_RECURSE "${staging}")
get_target_property(gui_basics_sources juce_gui_basics INTERFACE_SOURCES)
list(TRANSFORM gui_basics_sources REPLACE "^${JUCE_MODULES_DIR}/juce_gui_basics/" "${ZARN_JUCE_PATCHED}/juce_gui_basics/")
set_property(TARGET juce_gui_basics PROPERTY INTERFACE_SOURCES "${gui_basics_sources}")

add_library(zarn_juce STATIC)

target_link_libraries(zarn_juce
    PRIVATE
        juce::juce_core
        juce::juce_events
        juce::juce_data_structures
        juce::juce_graphics
        juce::juce_gui_basics
        juce::juce_gui_extra
        juce::juce_audio_basics
        juce::juce_audio_devices
        juce::juce_audio_formats
        juce::juce_audio_utils
        PkgConfig::ZARN_CODECS
    PUBLIC
        juce::juce_recommended_config_flags)

target_compile_definitions(zarn_juce PRIVATE ${ZARN_JUCE_SETTINGS})

set_target_properties(zarn_juce PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    VISIBILITY_INLINES_HIDDEN ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden)

# The core's view: a folder that holds nothing but the two modules it may include.
set(ZARN_JUCE_CORE_MODULES "${CMAKE_BINARY_DIR}/juce_core_modules")
file(MAKE_DIRECTORY "${ZARN_JUCE_CORE_MODULES}")
foreach(module IN ITEMS juce_core juce_events)
    file(CREATE_LINK "${JUCE_MODULES_DIR}/${module}" "${ZARN_JUCE_CORE_MODULES}/${module}" SYMBOLIC)
endforeach()

add_library(zarn_juce_core INTERFACE)
target_link_libraries(zarn_juce_core INTERFACE zarn_juce)
target_compile_definitions(zarn_juce_core INTERFACE
    ${ZARN_JUCE_SETTINGS}
    $<TARGET_PROPERTY:juce_events,INTERFACE_COMPILE_DEFINITIONS>)
target_include_directories(zarn_juce_core INTERFACE "${ZARN_JUCE_CORE_MODULES}")

add_library(zarn_juce_gui INTERFACE)
target_link_libraries(zarn_juce_gui INTERFACE zarn_juce)
target_compile_definitions(zarn_juce_gui INTERFACE $<TARGET_PROPERTY:zarn_juce,COMPILE_DEFINITIONS>)
target_include_directories(zarn_juce_gui INTERFACE $<TARGET_PROPERTY:zarn_juce,INCLUDE_DIRECTORIES>)
