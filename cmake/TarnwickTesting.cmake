find_package(GTest REQUIRED)
include(GoogleTest)

# tarnwick_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [ENVIRONMENT VAR=value ...])
function(tarnwick_add_gtest name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarnwick_testsupport GTest::gtest
                          GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        TARNWICK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TARNWICK_CORPUS_DIR="${TARNWICK_CORPUS_DIR}"
        TARNWICK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
        PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
endfunction()
