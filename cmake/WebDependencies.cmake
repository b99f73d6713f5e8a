# The browser build's libraries. The header-only ones come from the same Debian
# packages as the desktop's, seen through a folder of links so that no other host
# header leaks into the WebAssembly compile; libogg and libvorbis come from
# scripts/web-deps; drawing, sound, storage and downloads are Emscripten's own.
set(TARVOK_WEB_HOST_INCLUDE "${CMAKE_BINARY_DIR}/host-include")
file(MAKE_DIRECTORY "${TARVOK_WEB_HOST_INCLUDE}")
foreach(header glm rapidjson utf8cpp stb CLI fmt)
    if(NOT EXISTS "/usr/include/${header}")
        message(FATAL_ERROR "/usr/include/${header} is missing: run scripts/setup")
    endif()
    file(CREATE_LINK "/usr/include/${header}" "${TARVOK_WEB_HOST_INCLUDE}/${header}" SYMBOLIC)
endforeach()

execute_process(COMMAND "${CMAKE_SOURCE_DIR}/scripts/web-deps"
    OUTPUT_VARIABLE TARVOK_WEB_SYSROOT OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE web_deps_result)
if(NOT web_deps_result EQUAL 0 OR NOT EXISTS "${TARVOK_WEB_SYSROOT}/lib/libvorbis.a")
    message(FATAL_ERROR "scripts/web-deps could not build the browser build's libraries")
endif()

function(tarvok_web_target name)
    cmake_parse_arguments(ARG "" "" "INCLUDES;DEFINES;LIBS;LINK" ${ARGN})
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    if(ARG_INCLUDES)
        set_property(TARGET ${name} PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${ARG_INCLUDES})
    endif()
    if(ARG_DEFINES)
        set_property(TARGET ${name} PROPERTY INTERFACE_COMPILE_DEFINITIONS ${ARG_DEFINES})
    endif()
    if(ARG_LIBS)
        set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES ${ARG_LIBS})
    endif()
    if(ARG_LINK)
        set_property(TARGET ${name} PROPERTY INTERFACE_LINK_OPTIONS ${ARG_LINK})
    endif()
endfunction()

tarvok_web_target(glm::glm INCLUDES "${TARVOK_WEB_HOST_INCLUDE}")
tarvok_web_target(fmt::fmt INCLUDES "${TARVOK_WEB_HOST_INCLUDE}" DEFINES FMT_HEADER_ONLY)
tarvok_web_target(Threads::Threads)
tarvok_web_target(SDL2::SDL2 LINK "SHELL:-s MAX_WEBGL_VERSION=2" "SHELL:-s MIN_WEBGL_VERSION=2")
tarvok_web_target(PkgConfig::GLES)
tarvok_web_target(PkgConfig::OPENAL LINK -lopenal)
tarvok_web_target(PkgConfig::VORBIS INCLUDES "${TARVOK_WEB_SYSROOT}/include"
    LIBS "${TARVOK_WEB_SYSROOT}/lib/libvorbisfile.a" "${TARVOK_WEB_SYSROOT}/lib/libvorbisenc.a"
         "${TARVOK_WEB_SYSROOT}/lib/libvorbis.a" "${TARVOK_WEB_SYSROOT}/lib/libogg.a")
tarvok_web_target(tarvok_curl LINK "SHELL:-s FETCH=1")
tarvok_web_target(OpenSSL::Crypto)
set(RAPIDJSON_INCLUDE_DIR "${TARVOK_WEB_HOST_INCLUDE}")
set(UTFCPP_INCLUDE_DIR "${TARVOK_WEB_HOST_INCLUDE}/utf8cpp")
set(STB_INCLUDE_DIR "${TARVOK_WEB_HOST_INCLUDE}/stb")
set(CLI11_INCLUDE_DIR "${TARVOK_WEB_HOST_INCLUDE}")
set(ASIO_INCLUDE_DIR "")
