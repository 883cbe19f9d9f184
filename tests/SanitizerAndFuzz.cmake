# SPDX-License-Identifier: GPL-3.0-or-later
# The same unit and widget tests, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build of their own (scripts/test.sh makes it and names it here).
set(QUADREL_SANITIZER_BUILD_DIR "" CACHE PATH "A sanitizer build whose unit and widget tests to run")
if(QUADREL_SANITIZER_BUILD_DIR)
  add_test(NAME sanitizer_suite
    COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${QUADREL_SANITIZER_BUILD_DIR}
            --output-on-failure -LE "e2e|fuzz|sanitizer" -j 2)
  # Alone, so its own parallel run and the timing-sensitive desktop tests do not starve each other.
  set_tests_properties(sanitizer_suite PROPERTIES LABELS sanitizer TIMEOUT 1800 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()

# A short run of every fuzz target, so a regression shows in every test run.
option(QUADREL_RUN_FUZZ "Run the fuzz targets built by scripts/fuzz.sh" OFF)
set(QUADREL_FUZZ_SECONDS 30 CACHE STRING "Seconds each fuzz target runs in the test suite")
if(QUADREL_RUN_FUZZ)
  foreach(target puzzle_fuzz game_file_fuzz bitmap_fuzz figure_text_fuzz progress_fuzz)
    add_test(NAME ${target}
      COMMAND bash ${PROJECT_SOURCE_DIR}/scripts/fuzz.sh run ${target} ${QUADREL_FUZZ_SECONDS})
    set_tests_properties(${target} PROPERTIES LABELS fuzz TIMEOUT 600 RUN_SERIAL TRUE)
  endforeach()
endif()
