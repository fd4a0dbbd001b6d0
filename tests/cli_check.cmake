# Checks of the game binary's command line, run by CTest:
#   cmake -DPQ_BIN=path/to/palmquay -DPQ_OUT=folder -P cli_check.cmake
if(NOT PQ_BIN OR NOT PQ_OUT)
  message(FATAL_ERROR "PQ_BIN and PQ_OUT must be set")
endif()
file(REMOVE_RECURSE "${PQ_OUT}")
file(MAKE_DIRECTORY "${PQ_OUT}")
set(ENV{SDL_VIDEODRIVER} offscreen)
set(ENV{SDL_AUDIODRIVER} dummy)

# A headless run writes its screenshot.
execute_process(
  COMMAND "${PQ_BIN}" --headless --frames 30 --seed 1 --user-data "${PQ_OUT}/user" --screenshot "${PQ_OUT}/out.png"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "headless run failed (${rc}):\n${out}\n${err}")
endif()
if(NOT EXISTS "${PQ_OUT}/out.png")
  message(FATAL_ERROR "headless run wrote no screenshot")
endif()
file(SIZE "${PQ_OUT}/out.png" size)
if(size LESS 100)
  message(FATAL_ERROR "the screenshot is empty (${size} bytes)")
endif()
file(READ "${PQ_OUT}/out.png" sig LIMIT 4 HEX)
if(NOT sig STREQUAL "89504e47")
  message(FATAL_ERROR "the screenshot is not a PNG (starts with ${sig})")
endif()

# A script runs to its end (plus a frame) and writes the screenshots it names.
file(WRITE "${PQ_OUT}/play.txt" "# a short walk\n2 move 100 100\n3 click 120 110\n5 screenshot ${PQ_OUT}/shot5.png\n")
execute_process(
  COMMAND "${PQ_BIN}" --headless --user-data "${PQ_OUT}/user" --script "${PQ_OUT}/play.txt"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "scripted run failed (${rc}):\n${out}\n${err}")
endif()
if(NOT EXISTS "${PQ_OUT}/shot5.png")
  message(FATAL_ERROR "the scripted run wrote no screenshot")
endif()

# A script that cannot be read stops the run with a message.
execute_process(
  COMMAND "${PQ_BIN}" --headless --user-data "${PQ_OUT}/user" --script "${PQ_OUT}/no-such-script.txt"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(rc EQUAL 0 OR NOT err MATCHES "no-such-script")
  message(FATAL_ERROR "a missing script was not reported (${rc}): '${err}'")
endif()

# An unknown option fails with a message.
execute_process(COMMAND "${PQ_BIN}" --bogus RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(rc EQUAL 0)
  message(FATAL_ERROR "--bogus was accepted")
endif()
if(NOT err MATCHES "bogus")
  message(FATAL_ERROR "--bogus gave no message naming it: '${err}'")
endif()

# A screenshot that cannot be written is a failure, not a success.
execute_process(
  COMMAND "${PQ_BIN}" --headless --frames 1 --user-data "${PQ_OUT}/user" --screenshot "${PQ_OUT}/missing/dir/x.png"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(rc EQUAL 0)
  message(FATAL_ERROR "an unwritable screenshot was reported as success")
endif()

# --help prints the options and succeeds.
execute_process(COMMAND "${PQ_BIN}" --help RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--help exited with ${rc}")
endif()
if(NOT out MATCHES "--headless")
  message(FATAL_ERROR "--help does not list the options:\n${out}")
endif()
