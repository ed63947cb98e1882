# How every file of the project is compiled, and where the results go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

# The build tree has the shape of an installation, so programs find their data the same way in both.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
set(VANDREL_BUILD_DATA_DIR ${PROJECT_BINARY_DIR}/share/vandrel)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wold-style-cast -Wimplicit-fallthrough)
if(VANDREL_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # It reports overlapping copies in correct uses of std::string.
    add_compile_options(-Wno-restrict)
endif()

# Scores are stored and compared, so they must not depend on fused multiply-add.
add_compile_options(-ffp-contract=off)

add_compile_definitions(QT_NO_KEYWORDS)

if(VANDREL_SANITIZE)
    add_compile_options(-fsanitize=${VANDREL_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${VANDREL_SANITIZE})
endif()
if(VANDREL_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
