# Compiler flags, the precompiled header, and the two functions that the targets are declared with.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-designated-field-initializers -ffp-contract=off)
add_link_options(-fuse-ld=mold)
include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
link_libraries(PkgConfig::CLIENT_LIBRARIES Threads::Threads)

# Under the sanitizers only the code that runs every frame or for every byte is optimised; the rest compiles several
# times faster without.
if(SOLVANTIDE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all
                      -fno-omit-frame-pointer -gline-tables-only -fdebug-compilation-dir=. -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  set(OPTIMISE_hot -O1)
  set(OPTIMISE_cold -O0)
else()
  set(OPTIMISE_hot -O2)
  set(OPTIMISE_cold -O2)
endif()

# The precompiled header holds absolute paths, so it is made anew in every checkout, and ccache knows it by the text of
# its source instead. That lets checkouts share one cache.
find_program(CCACHE ccache)
set(PRECOMPILED_HEADER ${PROJECT_SOURCE_DIR}/cmake/Precompiled.h)
set(CACHED_COMPILER "")
if(CCACHE)
  set(CACHED_COMPILER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1 CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PRECOMPILED_HEADER})
file(SHA256 ${PRECOMPILED_HEADER} PRECOMPILED_SUM)
get_directory_property(COMMON_OPTIONS COMPILE_OPTIONS)
foreach(heat hot cold)
  set(PCH_${heat} ${CMAKE_BINARY_DIR}/${heat}.pch)
  file(CONFIGURE OUTPUT ${PCH_${heat}}.sum CONTENT "${PRECOMPILED_SUM} ${COMMON_OPTIONS} ${OPTIMISE_${heat}}\n")
  add_custom_command(OUTPUT ${PCH_${heat}}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 ${COMMON_OPTIONS} ${OPTIMISE_${heat}} ${CLIENT_LIBRARIES_CFLAGS_OTHER}
            -Wno-pragma-once-outside-header -fpch-instantiate-templates -Xclang -fno-pch-timestamp
            -MD -MF ${PCH_${heat}}.d -x c++-header - -o ${PCH_${heat}} < ${PRECOMPILED_HEADER}
    DEPENDS ${PCH_${heat}}.sum
    DEPFILE ${PCH_${heat}}.d
    COMMENT "Precompiling the ${heat} header")
endforeach()

function(solvantide_compile target heat)
  target_compile_options(${target} PRIVATE ${OPTIMISE_${heat}} "SHELL:-include-pch ${PCH_${heat}}")
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER "${CACHED_COMPILER}")
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${PCH_${heat}})
  add_dependencies(${target} precompiled)
endfunction()
add_custom_target(precompiled DEPENDS ${PCH_hot} ${PCH_cold})

# All sources below a folder, less its Main.cpp. They are linked as objects, not as an archive, because screens, routes
# and steps register themselves and nothing else refers to them.
function(solvantide_folder target folder heat)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$|/tests/fuzz/")
  if(ARGN)
    list(FILTER sources EXCLUDE REGEX "${ARGN}")
  endif()
  if(sources)
    add_library(${target} OBJECT ${sources})
    solvantide_compile(${target} ${heat})
  else()
    add_library(${target} INTERFACE)
  endif()
endfunction()

function(solvantide_program target main)
  if(EXISTS ${PROJECT_SOURCE_DIR}/${main})
    add_executable(${target} ${PROJECT_SOURCE_DIR}/${main})
    target_link_libraries(${target} PRIVATE ${ARGN})
    solvantide_compile(${target} cold)
  endif()
endfunction()
