# JUCE is compiled exactly once, into zarn_juce; every other target links it and re-uses its settings.
# Core code includes only juce_core and juce_events headers; GUI code may include the rest.
find_package(PkgConfig REQUIRED)
# Debian's JUCE builds against the system codecs and image libraries instead of its embedded copies.
pkg_check_modules(ZARN_CODECS REQUIRED IMPORTED_TARGET flac vorbisenc vorbisfile vorbis ogg libpng libjpeg zlib)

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
    PUBLIC
        juce::juce_recommended_config_flags
        PkgConfig::ZARN_CODECS)

target_compile_definitions(zarn_juce
    PUBLIC
        JUCE_WEB_BROWSER=0
        JUCE_USE_CURL=0
        JUCE_DISPLAY_SPLASH_SCREEN=0
        JUCE_REPORT_APP_USAGE=0
        JUCE_USE_FLAC=1
        JUCE_USE_OGGVORBIS=1
        JUCE_STANDALONE_APPLICATION=1
        JUCE_MODAL_LOOPS_PERMITTED=1
        JUCE_STRICT_REFCOUNTEDPOINTER=1
        JUCE_SILENCE_XCODE_15_LINKER_WARNING=1
    INTERFACE
        $<TARGET_PROPERTY:zarn_juce,COMPILE_DEFINITIONS>)

target_include_directories(zarn_juce INTERFACE $<TARGET_PROPERTY:zarn_juce,INCLUDE_DIRECTORIES>)

set_target_properties(zarn_juce PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    VISIBILITY_INLINES_HIDDEN ON
    C_VISIBILITY_PRESET hidden
    CXX_VISIBILITY_PRESET hidden)
