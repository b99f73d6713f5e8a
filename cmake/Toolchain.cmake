# Compiler, linker and cache settings shared by every target.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
    set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

if(EMSCRIPTEN)
    # The frame guards catch exceptions, so the browser build keeps them, in
    # WebAssembly's own form: the emulated one sends every call that may throw
    # through a JavaScript wrapper, which costs the battle a good part of its frame.
    add_compile_options(-fwasm-exceptions)
    add_link_options(-fwasm-exceptions)
    # em++ is a Python program that works out clang's flags and then runs clang:
    # about a third of a second of start-up for every source, a tenth of the
    # build. It is asked once here what it would run, and the compiles run that
    # directly (the objects are the same bytes); linking stays with em++.
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" -v -fwasm-exceptions -c "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp"
                            -o "${CMAKE_BINARY_DIR}/em-flags-probe.o"
        ERROR_VARIABLE em_probe RESULT_VARIABLE em_probe_result OUTPUT_QUIET)
    file(REMOVE "${CMAKE_BINARY_DIR}/em-flags-probe.o")
    string(REGEX MATCH "\n *\"?[^\n\"]*clang\\+\\+[^\n\"]*\"? -target wasm32[^\n]*" em_clang_line "\n${em_probe}")
    if(NOT em_probe_result EQUAL 0 OR NOT em_clang_line)
        message(FATAL_ERROR "could not read the clang command em++ runs:\n${em_probe}")
    endif()
    separate_arguments(em_clang UNIX_COMMAND "${em_clang_line}")
    list(POP_FRONT em_clang em_clang_program)
    list(REMOVE_ITEM em_clang -v -c -fwasm-exceptions "${CMAKE_SOURCE_DIR}/cmake/Empty.cpp"
        -o "${CMAKE_BINARY_DIR}/em-flags-probe.o")
    list(JOIN em_clang " " em_clang_flags)
    set(CMAKE_CXX_COMPILE_OBJECT
        "\"${em_clang_program}\" ${em_clang_flags} <DEFINES> <INCLUDES> <FLAGS> -o <OBJECT> -c <SOURCE>")
else()
    find_program(MOLD_PROGRAM mold)
    if(MOLD_PROGRAM)
        add_link_options(-fuse-ld=mold)
    endif()
endif()

# Game arithmetic must give the same results everywhere: no fused multiply-add, never fast-math.
# GCC 12 reports false overflows inside the standard library's inlined string code.
set(TARVOK_WARNINGS -Wall -Wextra -Werror -Winvalid-pch -Wno-missing-field-initializers
    $<$<CXX_COMPILER_ID:GNU>:-Wno-stringop-overflow -Wno-restrict -Wno-array-bounds>)
if(EMSCRIPTEN)
    # Clang's warnings differ from the compiler the game is held to; here they only inform.
    list(APPEND TARVOK_WARNINGS -Wno-error)
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(TARVOK_FLOAT -ffp-contract=off -fno-fast-math)
add_compile_options(${TARVOK_FLOAT})

# A sanitizer's report needs file and line, not the variables: line tables keep its
# build a quarter of the size. -O1 is the level the sanitizers are made for, and it
# compiles much faster than -O2: their build is the longest step of a full check.
if(TARVOK_SANITIZE OR TARVOK_TSAN)
    set(CMAKE_C_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
    set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1 -DNDEBUG")
endif()

if(TARVOK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz targets (clang only): every library instrumented for coverage and checked.
option(TARVOK_FUZZ "Build the libFuzzer targets of the readers" OFF)
if(TARVOK_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer -fsanitize-ignorelist=${CMAKE_SOURCE_DIR}/cmake/SanitizerIgnore.txt)
    add_link_options(-fsanitize=address,undefined)
    # Clang's warnings differ from the compiler the game is held to; here they only inform.
    list(APPEND TARVOK_WARNINGS -Wno-error)
endif()

# The threaded tests only: scripts/test builds and runs them under this.
if(TARVOK_TSAN)
    # GCC warns that Asio's fences are invisible to the sanitizer; its locks are not.
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer -Wno-tsan)
    add_link_options(-fsanitize=thread)
endif()

# ccache and precompiled headers get along only with these.
set(CMAKE_PCH_INSTANTIATE_TEMPLATES ON)
