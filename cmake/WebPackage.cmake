# The browser build's page: the game's WebAssembly and its loader, the content in
# two downloads, and the page around them, all in one folder of static files.
set(TARVOK_WEB_CONTENT "${CMAKE_SOURCE_DIR}/build/release/content" CACHE PATH "Baked content the page packs")
set(TARVOK_WEB_OUT "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "The folder a web host serves")
set(web_page "${CMAKE_SOURCE_DIR}/src/engine/platform/web")

set_target_properties(tarvok PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${TARVOK_WEB_OUT}" SUFFIX ".js")
target_link_options(tarvok PRIVATE
    -O2
    "SHELL:-s ENVIRONMENT=web"
    "SHELL:-s ALLOW_MEMORY_GROWTH=1"
    "SHELL:-s INITIAL_MEMORY=134217728"
    "SHELL:-s TOTAL_STACK=8388608"
    "SHELL:-s MIN_WEBGL_VERSION=2"
    "SHELL:-s MAX_WEBGL_VERSION=2"
    "SHELL:-s FETCH=1"
    "SHELL:-s FORCE_FILESYSTEM=1"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=[FS_createPath,FS_createDataFile,FS_createPreloadedFile,addRunDependency,removeRunDependency,ccall]"
    -lidbfs.js
    -lopenal
    "SHELL:--pre-js ${web_page}/boot.js")
set_property(TARGET tarvok APPEND PROPERTY LINK_DEPENDS "${web_page}/boot.js")

add_custom_target(web-page ALL
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${TARVOK_WEB_OUT}"
    COMMAND "${CMAKE_COMMAND}" -E copy_if_different "${web_page}/index.html" "${web_page}/page.js" "${TARVOK_WEB_OUT}/"
    COMMAND python3 "${CMAKE_SOURCE_DIR}/cmake/WebContent.py" "${TARVOK_WEB_CONTENT}" "${TARVOK_WEB_OUT}"
            "${CMAKE_CURRENT_BINARY_DIR}" "${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py"
    COMMENT "Packing the page and its content into ${TARVOK_WEB_OUT}"
    VERBATIM)
add_dependencies(tarvok web-page)
# The host keeps the WebAssembly compressed; the page unpacks it.
add_custom_command(TARGET tarvok POST_BUILD
    COMMAND python3 "${CMAKE_SOURCE_DIR}/cmake/WebContent.py" --wasm "${TARVOK_WEB_OUT}/tarvok.wasm"
    VERBATIM)
