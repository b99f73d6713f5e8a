# One static library a layer. A layer's sources are every .cpp below its folder,
# except those of folders that are layers of their own.
set(TARVOK_SRC "${CMAKE_SOURCE_DIR}/src")
set(TARVOK_PCH "${CMAKE_SOURCE_DIR}/cmake/Pch.h")

# What every target sees: the math and formatting libraries and how the math is set up.
add_library(tarvok_common INTERFACE)
target_link_libraries(tarvok_common INTERFACE glm::glm fmt::fmt)
target_compile_definitions(tarvok_common INTERFACE GLM_FORCE_LEFT_HANDED GLM_FORCE_DEPTH_ZERO_TO_ONE
    GLM_ENABLE_EXPERIMENTAL GLM_FORCE_CTOR_INIT)

# Every target compiles with the same flags, so one precompiled header serves them
# all; a header per target would cost tens of megabytes each.
add_library(tarvok_pch OBJECT "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp")
target_compile_options(tarvok_pch PRIVATE ${TARVOK_WARNINGS})
target_link_libraries(tarvok_pch PRIVATE tarvok_common)
target_precompile_headers(tarvok_pch PRIVATE "${TARVOK_PCH}")
if(EMSCRIPTEN)
    target_precompile_headers(tarvok_pch PRIVATE "${CMAKE_SOURCE_DIR}/cmake/WebCharConv.h")
endif()

function(tarvok_use_pch name)
    target_precompile_headers(${name} REUSE_FROM tarvok_pch)
endfunction()

# What the browser build leaves out of a layer: the desktop window and its context.
# The desktop leaves out the browser's own platform.
set(TARVOK_WEB_SKIP engine/platform/SdlPlatform.cpp engine/platform/ContextAttributes.cpp)
set(TARVOK_DESKTOP_SKIP engine/platform/web/)

# The browser build compiles each library in unity batches, which cmake/WebUnity.py
# forms of sources that cannot notice one another: the headers a batch shares are
# read and their templates compiled once, which halves the compile. A source's
# edit regroups the batches.
if(EMSCRIPTEN)
    option(TARVOK_WEB_UNITY "Compile the browser build's libraries in unity batches" ON)
endif()
function(tarvok_web_unity name)
    set(listing "${CMAKE_CURRENT_BINARY_DIR}/${name}-sources.txt")
    list(JOIN ARGN "\n" text)
    file(WRITE "${listing}" "${text}\n")
    execute_process(COMMAND python3 "${CMAKE_SOURCE_DIR}/cmake/WebUnity.py" ${name} "${listing}"
        OUTPUT_VARIABLE groups RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "cmake/WebUnity.py could not group the sources of ${name}")
    endif()
    string(REPLACE "\n" ";" groups "${groups}")
    foreach(line IN LISTS groups)
        if(line MATCHES "^([^\t]+)\t(.+)$")
            set_source_files_properties("${CMAKE_MATCH_1}" PROPERTIES UNITY_GROUP "${CMAKE_MATCH_2}")
        endif()
    endforeach()
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ARGN} "${CMAKE_SOURCE_DIR}/cmake/WebUnity.py")
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

function(tarvok_layer name folder)
    cmake_parse_arguments(ARG "" "" "DEPS;LIBS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${TARVOK_SRC}/${folder}/*.cpp")
    foreach(skip IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${TARVOK_SRC}/${skip}/")
    endforeach()
    if(EMSCRIPTEN)
        set(skips ${TARVOK_WEB_SKIP})
    else()
        set(skips ${TARVOK_DESKTOP_SKIP})
    endif()
    foreach(skip IN LISTS skips)
        list(FILTER sources EXCLUDE REGEX "^${TARVOK_SRC}/${skip}")
    endforeach()
    if(NOT sources)
        set(sources "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${TARVOK_SRC}")
    target_compile_options(${name} PRIVATE ${TARVOK_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_LIBS})
    tarvok_use_pch(${name})
    if(EMSCRIPTEN AND TARVOK_WEB_UNITY)
        tarvok_web_unity(${name} ${sources})
    endif()
endfunction()
