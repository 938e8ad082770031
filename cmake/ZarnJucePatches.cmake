# Applies the toolkit patches of cmake/juce/ to copies of the modules they change (included by ZarnJuce.cmake; the
# juce_patches test includes it on its own).
find_program(ZARN_PATCH patch REQUIRED)
set(ZARN_JUCE_PATCHED "${CMAKE_BINARY_DIR}/juce_patched")

# Compiles module from a copy in ZARN_JUCE_PATCHED with the patches (in cmake/juce/ unless given by a full path, in
# the order given) applied to the files they name. Unchanged files keep their time stamps and the patched ones are
# rewritten only when their text changes, so a new configure run does not recompile the module. A patch that does not
# apply exactly, every line of its context as it stands, stops the configure run with its name: a newer toolkit
# source with a line changed near a hunk is no place to apply it to by guess.
function(zarn_patch_juce_module module)
    set(patches)
    set(files)
    foreach(name IN LISTS ARGN)
        set(patch "${name}")
        if(NOT IS_ABSOLUTE "${patch}")
            set(patch "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/juce/${name}")
        endif()
        list(APPEND patches "${patch}")
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch}")
        file(STRINGS "${patch}" targets REGEX "^\\+\\+\\+ b/")
        foreach(target IN LISTS targets)
            string(REGEX REPLACE "^\\+\\+\\+ b/([^\t\r ]+).*$" "\\1" target "${target}")
            list(APPEND files "${target}")
        endforeach()
    endforeach()
    list(REMOVE_DUPLICATES files)

    # A file patched before but no longer is written back from the module with a new time stamp: copied with its
    # old one, it would look older than the object compiled from its patched text.
    set(unpatched)
    foreach(file IN LISTS ZARN_JUCE_PATCHED_FILES_${module})
        if(NOT file IN_LIST files)
            list(APPEND unpatched "${file}")
        endif()
    endforeach()
    set(ZARN_JUCE_PATCHED_FILES_${module} "${files}" CACHE INTERNAL "The files of ${module} that patches change")

    set(excluded)
    foreach(file IN LISTS files unpatched)
        get_filename_component(name "${file}" NAME)
        list(APPEND excluded PATTERN "${name}" EXCLUDE)
    endforeach()
    file(COPY "${JUCE_MODULES_DIR}/${module}" DESTINATION "${ZARN_JUCE_PATCHED}" ${excluded})
    foreach(file IN LISTS unpatched)
        configure_file("${JUCE_MODULES_DIR}/${module}/${file}" "${ZARN_JUCE_PATCHED}/${module}/${file}" COPYONLY)
    endforeach()

    set(staging "${ZARN_JUCE_PATCHED}/staging")
    file(REMOVE_RECURSE "${staging}")
    foreach(file IN LISTS files)
        configure_file("${JUCE_MODULES_DIR}/${module}/${file}" "${staging}/${file}" COPYONLY)
    endforeach()
    foreach(patch IN LISTS patches)
        execute_process(COMMAND "${ZARN_PATCH}" --quiet --forward --fuzz=0 -p1 -i "${patch}"
            WORKING_DIRECTORY "${staging}" RESULT_VARIABLE patch_result)
        if(NOT patch_result EQUAL 0)
            message(FATAL_ERROR "${patch} does not apply to ${JUCE_MODULES_DIR}/${module}")
        endif()
    endforeach()
    foreach(file IN LISTS files)
        configure_file("${staging}/${file}" "${ZARN_JUCE_PATCHED}/${module}/${file}" COPYONLY)
    endforeach()
    file(REMOVE_RECURSE "${staging}")

    get_target_property(sources ${module} INTERFACE_SOURCES)
    list(TRANSFORM sources REPLACE "^${JUCE_MODULES_DIR}/${module}/" "${ZARN_JUCE_PATCHED}/${module}/")
    set_property(TARGET ${module} PROPERTY INTERFACE_SOURCES "${sources}")
endfunction()
