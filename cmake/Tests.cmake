# Unit tests, journeys, benchmarks and fuzz targets.
solvantide_folder(vl_test_scenes tests/scenes cold)
solvantide_folder(vl_test_support tests/support cold)
solvantide_folder(vl_tests tests cold "/tests/(scenes|support)/")
solvantide_folder(vl_bench bench cold)

solvantide_program(solvantide-drive tools/drive/Main.cpp vl_drive vl_test_scenes vl_sandbox ${CLIENT})
solvantide_program(solvantide-tests tests/Main.cpp
  vl_tests vl_test_support vl_test_scenes vl_drive vl_pack vl_sandbox ${CLIENT} GTest::gtest GTest::gmock)
solvantide_program(solvantide-bench bench/Main.cpp
  vl_bench vl_test_support vl_test_scenes vl_drive vl_pack
  vl_sandbox ${CLIENT} benchmark::benchmark GTest::gtest GTest::gmock)
# The lists that it scrolls are built from the published templates and skin.
add_dependencies(solvantide-bench content)

# One process for each test file: starting a sanitized program costs more than most tests do.
file(GLOB_RECURSE TEST_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/*Test.cpp)
foreach(file ${TEST_FILES})
  add_test(NAME ${file} COMMAND solvantide-tests --file=${file})
endforeach()

# A journey with the line "# also with --sockets" runs a second time, through libcurl and loopback.
file(GLOB_RECURSE JOURNEYS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} tests/journeys/*.play)
foreach(file ${JOURNEYS})
  string(REGEX REPLACE "^tests/journeys/|\\.play$" "" name ${file})
  set(drive solvantide-drive ${PROJECT_SOURCE_DIR}/${file})
  add_test(NAME ${file} COMMAND ${drive} --out ${CMAKE_BINARY_DIR}/shots/${name})
  file(STRINGS ${file} sockets REGEX "^# also with --sockets")
  if(sockets)
    add_test(NAME ${file}:sockets COMMAND ${drive} --sockets --out ${CMAKE_BINARY_DIR}/shots-sockets/${name})
  endif()
endforeach()

# The game itself, started as ./play starts it, keeps its terminal free of the sound library's probes.
add_test(NAME start:quiet COMMAND ${PROJECT_SOURCE_DIR}/tools/scripts/quiet-start ${CMAKE_BINARY_DIR})

# Each row of the table is a journey and the endpoints at which it is to meet every fault.
set(SWEEP_TABLE ${PROJECT_SOURCE_DIR}/tests/journeys/sweep.table)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SWEEP_TABLE})
file(STRINGS ${SWEEP_TABLE} SWEEP_ROWS REGEX "^[a-z]")
foreach(row ${SWEEP_ROWS})
  separate_arguments(row)
  list(POP_FRONT row name)
  add_test(NAME sweep:${name} COMMAND solvantide-drive ${PROJECT_SOURCE_DIR}/tests/journeys/${name}.play
           --out ${CMAKE_BINARY_DIR}/shots-sweep/${name} --sweep ${row})
  # The arena's journeys that also run through loopback meet their faults there too.
  file(STRINGS ${PROJECT_SOURCE_DIR}/tests/journeys/${name}.play sockets REGEX "^# also with --sockets")
  if(sockets AND name MATCHES "^arena/")
    add_test(NAME sweep:${name}:sockets COMMAND solvantide-drive ${PROJECT_SOURCE_DIR}/tests/journeys/${name}.play
             --sockets --out ${CMAKE_BINARY_DIR}/shots-sweep-sockets/${name} --sweep ${row})
  endif()
endforeach()

# A fuzz target compiles the code under test a second time, with coverage. Its first lines name those sources:
#   // Fuzzes: src/master/formatters src/base/Json.cpp
file(GLOB FUZZERS CONFIGURE_DEPENDS tests/fuzz/*Fuzz.cpp)
foreach(file ${FUZZERS})
  get_filename_component(name ${file} NAME_WE)
  file(STRINGS ${file} covered REGEX "^// Fuzzes: ")
  list(JOIN covered " " covered)
  string(REPLACE "// Fuzzes: " "" covered "${covered}")
  separate_arguments(covered)
  set(sources ${file})
  foreach(path ${covered})
    file(GLOB_RECURSE found ${path}/*.cpp)
    list(APPEND sources ${found})
    if(path MATCHES "\\.cpp$")
      list(APPEND sources ${path})
    endif()
  endforeach()
  add_executable(${name} EXCLUDE_FROM_ALL ${sources})
  target_compile_options(${name} PRIVATE -O1 -fsanitize=fuzzer "SHELL:-include ${PRECOMPILED_HEADER}")
  target_link_options(${name} PRIVATE -fsanitize=fuzzer LINKER:--allow-multiple-definition)
  # Named as files, the plain objects follow the covered ones on the command line, and so lose to them.
  foreach(level ${DATA_LEVELS} vl_player vl_net)
    target_link_libraries(${name} PRIVATE $<TARGET_OBJECTS:${level}>)
    add_dependencies(${name} ${level})
  endforeach()
endforeach()

# Tests against stock servers find the servers' scripts in the sources and their packages where ./check installs them.
set_tests_properties(tests/engine/SocketIOPeerTest.cpp PROPERTIES ENVIRONMENT
  "SOLVANTIDE_PEERS=${PROJECT_SOURCE_DIR}/tests/peers/socketio;NODE_PATH=${PROJECT_SOURCE_DIR}/build/peers/socketio/node_modules")
